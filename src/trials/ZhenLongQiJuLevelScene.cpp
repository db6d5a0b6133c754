/*
 * Shows the tower as rows hanging on a chain, and lets the player enter floors, open chests, claim
 * best-floor steps, restart and sweep. build() reads one TowerView and passes it to
 * buildControls() and buildChain(); the latter has buildRow() make a holder for each row and bind
 * its tap by the row's name and chest flag. Taps go to the rule helpers, whose outcome picks a
 * toast, a prompt, a reward flight or the pre-battle screen. Instant clears, claimed chests and
 * restarts end in updateLevelContent(), so the view is read anew; _firstBuild is the one field
 * carried between builds.
 */
#include "src/trials/ZhenLongQiJuLevelScene.h"

#include <ctime>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/trials/RewardFlight.h"
#include "src/trials/StepDialog.h"
#include "src/trials/TrialLook.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/GoldButton.h"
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

constexpr const char* kLineupDialog = "zhenrongdialog";
// Used both to open the dialog and to take it down with clearPrompt(), so the two must share this
// name. The same goes for kRestartDialog.
constexpr const char* kRewardsDialog = "zuigaocengdialog";
constexpr const char* kRestartDialog = "chongzhidialog";
constexpr const char* kSweepDialog = "yijiandialog";
constexpr int kDialogDepth = 500;

// clang-format off
const Element kFrame[] = {
    // key        parent  look                          at                          anchor   depth  button
    {"back",      "root", pic("qijudi.png"),            {kHalf, kHalf},             kCentre, 1},
    {"fanhui",    "root", pic("fanhuibtn1.png"),        {fromEnd(60), fromEnd(120)}, kCentre, 10, "fanhuibutton"},
    {"paihang",   "root", pic("qijupaihangbang1.png"),  {px(530), fromEnd(770)},    kCentre, 10, "paihangbangbutton"},
    {"zuigao",    "root", pic("zuigaoceng1.png"),       {px(530), fromEnd(640)},    kCentre, 10, "zuigaocengbutton"},
    {"leftcap",   "root", text(20, kWhite, "今日剩余挑战次数"), {px(530), fromEnd(950)}, kCentre, 2, "qijuresetcaption"},
    {"left",      "root", outlined(30, kYellow, kBlack, 3),     {px(530), fromEnd(980)}, kCentre, 2, "qijuresetcount"},
    {"chain",     "root", pic("liantiao.png"),          {kHalf, kFull},             kBottomMiddle, 2, "liantiao"},
    {"plate",     "chain", pic("shouyemingzidi.png"),   {kHalf, px(20)},            kCentre, 2},
    {"best",      "chain", outlined(30, kWhite, kBlack, 3), {kHalf, px(20)},        kCentre, 3, "qijubesttext"},
};
// Laid out once per row with the row's holder as root, so positions are offsets from that holder:
// backing and portrait are centred on it and the label sits 50 below. buildRow() replaces the
// portrait picture in both of its branches.
const Element kRow[] = {
    {"backing",   "root", pic("qijulevelback.png"),     {px(0), px(0)},             kCentre, 2},
    {"portrait",  "root", pic("xiakeheadimage1.png"),   {px(0), px(0)},             kCentre, 3},
    {"label",     "root", outlined(24, kYellow, kBlack, 3), {px(0), px(-50)},       kCentre, 10, "qijulevellabel"},
};
// What a tap on a row that cannot be entered says.
const struct { const char* name; const char* toast; } kRefusals[] = {
    {"leveliconlocked",            "该楼层尚未开放"},
    {"levelicondefeated",          "你已经通过此层挑战"},
    {"levelicondisable",           "还需通过前一层挑战"},
    {"leveliconbaoxiangdisable",   "还需通过前一层挑战"},
    {"leveliconbaoxiangyilingqu",  "宝箱奖励已经领取"},
    {"leveliconbaoxiangweilingqu", "宝箱奖励尚未领取"},
};
// clang-format on

