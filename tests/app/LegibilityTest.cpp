// Every destination read as a newcomer reads it, by a developed player and
// on a few busy states: each visible label inside the screen, no two labels
// over each other, none covered by an opaque picture drawn after it.  One
// picture per destination is saved for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/battle/BattleLayer.h"
#include "src/core/GameKinds.h"
#include "src/heroes/HeroListRules.h"
#include "src/core/GameTimeLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/BonusRecords.h"
#include "src/rules/GameDataHelper.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/collections/QiYuanRules.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"

namespace {

// Screens that open under a cloud transition covering the whole screen for
// its first 1.4 s: they are read once it has passed.
const std::map<std::string, float> kOpeningTransition = {{"diXiaChengScene", 1.5f}};

// A new player.
class NewPlayerLegibilityTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request on the hub
  }
  // The findings on what the running scene shows now; its picture saved.
  std::string read(const std::string& picture) {
    snapshot("legibility-" + picture);
    const auto found =
        support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize());
    return support::describe(found);
  }
};

// A player past the guides, with three developed heroes on the line-up.
class LegibilityTest : public NewPlayerLegibilityTest {
 protected:
  void SetUp() override {
    NewPlayerLegibilityTest::SetUp();
    for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
    player().level(30).grant(ResourceKind::VipExp, 1000).grant(ResourceKind::Silver, 500000);
    for (int card : {17, 2, 5}) player().card(card, 5).cardLevel(card, 30);
    player().field(17, 1).field(2, 2).field(5, 5);
  }
};

