/*
 * Builds battle figures through GameDataHelper and checks the named child nodes and name labels
 * they come with. The fixture runs an empty scene first; the figures are then inspected directly,
 * without being added to it or drawn.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GameDisplay.h"
#include "src/rules/GameDataHelper.h"
#include "tests/support/GameTest.h"

namespace {

class BattleUi : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene = eng::Scene::create();
    host->runScene(scene);
  }
  // Takes the first label among the direct children as the name, so a label added before it would
  // be read instead. A figure without one gives an empty string.
  std::string nameOf(eng::Node* figure) {
    for (eng::Node* c : figure->getChildren()) {
      if (auto* l = dynamic_cast<eng::Label*>(c)) return l->getString();
    }
    return "";
  }
  eng::Scene* scene = nullptr;
};

TEST_F(BattleUi, FiguresOfferThePartsTheBattleDrives) {
  eng::Sprite* hero = GameDataHelper::getZhanDouCardImage(17, playerId);
  eng::Sprite* foe = GameDataHelper::getZhanDouEnemyCardImage(30);
  for (eng::Sprite* f : {hero, foe}) {
    ASSERT_NE(f->getChildByName("xiakeimage"), nullptr);
    // A figure starts with full life and no rage, and its two status icons are present but scaled
    // to nothing.
    EXPECT_FLOAT_EQ(f->getChildByName("hpbarfront")->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(f->getChildByName("nuqibarfront")->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(f->getChildByName("zhongduicon")->getScale(), 0.f);
    EXPECT_FLOAT_EQ(f->getChildByName("xuanyunicon")->getScale(), 0.f);
  }
  EXPECT_EQ(nameOf(hero), "段公子");
  EXPECT_EQ(hero->getChildrenCount(), foe->getChildrenCount() + 1) << "the class mark is the hero's alone";
}

// Bands are seven levels wide, with both edges tried. Level 0 falls to the first beast and 29 to
// the last.
TEST_F(BattleUi, DailyBeastsByLevelBand) {
  struct Case {
    int level;
    const char* name;
  };
  const Case cases[] = {{1, "玄武"}, {7, "玄武"}, {8, "白虎"}, {14, "白虎"}, {15, "朱雀"}, {21, "朱雀"},
                        {22, "青龙"}, {28, "青龙"}, {0, "玄武"}, {29, "青龙"}};
  for (const auto& c : cases) EXPECT_EQ(nameOf(GameDataHelper::getRiChangZhanDouEnemyCardImage(c.level)), c.name);
}

}  // namespace
