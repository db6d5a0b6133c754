#pragma once

#include <array>
#include <memory>

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

class HomeCarousel;
class HomePowerUpPanel;
class HomeQuWenPanel;
class HomeSettingsPanel;

namespace eng {
class Label;
class Scene;
}  // namespace eng

// The home hub, the screen between activities.  Every entry builds it anew,
// and the build does the hub's bookkeeping: the home track, the server-time
// layer, the app-status picture, the start of guide 1 for a player who has
// not finished it, the bottom menu, the new-day reset, the top bar and the
// line-up in use.  At its centre a turntable of six slots shows the heroes
// of that line-up; its buttons open the other screens, three pop-up panels
// and the quick formation, and switch the line-up.  The turntable and each
// panel are classes of their own; the hub is their shell.
class HomeScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static HomeScene* create();
  ~HomeScene() override;

  // ---- The turntable
  // Rebuilds it from the database at the base angles.
  void updateXiaKes();
  // Places the six slots for an angle offset in degrees.
  void updateXiaKes(float angleOffset);
  static eng::Vec2 getXiaKePosByRotateAngle(float a, float b, float angle);
  float rotateOffset() const;

  // ---- Buttons
  void menuRiChangHuoDongCallBack();
  void menuShouChongCallBack();
  void menuSettingCallBack();
  void menuBeiBaoCallBack();
  void menuBianQiangCallBack();
  void menuTianShuCallBack();
  void menuBuZhenCallBack();
  // The line-up choice, 1 to 4.
  void menuZhenRongCallBack(int zhenrong);
  // Callbacks no button is bound to.
  void menuYaoQianShuCallBack();
  void menuJiangHuQuWenCallBack();
  void menuMianFeiYuanBaoCallBack();
  void menuXinShouHelpCallBack();
  void menuPaiHangCallBack();

  // ---- Panels
  void updateSheZhi();
  void showBianQiang();
  void updateJiangHuQuWen();
  // A watched ad: its points (nothing in the game posts the notice yet).
  void quWenGuanKanOK();
  // The quick formation closed: the turntable shows the new positions.
  void rapidZhenRongClose();

  // Drops the game data and starts over from the loading screen; no
  // button leads here.
  void dropTablesAndReload();

  eng::Label* zhenRongLabel(int zhenrong) const;

 protected:
  bool prepare() override;
  void build() override;

 private:
  void addButtons();

  std::array<eng::Label*, 4> _zhenRongLabels{};
  std::unique_ptr<HomeCarousel> _carousel;
  std::unique_ptr<HomeSettingsPanel> _settings;
  std::unique_ptr<HomePowerUpPanel> _powerUp;
  std::unique_ptr<HomeQuWenPanel> _quWen;
};
