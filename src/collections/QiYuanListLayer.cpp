/*
 * Fills, empties or upgrades one fortune slot of a hero. The three globals carry the page, card
 * and slot from the creator into prepare() and build(), and later into each write, so they must be
 * set before create() and stay put while the dialog is open. build() lays either the list or the
 * upgrade page, depending on listShown(). A tapped row and the take-off action both end in fill(),
 * which writes the slot and closes with a notice.
 */
#include "src/collections/QiYuanListLayer.h"

#include <memory>

#include "engine/scene/Sprite.h"
#include "src/collections/PickList.h"
#include "src/collections/QiYuanRules.h"
#include "src/collections/UpgradePage.h"
#include "src/core/Notifications.h"
#include "src/ui/FortuneText.h"
#include "src/ui/GameDisplay.h"

int currentqypagestatus = 1;
int currentqycardid = 0;
int currentqyqiyuanpos = 1;

void resetQiYuanListArguments() {
  currentqypagestatus = 1;
  currentqycardid = 0;
  currentqyqiyuanpos = 1;
}

namespace {

using namespace collections;

// Captures by value, so the icon can be made long after the caller's row or view is gone.
std::function<eng::Node*()> iconOf(int qiyuanId, int level, bool labelled) {
  return [=]() -> eng::Node* { return GameDataHelper::getQiYuanIcon(qiyuanId, labelled, level, labelled, false); };
}

}  // namespace

QiYuanListLayer* QiYuanListLayer::createQiYuanListLayer(int page, int cardId, int slot) {
  currentqypagestatus = page;
  currentqycardid = cardId;
  currentqyqiyuanpos = slot;
  return create();
}

QiYuanListLayer* QiYuanListLayer::create() { return eng::createAutoreleased<QiYuanListLayer>(); }

bool QiYuanListLayer::prepare() {
  setName("qiyuanlistlayer");
  // Pages 1 and 2 start on the list; page 3 starts on the upgrade page.
  opensOnList(currentqypagestatus <= 2);
  return true;
}

void QiYuanListLayer::build() {
  if (listShown()) return updateListContent();
  updateShengJiContent();
}

void QiYuanListLayer::updateListContent() {
  const bool picking = currentqypagestatus == 3;
  // Shared ownership keeps the rows alive after this method returns, since the list calls `at`
  // again as rows scroll into view.
  const auto owned = std::make_shared<const std::vector<GameDataHelper::FortuneListRow>>(
      GameDataHelper::getFortuneList(picking, playerId()));
  const PickListRows rows{owned->size(), [owned](std::size_t n) {
                            const GameDataHelper::FortuneListRow& f = (*owned)[n];
                            return PickListRow{f.id, iconOf(f.qiyuanId, f.level, false), f.name(), f.nameColour(),
                                               [id = f.qiyuanId, level = f.level] {
                                                 return std::vector<std::string>{
                                                     GameDataHelper::getQiYuanXiaoGuoDesString(id, level)};
                                               }};
                          }};
  layList(currentqypagestatus, "奇缘列表", "无可用奇缘，请前往一统江湖副本获取", rows, [this](int id) { fill(id); });
}

void QiYuanListLayer::fill(int id) {
  // A failed write leaves the dialog open and sends no notice, so the choice can be tried again.
  if (GameDataHelper::setFortuneSlot(currentqycardid, currentqyqiyuanpos, id, playerId()) == GameDataHelper::SlotWrite::NotSaved)
    return alertNotSaved("奇缘未能保存，请再试一次");
  closeWithNotice();
}

void QiYuanListLayer::closeWithNotice() { close(Notify::kQiYuanListClosed); }

void QiYuanListLayer::updateShengJiContent() {
  const GameDataHelper::FortuneUpgradeView f =
      GameDataHelper::getFortuneUpgradeView(currentqycardid, currentqyqiyuanpos, picked(), playerId());
  // The slot is empty (emptied elsewhere): there is no page to show.
  if (!f.hasFortune) return closeWithNotice();
  const int id = f.fortune.qiyuanId, level = f.fortune.level;
  UpgradePageView v;
  v.texts = {"奇缘升级", "请添加升级材料", "累积升级经验", "升级", "已升至最高星级", "已升至最高等级"};
  v.icon = iconOf(id, level, false);
  v.name = f.name;
  v.nameColour = f.kindColour;
  v.effect = {GameDataHelper::getQiYuanXiaoGuoDesString(id, level)};
  v.nextEffect = {GameDataHelper::getQiYuanXiaoGuoDesString(id, level + 1)};
  v.atTop = f.atTop;
  for (const FortuneRow& m : f.materials) v.materials.push_back(iconOf(m.qiyuanId, m.level, true));
  v.barExp = f.barExp;
  v.barNeed = f.need;
  v.cost = f.cost;
  // Moving to page 2 makes updateListContent() build the replace list, as it treats page 3 alone
  // as picking.
  UpgradePageActions a = pickerActions([this] { return GameDataHelper::fortuneMaterialCandidates(playerId()); },
                                       [] { currentqypagestatus = 2; });
  a.takeOff = [this] { fill(0); };
  // The picks are read at the tap, and upgradeFortune() works out its own figures from them
  // instead of taking those on the page.
  a.act = [this] {
    raised(GameDataHelper::upgradeFortune(currentqycardid, currentqyqiyuanpos, picked(), playerId()), "升级成功",
           "成功获得升级经验", "升级未能保存，请再试一次");
  };
  layUpgradePage(*this, root(), v, a);
}
