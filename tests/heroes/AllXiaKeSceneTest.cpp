// The hero list by taps: sections, recruiting, filling the line-up, the
// preview and scrolling.
#include <algorithm>

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/heroes/HeroFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

using heroes_test::HeroFixture;

class AllXiaKeSceneTest : public HeroFixture {
 protected:
  // A row's button, scrolled to first as a player would.
  void tapTagged(const std::string& name, int tag) {
    scrollToShow(name, tag);
    const std::vector<eng::Node*> found = host->findAll(name, tag);
    ASSERT_FALSE(found.empty()) << name << " " << tag;
    host->tapNode(found.front());
  }
};

TEST_F(AllXiaKeSceneTest, RecruitingNeedsTheFragmentsAndOpensTheNewHero) {
  open([] { go::allXiaKeScene(1, 0); });
  tapTagged("xiakezhaomubuttondisable", 5);
  EXPECT_EQ(textOf("toasttext"), "碎片不足");
  setCard("suipian", 500, 5);
  open([] { go::allXiaKeScene(1, 0); });
  tapTagged("xiakezhaomubutton", 5);
  host->step();
  EXPECT_EQ(cardCol("osts", 5), 1);
  EXPECT_EQ(cardCol("suipian", 5), 500) << "recruiting spends no fragments";
  EXPECT_NE(screen<XiaKeDetailScene>(), nullptr);
  EXPECT_EQ(currentcardid, 5);
}

TEST_F(AllXiaKeSceneTest, OnlyAHeroOfTheLineupCarriesItsRedDot) {
  setPlayerLevel(20);  // both heroes can be levelled
  player().card(1).card(2).field(1, 1);
  open([] { go::allXiaKeScene(1, 0); });
  auto dotted = [this](int card) {
    const std::vector<eng::Node*> found = host->findAll("xiakedetailbutton", card);
    EXPECT_EQ(found.size(), 1u) << card;
    return !found.empty() && found.front()->getChildByName("hongdian") != nullptr;
  };
  EXPECT_TRUE(dotted(1));
  EXPECT_FALSE(dotted(2)) << "not in the line-up";
  setPlayerLevel(1);
  open([] { go::allXiaKeScene(1, 0); });
  EXPECT_FALSE(dotted(1)) << "nothing to do";
}

TEST_F(AllXiaKeSceneTest, FillingPlacesHeroesUntilTheLineupIsFull) {
  setPlayerLevel(1);
  player().card(1).card(2).card(3);
  const int room = GameDataHelper::getCanShangZhenZhenWei(1, playerId);
  open([room] { go::allXiaKeScene(2, room); });
  int placed = 0;
  while (currentpassdata != 0 && placed < 3) {
    tap("xiakeshangzhenbutton");
    ++placed;
  }
  EXPECT_EQ(placed, GameDataHelper::getCanShangZhenShu(playerId));
  if (has("xiakeshangzhenbutton")) {
    tap("xiakeshangzhenbutton");
    EXPECT_EQ(textOf("toasttext"), "阵容已满，不能上阵");
  }
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(1, 1, playerId) != 0, true);
}

TEST_F(AllXiaKeSceneTest, TheGuidePlacesItsHeroesAtThePositionsHeld) {
  setPlayerLevel(10);
  player().card(2).card(17);
  open([] { go::allXiaKeScene(2, 1); });
  g_guideindex = 1;
  g_guidedetailindex = 3;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  g_guidedetailindex = 4;
  eng::NotificationCenter::getInstance()->postNotification(Notify::kXinShouGuideTapped);
  EXPECT_EQ(cardCol("companyno1", 2), 1);
  EXPECT_EQ(cardCol("companyno1", 17), 2);
}

TEST_F(AllXiaKeSceneTest, ReplacingKeepsThePositionAndOpensTheNewcomer) {
  setPlayerLevel(10);
  player().card(1).card(2).field(1, 4);
  open([] { go::allXiaKeScene(3, 1); });
  tapTagged("xiaketihuanbutton", 2);
  host->step();
  EXPECT_EQ(cardCol("companyno1", 2), 4);
  EXPECT_EQ(cardCol("companyno1", 1), 0);
  EXPECT_EQ(currentcardid, 2);
}

TEST_F(AllXiaKeSceneTest, AHeadOpensThePreviewWhoseCloseActsOnce) {
  open([] { go::allXiaKeScene(1, 0); });
  tapTagged("xiakehead", 5);
  ASSERT_TRUE(has("previewname"));
  host->tapPoint({20, 20});
  host->tapPoint({20, 20});
  host->stepSeconds(0.1f);
  EXPECT_TRUE(has("previewname")) << "fading";
  host->stepSeconds(0.2f);
  EXPECT_FALSE(has("previewname"));
}

