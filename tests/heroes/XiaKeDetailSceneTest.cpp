// The hero screen driven by taps: tabs and their gates, the pill dialog, the
// silver detour, the guide's steps and line-up membership.
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "tests/heroes/HeroFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

#include "tests/support/Touches.h"

namespace {

using heroes_test::HeroFixture;

// Drives the hero screen as a player would: a test writes the player's cards, level and stock,
// opens the screen, finds nodes by name and tag, and taps them. Results are read from two sides,
// the toasts, labels and red dots on the screen and the columns and stock in the database. Data is
// normally set before openHero; a test that changes it while the screen is open calls
// updateTabContent to have the tab drawn again. Taps that rebuild the screen may take effect only
// on the next frame, which is why some tests step the host between touches.
class XiaKeDetailSceneTest : public HeroFixture {
 protected:
  // Half a second of frames lets the scene come up before a test looks for its nodes.
  void openHero() {
    open([] { go::xiaKeDetailScene(kHero); });
    host->stepSeconds(0.5f);
  }
  // Taps the first match. The ASSERT leaves only this helper, so after a missing node the calling
  // test runs on with its next line.
  void tapTagged(const std::string& name, int tag) {
    const std::vector<eng::Node*> found = host->findAll(name, tag);
    ASSERT_FALSE(found.empty()) << name << " " << tag;
    host->tapNode(found.front());
  }
  // Looked up afresh at each call, and null once another scene has taken the screen's place; tests
  // use that to see that the player was led away.
  XiaKeDetailScene* scene() { return screen<XiaKeDetailScene>(); }
  void tapTab(int tab) {
    tapTagged("tabbutton", tab);
  }
  // The red dot on the first node of that name (and tag, when given).
  bool dotted(const std::string& name, int tag = -1) {
    // A negative tag means any tag. A missing node is reported as a failure and answered with
    // false, so front() is not called on an empty list.
    const std::vector<eng::Node*> found = tag < 0 ? host->findAll(name) : host->findAll(name, tag);
    EXPECT_FALSE(found.empty()) << name << " " << tag;
    return !found.empty() && found.front()->getChildByName("hongdian") != nullptr;
  }
  // The screen's own dots (the bottom menu keeps its own).
  std::vector<eng::Node*> screenDots() {
    std::vector<eng::Node*> mine;
    for (eng::Node* d : host->findAll("hongdian"))
      if (d->getParent()->getName() != "menubutton") mine.push_back(d);
    return mine;
  }
  // A free artifact or manual; returns its record id.
  int freeItem(int type) {
    // The item belongs to the player, but no card's shenqiid or mijiid points at it yet, which is
    // what makes it free.
    exec(core::textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color) values(%i,1,%i,1,0,0,1)",
                     playerId, type));
    // The condition text carries its own ordering, so the newest row, the one just inserted, comes
    // first.
    return DataBaseHelper::getDataIDByConditionString("TShenQiMiJi", "1=1 order by id desc");
  }
  void guideStep(int guide, int step) {
    // Both numbers must be in place before the post: the handler runs during it, and the tests
    // check its effect right after this call.
    g_guideindex = guide;
    g_guidedetailindex = step;
    eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  }
};

// What each tab adds under the hero keeps clear of the attribute panel, and
// MAX and the bar of the level tab clear of its titles and captions.
TEST_F(XiaKeDetailSceneTest, TheTabsPartsKeepClearOfTheAttributePanel) {
  player().card(kHero, 4);
  setPlayerLevel(70);
  player().cardLevel(kHero, 40);
  setStock(2, 500000);
  openHero();
  struct Case { int tab; std::vector<const char*> parts; } cases[] = {
      {XiaKeDetailScene::kLevel, {"jingyanfill", "jingyantext", "explevelupmaxbutton"}},
      {XiaKeDetailScene::kEquipment,
       {"zhuangbeishengjibutton", "zhuangbeishengjiyijianbutton", "zhuangbeishengjibuttoncost",
        "zhuangbeishengjiyijianbuttoncost", "zhuangbeistat"}},
  };
  for (const Case& c : cases) {
    scene()->showTab(c.tab);
    // Fetched again for each tab, since showing a tab may replace the nodes of the one before.
    const std::vector<eng::Node*> boards = host->findAll("xiakeattrboard");
    ASSERT_EQ(boards.size(), 2u) << c.tab;
    for (const char* part : c.parts) {
      eng::Node* n = host->find(part);
      ASSERT_NE(n, nullptr) << part;
      for (eng::Node* board : boards) {
        EXPECT_FALSE(boxOnScreen(n).intersectsRect(boxOnScreen(board))) << part << " lies over the attribute panel";
        // Captions are tested apart from their board because a child's box can reach beyond its
        // parent's.
        for (eng::Node* caption : board->getChildren())
          EXPECT_FALSE(boxOnScreen(n).intersectsRect(boxOnScreen(caption))) << part << " covers a caption";
      }
    }
  }
}