const char* refusalOf(const std::string& name) {
  // The names are compared by content. A null answer tells buildRow() that the row may be acted
  // on, and an unknown name gives null too, so a new blocked state needs its own entry in
  // kRefusals or its tap will reach tapFloor() or tapChest().
  for (const auto& r : kRefusals)
    if (name == r.name) return r.toast;
  return nullptr;
}

// Gives the node's middle in world coordinates, which is needed because a backing sits inside a
// holder inside the chain. A 120 by 100 node gives the local point (60, 50), which is then carried
// through those parents.
eng::Vec2 centreOf(eng::Node* node) {
  const eng::Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

eng::Scene* ZhenLongQiJuLevelScene::createScene() { return eng::sceneWith<ZhenLongQiJuLevelScene>(); }

ZhenLongQiJuLevelScene* ZhenLongQiJuLevelScene::create() {
  return eng::createAutoreleased<ZhenLongQiJuLevelScene>();
}

bool ZhenLongQiJuLevelScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), 2);
  // The chest's hero pick draws from the generator seeded here.
  eng::srand(static_cast<unsigned>(std::time(nullptr)));
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::ChessTower), Depth::kBars);
  // preBattle() only opens a layer; the battle starts when this notification arrives. Its payload
  // is ignored, and no level is passed on here.
  observe(Notify::kStartLevelTiaoZhan, [this](const eng::Value*) { go::battleLayer(this); });
  return true;
}

void ZhenLongQiJuLevelScene::updateLevelContent() { rebuild(); }

// Both halves work from the same view, so the counters on the buttons and the rows on the chain
// come from one read.
void ZhenLongQiJuLevelScene::build() {
  const GameDataHelper::TowerView v = GameDataHelper::getTowerView(playerId());
  const Laid n = lay(root(), kFrame, visibleSize());
  buildControls(n, v);
  buildChain(n, v);
  // Must come after buildChain(), which reads the flag to decide whether the chain drops in.
  _firstBuild = false;
}

void ZhenLongQiJuLevelScene::buildControls(const Laid& n, const GameDataHelper::TowerView& v) {
  onTap(n["fanhui"], [] { go::liLianScene(); });
  onTap(n["paihang"], [] { go::leadboardScene(2); });
  onTap(n["zuigao"], [this] { openBestFloorRewards(); });
  redDot(n["zuigao"], v.bestStepDot);
  // The two gold buttons come from goldButton() and not from kFrame, so they are placed by hand,
  // 890 below the top edge.
  eng::Sprite* restartButton = goldButton("chongzhibutton", "重置挑战");
  restartButton->setPosition(530, visibleSize().height - 890);
  root()->addChild(restartButton, 10);
  onTap(restartButton, [this] { openRestart(); });
  eng::Sprite* sweepButton = goldButton("yijianbutton", "一键扫荡");
  sweepButton->setPosition(110, visibleSize().height - 890);
  root()->addChild(sweepButton, 10);
  onTap(sweepButton, [this] { openSweep(); });
  // Without a limit there is no count to show: the caption is blanked, and the count label stays
  // without text because kFrame gives it none.
  if (v.unlimitedRestarts()) {
    n.text("leftcap", "");
  } else {
    n.text("left", textf("%i/%i", v.restarts.left(), v.restarts.allowed));
  }
  redDot(restartButton, v.restartLeft());
  // Runs on each build that finds no restart left, not just on the one after the last restart was
  // used.
  if (!v.restartLeft()) {
    // The bottom menu's trials dot reads the same counter.
    eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateBottomMenu);
  }
}

