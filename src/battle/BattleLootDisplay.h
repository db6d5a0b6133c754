#pragma once

// What the city defence shows of its run: the wave label and the silver,
// yuanbao and experience counters in the top band, the banner of a new wave,
// and the spoils of each kill flying out of the fallen enemy.  It draws what
// the battle model reports and writes no game state.

#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace battle {

struct KillSpoils;

class BattleLootDisplay {
 public:
  // Lays the wave label and the three counters in the battle's top band.
  void lay(eng::Node* battle, const eng::Size& visible);
  // "波次 %i".
  void showWave(int wave) const;
  // The yuanbao as they are, the silver and experience in their display form.
  void showTotals(int yuanbao, int silver, int exp) const;

  // "第%i波" over the field for about 1.4 s.
  static void waveBanner(eng::Node* battle, const eng::Size& visible, int wave);
  // The kill's silver piles, experience and yuanbao fly out of `at`; a
  // potion or revive token shows at the centre with its caption.
  static void showKill(eng::Node* battle, const eng::Size& visible, const KillSpoils& kill, const eng::Vec2& at);

 private:
  eng::Label* _wave = nullptr;
  eng::Label* _silver = nullptr;
  eng::Label* _yuanbao = nullptr;
  eng::Label* _exp = nullptr;
};

}  // namespace battle
