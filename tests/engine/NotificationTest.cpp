/*
 * Checks that posting a notification runs its observers before the call returns, in registration
 * order, and that observers may come and go from inside a callback. A registration is identified
 * by an observer pointer together with a message name, and a post may carry a value or none.
 */
#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;
using enginetest::Probe;

class NotificationTest : public EngineTest {
 protected:
  NotificationCenter* nc = NotificationCenter::getInstance();
  // Just the addresses matter, as keys; the numbers are not read.
  int a = 0, b = 0, c = 0;  // observer identities
};

TEST_F(NotificationTest, PostsAreSynchronousInRegistrationOrderWithTheirObject) {
  std::vector<std::string> seen;
  // `b` registers ahead of `a`, so the expected order cannot come from sorting the keys. The text
  // "12-3" reads as the integer 12, up to the first character that is no digit.
  nc->addObserver(&b, [&](const Value* v) { seen.push_back("b:" + v->asString()); }, "MSGNOTX");
  nc->addObserver(&a, [&](const Value* v) { seen.push_back("a:" + std::to_string(v->asInt())); }, "MSGNOTX");
  nc->addObserver(&c, [&](const Value*) { seen.push_back("c"); }, "MSGNOTY");
  nc->addObserver(&a, [&](const Value*) { seen.push_back("dup"); }, "MSGNOTX");  // ignored
  Value v("12-3");
  nc->postNotification("MSGNOTX", &v);
  EXPECT_EQ(seen, (std::vector<std::string>{"b:12-3", "a:12"}));

  seen.clear();
  ValueMapList rows{{{"id", "1"}}, {{"id", "2"}}};
  nc->addObserver(&c, [&](const Value* v) { seen.push_back(v ? v->asMapList().at(1).at("id") : "null"); }, "MSGNOTROWS");
  nc->postNotification("MSGNOTROWS", Value(rows));
  nc->postNotification("MSGNOTROWS");
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "null"}));
}

TEST_F(NotificationTest, ObserversAddedOrRemovedDuringAPostAreHandledSafely) {
  std::vector<std::string> seen;
  // a removes b (later in line) and itself, and adds c: b is not called; c
  // waits for the next post.
  nc->addObserver(&a, [&](const Value*) {
    seen.push_back("a");
    nc->removeObserver(&b, "MSGNOTX");
    // The callback goes on using its captures after removing its own registration, so the running
    // closure must outlive its entry in the list.
    nc->removeAllObservers(&a);
    nc->addObserver(&c, [&](const Value*) { seen.push_back("c"); }, "MSGNOTX");
  }, "MSGNOTX");
  nc->addObserver(&b, [&](const Value*) { seen.push_back("b"); }, "MSGNOTX");
  nc->postNotification("MSGNOTX");
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  nc->postNotification("MSGNOTX");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationTest, AnObserverThatRemovesItselfFromTheSceneLivesThroughItsCallback) {
  int deaths = 0;
  Probe* p = Probe::create(&deaths);
  scene->addChild(p);
  // Emptying the pool leaves the scene with the last lasting reference, so the removal inside the
  // callback would destroy the probe unless the post itself held on to it.
  AutoreleasePool::getInstance()->clear();
  std::string seen;
  nc->addObserver(p, [&](const Value*) {
    p->removeFromParent();
    seen = p->label;
    EXPECT_EQ(deaths, 0);
  }, "MSGNOTCLOSE");
  nc->postNotification("MSGNOTCLOSE");
  EXPECT_EQ(seen, "alive");
  EXPECT_EQ(deaths, 1);
  nc->removeAllObservers(p);
}

TEST_F(NotificationTest, RemoveAllReportsHowManyAndNestedPostsWork) {
  std::vector<std::string> seen;
  nc->addObserver(&a, [&](const Value*) {
    seen.push_back("outer");
    nc->postNotification("MSGNOTINNER");
    seen.push_back("outer done");
  }, "MSGNOTOUTER");
  nc->addObserver(&a, [&](const Value*) { seen.push_back("inner"); }, "MSGNOTINNER");
  nc->postNotification("MSGNOTOUTER");
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "outer done"}));
  EXPECT_TRUE(nc->hasObserver(&a, "MSGNOTINNER"));
  // The count covers registrations under both message names.
  EXPECT_EQ(nc->removeAllObservers(&a), 2);
  EXPECT_FALSE(nc->hasObserver(&a, "MSGNOTINNER"));
}

}  // namespace
