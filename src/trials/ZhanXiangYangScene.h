#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The city defence: the best wave and today's tries, the start of a defence
// of up to 200 waves, yuanbao for every five waves of the best wave, the
// VIP-gated sweep up to the best wave and the defence's leaderboard.
class ZhanXiangYangScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static ZhanXiangYangScene* create();

  void updateZuiGaoCengJiangLi();
  void updateYiJianSaoDang();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void startDefence();
  void sweep();
  void refuse(const char* toast);
};
