/*
 * Shows the current line-up on a three by three grid and lets the player rearrange it by dragging
 * heads. Cells take the touches, and the head to move is found through its tag, which is its
 * position plus kHeadTag. On release the target position is worked out from the touch point and
 * handed to moveLineupHero; the nodes and their tags then follow its answer. Tags therefore have
 * to match the stored positions at all times, or the next drag would move the wrong hero.
 */
#include "src/battleflow/RapidBuZhenLayer.h"

#include "engine/actions/ActionInterval.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GameDisplay.h"
#include "src/battleflow/FormationRules.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"

namespace {

using namespace ui;

// The offset keeps heads (991..999) apart from cells (1..9), as both are children of root and
// heads are looked up there by tag.
constexpr int kHeadTag = 990;  // a head carries its position plus this
constexpr int kCellDepth = 4;
constexpr int kHeadDepth = 5;
// Above the other heads, so a dragged one is not hidden while it passes over them.
constexpr int kPickedDepth = 10;

const Element kPanel[] = {
    {"panel", "root", pic("buzhendi.png"), {kHalf, kHalf}, kCentre, 2},
    {"close", "panel", pic("guanbi.png"), {fromEnd(30), fromEnd(20)}, kCentre, 2, "closebutton"},
    {"buzhentitle", "panel", text(30, {255, 255, 255}, "快速布阵"), {kHalf, fromEnd(40)}, kCentre, 2},
    {"hint", "panel", pic("tuodongzi.png"), {kHalf, fromEnd(700)}, kCentre, 2},
};
const char* const kRowBanners[] = {"qianjunqian.png", "zhongjunqian.png", "houjunqian.png"};

}  // namespace

RapidBuZhenLayer* RapidBuZhenLayer::createLayer() { return create(); }

RapidBuZhenLayer* RapidBuZhenLayer::create() { return eng::createAutoreleased<RapidBuZhenLayer>(); }

// Positions run row by row from the top left. At a width of 640, position 5 is row 1, column 1
// counted from 0: x = 320 * 1 / 2 + 160 = 320, and y = height - 540.
eng::Vec2 RapidBuZhenLayer::cellPoint(int p) const {
  const int row = (p - 1) / 3, column = (p - 1) % 3;
  return {(visibleSize().width - 320) * column / 2 + 160, visibleSize().height - 340 - 200.f * row};
}

// Returns 0 for a point in the gaps between cells or on the edge of a window. With height h, the
// point (330, h - 500) lies in column 2 and row 2, which gives (2 - 1) * 3 + 2 = 5; x = 240 lies
// between two columns and gives 0.
int RapidBuZhenLayer::getZhenWeiByPos(const eng::Vec2& at) const {
  const float h = visibleSize().height;
  int column = 0;
  if (at.x > 100 && at.x < 220) column = 1;
  else if (at.x > 260 && at.x < 380) column = 2;
  else if (at.x > 420 && at.x < 540) column = 3;
  if (column == 0) return 0;
  int row = 0;
  if (at.y > h - 400 && at.y < h - 270) row = 1;
  else if (at.y > h - 600 && at.y < h - 470) row = 2;
  else if (at.y > h - 800 && at.y < h - 670) row = 3;
  if (row == 0) return 0;
  return (row - 1) * 3 + column;
}

