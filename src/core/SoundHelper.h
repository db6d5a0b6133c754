#pragma once

#include <string>
#include <vector>

// Which background track was started last (0 = none yet), so that moving
// between screens with the same track does not restart it.
// 1 "kaichang.mp3", 2 "changjing.mp3", 3 "zhandou1.mp3", 4 "zhandou2.mp3".
extern int g_bgno;
// Puts the arguments above back as a fresh start has them.
void resetBackgroundMusicChoice();

// Music and effects over the engine's audio player.  These play
// unconditionally: callers test their own sound flag first, as every screen
// does.
class SoundHelper {
 public:
  // Loops the named track at music volume 0.3.
  static void playBackgroundMusic(const std::string& fileName);
  static void pauseBackgroundMusic();
  static void resumeBackgroundMusic();

  // A screen's music rule: plays track `trackNo` only when the screen's sound
  // flag is on and it is not the track already started; then remembers it.
  static void playScreenTrack(bool soundOn, int trackNo);
  // File of a track number; "" for an unknown number.
  static const char* trackFile(int trackNo);

  static void playPushButtonSound();
  static void playWuDangSound();
  static void playEMeiSound();
  static void playXiaoYaoSound();
  static void playTianLongSound();
  static void playOpenBaoXiangSound();
  static void playFanYeSound();
  static void playGetYinLiangSound();
  static void playXiaKeLevelUpSound();
  static void playZhuangBeiLevelUpSound();
  static void playMenPaiLevelUpSound();
  static void playMenPaiTianFuLevelUpSound();
  static void playKaiZhanSound();
  static void playWinSound();
  static void playLoseSound();
  static void playPuGongSound();
  static void playShouJiSound();
  static void playLianTiaoSound();
  static void playOpenQianDaiSound();
  // The hero's voice ("YinXiao" of its card row + ".mp3") at full gain.
  static void playXiaKeSound(int cardId);
  // The skill's sound ("YinXiao" of its skill row + ".mp3") at half gain.
  static void playJiNengSound(int skillId);

  // Every sound file the game may play: the tracks, the effects above and
  // the voices and skill sounds the loaded tables name.
  static std::vector<std::string> soundFiles();

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kEffectGain = 0.6f;
  static constexpr float kVoiceGain = 1.0f;
  static constexpr float kSkillGain = 0.5f;
};
