/*
 * Opens the result pop-up, gets its numbers, routes its taps and chooses the screen that follows.
 * createBattleResultLayer leaves its arguments in three globals, and prepare, the panels and
 * returnByKind read them back from there, so they must not change while a result is open. prepare
 * has to run before build: it fills _fought for a battle or _tally for a sweep, and the panels
 * draw from these. A battle is settled in prepare, while a sweep's tally waits for claim.
 */
#include "src/battleflow/BattleResultLayer.h"

#include <memory>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/battleflow/ResultDice.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Layout.h"

bool currentiswin = false;
int currentstargot = 0;
int currentresulttype = 1;

void resetBattleResultArguments() {
  currentiswin = false;
  currentstargot = 0;
  currentresulttype = 1;
}

namespace {

// Clears the book overlay, which also hangs on the layer itself, at depth 100.
constexpr int kToastDepth = 1000;
constexpr const char* kShortOfStamina = "体力不足，正在跳转至奇遇立即获取";

}  // namespace

// create takes no arguments, so the globals must be set before the call; fought() then picks the
// battle or the sweep by them.
BattleResultLayer* BattleResultLayer::createBattleResultLayer(bool win, int value, int kind) {
  currentiswin = win;
  currentstargot = value;
  currentresulttype = kind;
  return create();
}

BattleResultLayer* BattleResultLayer::create() { return eng::createAutoreleased<BattleResultLayer>(); }

bool BattleResultLayer::prepare() {
  // The second source of the small picks starts from the clock, once per result.
  eng::srand48(static_cast<long>(TimeHelper::nowSeconds()));
  if (fought()) {
    if (soundOn()) currentiswin ? SoundHelper::playWinSound() : SoundHelper::playLoseSound();
    // Settled before the panel is drawn, because the panel also tells the player when the result
    // could not be stored.
    _fought = GameDataHelper::settleFoughtBattle(GameDataHelper::foughtBattleFromGlobals(currentiswin, currentstargot),
                                                 gameDice(), playerId());
    // The dungeon floor shows, once the fight is won, what was stored of the
    // encounter's loot rather than what its table offered.
    if (g_currentfubentype == LevelType::Dungeon) g_dixiachengenemybonus = _fought.dungeonLoot;
  } else {
    // claim hands over this same tally; a fresh draw at that point would grant other rewards than
    // those shown.
    _tally = GameDataHelper::computeSweep(currentresulttype, g_currentlevel, g_currentchapter, g_currentzhenrong,
                                          gameDice(), playerId());
  }
  // Nothing reacts during the first second.
  setTapsEnabled(false);
  runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::CallFunc::create([this] {
                                    // A pop-up that began to close within this second must not
                                    // start taking taps again.
                                    if (!isClosing()) setTapsEnabled(true);
                                  })));
  return true;
}

void BattleResultLayer::build() {
  // The whole page takes the taps that no button takes, and drags the
  // sweep list.
  eng::Node* page = eng::Node::create();
  page->setName("resultshade");
  page->setContentSize(visibleSize());
  root()->addChild(page, 0);
  bindTouch(page, [this] { pageTapped(); });
  if (fought()) {
    // The result lies over the battle's figures and their names: a dark
    // page under it keeps them from showing through its rows.
    eng::Sprite* dark = eng::Sprite::createWithSpriteFrameName("darkpageback.png");
    dark->setName("resultpage");
    dark->setPosition(visibleSize().width / 2, visibleSize().height / 2);
    root()->addChild(dark, -1);
    showLevelBattleResult();
  } else {
    showSaoDangResult();
  }
}

// Both the began and the moved handler outlive this call and need the last finger position, so
// they share it through a pointer, one per bound node. The drag flag belongs to the layer instead.
// A finger going from y 300 to 340 lifts the list by 40; sideways motion does not shift it but
// still counts as a drag.
void BattleResultLayer::bindTouch(eng::Node* node, std::function<void()> action) {
  auto last = std::make_shared<eng::Vec2>();
  ui::TouchHandlers h;
  h.began = [this, node, last](const eng::Vec2& at) {
    // Without this reset, the first tap after a drag would be swallowed at its release.
    _listDragged = false;
    *last = at;
    return eng::touchInside(node, at);
  };
  h.moved = [this, last](const eng::Vec2& at) {
    // A battle has no list to move. An unchanged position is ignored too, so that a finger held
    // still remains a tap.
    if (fought() || !_saoDangContentNode || at == *last) return;
    _listDragged = true;
    const eng::Vec2 p = _saoDangContentNode->getPosition();
    _saoDangContentNode->setPosition(p.x, p.y + at.y - last->y);
    *last = at;
  };
  h.ended = [this, action = std::move(action)](const eng::Vec2&, bool inside) {
    if (!tapsEnabled()) return;
    // Tested before the action, so a drag that starts and ends on the claim button scrolls the
    // list and claims nothing.
    if (_listDragged) {
      // A list dragged below its start springs back; one dragged up stays.
      if (_saoDangContentNode && _saoDangContentNode->getPositionY() < 0)
        _saoDangContentNode->runAction(eng::MoveTo::create(0.2f, {0, 0}));
      return;
    }
    if (inside && action) action();
  };
  onTouch(node, std::move(h));
}

// In a sweep, page taps do nothing and its buttons do the work. After a battle, a tap first
// removes the book overlay if it is up, and the next one leaves.
void BattleResultLayer::pageTapped() {
  if (!fought()) return;
  if (_tianShuShown) {
    if (_tianShuNode) _tianShuNode->removeFromParentAndCleanup(true);
    _tianShuNode = nullptr;
    _tianShuShown = false;
    return;
  }
  leaveFought();
}

