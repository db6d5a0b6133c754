#pragma once

#include <array>
#include <functional>

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}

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
// and the quick formation, and switch the line-up.
class HomeScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static HomeScene* create();

  // ---- The turntable
  // Rebuilds it from the database at the base angles.
  void updateXiaKes();
  // Places the six slots for an angle offset in degrees.
  void updateXiaKes(float angleOffset);
  static eng::Vec2 getXiaKePosByRotateAngle(float a, float b, float angle);
  float rotateOffset() const { return _rotateOffset; }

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
  // The hub's touch rule for a node: a drag from it turns the turntable; a
  // touch that did not move and ends inside runs the action.
  void bindHubTouch(eng::Node* node, std::function<void()> action);
  // The pane under the hub whose drags turn the heroes.
  void addTurntable();
  void addHeroSlot(int slot, int cardId, int position, int grade, int zhiye, const std::string& name);
  void addEmptySlot(int slot, bool open);
  // Empties a panel's root (making it on first use) and lays the shade and
  // the panel's back; returns the back.
  eng::Node* openPanel(eng::Node*& panelRoot, const char* back);
  void switchSound(int button);
  void requestAd();

  std::array<eng::Label*, 4> _zhenRongLabels{};
  eng::Node* _xiaKesNode = nullptr;
  ui::ScrollArea* _turntable = nullptr;
  float _turnOffset = 0;
  float _rotateOffset = 0;
  eng::Node* _jiangHuQuWenNode = nullptr;
  eng::Node* _bianQiangNode = nullptr;
  eng::Node* _sheZhiNode = nullptr;
};