// A skill's description keeps above its hint, and the hint that a skill
// comes with a star shows only on a skill not got yet, which offers no 升级.
TEST_F(XiaKeDetailSceneTest, SkillRowsHintOnlyAtLockedSkillsAndTheirTextsDoNotMeet) {
  // Two stars give a mix of skills already got and skills still locked, and both kinds are needed
  // below.
  player().card(kHero, 2);
  setPlayerLevel(70);
  openHero();
  scene()->showTab(XiaKeDetailScene::kSkills);
  int locked = 0, open = 0;
  for (eng::Node* row : host->findAll("skillrow")) {
    eng::Node* hint = row->getChildByName("skillhint");
    // The greyed button is taken as the sign of a locked skill; the hint must then be there
    // exactly on those rows.
    const bool isLocked = row->getChildByName("skilllevelupbuttondisable") != nullptr;
    EXPECT_EQ(hint != nullptr, isLocked) << "row " << row->getPositionY();
    // Holds unless a locked row also has the live raise button.
    EXPECT_EQ(row->getChildByName("skilllevelupbutton") == nullptr || !isLocked, true);
    if (hint) {
      // Y grows upwards, so the description's lower edge has to lie above the hint's upper edge.
      EXPECT_GT(boxOnScreen(row->getChildByName("skilldes")).getMinY(), boxOnScreen(hint).getMaxY())
          << "the description runs into the hint";
    }
    ++(isLocked ? locked : open);
  }
  // Without these counts the loop would also pass on a list with no rows, or with rows of one kind
  // only.
  EXPECT_GT(locked, 0);
  EXPECT_GT(open, 0);
}

TEST_F(XiaKeDetailSceneTest, EveryTabOpensOnANewHeroAndItsButtonsAnswerWithTheirGates) {
  player().card(kHero, 1);
  // Level 3 is one short of the pill gate at 4 and below the equipment gate at 6. Pills and silver
  // are in stock, so those toasts come from the level and not from a shortage.
  setPlayerLevel(3);
  setStock(3, 2, 1);
  setStock(2, 1000000);
  openHero();
  struct Case { int tab; const char* button; const char* toast; } cases[] = {
      {1, "jingyandanbutton", "主角4级开放侠客升级功能"},
      {1, "explevelupmaxbutton", "主角4级开放侠客升级功能"},
      {2, "shengpindisablebutton", "材料不足，点击材料图标查看获取途径"},
      {3, "shengxingdisablebutton", "碎片不足"},
      {4, "skilllevelupbuttondisable", "侠客星级不足，尚未获得此技能"},
      {5, "zhuangbeishengjibutton", "主角6级开放侠客装备强化功能"},
      {5, "zhuangbeishengjiyijianbutton", "主角6级开放侠客装备强化功能"},
  };
  // Each case goes through the tab button itself, then expects the pressed button to answer with
  // its own reason for refusing.
  for (const Case& c : cases) {
    tapTab(c.tab);
    EXPECT_EQ(scene()->currentTab(), c.tab);
    tap(c.button);
    EXPECT_EQ(textOf("toasttext"), c.toast) << c.button;
  }
  EXPECT_EQ(stock(3, 1), 2) << "nothing was spent";
  tapTab(4);
  // One level short of the skill gate at 8. The level changes under the open screen, so the tab is
  // drawn again before the tap.
  setPlayerLevel(7);
  scene()->updateTabContent();
  tap("skilllevelupbutton");
  EXPECT_EQ(textOf("toasttext"), "主角8级开放侠客技能升级功能");
  tapTab(6);
  // The first fortune slot opens at level 60, far above this player's 7.
  tap("qiyuaniconbutton");
  EXPECT_EQ(textOf("toasttext"), "该奇缘位置尚未解锁");
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(XiaKeDetailSceneTest, APillLevelsTheHeroAndTheLabelsShowTheGain) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  // A single pill, so that one tap uses up the stock and the board has to change over to selling.
  setStock(3, 1, 4);
  openHero();
  const std::string before = textOf("xiakeattrhp");
  tap("jingyandanbutton");
  EXPECT_GT(cardCol("level"), 1);
  EXPECT_NE(textOf("xiakeattrhp"), before);
  bool gain = false;
  // The gain label is matched by its beginning only, because the amount depends on the game data.
  for (eng::Node* n : host->findAll("changelabel"))
    gain = gain || static_cast<eng::Label*>(n)->getString().rfind("生命力: +", 0) == 0;
  EXPECT_TRUE(gain);
  EXPECT_TRUE(has("addjingyandanbutton")) << "the used-up board sells pills now";
}