// The check itself, on small scenes of known faults and of what is fine.
TEST_F(NewPlayerLegibilityTest, TheCheckNamesEachOffenderAndPassesWhatReads) {
  using Kind = support::LegibilityFinding::Kind;
  struct Case {
    const char* what;
    std::function<void(eng::Node*)> build;
    std::vector<Kind> found;
  };
  auto text = [](eng::Node* at, const char* name, const char* words, float x, float y) {
    eng::Label* l = eng::Label::createWithTTF(words, "chinesefont.ttf", 24);
    l->setName(name);
    l->setPosition(x, y);
    at->addChild(l, 5);
    return l;
  };
  auto board = [](eng::Node* at, float x, float y, int depth) {
    eng::Sprite* b = eng::Sprite::createWithSpriteFrameName("tongyongpopupback.png");  // 600 x 700, opaque
    b->setPosition(x, y);
    at->addChild(b, depth);
    return b;
  };
  const Case cases[] = {
      {"a label alone", [&](eng::Node* s) { text(s, "alone", "今日剩余挑战次数", 320, 568); }, {}},
      {"past the right edge", [&](eng::Node* s) { text(s, "cut", "0/40碎片可招募", 600, 568); }, {Kind::OffScreen}},
      {"two labels over each other",
       [&](eng::Node* s) {
         text(s, "one", "第7关", 320, 568);
         text(s, "two", "今日剩余挑战次数", 330, 570);
       },
       {Kind::Overlap}},
      {"a shadow under its own words",
       [&](eng::Node* s) {
         text(s, "shadow", "挑战", 322, 566);
         text(s, "shadow", "挑战", 320, 568);
       },
       {}},
      {"half under a later board",
       [&](eng::Node* s) {
         text(s, "half", "主线第1章初入江湖", 320, 568)->setLocalZOrder(1);
         board(s, 320 + 300 + 20, 568, 2);
       },
       {Kind::Covered}},
      {"wholly under a pop-up's board", [&](eng::Node* s) {
         text(s, "beneath", "未获得侠客", 320, 568)->setLocalZOrder(1);
         board(s, 320, 568, 2);
       },
       {}},
      {"see-through pop-up", [&](eng::Node* s) {
         text(s, "beneath", "未获得侠客", 320, 568)->setLocalZOrder(1);
         board(s, 320, 568, 2)->setOpacity(200);
         text(s, "popup", "基础属性", 320, 572)->setLocalZOrder(3);
       },
       {Kind::Overlap}},
      {"the pop-up's words on its board", [&](eng::Node* s) {
         text(s, "beneath", "未获得侠客", 320, 568)->setLocalZOrder(1);
         board(s, 320, 568, 2);
         text(s, "popup", "基础属性", 320, 572)->setLocalZOrder(3);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Scene* scene = eng::Scene::create();
    c.build(scene);
    host->runScene(scene);
    host->step();
    const auto found = support::legibilityFindings(scene, eng::Director::getInstance()->getVisibleSize());
    std::vector<Kind> kinds;
    for (const auto& f : found) kinds.push_back(f.kind);
    EXPECT_EQ(kinds, c.found) << support::describe(found);
    for (const auto& f : found) EXPECT_NE(f.what.find("'"), std::string::npos) << "names its label: " << f.what;
  }
}

TEST_F(LegibilityTest, EveryDestinationReadsWithADevelopedPlayer) {
  for (const go::Destination& d : go::allDestinations()) {
    SCOPED_TRACE(d.name);
    open(d.open);
    host->step(60);
    if (auto it = kOpeningTransition.find(d.name); it != kOpeningTransition.end()) host->stepSeconds(it->second);
    const std::string found = read(d.name);
    EXPECT_TRUE(found.empty()) << d.name << ":\n" << found;
  }
}

// Each pop-up over the screen that opens it, and the rebirth question.
TEST_F(LegibilityTest, PopupsOverTheirOpenersRead) {
  struct Case {
    const char* name;
    std::function<void()> opener;
    std::function<void(eng::Node*)> popup;
  };
  const eng::ValueMapList chestReward = {{{"itemid", "2"}, {"level", "0"}, {"count", "5000"}},
                                         {{"itemid", "1"}, {"level", "0"}, {"count", "50"}}};
  const Case cases[] = {
      {"star-chest-reward", [] { go::zhuXianFuBenListScene(); }, [&](eng::Node* s) { go::getBonusLayer(s, chestReward); }},
      {"pre-battle", [] { go::zhuXianFuBenListScene(); }, [](eng::Node* s) { go::startLevelGameLayer(s); }},
      {"quick-formation", [] { go::zhuXianFuBenListScene(); }, [](eng::Node* s) { go::rapidBuZhenLayer(s); }},
      {"result-page", [] { go::zhuXianFuBenListScene(); },
       [](eng::Node* s) {
         go::battleResultLayer(go::battleLayer(s), true, 3, ResultKind::Fought);
       }},
      {"sweep-result", [] { go::zhuXianFuBenListScene(); },
       [](eng::Node* s) { go::battleResultLayer(s, true, 3, ResultKind::MainLineSweep); }},
      {"level-up", [] { go::homeScene(); }, [](eng::Node* s) { go::zhuJueLevelUpLayer(s, 9, 10); }},
      {"line-up-strip", [] { go::homeScene(); }, [](eng::Node* s) { go::topZhenRongLayer(s, 0); }},
      {"vip-privileges", [] { go::homeScene(); }, [](eng::Node* s) { go::vipTeQuanLayer(s); }},
      {"item-source", [] { go::homeScene(); },
       [](eng::Node* s) { go::getResourceLayer(s, ResourceKind::ExpPill, 1, 0); }},
      {"help", [] { go::homeScene(); }, [](eng::Node* s) { go::xinShouHelpLayer(s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.opener);
    host->step(60);
    c.popup(host->runningScene());
    host->stepSeconds(3);
    const std::string found = read(c.name);
    EXPECT_TRUE(found.empty()) << c.name << ":\n" << found;
  }
}

// Screens whose other pages open by an argument: the shops' pages.
TEST_F(LegibilityTest, TheShopPagesRead) {
  for (int tab : {QiYuTab::Essentials, QiYuTab::Points}) {
    SCOPED_TRACE(tab);
    open([tab] { go::qiYuScene(tab); });
    host->step(60);
    const std::string found = read("shop-page-" + std::to_string(tab));
    EXPECT_TRUE(found.empty()) << found;
  }
}

TEST_F(LegibilityTest, TheRebirthQuestionReads) {
  open([] { go::zhuJueScene(); });
  host->step(30);
  tap("zhuanshengbutton");
  host->step(30);
  ASSERT_TRUE(has("prompttext"));
  const std::string found = read("rebirth-question");
  EXPECT_TRUE(found.empty()) << found;
}

// The lists a player scrolls, held by a finger at several places: no row
// passes under the bars, the tabs or a header, and none runs off the screen.
TEST_F(LegibilityTest, ScrolledListsRead) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* tab;  // a tab to choose first (its tag 2), or none
  };
  const Case cases[] = {
      {"hero-list", [] { go::allXiaKeScene(GameDataHelper::kBrowseHeroes, 0); }, nullptr},
      {"quests", [] { go::renWuScene(); }, nullptr},
      {"achievements", [] { go::renWuScene(); }, "tabbutton"},
      {"pool-preview", [] { go::qiYuYuLanScene(); }, nullptr},
      {"events-membership", [] { go::huoDongScene(1); }, nullptr},
      {"events-vip", [] { go::huoDongScene(5); }, nullptr},
      {"events-fund", [] { go::huoDongScene(6); }, nullptr},
      {"events-sign-in", [] { go::huoDongScene(8); }, nullptr},
  };
  player().grant(ResourceKind::MembershipMonth, 1).grant(ResourceKind::MembershipYear, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.open);
    host->stepSeconds(1);
    if (c.tab) {
      host->tapPoint(eng::headless::HeadlessHost::worldCentre(host->find(c.tab, 2)));
      host->stepSeconds(1);
    }
    // One finger, held, moving the list up 15 points at a time.
    const eng::Vec2 from(320, 200);
    host->touchDown(from);
    for (int k = 1; k <= 50; ++k) {
      host->touchMove({from.x, from.y + 15.f * k});
      host->step();
      const std::string found =
          k % 20 == 5 ? read(std::string("scrolled-") + c.name + "-" + std::to_string(15 * k))
                      : support::describe(support::legibilityFindings(host->runningScene(),
                                                                       eng::Director::getInstance()->getVisibleSize()));
      EXPECT_TRUE(found.empty()) << "dragged by " << 15 * k << ":\n" << found;
    }
    host->touchUp({from.x, from.y + 750});
  }
}

// A new player's first screen: the guide's box over the hub.
TEST_F(NewPlayerLegibilityTest, TheFirstGuideBoxReads) {
  open([] { go::homeScene(); });
  host->step(120);
  const std::string found = read("first-guide");
  EXPECT_TRUE(found.empty()) << found;
}

// Real art of a placeholder's name is drawn in its place, the same size,
// with no change to the screen; the pictures beside it stay placeholders.
TEST_F(LegibilityTest, ARealPictureIsDrawnInPlaceOfItsPlaceholder) {
  drawingtest::PictureFolder pictures;
  const eng::Color4B art{20, 200, 90, 255};
  pictures.solid("tiaozhanbtn1.png", 200, 70, art);
  open([] { go::zhuXianFuBenListScene(); });
  host->step(30);
  go::startLevelGameLayer(host->runningScene());
  host->step(30);
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  ASSERT_TRUE(canvas.ok());
  canvas.draw();
  eng::Node* fight = host->find("tiaozhanbutton");
  ASSERT_NE(fight, nullptr);
  EXPECT_EQ(fight->getContentSize(), eng::Size(200, 70));
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(fight);
  for (const eng::Vec2& d : {eng::Vec2(0, 0), eng::Vec2(-90, -28), eng::Vec2(90, 28)})
    EXPECT_TRUE(drawingtest::near(canvas.pixelAt(at.x + d.x, at.y + d.y), art)) << d.x << "," << d.y;
  const eng::Vec2 other = eng::headless::HeadlessHost::worldCentre(host->find("buzhenbutton"));
  EXPECT_TRUE(drawingtest::near(canvas.pixelAt(other.x - 44, other.y + 5), eng::PlaceholderArt::tintOf("button")))
      << "the formation button keeps its placeholder";
}

// The opening story as a new player reads it: each dialogue box as it
// stacks up, then each picture page with its caption.
TEST_F(NewPlayerLegibilityTest, TheOpeningStoryReads) {
  open([] { go::storyScene(); });
  host->stepSeconds(6);
  host->tapPoint({320, 568});
  host->step(10);
  auto* battle = dynamic_cast<BattleLayer*>(host->find("storybattle"));
  ASSERT_NE(battle, nullptr);
  int readings = 0;
  for (int i = 0; i < 80 && has("storybattle"); ++i) {
    host->stepSeconds(0.5f);
    const int step = battle->storyStep();
    if (step == 1 || step == 3 || step == 5 || step >= 6) {
      const std::string found = read("story-step" + std::to_string(step) + "-" + std::to_string(readings++));
      EXPECT_TRUE(found.empty()) << "story step " << step << ":\n" << found;
    }
    host->tapPoint({320, 600});
    host->step();
    if (step == 4) stepUntil([&] { return !has("storybattle") || battle->storyStep() != 4; }, 200);
  }
  EXPECT_GT(readings, 6) << "the dialogues and the pages were read";
}

}  // namespace

