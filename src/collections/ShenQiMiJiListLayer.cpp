/*
 * Handles one kind of item, artifact or manual, through a list page, a star-up page and a
 * synthesis page. The globals hold the kind, page and data handed to the creator; they must be set
 * before create() and are read again by the callbacks while the dialog is open. The list either
 * wears the tapped item or serves as picker for the other two pages, which work on picked().
 * Wearing and taking off end in closeWithNotice(), while a synthesis stores its result in fields
 * and rebuilds, so that the fresh page can present it.
 */
#include "src/collections/ShenQiMiJiListLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/collections/CollectionLook.h"
#include "src/collections/PickList.h"
#include "src/collections/ShenQiMiJiRules.h"
#include "src/collections/UpgradePage.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"

// kArtifactKind selects the artifact texts and icons; any other value is shown as a manual.
int currentsqtype = 5;
int currentsqpagestatus = 1;
int currentsqpassdata = 0;

void resetShenQiMiJiListArguments() {
  currentsqtype = 5;
  currentsqpagestatus = 1;
  currentsqpassdata = 0;
}

namespace {

using namespace ui;
using namespace collections;
using core::textf;

// clang-format off
const Element kHeCheng[] = {
    // key          parent    look                                           at                        anchor   depth button
    {"frame",       "root",   pic("buzhendi.png"),                           {kHalf, kHalf},           kCentre, 2},
    {"close",       "frame",  pic("guanbi.png"),                             {px(580), fromEnd(25)},   kCentre, 2, "hcclosebutton"},
    {"title",       "frame",  outlined(36, kWhite, kBlack, 3),               {kHalf, fromEnd(35)},     kCentre, 2, "hctitle"},
    {"hint",        "frame",  text(26, kWhite, "请添加合成材料"),              {kHalf, fromEnd(150)},    kCentre, 2},
    {"oneclick",    "frame",  pic("quedingbtn1.png"),                        {kHalf, fromEnd(345)},    kCentre, 2, "hcyijiantianjiabutton"},
    {"oneclicktext","oneclick", outlined(30, kCaption, kCaptionOutline, 3, "一键添加"), {kHalf, kHalf}, kCentre, 1},
    {"arrow1",      "frame",  pic("guanqiajiantou.png"),                     {kHalf, fromEnd(420)},    kCentre, 2},
    {"arrow2",      "frame",  pic("guanqiajiantou.png"),                     {kHalf, fromEnd(435)},    kCentre, 2},
    {"arrow3",      "frame",  pic("guanqiajiantou.png"),                     {kHalf, fromEnd(450)},    kCentre, 2},
    {"result",      "frame",  pic("baidaojunkuang.png"),                     {kHalf, fromEnd(530)},    kCentre, 2, "hcresultframe"},
    {"make",        "frame",  pic("quedingbtn1.png"),                        {kHalf, fromEnd(700)},    kCentre, 2, "hechengbutton"},
    {"maketext",    "make",   outlined(30, kCaption, kCaptionOutline, 3, "合成"), {kHalf, kHalf},      kCentre, 1},
    {"coin",        "frame",  pic("yinbi.png"),                              {px(260), fromEnd(770)},  kCentre, 2},
    {"price",       "frame",  text(24, kWhite, "10000"),                     {kHalf, fromEnd(770)},    kCentre, 2, "hcprice"},
};
// clang-format on

bool isArtifact() { return currentsqtype == kArtifactKind; }

// The default argument is evaluated at each call. List rows pass their own copy instead, so an
// effect made later still belongs to the kind the list was built for.
std::vector<std::string> effectOf(int itemId, int level, bool artifact = isArtifact()) {
  if (artifact) return GameDataHelper::getZhuangBeiDescription(itemId, level);
  return {GameDataHelper::manualEffectText(itemId, level)};
}

// Item, level and label are captured, but isArtifact() runs when the icon is made, so
// currentsqtype must still hold the same kind then.
std::function<eng::Node*()> iconOf(int itemId, int level, bool withName) {
  return [=]() -> eng::Node* { return GameDataHelper::getShenQiMiJiIconImage(itemId, isArtifact(), withName, level, true); };
}

std::vector<std::function<eng::Node*()>> materialIcons(const std::vector<ItemRow>& materials) {
  std::vector<std::function<eng::Node*()>> icons;
  for (const ItemRow& m : materials) icons.push_back(iconOf(m.itemId, m.level, true));
  return icons;
}

}  // namespace