TEST_F(XiaKeDetailSceneTest, ThePillDialogBuysAndKeepsItselfOpenWhenNothingIsAffordable) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  // 59 is too little for one pill of tag 4 but enough for several of tag 2, so one balance serves
  // both halves of the test.
  setStock(1, 59);
  openHero();
  tapTagged("addjingyandanbutton", 4);
  EXPECT_EQ(textOf("buyexpdanquantity"), "1");
  // The count starts at 1, and minus is refused there with a toast.
  tap("buyexpdanminusbutton");
  EXPECT_EQ(textOf("toasttext"), "最少购买1颗经验丹");
  // MAX works out how many the balance can buy. Here that is none, so the count becomes 0, and
  // confirming it must neither buy nor close the dialog.
  tap("buyexpdanmaxbutton");
  EXPECT_EQ(textOf("buyexpdanquantity"), "0");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  tap("buyexpdanyesbutton");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_TRUE(has("buyexpdanpanel")) << "the dialog stays open";
  tap("buyexpdanclosebutton");
  EXPECT_FALSE(has("buyexpdanpanel"));
  tapTagged("addjingyandanbutton", 2);
  // Two additions bring the count from 1 to 3. At 10 each that is 30, which leaves 59 - 30 = 29
  // and three pills in stock.
  tap("buyexpdanaddbutton");
  tap("buyexpdanaddbutton");
  EXPECT_EQ(textOf("buyexpdanprice"), "30");
  tap("buyexpdanyesbutton");
  EXPECT_FALSE(has("buyexpdanpanel"));
  EXPECT_EQ(stock(3, 2), 3);
  EXPECT_EQ(stock(1), 29);
}

// A pill, a pill purchase or a grade whose save is refused says so every
// time, changes nothing, and the same button acts once the save works.
TEST_F(XiaKeDetailSceneTest, ARefusedPillPurchaseOrGradeIsToldEachTimeAndTheButtonStaysLive) {
  // Everything the three actions need is in stock, so the refused save is the one thing that can
  // stop them.
  player().card(kHero, 2);
  setPlayerLevel(40);
  player().cardLevel(kHero, 30);
  setStock(3, 1, 4);
  setStock(1, 500);
  setStock(4, 10);
  for (int kind = 5; kind <= 7; ++kind) setStock(kind, 3, 1);
  setStock(2, 10000000);
  openHero();
  // The button is looked up at the moment of each press, not when the lambda is made, so a press
  // still finds it after the screen has been rebuilt.
  const auto press = [&](const char* name) { return [this, name] { host->tapPoint(support::pointsOn(host->find(name))[1]); }; };
  support::expectToldEachTimeAndLive(*host, press("jingyandanbutton"), "升级未能保存，请再试一次", "jingyandanbutton",
                                     [&] { return static_cast<long long>(stock(3, 4)); });
  // Opens the purchase dialog, whose confirm button the next check presses.
  tapTagged("addjingyandanbutton", 2);
  support::expectToldEachTimeAndLive(*host, press("buyexpdanyesbutton"), "购买未能保存，请再试一次",
                                     "buyexpdanyesbutton", [&] { return static_cast<long long>(stock(1)); });
  host->stepSeconds(2);
  tapTab(2);
  support::expectToldEachTimeAndLive(*host, press("shengpinbutton"), "升品未能保存，请再试一次", "shengpinbutton",
                                     [&] { return static_cast<long long>(cardCol("pinjie")); });
}

