// The level tab: pill boards, MAX, the experience bar and the pill dialog.
#include "src/heroes/XiaKeLevelPart.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailArea.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

namespace {

using colour::kBlack;

// Shared by the single pill and MAX, so both report a failed save in the same words.
constexpr const char* kPillNotSaved = "升级未能保存，请再试一次";
using colour::kGreen;
using colour::kWhite;
using colour::kYellow;

// Indexed directly by pill level, 1 to 4. Entry 0 is only a filler, so a level must have been
// chosen before this is read.
const char* const kPillBoards[5] = {"", "lvdaojunkuang.png", "landaojunkuang.png", "zidaojunkuang.png",
                                    "chengdaojunkuang.png"};

// clang-format off
// Over the four pill boards, the hint, then the bar with MAX short of its end (clear of the right panel's title
// below), between the hint and the attribute panel's titles.
const Element kTab[] = {
  // key          parent   look                                         at                         anchor   depth button
  {"pill",        "board", kGroup,                                      {kHalf, kHalf},            kCentre, 2},
  {"pillcount",   "board", outlined(26, kGreen, kBlack, 3),             {kHalf, px(20)},           kCentre, 3, "jingyandancount"},
  {"hint",        "root",  text(24, kWhite, "点击使用经验丹升级，下方“MAX”一键升级"), {kHalf, fromEnd(775)}, kCentre, 2},
  {"bar",         "root",  kGroup,                                      {px(0),  fromEnd(815)},    kCentre, 2},
  // From the bar's right end.
  {"max",         "root",  pic("tongyongzuida.png"),                    {px(-40), fromEnd(815)},   kCentre, 3, "explevelupmaxbutton"},
};

// The purchase dialog over a shade: the pill's board, its name and price,
// the quantity between minus and plus, MAX and the purchase button.
const Element kDialog[] = {
  // key          parent    look                                  at                          anchor       depth button
  {"shade",       "root",   pic("blackshader.png"),               {kHalf, kHalf},             kCentre,     1, "buyexpdanshade"},
  {"panel",       "root",   pic("tongyongpopupback.png"),         {kHalf, kHalf},             kCentre,     2, "buyexpdanpanel"},
  {"title",       "panel",  outlined(36, kWhite, kBlack, 3, "购买经验丹"), {kHalf, fromEnd(35)}, kCentre,     2},
  {"close",       "panel",  pic("guanbi.png"),                    {fromEnd(30), fromEnd(20)}, kCentre,     2, "buyexpdanclosebutton"},
  {"board",       "panel",  kGroup /* the pill's own */,           {px(100), fromEnd(220)},    kCentre,     2},
  {"pill",        "board",  pic("expdan.png"),                    {kHalf, kHalf},             kCentre,     2},
  {"name",        "panel",  text(26),                             {px(160), fromEnd(150)},    kLeftMiddle, 2, "buyexpdanname"},
  {"pricecaption","panel",  text(26, kYellow, "购买价格:"),       {px(160), fromEnd(210)},    kLeftMiddle, 2},
  {"yuanbao",     "panel",  pic("yuanbao.png"),                   {px(320), fromEnd(210)},    kCentre,     2},
  {"price",       "panel",  text(26, kYellow),                    {px(380), fromEnd(210)},    kLeftMiddle, 2, "buyexpdanprice"},
  {"rule",        "panel",  pic("tongyongfenggexian.png"),        {px(160), fromEnd(230)},    kLeftMiddle, 2},
  {"minus",       "panel",  pic("tongyongjianhao.png"),           {px(160), fromEnd(290)},    kLeftMiddle, 2, "buyexpdanminusbutton"},
  {"box",         "panel",  pic("tongyongshuziback.png"),         {px(220), fromEnd(290)},    kLeftMiddle, 2},
  {"quantity",    "box",    text(26),                             {kHalf, kHalf},             kCentre,     2, "buyexpdanquantity"},
  {"plus",        "panel",  pic("tongyongjiahao.png"),            {px(420), fromEnd(290)},    kLeftMiddle, 2, "buyexpdanaddbutton"},
  {"most",        "panel",  pic("tongyongzuida.png"),             {px(515), fromEnd(290)},    kCentre,     2, "buyexpdanmaxbutton"},
};
// The purchase button, a gold one made in code, under them.
const Element kPurchase[] = {
  {"yes",         "panel",  kGroup,                               {kHalf, fromEnd(390)},      kCentre,     2},
};
// clang-format on

}  // namespace

