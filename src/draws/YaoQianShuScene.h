#pragma once

#include "src/draws/MoneyTreeRules.h"
#include "src/ui/Screen.h"

namespace eng {
class Label;
class Scene;
}  // namespace eng

// The money tree: three buttons water it for yuanbao, widening the yield of
// the next shake; the shake button pays a random yield and starts the
// waterings again, as many times a day as the VIP level allows.
class YaoQianShuScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static YaoQianShuScene* create();

  // One watering can pouring over the tree.
  void runJiaoShuiAnimation();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void water(GameDataHelper::Watering how);
  void shake();
  void showFigures();

  eng::Label* _yieldLabel = nullptr;
  eng::Label* _shakesLeftLabel = nullptr;
};
