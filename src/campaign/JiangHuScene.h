#pragma once

#include <array>
#include <functional>

#include "src/ui/Screen.h"

namespace eng {
class Scene;
class Sprite;
}
namespace ui {
class Laid;
class ScrollArea;
class TabRow;
}  // namespace ui
namespace GameDataHelper {
struct ChapterRow;
}

// The campaign hub: tabs of the elite line, the main line and the daily
// beasts; under them a dragged list of chapters or the daily panel.  The
// tab shown is g_currentfubentype.
class JiangHuScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static JiangHuScene* create();

  void setUpFuBenTab();
  void updateChapterFuBenList();
  void updateRiChangFuBen();

  eng::Node* chapterList() const;
  ui::ScrollArea* chapterArea() const { return _chapters; }
  float scrollLimit() const;
  int selectedDifficulty(int beast) const { return _selected[beast - 1]; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  // One chapter of the list, built when it comes into view.
  void addChapter(eng::Node* holder, const GameDataHelper::ChapterRow& row, int index, const eng::Vec2& place,
                  bool elite, int chapterStars);
  void placeChapterButton(const ui::Laid& n, eng::Sprite* button, int chapter, std::function<void()> action);
  bool anyBeastDot() const;
  void fight(int beast);
  void selectDifficulty(int beast, int difficulty);

  ui::TabRow* _tabs = nullptr;
  ui::ScrollArea* _chapters = nullptr;
  eng::Node* _dailyPanel = nullptr;
  std::array<int, 4> _selected{1, 1, 1, 1};
  std::array<int, 4> _cleared{0, 0, 0, 0};
  bool _animateBeasts = false;
  // Rows built while the list opens slide in; later ones stand in place.
  bool _sliding = false;
};