// A star, a skill step, a line-up move or a take-off whose save is refused
// says so every time (or lets the storage notice say it), changes nothing,
// and the same button acts once the save works.
TEST_F(XiaKeDetailSceneTest, ARefusedStarSkillLineUpMoveOrTakeOffIsToldEachTimeAndTheButtonStaysLive) {
  player().card(kHero, 2);
  setPlayerLevel(60);  // the first fortune slot is open
  player().cardLevel(kHero, 30);
  setStock(2, 10000000);
  setCard("suipian", 20);
  // The two record ids are kept because the take-off button of a worn item carries the item's id
  // as its tag.
  const int artifact = freeItem(ResourceKind::Artifact), manual = freeItem(ResourceKind::Manual);
  setCard("shenqiid", artifact);
  setCard("mijiid", manual);
  exec(core::textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color) values(%i,1,3,0,0,1)", playerId));
  // The row inserted just above is the newest, so this puts that fortune item on the hero's first
  // slot.
  setCard("qiyuan1", DataBaseHelper::getDataIDByConditionString("TQiYuan", "1=1 order by id desc"));
  openHero();
  constexpr int kAny = eng::Node::INVALID_TAG;
  const struct Case {
    int tab;
    const char* slot;  // the worn item's tile (and its tag) that shows the button, if any
    int slotTag;
    const char* button;
    int tag;
    const char* line;
    const char* stored;
  } cases[] = {
      {3, nullptr, kAny, "shengxingbutton", kAny, "升星未能保存，请再试一次", "starlevel"},
      {4, nullptr, kAny, "skilllevelupbutton", 2, "升级未能保存，请再试一次", "star2level"},
      {1, nullptr, kAny, "shangzhenbutton", kAny, "上阵未能保存，请再试一次", "companyno1"},
      {1, nullptr, kAny, "xiazhenbutton", kAny, "下阵未能保存，请再试一次", "companyno1"},
      {5, "shenqiiconhas", kAny, "shenqixiexiabutton", artifact, "卸下未能保存，请再试一次", "shenqiid"},
      {5, "mijiiconhas", kAny, "shenqixiexiabutton", manual, "卸下未能保存，请再试一次", "mijiid"},
      {6, "qiyuaniconbutton", 1, "qiyuanxiexiabutton", kAny, "卸下未能保存，请再试一次", "qiyuan1"},
  };
  // The order of the cases counts. Each button ends by working once the saves are allowed, so the
  // join case leaves the hero in the line-up, and the leave button of the next case is there to
  // press.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    host->stepSeconds(2);
    tapTab(c.tab);
    // For worn items the take-off button has to be brought up first by tapping the tile that holds
    // the item.
    if (c.slot) {
      tapTagged(c.slot, c.slotTag);
      host->step();
    }
    // Watches the stored column, which must stay the same while saves are refused and change when
    // the button finally acts.
    support::expectRefusedButtonTold(*host, c.button, c.tag, c.line,
                                     [&] { return static_cast<long long>(cardCol(c.stored)); });
  }
}

TEST_F(XiaKeDetailSceneTest, ShortSilverToastsAndLeadsToTheShopTwoSecondsLater) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  setStock(4, 10);
  for (int kind = 5; kind <= 7; ++kind) setStock(kind, 3, 1);
  // The materials are complete and only the silver falls short, so the refusal can have no other
  // cause.
  setStock(2, 9999);
  openHero();
  tapTab(2);
  tap("shengpinbutton");
  EXPECT_EQ(textOf("toasttext"), "银两不足，正在跳转至奇遇立即获取");
  tap("shengpinbutton");  // a second tap in the two seconds does nothing
  EXPECT_EQ(cardCol("pinjie"), 0);
  // Looks on both sides of the two seconds: the screen is still there after 1.9 and gone after
  // 2.1.
  host->stepSeconds(1.9f);
  EXPECT_NE(scene(), nullptr);
  host->stepSeconds(0.2f);
  EXPECT_EQ(scene(), nullptr) << "the essentials shop replaced the screen";
}

TEST_F(XiaKeDetailSceneTest, ADevelopedHeroGradesStarsAndEnhances) {
  player().card(kHero, 2);
  setPlayerLevel(40);
  // The hero's level bounds the skill raise further down, where star2level ends at exactly 30.
  player().cardLevel(kHero, 30);
  setStock(4, 10);
  for (int kind = 5; kind <= 7; ++kind) setStock(kind, 3, 1);
  setStock(2, 10000000);
  setCard("suipian", 20);
  openHero();
  tapTab(2);
  tap("shengpinbutton");
  EXPECT_EQ(cardCol("pinjie"), 1);
  tapTab(3);
  tap("shengxingbutton");
  EXPECT_EQ(cardCol("starlevel"), 3);
  tapTab(4);
  tapTagged("skilllevelupbutton", 2);
  EXPECT_EQ(cardCol("star2level"), 30);
  tapTab(5);
  tap("zhuangbeishengjiyijianbutton");
  // One tap raises all four pieces to 10. The single raise that follows is then stopped by the cap
  // and not by silver.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(piece(s, "level"), 10) << s;
  tap("zhuangbeishengjibutton");
  EXPECT_EQ(textOf("toasttext"), "装备最高等级不能超过装备下一品阶10倍");
  EXPECT_TRUE(errorLines().empty());
}

