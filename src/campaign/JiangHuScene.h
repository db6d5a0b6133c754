#pragma once

#include <array>

#include "src/ui/Screen.h"

namespace eng {
class Scene;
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

  eng::Node* chapterList() const { return _chapterList; }
  float scrollLimit() const { return _scrollLimit; }
  int selectedDifficulty(int beast) const { return _selected[beast - 1]; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  void bindButton(eng::Node* node);
  void tapped(eng::Node* node);
  void dailyTapped(const std::string& name, int tag);
  void fight(int beast);

  eng::Node* _tabRow = nullptr;
  eng::Node* _chapterList = nullptr;
  eng::Node* _dailyPanel = nullptr;
  float _scrollLimit = 0;
  bool _dragged = false;
  eng::Vec2 _last;
  std::array<int, 4> _selected{1, 1, 1, 1};
  std::array<int, 4> _cleared{0, 0, 0, 0};
  bool _animateBeasts = false;
  bool _noRedDot = true;
};
