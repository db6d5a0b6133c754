#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"
#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}
namespace eng {
class Label;
class Scene;
}  // namespace eng

// The QiYuTab the draw screen shows; written by createScene and by a tab tap.
extern int currentqytab;
// Puts the arguments above back as a fresh start has them.
void resetQiYuArguments();

// The draw screen: hero draws (ten-fold, single and free), the essentials
// shop and the points shop on three tabs, and the reveal of a draw's
// results from a chest, which lies over everything else on the screen until
// it closes.  The draw tab's free-draw countdown is rebuilt once a second.
class QiYuScene : public ui::Screen {
 public:
  static eng::Scene* createScene(int tab);
  static QiYuScene* create();

  // The tab row and the current tab's content.
  void updateQiYuTab();
  void update(float dt) override;

  // The tabs' content.
  void updateQiYuListNode();
  void updateBiBeiListNode();
  void updateJiFenListNode();

  // The reveal of the draw in _drawKind with _results.
  void showQiYuResultNode();
  bool resultShowing() const { return _resultShowing; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  // A node of a tab's content that acts on a tap; on the shop tabs a touch
  // that moves drags the list instead and never taps.
  eng::Node* listButton(eng::Node* node, std::function<void()> action);
  // The list area of the tab shown, which its buttons are bound on.
  ui::ScrollArea* shownArea() const;

  // The draw tab.
  void startQiYu(int drawKind);
  void xinShouGuideTapped();

  // The reveal.
  void runOpenBaoXiangAni();
  void getOneResult();
  void showResult(const GameDataHelper::DrawResult& r);
  void showGetCard(const GameDataHelper::DrawResult& hero);
  void showGetResource(int kind, int level, int count);
  void revealTapped();
  void closeReveal();

  // The shops.
  eng::Node* shopRow(eng::Node* list, int i, float top, const std::string& title, const std::string& picture,
                     const std::string& description, const char* buttonName, const char* caption);
  void buyBiBei(int row);
  void biBeiSoldOut();
  void buyJiFen(int row);

  eng::Node* _qiyuList = nullptr;   // the draw tab
  eng::Node* _resultNode = nullptr; // the reveal, above the bars
  eng::Node* _tabNode = nullptr;
  eng::Node* _bibeiList = nullptr;
  eng::Node* _jifenList = nullptr;
  eng::Label* _resultCount = nullptr;

  // The reveal: the draw's results, granted already, and how many are out.
  bool _resultShowing = false;
  int _drawKind = DrawKind::Single;
  int _resultsLeft = 0;
  std::vector<GameDataHelper::DrawResult> _results;
  size_t _shown = 0;
  bool _guided = false;   // the guide's draw: the screen opens afresh after it
  bool _tapReady = false;
  // The free draw's countdown, rebuilt once a second while it shows.
  float _secondTimer = 0;
  bool _countdown = false;
  bool _slideIn = false;            // the shop rows fly in at this build
  bool _bottomMenuRefresh = false;  // no free-draw dot drawn so far in this build

  // How far a released shop list may rest above its start.
  static constexpr float kEssentialsScroll = 320;
  static constexpr float kPointsScroll = 520;
  ui::ScrollArea* _drawArea = nullptr;
  ui::ScrollArea* _bibeiArea = nullptr;
  ui::ScrollArea* _jifenArea = nullptr;
};
