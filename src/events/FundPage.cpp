// Page 6: the yuanbao fund, bought once, paid row by row by level.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/events/FundRules.h"
#include "src/events/HuoDongScene.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;
using core::textf;

namespace {

// Must stay the number makeEventPage gives the membership page.
constexpr int kMembershipPage = 1;

// Keeps no fund state of its own: each build reads the fund afresh, and a purchase or claim that
// succeeds ends in updatehuodongContent, which builds the page again. Buttons therefore follow
// what was stored, not what was pressed.
class FundPage : public EventPagePart {
 public:
  using EventPagePart::EventPagePart;

  void build(eng::Node* into) override {
    fillHeader("5万元宝基金", "xiakeimage6.png", true,
               "超级会员或至尊会员专享福利，仅需花费5000元宝就能获得5万元宝基金！");
    const eng::Size v = events().visibleSize();
    const GameDataHelper::Fund fund = GameDataHelper::getFund(events().playerId());
    // Once the fund is held there is no buy button at all, so nothing can be bought twice.
    if (!fund.held)
      events().pageArea()->handle(goldButton(into, {v.width - 80, v.height - 470}, "goumaijijinbutton", 0, "购买"),
                                  [this] { buy(); }, ui::ScrollArea::OffList::Button);
    for (size_t i = 0; i < fund.rows.size(); ++i) {
      // Copied, since the row's filler is handed on to the scroll area and `fund` is gone once
      // build returns.
      const GameDataHelper::FundRow row = fund.rows[i];
      // Tops step down by 170: the first row starts 540 below the screen's top, the second 710,
      // the eleventh 2240.
      events().addPageRow(static_cast<int>(i), v.height - 540 - 170.f * i, "skilldikuang.png",
                          [this, row](eng::Sprite* board) { fillRow(board, row); });
    }
    events().pageArea()->setLimit(1420);
  }

 private:
  void fillRow(eng::Sprite* board, const GameDataHelper::FundRow& row) {
    const eng::Size b = board->getContentSize();
    // With an empty amount rewardCell adds no label; the sum stands beside the cell instead.
    rewardCell(board, {20, b.height / 2}, "yuanbaobig.png", "");
    textAt(board, textf("元宝x%i", row.yuanbao), 30, kYellow, 3, {140, b.height - 30}, {0, 0.5f});
    textAt(board, textf("主角达到%i级可领取", row.level), 22, kWhite, 0, {140, b.height - 85}, {0, 1});
    // Made as a claim button first; the switch then stamps it over unless the row can be claimed,
    // in which case name and caption stay and a red dot is added.
    eng::Sprite* button = goldButton(board, {b.width - 70, b.height / 2}, "jijinlingqubutton", row.row, "领取");
    switch (row.state) {
      case GameDataHelper::FundRowState::NotHeld: stampButton(button, "jijinweikaitongbutton", "weihuode.png"); break;
      case GameDataHelper::FundRowState::NotDue: stampButton(button, "jijinlingqubuttondisable", "weidacheng.png"); break;
      case GameDataHelper::FundRowState::Claimed: stampButton(button, "jijinyilingqubutton", "qijuyilingqu.png"); break;
      case GameDataHelper::FundRowState::Claimable: ui::redDot(button); break;
    }
    const int r = row.row;
    // Bound in every state, so pressing a stamped button still reaches claim, which answers with
    // the reason. The row number is captured by value because `row` is a reference that need not
    // last until the press.
    events().pageArea()->button(button, [this, r] { claim(r); });
  }

  void buy() {
    switch (GameDataHelper::buyFund(events().playerId())) {
      case GameDataHelper::FundBuy::Bought: events().updatehuodongContent(); break;
      case GameDataHelper::FundBuy::NotMember:
        events().alert("至尊会员或超级会员才可购买此基金");
        // The alert comes up at once and the membership page follows half a second later.
        events().switchPage(kMembershipPage, 0.5f);
        break;
      case GameDataHelper::FundBuy::NotEnoughYuanbao: events().alert("元宝不足"); break;
      // Nothing was charged and nothing changed, so there is nothing to tell.
      case GameDataHelper::FundBuy::AlreadyHeld: break;
      case GameDataHelper::FundBuy::NotSaved: events().alertNotSaved("购买未能保存，请再试一次"); break;
    }
  }

  void claim(int row) {
    const GameDataHelper::FundClaimResult r = GameDataHelper::claimFund(row, events().playerId());
    switch (r.outcome) {
      case GameDataHelper::FundClaim::Claimed:
        // Shows the stored amount, not the table's. If the cap kept all of it, showGranted leaves
        // out the pop-up and gives just the notice; the row counts as claimed either way, so the
        // page is rebuilt.
        events().showRewards({r.reward}, r.capped);
        events().updatehuodongContent();
        break;
      case GameDataHelper::FundClaim::NotHeld: events().alert("尚未购买此基金，不能领取"); break;
      case GameDataHelper::FundClaim::NotDue: events().alert("尚未达成目标，不能领取"); break;
      case GameDataHelper::FundClaim::OutOfOrder: events().alert("请依次领取前面奖励"); break;
      case GameDataHelper::FundClaim::AlreadyClaimed: events().alert("奖励已经领取"); break;
      case GameDataHelper::FundClaim::NotSaved: events().alertNotSaved(kClaimNotSaved); break;
    }
  }
};

}  // namespace

std::unique_ptr<ui::Part> makeFundPage(HuoDongScene& screen) { return std::make_unique<FundPage>(screen); }
