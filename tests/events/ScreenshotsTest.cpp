// What a player sees of the events pages, the newbie gift's reveal and the
// quests screen, drawn to build/tests/screenshots/ and checked for what must
// show: texts inside their boards and the screen, the dots on the icons that
// have something to claim, the activity bar's filled share.
#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "engine/scene/Label.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"

namespace {

eng::Rect worldBox(const eng::Node* n) {
  const eng::Vec2 a = n->convertToWorldSpace({0, 0});
  const eng::Vec2 b = n->convertToWorldSpace({n->getContentSize().width, n->getContentSize().height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
         inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

class EventScreenshots : public support::GameTest {
 protected:
  // Saves the picture and reads it as a newcomer would: every label on the
  // screen, none over another, none under an opaque picture.
  void shot(const std::string& name) {
    EXPECT_FALSE(snapshot(name).empty()) << name;
    EXPECT_EQ(support::describe(support::legibilityFindings(host->runningScene(), {640, 1136})), "") << name;
  }
  // Every label of every board of that name lies inside its board.
  void textsInsideBoards(const char* board) {
    const auto boards = host->findAll(board);
    ASSERT_FALSE(boards.empty()) << board;
    for (eng::Node* b : boards) {
      const eng::Rect box = worldBox(b);
      for (eng::Node* child : b->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(child); l && !l->getString().empty()) {
          EXPECT_TRUE(inside(worldBox(l), box)) << board << " " << b->getTag() << ": " << l->getString();
        }
    }
  }
  // The red dot on that node shows: red is drawn where it stands.
  bool dotShows(const std::string& name, int tag) {
    eng::Node* n = host->find(name, tag);
    eng::Node* dot = n ? n->getChildByName("hongdian") : nullptr;
    if (!dot) return false;
    canvas.draw();
    const eng::Rect r = worldBox(dot);
    int red = 0;
    for (float fx : {0.2f, 0.5f, 0.8f})
      for (float fy : {0.2f, 0.5f, 0.8f}) {
        const eng::Color4B c = canvas.pixelAt(r.getMinX() + fx * r.size.width, r.getMinY() + fy * r.size.height);
        red += c.r > 150 && c.g < 100 && c.b < 100;
      }
    return red >= 3;
  }
  eng::headless::HeadlessCanvas canvas;
};

TEST_F(EventScreenshots, TheSignInPageOfANewPlayer) {
  ASSERT_TRUE(canvas.ok());
  open([] { go::huoDongScene(8); });
  host->stepSeconds(0.6f);
  shot("events-sign-in");
  EXPECT_EQ(textOf("huodongtitle"), "每日签到");
  const eng::Rect title = worldBox(host->find("huodongtitle")), plate = worldBox(host->find("titleplate"));
  EXPECT_TRUE(plate.containsPoint({title.getMidX(), title.getMidY()})) << "the title on its plate";
  EXPECT_LT(title.size.width, plate.size.width);
  textsInsideBoards("huodongrow");
  for (int page : {7, 8}) EXPECT_TRUE(dotShows("huodongicon", page)) << page;
  EXPECT_FALSE(dotShows("huodongicon", 6)) << "no fund held";
  EXPECT_TRUE(dotShows("denglulingqubutton", 1)) << "day 1 to claim";
}

TEST_F(EventScreenshots, EveryOtherPageAndTheGiftsReveal) {
  ASSERT_TRUE(canvas.ok());
  player().grant(ResourceKind::VipLevel, 5).grant(ResourceKind::MembershipMonth, 1).grant(ResourceKind::Yuanbao, 5000);
  playerColumns("level=30");
  struct Case {
    int page;
    const char* file;
    const char* title;
  } cases[] = {{1, "events-membership", "永久会员礼包"},
               {5, "events-vip-welfare", "VIP专属福利"},
               {6, "events-fund", "5万元宝基金"},
               {7, "events-newbie-gift", "新手礼包"}};
  for (const Case& c : cases) {
    open([&] { go::huoDongScene(c.page); });
    host->stepSeconds(0.6f);
    shot(c.file);
    EXPECT_EQ(textOf("huodongtitle"), c.title);
    textsInsideBoards("huodongrow");
    EXPECT_TRUE(inside(worldBox(host->find("huodongdescription")), {0, 0, 640, 1136})) << c.file;
    // Each row's title clear of its row's cells.
    if (c.page == 1 || c.page == 5) EXPECT_FALSE(host->findAll("huodongrowtitle").empty()) << c.file;
    for (eng::Node* title : host->findAll("huodongrowtitle"))
      for (eng::Node* cell : title->getParent()->getChildren())
        if (cell != title && cell->getChildByName("cellpicture")) expectApart(title, cell);
    // Each amount within its own cell's width, so two never run together.
    for (eng::Node* amount : host->findAll("cellamount")) {
      const eng::Rect a = worldBox(amount), cell = worldBox(amount->getParent());
      EXPECT_GE(a.getMinX(), cell.getMinX()) << c.file << " " << static_cast<eng::Label*>(amount)->getString();
      EXPECT_LE(a.getMaxX(), cell.getMaxX()) << c.file << " " << static_cast<eng::Label*>(amount)->getString();
    }
  }
  EXPECT_TRUE(dotShows("xinshougoumaibutton", 1));
  tap("xinshougoumaibutton", 1);
  host->stepSeconds(1.2f);
  shot("events-newbie-reveal");
  EXPECT_EQ(textOf("huodongresourcecount"), "x100");
  const eng::Rect reward = worldBox(host->find("resourcesprite"));
  EXPECT_TRUE(inside(reward, {0, 0, 640, 1136})) << "the reward above the chest, on screen";
  EXPECT_GT(reward.getMinY(), worldBox(host->find("baoxiang")).getMidY());
}

TEST_F(EventScreenshots, TheQuestsScreenWithTwoQuestsDoneAndTheAchievements) {
  ASSERT_TRUE(canvas.ok());
  eventtest::setTask(playerId, 8, 1, 1, 0);
  eventtest::setTask(playerId, 5, 1, 1, 1);
  eventtest::setTask(playerId, TaskType::ActivityPoints, 300, 400, 0);
  open([] { go::renWuScene(); });
  host->stepSeconds(0.6f);
  shot("quests-daily");
  textsInsideBoards("meiriboard");
  EXPECT_TRUE(dotShows("meirilingqubutton", 8));
  EXPECT_TRUE(dotShows("tabbutton", 1));
  EXPECT_EQ(textOf("meirijifen"), "当前积分:300");
  // The fill covers 300 / 800 of the back.
  const eng::Rect back = worldBox(host->find("renwubarback"));
  const eng::Rect fill = worldBox(host->find("renwubarfront"));
  EXPECT_NEAR(fill.size.width / (back.size.width - 8), 0.375f, 0.02f);
  EXPECT_EQ(host->find("meiribaoxiang", 0)->getName(), "meiribaoxiang");
  EXPECT_NE(host->find("meiribaoxiangdisable", 2), nullptr);

  tap("tabbutton", 2);
  host->stepSeconds(0.6f);
  shot("quests-achievements");
  textsInsideBoards("chengjiuboard");
  auto* first = dynamic_cast<eng::Label*>(host->find("chengjiuboard", 1)->getChildByName("chengjiutitle"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getString(), "通关主线副本5关");
  EXPECT_GT(host->find("chengjiuboard", 1)->getPositionY(), host->find("chengjiuboard", 6)->getPositionY())
      << "in kind order while none is claimable";
}

}  // namespace