TEST_F(AllXiaKeSceneTest, ADragPressesNothingAndTheListSpringsBack) {
  setCard("suipian", 500, 5);
  open([] { go::allXiaKeScene(1, 0); });
  scrollToShow("xiakezhaomubutton", 5);
  const std::vector<eng::Node*> b = host->findAll("xiakezhaomubutton", 5);
  ASSERT_FALSE(b.empty());
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(b.front());
  host->drag(at, {at.x, at.y + 1}, 1);
  EXPECT_EQ(cardCol("osts", 5), 0);
  host->wheel({300, 600}, 1000);  // back to the top of the list
  host->drag({300, 600}, {300, 200});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(host->find("xiakelist")->getPositionY(), 0);
}

// The card's texts must read whole: inside the card's frame, inside the
// screen, and clear of the card's button (recruit counts and aptitudes of
// three digits were cut at the screen's right edge and under the button).
TEST_F(AllXiaKeSceneTest, EveryCardKeepsItsTextsWholeInsideItsFrameAndClearOfItsButton) {
  player().card(1).card(2);
  setCard("suipian", 12, 5);
  open([] { go::allXiaKeScene(1, 0); });
  const auto world = [](const eng::Node* n) { return boxOnScreen(n); };
  const float screenWidth = screen<AllXiaKeScene>()->visibleSize().width;
  int checked = 0;
  for (eng::Node* card : host->findAll("xiakehead")) {
    const eng::Rect frame = world(card);
    EXPECT_GE(frame.getMinX(), 0) << card->getTag();
    EXPECT_LE(frame.getMaxX(), screenWidth) << card->getTag();
    eng::Node* button = nullptr;
    card->walk([&](eng::Node* n) {
      if (!button && n->getName().rfind("xiake", 0) == 0 && n->getName().find("button") != std::string::npos) button = n;
      return button == nullptr;
    });
    ASSERT_NE(button, nullptr) << card->getTag();
    for (const char* name : {"xiakerowname", "xiakerowaptitude", "xiakerecruitneed", "xiakerowpower"}) {
      eng::Node* text = card->getChildByName(name);
      if (!text) continue;
      ++checked;
      const eng::Rect r = world(text);
      EXPECT_GE(r.getMinX(), frame.getMinX()) << name << " of " << card->getTag();
      EXPECT_LE(r.getMaxX(), frame.getMaxX()) << name << " of " << card->getTag();
      EXPECT_GE(r.getMinY(), frame.getMinY()) << name << " of " << card->getTag();
      EXPECT_LE(r.getMaxY(), frame.getMaxY()) << name << " of " << card->getTag();
      EXPECT_FALSE(r.intersectsRect(world(button))) << name << " of " << card->getTag() << " lies under its button";
    }
  }
  EXPECT_GT(checked, 20) << "owned and missing cards were on show";
}

// A long list reads its heroes as a finger drags their cards into view:
// every card built, top to bottom and left to right, shows the hero the
// whole list holds at its place.
TEST_F(AllXiaKeSceneTest, CardsDraggedIntoViewShowTheHeroesOfTheirPlaces) {
  exec(core::textf("update TBbbB set osts=1, level=1 + cardid %% 80, zhanli=100000 - cardid * 100 where playerid=%i",
                   playerId));
  for (int card : {7, 30, 30})  // copies at their card's power
    exec(core::textf("insert into TBbbB(playerid,cardid,level,starlevel,pinjie,zhanli,osts) "
                     "values(%i,%i,90,1,0,%i,1)", playerId, card, 100000 - card * 100));
  const GameDataHelper::HeroList whole = GameDataHelper::getHeroList(GameDataHelper::kBrowseHeroes, 1, playerId);
  ASSERT_GT(whole.owned.size(), 50u);
  open([] { go::allXiaKeScene(1, 0); });
  const size_t atOpen = host->findAll("xiakehead").size();
  for (int drag = 0; drag < 5; ++drag) {
    host->drag({320, 300}, {320, 800}, 10);
    host->step();
  }
  std::vector<eng::Node*> cards = host->findAll("xiakehead");
  std::sort(cards.begin(), cards.end(), [](const eng::Node* a, const eng::Node* b) {
    const eng::Vec2 p = eng::headless::HeadlessHost::worldCentre(a), q = eng::headless::HeadlessHost::worldCentre(b);
    return p.y != q.y ? p.y > q.y : p.x < q.x;
  });
  ASSERT_GT(cards.size(), atOpen + 16) << "the drags brought later runs of heroes into view";
  ASSERT_LE(cards.size(), whole.owned.size());
  const auto text = [](eng::Node* card, const char* name) {
    auto* label = dynamic_cast<eng::Label*>(card->getChildByName(name));
    return label ? label->getString() : std::string("(none)");
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    const GameDataHelper::HeroListRow& hero = whole.owned[i];
    EXPECT_EQ(cards[i]->getTag(), hero.cardId);
    EXPECT_EQ(text(cards[i], "level"), core::textf("%i", hero.level));
    EXPECT_EQ(text(cards[i], "xiakerowname"), hero.name);
    EXPECT_EQ(text(cards[i], "xiakerowpower"), GameDataHelper::getWanFormatedNumberString(hero.zhanli));
    EXPECT_EQ(text(cards[i], "xiakerowaptitude"), core::textf("资质：%i", hero.colourId));
  }
}