void ZhenLongQiJuLevelScene::buildChain(const Laid& n, const GameDataHelper::TowerView& v) {
  eng::Node* chain = n["chain"];
  const eng::Size s = visibleSize();
  n.text("best", textf("最高纪录 第%i层", v.best));
  // The table puts the chain's bottom edge at the top of the screen, so it starts out of sight.
  // This is where both branches below leave it; on a screen 1136 high the resting y is 136.
  const eng::Vec2 rest{s.width / 2, s.height - 1000};
  // The bounces add up to zero (+30, -30, +10, -10), so the drop ends exactly at rest. With rest
  // at 136 the chain passes 166, 136, 146 and 136, taking 0.8 seconds in all.
  if (v.chainDrops() || _firstBuild) {
    chain->runAction(eng::Sequence::create(eng::MoveTo::create(0.4f, rest), eng::MoveBy::create(0.1f, {0, 30}),
                                           eng::MoveBy::create(0.1f, {0, -30}), eng::MoveBy::create(0.1f, {0, 10}),
                                           eng::MoveBy::create(0.1f, {0, -10})));
    if (soundOn()) SoundHelper::playLianTiaoSound();
  } else {
    chain->setPosition(rest);
  }
  // Rows are children of the chain and so fall and bounce with it.
  for (size_t i = 0; i < v.rows.size(); ++i) buildRow(chain, static_cast<int>(i), v.rows[i]);
}

void ZhenLongQiJuLevelScene::buildRow(eng::Node* chain, int index, const GameDataHelper::TowerRow& row) {
  eng::Node* holder = eng::Node::create();
  // Row 0 hangs lowest, at 140 above the chain's bottom, and the next ones follow 210 apart: 350,
  // 560, 770.
  holder->setPosition(chain->getContentSize().width / 2, 210.f * static_cast<float>(index) + 140);
  chain->addChild(holder, 2);
  const Laid n = lay(holder, kRow, visibleSize());
  eng::Sprite* backing = n.sprite("backing");
  eng::Sprite* portrait = n.sprite("portrait");
  // The name carries the row's state and is what refusalOf() looks up; the tag is the number
  // handed to the rules, a floor or a chest depending on row.chest.
  backing->setName(row.name);
  backing->setTag(row.tag);
  n.text("label", row.label);
  if (row.chest) {
    portrait->setSpriteFrame(row.chestOpen ? "baoxiang4open.png" : "baoxiang4close.png");
  } else {
    portrait->setSpriteFrame(textf("xiakeheadimage%i.png", row.enemyId));
  }
  if (row.selected) {
    eng::Sprite* frame = GameDataHelper::getBoardSelectTeXiao();
    // Fits the frame to 20 less than the backing's width. With a backing of 200 and a frame of 90
    // the scale is 180 / 90 = 2.
    frame->setScale((backing->getContentSize().width - 20) / frame->getContentSize().width);
    holder->addChild(frame, 4);
  }
  if (row.stamp) {
    eng::Sprite* stamp = eng::Sprite::createWithSpriteFrameName(row.stamp);
    stamp->setRotation(-30);
    // Depth 11 puts the stamp over the label, which lies at 10.
    holder->addChild(stamp, 11);
  }
  if (row.locked) portrait->setColor({128, 128, 128});
  // Has to follow setSpriteFrame(), since the width depends on the picture chosen. A backing of
  // 200 leaves 120 for the portrait, so one 150 wide is scaled to 0.8.
  portrait->setScale((backing->getContentSize().width - 80) / portrait->getContentSize().width);

  // Refusals are tested before the chest flag, so a chest that is closed to the player or already
  // emptied gets its toast and never reaches tapChest(). The lambda may keep the bare pointer
  // because it points to a string literal.
  if (const char* toast = refusalOf(row.name)) {
    onTap(backing, [toast] { alert(toast); });
  } else if (row.chest) {
    // The tag is copied into the lambda because row refers into the view that build() holds as a
    // local, which is gone by the time of a tap.
    onTap(backing, [this, backing, chest = row.tag] { tapChest(backing, chest); });
  } else {
    onTap(backing, [this, backing, floor = row.tag] { tapFloor(backing, floor); });
  }
}

