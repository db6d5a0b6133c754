/*
 * Gives each test a headless game with its own database and player, and lets the test drive it and
 * look at it. SetUp clears the process-wide state, creates the host, opens the database in the
 * host's folder and inserts the player; TearDown drops the host and clears the state again. The
 * other helpers go mostly through `host`, finding nodes by name, stepping frames and comparing
 * boxes in world coordinates. Lookups that find nothing return null or "" instead of ending the
 * test, so a caller must check before it uses the result.
 */
#include "tests/support/GameTest.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <filesystem>

#include "host/headless/HeadlessCanvas.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "src/battle/BattleSetup.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/TopZhenRongLayer.h"
#include "src/collections/QiYuanListLayer.h"
#include "src/collections/ShenQiMiJiListLayer.h"
#include "src/collections/YiJianHuiShouLayer.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/draws/QiYuScene.h"
#include "src/events/HuoDongScene.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailLayer.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/trials/LeaderboardRules.h"
#include "src/ui/GetBonusLayer.h"
#include "src/ui/GetResourceLayer.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Screen.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Toast.h"

namespace support {

namespace {

// Every screen's arguments, one reset each.
constexpr void (*kArgumentResets[])() = {
    resetGameGlobals,           resetBattleResultArguments, resetTopZhenRongArguments, resetBackgroundMusicChoice,
    resetZhuJueLevelUpArguments, resetGetResourceArguments, resetGetBonusArguments,    resetBottomMenuArguments,
    resetXiaKeDetailArguments,  resetXiaKeDetailLayerArguments, resetAllXiaKeArguments, resetQiYuArguments,
    resetHuoDongArguments,      resetQiYuanListArguments,   resetShenQiMiJiListArguments, resetYiJianHuiShouArguments,
    resetLeadboardArguments,
};

}  // namespace

// Runs before a host exists in SetUp and after it is gone in TearDown, so nothing called here may
// need a running host.
void resetEverything() {
  // The parameter globals, each put back by the function beside its
  // definition; a new screen with arguments adds its reset here.
  for (void (*reset)() : kArgumentResets) reset();
  // Process-wide services.
  eng::NotificationCenter::getInstance()->removeAll();
  GameTimeData::getInstance()->reset();
  g_lastreqtime = 0;
  eng::Random::clearScripts();
  // clockAt installs a lambda that holds the fixture's `this`; taking it out here keeps the clock
  // from calling into a destroyed fixture.
  TimeHelper::setClock(nullptr);
  TimeHelper::setTimeZone("");
  DataBaseHelper::closeDB();
  resetLongLivedTables();
  battle::resetSharedSkillBook();
}

// The steps depend on each other: the host supplies the folder for the database, and the tables
// must exist before createPlayer fills them. A failed ASSERT leaves at once, and gtest then skips
// the test body but still runs TearDown.
void GameTest::SetUp() {
  resetEverything();
  host = std::make_unique<eng::headless::HeadlessHost>();
  ASSERT_TRUE(DataBaseHelper::openDataBase(host->writableDir() + "/gamedata.db", kDatabaseKey));
  ASSERT_TRUE(FirstRun::createTables());
  ASSERT_GT(loadLongLivedTables(), 20);
  playerId = FirstRun::createPlayer([](int id, const std::string& now) {
    GameDataHelper::updateAllCardsZhanLiValue(id);
    GameDataHelper::resetDataRecordToNewDay(id, now);
  });
  ASSERT_GT(playerId, 0);
  ui::installAppToast();
}

void GameTest::TearDown() {
  // The observers added by listen capture `this` and write to _heard, so they go first, before the
  // host is destroyed.
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
  _heard.clear();
  host.reset();
  resetEverything();
}

// The whole fixture's tear-down and set-up, a derived one's included, so a
// case of a table starts exactly where a test starts.
void GameTest::freshState() {
  // Both calls are virtual, which brings in a derived fixture's overrides. A failed ASSERT inside
  // SetUp returns only from SetUp, so the calling case carries on unless it checks
  // HasFatalFailure().
  TearDown();
  SetUp();
}

void GameTest::listen(const std::string& name) {
  // Each notification appends one entry, so the size of heard(name) is also how often it came; a
  // null value is kept as "".
  eng::NotificationCenter::getInstance()->addObserver(
      this, [this, name](const eng::Value* v) { _heard[name].push_back(v ? v->asString() : ""); }, name);
}

void GameTest::open(const std::function<void()>& destination) {
  destination();
  host->step();
}

eng::Rect GameTest::boxOnScreen(const eng::Node* node) {
  const eng::Vec2 lo = node->convertToWorldSpace({0, 0});
  const eng::Vec2 hi = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
  return eng::Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
}

// Sweeps the lists one after another. A hit leaves its list at the offset where the node shows,
// ready for a tap; a list without a hit is put back to its top before the next is tried.
eng::Node* GameTest::scrollToShow(const std::string& name, int tag) {
  // How far inside its list a node must show: past the bars that lie over
  // a list's ends.
  constexpr float kClear = 150;
  // Must stay well below the height of the accepted band, or a sweep could jump over a node. In a
  // list 800 high without a smaller window, centres from 150 to 650 count, a band of 500.
  constexpr float kStep = 10;
  std::vector<ui::ScrollArea*> areas;
  if (eng::Scene* scene = host->runningScene())
    scene->walk([&](eng::Node* n) {
      if (auto* area = dynamic_cast<ui::ScrollArea*>(n)) areas.push_back(area);
      return true;
    });
  const auto shown = [&](ui::ScrollArea* area) -> eng::Node* {
    // A list with a window of its own shows its rows only there, clear of the bars.
    const eng::Rect w = area->window();
    // A window spanning y 100 to 800 in a list 900 high is shorter than the list, so centres from
    // 110 to 790 are accepted.
    const float clear = w.size.height < area->getContentSize().height ? kStep : kClear;
    // The lookup is repeated at every offset because the nodes present can change as the list
    // scrolls.
    for (eng::Node* n : host->findAll(name, tag)) {
      const eng::Vec2 at = area->convertToNodeSpace(eng::headless::HeadlessHost::worldCentre(n));
      if (at.x >= w.getMinX() && at.x <= w.getMaxX() && at.y >= w.getMinY() + clear && at.y <= w.getMaxY() - clear)
        return n;
    }
    return nullptr;
  };
  for (ui::ScrollArea* area : areas) {
    // On toward the end first, then back toward the top.
    const float from = area->offset();
    // From offset 35 with limit 60 this tries 35, 45 and 55; the loop below then tries 35, 25, 15
    // and 5.
    for (float o = from; o <= area->limit(); o += kStep) {
      area->scrollTo(o);
      if (eng::Node* n = shown(area)) return n;
    }
    // The min matters when the list stands beyond its limit: the loop above then does nothing and
    // this one starts at the limit.
    for (float o = std::min(from, area->limit()); o >= 0; o -= kStep) {
      area->scrollTo(o);
      if (eng::Node* n = shown(area)) return n;
    }
    area->scrollTo(0);
  }
  ADD_FAILURE() << "no list shows a node named " << name << " with tag " << tag;
  return nullptr;
}

void GameTest::tap(const std::string& name) { EXPECT_TRUE(host->tap(name)) << host->lastTapError(); }

void GameTest::tap(const std::string& name, int tag) { EXPECT_TRUE(host->tap(name, tag)) << host->lastTapError(); }

void GameTest::tapOver(const std::string& name, int tag) {
  const eng::Node* n = host->find(name, tag);
  if (!n) {
    ADD_FAILURE() << "no node named " << name << " with tag " << tag;
    return;
  }
  host->tapPoint(eng::headless::HeadlessHost::worldCentre(n));
}

std::string GameTest::textOf(const std::string& name) {
  // The cast gives null both for a missing node and for one that is no label, so both end in the
  // same failure.
  auto* label = dynamic_cast<eng::Label*>(host->find(name));
  if (!label) {
    ADD_FAILURE() << "no label named " << name;
    return "";
  }
  return label->getString();
}

bool GameTest::stepUntil(const std::function<bool()>& done, float seconds) {
  // With a frame of 0.02 s, 10 seconds make 500 steps. The condition is tested before each step,
  // so one that already holds costs no frame.
  const long frames = std::lround(seconds / host->frameDt());
  for (long i = 0; i < frames && !done(); ++i) host->step();
  // Asked again to catch a condition met by the very last step; `done` therefore has to bear
  // repeated calls.
  return done();
}

// Running out of time is not reported as a failure here; the caller gets null.
eng::Node* GameTest::waitFor(const std::string& name, float seconds) {
  stepUntil([&] { return host->find(name) != nullptr; }, seconds);
  return host->find(name);
}

std::string GameTest::snapshot(const std::string& name) {
  namespace fs = std::filesystem;
  // Resolved from the running executable, so the folder does not depend on the working directory.
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "screenshots";
  std::error_code ec;
  // An error is not looked at here; a folder that could not be made shows up as a failed
  // screenshot below.
  fs::create_directories(dir, ec);
  const std::string path = (dir / (name + ".png")).string();
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  if (!canvas.ok() || !host->screenshot(path)) {
    ADD_FAILURE() << "could not write " << path;
    return "";
  }
  return path;
}

eng::Rect GameTest::screenBox(const eng::Node* node) {
  const eng::Size& s = node->getContentSize();
  const eng::Vec2 a = node->convertToWorldSpace({0, 0});
  const eng::Vec2 b = node->convertToWorldSpace({s.width, s.height});
  // min and abs keep the size positive for a mirrored node: corners at x 120 and 20 give origin 20
  // and width 100.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void GameTest::expectOnScreen(const std::string& name) {
  const std::vector<eng::Node*> nodes = host->findAll(name);
  ASSERT_FALSE(nodes.empty()) << "nothing named " << name << " is drawn";
  const eng::Size v = eng::Director::getInstance()->getVisibleSize();
  for (const eng::Node* n : nodes) {
    for (const eng::Node* p = n; p; p = p->getParent()) EXPECT_TRUE(p->isVisible()) << name << " is hidden";
    const eng::Rect r = screenBox(n);
    // Half a unit of slack absorbs rounding: a left edge at -0.4 passes, one at -0.6 fails.
    EXPECT_GE(r.origin.x, -0.5f) << name << " runs off the left";
    EXPECT_GE(r.origin.y, -0.5f) << name << " runs off the bottom";
    EXPECT_LE(r.origin.x + r.size.width, v.width + 0.5f) << name << " runs off the right";
    EXPECT_LE(r.origin.y + r.size.height, v.height + 0.5f) << name << " runs off the top";
  }
}

void GameTest::expectApart(const eng::Node* a, const eng::Node* b) {
  ASSERT_TRUE(a && b);
  const eng::Rect ra = screenBox(a), rb = screenBox(b);
  // The comparisons are strict, so boxes that only touch are apart: 0 to 100 and 100 to 200 do not
  // overlap.
  const bool overlap = ra.origin.x < rb.origin.x + rb.size.width && rb.origin.x < ra.origin.x + ra.size.width &&
                       ra.origin.y < rb.origin.y + rb.size.height && rb.origin.y < ra.origin.y + ra.size.height;
  EXPECT_FALSE(overlap) << a->getName() << " and " << b->getName() << " overlap";
}

void GameTest::expectWithin(const eng::Node* inner, const eng::Node* outer) {
  ASSERT_TRUE(inner && outer);
  const eng::Rect ri = screenBox(inner), ro = screenBox(outer);
  EXPECT_TRUE(ri.origin.x >= ro.origin.x - 0.5f && ri.origin.y >= ro.origin.y - 0.5f &&
              ri.origin.x + ri.size.width <= ro.origin.x + ro.size.width + 0.5f &&
              ri.origin.y + ri.size.height <= ro.origin.y + ro.size.height + 0.5f)
      << inner->getName() << " sticks out of " << outer->getName();
}

float GameTest::filledShare(const eng::Node* fill) {
  const float full = fill->getContentSize().width;
  // A fill 200 wide drawn at scale 0.35 covers 70, which gives 0.35. The parents' scale enters the
  // drawn width too, so the result is the bar's share only where they are unscaled. An empty fill
  // gives 0 and avoids the division.
  return full > 0 ? screenBox(fill).size.width / full : 0;
}

// `count` must be at least 1, since expectOnScreen fails on an empty set. Only neighbours in
// findAll's order are compared, so five nodes get four checks.
void GameTest::expectInARow(const std::string& name, size_t count) {
  const std::vector<eng::Node*> nodes = host->findAll(name);
  EXPECT_EQ(nodes.size(), count) << name;
  expectOnScreen(name);
  for (size_t i = 1; i < nodes.size(); ++i) expectApart(nodes[i - 1], nodes[i]);
}

eng::Node* GameTest::descendant(eng::Node* root, const std::string& name) {
  eng::Node* found = nullptr;
  root->walk([&](eng::Node* n) {
    // `!found` keeps the first match even if the walk calls again after it; `root` itself never
    // counts.
    if (!found && n != root && n->getName() == name) found = n;
    return found == nullptr;
  });
  return found;
}

void GameTest::exec(const std::string& sql) { EXPECT_TRUE(DataBaseHelper::executeStatement(sql)) << sql; }

void GameTest::playerColumns(const std::string& assignments) {
  // The text goes into the statement as written, so string values need their own SQL quotes.
  exec("update TAaaA set " + assignments + " where id=" + std::to_string(playerId));
}

int GameTest::buttonSounds() const {
  int n = 0;
  for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->calls())
    if (c.op == "playEffect" && c.file == "button.mp3") ++n;
  return n;
}