void RapidBuZhenLayer::build() {
  const Laid laid = lay(root(), kPanel, visibleSize());
  eng::Node* panel = laid["panel"];
  const eng::Size ps = panel->getContentSize();
  for (int r = 0; r < 3; ++r) {
    const float y = ps.height - 100 - 200.f * r;
    eng::Sprite* banner = eng::Sprite::createWithSpriteFrameName(kRowBanners[r]);
    banner->setPosition(ps.width / 2, y);
    panel->addChild(banner, 2);
    eng::Sprite* band = eng::Sprite::createWithSpriteFrameName("buzhendiheidi.png");
    band->setPosition(ps.width / 2, y - 90);
    panel->addChild(band, 2);
  }
  for (int p = 1; p <= 9; ++p) {
    eng::Sprite* cell = eng::Sprite::createWithSpriteFrameName("buzhentouxiangdi.png");
    cell->setName("cardicon");
    cell->setTag(p);
    cell->setPosition(cellPoint(p));
    // Cells and heads hang on root, not on the panel, so cellPoint() serves both.
    root()->addChild(cell, kCellDepth);
    bindCell(cell);
  }
  const std::vector<GameDataHelper::HeroHead> heads = GameDataHelper::getLineupHeads(g_currentzhenrong, playerId());
  for (int p = 1; p <= 9; ++p) {
    const GameDataHelper::HeroHead& h = heads[static_cast<size_t>(p - 1)];
    // An empty position gets a cell but no head, so there is nothing to pick up there.
    if (h.cardId <= 0) continue;
    eng::Node* head = GameDataHelper::getCardIconImage(h.cardId, h.grade, h.stars, true, true, false, playerId());
    head->setName("buzhenhead");
    head->setTag(p + kHeadTag);
    head->setPosition(cellPoint(p) + eng::Vec2(0, 10));
    root()->addChild(head, kHeadDepth);
  }
  eng::Sprite* confirm = goldButton("confirmbutton", "确定", 28);
  confirm->setPosition(ps.width / 2, ps.height - 770);
  panel->addChild(confirm, 2);
  // Both buttons do the same, because each drop has already stored its move and nothing is left to
  // confirm or undo.
  onTap(laid["close"], [this] { finish(); });
  onTap(confirm, [this] { finish(); });
}

void RapidBuZhenLayer::finish() { close(Notify::kRapidZhenRongClose); }

void RapidBuZhenLayer::bindCell(eng::Node* cell) {
  ui::TouchHandlers h;
  h.began = [this, cell](const eng::Vec2& at) {
    // Clears what an earlier touch left behind before any early return. On an empty cell _picked
    // stays null, and the handlers below then do nothing.
    _picked = nullptr;
    _dragging = false;
    _last = at;
    if (!tapsEnabled() || !eng::touchInside(cell, at)) return false;
    if (GameDataHelper::getZhenWeiCardId(cell->getTag(), g_currentzhenrong, playerId()) > 0) {
      _picked = root()->getChildByTag(cell->getTag() + kHeadTag);
      if (_picked) {
        _pickedFrom = _picked->getPosition();
        _picked->setScale(1.1f);
        _picked->setLocalZOrder(kPickedDepth);
      }
    }
    return true;
  };
  h.moved = [this](const eng::Vec2& at) {
    // A touch that reports the same point again is not a drag, so holding a head still and letting
    // go never reaches drop().
    if (!_picked || at == _last) return;
    _dragging = true;
    // Moves by the difference from the last point, so the head keeps its offset from the finger
    // and does not jump to centre on it.
    _picked->setPosition(_picked->getPosition() + (at - _last));
    _last = at;
  };
  h.ended = [this](const eng::Vec2& at, bool) {
    eng::Node* head = _picked;
    _picked = nullptr;
    if (!head) return;
    head->setScale(1.f);
    head->setLocalZOrder(kHeadDepth);
    // The scale and depth are restored for a plain tap as well; only a real drag may change the
    // line-up.
    if (_dragging) drop(head, at);
  };
  onTouch(cell, std::move(h));
}

void RapidBuZhenLayer::drop(eng::Node* head, const eng::Vec2& at) {
  const int to = getZhenWeiByPos(at);
  const int from = head->getTag() - kHeadTag;
  // Looked up before any tag changes, while the target's tag still belongs to the hero standing
  // there.
  eng::Node* other = to > 0 ? root()->getChildByTag(to + kHeadTag) : nullptr;
  const GameDataHelper::FormationMove m =
      to == 0 ? GameDataHelper::FormationMove::Unchanged
              : GameDataHelper::moveLineupHero(g_currentzhenrong, from, to, playerId());
  // Covers a release outside the grid, a drop on the starting cell and a move that was not saved.
  // The head slides back and keeps its tag.
  if (m == GameDataHelper::FormationMove::Unchanged) {
    head->runAction(eng::MoveTo::create(0.2f, _pickedFrom));
    return;
  }
  if (m == GameDataHelper::FormationMove::Swapped && other) {
    other->runAction(eng::MoveTo::create(0.2f, _pickedFrom));
    // In a swap from 2 to 5 this head goes from tag 995 to 992, and the dragged one below from 992
    // to 995.
    other->setTag(from + kHeadTag);
  }
  // Ends on the centre of the target cell with the same 10 point lift that build() gives, wherever
  // in the cell it was released.
  head->runAction(eng::MoveTo::create(0.2f, cellPoint(to) + eng::Vec2(0, 10)));
  head->setTag(to + kHeadTag);
}