// Draws one board for each pill level. What a tap does is fixed here by the count held: a board
// with pills uses one, an empty board opens the purchase dialog. The tab must therefore be redrawn
// whenever the counts change, as usePill, maxLevelUp and the purchase all see to.
void XiaKeLevelPart::build(eng::Node* into) {
  XiaKeDetailScene& s = _owner;
  const eng::Size v = s.visibleSize();
  // One answer for the hero as a whole, so either all four boards carry the dot or none does,
  // whatever each holds.
  const bool dotted = s.heroDots().levelUp(currentcardid);
  const Element& first = heroes::detailRow("firstboard");
  const Element& last = heroes::detailRow("lastboard");
  for (int i = 0; i < 4; ++i) {
    const int level = i + 1;
    eng::Sprite* board = s.addSprite(into, kPillBoards[level], first);
    // Pill level 1 lies on the first row's place and level 4 on the last row's, with levels 2 and
    // 3 at thirds between them.
    board->setPosition(heroes::spread(first.at, last.at, v, i, 3));
    board->setTag(level);
    const int count = GameDataHelper::heldPills(level, s.playerId());
    s.addSprite(board, count > 0 ? "expdan.png" : "daojujia.png", heroes::row(kTab, "pill"));
    if (dotted) s.dot(board);
    if (count > 0) {
      board->setName("jingyandanbutton");
      const Element& countRow = heroes::row(kTab, "pillcount");
      // The cast holds because the pillcount row has a text look, for which make yields a label;
      // giving that row a picture would break it.
      eng::Label* n = heroes::place(board, static_cast<eng::Label*>(ui::make(countRow.look)), countRow, v);
      n->setString(textf("x%i", count));
      s.button(board, [this, level] { tapped(false, level); });
    } else {
      board->setName("addjingyandanbutton");
      // Buying does not pass through the level gate in tapped, so pills can be bought for a hero
      // who cannot use them yet.
      s.button(board, [this, level] {
        _pillLevel = level;
        // The quantity carries over from the last time the dialog was open, even for another pill
        // level: 5 stays 5. Only 0, which MAX leaves when nothing can be afforded, is lifted to 1.
        if (_quantity == 0) _quantity = 1;
        showPillDialog();
      });
    }
  }
  const Element& hint = heroes::row(kTab, "hint");
  heroes::place(into, ui::make(hint.look), hint, v);
  const GameDataHelper::HeroExperienceBar exp = GameDataHelper::getExperienceBar(s._hero, s.playerId());
  const Element& bar = heroes::row(kTab, "bar");
  heroes::bar(into, heroes::point(bar.at, v), bar.depth, textf("%i", s._hero.level), exp.fill, exp.text, "jingyan");
  const Element& maxRow = heroes::row(kTab, "max");
  eng::Sprite* max = heroes::place(into, eng::Sprite::createWithSpriteFrameName(maxRow.look.name), maxRow, v);
  max->setScale(0.8f);
  // Made only to measure the bar's background and never added to the screen. The row's x is an
  // offset from the bar's right end, so with a background 600 wide MAX would move from -40 to 560.
  // The addition must come after place, which sets that offset.
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("jingyandi.png");
  max->setPositionX(back->getContentSize().width + max->getPositionX());
  // The 0 is no pill level; tapped ignores the second argument when max is true.
  s.button(max, [this] { tapped(true, 0); });
}

// The one gate for both ways of levelling. It is asked at the tap rather than when the tab is
// drawn, so the boards and MAX stay tappable and a refusal can name its reason. Only Open goes on,
// to maxLevelUp or usePill.
void XiaKeLevelPart::tapped(bool max, int pillLevel) {
  switch (GameDataHelper::heroLevelGate(_owner._hero, _owner.playerId())) {
    case GameDataHelper::LevelGate::FeatureClosed: return ui::Screen::alert("主角4级开放侠客升级功能");
    case GameDataHelper::LevelGate::AtPlayerLevel: return ui::Screen::alert("侠客等级不能超过主角等级");
    case GameDataHelper::LevelGate::AtCap: return ui::Screen::alert("侠客已升值最高等级");
    case GameDataHelper::LevelGate::Open: break;
  }
  if (max) return maxLevelUp();
  usePill(pillLevel);
}

// Uses a single pill. A level gained plays the animation and goes through afterChange, as it does
// for MAX. Any result other than Levelled or NotSaved just redraws the tab, which brings the pill
// count and the bar up to date.
void XiaKeLevelPart::usePill(int pillLevel) {
  const GameDataHelper::PillUse use = GameDataHelper::useExperiencePill(pillLevel, currentcardid, _owner.playerId());
  if (use == GameDataHelper::PillUse::NotSaved) return ui::Screen::alertNotSaved(kPillNotSaved);
  if (use == GameDataHelper::PillUse::Levelled) {
    _owner.runShengJiAni();
    return _owner.afterChange();
  }
  _owner.updateTabContent();
}