// The whole development of one hero as a player does it, from the home hub
// through the hero list, and the team power in the home bar afterwards.
TEST_F(XiaKeDetailSceneTest, ADevelopedHeroRaisesTheTeamPowerInTheHomeBarByItsOwnGain) {
  // The hero stands in line-up 1, so what he gains has to show in the team's power.
  player().card(kHero, 2).field(kHero, 1).finishedGuide(1);  // no guide over the hub's menu
  setPlayerLevel(40);
  setStock(3, 3, 4);
  setStock(4, 10);
  for (int kind = 5; kind <= 7; ++kind) setStock(kind, 3, 1);
  setStock(2, 10000000);
  setCard("suipian", 20);
  // Both powers are taken before anything is developed; the last checks compare the team's rise
  // with the hero's own.
  const int64_t heroBefore = heroes::powerOf(GameDataHelper::getCardDataMap(kHero, playerId));
  const int64_t teamBefore = GameDataHelper::getTeamZhanLi(1, playerId);
  open([] { go::homeScene(); });
  // The home bar's text is read only after the waiting node has gone.
  ASSERT_TRUE(stepUntil([&] { return !has("gametimewaiting"); }));
  host->stepSeconds(0.5f);
  EXPECT_EQ(textOf("zhanlitext"), GameDataHelper::getWanFormatedNumberString(teamBefore));
  tapTagged("menubutton", 2);
  ASSERT_TRUE(waitFor("xiakedetailbutton"));
  tapTagged("xiakedetailbutton", kHero);
  ASSERT_TRUE(stepUntil([&] { return scene() != nullptr; }));
  host->stepSeconds(0.5f);
  // Holds the team power after the latest checked step. The lambda below captures it by reference
  // and moves it on, so each step must rise above the one before and not merely above the start.
  int64_t shown = GameDataHelper::getTeamZhanLi(1, playerId);
  auto rose = [&](const char* step) {
    const int64_t now = GameDataHelper::getTeamZhanLi(1, playerId);
    EXPECT_GT(now, shown) << step;
    shown = now;
  };
  const int level = cardCol("level");
  tap("jingyandanbutton");
  EXPECT_GT(cardCol("level"), level);
  rose("pill");
  tapTab(2);
  tap("shengpinbutton");
  EXPECT_EQ(cardCol("pinjie"), 1);
  rose("grade");
  tapTab(3);
  tap("shengxingbutton");
  EXPECT_EQ(cardCol("starlevel"), 3);
  rose("star");
  tapTab(4);
  const int skill = cardCol("star2level");
  tapTagged("skilllevelupbutton", 2);
  // The skill is checked by its level alone. Since shown still holds the power after the star, the
  // comparison after the equipment step covers both raises.
  EXPECT_GT(cardCol("star2level"), skill);
  tapTab(5);
  tap("zhuangbeishengjiyijianbutton");
  for (int s = 1; s <= 4; ++s) EXPECT_GT(piece(s, "level"), 0) << s;
  rose("equipment");
  const int64_t heroAfter = heroes::powerOf(GameDataHelper::getCardDataMap(kHero, playerId));
  EXPECT_EQ(textOf("xiakepower"), GameDataHelper::getWanFormatedNumberString(heroAfter));
  tapTagged("menubutton", 0);
  ASSERT_TRUE(waitFor("zhanlitext"));
  ASSERT_TRUE(stepUntil([&] { return !has("gametimewaiting"); }));
  host->stepSeconds(0.5f);
  // The team must rise by exactly the hero's gain. Say the hero goes from 100 to 160: a team of
  // 300 must then stand at 360, with nothing counted twice or left out.
  EXPECT_EQ(GameDataHelper::getTeamZhanLi(1, playerId), teamBefore + (heroAfter - heroBefore));
  EXPECT_EQ(textOf("zhanlitext"), GameDataHelper::getWanFormatedNumberString(teamBefore + heroAfter - heroBefore));
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(XiaKeDetailSceneTest, TheGuidesStepsActOnlyAtTheirPairs) {
  player().card(kHero, 1);
  setPlayerLevel(2);
  setStock(3, 1, 1);
  openHero();
  // One step off the right pair leaves the pill alone; 2 and 3 together spend it.
  guideStep(2, 2);
  EXPECT_EQ(stock(3, 1), 1);
  guideStep(2, 3);
  EXPECT_EQ(stock(3, 1), 0) << "the guide's pill needs no level";
  // In these lessons one pair switches the tab, as 3 and 5 do, and where the lesson goes on to act
  // a later pair does it, as 3 and 6 raise the grade.
  guideStep(3, 5);
  EXPECT_EQ(scene()->currentTab(), 2);
  guideStep(3, 6);
  EXPECT_EQ(cardCol("pinjie"), 1);
  guideStep(4, 3);
  EXPECT_EQ(scene()->currentTab(), 5);
  guideStep(5, 3);
  EXPECT_EQ(scene()->currentTab(), 4);
  guideStep(7, 4);
  EXPECT_EQ(scene()->currentTab(), 3);
  // The second star is paid from stock 13 and takes all ten, as the check for 0 shows.
  setStock(13, 10);
  guideStep(7, 5);
  EXPECT_EQ(cardCol("starlevel"), 2);
  EXPECT_EQ(stock(13), 0);
}

TEST_F(XiaKeDetailSceneTest, JoiningLeavingAndTheReplaceList) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  openHero();
  tap("shangzhenbutton");
  EXPECT_EQ(cardCol("companyno1"), 1);
  // The button for leaving takes the place of the one for joining when the screen is rebuilt,
  // which needs a frame.
  host->step();
  tap("xiazhenbutton");
  EXPECT_EQ(cardCol("companyno1"), 0);
  host->step();
  // Back in the line-up, because the hero has to be in it before he can be replaced.
  tap("shangzhenbutton");
  host->step();
  tap("genghuanbutton");
  host->step();
  EXPECT_EQ(scene(), nullptr) << "the list in replace mode replaced the screen";
  EXPECT_FALSE(has("xiaketihuanbutton")) << "the only owned hero is the one to replace";
}

