#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "src/core/CSVHelper.h"
#include "src/core/SoundHelper.h"

namespace {

class SoundHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AudioEngine::getInstance()->resetForTests();
    g_bgno = 0;
  }
  void TearDown() override {
    resetLongLivedTables();
    eng::AudioEngine::getInstance()->resetForTests();
    g_bgno = 0;
  }
  const std::vector<eng::AudioCall>& calls() { return eng::AudioEngine::getInstance()->calls(); }
};

TEST_F(SoundHelperTest, EffectsPlayOnceAtTheirGain) {
  g_cardfactorcsvhelper->resolveText("ID,CardName,YinXiao\n1,甲,voice01\n2,乙,\n");
  g_skillcsvhelper->resolveText("ID,SkillName,YinXiao\n1,剑,skill07\n");
  SoundHelper::playPushButtonSound();
  SoundHelper::playTianLongSound();
  SoundHelper::playXiaKeSound(1);
  SoundHelper::playJiNengSound(1);
  SoundHelper::playXiaKeSound(2);  // an empty cell names ".mp3", which plays nothing
  const std::vector<std::pair<std::string, float>> expected = {
      {"button.mp3", 0.6f}, {"longfeng.mp3", 0.6f}, {"voice01.mp3", 1.0f}, {"skill07.mp3", 0.5f}, {".mp3", 1.0f}};
  ASSERT_EQ(calls().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls()[i].op, "playEffect");
    EXPECT_EQ(calls()[i].file, expected[i].first);
    EXPECT_FLOAT_EQ(calls()[i].value, expected[i].second) << expected[i].first;
    EXPECT_FALSE(calls()[i].loop);
    EXPECT_FLOAT_EQ(calls()[i].pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls()[i].pan, 0.0f);
  }
}

TEST_F(SoundHelperTest, ScreenTracksStartOnlyWhenSoundIsOnAndTheTrackChanges) {
  SoundHelper::playScreenTrack(false, 2);  // sound off at start: nothing, and no track remembered
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(g_bgno, 0);

  SoundHelper::playScreenTrack(true, 2);   // home hub
  SoundHelper::playScreenTrack(true, 2);   // another screen with the same track
  SoundHelper::playScreenTrack(true, 3);   // a main-line battle
  SoundHelper::playScreenTrack(true, 2);   // back
  std::vector<std::string> music;
  for (const auto& c : calls()) {
    if (c.op == "playMusic") {
      music.push_back(c.file);
      EXPECT_TRUE(c.loop);
    }
    if (c.op == "volume") EXPECT_FLOAT_EQ(c.value, 0.3f);
  }
  EXPECT_EQ(music, (std::vector<std::string>{"changjing.mp3", "zhandou1.mp3", "changjing.mp3"}));
  EXPECT_EQ(g_bgno, 2);
}

}  // namespace
