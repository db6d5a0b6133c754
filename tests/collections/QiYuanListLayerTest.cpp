// The fortune dialog by taps: filling and changing a slot, the upgrade page
// with its one-click add, and what each close posts.
#include "src/collections/QiYuanListLayer.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "ScreenChecks.h"
#include "battleflow/FlowScreenTest.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace coltest;

constexpr int kHero = 1;

class QiYuanListLayerTest : public flowtest::FlowScreenTest {
 protected:
  void SetUp() override {
    FlowScreenTest::SetUp();
    listen(Notify::kQiYuanListClosed);
  }
  void openDialog(int page, int slot) {
    open([] { go::xiaKeDetailScene(kHero); });
    go::qiYuanListLayer(host->runningScene(), page, kHero, slot);
    host->step();
  }
  bool dialogGone() {
    host->stepSeconds(0.3f);
    return screen<QiYuanListLayer>() == nullptr;
  }
  int owned(int kind, int level, int64_t sumExp, int colour, int64_t hasExp = 0) {
    return fortune(GameSchema::kQiYuan, playerId, kind, level, sumExp, colour, hasExp);
  }
  // The upgrade page of a green fortune with 30 of level 2's 150 in its
  // second slot, two fortunes worth 150 to spare and that much silver.
  // Returns the slotted fortune.
  int openUpgradePage(int64_t silver) {
    const int slotted = owned(1, 1, 100, 1, 30);
    wear(playerId, kHero, "qiyuan2", slotted);
    owned(4, 1, 50, 1);
    owned(2, 1, 100, 1);
    setStock(playerId, ResourceKind::Silver, silver);
    openDialog(3, 2);
    return slotted;
  }
};

TEST_F(QiYuanListLayerTest, EquipAndReplaceWriteTheSlotAndPost) {
  const int a = owned(3, 1, 100, 1), b = owned(9, 2, 100, 2);
  openDialog(1, 4);
  EXPECT_EQ(textOf("listtitle"), "奇缘列表");
  tap("listzhuangbeibutton", a);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan4"), a);
  EXPECT_TRUE(dialogGone());
  openDialog(2, 4);
  EXPECT_FALSE(has("listgenghuanbutton") && host->find("listgenghuanbutton", a)) << "a worn fortune is not listed";
  tap("listgenghuanbutton", b);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan4"), b);
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), 2u);
}

// A finger anywhere on a fortune's equip button puts it in the slot and
// closes the list, once for two touches in one frame; a press that slides
// off the row puts nothing on.
TEST_F(QiYuanListLayerTest, EveryPointOfAnEquipButtonEquipsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    listen(Notify::kQiYuanListClosed);
    const int a = owned(3, 1, 100, 1);
    owned(9, 2, 100, 2);
    openDialog(1, 4);
    support::press(*host, host->find("listzhuangbeibutton", a), way, {-250, 0});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan4"), acts ? a : 0);
    EXPECT_EQ(dialogGone(), acts);
    EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), acts ? 1u : 0u);
  }
}

// A slot or an upgrade whose save is refused says so every time (or lets
// the storage notice say it), changes nothing and keeps the dialog, and the
// same button acts once the save works.
TEST_F(QiYuanListLayerTest, ARefusedSlotOrUpgradeIsToldEachTimeAndTheButtonStaysLive) {
  const int a = owned(3, 1, 100, 1);
  openDialog(1, 4);
  support::expectRefusedButtonTold(*host, "listzhuangbeibutton", a, "奇缘未能保存，请再试一次",
                                   [&] { return static_cast<long long>(heroColumn(playerId, kHero, "qiyuan4")); });
  EXPECT_TRUE(dialogGone());
  const int slotted = openUpgradePage(75000);
  tap("sxyijiantianjiabutton");
  support::expectRefusedButtonTold(*host, "sxshengxingbutton", eng::Node::INVALID_TAG, "升级未能保存，请再试一次",
                                   [&] { return static_cast<long long>(cell(GameSchema::kQiYuan, slotted, "level")); });
}

// What a row shows: its fortune's name, the name's colour and the effect lines.
struct RowLook {
  std::string name;
  eng::Color4B colour;
  std::vector<std::string> effect;
  bool operator==(const RowLook&) const = default;
};