// The rules decide what the tap means: a floor cleared on the spot, a warning about the line-up,
// or the way to a battle.
void ZhenLongQiJuLevelScene::tapFloor(eng::Node* backing, int floor) {
  const GameDataHelper::FloorResult r = GameDataHelper::tapTowerFloor(floor, playerId());
  switch (r.outcome) {
    case GameDataHelper::FloorOutcome::InstantClear: {
      if (soundOn()) SoundHelper::playGetYinLiangSound();
      // The start point is taken from the tapped backing, so this has to happen before
      // updateLevelContent() rebuilds the rows.
      trials::flyFloorReward(this, centreOf(backing), r.silver, r.exp);
      if (r.levelUp()) {
        trials::playLevelUpBurst(this, visibleSize(), soundOn());
        go::zhuJueLevelUpLayer(this, r.fromLevel, r.toLevel);
      }
      updateLevelContent();
      break;
    }
    // A warning and not a block: with 3 heroes placed of 5 allowed the player may add some, or go
    // on to the same preBattle() that a full line-up reaches directly.
    case GameDataHelper::FloorOutcome::ShortLineup:
      showPrompt(this, kLineupDialog, kDialogDepth,
                 textf("当前棋局阵容侠客数%i，可上阵%i（本轮挑战已阵亡侠客需重置挑战后再可上阵）", r.placed, r.allowed),
                 {{"shangzhenbutton", "上阵侠客", 30,
                   [this] {
                     go::allXiaKeScene(HeroListMode::ChooseForPosition, GameDataHelper::getCanShangZhenZhenWei(4, playerId()));
                   }},
                  {"kaizhanbutton", "直接开战", 30, [this, floor] { preBattle(floor); }}},
                 "zhenrongclosebutton");
      break;
    case GameDataHelper::FloorOutcome::PreBattle: preBattle(floor); break;
    // Ignored without a message, and the view is left as it is.
    case GameDataHelper::FloorOutcome::NotCurrent: break;
    case GameDataHelper::FloorOutcome::NotSaved: alertNotSaved("挑战未能保存，请再试一次"); break;
  }
}

void ZhenLongQiJuLevelScene::preBattle(int floor) { go::startLevelGameLayer(this, {LevelType::ChessFloor, 0, floor}); }

// Everything after the switch runs for a claimed chest alone, as the other outcomes return from
// inside it.
void ZhenLongQiJuLevelScene::tapChest(eng::Node* backing, int chest) {
  const GameDataHelper::TowerChestResult r = GameDataHelper::claimTowerChest(chest, playerId());
  switch (r.outcome) {
    case GameDataHelper::TowerChestOutcome::Claimed: break;
    case GameDataHelper::TowerChestOutcome::NotClaimable: return;
    case GameDataHelper::TowerChestOutcome::NotSaved: return alertNotSaved("领取未能保存，请再试一次");
  }
  if (soundOn()) SoundHelper::playGetYinLiangSound();
  // A claim may carry nothing to fly. The cap notice is tested separately, so it can appear with
  // or without a flight.
  if (r.reward.count > 0) trials::flyChestReward(this, centreOf(backing), r.reward);
  if (r.capped) alert(ResourceKind::kYuanbaoCapNotice);
  updateLevelContent();
}

// A claim reopens the dialog with newly read rows but leaves the tower behind it alone. The last
// callback removes the dialog and rebuilds, which is when the red dot on the rewards button
// catches up.
void ZhenLongQiJuLevelScene::openBestFloorRewards() {
  trials::showStepDialog(this, kRewardsDialog,
                         GameDataHelper::bestStepRows(TaskType::BestChessFloor, GameDataHelper::kTowerStepYuanbao, playerId()),
                         {"最高层奖励", "最高纪录达到%i层可领取",
                          [this](int step) {
                            const GameDataHelper::StepResult r = GameDataHelper::claimBestStep(
                                TaskType::BestChessFloor, GameDataHelper::kTowerStepYuanbao, step, playerId());
                            if (!trials::showStepClaim(this, r)) return;
                            openBestFloorRewards();
                          },
                          [this] {
                            clearPrompt(this, kRewardsDialog);
                            updateLevelContent();
                          }});
}