// The screen is rebuilt only on the next frame: a second touch in the same
// frame must not place the hero again, in the next free slot.
TEST_F(XiaKeDetailSceneTest, JoinTouchedTwiceInOneFrameTakesOneSlot) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  openHero();
  // The box is measured once, before either touch. The two points are opposite corners, moved 2
  // points inwards so that both land on the button.
  const eng::Rect b = screenBox(host->find("shangzhenbutton"));
  host->tapPoint({b.getMinX() + 2, b.getMinY() + 2});
  host->tapPoint({b.getMaxX() - 2, b.getMaxY() - 2});
  // No frame has run between the touches; the rebuild comes only now.
  host->step();
  EXPECT_EQ(cardCol("companyno1"), 1) << "the first free slot, once";
}

// The tab row lies over the skill list: a drag that starts on a tab scrolls
// the skills and switches no tab; a tap still switches.
TEST_F(XiaKeDetailSceneTest, ADragFromATabScrollsTheSkillsAndATapSwitchesTabs) {
  player().card(kHero, 1);
  openHero();
  tapTab(4);
  // The row's place before the drag, against which the scrolled distance is measured.
  const float before = screenBox(host->find("skillrow")).getMinY();
  const eng::Rect tab = screenBox(host->find("tabbutton", 1));
  // The drag starts in the middle of tab 1 while tab 4 shows, so a drag taken for a tap would be
  // seen as a switch.
  const eng::Vec2 from{tab.getMidX(), tab.getMidY()};
  host->drag(from, from + eng::Vec2{0, 120});
  // A second of frames gives any glide or spring back time to show before the position is read.
  host->stepSeconds(1.f);
  EXPECT_EQ(scene()->currentTab(), 4);
  EXPECT_NEAR(screenBox(host->find("skillrow")).getMinY() - before, 120, 1) << "the list rests where it was let go";
  tap("tabbutton", 1);
  EXPECT_EQ(scene()->currentTab(), 1);
  EXPECT_TRUE(errorLines().empty());
}

