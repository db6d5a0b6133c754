#pragma once

#include <vector>

#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"

namespace eng {
class Label;
class Node;
}  // namespace eng
namespace ui {
class Screen;
}

// The reveal of a draw over the draw screen: a chest drops onto the
// darkened screen and opens, and the results, granted already, come out
// one a tap.  While it is up it takes every touch of the screen.
class QiYuReveal {
 public:
  // `into` lies above everything else of the screen.
  QiYuReveal(ui::Screen& screen, eng::Node* into);

  // Opens the reveal of these results; a guided draw opens the screen
  // afresh after its one result.
  void showQiYuResultNode(int drawKind, std::vector<GameDataHelper::DrawResult> results, bool guided);
  bool showing() const { return _showing; }

 private:
  void runOpenBaoXiangAni();
  void getOneResult();
  void showResult(const GameDataHelper::DrawResult& r);
  void showGetCard(const GameDataHelper::DrawResult& hero);
  void tapped();
  void close();

  ui::Screen& _screen;
  eng::Node* _into;
  eng::Label* _count = nullptr;
  bool _showing = false;
  int _drawKind = DrawKind::Single;
  int _left = 0;
  std::vector<GameDataHelper::DrawResult> _results;
  size_t _shown = 0;
  bool _guided = false;
  // A result takes half a second before a tap may take the next one out.
  bool _tapReady = false;
};
