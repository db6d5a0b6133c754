/*
 * Builds the dialog of step rewards and reports how a claim went. showStepDialog() lays the panel
 * into a holder node and adds one row per step, whose button either runs the caller's claim
 * function or explains why it cannot. The caller then passes its result to showStepClaim() and,
 * when that returns true, builds the dialog again in the same holder. The holder's tag carries the
 * guard against double claims across that rebuild.
 */
#include "src/trials/StepDialog.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/trials/TrialReward.h"
#include "src/trials/TrialLook.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/Prompt.h"
#include "src/ui/Screen.h"
#include "src/ui/RedDot.h"

using namespace ui;
using namespace triallook;

namespace trials {

namespace {

// clang-format off
const Element kPanel[] = {
    // key       parent   look                                      at                         anchor   depth  button
    {"panel",    "root",  pic("buzhendi.png"),                      {kHalf, kHalf},            kCentre, 2},
    {"close",    "panel", pic("guanbi.png"),                        {fromEnd(30), fromEnd(20)}, kCentre, 2, "zuigaocengclosebutton"},
    {"title",    "panel", outlined(30, kWhite, kBlack, 0),          {kHalf, fromEnd(40)},      kCentre, 2, "zuigaocengtitle"},
};
// The caption starts as the claimable one; showStepDialog() replaces it for a step not reached.
const Element kRow[] = {
    {"back",     "root",  pic("qijubestjiangitemback.png"),         {kHalf, kHalf},            kTopMiddle, 2},
    {"need",     "back",  outlined(30, kWhite, kBlack, 3),          {px(20), fromEnd(35)},     kLeftMiddle, 2, "zuigaocengneed"},
    {"coin",     "back",  pic("yuanbao.png"),                       {px(20), px(35)},          kLeftMiddle, 2},
    {"yuanbao",  "back",  outlined(30, kYellow, kBlack, 3),         {px(70), px(35)},          kLeftMiddle, 2, "zuigaocengyuanbao"},
    {"claim",    "back",  pic("tongyongbutton1.png"),               {fromEnd(60), kHalf},      kCentre, 2, "zuigaocenglingqu"},
    {"caption",  "claim", outlined(30, kClaimCaption, kCaptionOutline, 3, "领取"), {kHalf, kHalf}, kCentre, 2},
};
// clang-format on

// The holder's tag while a claim made in this frame stands.
constexpr int kJustClaimed = 1;

}  // namespace

void showStepDialog(Screen* owner, const char* holder, const std::vector<GameDataHelper::StepRow>& rows,
                    const StepDialogLook& look) {
  eng::Node* node = shadedHolder(owner, holder, Depth::kListDialog);
  const eng::Size v = owner->visibleSize();
  Laid panel = lay(node, kPanel, v);
  panel.text("title", look.title);
  owner->onTap(panel["close"], look.close);
  eng::Node* frame = panel["panel"];
  const eng::Size f = frame->getContentSize();
  for (size_t i = 0; i < rows.size(); ++i) {
    const GameDataHelper::StepRow& r = rows[i];
    Laid row = lay(frame, kRow, f);
    // The table's centre position is only a placeholder here. Rows hang by their top edge, the
    // first 100 below the panel's top and the next ones 140 apart, so row 2 starts at 380.
    row["back"]->setPosition(f.width / 2, f.height - 100 - 140 * static_cast<float>(i));
    // The caller's text is used as a format string and must hold exactly one placeholder for an
    // int.
    row.text("need", core::textf(look.rowText, r.step));
    row.text("yuanbao", core::textf("%i", r.yuanbao));
    eng::Node* claim = row["claim"];
    claim->setTag(r.step);
    if (r.claimable) {
      redDot(claim);
      // `look` is the caller's and may be gone when the button is tapped, so the claim function
      // and the step are copied into the handler.
      owner->onTap(claim, [node, claimIt = look.claim, step = r.step] {
        // A claim lays the rows again with the next step where this one
        // was: a second touch queued in the same frame would claim that one
        // too, so no claim is taken until the next frame.
        if (node->getTag() == kJustClaimed) return;
        // Set before claimIt() runs, because that call can rebuild the rows. The mark sits on the
        // holder, which outlives them; a mark on the button would go with its row.
        node->setTag(kJustClaimed);
        // A delay of 0 still goes through the action system, so the mark is lifted by a later
        // update and not inside this touch.
        node->runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::CallFunc::create([node] {
          node->setTag(eng::Node::INVALID_TAG);
        })));
        claimIt(step);
      });
    } else {
      row.text("caption", "未达成");
      claim->setName("zuigaocenglingqudisable");
      // The button stays tappable in this state, so that a tap tells the player why nothing can be
      // claimed.
      owner->onTap(claim, [] { Screen::alert("条件未达成，不能领取"); });
    }
  }
}

bool showStepClaim(ui::Screen* owner, const GameDataHelper::StepResult& r) {
  switch (r.outcome) {
    case GameDataHelper::StepOutcome::Claimed:
      // The stored amount can be 0 when the cap kept all of it; then only the notice below
      // appears. The step still counts as claimed.
      if (r.yuanbao > 0) go::getBonusLayer(owner, GameDataHelper::rewardRecords({{ResourceKind::Yuanbao, 0, r.yuanbao}}));
      if (r.capped) ui::Screen::alert(ResourceKind::kYuanbaoCapNotice);
      return true;
    // Ends without a message; false tells the caller to leave the dialog as it is.
    case GameDataHelper::StepOutcome::NotReached: return false;
    case GameDataHelper::StepOutcome::NotSaved: ui::Screen::alertNotSaved("领取未能保存，请再试一次"); return false;
  }
  return false;
}

}  // namespace trials