RowLook lookOf(const eng::Node* row) {
  RowLook look;
  for (const eng::Node* n : row->getChildren()) {
    const auto* l = dynamic_cast<const eng::Label*>(n);
    if (l && n->getName() == "listrowname") {
      look.name = l->getString();
      look.colour = l->getTextColor();
    }
    if (l && n->getName() == "listroweffect") look.effect.push_back(l->getString());
  }
  return look;
}

// Drags the list up by finger, a page at a time, until the row of that id is
// made and lies whole in the list's window; returns it (null when no drag does).
eng::Node* dragIntoView(eng::headless::HeadlessHost& host, int id) {
  for (int drag = 0; drag < 12; ++drag) {
    eng::Node* row = host.find("listrow", id);
    const auto* list = host.find("picklist");
    if (row && list && within(worldRect(row), worldRect(list))) return row;
    host.drag({320, 350}, {320, 750}, 10);
    host.stepSeconds(0.5f);
  }
  return nullptr;
}

// Rows far down a long list are made only as a finger drags them into view,
// and then show what the same fortune shows at the top of a list, and act
// as the top rows do.
TEST_F(QiYuanListLayerTest, ARowDraggedIntoViewShowsItsFortuneAsAtTheTopAndActs) {
  const int lowest = owned(2, 1, 100, 1);
  std::vector<int> others;
  for (int kind = 3; kind <= 16; ++kind) others.push_back(owned(kind, 1 + kind % 4, 100, 1 + kind % 3));
  wear(playerId, kHero, "qiyuan2", others.front());

  // The picker lists the lowest kind first: its row is made at once.
  openDialog(3, 2);
  tap("sxcailiaoaddbutton", 0);
  const eng::Node* top = host->find("listrow", lowest);
  ASSERT_NE(top, nullptr);
  const RowLook atTop = lookOf(top);
  EXPECT_EQ(atTop.name, "山中奇果 Lv.1");
  EXPECT_EQ(atTop.effect.size(), 1u);
  EXPECT_FALSE(atTop.effect.front().empty());
  // The last of the picker: unmade until dragged to, then ticked by a finger on a corner of its box.
  const int deepest = others.back();
  EXPECT_EQ(host->find("listrow", deepest), nullptr);
  ASSERT_NE(dragIntoView(*host, deepest), nullptr);
  const eng::Rect box = worldRect(host->find("listxuanzebutton", deepest));
  EXPECT_TRUE(host->tapPoint({box.getMaxX() - 4, box.getMinY() + 4}));
  host->step();
  const eng::Node* ticked = host->find("listxuanzebutton", deepest);
  ASSERT_NE(ticked, nullptr) << "the list laid again where it was scrolled";
  EXPECT_NE(ticked->getChildByName("listselectmark"), nullptr);
  EXPECT_EQ(host->findAll("listselectmark").size(), 1u);

  // The equip list lists it last: unmade at the open, the same once dragged to.
  openDialog(1, 4);
  EXPECT_EQ(host->find("listrow", lowest), nullptr);
  const eng::Node* dragged = dragIntoView(*host, lowest);
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(lookOf(dragged), atTop);
  const eng::Rect button = worldRect(host->find("listzhuangbeibutton", lowest));
  EXPECT_TRUE(host->tapPoint({button.getMinX() + 4, button.getMaxY() - 4}));
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan4"), lowest);
  EXPECT_TRUE(dialogGone());
}

TEST_F(QiYuanListLayerTest, AllFortunesWornShowTheHintAndCloseWithoutANotice) {
  wear(playerId, 5, "qiyuan1", owned(3, 1, 100, 1));
  openDialog(1, 2);
  EXPECT_EQ(textOf("listemptyhint"), "无可用奇缘，请前往一统江湖副本获取");
  tap("listclosebutton");
  EXPECT_TRUE(dialogGone());
  EXPECT_TRUE(heard(Notify::kQiYuanListClosed).empty());
}

