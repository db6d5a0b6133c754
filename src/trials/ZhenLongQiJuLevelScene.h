#pragma once

#include "src/trials/ChessTowerRules.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The chess-floor tower: the current group of three floors and its chest on
// a chain, floors up to the best cleared at a tap, higher ones fought by the
// chess line-up through the pre-battle screen; the best-floor rewards, the
// restart of the run, the sweep and the tower's leaderboard.
class ZhenLongQiJuLevelScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static ZhenLongQiJuLevelScene* create();

  // Rebuilds the tower view from the database.
  void updateLevelContent();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void buildControls(const ui::Laid& n, const GameDataHelper::TowerView& v);
  void buildChain(const ui::Laid& n, const GameDataHelper::TowerView& v);
  void buildRow(eng::Node* chain, int index, const GameDataHelper::TowerRow& row);
  void tapFloor(eng::Node* backing, int floor);
  void tapChest(eng::Node* backing, int chest);
  void preBattle(int floor);
  void openBestFloorRewards();
  void openRestart();
  void restart();
  void openSweep();
  void vipLater();

  bool _firstBuild = true;
};