// Reads the view again so that the prompt quotes the current count, not the one from the last
// build. It opens even with no restart left; restart() deals with that case on confirming.
void ZhenLongQiJuLevelScene::openRestart() {
  const GameDataHelper::TowerView v = GameDataHelper::getTowerView(playerId());
  const std::string question =
      v.unlimitedRestarts()
          ? "重置挑战，将退出当前珍珑棋局幻境，重新从第一层开始新的挑战"
          : textf("重置挑战将退出当前幻境，从第一层开始新的挑战，剩余次数%i/%i（提升VIP等级可增加）", v.restarts.left(),
                  v.restarts.allowed);
  showPrompt(this, kRestartDialog, kDialogDepth, question,
             {{"viplevelupbutton", "VIP等级", 30, [this] { go::vipTeQuanLayer(this); }, true},
              {"chongzhiyesbutton", "确定重置", 30, [this] { restart(); }, true}},
             "chongzhiclosebutton");
}

void ZhenLongQiJuLevelScene::restart() {
  switch (GameDataHelper::restartTower(playerId())) {
    case GameDataHelper::RestartOutcome::Restarted:
      // The prompt is removed here after a successful restart; for the other outcomes this method
      // leaves it alone.
      clearPrompt(this, kRestartDialog);
      updateLevelContent();
      break;
    case GameDataHelper::RestartOutcome::NoTriesLeft:
      alert("今日剩余挑战次数不足，请升级VIP等级");
      vipLater();
      break;
    case GameDataHelper::RestartOutcome::NotSaved: alertNotSaved("重置未能保存，请再试一次"); break;
  }
}

void ZhenLongQiJuLevelScene::openSweep() {
  // Tested first, so with nothing to sweep the player gets a toast and no prompt, whatever the VIP
  // level.
  if (!GameDataHelper::towerHasFloorsToSweep(playerId())) {
    alert("当前关卡之前已无可扫荡关卡");
    return;
  }
  const GameDataHelper::SweepDialog d = GameDataHelper::towerSweepDialog(playerId());
  // Starts as the working button with the plain question; both are replaced below when the VIP
  // level is too low, leaving one call to showPrompt() for the two cases.
  PromptButton confirm{"yijianyesbutton", "一键扫荡", 30, [this] {
                         go::sweepResultLayer(this, {LevelType::ChessFloor}, ResultKind::ChessSweep, 3);
                       }};
  std::string question = textf("最高挑战到第%i层,系统将自动为少侠挑战到该层", d.best);
  if (!d.allowed()) {
    question = textf("最高挑战到第%i层,系统将自动为少侠挑战到该层（VIP%i解锁，少侠当前VIP等级为%i)", d.best,
                     d.unlockVip, d.vip);
    confirm = {"yijianyesbuttondisable", "一键扫荡", 30,
               [this] {
                 alert("不能一键扫荡，请先提高VIP等级");
                 vipLater();
               },
               true};
  }
  std::vector<PromptButton> buttons;
  // Moved in with push_back because a braced initializer list would copy the button.
  buttons.push_back(std::move(confirm));
  showPrompt(this, kSweepDialog, kDialogDepth, question, std::move(buttons), "yijianclosebutton");
}

// Both callers show a toast just before this, and the half second lets it appear ahead of the VIP
// layer. The VIP button in the restart prompt has no toast and opens the layer at once.
void ZhenLongQiJuLevelScene::vipLater() {
  after(0.5f, [this] { go::vipTeQuanLayer(this); });
}