// The tags 1 to 3 are those addHints gives its buttons. The dungeon flag is cleared first, because
// the cases below lead to other scenes.
void BattleResultLayer::hintTapped(int tag) {
  if (g_currentfubentype == LevelType::Dungeon) g_indixiacheng = false;
  playButtonSound();
  switch (tag) {
    case 1: go::qiYuScene(QiYuTab::HeroDraw); break;
    case 2: go::zhuJueScene(); break;
    case 3: {
      // Opens the first real hero of the lineup: ids 0, 0, 57 lead to hero 57. With no id above
      // zero, the list of all heroes opens instead.
      for (int id : GameDataHelper::getZhenRongCardIds(g_currentzhenrong, playerId())) {
        if (id > 0) {
          go::xiaKeDetailScene(id);
          return;
        }
      }
      go::allXiaKeScene(HeroListMode::Browse, 0);
      break;
    }
    default: break;
  }
}

void BattleResultLayer::leaveFought() {
  switch (g_currentfubentype) {
    case LevelType::MainLine: go::zhuXianFuBenListScene(); break;
    case LevelType::Elite: go::jingYingFuBenListScene(); break;
    case LevelType::ChessFloor: go::zhenLongQiJuLevelScene(); break;
    case LevelType::Daily: go::jiangHuScene(); break;
    case LevelType::CityDefence: go::zhanXiangYangScene(); break;
    case LevelType::SectConquest: go::yiTongJiangHuScene(); break;
    case LevelType::Dungeon: {
      // The dungeon floor goes on; the battle removes itself, and us with it.
      const eng::Value won(currentiswin ? "1" : "0");
      close(Notify::kBattleResultClosed, &won);
      break;
    }
    default: break;
  }
}

// Three of the four outcomes return early and leave the button's name alone. Claimed goes on to
// rename it, and the button's handler compares that name before it calls here, so the name is what
// stops a second claim.
void BattleResultLayer::claim() {
  const GameDataHelper::SweepClaim c = GameDataHelper::claimSweep(_tally, playerId());
  using Outcome = GameDataHelper::SweepClaim::Outcome;
  switch (c.outcome) {
    case Outcome::ShortOfStamina:
      alert(kShortOfStamina);
      // Waiting to move: further taps would repeat the toast and the jump.
      setTapsEnabled(false);
      after(2.f, [] { go::qiYuScene(QiYuTab::Essentials); });
      return;
    case Outcome::NothingLeft:
      showAlerMessage("今日次数已用完");
      return;
    case Outcome::NotSaved:
      showAlerMessage("奖励未能存入，请再试一次");
      return;
    case Outcome::Claimed:
      if (c.capped) showAlerMessage(ResourceKind::kYuanbaoCapNotice);
      break;
  }
  // Claimed once: the button answers no more.
  if (eng::Node* button = findNamed("saodanglingqubutton")) button->setName("saodanglingqubuttondone");
  if (c.level.rose) {
    go::zhuJueLevelUpLayer(this, c.level.oldLevel, c.level.newLevel);
    // The return waits until the player has closed the level-up layer. The observer removes itself
    // on the first notice, so the return is scheduled once.
    observe(Notify::kPlayerLevelUpLayerClose, [this](const eng::Value*) {
      stopObserving(Notify::kPlayerLevelUpLayerClose);
      runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { returnByKind(); })));
    });
    return;
  }
  showAlerMessage("恭喜，奖励已妥妥地放入少侠背包");
  runAction(eng::Sequence::create(eng::DelayTime::create(2.f), eng::CallFunc::create([this] { returnByKind(); })));
}

// Reads the global when the delay has run out, not when the claim was made, so the kind must still
// be this sweep's.
void BattleResultLayer::returnByKind() {
  switch (currentresulttype) {
    case ResultKind::ChessSweep: go::zhenLongQiJuLevelScene(); break;
    case ResultKind::MainLineSweep: go::zhuXianFuBenListScene(); break;
    case ResultKind::EliteSweep: go::jingYingFuBenListScene(); break;
    case ResultKind::DungeonSweep: go::diXiaChengLevelScene(); break;
    case ResultKind::CityDefenceSweep: go::zhanXiangYangScene(); break;
    default: break;
  }
}

// Toasts are placed by the number still showing: with two up, the third sits two toast heights
// below the centre.
void BattleResultLayer::showAlerMessage(const std::string& text) {
  const int n = _alertCount;
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("alertmessageback.png");
  back->setName("resulttoast");
  back->setPosition(visibleSize().width / 2, visibleSize().height / 2 - n * back->getContentSize().height);
  addChild(back, kToastDepth);
  eng::Label* label = ui::label(text, 30);
  label->setName("resulttoasttext");
  label->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
  back->addChild(label);
  const int m = ++_alertCount;
  // Each toast stays half a second longer than the one shown before it.
  label->runAction(eng::Sequence::create(eng::DelayTime::create(m * 0.5f + 1.2f), eng::FadeOut::create(0.2f)));
  // The text's delay of m * 0.5 + 1.2 equals the two 0.1 s scalings plus the wait here, so text
  // and back begin to fade together. For the first toast that is after 1.7 s.
  back->runAction(eng::Sequence::create(
      eng::ScaleTo::create(0.1f, 1.05f), eng::ScaleTo::create(0.1f, 1.f), eng::DelayTime::create(m * 0.5f + 1.f),
      eng::Spawn::create(eng::MoveBy::create(0.4f, {0, 100}), eng::FadeOut::create(0.2f)),
      eng::CallFunc::create([this] {
        if (_alertCount > 0) --_alertCount;
      }),
      eng::RemoveSelf::create()));
}
