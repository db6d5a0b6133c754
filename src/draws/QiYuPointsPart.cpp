// The points shop tab of the draw screen.
#include "src/draws/QiYuPointsPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuShops.h"
#include "src/draws/RewardRecord.h"
#include "src/draws/ShopRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// clang-format off
const Element kTab[] = {
  // key       parent  look                               at                       anchor     depth button
  {"balance",  "root", outlined(30, kYellow, kBlack, 3),  {px(10), fromEnd(150)},  kTopLeft,  2,    "jifenbalance"},
  {"rows",     "root", kGroup,                            {kHalf, fromEnd(190)},   kCentre,   2},
};
// clang-format on

}  // namespace

// Reads the shop afresh on each call, so the balance and prices drawn after an exchange are the
// current ones.
void QiYuPointsPart::fill(eng::Node* into, bool slideIn) {
  const eng::Size v = screen().visibleSize();
  const GameDataHelper::PointsShop shop = GameDataHelper::getPointsShop(screen().playerId());
  const Laid tab = lay(into, kTab, v);
  tab.text("balance", textf("少侠共拥有积分：%lli", static_cast<long long>(shop.balance)));
  // Only the position of this node is used, as the top middle of the first board.
  const eng::Vec2 first = tab["rows"]->getPosition();

  int i = 0;
  for (const GameDataHelper::PointsRow& r : shop.rows) {
    eng::Node* board = qiyushop::shopRow(into, v, i, first, {r.title, r.picture, r.description, "buyjifenbutton", "兑换"},
                                         slideIn);
    eng::Node* buy = board->getChildByName("buyjifenbutton");
    // The label is looked up by r.row, while shopRow names it by position, so r.row has to equal i
    // + 1: the third board, i = 2, holds shopprice3.
    buy->getChildByName<eng::Label*>(textf("shopprice%i", r.row))->setString(r.priceLabel);
    // Copied by value, because r refers into shop, which is gone by the time of a tap.
    const int row = r.row;
    button(buy, [this, row] { exchange(row); });
    if (r.cardId) {
      // The frame stays as the head's touch area but is not drawn.
      eng::Node* frame = board->getChildByName("frame");
      frame->setOpacity(0);
      frame->setName("xiakehead");
      frame->setTag(r.cardId);
      eng::Sprite* head = GameDataHelper::getCardIconImage(r.cardId, 0, 0, false, false, true, screen().playerId());
      // The frame is anchored at its left middle, so half its width is added to x and y stays: for
      // a frame at x 20 and 100 wide, the head is centred on 70.
      head->setPosition(frame->getPositionX() + frame->getContentSize().width / 2, frame->getPositionY());
      board->addChild(head, 3);
      const int cardId = r.cardId;
      button(frame, [this, cardId] { go::xiaKeDetailLayer(&screen(), cardId); });
    }
    ++i;
  }
}

void QiYuPointsPart::exchange(int row) {
  const GameDataHelper::PointsExchangeResult r = GameDataHelper::exchangePoints(row, screen().playerId());
  switch (r.outcome) {
    case GameDataHelper::PointsExchange::Exchanged:
      // The reward layer and the cap notice are tested apart, so one exchange may bring both.
      if (r.reward.count > 0)
        go::getBonusLayer(&screen(), oneRewardRecord(r.reward.itemId, r.reward.level, r.reward.count));
      if (r.capped) Screen::alert(ResourceKind::kYuanbaoCapNotice);
      break;
    case GameDataHelper::PointsExchange::NotEnoughPoints: Screen::alert("积分不足，不能兑换"); break;
    case GameDataHelper::PointsExchange::NotSaved: Screen::alertNotSaved("兑换未能保存，请再试一次"); break;
  }
  // Runs after a refusal too; it empties the tab, the tapped button included, and fills it again
  // without the fly-in.
  refresh();
}
