#pragma once

// What a battle tells its screen, and what it asks of the rest of the game.
// The model calls these as its steps change the units; the battle layer
// draws them, tests record them, a model-only run ignores them.

#include <cstdint>
#include <vector>

#include "src/battle/BattleTypes.h"

namespace battle {

// The end of a fight as the result pop-up is to receive it.
struct BattleResult {
  bool win = false;
  int value = 0;       // stars 1..3, or the daily beast's percentage
  int resultKind = 1;  // a fought battle
};

// What one enemy's fall in the city defence brought.
struct KillSpoils {
  int position = 0;            // of the fallen enemy
  int silver = 0, exp = 0, yuanbao = 0;
  int bonusKind = 0;           // 0 none, 1 yuanbao, 2 life potion, 3 morale potion, 4 revive token
  int piles = 3;               // silver shown as 3..5 piles
  std::vector<int> jitter;     // two numbers 0..6 per flying icon, in icon order
};

class BattleObserver {
 public:
  virtual ~BattleObserver() = default;
  // Set-up placed a unit; its figure exists from now on.
  virtual void unitPlaced(int /*pos*/, bool /*isMine*/, const UnitSetup& /*unit*/) {}
  virtual void roundLabelChanged(int /*round*/) {}
  virtual void sideReset(bool /*isMine*/) {}
  // A normal attack begins its dash and slash (not while skipping).
  virtual void normalAttackStarted(int /*attacker*/, int /*target*/, bool /*isMine*/) {}
  // The blow lands (sound while not skipping).
  virtual void normalAttackLanded(int /*attacker*/, int /*target*/, bool /*isMine*/) {}
  virtual void reductionShown(int /*pos*/, bool /*isMine*/, int64_t /*reduction*/) {}
  // Hit points changed on a unit whose figure stands.
  virtual void hpChanged(int /*pos*/, bool /*isMine*/, int64_t /*delta*/, int64_t /*hp*/, int64_t /*hpmax*/,
                         bool /*crit*/) {}
  virtual void unitFell(int /*pos*/, bool /*isMine*/) {}
  virtual void figureRemoved(int /*pos*/, bool /*isMine*/) {}
  virtual void rageChanged(int /*pos*/, bool /*isMine*/, int /*rage*/, int /*change*/, bool /*board*/) {}
  virtual void attributeChanged(int /*pos*/, bool /*isMine*/, UnitKey /*key*/, int64_t /*change*/) {}
  virtual void stunned(int /*pos*/, bool /*isMine*/) {}
  virtual void poisoned(int /*pos*/, bool /*isMine*/) {}
  // One target of a skill's first effect (not while skipping).
  virtual void skillEffectShown(int /*skill*/, int /*caster*/, int /*target*/, bool /*targetIsMine*/,
                                bool /*casterIsMine*/) {}
  virtual void manualShown(int /*manualRow*/, int /*pos*/, bool /*isMine*/) {}
  virtual void waveBanner(int /*wave*/) {}
  virtual void waveLabelChanged(int /*wave*/) {}
  virtual void survivorsCleared(const std::vector<int>& /*positions*/) {}
  virtual void spoilsGained(const KillSpoils& /*spoils*/) {}
  // The city defence's whole side has fallen: offer a revive.
  virtual void reviveOffered() {}
  // The story battle's fight is over; its script goes on one second later.
  virtual void storyFightOver() {}
  virtual void storyStepDue() {}
  virtual void battleOver(const BattleResult& /*result*/) {}
};

// The rules and records the battle reads or writes outside itself.
class BattleServices {
 public:
  virtual ~BattleServices() = default;
  // Level bonus of a skill (slot 1 for the cast, 5 for a trigger chance).
  virtual float skillLevelUpAddBuff(int /*slot*/, int /*level*/, int /*skillId*/, int /*cardId*/) { return 0.f; }
  // The level of the first star skill of a card in the player's card table.
  virtual int star1Level(int /*cardId*/) { return 0; }
  // An enemy fell: one more for the kill achievement.
  virtual void enemyKilled() {}
  // A hero fell on a chess floor: it leaves the chess line-up.
  virtual void chessHeroFell(int /*cardId*/) {}
  // The sides of the battle, built from the data of the game.
  virtual SideSetup playerSide() { return {}; }
  virtual SideSetup enemySide(int /*level*/) { return {}; }
  // City defence: the wave now numbered, published when a wave starts and at
  // once when a won wave raises it (before the pause that brings the next).
  virtual void waveReached(int /*wave*/) {}
  // City defence: the run's totals after they changed.
  virtual void runTotalsChanged(int /*yuanbao*/, int /*silver*/, int /*exp*/) {}
};

}  // namespace battle