namespace {

// States a played save reaches that a first look at each destination does
// not: a result with its drops, maps with every level's attempts shown, the
// reward pop-up with counts under its items, the full-strength preview over
// the hero screen.
TEST_F(LegibilityTest, BusyStatesOfAPlayedSaveRead) {
  struct Case {
    const char* name;
    std::function<void()> opener;
    std::function<void(eng::Node*)> popup;
  };
  const Case cases[] = {
      {"result-with-drops", [] { go::zhuXianFuBenListScene(); },
       [](eng::Node* s) {
         g_currentfubentype = LevelType::MainLine;
         g_currentlevel = 16;
         g_currentchapter = 2;
         // Every roll its lowest: everything drops.
         eng::Random::scriptRange([](int a, int) { return a; });
         go::battleResultLayer(s, true, 3, ResultKind::Fought);
         eng::Random::clearScripts();
       }},
      {"hero-preview", [] { go::xiaKeDetailScene(17); }, [](eng::Node* s) { go::xiaKeDetailLayer(s, 17); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.opener);
    host->step(60);
    if (c.popup) c.popup(host->runningScene());
    host->stepSeconds(3);
    const std::string found = read(c.name);
    EXPECT_TRUE(found.empty()) << c.name << ":\n" << found;
  }
}

}  // namespace

namespace {

// A chapter map with every level won shows each level's attempts under its
// name; as the path is dragged, each level's lines pass the others'.
TEST_F(LegibilityTest, ALevelMapReadsAsItsPathMoves) {
  for (int type : {LevelType::MainLine, LevelType::Elite}) {
    SCOPED_TRACE(type);
    for (int level = 1; level <= 15; ++level) GameDataHelper::fubenWinOneBattle(level, 3, type, playerId);
    open([type] { go::levelMapAt(type, 1); });
    host->step(60);
    // Up the path a step at a time, then back down past where it started.
    for (int k = 0; k < 24; ++k) {
      const std::string name = "map-" + std::to_string(type) + "-drag" + std::to_string(k);
      const std::string found = read(name);
      EXPECT_TRUE(found.empty()) << name << ":\n" << found;
      const float dy = k < 10 ? 45.f : -45.f;
      host->drag({600, 700}, {600, 700 + dy}, 6);
      host->stepSeconds(1);
    }
  }
}

}  // namespace

namespace {

// The reward pop-up read once its last frame has landed, before it goes:
// each count over its item, each name under it.
TEST_F(LegibilityTest, TheRewardPopupReadsWithItsCounts) {
  const eng::ValueMapList bonus = {{{"itemid", "2"}, {"level", "0"}, {"count", "100"}},
                                   {{"itemid", "3"}, {"level", "2"}, {"count", "1"}},
                                   {{"itemid", "1"}, {"level", "0"}, {"count", "20"}},
                                   {{"itemid", "13"}, {"level", "0"}, {"count", "5"}}};
  open([] { go::zhuXianFuBenListScene(); });
  host->step(60);
  go::getBonusLayer(host->runningScene(), bonus);
  host->stepSeconds(ui::bonusFlightStart(static_cast<int>(bonus.size()) - 1) + ui::kBonusFlight + 0.1f);
  ASSERT_EQ(host->findAll("bonusframe").size(), bonus.size());
  const std::string found = read("bonus-with-counts");
  EXPECT_TRUE(found.empty()) << found;
}

}  // namespace

namespace {

// The city defence's quit question stays over the fight it pauses nothing
// of: the skill banners and the numbers that keep coming pass beneath it.
TEST_F(LegibilityTest, TheCityDefenceQuitQuestionReadsOverTheFight) {
  open([] { go::zhanXiangYangScene(); });
  host->step(30);
  go::battleLayer(host->runningScene(), go::Fight{LevelType::CityDefence, 0, 1});
  ASSERT_NE(waitFor("zhanxiangyangtuichubutton", 5), nullptr);
  tap("zhanxiangyangtuichubutton");
  ASSERT_TRUE(has("jieshuyesbutton"));
  // The fight's own numbers cross its figures' names beneath the question,
  // as they do with no question open; the question's words are what must read.
  for (int k = 0; k < 16; ++k) {
    host->stepSeconds(0.5f);
    snapshot("legibility-city-defence-quit-" + std::to_string(k));
    std::vector<support::LegibilityFinding> found =
        support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize());
    std::erase_if(found, [](const support::LegibilityFinding& f) { return f.what.find("tuichuprompt") == std::string::npos; });
    EXPECT_TRUE(found.empty()) << k << ":\n" << support::describe(found);
  }
}

}  // namespace