TEST_F(QiYuanListLayerTest, TheUpgradePageAddsMaterialsInOneClickAndUpgrades) {
  const int slotted = openUpgradePage(75000);
  EXPECT_EQ(textOf("sxtitle"), "奇缘升级");
  tap("sxshengxingbutton");  // nothing picked: a toast, nothing else
  EXPECT_EQ(cell(GameSchema::kQiYuan, slotted, "hasexp"), 30);
  tap("sxyijiantianjiabutton");
  EXPECT_EQ(textOf("sxbartext"), "180/150");
  EXPECT_EQ(textOf("sxcost"), "7.5万");
  tap("sxshengxingbutton");
  EXPECT_EQ(cell(GameSchema::kQiYuan, slotted, "level"), 2);
  EXPECT_EQ(cell(GameSchema::kQiYuan, slotted, "hasexp"), 30);
  EXPECT_EQ(stock(playerId, ResourceKind::Silver), 0);
  EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), 1);
  EXPECT_TRUE(heard(Notify::kQiYuanListClosed).empty()) << "an upgrade posts nothing";
  tap("sxclosebutton");
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), 1u);
}

// A finger anywhere on the upgrade page's buttons works them, and two
// touches in one frame upgrade and charge once; a press that slides off
// upgrades nothing and leaves the page open.
TEST_F(QiYuanListLayerTest, EveryPointOfTheUpgradePageActsOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    listen(Notify::kQiYuanListClosed);
    const int slotted = openUpgradePage(100000);
    pressUpgradePage(*host, way, "30/150", "180/150");
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(cell(GameSchema::kQiYuan, slotted, "level"), acts ? 2 : 1);
    EXPECT_EQ(rows(GameSchema::kQiYuan, "1=1"), acts ? 1 : 3);
    EXPECT_EQ(stock(playerId, ResourceKind::Silver), acts ? 25000 : 100000);
    EXPECT_EQ(dialogGone(), acts);
    EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), acts ? 1u : 0u);
  }
}

// The tick lays the list again while it springs back from past its top:
// the new list rests at the top, not where the finger let it go.
TEST_F(QiYuanListLayerTest, ATickAtTheEndOfADragPastTheTopLeavesThePickerAtItsTop) {
  wear(playerId, kHero, "qiyuan2", owned(1, 1, 100, 1, 30));
  for (int i = 0; i < 6; ++i) owned(2 + i % 3, 1, 100, 1);
  openDialog(3, 2);
  tap("sxcailiaoaddbutton", 0);
  EXPECT_FLOAT_EQ(pickerRestAfterDragFromBox(*host, 0, -120), 0);
}

TEST_F(QiYuanListLayerTest, ReplaceReachedFromTheUpgradePageClosesTheWholeDialogOnItsClose) {
  wear(playerId, kHero, "qiyuan1", owned(1, 1, 100, 1));
  owned(2, 1, 100, 1);
  openDialog(3, 1);
  tap("sxgenghuanbutton");
  host->step();
  tap("listclosebutton");
  EXPECT_TRUE(dialogGone());
  EXPECT_TRUE(heard(Notify::kQiYuanListClosed).empty());
}

// After an upgrade the replace list's close tells the hero screen, touched
// near its corner.
TEST_F(QiYuanListLayerTest, TheReplaceListClosedAfterAnUpgradeTellsTheHeroScreen) {
  const int slotted = owned(1, 1, 100, 1, 30);
  wear(playerId, kHero, "qiyuan1", slotted);
  owned(2, 1, 100, 1);
  owned(3, 1, 100, 1);
  setStock(playerId, ResourceKind::Silver, 100000);
  openDialog(3, 1);
  tap("sxyijiantianjiabutton");
  tap("sxshengxingbutton");
  ASSERT_EQ(cell(GameSchema::kQiYuan, slotted, "level"), 2);
  tap("sxgenghuanbutton");
  host->step();
  const eng::Rect box = screenBox(host->find("listclosebutton"));
  EXPECT_TRUE(host->tapPoint({box.getMaxX() - 4, box.getMinY() + 4}));
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), 1u);
  EXPECT_EQ(heroColumn(playerId, kHero, "qiyuan1"), slotted);
}

TEST_F(QiYuanListLayerTest, AnUpgradePageOfAnEmptySlotClosesAndTellsTheHeroScreen) {
  openDialog(3, 5);
  EXPECT_TRUE(dialogGone());
  EXPECT_EQ(heard(Notify::kQiYuanListClosed).size(), 1u);
}

}  // namespace
