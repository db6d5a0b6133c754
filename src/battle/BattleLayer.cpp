/*
 * Runs the battle screen around a model that holds the rules. Frames reach the model through
 * update, the model's steps come back as observer calls that the layer draws, and button taps pass
 * a gate before they change the model or the stored speed. The model and its services must exist
 * before the controls, the story or the first wave are set up, since those all reach into the
 * model. A fight ends on the result page, and its records are written together with that page or,
 * failing that, in cleanup.
 */
#include "src/battle/BattleLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battle/BattleControls.h"
#include "src/battle/BattleFormulas.h"
#include "src/battle/BattleGates.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Depths.h"
#include "src/ui/Prompt.h"
#include "src/ui/Toast.h"

namespace {

// The prompts and the toast lie in the battle layer, above everything the
// fight goes on drawing while a question is open: its banners (1000), its
// numbers and badges (2000) and the city defence's flying spoils (5900).
constexpr int kPromptDepth = Depth::kPromptInBattle;
// These names serve both to open a prompt and to find it again among the layer's children, so
// revivePanel, quitPanel and clearPrompt depend on them.
constexpr const char* kRevivePrompt = "fuhuoprompt";
constexpr const char* kQuitPrompt = "tuichuprompt";

}  // namespace

std::string BattleLayer::backgroundPictureFor(int levelType, int level, int chapter, int beast) {
  switch (levelType) {
    case LevelType::Elite:
    case LevelType::MainLine: {
      // Each row lists the chapters that share a picture, and the row's index plus one is the
      // picture's number: chapter 23 stands in the first row and gets battleback1.jpg. A chapter
      // in no row falls back to the dark page.
      static const std::vector<std::vector<int>> byPicture = {
          {1, 6, 23, 49},      {2, 9, 50, 64},      {3, 10, 15, 58},  {4, 22, 59, 61},  {5, 17, 46, 62},
          {7, 11, 18, 32, 63}, {12, 34, 48, 65},    {13, 21, 33, 44}, {14, 16, 20, 57}, {19, 25, 42, 60},
          {24, 27, 37, 41, 54}, {26, 36, 39},       {28, 30, 47, 53}, {29, 35, 43, 55}, {31, 40, 51},
          {38, 45, 52, 56}};
      for (size_t i = 0; i < byPicture.size(); ++i) {
        for (int c : byPicture[i]) {
          if (c == chapter) return core::textf("battleback%i.jpg", static_cast<int>(i) + 1);
        }
      }
      return "darkpageback.png";
    }
    case LevelType::Daily:
      return beast == 1 ? "battleback5.jpg" : beast == 2 ? "battleback8.jpg" : beast == 3 ? "battleback9.jpg"
                                                                                           : "battleback15.jpg";
    case LevelType::ChessFloor: return "battleback12.jpg";
    case LevelType::Story: return "battleback6.jpg";
    // The remainder plus one keeps the number within 1 to 16 for levels and chapters that are not
    // negative: chapter 3, level 2 gives 17 % 16 + 1 = 2.
    case LevelType::Dungeon: return core::textf("battleback%i.jpg", (chapter * 5 + level) % 16 + 1);
    case LevelType::CityDefence: return "battleback11.jpg";
    case LevelType::SectConquest: return core::textf("battleback%i.jpg", level % 16 + 1);
    default: return "darkpageback.png";
  }
}

BattleLayer* BattleLayer::create() { return eng::createAutoreleased<BattleLayer>(); }

BattleLayer* BattleLayer::createBattleLayer() { return create(); }

BattleLayer::~BattleLayer() = default;

bool BattleLayer::prepare() {
  // The level type is read first because the choice of music and the model's configuration both
  // use it.
  _levelType = g_currentfubentype;
  SoundHelper::playScreenTrack(soundOn(), _levelType == LevelType::MainLine ? 3 : 4);
  _params = battle::paramsFromGlobals(playerId());
  _vipLevel = battle::vipLevelOf(playerId());
  _battleSpeed = Settings::battleSpeed();
  // The second random source draws the spoils' piles; the clock seeds it.
  eng::srand48(static_cast<long>(TimeHelper::nowSeconds()));
  // The model receives a bare pointer to the services, so they are made before it. The members are
  // declared in the same order, which destroys the model first.
  _services = std::make_unique<battle::GameBattleServices>(_params);
  _model = std::make_unique<battle::BattleModel>(battle::sharedSkillBook(),
                                                 battle::BattleConfig{_levelType, _params.level, _battleSpeed},
                                                 _services.get(), this);
  return true;
}

