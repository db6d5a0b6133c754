#pragma once

#include <map>

#include "src/dungeon/CityRules.h"
#include "src/ui/Screen.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng
namespace ui {
class ScrollArea;
}

// The dungeon city list: the 60 cities on a zigzag carousel that a drag
// turns, each with today's attempts; the next city to clear is entered from
// here, a cleared one entered again or swept with the VIP right.
class DiXiaChengLevelScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static DiXiaChengLevelScene* create();

  // The city's sprite, once it has come into view (tests).
  eng::Sprite* citySprite(int city) const;

 protected:
  bool prepare() override;
  void build() override;

 private:
  void buildCity(eng::Node* row, int city);
  // The carousel at the list's offset: every city's scale and place, by its height.
  void placeCities(float offset);
  void updateSpriteScaleAndPos(eng::Sprite* city);
  void enter(int city);
  void sweep(int city);
  void vipPanelSoon();

  GameDataHelper::CityList _view;  // read once a build
  ui::ScrollArea* _list = nullptr;
  float _baseOffset = 0;
  float _offset = 0;
  std::map<int, eng::Sprite*> _cities;
};