ShenQiMiJiListLayer* ShenQiMiJiListLayer::createShenQiMiJiListLayer(int kind, int page, int data) {
  currentsqtype = kind;
  currentsqpagestatus = page;
  currentsqpassdata = data;
  return create();
}

ShenQiMiJiListLayer* ShenQiMiJiListLayer::create() { return eng::createAutoreleased<ShenQiMiJiListLayer>(); }

bool ShenQiMiJiListLayer::prepare() {
  setName("shenqimijilistlayer");
  // Pages 1 and 2 start on the list; later pages start on their own content and bring the list up
  // for picking.
  opensOnList(currentsqpagestatus <= 2);
  return true;
}

void ShenQiMiJiListLayer::build() {
  // The list is tested first because pages 3 and above also show it while materials are being
  // picked.
  if (listShown()) return updateListContent();
  if (currentsqpagestatus == 3) return updateShengXingContent();
  updateHeChengContent();
}

void ShenQiMiJiListLayer::updateListContent() {
  // Both star-up and synthesis pick materials, so anything from page 3 up asks for the picker's
  // list.
  const bool picking = currentsqpagestatus >= 3;
  std::vector<PickListRow> rows;
  for (const GameDataHelper::ItemListRow& r : GameDataHelper::getItemList(currentsqtype, picking, playerId())) {
    // Name and colour are read now, while the icon and effect are left as functions to run when
    // the row comes into view.
    rows.push_back({r.item.id, iconOf(r.item.itemId, r.item.level, false), r.name, r.nameColour,
                    [id = r.item.itemId, level = r.item.level, a = isArtifact()] { return effectOf(id, level, a); }});
  }
  layList(currentsqpagestatus, isArtifact() ? "神器列表" : "秘籍列表", "无可用装备，请前往江湖地下城获取",
          describedRows(std::move(rows)),
          [this](int id) { wear(id); });
}

void ShenQiMiJiListLayer::wear(int id) {
  // An id of 0 takes the worn item off, which is how the star-up page uses this method. If the
  // write fails, the dialog stays open and no notice goes out.
  if (GameDataHelper::wearItem(currentsqtype, currentsqpassdata, id, playerId()) == GameDataHelper::Wearing::NotSaved)
    return alertNotSaved("装备未能保存，请再试一次");
  closeWithNotice();
}

void ShenQiMiJiListLayer::closeWithNotice() {
  // The notice carries the kind as text, letting a listener tell an artifact change from a manual
  // one. The value is a local, so the pointer given to close() is good for that call alone.
  const eng::Value kind(textf("%i", currentsqtype));
  close(Notify::kShenQiListClosed, &kind);
}

void ShenQiMiJiListLayer::updateShengXingContent() {
  const GameDataHelper::StarUpView s = GameDataHelper::getStarUpView(currentsqtype, currentsqpassdata, picked(), playerId());
  // The hero wears nothing of the kind (taken off elsewhere): there is no page to show.
  if (!s.hasItem) return closeWithNotice();
  UpgradePageView v;
  v.texts = {isArtifact() ? "神器升星" : "秘籍升星", "请添加升星材料", "累积星级经验", "升星", "已升至最高星级",
             "已升至最高星级"};
  v.icon = iconOf(s.item.itemId, s.item.level, false);
  v.name = s.name;
  v.nameColour = s.nameColour;
  v.effect = effectOf(s.item.itemId, s.item.level);
  v.nextEffect = effectOf(s.item.itemId, s.item.level + 1);
  v.atTop = s.atTop;
  // Draws the materials the view returned rather than the raw picks, so the icons match the items
  // counted in barExp and cost.
  v.materials = materialIcons(s.materials);
  v.barExp = s.barExp;
  v.barNeed = s.nextPrice;
  v.cost = s.cost;
  // Moving to page 2 turns the list from a picker into the replace list, as updateListContent()
  // picks from page 3 up.
  UpgradePageActions a = pickerActions([this] { return GameDataHelper::materialCandidates(currentsqtype, playerId()); },
                                       [] { currentsqpagestatus = 2; });
  a.takeOff = [this] { wear(0); };
  // Kind, data and picks are read at the tap, not when the page was laid.
  a.act = [this] {
    raised(GameDataHelper::starUpItem(currentsqtype, currentsqpassdata, picked(), playerId()), "升星成功", "成功获得星级经验",
           "升星未能保存，请再试一次");
  };
  layUpgradePage(*this, root(), v, a);
}

