// What a player sees of the hero screen's tabs, the hero list and the
// preview, drawn to build/tests/screenshots/ for a person to look at, and
// what each picture must show read from the nodes drawn.
#include <filesystem>
#include <set>

#include "engine/scene/Label.h"

#include "src/core/CSVHelper.h"
#include "src/core/Navigation.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "tests/heroes/HeroFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

class HeroScreenshots : public heroes_test::HeroFixture {
 protected:
  void shot(const std::string& name) { EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u) << name; }
  // Every node of that name lies on what it was put on `up` levels above.
  void expectEachOnItsPlate(const std::string& name, int up = 1) {
    const std::vector<eng::Node*> nodes = host->findAll(name);
    EXPECT_FALSE(nodes.empty()) << "nothing named " << name;
    for (const eng::Node* n : nodes) {
      const eng::Node* plate = n;
      for (int i = 0; i < up && plate; ++i) plate = plate->getParent();
      expectWithin(n, plate);
    }
  }
};

TEST_F(HeroScreenshots, EveryTabTheListAndThePreview) {
  player().card(kHero, 4).card(2).card(3);
  setPlayerLevel(70);
  player().cardLevel(kHero, 40);
  // 2000 of level 40's 10600 experience, and 11 of the 55 fragments the next star needs.
  setCard("levelexpsum", g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(39, "SumExp") + 2000);
  setCard("suipian", 11);
  setStock(3, 5, 1);
  setStock(2, 500000);
  open([] { go::xiaKeDetailScene(kHero); });
  for (int tab = 1; tab <= 6; ++tab) {
    SCOPED_TRACE(tab);
    screen<XiaKeDetailScene>()->showTab(tab);
    host->stepSeconds(1.f);
    shot("hero-tab-" + std::to_string(tab));
    // The hero's name line heads every tab, inside the screen.
    expectOnScreen("xiakename");
    switch (tab) {
      case 1:
        // The experience bar is filled by the share of the level gained,
        // its figures clear of the MAX button at its end.
        EXPECT_EQ(textOf("jingyantext"), "2000/10600");
        EXPECT_NEAR(filledShare(host->find("jingyanfill")), 2000.f / 10600.f, 0.01f);
        expectOnScreen("jingyantext");
        expectApart(host->find("jingyantext"), host->find("explevelupmaxbutton"));
        expectOnScreen("jingyandancount");
        break;
      case 2:
        // The grade's four materials, each count under its own board.
        expectInARow("shengjiecailiaocount", 4);
        break;
      case 3:
        EXPECT_EQ(textOf("suipiantext"), "11（侠客）+0（万能）/55");
        EXPECT_NEAR(filledShare(host->find("suipianfill")), 0.2f, 0.01f);
        expectOnScreen("suipiantext");
        break;
      case 4:
        // Each cost under its raise button, on the skill's own row.
        expectEachOnItsPlate("skillcost", 2);
        break;
      case 5: expectEachOnItsPlate("zhuangbeilevel"); break;
      case 6: {
        // Level 70: the five slots from level 80 on are locked, each saying so on itself.
        expectInARow("qiyuanlocklabel", 5);
        std::set<std::string> says;
        for (eng::Node* n : host->findAll("qiyuanlocklabel")) says.insert(static_cast<eng::Label*>(n)->getString());
        EXPECT_EQ(says, (std::set<std::string>{"80级解锁", "90级解锁", "100级解锁", "110级解锁", "120级解锁"}));
        break;
      }
    }
  }
  go::xiaKeDetailLayer(host->runningScene(), kHero);
  host->stepSeconds(1.f);
  shot("hero-preview");
  // The top grade's name and power, apart, with the hint that closes it.
  for (const char* name : {"previewname", "previewpower", "previewclosehint"}) expectOnScreen(name);
  expectApart(host->find("previewname"), host->find("previewpower"));
  EXPECT_NE(textOf("previewname").find("LV200"), std::string::npos) << textOf("previewname");

  open([] { go::allXiaKeScene(1, 0); });
  host->stepSeconds(0.5f);
  shot("hero-list");
  // The first two cards side by side, each with its portrait and name on it.
  eng::Node* first = host->find("xiakehead", kHero);
  eng::Node* second = host->find("xiakehead", 2);
  ASSERT_TRUE(first && second);
  expectApart(first, second);
  for (eng::Node* card : {first, second}) {
    eng::Node* portrait = descendant(card, "portrait");
    ASSERT_TRUE(portrait && !portrait->getChildren().empty());
    expectWithin(portrait->getChildren().front(), card);
    expectWithin(descendant(card, "xiakerowname"), card);
  }
}

// A refused star's line is read whole on its panel, over the star tab.
TEST_F(HeroScreenshots, ARefusedStarsLineLiesWholeOnItsPanel) {
  player().card(kHero, 2);
  setPlayerLevel(40);
  setStock(2, 10000000);
  setCard("suipian", 20);
  open([] { go::xiaKeDetailScene(kHero); });
  screen<XiaKeDetailScene>()->showTab(XiaKeDetailScene::kStar);
  host->stepSeconds(1.f);
  support::refuseAllWrites();
  host->tapPoint(support::pointsOn(host->find("shengxingbutton"))[4]);
  host->stepSeconds(0.3f);  // the panel has settled from its bounce
  support::allowAllWrites();
  ASSERT_EQ(textOf("toasttext"), "升星未能保存，请再试一次");
  shot("hero-star-refused");
  expectOnScreen("toasttext");
  expectWithin(host->find("toasttext"), host->find("alertmessageback"));
}

}  // namespace
