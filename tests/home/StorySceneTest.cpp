// The opening story: the letter-by-letter reveal, the taps that count, the
// battle over the story and the music rule.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"
#include "src/rules/GameGlobals.h"
#include "tests/home/HubTest.h"

namespace {

class StorySceneTest : public hometest::HubTest {
 protected:
  uint8_t letterOpacity(int line, int letter) {
    auto* l = dynamic_cast<eng::Label*>(host->find("storyline" + std::to_string(line)));
    return l && l->letterNodeIfAny(letter) ? l->letterNodeIfAny(letter)->getOpacity() : 255;
  }
};

TEST_F(StorySceneTest, FortyNineLettersFadeInOneATenthOfASecondApartThenTheHintShows) {
  StoryScene* story = show<StoryScene>();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(textOf("storyline5"), "……");
  EXPECT_EQ(letterOpacity(1, 0), 0);
  host->stepSeconds(0.25f);  // the first letter's fade (0.1 s to 0.2 s) has begun, the third's not
  EXPECT_GT(letterOpacity(1, 0), 0);
  EXPECT_EQ(letterOpacity(1, 2), 0);
  host->stepSeconds(4.5f);   // 4.75 s: the letters before 4.5 s are in, the last one (from 4.9 s) is still dark
  EXPECT_EQ(letterOpacity(4, 13), 255);  // the 46th letter, in by 4.7 s
  EXPECT_EQ(letterOpacity(5, 1), 0);
  EXPECT_FALSE(story->tapReady());
  host->tapPoint({320, 568});
  EXPECT_EQ(story->page(), 1) << "a tap during the reveal does nothing";
  EXPECT_FALSE(has("storycontinue"));
  host->stepSeconds(0.25f);
  EXPECT_TRUE(story->tapReady());
  EXPECT_TRUE(has("storycontinue"));
}

TEST_F(StorySceneTest, ATapAnywhereAfterTheHintStartsTheStoryBattleOverTheStory) {
  StoryScene* story = show<StoryScene>();
  host->stepSeconds(5.0f);
  host->tapPoint({600, 40});
  EXPECT_EQ(story->page(), 2);
  EXPECT_EQ(g_currentfubentype, LevelType::Story);
  ASSERT_TRUE(has("storybattle"));
  EXPECT_EQ(host->find("storybattle")->getLocalZOrder(), 5000);
  EXPECT_FALSE(has("storyline1"));
  host->step();
  EXPECT_TRUE(has("storycontinue")) << "the hint is built again at once, beneath the battle";
  host->tapPoint({320, 568});
  EXPECT_EQ(story->page(), 2) << "the battle takes every touch";
}

TEST_F(StorySceneTest, AThirdPageOpensTheSectChoice) {
  StoryScene* story = show<StoryScene>();
  host->stepSeconds(5.0f);
  host->tapPoint({320, 568});
  story->removeChildByName("storybattle");  // a tap that gets past the battle
  host->step();
  host->tapPoint({320, 568});
  host->step();
  EXPECT_NE(screen<MenPaiSelectScene>(), nullptr);
}

TEST_F(StorySceneTest, TheBattleTrackStartsOnlyWithSoundOnAndWhenAnotherTrackPlays) {
  struct Case {
    bool sound;
    int before;
    int starts;
    int after;
  } cases[] = {{true, 0, 1, 4}, {true, 4, 0, 4}, {true, 2, 1, 4}, {false, 2, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sound << " " << c.before);
    Settings::setSoundOn(c.sound);
    g_bgno = c.before;
    eng::AudioEngine::getInstance()->clearCalls();
    show<StoryScene>();
    EXPECT_EQ(played("playMusic", "zhandou2.mp3"), c.starts);
    EXPECT_EQ(g_bgno, c.after);
  }
}

}  // namespace
