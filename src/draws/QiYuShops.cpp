// The two shop tabs of the draw screen: the essentials shop and the points
// shop, each a list of boards that drags and springs back.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/draws/DrawLook.h"
#include "src/draws/QiYuScene.h"
#include "src/draws/RewardRecord.h"
#include "src/draws/ShopRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

using namespace ui;
using core::textf;
using namespace drawlook;

namespace {

const Element kShopRow[] = {
    // key          parent  look                                           at                       anchor   depth
    {"frame", "root", pic("chengdaojunkuang.png"), {px(20), kHalf}, kLeftMiddle, 2},
    {"title", "root", outlined(30, kYellow, kBlack, 3), {px(140), fromEnd(30)}, kLeftMiddle, 2},
    {"description", "root", wrapped(20, 300), {px(140), fromEnd(55)}, kTopLeft, 2},
    {"buy", "root", pic("tongyongbutton1.png"), {fromEnd(80), kHalf}, kCentre, 2},
    {"caption", "buy", outlined(30, {44, 10, 3}, {250, 210, 117}, 3), {kHalf, kHalf}, kCentre, 2},
    {"price", "buy", text(30), {kHalf, px(-20)}, kCentre, 2},
};
constexpr float kDescriptionHeight = 52;

const Element kCountLine[] = {
    {"count", "root", text(20, kYellow), {px(140), px(30)}, kLeftMiddle, 2},
};

eng::ValueMapList rewardRecords(const GameDataHelper::ShopReward& r) { return oneRewardRecord(r.itemId, r.level, r.count); }

}  // namespace

eng::Node* QiYuScene::shopRow(eng::Node* list, int i, float top, const std::string& title,
                              const std::string& picture, const std::string& description, const char* buttonName,
                              const char* caption) {
  const eng::Size v = visibleSize();
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName("skilldikuang.png");
  board->setAnchorPoint(kTopMiddle);
  const float y = top - 170.f * i;
  board->setPosition(v.width / 2, y);
  list->addChild(board, 2);
  if (_slideIn) {
    // The rows fly in from the left one after another.
    board->setPositionX(-v.width / 2);
    board->runAction(eng::Sequence::create(eng::DelayTime::create(0.02f * i), eng::MoveTo::create(0.2f, {v.width / 2, y})));
  }
  Laid n = lay(board, kShopRow, v);
  n.text("title", title);
  n.text("description", description);
  // Two lines fit between the title and the count line.
  shrinkToHeight(static_cast<eng::Label*>(n["description"]), kDescriptionHeight, 14);
  n.text("caption", caption);
  n["title"]->setName(textf("shoptitle%i", i + 1));
  n["price"]->setName(textf("shopprice%i", i + 1));
  n["buy"]->setName(buttonName);
  n["buy"]->setTag(i + 1);
  if (!picture.empty()) {
    eng::Node* frame = n["frame"];
    eng::Sprite* p = eng::Sprite::createWithSpriteFrameName(picture);
    p->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    if (p->getContentSize().width > 0) p->setScale((frame->getContentSize().width - 20) / p->getContentSize().width);
    frame->addChild(p, 1);
  }
  return board;
}

// ---------------------------------------------------------------- essentials

void QiYuScene::updateBiBeiListNode() {
  _bibeiList->removeAllChildrenWithCleanup(true);
  const float top = visibleSize().height - 150;
  int i = 0;
  for (const GameDataHelper::EssentialsRow& r : GameDataHelper::getEssentialsRows(playerId())) {
    const char* name = r.soldOut() ? "buybibeibuttondisable" : "buybibeibutton";
    eng::Node* board = shopRow(_bibeiList, i, top, r.title, r.picture, r.description, name, "购买");
    Laid more;
    more.add("root", board);
    layMore(more, kCountLine, visibleSize());
    more["count"]->setName(textf("bibeicount%i", r.row));
    if (r.counted) more.text("count", textf("今日剩余购买次数:%i/%i", r.allowance - r.used, r.allowance));

    eng::Node* buy = board->getChildByName(name);
    auto* price = buy->getChildByName<eng::Label*>(textf("shopprice%i", r.row));
    price->setString(textf("%i", r.price));
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("yuanbao.png");
    icon->setPosition(buy->getContentSize().width / 2 - price->getContentSize().width / 2 - 30, price->getPositionY());
    buy->addChild(icon, 2);
    const int row = r.row;
    listButton(buy, r.soldOut() ? std::function<void()>([this] { biBeiSoldOut(); })
                                : std::function<void()>([this, row] { buyBiBei(row); }));
    ++i;
  }
}

