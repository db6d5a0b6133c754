// The item source pop-up: what it lists, how it scrolls, how it closes, and
// that every "前往" reaches its place (a real screen or its stand-in) and
// leads back home.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/campaign/JiangHuScene.h"
#include "src/campaign/JingYingFuBenListScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/draws/QiYuScene.h"
#include "src/dungeon/DiXiaChengLevelScene.h"
#include "src/events/HuoDongScene.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"
#include "src/ui/GetResourceLayer.h"
#include "src/rules/GuideRules.h"
#include "src/trials/YiTongJiangHuScene.h"
#include "src/trials/ZhenLongQiJuLevelScene.h"
#include "tests/support/GameTest.h"

namespace {

class GetResourceLayerTest : public support::GameTest {
 protected:
  // The arguments of the screen a go led to: a real hero screen's by its
  // globals, a stand-in's by its text; other real screens are not checked.
  void expectArguments(const std::string& arguments) {
    std::string shown;
    if (screen<AllXiaKeScene>()) {
      shown = core::textf("mode=%i data=%i", currentpagestatus, currentpassdata);
    } else if (screen<XiaKeDetailScene>()) {
      shown = core::textf("card=%i", currentcardid);
    } else if (screen<QiYuScene>()) {
      shown = core::textf("tab=%i", currentqytab);
    } else if (screen<HuoDongScene>()) {
      shown = core::textf("page=%i", currenthuodongflag);
    } else if (has("standintitle")) {
      shown = textOf("standinarguments");
    } else {
      // Arguments given for any other real screen go unchecked here; the chapter in the big table
      // below is checked through g_currentchapter instead.
      return;
    }
    // This matches a part of the text: an empty string always passes, and "card=1" would also
    // match card=17.
    EXPECT_NE(shown.find(arguments), std::string::npos) << shown;
  }

