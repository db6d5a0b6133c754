// The fortune tab: eight slots opened by the protagonist's level.
#include "src/heroes/XiaKeFortunePart.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailArea.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/ui/FortuneText.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

namespace {

using colour::kBlack;
using colour::kWhite;

// clang-format off
// Eight slots, four down each side, the chosen one ringed; under the page
// tabs, the seek button or the worn fortune's area.
const Element kFortune[] = {
  // key         parent  look                                 at                             anchor   depth button
  {"leftslot",   "root", pic("qiyuaniconback.png"),           {px(100),      fromEnd(260)},  kCentre, 2, "qiyuaniconbutton"},
  {"rightslot",  "root", pic("qiyuaniconback.png"),           {fromEnd(100), fromEnd(260)},  kCentre, 2, "qiyuaniconbutton"},
  {"ring",       "root", pic("huodongiconxuanze.png"),        {px(100),      fromEnd(260)},  kCentre, 1, "qiyuanring"},
  {"centre",     "slot", kGroup,                              {kHalf, kHalf},                kCentre, 2},
  {"lock",       "slot", pic("xiaosuo.png"),                  {kHalf, kHalf},                kCentre, 2, "qiyuanlock"},
  {"locklabel",  "lock", outlined(20, kWhite, kBlack, 3),     {kHalf, kHalf},                kCentre, 3, "qiyuanlocklabel"},
};
// clang-format on
constexpr eng::Vec2 kSlotStep{0, -100};
// Slots 1 to 4 run down the left side and 5 to 8 down the right. The place within a side is (s -
// 1) % 4, so slot 6 is on the right with index 1, one kSlotStep below the top.
constexpr int kSlotsDown = 4;

}  // namespace

// The first slot starts out chosen only if the hero wears a fortune there; otherwise nothing is
// chosen and the upgrade page shows no detail. The record is read through currentcardid, so that
// must already name the hero when the part is constructed.
XiaKeFortunePart::XiaKeFortunePart(XiaKeDetailScene& owner) : XiaKePart(owner) {
  _slot = GameDataHelper::getHeroRecord(currentcardid, owner.playerId()).qiyuan[1] > 0 ? 1 : 0;
}

// Changes only the two fields and draws nothing, so the new state shows at the next build. The
// record is read afresh because the list may have altered it, and the _slot > 0 test keeps index
// 0, which stands for no choice, from being looked up.
void XiaKeFortunePart::listClosed() {
  _page = 9;
  if (_slot > 0 && GameDataHelper::getHeroRecord(currentcardid, _owner.playerId()).qiyuan[_slot] <= 0) _slot = 0;
}