// Spends pills towards the cap in one call, so there is one result and at most one animation
// however many levels are gained. NoPills needs its own alert here because MAX is offered even
// when all four counts are 0, whereas usePill is reached only from a board drawn with pills on it.
void XiaKeLevelPart::maxLevelUp() {
  switch (GameDataHelper::useExperiencePillsToCap(currentcardid, _owner.playerId())) {
    case GameDataHelper::PillUse::Levelled:
      _owner.runShengJiAni();
      _owner.afterChange();
      break;
    case GameDataHelper::PillUse::Gained: _owner.updateTabContent(); break;
    case GameDataHelper::PillUse::NoPills: ui::Screen::alert("没有可用的经验丹，不能升级"); break;
    case GameDataHelper::PillUse::NotSaved: ui::Screen::alertNotSaved(kPillNotSaved); break;
  }
}

// Draws the dialog anew from _pillLevel and _quantity. The minus, plus and MAX buttons change
// _quantity and call this again, which keeps the number and the total price in agreement.
// _pillLevel must be 1 to 4 beforehand, since it picks the board picture.
void XiaKeLevelPart::showPillDialog() {
  XiaKeDetailScene& s = _owner;
  eng::Node* dialog = s._pillDialog;
  // An empty node is a closed dialog: the close button and a successful purchase do just this.
  // Here it also keeps a redraw from stacking a second panel on the first.
  dialog->removeAllChildren();
  const eng::Size v = s.visibleSize();
  // The table is constant and shared, so it is copied for each drawing and only the copy's board
  // row gets the picture for this pill level. The row is found by its key, so rows may be
  // reordered but this key must stay.
  std::array<Element, std::size(kDialog)> rows;
  std::copy(std::begin(kDialog), std::end(kDialog), rows.begin());
  for (Element& r : rows)
    if (std::strcmp(r.key, "board") == 0) r.look = pic(kPillBoards[_pillLevel]);
  const Laid n = lay(dialog, rows.data(), rows.size(), v);
  eng::Sprite* shade = n.sprite("shade");
  shade->setOpacity(180);
  const eng::Size ss = shade->getContentSize();
  // Stretches the shade to the screen plus 10 units each way: a picture 100 wide on a screen 750
  // wide is scaled by 7.6. A size of 0 would mean dividing by zero, so the shade then keeps its
  // own scale.
  if (ss.width > 0 && ss.height > 0) shade->setScale((v.width + 10) / ss.width, (v.height + 10) / ss.height);
  // The empty action means that a tap on the shade does not close the dialog; only the close
  // button or a completed purchase does.
  s.button(shade, [] {});
  const int price = GameDataHelper::pillPrice(_pillLevel);
  s.button(n["close"], [dialog] { dialog->removeAllChildren(); });
  n.text("name", textf("%i级经验丹  Exp+%i", _pillLevel, GameDataHelper::pillExperience(_pillLevel)));
  // The total, not the price of one: 3 pills at 20 show 60.
  n.text("price", textf("%i", _quantity * price));
  s.button(n["minus"], [this] {
    // Stops at 1. It also catches the 0 that MAX can leave, so the count never turns negative.
    if (_quantity < 2) return ui::Screen::alert("最少购买1颗经验丹");
    --_quantity;
    showPillDialog();
  });
  n.text("quantity", textf("%i", _quantity));
  // Does not look at the player's yuanbao. A quantity beyond it is turned down at the purchase,
  // with NotEnoughYuanbao.
  s.button(n["plus"], [this] {
    ++_quantity;
    showPillDialog();
  });
  s.button(n["most"], [this] {
    // Can be 0 when not even one pill is affordable. The dialog is redrawn first, so it already
    // shows 0 when the alert comes up.
    _quantity = GameDataHelper::affordablePills(_pillLevel, _owner.playerId());
    showPillDialog();
    if (_quantity == 0) ui::Screen::alert("元宝不足");
  });
  // Placed after lay because it hangs on the panel that lay creates. Its row sits in a table of
  // its own since the button is built in code and not from a look.
  eng::Sprite* yes = heroes::place(n["panel"], goldButton("buyexpdanyesbutton", "购买"), heroes::row(kPurchase, "yes"), v);
  s.button(yes, [this, dialog] {
    // Level and quantity are read at the tap and checked by buyExperiencePills, so the dialog does
    // no arithmetic on the player's yuanbao itself.
    switch (GameDataHelper::buyExperiencePills(_pillLevel, _quantity, _owner.playerId())) {
      case GameDataHelper::PillPurchase::Bought:
        // Only a completed purchase closes the dialog. The tab is then redrawn, so the board just
        // stocked changes from buying to using. After any failure the dialog stays open with its
        // quantity, and the player can adjust it or try again.
        dialog->removeAllChildren();
        _owner.updateTabContent();
        break;
      case GameDataHelper::PillPurchase::NotEnoughYuanbao: ui::Screen::alert("元宝不足"); break;
      case GameDataHelper::PillPurchase::NothingToBuy: ui::Screen::alert("最少购买1颗经验丹"); break;
      case GameDataHelper::PillPurchase::NotSaved: ui::Screen::alertNotSaved("购买未能保存，请再试一次"); break;
    }
  });
}