namespace {

// Where fortunes are worn and found: the hero screen's fortune tab with a
// fortune in its first slot, and the seek pop-up with a bag of them.
TEST_F(LegibilityTest, FortunesReadWhereTheyAreWornAndFound) {
  GameDataHelper::playerGetQiYuan(3, 1, 4, playerId);
  const std::vector<GameDataHelper::FortuneListRow> owned = GameDataHelper::getFortuneList(false, playerId);
  ASSERT_EQ(owned.size(), 1u);
  ASSERT_EQ(GameDataHelper::setFortuneSlot(17, 1, owned.front().id, playerId), GameDataHelper::SlotWrite::Done);
  open([] { go::xiaKeDetailScene(17); });
  host->step(30);
  screen<XiaKeDetailScene>()->showTab(6);
  host->stepSeconds(1);
  ASSERT_TRUE(has("qiyuangenghuanbutton"));
  std::string found = read("hero-fortune-worn");
  EXPECT_TRUE(found.empty()) << found;
  // The worn fortune's two plates side by side, each whole on the screen.
  expectOnScreen("qiyuangenghuanbutton");
  expectOnScreen("qiyuanxiexiabutton");
  expectApart(host->find("qiyuangenghuanbutton"), host->find("qiyuanxiexiabutton"));

  for (int id = 1; id <= 12; ++id) exec(core::textf(
      "insert into TQiYuanTemp(playerid,qiyuanid,level,hasexp,sumexp,color,cardid) values(%i,%i,1,0,0,%i,0)", playerId,
      id, (id - 1) % 5 + 1));
  go::qiYuanXunFangLayer(host->runningScene());
  host->stepSeconds(1);
  ASSERT_EQ(host->findAll("xunfangbagicon").size(), 12u);
  found = read("seek-bag");
  EXPECT_TRUE(found.empty()) << found;
  tap("closebutton");
  host->stepSeconds(0.5f);
  ASSERT_FALSE(has("xunfangbagicon"));

  // A tap near the worn fortune's corner tells what it is.
  const eng::Rect worn = screenBox(host->find("qiyuanwornicon"));
  host->tapPoint({worn.getMinX() + 4, worn.getMaxY() - 4});
  host->step();
  EXPECT_TRUE(has("getresourcelayer"));
}

}  // namespace