// Redraws the whole tab from a fresh record each time. The slot and page buttons change _slot or
// _page and then call this again on the remembered node, so those two fields are all that carries
// over from one drawing to the next.
void XiaKeFortunePart::build(eng::Node* into) {
  _into = into;
  into->removeAllChildren();
  const eng::Size v = _owner.visibleSize();
  const GameDataHelper::HeroRecord hero = GameDataHelper::getHeroRecord(currentcardid, _owner.playerId());
  _owner.freshDots();
  const bool upgradeDot = _owner.heroDots().spareFortune();
  for (int s = 1; s <= GameDataHelper::kFortuneSlots; ++s) {
    const Element& side = heroes::row(kFortune, s <= kSlotsDown ? "leftslot" : "rightslot");
    // The row gives the top place of its side and the index moves down from there: slot 5 gives (5
    // - 1) % 4 = 0 and so starts the right side at the top.
    const eng::Vec2 at = heroes::point(side.at, v, kSlotStep, (s - 1) % kSlotsDown);
    eng::Sprite* slot = _owner.addSprite(into, side.look.name, side);
    slot->setPosition(at);
    slot->setTag(s);
    if (s == _slot) {
      slot->setScale(1.1f);
      // The ring row's own position is replaced by the chosen slot's. Its depth of 1 against the
      // slot's 2 keeps the ring behind the slot, and it makes a full turn every five seconds.
      const Element& ringRow = heroes::row(kFortune, "ring");
      eng::Sprite* ring = _owner.addSprite(into, ringRow.look.name, ringRow);
      ring->setPosition(at);
      ring->setScale(1.2f);
      ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(5.f, 360)));
    }
    const bool open = GameDataHelper::isQiYuanSlotOpen(s, _owner.playerId());
    const int worn = hero.qiyuan[s];
    // Worn is tested before open, so a fortune already in a slot is drawn whatever the level rule
    // says. The lock appears only on a slot that is both empty and closed.
    if (worn > 0) {
      const GameDataHelper::WornItem fortune = GameDataHelper::getWornQiYuan(worn);
      heroes::place(slot, GameDataHelper::getQiYuanIcon(fortune.id, true, fortune.level, true, true),
                    heroes::row(kFortune, "centre"), v);
      if (upgradeDot) _owner.dot(slot);
    } else if (open) {
      _owner.addSprite(slot, "daojujia.png", heroes::row(kFortune, "centre"));
      if (_owner.heroDots().fortuneSlot(s)) _owner.dot(slot);
    } else {
      const Element& lockRow = heroes::row(kFortune, "lock");
      eng::Sprite* lock = _owner.addSprite(slot, lockRow.look.name, lockRow);
      heroes::placeLabel(lock, heroes::row(kFortune, "locklabel"),
                         textf("%i级解锁", GameDataHelper::qiYuanSlotUnlockLevel(s)), v);
    }
    // The choice is recorded before the branches, but only a worn slot is redrawn at once. The
    // list for an empty slot therefore opens with _slot already set, and listClosed can later tell
    // whether that slot was filled.
    _owner.button(slot, [this, s, worn, open] {
      _slot = s;
      if (worn > 0) return build(_into);
      // The cast drops whatever the call returns, because all returns of this lambda must agree on
      // void. The second argument is 1 here for an empty slot, 2 for replacing and 3 for
      // upgrading.
      if (open) return static_cast<void>(go::qiYuanListLayer(&_owner, 1, currentcardid, s));
      ui::Screen::alert("该奇缘位置尚未解锁");
    });
  }
  // The tabs count from 0 while _page counts from 9, hence the subtraction here and the addition
  // in the callback: tapping the second tab passes 1 and sets page 10.
  _owner.pageTabs(into, "qiyuantabbutton", _page - 9, {"升级", "获取"}, {upgradeDot, false}, [this](int page) {
    _page = 9 + page;
    build(_into);
  });
  if (_page == 10) {
    _owner.button(heroes::place(into, goldButton("qiyuanhuoqubutton", "寻访奇缘"), heroes::detailRow("wide"), v),
                  [this] { go::qiYuanXunFangLayer(&_owner); });
    return;
  }
  // Slot 0 is ruled out first so that it never serves as an index. Everything below may rely on a
  // chosen slot with a fortune in it.
  if (_slot < 1 || hero.qiyuan[_slot] <= 0) return;
  const int worn = hero.qiyuan[_slot];
  // This helper captures by reference and is used only while build runs. The actions handed to it
  // live on with their buttons, so they capture this and read _slot at the time of the tap.
  auto add = [&](eng::Sprite* b, const char* key, std::function<void()> action) {
    heroes::place(into, b, heroes::detailRow(key), v);
    _owner.button(b, std::move(action));
  };
  add(goldButton("qiyuangenghuanbutton", "更换", 30, "shangzhenbtn.png"), "replace",
      [this] { go::qiYuanListLayer(&_owner, 2, currentcardid, _slot); });
  add(goldButton("qiyuanxiexiabutton", "卸下", 30, "shangzhenbtn.png"), "takeoff", [this] {
    // A failed save leaves the choice as it was. After a success the choice is cleared before
    // afterChange, so a redraw rings no emptied slot.
    if (!GameDataHelper::takeOffQiYuan(_slot, currentcardid, _owner.playerId()))
      return ui::Screen::alertNotSaved("卸下未能保存，请再试一次");
    _slot = 0;
    _owner.afterChange();
  });
  eng::Sprite* up = goldButton("qiyuanshengjibutton", "升级");
  if (upgradeDot) _owner.dot(up);
  add(up, "raise", [this] { go::qiYuanListLayer(&_owner, 3, currentcardid, _slot); });
  const auto [id, level] = GameDataHelper::getWornQiYuan(worn);
  eng::Node* icon = heroes::place(into, GameDataHelper::getQiYuanIcon(id, true, level, true, true), heroes::detailRow("icon"), v);
  // A tap on its back tells what the fortune is, as the bag's fortunes do.
  eng::Node* back = icon->getChildByName("iconback");
  // The rename has to follow the lookup, which goes by the name the icon was made with.
  back->setName("qiyuanwornicon");
  // The id and level are copied into new captures because C++17 does not let a lambda capture
  // structured bindings by their plain names.
  _owner.button(back, [this, id = id, level = level] { go::getResourceLayer(&_owner, ResourceKind::Fortune, level, id); });
  eng::Label* effect = heroes::place(into, ui::label(GameDataHelper::getQiYuanXiaoGuoDesString(id, level), 20),
                                     heroes::detailRow("description"), v);
  effect->setName("qiyuaneffect");
  effect->setWidth(heroes::kDescriptionWidth);
}