void ShenQiMiJiListLayer::updateHeChengContent() {
  const Laid laid = lay(root(), kHeCheng, visibleSize());
  eng::Node* frame = laid["frame"];
  laid.text("title", isArtifact() ? "合成神器" : "合成秘籍");
  // A vertical scale of -1 turns the arrow image upside down.
  for (const char* arrow : {"arrow1", "arrow2", "arrow3"}) laid[arrow]->setScaleY(-1);
  const GameDataHelper::SynthesisView s = GameDataHelper::getSynthesisView(currentsqtype, picked(), playerId());
  layMaterialSlots(*this, frame, "hccailiaoaddbutton", 230, materialIcons(s.materials), [this] { showList(true); });
  // A positive id means synthesize() has just made something. It is cleared after showResult() has
  // used it, so a later rebuild, for instance after picking new materials, doesn't play the same
  // result again.
  if (_resultItemId > 0) showResult(laid["result"]);
  _resultItemId = _resultLevel = 0;
  onTap(laid["close"], [this] { closeWithNotice(); });
  onTap(laid["oneclick"], [this] { completePicked(GameDataHelper::materialCandidates(currentsqtype, playerId())); });
  onTap(laid["make"], [this] { synthesize(); });
}

// Adds two separate animations: the item's icon growing inside the result frame, and a line of
// text on the dialog's frame that passes and removes itself. Reads the _result fields, so it has
// to run before they are cleared.
void ShenQiMiJiListLayer::showResult(eng::Node* resultFrame) {
  // iconOf() returns a maker, which is called at once here because the icon is needed straight
  // away.
  eng::Node* icon = iconOf(_resultItemId, _resultLevel, true)();
  icon->setName("hcresulticon");
  icon->setPosition(resultFrame->getContentSize().width / 2, resultFrame->getContentSize().height / 2);
  icon->setScale(0);
  resultFrame->addChild(icon, 3);
  // Starts from the scale of 0 set above: hidden for 0.3 seconds, then grown to full size in 0.2.
  icon->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, 1)));
  // "恭喜获得" in white, then the item and its stars in its colour.
  eng::Node* line = eng::Node::create();
  line->setName("hcresultline");
  eng::Label* lead = outlinedLabel("恭喜获得", 30);
  eng::Label* what = outlinedLabel(textf(" %s（%s）", _resultName.c_str(), GameDataHelper::starBandText(_resultLevel).c_str()), 30);
  what->setName("hcresultname");
  what->setTextColor(GameDataHelper::getZhuangBeiMiJiNameColor(_resultColour));
  const float lw = lead->getContentSize().width, ww = what->getContentSize().width;
  // Sets the two labels side by side, centred as a pair on the line's origin. Widths of 120 and
  // 200 put their centres at -100 and 60, so they meet at -40 and span -160 to 160.
  lead->setPosition(-(lw + ww) / 2 + lw / 2, 0);
  what->setPosition(-(lw + ww) / 2 + lw + ww / 2, 0);
  line->addChild(lead);
  line->addChild(what);
  eng::Node* frame = resultFrame->getParent();
  line->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height - 430);
  line->setScale(0);
  frame->addChild(line, 10);
  // Pops to 1.2 and settles, stays 1.2 seconds, drops 100 points and fades, 2.1 seconds in all.
  // RemoveSelf comes last, so the line needs no other cleanup.
  line->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.1f, 1),
                                        eng::DelayTime::create(1.2f), eng::MoveBy::create(0.4f, {0, -100}),
                                        eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
}

// Each refusal returns before the picks or result fields are touched, so the player keeps the
// chosen materials and can try again. Made is the one case that goes on to the lines below.
void ShenQiMiJiListLayer::synthesize() {
  const GameDataHelper::SynthesisResult r = GameDataHelper::synthesizeItem(currentsqtype, picked(), playerId());
  switch (r.outcome) {
    case GameDataHelper::Synthesis::Made:
      break;
    case GameDataHelper::Synthesis::NotEnoughMaterials:
      return alert("材料不足，不能合成");
    case GameDataHelper::Synthesis::NotEnoughSilver:
      return alert("银两不足");
    case GameDataHelper::Synthesis::EmptyTable:
      return alert("合成表为空，无法合成");
    case GameDataHelper::Synthesis::NotSaved:
      return alertNotSaved("合成未能保存，请再试一次");
  }
  // The result is kept in fields because rebuild() lays a new page, and updateHeChengContent()
  // looks there for something to show.
  _resultItemId = r.itemId;
  _resultLevel = r.level;
  _resultColour = r.colour;
  _resultName = r.name;
  // The materials are consumed, so the picks are dropped before the rebuild; otherwise the new
  // page would start from ids that no longer stand for items.
  picksUsed();
  rebuild();
}
