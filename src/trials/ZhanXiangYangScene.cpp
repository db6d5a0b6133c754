/*
 * Draws the city-defence screen from a table of elements plus one read of the player's state, then
 * routes its buttons to rule calls, dialogs or other screens. build() lays out the table and binds
 * the taps; the rule helpers decide and answer with an outcome, which the scene turns into a
 * message, a prompt or a navigation call. The scene class keeps no counters of its own, so a tap
 * asks the rules again for playerId(), and the labels show what was true at the last build.
 */
#include "src/trials/ZhanXiangYangScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/trials/CityDefenceRules.h"
#include "src/trials/StepDialog.h"
#include "src/trials/TrialLook.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/Prompt.h"
#include "src/ui/RedDot.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using namespace triallook;
using core::textf;

namespace {

constexpr const char* kRewardsDialog = "bocijianglidialog";
constexpr const char* kSweepDialog = "yijiandialog";
// Orders the sweep prompt among the scene's own children; the depths 1 to 10 in the table order
// elements under root() or their parent button.
constexpr int kDialogDepth = 500;

// clang-format off
const Element kLayout[] = {
    // key        parent    look                                              at                           anchor   depth  button
    {"back",      "root",   pic("xiangyangback.png"),                         {kHalf, kHalf},              kCentre, 1},
    {"fanhui",    "root",   pic("fanhuibtn1.png"),                            {fromEnd(60), fromEnd(120)}, kCentre, 10, "fanhuibutton"},
    {"title",     "root",   pic("xiangyangtitle.png"),                        {kHalf, fromEnd(340)},       kCentre, 2},
    {"sweep",     "root",   pic("quedingbtn1.png"),                           {kHalf, fromEnd(700)},       kCentre, 10, "yijiansaodangbutton"},
    {"sweepcap",  "sweep",  outlined(30, kCaption, kCaptionOutline, 3, "一键扫荡"), {kHalf, kHalf},          kCentre, 2},
    {"board",     "root",   pic("quedingbtn1.png"),                           {px(530), fromEnd(790)},     kCentre, 10, "paihangbangbutton"},
    {"boardcap",  "board",  outlined(30, kCaption, kCaptionOutline, 3, "排行榜"),   {kHalf, kHalf},          kCentre, 2},
    {"waves",     "root",   pic("quedingbtn1.png"),                           {px(110), fromEnd(790)},     kCentre, 10, "bocijianglibutton"},
    {"wavescap",  "waves",  outlined(30, kCaption, kCaptionOutline, 3, "波次奖励"), {kHalf, kHalf},          kCentre, 2},
    {"best",      "root",   outlined(30, kGreen, kBlack, 3),                  {kHalf, fromEnd(600)},       kCentre, 2, "xiangyangbesttext"},
    {"fight",     "root",   pic("tiaozhanbtn1.png"),                          {kHalf, fromEnd(890)},       kCentre, 2, "tiaozhanbutton"},
    {"tries",     "root",   outlined(24, kWhite, kBlack, 3),                  {kHalf, fromEnd(970)},       kCentre, 10, "xiangyangtriestext"},
};
// clang-format on

}  // namespace

eng::Scene* ZhanXiangYangScene::createScene() { return eng::sceneWith<ZhanXiangYangScene>(); }

ZhanXiangYangScene* ZhanXiangYangScene::create() { return eng::createAutoreleased<ZhanXiangYangScene>(); }

bool ZhanXiangYangScene::prepare() {
  // The track call is made even with sound off and is handed the flag, while the voice below is
  // skipped here.
  SoundHelper::playScreenTrack(soundOn(), 2);
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::CityDefence), Depth::kBars);
  if (soundOn()) SoundHelper::playXiaKeSound(25);
  return true;
}

void ZhanXiangYangScene::build() {
  const eng::Size v = visibleSize();
  const GameDataHelper::CityDefenceView d = GameDataHelper::getCityDefence(playerId());
  // Elements are fetched by the table's first column. The keys are plain strings, so renaming one
  // in the table means renaming it in the lines below too; the compiler will not notice a
  // mismatch.
  const Laid n = lay(root(), kLayout, v);
  // The fire is decoration: if its particle file yields nothing, the screen is still built in
  // full.
  if (eng::ParticleSystemQuad* fire = eng::ParticleSystemQuad::create("fire_particle.plist")) {
    fire->setPosition(v.width / 2, 100);
    root()->addChild(fire, 2);
  }
  // The two moves cancel out, 10 down and 10 back up, so the title can repeat forever without
  // drifting from its laid-out place.
  n["title"]->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::MoveBy::create(1, {0, -10}), eng::MoveBy::create(1, {0, 10}))));
  n.text("best", textf("最高纪录:%i波", d.bestWave));
  n.text("tries", textf("今日剩余次数:%i/%i", d.tries.left(), d.tries.allowed));
  redDot(n["waves"], d.stepDot);
  onTap(n["fanhui"], [] { go::liLianScene(); });
  onTap(n["fight"], [this] { startDefence(); });
  onTap(n["board"], [] { go::leadboardScene(3); });
  onTap(n["waves"], [this] { updateZuiGaoCengJiangLi(); });
  onTap(n["sweep"], [this] { updateYiJianSaoDang(); });
}

