// The palette: tags, grade bands, aptitudes, item colours, frames, and the
// selection frame.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessHost.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"

namespace {

using eng::Color4B;

// The expected colours are written out here rather than read from the palette, so a changed value
// in the palette fails the tests instead of passing unnoticed.
const Color4B kWhite{255, 255, 255, 255}, kGreen{83, 255, 119, 255}, kBlue{69, 235, 255, 255},
    kPurple{231, 69, 255, 255}, kGold{255, 209, 69, 255}, kRed{255, 35, 87, 255}, kOrange{255, 156, 0, 255};

TEST(ColourTags, EveryTagHasItsColourAndEveryOtherValueIsOrange) {
  // Tag 7 shares orange with the fallback, so 0, -1 and 99 give the same answer as a real tag and
  // a caller cannot tell them apart.
  const std::pair<int, Color4B> cases[] = {{1, kWhite},  {2, kGreen},  {3, kBlue},   {4, kPurple}, {5, kGold},
                                           {6, kRed},    {7, kOrange}, {0, kOrange}, {-1, kOrange}, {99, kOrange}};
  for (const auto& [tag, colour] : cases) EXPECT_EQ(GameDataHelper::getColorByColorTag(tag), colour) << tag;
}

TEST(ColourTags, GradesFallIntoSixBandsWithTheirColourAndFrame) {
  struct Case {
    int grade;
    Color4B name;
    const char* frame;
  };
  // The rows sit on the band edges: 0 and below, 1 to 2, 3 to 5, 6 to 9, 10 to 14, and 15 up.
  // Grade 2 is still green while 3 is already blue, and 300 shows that the last band has no top.
  const Case cases[] = {
      {-3, kWhite, "baidaojunkuang.png"}, {0, kWhite, "baidaojunkuang.png"},   {1, kGreen, "lvdaojunkuang.png"},
      {2, kGreen, "lvdaojunkuang.png"},   {3, kBlue, "landaojunkuang.png"},    {5, kBlue, "landaojunkuang.png"},
      {6, kPurple, "zidaojunkuang.png"},  {9, kPurple, "zidaojunkuang.png"},   {10, kGold, "chengdaojunkuang.png"},
      {14, kGold, "chengdaojunkuang.png"}, {15, kRed, "hongdaojunkuang.png"}, {20, kRed, "hongdaojunkuang.png"},
      {300, kRed, "hongdaojunkuang.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(GameDataHelper::getCardNameColorByPinJie(c.grade), c.name);
    EXPECT_EQ(GameDataHelper::getIconBackBoardFileNameByPinJie(c.grade), c.frame);
  }
}

TEST(ColourTags, AptitudesAndItemColours) {
  // Aptitudes match exact values, not bands: 80 is green, but 81 falls to white instead of staying
  // green until 85.
  const std::pair<int, Color4B> aptitudes[] = {{80, kGreen}, {85, kBlue},   {90, kPurple}, {95, kGold},
                                               {100, kRed},  {79, kWhite},  {81, kWhite},  {101, kWhite}, {0, kWhite}};
  for (const auto& [id, colour] : aptitudes) EXPECT_EQ(GameDataHelper::getCardZiZhiColorByColorID(id), colour) << id;
  const std::pair<int, Color4B> items[] = {{1, kGreen}, {2, kBlue}, {3, kPurple}, {4, kGold},
                                           {5, kRed},   {0, kGreen}, {6, kGreen}, {-1, kGreen}};
  for (const auto& [c, colour] : items) EXPECT_EQ(GameDataHelper::getZhuangBeiMiJiNameColor(c), colour) << c;
  EXPECT_EQ(ui::frameOfItemColour(4, "x.png"), "chengdaojunkuang.png");
  // A colour outside the known ones hands back the caller's own file name.
  EXPECT_EQ(ui::frameOfItemColour(0, "x.png"), "x.png");
  EXPECT_EQ(ui::frameOfItemColour(6, "x.png"), "x.png");
}

TEST(ColourTags, EachSelectionFrameAnimatesOnItsOwn) {
  eng::headless::HeadlessHost host;
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  eng::Sprite* first = GameDataHelper::getBoardSelectTeXiao();
  eng::Sprite* second = GameDataHelper::getBoardSelectTeXiao();
  ASSERT_NE(first, second);
  EXPECT_EQ(first->getParent(), nullptr) << "the caller places it";
  scene->addChild(first);
  // The eight frames share a 1.6 s round, 0.2 s each, so 0.45 s falls in the third frame. The
  // second sprite enters the scene only now and must start at its own first frame.
  host.stepSeconds(0.45f);
  scene->addChild(second);
  host.step();
  EXPECT_EQ(first->getSpriteFrame()->getName(), "selectedboardani3.png");
  EXPECT_EQ(second->getSpriteFrame()->getName(), "selectedboardani1.png");
  host.stepSeconds(1.6f);  // one whole round of eight later
  EXPECT_EQ(first->getSpriteFrame()->getName(), "selectedboardani3.png");
}

}  // namespace