// Every tab lies over the skill list, whichever tab shows: a touch that
// slides 6 points inside a tab switches nothing; a tap anywhere on a tab
// switches.
TEST_F(XiaKeDetailSceneTest, ASlideInsideATabSwitchesNothingAndATapOnItsCornersSwitches) {
  player().card(kHero, 1);
  openHero();
  // The screen opens on tab 1, so 1 comes last; that way each tab is entered from a different one
  // and a switch can be seen.
  for (int tab : {2, 3, 4, 5, 6, 1}) {
    SCOPED_TRACE(tab);
    const int shown = scene()->currentTab();
    support::slideInside(*host, support::shownTab(*host, "tabbutton", tab));
    host->step();
    EXPECT_EQ(scene()->currentTab(), shown) << "a 6-point slide inside a tab";
    // The remainder picks corners 2, 3, 0, 1, 2 and 1 in turn, so all four are tried over the six
    // tabs.
    host->tapPoint(support::corners(support::shownTab(*host, "tabbutton", tab))[tab % 4]);
    host->stepSeconds(0.5f);
    EXPECT_EQ(scene()->currentTab(), tab) << "a tap on a tab's corner switches";
  }
  EXPECT_TRUE(errorLines().empty());
}

// A finger anywhere on a tab that no neighbour's picture covers switches to
// it (the next tab's picture lies over a tab's right edge).
TEST_F(XiaKeDetailSceneTest, EveryPointOfATabSwitchesToIt) {
  player().card(kHero, 1);
  openHero();
  std::vector<int> tags;  // the row is made again at each switch: keep the tags only
  for (eng::Node* t : host->findAll("tabbutton")) tags.push_back(t->getTag());
  ASSERT_GT(tags.size(), 2u);
  // The last tab has no neighbour on its right, so it is the one whose right edge can be tested
  // too.
  const int last = tags.back();
  for (const int tab : {tags[1], last}) {
    // These are plain coordinates and stay usable when the row of tabs is made again; the nodes
    // themselves would not.
    const std::vector<eng::Vec2> points = support::pointsOn(host->find("tabbutton", tab));
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Points 1 and 3 lie at the right edge, where the next tab's picture covers every tab but
      // the last.
      if ((i == 1 || i == 3) && tab != last) continue;
      // Returns to the first tab, so that the tap on each point has a switch to make.
      tapTab(tags[0]);
      host->tapPoint(points[i]);
      EXPECT_EQ(scene()->currentTab(), tab) << support::pointName(i);
    }
  }
}

TEST_F(XiaKeDetailSceneTest, ARebuildWithoutARedDotAsksTheStripToRedrawAndOneWithADotDoesNot) {
  player().card(kHero, 1);
  setPlayerLevel(1);
  openHero();
  // Counts the posts. The observer is added after the screen has opened, so the first build is not
  // counted, and the counter's address serves as the key for removing it.
  int posts = 0;
  eng::NotificationCenter::getInstance()->addObserver(static_cast<const void*>(&posts),
                                                      [&](const eng::Value*) { ++posts; }, Notify::kUpdateTopZhenRong);
  for (int tab = 1; tab <= 6; ++tab) {
    tapTab(tab);
    for (eng::Node* d : screenDots())
      ADD_FAILURE() << "a new hero of a new player, tab " << tab << ": a dot on " << d->getParent()->getName();
  }
  // The first tap is on tab 1, which is already showing, and it counts too: it rebuilds the
  // content like the others.
  EXPECT_EQ(posts, 6) << "one post per rebuild";
  // At level 20 the hero has something ready to develop, so a dot appears and the rebuild must
  // post nothing.
  setPlayerLevel(20);
  posts = 0;
  tapTab(1);
  EXPECT_FALSE(screenDots().empty());
  EXPECT_EQ(posts, 0);
  // The callback refers to a local variable, so it has to be removed before the test returns.
  eng::NotificationCenter::getInstance()->removeAllObservers(&posts);
}