void BattleLayer::build() {
  const battle::BattleChrome chrome = battle::addChrome(
      *this, backgroundPictureFor(_levelType, g_currentlevel, g_currentchapter, g_currentrichangflag));
  _roundLabel = chrome.roundLabel;
  // The background takes the touches no button takes; in the story a tap on
  // it is a tap of the story.
  onTouch(chrome.background, {nullptr, nullptr, [this](const eng::Vec2&, bool inside) {
                                if (inside && _story) _story->tapped();
                              }});
}

bool BattleLayer::init() {
  // Everything below uses _model, so prepare must have run by the time Screen::init returns.
  if (!Screen::init()) return false;
  scheduleUpdate();
  // The story battle gets neither speed and skip buttons nor a handler for a closed result page.
  // Its sides are set up by the first hook, and its first round starts from the second, one second
  // after the VS picture is started.
  if (_levelType == LevelType::Story) {
    _battleSpeed = 2;  // not stored
    _model->setBattleSpeed(2);
    _story = std::make_unique<battle::BattleStory>(
        *this, battle::BattleStory::Hooks{[this] {
                                            _model->setUpSide(true, battle::storySide(true));
                                            _model->setUpSide(false, battle::storySide(false));
                                          },
                                          [this] {
                                            runVsImage();
                                            _model->startFirstRoundAfter(1.0);
                                          }});
    _story->begin();
  } else if (_levelType == LevelType::CityDefence) {
    // A run starts without the yuanbao and silver of the last; its
    // experience is the mode screen's to clear.
    _model->setSpoils(0, 0, g_zhanxygetexp);
    _loot.lay(this, visibleSize());
    // The totals are read back from the model, so this must follow setSpoils.
    _loot.showTotals(_model->spoilsYuanbao(), _model->spoilsSilver(), _model->spoilsExp());
    battle::addQuitButton(*this, [this] { showXiangYangTuiChu(); });
    runZhanXiangYangNewBattle();
    observe(Notify::kBattleResultClosed, [this](const eng::Value*) { battleResultLayerClose(); });
  } else {
    setUpBattleContent();
    observe(Notify::kBattleResultClosed, [this](const eng::Value*) { battleResultLayerClose(); });
  }
  setAniSpeed();
  return true;
}

void BattleLayer::update(float dt) { _model->advance(dt); }

void BattleLayer::setAniSpeed() {
  // The model needs the layer's speed before it works out the animation pace from it.
  _model->setBattleSpeed(_battleSpeed);
  _model->setAniSpeed();
}

void BattleLayer::addControls() {
  _speedButton = battle::addSpeedAndSkipButtons(*this, _battleSpeed, [this] { tapSpeed(); }, [this] { tapSkip(); });
}

void BattleLayer::setUpBattleContent() {
  addControls();
  runVsImage();
  _model->setUpBattleContent();
}

void BattleLayer::setUpTeamData() { _model->setUpTeamData(); }
void BattleLayer::setUpEnemyData() { _model->setUpEnemyData(); }
void BattleLayer::runTheBattleNewTurn() { _model->runTheBattleNewTurn(); }
void BattleLayer::showBattleResult(bool win) { _model->showBattleResult(win); }

void BattleLayer::runZhanXiangYangNewBattle() {
  // Later waves keep the buttons already on the layer; adding them again would stack a second pair
  // over the first.
  if (_model->level() == 1) {
    // The first wave brings the controls with the whole set-up.
    addControls();
    runVsImage();
  }
  _model->runZhanXiangYangNewBattle();
}

void BattleLayer::runVsImage() { battle::runVsImage(this, visibleSize()); }

eng::Vec2 BattleLayer::getTargetPosPointPos(int p, bool isMine) const {
  const auto g = battle::getTargetPosPointPos(p, isMine, visibleSize().width, visibleSize().height);
  return {g.x, g.y};
}

int64_t BattleLayer::getMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key) const {
  return _model->getMapKeyValueForTargetPos(pos, isMine, key);
}
void BattleLayer::setMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key, int64_t value) {
  _model->setMapKeyValueForTargetPos(pos, isMine, key, value);
}

eng::Node* BattleLayer::figure(int pos, bool isMine) const {
  // Positions run from 1 to 9 and index 0 stays unused. Anything outside that range gives null, as
  // does an empty cell, so callers test the result.
  return (pos >= 1 && pos <= 9) ? _figures[isMine ? 1 : 0][pos] : nullptr;
}