void GameTest::clockAt(const std::string& localTime) {
  clockSeconds = TimeHelper::getstringToTimeEX(localTime);
  // The lambda reads clockSeconds at each call, so advanceClock takes effect without installing
  // the clock again. The clock counts in microseconds: 5 seconds become 5000000.
  TimeHelper::setClock([this] { return clockSeconds * 1000000; });
}

std::string GameTest::screenName() const {
  eng::Scene* scene = host->runningScene();
  if (!scene) return "";
  // The scene's first screen is the screen; what came after lies over it.
  for (eng::Node* child : scene->getChildren()) {
    if (!dynamic_cast<ui::Screen*>(child)) continue;
    if (child->getName() == "standin") {
      auto* title = dynamic_cast<eng::Label*>(child->getChildByName("screenroot")->getChildByName("standintitle"));
      return title ? title->getString() : "";
    }
    int status = 0;
    // typeid on the dereferenced pointer gives the node's actual class. The demangled name is a
    // malloc'd buffer that belongs to the caller, so it is copied into a string before the free;
    // on failure it is null, which free accepts.
    char* name = abi::__cxa_demangle(typeid(*child).name(), nullptr, nullptr, &status);
    const std::string shown = status == 0 && name ? name : "";
    std::free(name);
    return shown;
  }
  return "";
}

std::vector<std::string> GameTest::errorLines() const {
  std::vector<std::string> out;
  for (const auto& l : host->logLines())
    if (l.level == eng::LogLevel::Error) out.push_back(l.tag + ": " + l.text);
  return out;
}

}  // namespace support
