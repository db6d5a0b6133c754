/*
 * Checks SoundHelper through the list of calls that AudioEngine records, so no sound has to be
 * heard. Effects are compared by file, gain and playback values, and screen music by which tracks
 * start. g_bgno remembers the current track between calls, so it is zeroed with the recorded calls
 * around each test.
 */
#include <gtest/gtest.h>

#include <functional>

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
  // The card and skill tables are global, so the rows a test puts in them are cleared for the next
  // one.
  void TearDown() override {
    resetLongLivedTables();
    eng::AudioEngine::getInstance()->resetForTests();
    g_bgno = 0;
  }
  // Returns a reference to the engine's own list, so each use sees the calls made up to then.
  const std::vector<eng::AudioCall>& calls() { return eng::AudioEngine::getInstance()->calls(); }
};

TEST_F(SoundHelperTest, EffectsPlayOnceAtTheirGain) {
  // The YinXiao column gives the sound's name without its extension. Card 1 yields voice01.mp3,
  // while card 2 has an empty cell.
  g_cardfactorcsvhelper->resolveText("ID,CardName,YinXiao\n1,甲,voice01\n2,乙,\n");
  g_skillcsvhelper->resolveText("ID,SkillName,YinXiao\n1,剑,skill07\n");
  struct Effect {
    std::function<void()> play;
    std::string file;
    float gain;
  };
  // The gain depends on the kind of sound: 0.6 for the fixed effects, 1.0 for a card's voice and
  // 0.5 for a skill. Sounds that need an id are wrapped in lambdas to fit the common signature.
  const std::vector<Effect> effects = {
      {SoundHelper::playPushButtonSound, "button.mp3", 0.6f},
      {SoundHelper::playWuDangSound, "wudang.mp3", 0.6f},
      {SoundHelper::playEMeiSound, "emei.mp3", 0.6f},
      {SoundHelper::playXiaoYaoSound, "xiaoyao.mp3", 0.6f},
      {SoundHelper::playTianLongSound, "longfeng.mp3", 0.6f},
      {SoundHelper::playOpenBaoXiangSound, "baoxiang.mp3", 0.6f},
      {SoundHelper::playFanYeSound, "fanye.mp3", 0.6f},
      {SoundHelper::playGetYinLiangSound, "coins.mp3", 0.6f},
      {SoundHelper::playXiaKeLevelUpSound, "xiakeshengji.mp3", 0.6f},
      {SoundHelper::playZhuangBeiLevelUpSound, "zhuangbeisheng.mp3", 0.6f},
      {SoundHelper::playMenPaiLevelUpSound, "menpaishengji.mp3", 0.6f},
      {SoundHelper::playMenPaiTianFuLevelUpSound, "menpaitianfushengji.mp3", 0.6f},
      {SoundHelper::playKaiZhanSound, "kaizhan.mp3", 0.6f},
      {SoundHelper::playWinSound, "win.mp3", 0.6f},
      {SoundHelper::playLoseSound, "lose.mp3", 0.6f},
      {SoundHelper::playPuGongSound, "pugong.mp3", 0.6f},
      {SoundHelper::playShouJiSound, "shouji.mp3", 0.6f},
      {SoundHelper::playLianTiaoSound, "liantiao.mp3", 0.6f},
      {SoundHelper::playOpenQianDaiSound, "qiandai.mp3", 0.6f},
      {[] { SoundHelper::playXiaKeSound(1); }, "voice01.mp3", 1.0f},
      {[] { SoundHelper::playJiNengSound(1); }, "skill07.mp3", 0.5f},
      {[] { SoundHelper::playXiaKeSound(2); }, ".mp3", 1.0f},  // an empty cell names ".mp3", which plays nothing
  };
  for (const Effect& e : effects) e.play();
  // Equal counts mean one call for each effect, the one named ".mp3" included. This must stop the
  // test on failure, because the loop below pairs calls and effects by index.
  ASSERT_EQ(calls().size(), effects.size());
  for (size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(calls()[i].op, "playEffect");
    EXPECT_EQ(calls()[i].file, effects[i].file);
    EXPECT_FLOAT_EQ(calls()[i].value, effects[i].gain) << effects[i].file;
    EXPECT_FALSE(calls()[i].loop);
    EXPECT_FLOAT_EQ(calls()[i].pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls()[i].pan, 0.0f);
  }
}

TEST_F(SoundHelperTest, ScreenTracksStartOnlyWhenSoundIsOnAndTheTrackChanges) {
  // If the track were remembered while sound is off, the next call with track 2 would look like no
  // change and the music would not start.
  SoundHelper::playScreenTrack(false, 2);  // sound off at start: nothing, and no track remembered
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(g_bgno, 0);

  // The remembered track goes from 0 to 2, stays at 2, then goes to 3 and back to 2: four calls,
  // but three changes.
  SoundHelper::playScreenTrack(true, 2);   // home hub
  SoundHelper::playScreenTrack(true, 2);   // another screen with the same track
  SoundHelper::playScreenTrack(true, 3);   // a main-line battle
  SoundHelper::playScreenTrack(true, 2);   // back
  std::vector<std::string> music;
  // The list holds volume calls as well as starts, so the starts are picked out in order and each
  // volume found must be 0.3.
  for (const auto& c : calls()) {
    if (c.op == "playMusic") {
      music.push_back(c.file);
      EXPECT_TRUE(c.loop);
    }
    if (c.op == "volume") {
      EXPECT_FLOAT_EQ(c.value, 0.3f);
    }
  }
  // changjing.mp3 appears twice because returning to track 2 starts it again; the repeated call in
  // between adds nothing.
  EXPECT_EQ(music, (std::vector<std::string>{"changjing.mp3", "zhandou1.mp3", "changjing.mp3"}));
  EXPECT_EQ(g_bgno, 2);
}

}  // namespace
