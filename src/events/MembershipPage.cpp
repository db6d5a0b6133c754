// Page 1: the daily allowance of each membership tier held.
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/events/EventCells.h"
#include "src/events/EventPages.h"
#include "src/events/HuoDongScene.h"
#include "src/events/MembershipRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDot.h"
#include "src/ui/ScrollArea.h"

using namespace eventcells;
using core::textf;

namespace {

// Indexed with tier - 1, so the order must follow tiers 1 to 3, and a further tier needs a further
// title, or fillRow reads past the end.
const char* const kTitles[] = {"永久至尊会员每日可领取", "永久超级会员每日可领取", "永久普通会员每日可领取"};

// "x8000", "x800万", "x200经验", "x10(专属)".
std::string amountText(const GameDataHelper::EventReward& r) {
  // Silver goes through the shared formatter for counts in units of 万. Yuanbao falls to the
  // default and keeps its digits, so 8000 gives "x8000".
  switch (r.itemId) {
    case ResourceKind::Silver: return "x" + GameDataHelper::getWanFormatedNumberString(r.count);
    case ResourceKind::VipExp: return textf("x%i经验", r.count);
    case ResourceKind::HeroFragments: return textf("x%i(专属)", r.count);
    default: return textf("x%i", r.count);
  }
}

// Reads every tier's state once in build; the rows draw from copies of it. A tap passes only the
// tier number to claimMembership, which checks the database again, so what a row shows may be out
// of date without paying twice.
class MembershipPage : public EventPagePart {
 public:
  using EventPagePart::EventPagePart;

  void build(eng::Node*) override {
    fillHeader("永久会员礼包", "xiakeimage7.png", true, "每种永久会员的礼包每日可领取一次，多种会员可同时领取！");
    const eng::Size v = events().visibleSize();
    float o = 0;
    for (const GameDataHelper::MembershipTierRow& tier : GameDataHelper::getMembership(events().playerId())) {
      const bool low = tier.held == 1;
      // The row is filled when it comes into view, which can be after this loop has ended, so the
      // lambda holds its own copy of the tier. Tiers start at 1 and row indexes at 0.
      events().addPageRow(tier.tier - 1, v.height - 540 - o, low ? "skilldikuang.png" : "skilldikuanggao.png",
                          [this, tier](eng::Sprite* board) { fillRow(board, tier); });
      o += low ? 170 : 360;
    }
    // Here o is the summed height of all rows, so 1080 of rows gives a limit of 630.
    events().pageArea()->setLimit(o - 450);
  }

 private:
  void fillRow(eng::Sprite* board, const GameDataHelper::MembershipTierRow& tier) {
    const eng::Size b = board->getContentSize();
    rowTitle(board, kTitles[tier.tier - 1]);
    for (size_t j = 0; j < tier.allowance.size(); ++j) {
      const GameDataHelper::EventReward& r = tier.allowance[j];
      eng::Sprite* cell = rewardCell(board, {20 + 120.f * j, rowCellsY(b)}, rewardPicture(r.itemId), amountText(r));
      // For fragments the reward's level field carries the hero's card id, which is what heroCell
      // needs here; the count is the number of fragments.
      if (r.itemId == ResourceKind::HeroFragments) events().bindHeroHead(heroCell(cell, r.level, 0, true));
    }
    // A tier not held still shows what it would pay, but has no button to claim it.
    if (tier.held < 1) return;
    eng::Sprite* button = goldButton(board, {b.width - 70, b.height - 90}, "huiyuanlingqubutton", tier.tier, "领取");
    if (tier.claimedToday) {
      stampButton(button, "huiyuanyilingqubutton", "qijuyilingqu.png");
    } else {
      ui::redDot(button);
    }
    // The tap comes after fillRow has returned, so the number is copied instead of keeping the
    // reference to tier. A stamped button is bound too, and its tap ends in the AlreadyClaimed
    // notice.
    const int n = tier.tier;
    events().pageArea()->button(button, [this, n] { claim(n); });
  }

  void claim(int tier) {
    const GameDataHelper::MembershipResult r = GameDataHelper::claimMembership(tier, events().playerId());
    // After a claim the content is rebuilt from the database, which turns the red dot into the
    // claimed stamp. NotHeld stays silent because rows of tiers not held have no button.
    switch (r.outcome) {
      case GameDataHelper::MembershipClaim::Claimed:
        events().showRewards(r.rewards, r.capped);
        events().updatehuodongContent();
        break;
      case GameDataHelper::MembershipClaim::AlreadyClaimed: events().alert("今日奖励已经领取"); break;
      case GameDataHelper::MembershipClaim::NotHeld: break;
      case GameDataHelper::MembershipClaim::NotSaved: events().alertNotSaved(kClaimNotSaved); break;
    }
  }
};

}  // namespace

std::unique_ptr<ui::Part> makeMembershipPage(HuoDongScene& screen) { return std::make_unique<MembershipPage>(screen); }
