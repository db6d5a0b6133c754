/*
 * Maps game events to sound files and passes them to the audio engine. Effects go through one
 * helper that fixes the playback settings and varies only file and gain; hero and skill sounds
 * take their file name from the config tables, so those must be loaded first. Screen music is
 * chosen by track number, and a shared number remembers the current choice so that moving between
 * screens doesn't restart it. The same names and tables also yield the full list of files the game
 * may want.
 */
#include "src/core/SoundHelper.h"

#include <set>

#include "engine/audio/AudioEngine.h"
#include "src/core/CSVHelper.h"

// The track last started through playScreenTrack, 0 for none. Playing music by file name leaves it
// unchanged.
int g_bgno = 0;

// Only forgets the choice and stops nothing; the next screen then starts its track even if it is
// the same one.
void resetBackgroundMusicChoice() {
  g_bgno = 0;
}

namespace {

constexpr const char* kPushButton = "button.mp3";
constexpr const char* kWuDang = "wudang.mp3";
constexpr const char* kEMei = "emei.mp3";
constexpr const char* kXiaoYao = "xiaoyao.mp3";
constexpr const char* kTianLong = "longfeng.mp3";
constexpr const char* kOpenBaoXiang = "baoxiang.mp3";
constexpr const char* kFanYe = "fanye.mp3";
constexpr const char* kGetYinLiang = "coins.mp3";
constexpr const char* kXiaKeLevelUp = "xiakeshengji.mp3";
constexpr const char* kZhuangBeiLevelUp = "zhuangbeisheng.mp3";
constexpr const char* kMenPaiLevelUp = "menpaishengji.mp3";
constexpr const char* kMenPaiTianFuLevelUp = "menpaitianfushengji.mp3";
constexpr const char* kKaiZhan = "kaizhan.mp3";
constexpr const char* kWin = "win.mp3";
constexpr const char* kLose = "lose.mp3";
constexpr const char* kPuGong = "pugong.mp3";
constexpr const char* kShouJi = "shouji.mp3";
constexpr const char* kLianTiao = "liantiao.mp3";
constexpr const char* kOpenQianDai = "qiandai.mp3";
// Every effect above, for the start's count of the missing ones.
constexpr const char* kEffects[] = {kPushButton, kWuDang, kEMei, kXiaoYao, kTianLong, kOpenBaoXiang, kFanYe, kGetYinLiang, kXiaKeLevelUp, kZhuangBeiLevelUp, kMenPaiLevelUp, kMenPaiTianFuLevelUp, kKaiZhan, kWin, kLose, kPuGong, kShouJi, kLianTiao, kOpenQianDai};

void effect(const std::string& file, float gain = SoundHelper::kEffectGain) {
  eng::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, gain);
}

}  // namespace

// Loops the file and sets the music volume again on each start.
void SoundHelper::playBackgroundMusic(const std::string& fileName) {
  auto* audio = eng::AudioEngine::getInstance();
  audio->playBackgroundMusic(fileName, true);
  audio->setBackgroundMusicVolume(kMusicVolume);
}

void SoundHelper::pauseBackgroundMusic() { eng::AudioEngine::getInstance()->pauseBackgroundMusic(); }

void SoundHelper::resumeBackgroundMusic() { eng::AudioEngine::getInstance()->resumeBackgroundMusic(); }

// Unknown numbers give an empty string rather than null, because callers read the first character.
// Keep the numbers unbroken from 1: soundFiles stops at the first empty name, so tracks after a
// gap would be left out.
const char* SoundHelper::trackFile(int trackNo) {
  switch (trackNo) {
    case 1: return "kaichang.mp3";
    case 2: return "changjing.mp3";
    case 3: return "zhandou1.mp3";
    case 4: return "zhandou2.mp3";
    default: return "";
  }
}

void SoundHelper::playScreenTrack(bool soundOn, int trackNo) {
  // With track 2 playing, a screen asking for 2 returns here and the music runs on, while one
  // asking for 3 switches. With sound off the remembered number isn't changed either, so the track
  // can still start once sound is on.
  if (!soundOn || g_bgno == trackNo || trackFile(trackNo)[0] == '\0') return;
  playBackgroundMusic(trackFile(trackNo));
  g_bgno = trackNo;
}

void SoundHelper::playPushButtonSound() { effect(kPushButton); }
void SoundHelper::playWuDangSound() { effect(kWuDang); }
void SoundHelper::playEMeiSound() { effect(kEMei); }
void SoundHelper::playXiaoYaoSound() { effect(kXiaoYao); }
void SoundHelper::playTianLongSound() { effect(kTianLong); }
void SoundHelper::playOpenBaoXiangSound() { effect(kOpenBaoXiang); }
void SoundHelper::playFanYeSound() { effect(kFanYe); }
void SoundHelper::playGetYinLiangSound() { effect(kGetYinLiang); }
void SoundHelper::playXiaKeLevelUpSound() { effect(kXiaKeLevelUp); }
void SoundHelper::playZhuangBeiLevelUpSound() { effect(kZhuangBeiLevelUp); }
void SoundHelper::playMenPaiLevelUpSound() { effect(kMenPaiLevelUp); }
void SoundHelper::playMenPaiTianFuLevelUpSound() { effect(kMenPaiTianFuLevelUp); }
void SoundHelper::playKaiZhanSound() { effect(kKaiZhan); }
void SoundHelper::playWinSound() { effect(kWin); }
void SoundHelper::playLoseSound() { effect(kLose); }
void SoundHelper::playPuGongSound() { effect(kPuGong); }
void SoundHelper::playShouJiSound() { effect(kShouJi); }
void SoundHelper::playLianTiaoSound() { effect(kLianTiao); }
void SoundHelper::playOpenQianDaiSound() { effect(kOpenQianDai); }

// The sound is named in the hero's YinXiao cell without its extension, which is added here.
void SoundHelper::playXiaKeSound(int cardId) {
  effect(g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "YinXiao") + ".mp3", kVoiceGain);
}

void SoundHelper::playJiNengSound(int skillId) {
  effect(g_skillcsvhelper->getDataByIDandTitle(skillId, "YinXiao") + ".mp3", kSkillGain);
}

// The set drops duplicates, such as several heroes sharing one voice, and returns the names
// sorted. If the tables give no names, the result is the 19 effects and 4 tracks, 23 in all.
std::vector<std::string> SoundHelper::soundFiles() {
  std::set<std::string> files(std::begin(kEffects), std::end(kEffects));
  for (int track = 1; trackFile(track)[0] != '\0'; ++track) files.insert(trackFile(track));
  for (CSVHelper* table : {g_cardfactorcsvhelper, g_skillcsvhelper}) {
    if (!table) continue;
    // Row numbers serve as the ids and row 0 is skipped: a row length of 4 looks up 1, 2 and 3.
    for (int row = 1; row < table->getRowLength(); ++row) {
      const std::string name = table->getDataByIDandTitle(row, "YinXiao");
      // Without this check, a blank cell would add a file called just ".mp3" and inflate the count
      // of missing sounds.
      if (!name.empty()) files.insert(name + ".mp3");
    }
  }
  return {files.begin(), files.end()};
}