void QiYuScene::buyBiBei(int row) {
  const GameDataHelper::EssentialsPurchase p = GameDataHelper::buyEssential(row, playerId());
  switch (p.outcome) {
    case GameDataHelper::ShopPurchase::Bought: go::getBonusLayer(this, rewardRecords(p.reward)); break;
    case GameDataHelper::ShopPurchase::NotEnoughYuanbao: alert("元宝不足"); break;
    case GameDataHelper::ShopPurchase::SoldOut: return biBeiSoldOut();
    case GameDataHelper::ShopPurchase::NotSaved: break;
  }
  updateBiBeiListNode();
}

void QiYuScene::biBeiSoldOut() {
  alert("今日剩余购买次数不足，请升级VIP等级");
  runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                  eng::CallFunc::create([this] { go::vipTeQuanLayer(this); })));
}

// ---------------------------------------------------------------- points

void QiYuScene::updateJiFenListNode() {
  _jifenList->removeAllChildrenWithCleanup(true);
  const eng::Size v = visibleSize();
  const GameDataHelper::PointsShop shop = GameDataHelper::getPointsShop(playerId());
  eng::Node* balance = make(outlined(30, kYellow, kBlack, 3));
  static_cast<eng::Label*>(balance)->setString(textf("少侠共拥有积分：%lli", static_cast<long long>(shop.balance)));
  balance->setName("jifenbalance");
  balance->setAnchorPoint(kTopLeft);
  balance->setPosition(10, v.height - 150);
  _jifenList->addChild(balance, 2);

  int i = 0;
  for (const GameDataHelper::PointsRow& r : shop.rows) {
    eng::Node* board = shopRow(_jifenList, i, v.height - 190, r.title, r.picture, r.description, "buyjifenbutton", "兑换");
    eng::Node* buy = board->getChildByName("buyjifenbutton");
    buy->getChildByName<eng::Label*>(textf("shopprice%i", r.row))->setString(r.priceLabel);
    const int row = r.row;
    listButton(buy, [this, row] { buyJiFen(row); });
    if (r.cardId) {
      // The frame stays as the head's touch area but is not drawn.
      eng::Node* frame = board->getChildByName("frame");
      frame->setOpacity(0);
      frame->setName("xiakehead");
      frame->setTag(r.cardId);
      eng::Sprite* head = GameDataHelper::getCardIconImage(r.cardId, 0, 0, false, false, true, playerId());
      head->setPosition(frame->getPositionX() + frame->getContentSize().width / 2, frame->getPositionY());
      board->addChild(head, 3);
      const int cardId = r.cardId;
      listButton(frame, [this, cardId] { go::xiaKeDetailLayer(this, cardId); });
    }
    ++i;
  }
}

void QiYuScene::buyJiFen(int row) {
  const GameDataHelper::PointsExchangeResult r = GameDataHelper::exchangePoints(row, playerId());
  switch (r.outcome) {
    case GameDataHelper::PointsExchange::Exchanged:
      if (r.reward.count > 0) go::getBonusLayer(this, rewardRecords(r.reward));
      if (r.capped) alert(ResourceKind::kYuanbaoCapNotice);
      break;
    case GameDataHelper::PointsExchange::NotEnoughPoints: alert("积分不足，不能兑换"); break;
    case GameDataHelper::PointsExchange::NotSaved: break;
  }
  updateJiFenListNode();
}