// The battle opens after the rules report Started, so a refused or unsaved start leaves the player
// on this screen. Running out of tries goes through refuse(), which leads on to the VIP layer; a
// failed save does not, as a higher VIP level would not help.
void ZhanXiangYangScene::startDefence() {
  switch (GameDataHelper::startCityDefence(playerId())) {
    case GameDataHelper::DefenceOutcome::Started: go::battleLayer(this, {LevelType::CityDefence}); break;
    case GameDataHelper::DefenceOutcome::NoTriesLeft: refuse("今日剩余挑战次数不足，请升级VIP等级"); break;
    case GameDataHelper::DefenceOutcome::NotSaved: alertNotSaved("挑战未能保存，请再试一次"); break;
  }
}

// The rows and the claim are given the same task type and step constant; changing one alone would
// make the list disagree with what is claimed. The last callback goes to this screen again,
// because the red dot on the rewards button is read in build().
void ZhanXiangYangScene::updateZuiGaoCengJiangLi() {
  trials::showStepDialog(this, kRewardsDialog,
                         GameDataHelper::bestStepRows(TaskType::BestDefenceWave, GameDataHelper::kDefenceStepYuanbao, playerId()),
                         {"最高纪录奖励", "最高纪录达到%i波可领取",
                          [this](int step) {
                            const GameDataHelper::StepResult r = GameDataHelper::claimBestStep(
                                TaskType::BestDefenceWave, GameDataHelper::kDefenceStepYuanbao, step, playerId());
                            // A claim that showStepClaim() turns down ends here; otherwise the
                            // dialog is opened again so that its rows are read after the claim.
                            if (!trials::showStepClaim(this, r)) return;
                            updateZuiGaoCengJiangLi();
                          },
                          [] { go::zhanXiangYangScene(); }});
}

// The prompt opens whether or not the sweep is unlocked; allowed() picks the wording and the
// button. With best wave 37, unlock level 5 and a player at VIP 3, the text names wave 37 and adds
// VIP5 and 3 in brackets.
void ZhanXiangYangScene::updateYiJianSaoDang() {
  const GameDataHelper::SweepDialog d = GameDataHelper::cityDefenceSweepDialog(playerId());
  const std::string question =
      d.allowed() ? textf("最高挑战到第%i波,系统将自动为少侠扫荡到该波", d.best)
                  : textf("最高挑战到第%i波,系统将自动为少侠扫荡到该波（VIP%i解锁，少侠当前VIP等级为%i)", d.best,
                          d.unlockVip, d.vip);
  std::vector<PromptButton> buttons;
  if (d.allowed()) {
    buttons.push_back({"yijianyesbutton", "一键扫荡", 30, [this] { sweep(); }});
  } else {
    // Despite its name this button has a handler: it says why the sweep is refused and leads to
    // the VIP layer.
    buttons.push_back(
        {"yijianyesbuttondisable", "一键扫荡", 30, [this] { refuse("不能一键扫荡，请先提高VIP等级"); }, true});
  }
  showPrompt(this, kSweepDialog, kDialogDepth, question, std::move(buttons), "yijianclosebutton");
}

// Asks the rules again at the moment of confirming, since the prompt's answer dates from when it
// was opened. This check can also report that no tries are left, which the prompt does not
// mention.
void ZhanXiangYangScene::sweep() {
  switch (GameDataHelper::checkCityDefenceSweep(playerId())) {
    case GameDataHelper::DefenceSweepOutcome::Allowed:
      go::sweepResultLayer(this, {LevelType::CityDefence}, ResultKind::CityDefenceSweep, 3);
      break;
    case GameDataHelper::DefenceSweepOutcome::VipTooLow: refuse("不能一键扫荡，请先提高VIP等级"); break;
    case GameDataHelper::DefenceSweepOutcome::NoTriesLeft: refuse("今日剩余挑战次数不足，请升级VIP等级"); break;
  }
}

// Shows the reason first and opens the VIP layer half a second later, so the toast appears before
// the layer does.
void ZhanXiangYangScene::refuse(const char* toast) {
  alert(toast);
  after(0.5f, [this] { go::vipTeQuanLayer(this); });
}