// Heroes gone between the count and the drag that brings their places into
// view leave those places empty: no card, and no recruit button of a hero
// that is not there.
TEST_F(AllXiaKeSceneTest, APlaceWhoseHeroIsGoneSinceTheCountShowsNoCard) {
  const GameDataHelper::HeroList whole = GameDataHelper::getHeroList(GameDataHelper::kBrowseHeroes, 1, playerId);
  ASSERT_GT(whole.missing.size(), 40u);
  open([] { go::allXiaKeScene(1, 0); });
  exec(core::textf("delete from TBbbB where playerid=%i and osts=0", playerId));
  for (int drag = 0; drag < 8; ++drag) {
    host->drag({320, 300}, {320, 800}, 10);
    host->step();
    EXPECT_EQ(host->findAll("xiakehead", 0).size(), 0u) << "drag " << drag;
    EXPECT_EQ(host->findAll("xiakezhaomubutton", 0).size(), 0u) << "drag " << drag;
  }
  EXPECT_TRUE(has("xiakesection")) << "the list stays";
}

// A hero's in-line-up mark follows its card id, whatever the id.
TEST_F(AllXiaKeSceneTest, TheInLineupMarkIsOnTheHeroesOfTheLineupOnly) {
  player().card(1).card(2).card(50).field(1, 1).field(50, 2);
  open([] { go::allXiaKeScene(1, 0); });
  for (const auto& [card, marked] : std::vector<std::pair<int, bool>>{{1, true}, {50, true}, {2, false}}) {
    eng::Node* head = scrollToShow("xiakehead", card);
    ASSERT_NE(head, nullptr) << card;
    EXPECT_EQ(head->getChildByName("xiakeinlineup") != nullptr, marked) << card;
  }
}

// A recruit, a place in the line-up or a replacement whose save is refused
// says so every time (or lets the storage notice say it), changes nothing
// and keeps the list, and the same button acts once the save works.
TEST_F(AllXiaKeSceneTest, ARefusedRecruitPlaceOrReplacementIsToldEachTimeAndTheButtonStaysLive) {
  setPlayerLevel(10);
  player().card(1).card(2).card(3).field(1, 4);
  setCard("suipian", 500, 5);
  const int room = GameDataHelper::getCanShangZhenZhenWei(1, playerId);
  const struct Case {
    int mode, pass;
    const char* button;
    int card;
    const char* line;
    const char* stored;
  } cases[] = {
      {1, 0, "xiakezhaomubutton", 5, "招募未能保存，请再试一次", "osts"},
      {2, room, "xiakeshangzhenbutton", 2, "上阵未能保存，请再试一次", "companyno1"},
      {3, 1, "xiaketihuanbutton", 3, "替换未能保存，请再试一次", "companyno1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open([c] { go::allXiaKeScene(c.mode, c.pass); });
    ASSERT_NE(scrollToShow(c.button, c.card), nullptr);
    // Scrolled just until its centre shows, a row may still stand half under
    // the bottom menu: a finger lifts it clear, as a player would.
    const float below = 300 - eng::headless::HeadlessHost::worldCentre(host->find(c.button, c.card)).y;
    if (below > 0) host->drag({320, 400}, {320, 400 + below}, 10);
    host->stepSeconds(1);
    support::expectRefusedButtonTold(*host, c.button, c.card, c.line,
                                     [&] { return static_cast<long long>(cardCol(c.stored, c.card)); });
  }
}

}  // namespace