eng::Node* BattleLayer::toastNode() const { return getChildByName("alerttoast"); }
eng::Node* BattleLayer::revivePanel() const { return getChildByName(kRevivePrompt); }
eng::Node* BattleLayer::quitPanel() const { return getChildByName(kQuitPrompt); }

// ---------------------------------------------------------------- the buttons

void BattleLayer::tapSpeed() {
  // The button's tag holds the speed it shows.
  const battle::SpeedTap next = battle::speedAfterTap(_speedButton->getTag(), battle::levelReachedOf(playerId()));
  if (!next.refusal.empty()) showAlerMessage(next.refusal);
  // Settings are written only when the speed really changes; a refused tap leaves the stored speed
  // alone. From 2 with level 12 reached the tap stores 3, and the next tap stores 1 without asking
  // any gate.
  if (next.speed != _battleSpeed) {
    _battleSpeed = next.speed;
    Settings::setBattleSpeed(next.speed);
  }
  battle::showSpeed(_speedButton, _battleSpeed);
  setAniSpeed();
}

void BattleLayer::tapSkip() {
  // The VIP level is the one read in prepare, while the stars are looked up at each tap.
  const battle::SkipGate gate = battle::skipGateFor(playerId(), _vipLevel, _model->level(), _levelType);
  if (gate.allowed) {
    _model->skip();
  } else {
    showAlerMessage(gate.refusal);
  }
}

void BattleLayer::tapRevive() {
  // Payment comes before the revive. A token and a yuanbao payment both lead on to the lines
  // below, and only a refusal leaves the prompt open.
  if (battle::payForRevive(*_model, playerId()) == battle::RevivePayment::NotEnoughYuanbao) {
    // Told through the app's toast; the prompt stays, giving up stays possible.
    alert("元宝不足");
    return;
  }
  ui::clearPrompt(this, kRevivePrompt);
  _model->revive();
}

void BattleLayer::showXiangYangFuHuo() {
  const int tokens = _model->freeRevives();
  const bool token = tokens >= 1;
  // The button shows the token or the price by the same order of choice that payForRevive follows.
  // Giving up opens the result page directly as a win of value 3, without passing through the
  // model's end.
  ui::showPrompt(this, kRevivePrompt, kPromptDepth,
                 core::textf("少侠，小伙伴们都阵亡了，是否复活？（战斗获得复活令牌：%i）", tokens),
                 {"fuhuonobutton", "放弃", 30, [this] { showResultPage(true, 3, ResultKind::Fought); }},
                 {"fuhuoyesbutton", token ? "复活" : core::textf("%i元宝复活", _model->nextRevivePrice()),
                  token ? 30.f : 26.f, [this] { tapRevive(); }, true});
}

void BattleLayer::showXiangYangTuiChu() {
  // Carrying on needs no action beyond the prompt itself. Ending at once goes through the model,
  // whose battleOver call then opens the result page.
  ui::showPrompt(this, kQuitPrompt, kPromptDepth, "结束守卫将收获当前所获得战利品并消耗挑战次数，确定结束吗？",
                 {"jieshunobutton", "继续守卫", 30, nullptr},
                 {"jieshuyesbutton", "立即结束", 30, [this] { _model->requestQuit(); }});
}

void BattleLayer::showAlerMessage(const std::string& text) { ui::showToast(this, kPromptDepth, text); }

// ---------------------------------------------------------------- story, waves and the end

void BattleLayer::storyStepDue() {
  // Only the story battle has a _story; in the other modes the step does nothing.
  if (_story) _story->storyStepDue();
}

void BattleLayer::battleResultLayerClose() { removeFromParentAndCleanup(true); }

void BattleLayer::battleOver(const battle::BattleResult& r) {
  stopAllActions();
  showResultPage(r.win, r.value, r.resultKind);
}

void BattleLayer::showResultPage(bool win, int value, int resultKind) {
  // What the fight recorded and what the result page writes are one unit.
  _services->writeFightRecordsWith([&] { go::battleResultLayer(this, win, value, resultKind); });
}

void BattleLayer::cleanup() {
  // A battle left before its result (the story skipped, the scene changed)
  // still keeps what its fight recorded.
  if (_services && _services->hasFightRecords()) _services->writeFightRecords();
  ui::Screen::cleanup();
}

void BattleLayer::reviveOffered() { showXiangYangFuHuo(); }

void BattleLayer::waveBanner(int wave) { battle::BattleLootDisplay::waveBanner(this, visibleSize(), wave); }

void BattleLayer::waveLabelChanged(int wave) { _loot.showWave(wave); }

void BattleLayer::roundLabelChanged(int round) { _roundLabel->setString(battle::roundText(round)); }
