// Icons of heroes, enemies, fortunes, artifacts and manuals, built over small
// fixture tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/ui/GameDisplay.h"
#include "tests/support/GameTest.h"

namespace {

// Loads four small tables into the game's global ones, so the expected names and colours rest on
// the rows in SetUp, and runs an empty scene for the icons that animate.
class IconsTest : public support::GameTest {
 protected:
  void SetUp() override {
    support::GameTest::SetUp();
    load(g_cardfactorcsvhelper, "ID,CardName,ZhiYe\n1,甲侠,1\n2,乙侠,2\n");
    load(g_qiyuanbasecsvhelper, "Index,QiName,QiColor,QiXiaoGuo,QiXiaoGuBei\n1,路遇侠客,1,1,1\n2,深谷奇遇,3,4,2\n");
    load(g_shenqicsvhelper, "Index,Name,Color\n1,青锋剑,4\n2,无名刀,0\n");
    load(g_mijicsvhelper, "Index,Name,Color\n1,基础拳谱,2\n");
    scene = eng::Scene::create();
    host->runScene(scene);
  }
  // Clears first, so that rows loaded before do not stay beside these.
  static void load(CSVHelper* table, const char* text) {
    table->clear();
    table->resolveText(text);
  }
  // Sorts by tag because the tests index the result from left to right, whatever order the
  // children are kept in; an icon has to tag its repeated parts in that order.
  static std::vector<eng::Node*> named(eng::Node* icon, const char* name) {
    std::vector<eng::Node*> out;
    for (eng::Node* c : icon->getChildren())
      if (c->getName() == name) out.push_back(c);
    std::sort(out.begin(), out.end(), [](eng::Node* a, eng::Node* b) { return a->getTag() < b->getTag(); });
    return out;
  }
  // Gives an empty string when the child is absent, is no sprite or has no frame, so the test
  // reports a mismatch and does not crash.
  static std::string frameOf(eng::Node* icon, const char* child) {
    auto* s = dynamic_cast<eng::Sprite*>(icon->getChildByName(child));
    return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
  }
  // "(none)" keeps an absent label apart from one with empty text, which some cases expect.
  static std::string textIn(eng::Node* icon, const char* child) {
    auto* l = dynamic_cast<eng::Label*>(icon->getChildByName(child));
    return l ? l->getString() : "(none)";
  }
  eng::Scene* scene = nullptr;
};

// The back tells the colour band and the gems tell the place within it: grade 5 is the third of
// the blue band that starts at 3, so three gems, and 10 starts the yellow band with one.
TEST_F(IconsTest, AHerosBackBoardAndGemsFollowItsGrade) {
  struct Case {
    int grade;
    const char* back;
    size_t gems;
    const char* gem;
  };
  const Case cases[] = {{0, "xiakeheadbackwhite.png", 0, ""},        {1, "xiakeheadbackgreen.png", 1, "pinjieshi1.png"},
                        {2, "xiakeheadbackgreen.png", 2, "pinjieshi1.png"}, {5, "xiakeheadbackblue.png", 3, "pinjieshi2.png"},
                        {9, "xiakeheadbackpurple.png", 4, "pinjieshi3.png"}, {10, "xiakeheadbackyellow.png", 1, "pinjieshi4.png"},
                        {15, "xiakeheadbackred.png", 1, "pinjieshi5.png"},   {17, "xiakeheadbackred.png", 3, "pinjieshi5.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    eng::Sprite* icon = GameDataHelper::getCardIconImage(1, c.grade, 0, false, false, false, playerId);
    // The icon comes back without a parent, so the caller has to add it to a node.
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_EQ(frameOf(icon, "iconback"), c.back);
    // The prefix "xiakeheadback" is 13 characters long, so what is left, such as "white.png", is
    // the colour the board has to share.
    EXPECT_EQ(frameOf(icon, "iconboard"), "xiakeheadboard" + std::string(c.back).substr(13));
    EXPECT_EQ(frameOf(icon, "iconpicture"), "xiakeheadimage1.png");
    const auto gems = named(icon, "gradegem");
    ASSERT_EQ(gems.size(), c.gems);
    for (eng::Node* g : gems) EXPECT_EQ(static_cast<eng::Sprite*>(g)->getSpriteFrame()->getName(), c.gem);
  }
  // Three gems centred on the icon's middle, along its top.
  const auto gems = named(GameDataHelper::getCardIconImage(1, 5, 0, false, false, false, playerId), "gradegem");
  ASSERT_EQ(gems.size(), 3u);
  EXPECT_FLOAT_EQ(gems[0]->getPositionX(), -16);
  EXPECT_FLOAT_EQ(gems[1]->getPositionX(), 0);
  EXPECT_FLOAT_EQ(gems[2]->getPositionX(), 16);
  EXPECT_FLOAT_EQ(gems[0]->getScale(), 0.4f);
}

TEST_F(IconsTest, AHerosNameStarsAndFragmentMarkComeOnRequest) {
  eng::Sprite* bare = GameDataHelper::getCardIconImage(2, 3, 5, false, false, false, playerId);
  EXPECT_EQ(bare->getChildByName("iconname"), nullptr);
  EXPECT_TRUE(named(bare, "iconstar").empty());
  EXPECT_EQ(bare->getChildByName("iconfragment"), nullptr);

  eng::Sprite* full = GameDataHelper::getCardIconImage(2, 3, 5, true, true, true, playerId);
  EXPECT_EQ(textIn(full, "iconname"), "乙侠");
  EXPECT_EQ(static_cast<eng::Label*>(full->getChildByName("iconname"))->getTextColor(),
            GameDataHelper::getCardNameColorByPinJie(3));
  EXPECT_EQ(textIn(full, "iconfragment"), "碎片");
  // The icon's origin is its middle, so the left edge lies at minus half the back's width. Counted
  // from there the stars stand at 17, 27, 37, 47 and 57.
  const float left = -full->getChildByName("iconback")->getContentSize().width / 2;
  const auto stars = named(full, "iconstar");
  ASSERT_EQ(stars.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(stars[i]->getPositionX() - left, 17 + 10.f * i);
  EXPECT_TRUE(named(GameDataHelper::getCardIconImage(2, 3, 0, true, true, false, playerId), "iconstar").empty());
  // The last argument changes nothing.
  EXPECT_EQ(GameDataHelper::getCardIconImage(2, 3, 5, true, true, true, 99)->getChildrenCount(), full->getChildrenCount());
}

TEST_F(IconsTest, AnEnemyIconHasAWhiteNameAndNothingElse) {
  eng::Sprite* icon = GameDataHelper::getEnemyCardIconImage(1, true);
  EXPECT_EQ(frameOf(icon, "iconback"), "jinengkuang1.png");
  EXPECT_EQ(frameOf(icon, "iconboard"), "skilliconboard.png");
  EXPECT_EQ(textIn(icon, "iconname"), "甲侠");
  EXPECT_EQ(static_cast<eng::Label*>(icon->getChildByName("iconname"))->getTextColor(),
            GameDataHelper::getColorByColorTag(1));
  // Back, board, name and one more child: the count is what rules out stars, gems or a fragment
  // mark. Without the name three are left.
  EXPECT_EQ(icon->getChildrenCount(), 4u);
  EXPECT_EQ(GameDataHelper::getEnemyCardIconImage(1, false)->getChildrenCount(), 3u);
}

// One label serves both texts: the level wins when both are asked for, and with neither the label
// is still there but empty. The plain flag gives the neutral back whatever the fortune's colour.
TEST_F(IconsTest, AFortuneShowsItsNameOrItsLevelOnItsColoursBack) {
  struct Case {
    int id;
    bool name, level, plain;
    const char* back;
    const char* label;
  };
  const Case cases[] = {
      {1, true, false, false, "lvdaojunkuang.png", "路遇侠客"}, {1, true, true, false, "lvdaojunkuang.png", "Lv.7"},
      {1, false, false, false, "lvdaojunkuang.png", ""},       {2, false, true, true, "qiyuaniconback.png", "Lv.7"},
      {9, true, false, false, "qiyuaniconback.png", ""},  // no row: neutral back, empty green name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    eng::Sprite* icon = GameDataHelper::getQiYuanIcon(c.id, c.name, 7, c.level, c.plain);
    EXPECT_EQ(frameOf(icon, "iconback"), c.back);
    EXPECT_EQ(textIn(icon, "iconlabel"), c.label);
    eng::Node* label = icon->getChildByName("iconlabel");
    const float h = icon->getChildByName("iconback")->getContentSize().height;
    // With h the back's height, the plain form puts the label inside, 15 above the lower edge and
    // at 0.8 scale; the other form hangs it 10 below that edge at full size.
    EXPECT_FLOAT_EQ(label->getPositionY(), c.plain ? -h / 2 + 15 : -h / 2 - 10);
    EXPECT_FLOAT_EQ(label->getScale(), c.plain ? 0.8f : 1.f);
  }
  EXPECT_EQ(static_cast<eng::Label*>(GameDataHelper::getQiYuanIcon(9, true, 1, false, false)->getChildByName("iconlabel"))
                ->getTextColor(),
            GameDataHelper::getZhuangBeiMiJiNameColor(1));
}

// Where a fortune's icon shows its level (found, dropped, worn), its name in
// its colour reads across the icon's top as well, inside the icon.
TEST_F(IconsTest, AFortuneShowingItsLevelNamesItselfToo) {
  for (bool plain : {true, false}) {
    SCOPED_TRACE(plain);
    eng::Sprite* icon = GameDataHelper::getQiYuanIcon(1, true, 7, true, plain);
    EXPECT_EQ(textIn(icon, "iconlabel"), "Lv.7");
    auto* name = static_cast<eng::Label*>(icon->getChildByName("iconname"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "路遇侠客");
    EXPECT_EQ(name->getTextColor(), GameDataHelper::getZhuangBeiMiJiNameColor(1));
    const float h = icon->getChildByName("iconback")->getContentSize().height;
    EXPECT_GT(name->getPositionY(), 0) << "over the level, at the top";
    // The content size leaves out the scale, so half the height is multiplied by it to find the
    // name's upper edge; less than one unit over the icon's top is let through.
    EXPECT_LT(name->getPositionY() + name->getContentSize().height * name->getScale() / 2, h / 2 + 1) << "inside";
  }
  EXPECT_EQ(GameDataHelper::getQiYuanIcon(1, true, 7, false, false)->getChildByName("iconname"), nullptr)
      << "a name alone stays the label";
}

TEST_F(IconsTest, EachFortunePictureAnimatesOnItsOwn) {
  eng::Sprite* a = GameDataHelper::getQiYuanIcon(2, false, 1, false, false);
  scene->addChild(a);
  host->stepSeconds(0.35f);
  eng::Sprite* b = GameDataHelper::getQiYuanIcon(2, false, 1, false, false);
  scene->addChild(b);
  host->step();
  // At ten frames a second, 0.35 seconds is three frames on, so the first icon shows picture 4
  // while the one made later is still at 1. The time falls in the middle of a frame, which leaves
  // room for the extra step.
  EXPECT_EQ(frameOf(a, "iconpicture"), "qiyuanicon2-4.png");
  EXPECT_EQ(frameOf(b, "iconpicture"), "qiyuanicon2-1.png");
  host->stepSeconds(1.0f);  // ten frames a second, round and round
  EXPECT_EQ(frameOf(a, "iconpicture"), "qiyuanicon2-4.png");
}

TEST_F(IconsTest, AnItemSitsOnTheFrameOfItsColourWithItsStars) {
  eng::Sprite* sword = GameDataHelper::getShenQiMiJiIconImage(1, true, true, 13, true);
  EXPECT_EQ(frameOf(sword, "iconframe"), "chengdaojunkuang.png");
  EXPECT_EQ(frameOf(sword, "iconpicture"), "zhuangbei1.png");
  EXPECT_EQ(textIn(sword, "iconname"), "青锋剑");
  // The colour tag is one above the table's colour: the sword's 4 gives tag 5.
  EXPECT_EQ(static_cast<eng::Label*>(sword->getChildByName("iconname"))->getTextColor(),
            GameDataHelper::getColorByColorTag(5));
  // 13: one full blue star and a half one.
  ASSERT_EQ(named(sword, "iconstar").size(), 1u);
  EXPECT_EQ(frameOf(sword, "iconstar"), "lanxing.png");
  EXPECT_EQ(frameOf(sword, "iconhalfstar"), "lanxinghalf.png");
  const float left = -sword->getChildByName("iconframe")->getContentSize().width / 2;
  // The half star takes the place after the full one: the first place is 15 from the left edge and
  // the next 19 further, so 34 here.
  EXPECT_FLOAT_EQ(sword->getChildByName("iconhalfstar")->getPositionX() - left, 15 + 19);
  // The bounding box includes the scale, so this is the drawn width and not the picture's own.
  EXPECT_FLOAT_EQ(sword->getChildByName("iconstar")->getBoundingBox().size.width, 30);

  // The second argument picks the table: the same number 1 is now a manual, with its own picture
  // and colour 2. Stars are asked for, but 0 draws no full one.
  eng::Sprite* book = GameDataHelper::getShenQiMiJiIconImage(1, false, false, 0, true);
  EXPECT_EQ(frameOf(book, "iconpicture"), "miji1.png");
  EXPECT_EQ(frameOf(book, "iconframe"), "landaojunkuang.png");
  EXPECT_EQ(book->getChildByName("iconname"), nullptr);
  EXPECT_EQ(book->getChildByName("iconstar"), nullptr);

  eng::Sprite* plain = GameDataHelper::getShenQiMiJiIconImage(2, true, true, 50, false);
  EXPECT_EQ(frameOf(plain, "iconframe"), "baidaojunkuang.png") << "colour 0 keeps the neutral frame";
  EXPECT_EQ(plain->getChildByName("iconstar"), nullptr) << "stars only on request";
  // No row has number 7, yet an icon is built, with a name label that is empty.
  eng::Sprite* missing = GameDataHelper::getShenQiMiJiIconImage(7, true, true, 0, false);
  EXPECT_EQ(textIn(missing, "iconname"), "");
}

}  // namespace
