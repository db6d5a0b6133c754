#include "src/core/SoundHelper.h"

#include "engine/audio/AudioEngine.h"
#include "src/core/CSVHelper.h"

int g_bgno = 0;

namespace {

void effect(const std::string& file, float gain = SoundHelper::kEffectGain) {
  eng::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, gain);
}

}  // namespace

void SoundHelper::playBackgroundMusic(const std::string& fileName) {
  auto* audio = eng::AudioEngine::getInstance();
  audio->playBackgroundMusic(fileName, true);
  audio->setBackgroundMusicVolume(kMusicVolume);
}

void SoundHelper::pauseBackgroundMusic() { eng::AudioEngine::getInstance()->pauseBackgroundMusic(); }

void SoundHelper::resumeBackgroundMusic() { eng::AudioEngine::getInstance()->resumeBackgroundMusic(); }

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
  if (!soundOn || g_bgno == trackNo || trackFile(trackNo)[0] == '\0') return;
  playBackgroundMusic(trackFile(trackNo));
  g_bgno = trackNo;
}

void SoundHelper::playPushButtonSound() { effect("button.mp3"); }
void SoundHelper::playWuDangSound() { effect("wudang.mp3"); }
void SoundHelper::playEMeiSound() { effect("emei.mp3"); }
void SoundHelper::playXiaoYaoSound() { effect("xiaoyao.mp3"); }
void SoundHelper::playTianLongSound() { effect("longfeng.mp3"); }
void SoundHelper::playOpenBaoXiangSound() { effect("baoxiang.mp3"); }
void SoundHelper::playFanYeSound() { effect("fanye.mp3"); }
void SoundHelper::playGetYinLiangSound() { effect("coins.mp3"); }
void SoundHelper::playXiaKeLevelUpSound() { effect("xiakeshengji.mp3"); }
void SoundHelper::playZhuangBeiLevelUpSound() { effect("zhuangbeisheng.mp3"); }
void SoundHelper::playMenPaiLevelUpSound() { effect("menpaishengji.mp3"); }
void SoundHelper::playMenPaiTianFuLevelUpSound() { effect("menpaitianfushengji.mp3"); }
void SoundHelper::playKaiZhanSound() { effect("kaizhan.mp3"); }
void SoundHelper::playWinSound() { effect("win.mp3"); }
void SoundHelper::playLoseSound() { effect("lose.mp3"); }
void SoundHelper::playPuGongSound() { effect("pugong.mp3"); }
void SoundHelper::playShouJiSound() { effect("shouji.mp3"); }
void SoundHelper::playLianTiaoSound() { effect("liantiao.mp3"); }
void SoundHelper::playOpenQianDaiSound() { effect("qiandai.mp3"); }

void SoundHelper::playXiaKeSound(int cardId) {
  effect(g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "YinXiao") + ".mp3", kVoiceGain);
}

void SoundHelper::playJiNengSound(int skillId) {
  effect(g_skillcsvhelper->getDataByIDandTitle(skillId, "YinXiao") + ".mp3", kSkillGain);
}
