// The essentials shop tab of the draw screen.
#include "src/draws/QiYuEssentialsPart.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuShops.h"
#include "src/draws/RewardRecord.h"
#include "src/draws/ShopRules.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

// clang-format off
const Element kTab[] = {
  // key     parent  look    at                      anchor   depth
  {"rows",   "root", kGroup, {kHalf, fromEnd(150)},  kCentre, 2},
};
// Laid on each row's board, also on rows without a daily limit, where the line gets no text.
const Element kCountLine[] = {
  {"count",  "root", text(20, kYellow), {px(140), px(30)}, kLeftMiddle, 2},
};
// clang-format on

// How long the sold-out toast shows before the VIP panel opens.
constexpr float kSoldOutToVip = 0.5f;

}  // namespace

// Builds one board per row, starting from the position of the rows group. Here i is the place in
// the list, while r.row is the number that buyEssential takes.
void QiYuEssentialsPart::fill(eng::Node* into, bool slideIn) {
  const eng::Size v = screen().visibleSize();
  const eng::Vec2 first = lay(into, kTab, v)["rows"]->getPosition();
  int i = 0;
  for (const GameDataHelper::EssentialsRow& r : GameDataHelper::getEssentialsRows(screen().playerId())) {
    // The same name goes to shopRow and to the lookup below, so the button is found in either
    // state.
    const char* name = r.soldOut() ? "buybibeibuttondisable" : "buybibeibutton";
    eng::Node* board = qiyushop::shopRow(into, v, i, first, {r.title, r.picture, r.description, name, "购买"}, slideIn);
    Laid more;
    more.add("root", board);
    layMore(more, kCountLine, v);
    more["count"]->setName(textf("bibeicount%i", r.row));
    // With an allowance of 5 and 2 used, the line reads 3/5.
    if (r.counted) more.text("count", textf("今日剩余购买次数:%i/%i", r.allowance - r.used, r.allowance));

    eng::Node* buyButton = board->getChildByName(name);
    auto* price = buyButton->getChildByName<eng::Label*>(textf("shopprice%i", r.row));
    price->setString(textf("%i", r.price));
    // The price text must be set before this, as its width places the icon: a button 160 wide with
    // a price 40 wide gives x = 80 - 20 - 30 = 30.
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("yuanbao.png");
    // Just left of the price, however wide it reads.
    icon->setPosition(buyButton->getContentSize().width / 2 - price->getContentSize().width / 2 - 30,
                      price->getPositionY());
    buyButton->addChild(icon, 2);
    // Copied because the tap comes long after r, a reference into the loop's list, has gone.
    const int row = r.row;
    button(buyButton, r.soldOut() ? std::function<void()>([this] { soldOut(); })
                            : std::function<void()>([this, row] { buy(row); }));
    ++i;
  }
}

// Buys one row and reports the outcome. All outcomes but SoldOut go on to refresh; that one
// returns early and leads to the VIP panel instead.
void QiYuEssentialsPart::buy(int row) {
  const GameDataHelper::EssentialsPurchase p = GameDataHelper::buyEssential(row, screen().playerId());
  switch (p.outcome) {
    case GameDataHelper::ShopPurchase::Bought:
      go::getBonusLayer(&screen(), oneRewardRecord(p.reward.itemId, p.reward.level, p.reward.count));
      break;
    case GameDataHelper::ShopPurchase::NotEnoughYuanbao: Screen::alert("元宝不足"); break;
    case GameDataHelper::ShopPurchase::SoldOut: return soldOut();
    case GameDataHelper::ShopPurchase::NotSaved: Screen::alertNotSaved("购买未能保存，请再试一次"); break;
  }
  refresh();
}

// Reached from a sold-out button and from a purchase that finds the row sold out; the delay leaves
// the toast readable before the panel opens.
void QiYuEssentialsPart::soldOut() {
  Screen::alert("今日剩余购买次数不足，请升级VIP等级");
  screen().after(kSoldOutToVip, [this] { go::vipTeQuanLayer(&screen()); });
}
