#pragma once

#include <map>
#include <memory>
#include <vector>

#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"
#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

namespace ui {
class ScrollArea;
}
namespace eng {
class Scene;
}  // namespace eng
class QiYuDrawPart;
class QiYuEssentialsPart;
class QiYuPointsPart;
class QiYuReveal;

// The QiYuTab the draw screen shows; written by createScene and by a tab tap.
extern int currentqytab;
// Puts the arguments above back as a fresh start has them.
void resetQiYuArguments();

// The draw screen: hero draws (ten-fold, single and free), the essentials
// shop and the points shop on three tabs, and the reveal of a draw's
// results from a chest, which lies over everything else on the screen until
// it closes.  The screen is a shell: each tab is a part of its own, the
// reveal another.
class QiYuScene : public ui::Screen {
 public:
  static eng::Scene* createScene(int tab);
  static QiYuScene* create();
  ~QiYuScene() override;

  // The tab row and the current tab's content.
  void updateQiYuTab();
  // The draw tab's free-draw countdown, rebuilt once a second while it shows.
  void update(float dt) override;

  // The tabs' content.
  void updateQiYuListNode();
  void updateBiBeiListNode();
  void updateJiFenListNode();

  // Opens the reveal of a draw whose results are granted already; a guided
  // draw opens the screen afresh after its one result.
  void showQiYuResultNode(int drawKind, std::vector<GameDataHelper::DrawResult> results, bool guided);
  bool resultShowing() const;

 protected:
  bool prepare() override;
  void build() override;

 private:
  // Empties every tab's content and builds the shown tab's part.
  void showTab(int tab);
  ui::ScrollArea* areaOf(int tab) const;

  ui::Parts _parts;
  ui::TabRow* _tabs = nullptr;
  // The list area of each tab, the shown tab's alone visible.
  std::map<int, ui::ScrollArea*> _areas;
  eng::Node* _drawList = nullptr;  // the draw tab's cards, above its area
  std::unique_ptr<QiYuReveal> _reveal;
  // The free draw is due: the draw tab's red dot.
  bool _freeDue = false;
  QiYuDrawPart& drawPart() const;
  QiYuEssentialsPart& essentialsPart() const;
  QiYuPointsPart& pointsPart() const;
};