TEST_F(XiaKeDetailSceneTest, EmptyArtifactAndManualSlotsOfferTheListOnlyWhenAFreeItemExists) {
  player().card(kHero, 1);
  setPlayerLevel(20);
  // Starts with no artifact or manual at all, so that the first tap on each slot finds nothing to
  // offer.
  exec("delete from TShenQiMiJi");
  openHero();
  tapTab(5);
  struct Kind { int type; const char* stem; const char* toast; } kinds[] = {
      {ResourceKind::Artifact, "shenqi", "没有可装备的神器"}, {ResourceKind::Manual, "miji", "没有可装备的秘籍"}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.stem);
    // A std::string, so that the node names below can be put together with +.
    const std::string stem = k.stem;
    tap(stem + "iconhasnot");
    EXPECT_EQ(textOf("toasttext"), k.toast);
    EXPECT_FALSE(has("picklist")) << "nothing opens";
    const int id = freeItem(k.type);
    // The item was added behind the open screen; the slot changes from empty to offering only when
    // the tab is drawn again.
    scene()->updateTabContent();
    EXPECT_FALSE(has(stem + "iconhasnot"));
    EXPECT_TRUE(dotted("tabbutton", 5));
    EXPECT_GE(screenDots().size(), 2u) << "the tab and the slot's corner";
    tap(stem + "iconadd");
    EXPECT_TRUE(has("picklist")) << "the equip list";
    // Takes the list away so that it does not lie over the slots tapped next. findAll has handed
    // back its own vector, so removing nodes does not upset the loop.
    for (eng::Node* n : host->findAll("shenqimijilistlayer")) n->removeFromParent();
    // Worn, with a second free one to feed its stars: the worn slot, its
    // star-up tab and button carry dots.
    setCard(k.type == ResourceKind::Artifact ? "shenqiid" : "mijiid", id);
    // The first item is now worn and no longer free, so another one is needed for the star-up
    // dots.
    freeItem(k.type);
    scene()->updateTabContent();
    EXPECT_TRUE(dotted(stem + "iconhas"));
    tap(stem + "iconhas");
    EXPECT_TRUE(dotted("shenqitabbutton", 1));
    EXPECT_FALSE(dotted("shenqitabbutton", 2)) << "two free are not five";
    EXPECT_TRUE(dotted("shenqishengxingbutton"));
  }
  EXPECT_TRUE(errorLines().empty());
}

// One development a hero is ready for, the tab that shows it and the
// buttons that lead there.
struct DotCase {
  const char* what;
  // A heroLevel of 1 leaves the level that the card was created with.
  int playerLevel, heroLevel;
  std::vector<std::pair<int, long long>> stock;  // kind and count (at level 1 for 5..7)
  // Adds one fortune item that no slot is wearing.
  bool spareFortune;
  int tab;
  std::vector<std::pair<const char*, int>> buttons;  // name and tag (-1 any)
};

// Takes over the helpers of the screen tests and adds the parameter, so that one test body runs
// once for each DotCase.
class XiaKeDetailDotsTest : public XiaKeDetailSceneTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(XiaKeDetailDotsTest, TheTabAndItsButtonsCarryTheDot) {
  const DotCase& c = GetParam();
  player().card(kHero, 2);
  setPlayerLevel(c.playerLevel);
  if (c.heroLevel > 1) player().cardLevel(kHero, c.heroLevel);
  // Kinds 5 to 7 are stored at level 1 and the other kinds at level 0.
  for (const auto& [kind, count] : c.stock) setStock(kind, count, kind >= 5 && kind <= 7 ? 1 : 0);
  if (c.spareFortune)
    exec(core::textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color) values(%i,1,3,0,0,1)", playerId));
  // Opened only after all the data is in place, because the dots are worked out when the screen is
  // built.
  openHero();
  tapTab(c.tab);
  EXPECT_TRUE(dotted("tabbutton", c.tab));
  for (const auto& [name, tag] : c.buttons) EXPECT_TRUE(dotted(name, tag)) << name << " " << tag;
  EXPECT_TRUE(errorLines().empty());
}

// Each row gives just what one development needs. For fortune, level 60 opens the first slot and a
// spare item waits to go in it, so the tab, the slot and its inner tab must all be dotted. The
// what field becomes part of the test's name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Developments, XiaKeDetailDotsTest,
    ::testing::Values(
        DotCase{"level", 20, 1, {}, false, 1, {{"addjingyandanbutton", 1}, {"addjingyandanbutton", 4}}},
        DotCase{"grade", 5, 1, {{4, 10}, {5, 3}, {6, 3}, {7, 3}}, false, 2, {{"shengpinbutton", -1}}},
        DotCase{"star", 11, 1, {{13, 100}}, false, 3, {{"shengxingbutton", -1}}},
        DotCase{"skill", 20, 10, {}, false, 4, {{"skilllevelupbutton", 1}, {"skilllevelupbutton", 2}}},
        DotCase{"equipment",
                20,
                10,
                {},
                false,
                5,
                {{"zhuangbeitabbutton", 1}, {"zhuangbeishengjibutton", -1}, {"zhuangbeishengjiyijianbutton", -1}}},
        DotCase{"fortune", 60, 1, {}, true, 6, {{"qiyuaniconbutton", 1}, {"qiyuantabbutton", 1}}}),
    [](const ::testing::TestParamInfo<DotCase>& info) { return std::string(info.param.what); });

}  // namespace
