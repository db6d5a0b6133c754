// The end of a fight, city-defence waves, spoils per kill and revives.

#include "src/battle/BattleModel.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "src/battle/BattleFormulas.h"

namespace battle {

// ---------------------------------------------------------------- the end

void BattleModel::endWith(const BattleResult& r) {
  // The queued steps stop and over_ is set before the observer hears of the end, so a
  // showBattleResult that comes back from its battleOver returns at once.
  queue_.stopLayerSteps();
  over_ = true;
  result_ = r;
  if (observer_) observer_->battleOver(r);
}

void BattleModel::showBattleResult(bool win) {
  if (over_) return;
  if (config_.levelType == LevelType::Story) {
    if (observer_) observer_->storyFightOver();
    schedule(1.0, StepKind::StoryNext);
    return;
  }
  if (config_.levelType == LevelType::CityDefence) {
    if (!win) {
      if (observer_) observer_->reviveOffered();
      return;
    }
    // Winning a wave below kLastWave only moves the run on. Winning the last wave, or a quit
    // request at any wave, falls through to the end with value 3.
    if (config_.level < kLastWave && !quitRequested_) {
      ++config_.level;
      // The run counts the wave as reached now: a run ended in the pause
      // before it records it.
      services_->waveReached(config_.level);
      schedule(2.0, StepKind::NewWave);
      return;
    }
    endWith({true, 3, 1});
    return;
  }
  int value = 0;
  if (win) {
    // A daily win counts as 100 percent. Elsewhere the value is the stars: 3 with no own unit
    // dead, 2 with one, 1 with more.
    value = config_.levelType == LevelType::Daily ? 100 : myDeadCount_ == 0 ? 3 : myDeadCount_ == 1 ? 2 : 1;
  } else if (config_.levelType == LevelType::Daily) {
    // A lost daily fight is scored by the share of hit points taken from the beast and is then
    // reported as a win: 2000 left of 8000 gives 75.
    const int64_t hp = get(5, false, UnitKey::hp);
    const int64_t hpmax = get(5, false, UnitKey::hpmax);
    // Without a beast at position 5 nothing was taken from it.
    value = hpmax > 0 ? static_cast<int>(static_cast<double>(hpmax - hp) * 100.0 / static_cast<double>(hpmax)) : 0;
    win = true;
  }
  endWith({win, value, 1});
}

void BattleModel::requestQuit() {
  // The flag must be set first, or a city-defence run would go on to its next wave instead of
  // ending.
  quitRequested_ = true;
  showBattleResult(true);
}

void BattleModel::runZhanXiangYangNewBattle() {
  // After a wave that used up its rounds, enemies may still stand. Their figures are marked gone
  // and the observer gets their positions in one call.
  if (config_.levelType == LevelType::CityDefence && roundCount_ > kRoundLimit - 1) {
    std::vector<int> cleared;
    for (int p = 1; p <= 9; ++p) {
      Slot& s = *slot(p, false);
      if (s.rec.alive() && s.figure) {
        s.figure = false;
        cleared.push_back(p);
      }
    }
    if (!cleared.empty() && observer_) observer_->survivorsCleared(cleared);
  }
  buffList_.clear();
  roundCount_ = 0;
  isSkipping_ = false;
  setAniSpeed();
  if (observer_) observer_->roundLabelChanged(0);
  services_->waveReached(config_.level);
  // Wave 1 takes the whole set-up. Later waves schedule only the enemies, after one second, and
  // the first round a second after that.
  if (config_.level == 1) {
    setUpBattleContent();
  } else {
    if (observer_) observer_->waveBanner(config_.level);
    schedule(1.0, StepKind::WaveEnemies);
    schedule(2.0, StepKind::NewRound);
  }
  if (observer_) observer_->waveLabelChanged(config_.level);
}

void BattleModel::getZhanLiPinXiangYang(int pos) {
  KillSpoils k;
  k.position = pos;
  const int w = config_.level;
  k.silver = 100 * w + 2000;
  k.exp = w + 10;
  const int kind = eng::random(1, 4);
  const int r = eng::random(1, 100);
  // The kind is drawn first and then its own chance is tested, so kind 2 falls in 3.5 percent of
  // kills (a quarter of 14) and kind 4 in half a percent.
  if ((kind == 1 && r <= 4) || (kind == 2 && r <= 14) || (kind == 3 && r <= 4) || (kind == 4 && r <= 2)) {
    k.bonusKind = kind;
  }
  if (k.bonusKind == 1) k.yuanbao = 10;
  // The piles are for show and draw on the second source; the flight
  // jitter draws on the engine's, here, so that a battle is the same
  // whether or not it is drawn.
  k.piles = 3 + static_cast<int>(eng::lrand48() % 3);
  // With 3 to 5 piles there are 4 to 7 icons, each taking two jitter values.
  const int icons = k.piles + 1 + (k.yuanbao > 0 ? 1 : 0);
  k.jitter.reserve(static_cast<size_t>(icons) * 2);
  for (int i = 0; i < icons; ++i) {
    k.jitter.push_back(eng::random(0, 6));
    k.jitter.push_back(eng::random(0, 6));
  }
  // The totals grow before the observer is called, because the battle layer reads them back from
  // the model while handling spoilsGained.
  yuanbao_ += k.yuanbao;
  silver_ += k.silver;
  exp_ += k.exp;
  services_->runTotalsChanged(yuanbao_, silver_, exp_);
  if (observer_) observer_->spoilsGained(k);
  if (k.bonusKind == 2) {
    for (int p = 1; p <= 9; ++p) {
      if (get(p, true, UnitKey::hp) > 0) changeHpForTarget(p, get(p, true, UnitKey::hpmax), true);
    }
  } else if (k.bonusKind == 3) {
    for (int p = 1; p <= 9; ++p) {
      if (alive(p, true)) changeNuqiForPosTarget(p, 100, true, true);
    }
  } else if (k.bonusKind == 4) {
    ++freeRevives_;
  }
}

void BattleModel::setSpoils(int yuanbao, int silver, int exp) {
  yuanbao_ = yuanbao;
  silver_ = silver;
  exp_ = exp;
  services_->runTotalsChanged(yuanbao_, silver_, exp_);
}

bool BattleModel::spendReviveToken() {
  if (freeRevives_ <= 0) return false;
  --freeRevives_;
  return true;
}

// Starts the same wave again from round 0: config_.level stays as it is, the own side is set up
// anew and the next round follows after one second.
void BattleModel::revive() {
  buffList_.clear();
  roundCount_ = 0;
  isSkipping_ = false;
  setAniSpeed();
  if (observer_) observer_->roundLabelChanged(0);
  setUpTeamData();
  schedule(1.0, StepKind::NewRound);
}

}  // namespace battle
