// What a player sees of the story, the sect choice, the home hub and a step
// of the guide, drawn to build/tests/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/core/DataBaseHelper.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"
#include "src/rules/GameGlobals.h"
#include "tests/home/HubTest.h"

namespace {

class HomeScreenshots : public hometest::HubTest {
 protected:
  void expectDrawn(const std::string& name) { EXPECT_GT(std::filesystem::file_size(snapshot(name)), 1000u); }
};

TEST_F(HomeScreenshots, TheStoryHalfWayAndWhole) {
  show<StoryScene>();
  host->stepSeconds(2.5f);
  expectDrawn("story-revealing");
  host->stepSeconds(3.0f);
  expectDrawn("story");
  expectOnScreen("storycontinue");
}

TEST_F(HomeScreenshots, TheSectChoiceAndItsLockedSect) {
  show<MenPaiSelectScene>();
  host->stepSeconds(1.0f);
  expectDrawn("sect-choice");
  // Four sect heads in a row, the chosen sect's emblem and figure, the hint
  // and the start button, all inside the screen; the fourth sect is locked.
  const std::vector<eng::Node*> heads = host->findAll("headiconbutton");
  ASSERT_EQ(heads.size(), 4u);
  for (size_t i = 1; i < heads.size(); ++i) expectApart(heads[i - 1], heads[i]);
  for (const char* name : {"headiconbutton", "menpaiemblem", "menpaihint", "startbutton", "menpailock"})
    expectOnScreen(name);
  EXPECT_EQ(host->findAll("menpailock").size(), 1u);
  tap("headiconbutton", 4);
  host->stepSeconds(0.3f);
  expectDrawn("sect-choice-locked");
  EXPECT_EQ(textOf("toasttext"), "神秘门派，主角转生1次解锁");
  expectOnScreen("toasttext");
}

TEST_F(HomeScreenshots, TheHubWithALineUpAndItsSettings) {
  ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", "companyno1", "0", "1=1"));
  player().level(14).card(17).field(17, 1).card(2).field(2, 4).card(1).field(1, 8);
  HomeScene* hub = openPlainHub();
  host->stepSeconds(1.0f);
  expectDrawn("hub");
  host->drag({320, 300}, {400, 300});
  expectDrawn("hub-turned");
  hub->updateSheZhi();
  host->step();
  expectDrawn("hub-settings");
  hub->showBianQiang();
  host->step();
  expectDrawn("hub-power-up");
}

TEST_F(HomeScreenshots, TheFunFactsPanel) {
  HomeScene* hub = openPlainHub();
  hub->updateJiangHuQuWen();
  host->stepSeconds(0.5f);
  expectDrawn("hub-fun-facts");
  // The figures and both buttons inside the screen, the lines apart.
  for (const char* name : {"quwenpoints", "quwenreward", "quwenleft", "jianghuquwenduihuanbutton",
                           "jianghuquwenguankanbutton", "jianghuquwenclosebutton"})
    expectOnScreen(name);
  expectApart(host->find("quwenreward"), host->find("quwenleft"));
}

TEST_F(HomeScreenshots, AGuideStepOverTheHub) {
  openHub();
  host->stepSeconds(1.0f);
  expectDrawn("guide-conversation");
  for (int row = 0; row < 4; ++row) {
    host->tapPoint({320, 300});
    host->stepSeconds(0.3f);
  }
  host->stepSeconds(0.3f);
  expectDrawn("guide-gift");
  host->stepSeconds(1.5f);
  ASSERT_EQ(g_guidedetailindex, 2) << "the hint that points at the turntable's first free position";
  expectDrawn("guide-hint");
  expectOnScreen("guidehint");
  expectOnScreen("guidetaperea");
}

}  // namespace