  // The pop-up over the home hub (of a player past guide 1), its rows in place.
  GetResourceLayer* popUp(int kind, int level, int itemId = 0) {
    // Tests call popUp in loops, so the guide is finished only if it is not already.
    if (!GameDataHelper::isGuideFinished(1)) player().finishedGuide(1);
    // Home is opened afresh each time, which takes any earlier pop-up away with its scene.
    open([] { go::homeScene(); });
    auto* layer = static_cast<GetResourceLayer*>(go::getResourceLayer(host->runningScene(), kind, level, itemId));
    EXPECT_NE(layer, nullptr);
    // The rows slide in first; positions and taps are meaningful only once they have arrived.
    host->stepSeconds(0.5f);
    return layer;
  }
  std::string frameName(eng::Node* sprite) {
    auto* s = dynamic_cast<eng::Sprite*>(sprite);
    return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
  }
  std::string rowText(int k) {
    eng::Node* row = host->find("sourcerow", k);
    // A missing row reads differently from a row with blank text, which some kinds do have.
    return row ? static_cast<eng::Label*>(row->getChildByName("sourcetext"))->getString() : "(no row)";
  }
  size_t rows() { return host->findAll("sourcerow").size(); }
  // A true result means only that the button was found. A button scrolled out of the band passes
  // here too, so tests must check where the tap led.
  void goOn(int row) { EXPECT_TRUE(host->tap("qianwangbutton", row)) << "no go button on row " << row; }
};

TEST_F(GetResourceLayerTest, ItOpensAtItsDepthWithTheItemAndItsSources) {
  GetResourceLayer* layer = popUp(ResourceKind::ExpPill, 1);
  EXPECT_EQ(layer->getLocalZOrder(), Depth::kItemSource);
  // Opening the pop-up also leaves its kind and level in globals.
  EXPECT_EQ(currenttype, ResourceKind::ExpPill);
  EXPECT_EQ(currentitemlevel, 1);
  EXPECT_EQ(textOf("name"), "一级经验丹");
  EXPECT_EQ(frameName(host->find("frame")), "lvdaojunkuang.png");
  EXPECT_EQ(frameName(host->find("icon")), "expdan.png");
  ASSERT_EQ(rows(), 4u);
  EXPECT_EQ(rowText(0), "主线副本关卡掉落");
  EXPECT_EQ(rowText(3), "侠客升级页面购买");
  // The rows slid in from the left into one column, 100 apart.
  EXPECT_FLOAT_EQ(host->find("sourcerow", 0)->getPositionX(), 320);
  EXPECT_FLOAT_EQ(host->find("sourcerow", 0)->getPositionY() - host->find("sourcerow", 1)->getPositionY(), 100);
}

TEST_F(GetResourceLayerTest, GemsShowTheirGradeAndRange) {
  popUp(ResourceKind::AttackGem, 3);
  EXPECT_EQ(textOf("name"), "3级攻击宝石");
  EXPECT_EQ(frameName(host->find("frame")), "landaojunkuang.png");
  // Grade 3 gems start at main-line level 31; the table of gos below tests the progress on either
  // side of that.
  EXPECT_EQ(rowText(0), "主线副本31-50关掉落");
  EXPECT_EQ(rowText(1), "主线副本宝箱奖励");
  const auto gems = host->findAll("gradegem");
  ASSERT_EQ(gems.size(), 1u);
  EXPECT_EQ(frameName(gems[0]), "pinjieshi2.png");
}

TEST_F(GetResourceLayerTest, BuiltIconsTakeThePicturesPlace) {
  struct Case {
    int kind, level, id;
    bool frameClear;
  };
  for (const Case& c : {Case{ResourceKind::Artifact, 12, 1, false}, Case{ResourceKind::Manual, 3, 2, false},
                        Case{ResourceKind::Fortune, 4, 1, true}}) {
    SCOPED_TRACE(c.kind);
    popUp(c.kind, c.level, c.id);
    ASSERT_NE(host->find("itemicon"), nullptr);
    // The plain picture is hidden by scale and the fortune's frame by opacity. The built icon must
    // still report full opacity, even in a frame that is clear.
    EXPECT_EQ(host->find("icon")->getScale(), 0.f);
    EXPECT_EQ(host->find("frame")->getOpacity(), c.frameClear ? 0 : 255);
    EXPECT_EQ(host->find("itemicon")->getOpacity(), 255) << "what the frame holds stays";
    EXPECT_EQ(rows(), 1u);
  }
}

TEST_F(GetResourceLayerTest, AKindWithoutAnEntryShowsBlankRowsThatLeadNowhere) {
  popUp(ResourceKind::Silver, 0);
  EXPECT_EQ(textOf("name"), "");
  EXPECT_EQ(textOf("description"), "");
  // A kind without an entry falls back to the gold frame.
  EXPECT_EQ(frameName(host->find("frame")), "chengdaojunkuang.png");
  ASSERT_EQ(rows(), 2u);
  EXPECT_EQ(rowText(0), "");
  // The blank row still has its button, but the tap must neither change the scene nor close the
  // pop-up.
  tap("qianwangbutton");
  host->step(2);
  EXPECT_TRUE(has("getresourcelayer"));
  EXPECT_FALSE(has("standintitle"));
}

TEST_F(GetResourceLayerTest, OnlyTheOkButtonClosesIt) {
  popUp(ResourceKind::GradePill, 0);
  EXPECT_TRUE(host->tapPoint({10, 10})) << "the shade takes the tap";
  host->stepSeconds(0.3f);
  EXPECT_TRUE(has("getresourcelayer"));
  // Cleared so that the last sound in the log can only come from the tap on the button.
  eng::AudioEngine::getInstance()->clearCalls();
  tap("okbutton");
  ASSERT_FALSE(eng::AudioEngine::getInstance()->calls().empty());
  EXPECT_EQ(eng::AudioEngine::getInstance()->calls().back().file, "button.mp3");
  // The fade is still running after 0.1 s and must be over by 0.25 s.
  host->stepSeconds(0.1f);
  EXPECT_TRUE(has("getresourcelayer")) << "fading";
  host->stepSeconds(0.15f);
  EXPECT_FALSE(has("getresourcelayer"));
  EXPECT_TRUE(has("xiakesnode"));
}

TEST_F(GetResourceLayerTest, TheListSpringsBackIntoItsBand) {
  struct Case {
    int kind, level;
    size_t rows;
    float limit;
  };
  // The limit is 100 per row less 370, and never below 0: seven rows give 330, four give 30, and
  // three would give -70 and so do not scroll.
  const Case cases[] = {{ResourceKind::GradePill, 0, 7, 330}, {ResourceKind::ExpPill, 1, 4, 30},
                        {ResourceKind::UniversalFragment, 0, 3, 0}, {ResourceKind::ExpPill, 4, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    GetResourceLayer* layer = popUp(c.kind, c.level);
    ASSERT_EQ(rows(), c.rows);
    EXPECT_FLOAT_EQ(layer->scrollLimit(), c.limit);
    // Dragging 600 up goes past every limit in the table; the spring back to the limit takes at
    // most 0.25 s.
    host->drag({100, 300}, {100, 900});
    EXPECT_GT(layer->content()->getPositionY(), c.limit) << "no bound while dragging";
    host->stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(layer->content()->getPositionY(), c.limit);
    // The other way, the content overshoots below 0 and comes back to its resting place.
    host->drag({100, 800}, {100, 300});
    host->stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(layer->content()->getPositionY(), 0);
    EXPECT_TRUE(has("getresourcelayer")) << "a drag closes nothing";
  }
}

TEST_F(GetResourceLayerTest, ARowScrolledOutOfTheBandCannotBeTapped) {
  GetResourceLayer* layer = popUp(ResourceKind::GradePill, 0);
  // The tap is sent to row 6 while the list is unscrolled, and must do nothing.
  goOn(6);  // below the band at rest
  host->step(2);
  EXPECT_TRUE(has("getresourcelayer"));
  // A drag of 330 is exactly the limit for seven rows, which brings the last row into the band.
  host->drag({100, 300}, {100, 630});
  host->stepSeconds(0.25f);
  ASSERT_FLOAT_EQ(layer->content()->getPositionY(), 330);
  goOn(6);
  host->step(2);
  EXPECT_NE(screen<QiYuScene>(), nullptr);
  EXPECT_EQ(currentqytab, QiYuTab::Points);
}

TEST_F(GetResourceLayerTest, ADragThatEndsOnAGoButtonGoes) {
  popUp(ResourceKind::ExpPill, 4);
  const eng::Vec2 on = eng::headless::HeadlessHost::worldCentre(host->find("qianwangbutton", 0));
  // Moving 4 units keeps the finger on the button, so the touch still counts as a go although it
  // was a drag.
  host->drag(on, {on.x, on.y + 4}, 2);
  host->step(2);
  EXPECT_NE(screen<AllXiaKeScene>(), nullptr);
  expectArguments("mode=1");
}

TEST_F(GetResourceLayerTest, EveryGoReachesItsPlaceAndLeadsBack) {
  const auto reached = [this]() -> std::string {
    if (screen<JiangHuScene>()) return "JiangHuScene";
    if (screen<ZhuXianFuBenListScene>()) return "ZhuXianFuBenListScene";
    if (screen<JingYingFuBenListScene>()) return "JingYingFuBenListScene";
    if (screen<AllXiaKeScene>()) return "AllXiaKeScene";
    if (screen<XiaKeDetailScene>()) return "XiaKeDetailScene";
    if (screen<QiYuScene>()) return "QiYuScene";
    if (screen<ZhenLongQiJuLevelScene>()) return "ZhenLongQiJuLevelScene";
    if (screen<YiTongJiangHuScene>()) return "YiTongJiangHuScene";
    if (screen<DiXiaChengLevelScene>()) return "DiXiaChengLevelScene";
    if (screen<HuoDongScene>()) return "HuoDongScene";
    return has("standintitle") ? textOf("standintitle") : "";
  };
  struct Case {
    const char* what;
    int kind, level, id, row;
    const char* progressColumn;  // a player column to set first, or null
    int progress;
    int fieldedCard;  // a hero put at position 1 of line-up 1 first, or 0
    const char* screen;
    const char* arguments;  // a part of the stand-in's arguments
    int levelType, chapter, dailyBeast;  // the globals left for the screen; -1: not checked
  };
  // The paired rows test progress on both sides of a threshold. Grade 3 gems begin at level 31:
  // with 29 levels passed the go stops at the map of JiangHuScene, with 30 it opens the level list
  // at chapter 3. The scrolls turn at the first elite level: 0 won gives the map, 1 won gives
  // chapter 1.
  const Case cases[] = {
      {"main-line drops", 3, 1, 0, 0, nullptr, 0, 0, "JiangHuScene", "", LevelType::MainLine, -1, -1},
      {"elite drops", 3, 1, 0, 1, nullptr, 0, 0, "JiangHuScene", "", LevelType::Elite, -1, -1},
      {"hero draws", 3, 3, 0, 0, nullptr, 0, 0, "QiYuScene", "tab=1", -1, -1, -1},
      {"level page, no hero", 3, 4, 0, 0, nullptr, 0, 0, "AllXiaKeScene", "mode=1 data=0", -1, -1, -1},
      {"level page, a hero", 3, 4, 0, 0, nullptr, 0, 17, "XiaKeDetailScene", "card=17", -1, -1, -1},
      {"vermilion bird", 4, 0, 0, 1, nullptr, 0, 0, "JiangHuScene", "", LevelType::Daily, -1, DailyBeast::VermilionBird},
      {"chess chests", 4, 0, 0, 2, nullptr, 0, 0, "ZhenLongQiJuLevelScene", "", -1, -1, -1},
      {"event VIP welfare", 4, 0, 0, 3, nullptr, 0, 0, "HuoDongScene", "page=5", -1, -1, -1},
      {"essentials shop", 13, 0, 0, 0, nullptr, 0, 0, "QiYuScene", "tab=2", -1, -1, -1},
      {"points shop", 13, 0, 0, 1, nullptr, 0, 0, "QiYuScene", "tab=3", -1, -1, -1},
      {"VIP daily welfare", 13, 0, 0, 2, nullptr, 0, 0, "HuoDongScene", "page=5", -1, -1, -1},
      {"gem, short of the range", 5, 3, 0, 0, "lastpastlevel", 29, 0, "JiangHuScene", "", LevelType::MainLine, -1, -1},
      {"gem, at the range", 5, 3, 0, 0, "lastpastlevel", 30, 0, "ZhuXianFuBenListScene", "chapter=3",
       LevelType::MainLine, 3, -1},
      {"gem chests, same place", 7, 3, 0, 1, "lastpastlevel", 30, 0, "ZhuXianFuBenListScene", "chapter=3",
       LevelType::MainLine, 3, -1},
      {"scroll, no progress", 8, 1, 0, 0, "lastpassleveljingying", 0, 0, "JiangHuScene", "", LevelType::Elite, -1, -1},
      {"scroll, first level won", 9, 1, 0, 0, "lastpassleveljingying", 1, 0, "JingYingFuBenListScene", "chapter=1",
       LevelType::Elite, 1, -1},
      {"scroll chests", 10, 2, 0, 1, "lastpassleveljingying", 9, 0, "JingYingFuBenListScene", "chapter=1",
       LevelType::Elite, 1, -1},
      {"artifact", 21, 1, 1, 0, nullptr, 0, 0, "DiXiaChengLevelScene", "", -1, -1, -1},
      {"manual", 22, 1, 1, 0, nullptr, 0, 0, "DiXiaChengLevelScene", "", -1, -1, -1},
      {"fortune", 24, 1, 1, 0, nullptr, 0, 0, "YiTongJiangHuScene", "", -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The globals outlive a case; without the reset, a value left by an earlier go could satisfy
    // the checks below.
    resetGameGlobals();
    // Progress and line-up are set before the pop-up opens, so they are in place for both its
    // building and the go.
    if (c.progressColumn) player().set(c.progressColumn, std::to_string(c.progress));
    if (c.fieldedCard) player().field(c.fieldedCard, 1, 1);
    popUp(c.kind, c.level, c.id);
    goOn(c.row);
    host->step(2);
    EXPECT_FALSE(has("getresourcelayer")) << "the pop-up goes with the scene";
    // Noted before leaving, since it decides which way back to take.
    const bool standIn = has("standintitle");
    EXPECT_EQ(reached(), c.screen);
    expectArguments(c.arguments);
    if (c.levelType >= 0) {
      EXPECT_EQ(g_currentfubentype, c.levelType);
    }
    if (c.chapter >= 0) {
      EXPECT_EQ(g_currentchapter, c.chapter);
    }
    if (c.dailyBeast >= 0) {
      EXPECT_EQ(g_currentrichangflag, c.dailyBeast);
    }
    if (standIn) {
      tap("standinback");
      host->step(2);
      EXPECT_TRUE(has("xiakesnode")) << "and back home";
    } else {
      open([] { go::homeScene(); });
    }
    // Takes the hero out of the line-up again, so that later cases start without one.
    if (c.fieldedCard) player().field(c.fieldedCard, 0, 1);
    const auto errors = errorLines();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(GetResourceLayerTest, ALevelMapReachedFromASourceKeepsNoEarlierSweep) {
  // A sweep of a dungeon city leaves its flag and wave behind; the map must
  // not place its levels as if that sweep were its own.
  struct Case { const char* column; int progress, kind, level; bool elite; } cases[] = {
      {"lastpastlevel", 30, 5, 3, false},
      {"lastpassleveljingying", 1, 9, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    resetGameGlobals();
    player().set(c.column, std::to_string(c.progress));
    popUp(c.kind, c.level, 0);
    // Set after the pop-up is open, so that clearing the flag can only be the work of the go and
    // what it opens, not of the reset above.
    g_levelsaodang = true;
    g_currentlevel = 7;
    goOn(0);
    host->step(2);
    // Checking both screens shows that the go chose the right one of the two lists.
    EXPECT_EQ(screen<JingYingFuBenListScene>() != nullptr, c.elite);
    EXPECT_EQ(screen<ZhuXianFuBenListScene>() != nullptr, !c.elite);
    EXPECT_FALSE(g_levelsaodang);
    open([] { go::homeScene(); });
  }
}

TEST_F(GetResourceLayerTest, SevenSourcesLookRight) {
  eng::headless::HeadlessCanvas canvas;  // the real font measures the labels
  ASSERT_TRUE(canvas.ok());
  for (const auto& [kind, level, id, file] :
       {std::tuple{ResourceKind::GradePill, 0, 0, "item-source-grade-pill"},
        std::tuple{ResourceKind::AttackGem, 3, 0, "item-source-gem"},
        std::tuple{ResourceKind::Artifact, 25, 3, "item-source-artifact"},
        std::tuple{ResourceKind::Manual, 12, 5, "item-source-manual"}}) {
    popUp(kind, level, id);
    // The size shows only that a picture was written; the checks that follow judge the layout.
    EXPECT_GT(std::filesystem::file_size(snapshot(file)), 1000u);
    // Every text fits its place: a source's words within its row before the
    // button, the description within its column above the separator.
    for (eng::Node* row : host->findAll("sourcerow")) {
      auto* text = static_cast<eng::Label*>(row->getChildByName("sourcetext"));
      const eng::Node* go = row->getChildByName("qianwangbutton");
      // The text's position is its left end, while the button's is its centre, hence half the
      // button's width is taken off.
      EXPECT_LT(text->getPositionX() + text->getContentSize().width,
                go->getPositionX() - go->getContentSize().width / 2)
          << text->getString();
    }
    // Each source's words stand out from their row's plate, as drawn.
    canvas.draw();
    for (eng::Node* row : host->findAll("sourcerow")) {
      auto* text = static_cast<eng::Label*>(row->getChildByName("sourcetext"));
      const eng::Rect plate = screenBox(row);
      if (plate.getMinY() < 270 || plate.getMaxY() > 890) continue;  // beyond the list's band, not drawn
      // A point 12 in from the plate's corner samples the plate itself rather than the words.
      const eng::Color4B p = canvas.pixelAt(plate.getMinX() + 12, plate.getMinY() + 12);
      const eng::Color4B t = text->getTextColor();
      // The three channel differences are summed, out of at most 765. White words on a grey of 150
      // differ by 315 and pass; on a grey of 160 they differ by 285 and fail.
      EXPECT_GT(std::abs(p.r - t.r) + std::abs(p.g - t.g) + std::abs(p.b - t.b), 300) << text->getString();
    }
    auto* description = static_cast<eng::Label*>(host->find("description"));
    // The description hangs from its top and y grows upwards, so its bottom is its position less
    // its height.
    EXPECT_GT(description->getPositionY() - description->getContentSize().height,
              host->find("separator")->getPositionY());
  }
}

}  // namespace
