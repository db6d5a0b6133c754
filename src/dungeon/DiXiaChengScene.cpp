/*
 * Turns taps and the auto-walk into a chain of timed steps: a target tile becomes a route, the
 * route is played one jump at a time, and the arrival branches on the kind of object found there.
 * _acceptsTaps, _walking and _jumping are shared by these steps and decide what a tap or a delayed
 * call may start. Rewards are granted through GameDataHelper before their icons fly. A fight runs
 * in other layers and reports back by notification. In one-click clearing, autoWalkAfter closes
 * the loop from an outcome to the next walk.
 */
#include "src/dungeon/DiXiaChengScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/SoundHelper.h"
#include "src/dungeon/CityRules.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/Layout.h"
#include "src/ui/PanPane.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace dungeon;

namespace {

constexpr int kFloorTrack = 4;
// Taking the entrance on this floor finishes the city instead of building another floor.
constexpr int kLastFloor = 5;

eng::Vec2 vec(MapPoint p) { return {p.x, p.y}; }

}  // namespace

eng::Scene* DiXiaChengScene::createScene() { return eng::sceneWith<DiXiaChengScene>(); }

DiXiaChengScene* DiXiaChengScene::create() { return eng::createAutoreleased<DiXiaChengScene>(); }

DiXiaChengScene::~DiXiaChengScene() = default;

bool DiXiaChengScene::prepare() {
  // The city and floor arrive in the level globals; out of range they fall back to 1.
  _city = g_currentchapter >= 1 && g_currentchapter <= GameDataHelper::kDungeonCities ? g_currentchapter : 1;
  _floorNumber = g_currentlevel >= 1 && g_currentlevel <= kLastFloor ? g_currentlevel : 1;
  SoundHelper::playScreenTrack(soundOn(), kFloorTrack);
  // Stays raised for the whole run; a lost battle and the exit from the last floor lower it before
  // they leave the scene.
  g_indixiacheng = true;
  _bestCity = GameDataHelper::bestDungeonCity(playerId());
  // These three notifications are the way back from a fight: the result was closed, the challenge
  // was accepted, or the start layer was closed.
  observe(Notify::kBattleResultClosed, [this](const eng::Value* v) { battleResultLayerClose(v); });
  observe(Notify::kStartLevelTiaoZhan, [this](const eng::Value*) { startLevelTiaoZhan(); });
  observe(Notify::kStartLevelClosed, [this](const eng::Value*) { startLevelClosed(); });
  return true;
}

void DiXiaChengScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("dixiachengbg.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Dungeon), Depth::kBars);

  // The pane under the buttons: it pans the map and taps the tile under the finger.
  eng::Node* pane = eng::Node::create();
  pane->setContentSize(v);
  pane->setName("dixiachengpane");
  root()->addChild(pane, 6);
  // The map is handed over through a function because _mapNode is still null here; the first
  // setUpLevelContent makes it. While one-click clearing is on, the third function answers false.
  ui::bindPan(*this, pane,
              {[this] { return _mapNode; }, [this](const eng::Vec2& w) { return onFloor(w); }, [this] { return !_autoClear; },
               [this](const eng::Vec2& w) {
                 // Converting into the map's own space takes out the current pan, so the tile
                 // found does not depend on where the map has been dragged.
                 const eng::Vec2 p = _mapNode->convertToNodeSpace(w);
                 tapTile(tileUnder({p.x, p.y}));
               }});

  // Without an earlier clear of this city, button and label stay null. autoClearTapped relies on
  // the button to get started: its other caller, pickUpRefused, calls it only while the mode is
  // on, and only the button turns the mode on.
  if (_bestCity >= _city) {
    _autoClearButton = eng::Sprite::createWithSpriteFrameName("qingguan1.png");
    _autoClearButton->setName("yijianqingguanbutton");
    _autoClearButton->setPosition(90, 190);
    _autoClearButton->setScale(0.7f);
    root()->addChild(_autoClearButton, 100);
    onTap(_autoClearButton, [this] { autoClearTapped(); });
    _autoClearLabel = ui::outlinedLabel("自动清关中…", 30);
    _autoClearLabel->setName("zidongqingguanlabel");
    _autoClearLabel->setPosition(v.width / 2, 190);
    _autoClearLabel->setScale(0);
    root()->addChild(_autoClearLabel, 100);
  }
  _autoWalkButton = eng::Sprite::createWithSpriteFrameName("zidongxunlubutton1.png");
  _autoWalkButton->setName("zidongxunlubutton");
  _autoWalkButton->setPosition(v.width - 90, 190);
  _autoWalkButton->setScale(0.7f);
  root()->addChild(_autoWalkButton, 100);
  onTap(_autoWalkButton, [this] { autoWalkTapped(); });

  // Taps stay closed until setUpLevelContent has built the floor and opens them as its last step.
  _acceptsTaps = false;
  runYunCengAnimation();
  after(0.4f, [this] { setUpLevelContent(); });
}

// The holder is passed by reference, so the first call fills the caller's pointer. Later calls
// keep the same node with its position and ignore `depth`; pointers to its former children must be
// dropped by the caller.
void DiXiaChengScene::emptyHolder(eng::Node*& holder, int depth) {
  // Made once, then emptied for each floor (or each shop) of the run.
  if (holder) {
    holder->removeAllChildren();
    return;
  }
  holder = eng::Node::create();
  root()->addChild(holder, depth);
}

void DiXiaChengScene::autoWalkAfter(float seconds) {
  // Only the moment of the event decides; turning the mode off later lets a pending walk run.
  if (_autoClear) after(seconds, [this] { zidongXunLu(); });
}

// Derived from where the sprite stands, not from a stored tile, so routes are planned after a jump
// has landed. Without a figure the result is a default Tile.
Tile DiXiaChengScene::figureTile() const {
  if (!_player) return {};
  const eng::Vec2 p = _player->getPosition();
  return tileAt({p.x, p.y});
}

eng::Node* DiXiaChengScene::baseTile(Tile t) const {
  auto it = _baseTiles.find(tileKey(t));
  return it == _baseTiles.end() ? nullptr : it->second;
}

// ---- floors

void DiXiaChengScene::setUpLevelContent() {
  emptyHolder(_floorOverlay, 10);
  _walking = _jumping = false;
  const eng::Size v = visibleSize();
  eng::Sprite* vision = eng::Sprite::create("bigshiye.png");
  vision->setPosition(v.width / 2, v.height / 2);
  _floorOverlay->addChild(vision, 10);
  showFloorTitle();
  setUpMap();
  // The title needs 2.1 seconds to settle, so during one-click clearing the first walk of a floor
  // starts just after it.
  autoWalkAfter(2.5f);
  _acceptsTaps = true;
}

void DiXiaChengScene::centerMapToPlayerPos() {
  const eng::Size v = visibleSize();
  const eng::Vec2 p = _player->getPosition();
  // A point p of the map shows at the node's position plus p. With a 640 by 960 view and the
  // figure at (200, 300) the node goes to (120, 180), which puts the figure at (320, 480), the
  // middle.
  _mapNode->runAction(eng::MoveTo::create(0.3f, {v.width / 2 - p.x, v.height / 2 - p.y}));
}

void DiXiaChengScene::nextFloor() {
  ++_floorNumber;
  _acceptsTaps = false;
  runYunCengAnimation();
  after(0.4f, [this] { setUpLevelContent(); });
}

// ---- touches

bool DiXiaChengScene::onFloor(const eng::Vec2& world) const {
  // A touch can come before the first floor is built, when there is no map yet.
  if (!_mapNode) return false;
  const eng::Vec2 p = _mapNode->convertToNodeSpace(world);
  // Only the floor's rectangle takes touches, each tile over its whole square.
  return baseTile(tileUnder({p.x, p.y})) != nullptr;
}

void DiXiaChengScene::tapTile(Tile t) {
  if (!_acceptsTaps || _autoClear) return;
  // Any ground answers, objects and walls too: the search refuses what cannot be walked.
  if (!_floor.hasGround(t)) {
    showMarker("bukexingzou.png", t);
    return;
  }
  // Closed until the new target is settled; moveToward opens taps again whether or not it finds a
  // way.
  _acceptsTaps = false;
  _targetTile = t;
  // A walk is not cut off in mid-air. Only the target and the flag change here, and
  // popStepAndAnimate plans the new route once the figure has landed.
  if (_walking) {
    eng::logAt(eng::LogLevel::Debug, "tap to interup!");
    _walking = false;
    setWalkButton(false);
    return;
  }
  eng::logAt(eng::LogLevel::Debug, "find total new path");
  moveToward(t);
}

void DiXiaChengScene::autoWalkTapped() {
  if (_acceptsTaps && !walkUnderWay() && !_autoClear) zidongXunLu();
}

// Turning the mode off leaves a walk under way to finish; its outcome then schedules no further
// walk. Turning it on needs an idle figure with taps open.
void DiXiaChengScene::autoClearTapped() {
  if (_autoClear) {
    _autoClear = false;
    _autoClearButton->setSpriteFrame("qingguan1.png");
    for (int i = 0; eng::Sprite* letter = _autoClearLabel->getLetter(i); ++i) letter->stopAllActions();
    _autoClearLabel->setScale(0);
    return;
  }
  if (!_acceptsTaps || walkUnderWay()) return;
  _autoClear = true;
  _autoClearButton->setSpriteFrame("qingguan2.png");
  // The mode is set before this call, so the arrival at the end of the walk already finds it on.
  zidongXunLu();
  _autoClearLabel->setScale(1);
  // The letters light up one after another, then all fade together.
  for (int i = 0; eng::Sprite* letter = _autoClearLabel->getLetter(i); ++i) {
    // Letter 0 waits 0.1 seconds, letter 1 waits 0.2. The later delay of 5 - lead makes up the
    // difference, so one cycle lasts 5.3 seconds for every letter and they stay in step.
    const float lead = 0.1f * static_cast<float>(i + 1);
    letter->stopAllActions();
    letter->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(lead), eng::FadeIn::create(0.1f), eng::DelayTime::create(5 - lead), eng::FadeOut::create(0.2f))));
  }
}

// ---- the walk

void DiXiaChengScene::setWalkButton(bool walking) {
  _autoWalkButton->setSpriteFrame(walking ? "zidongxunlubutton2.png" : "zidongxunlubutton1.png");
}

void DiXiaChengScene::showMarker(const char* frame, Tile at) {
  eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName(frame);
  // runMoveEndAction finds the marker by this name.
  marker->setName("selectsprite");
  marker->setPosition(vec(tileCentre(at)));
  _mapNode->addChild(marker, 100);
  marker->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
}

// Plans from the figure's tile and starts the first jump; false means that nothing moves. The
// target kind is reset first, so an arrival on plain ground does not repeat the last object's
// outcome.
bool DiXiaChengScene::moveToward(Tile target) {
  _targetKind = kNoObject;
  const WalkPlan plan = planWalk(_floor, figureTile(), target);
  if (plan.targetKind != kNoObject && plan.outcome != WalkStart::SameTile) {
    _targetKind = plan.targetKind;
    _targetObjectTile = target;
    auto it = _objectSprites.find(tileKey(target));
    _targetObject = it == _objectSprites.end() ? nullptr : it->second;
  }
  if (plan.outcome != WalkStart::Walking) {
    // tapTile and zidongXunLu closed the taps before calling, so a refusal has to open them again.
    _acceptsTaps = true;
    showMarker("bukexingzou.png", target);
    return false;
  }
  showMarker("kexingzou.png", target);
  // Route and _walking must be set before popStepAndAnimate, which reads both to choose between a
  // jump, an arrival and a new plan.
  _pathSteps = plan.route;
  for (const ShortestPathStep& s : plan.steps) eng::logAt(eng::LogLevel::Debug, "%s", s.description().c_str());
  _acceptsTaps = true;
  _walking = true;
  setWalkButton(true);
  popStepAndAnimate();
  return true;
}

void DiXiaChengScene::popStepAndAnimate() {
  if (_pathSteps.empty()) {
    // An empty route is an arrival only while _walking holds. A tap during the last jump has
    // cleared it, and the figure then sets off for the new target without triggering the object it
    // stands at.
    if (_walking)
      runMoveEndAction();
    else
      moveToward(_targetTile);
    return;
  }
  const Tile next = _pathSteps.front();
  _pathSteps.erase(_pathSteps.begin());
  // The follow-up is chosen as the jump starts: a tap meanwhile ends the walk after it.
  const bool goOn = _walking;
  _jumping = true;
  _player->runAction(eng::Sequence::create(
      eng::JumpTo::create(0.3f, vec(tileCentre(next)), 20, 1), eng::CallFunc::create([this, goOn] {
        _jumping = false;
        if (goOn) {
          eng::logAt(eng::LogLevel::Debug, "walking and contniue next!");
          popStepAndAnimate();
        } else {
          eng::logAt(eng::LogLevel::Debug, "walking interupted!");
          moveToward(_targetTile);
        }
      })));
  // Waits out the jump's 0.3 seconds, so the view is centred on the landing point and not on a
  // point of the arc.
  after(0.3f, [this] { centerMapToPlayerPos(); });
}

void DiXiaChengScene::zidongXunLu() {
  // One walk at a time: a call of the chain still pending from before the
  // mode was turned off and on again finds the new walk under way, and that
  // walk's arrival carries the chain on.
  if (walkUnderWay()) return;
  const std::vector<Tile> candidates = autoWalkCandidates(_floor, figureTile());
  if (candidates.empty()) {
    alert("已经清关");
    return;
  }
  // Candidates are tried in the order given and the first with a route wins. moveToward opens taps
  // again after a refusal, so they are open even if none can be reached.
  for (Tile c : candidates) {
    _acceptsTaps = false;
    _targetTile = c;
    if (moveToward(c)) return;
  }
}

// ---- arrival and outcomes

void DiXiaChengScene::runMoveEndAction() {
  // Cleared before the outcome runs, because walkUnderWay would otherwise block the walks that
  // follow.
  _walking = false;
  setWalkButton(false);
  // A marker lasts one second by itself, so after a short route, such as two jumps in 0.6 seconds,
  // it is still there and is faded early.
  if (eng::Node* marker = _mapNode->getChildByName("selectsprite"))
    marker->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
  switch (_targetKind) {
    case kEnemy: meetEnemy(false); break;
    case kBoss: meetEnemy(true); break;
    case kMerchant:
      if (_autoClear)
        passMerchant();
      else
        showShangRenShop();
      break;
    case kChest: openBaoXiang(); break;
    case kMoneyBag: openQianDai(); break;
    case kEntrance: exitFloor(); break;
    default: break;
  }
}

void DiXiaChengScene::meetEnemy(bool boss) {
  // Kept in a member because winTheEnemy may run much later, after a fight in another layer.
  _bossFight = boss;
  // Called for both branches, although only a city cleared before uses the return value here; the
  // loot of a fought enemy comes back in g_dixiachengenemybonus.
  const std::vector<BonusEntry> loot = GameDataHelper::meetEnemy(boss, _map.bossLineupId, _city, _floorNumber, playerId());
  // With a best city of 2, enemies in city 3 are fought and those in city 2 give their spoils at
  // once.
  if (_bestCity < _city) {
    // Fought: what flies out after a win is what the result stored.
    _acceptsTaps = false;
    go::startLevelGameLayer(this, go::Fight{LevelType::Dungeon, _city, _floorNumber});
    return;
  }
  // A city cleared before is not fought again: its spoils come at once, and
  // what flies out of the enemy is what the stock took.
  const GameDataHelper::LootGrant g = GameDataHelper::grantLoot(loot, playerId());
  // Returns before the floor or the sprite is touched, so the enemy can be met again.
  if (!g.saved) return pickUpRefused();
  if (g.capped) alert(ResourceKind::kYuanbaoCapNotice);
  // Queued before winTheEnemy, whose burst plays whatever the list then holds.
  queueEnemyLoot(g.loot);
  showLevelUp(g);
  winTheEnemy();
}

void DiXiaChengScene::queueEnemyLoot(const std::vector<BonusEntry>& loot) {
  _lootSprites.clear();
  // Takes the sprite's position, not the tile centre, because an enemy is drawn 30 points below
  // it. _targetObject must not be null here.
  const eng::Vec2 at = _targetObject->getPosition();
  queueLoot(loot, {at.x, at.y});
}

void DiXiaChengScene::pickUpRefused() {
  // Nothing was stored: the object stays on its tile for another try, and
  // one-click clearing stops rather than walk back into the same refusal.
  alertNotSaved("拾取未能保存，请再试一次");
  // The mode is on, so this call takes the branch that turns it off.
  if (_autoClear) autoClearTapped();
}

void DiXiaChengScene::showLevelUp(const GameDataHelper::LootGrant& g) {
  if (g.levelledUp()) go::zhuJueLevelUpLayer(this, g.fromLevel, g.toLevel);
}

void DiXiaChengScene::startLevelTiaoZhan() { go::battleLayer(this, go::Fight{LevelType::Dungeon, _city, _floorNumber}); }

// Closing the start layer leaves the enemy on its tile and only gives back the taps that meetEnemy
// closed.
void DiXiaChengScene::startLevelClosed() { _acceptsTaps = true; }

void DiXiaChengScene::battleResultLayerClose(const eng::Value* won) {
  // Only the text "1" counts as a win. Any other value, or none, ends the run and returns to the
  // level scene.
  if (won && won->asString() == "1") {
    _acceptsTaps = true;
    // The result left what it stored of the spoils in the encounter's loot.
    if (_targetObject) queueEnemyLoot(g_dixiachengenemybonus);
    winTheEnemy();
    return;
  }
  g_indixiacheng = false;
  go::diXiaChengLevelScene();
}

// Takes the object out of the walking rules only. Its sprite stays in _mapNode, shrunk to nothing
// by the callers, so _targetObject remains valid for running animations until the next floor
// empties the map.
void DiXiaChengScene::removeTarget() { _floor.remove(_targetObjectTile); }

void DiXiaChengScene::winTheEnemy() {
  if (!_targetObject) return;  // a result of a fight this floor did not start
  const eng::Vec2 at = _targetObject->getPosition();
  _targetObject->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 0),
                                                 eng::CallFunc::create([this, at] { runZhanLiPinExplore({at.x, at.y}); })));
  // Removed at once, not when the shrinking ends, so a walk planned meanwhile no longer meets the
  // enemy.
  removeTarget();
  if (_bossFight) {
    placeEntrance();
    // Three seconds leave room for placeEntrance, which shows the entrance for 2.4 seconds and
    // then slides back in 0.3.
    autoWalkAfter(3);
  } else {
    autoWalkAfter(1);
  }
}

void DiXiaChengScene::placeEntrance() {
  const Tile figure = figureTile();
  Tile t;
  // Draws until a path tile is free of objects and not under the figure, so at least one such tile
  // must exist. The beaten boss has already been removed and does not block its own tile.
  do {
    t = _map.pathTiles[static_cast<size_t>(eng::random(0, static_cast<int>(_map.pathTiles.size()) - 1))];
  } while (_floor.objectAt(t) != kNoObject || t == figure);
  eng::Sprite* entrance = eng::Sprite::createWithSpriteFrameName("groundnext.png");
  entrance->setName("groundnext");
  entrance->setPosition(vec(tileCentre(t)));
  entrance->setScale(0);
  _mapNode->addChild(entrance, 2);
  // Both maps need the entry: the floor's makes the tile a target for the search, the sprites'
  // lets moveToward find the picture.
  _floor.objects[tileKey(t)] = kEntrance;
  _objectSprites[tileKey(t)] = entrance;
  const float width = entrance->getContentSize().width;
  // The 1.4 seconds match the map's wait of 1 and slide of 0.4, so the entrance opens as the view
  // reaches it.
  entrance->runAction(eng::Sequence::create(eng::DelayTime::create(1.4f), eng::ScaleTo::create(0.2f, width > 0 ? kTileSize / width : 1)));
  _acceptsTaps = false;
  alert("击杀守关Boss，下一层入口开启");
  const eng::Size v = visibleSize();
  const eng::Vec2 c = entrance->getPosition();
  _mapNode->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::MoveTo::create(0.4f, {v.width / 2 - c.x, v.height / 2 - c.y}),
                                            eng::DelayTime::create(1), eng::CallFunc::create([this] {
                                              centerMapToPlayerPos();
                                              _acceptsTaps = true;
                                            })));
}

void DiXiaChengScene::openQianDai() {
  if (soundOn()) SoundHelper::playOpenQianDaiSound();
  openContainer(GameDataHelper::openMoneyBag(_city, _floorNumber, playerId()), nullptr);
}

void DiXiaChengScene::openBaoXiang() {
  if (soundOn()) SoundHelper::playOpenBaoXiangSound();
  // A local copy for the callback, which runs after the hops, when _targetObject may already be
  // another object.
  eng::Sprite* chest = _targetObject;
  openContainer(GameDataHelper::openChest(_city, _floorNumber, playerId()),
                eng::Sequence::create(eng::CallFunc::create([chest] { chest->setSpriteFrame("baoxiang4open.png"); }),
                                      eng::DelayTime::create(0.1f)));
}

void DiXiaChengScene::openContainer(const GameDataHelper::Opened& opened, eng::FiniteTimeAction* shown) {
  // Nothing has been changed yet, so a refused container stays closed on its tile and can be tried
  // again.
  if (!opened.saved) return pickUpRefused();
  _lootSprites.clear();
  const MapPoint at = tileCentre(_targetObjectTile);
  if (opened.capped) alert(ResourceKind::kYuanbaoCapNotice);
  queueLoot(opened.loot, at);
  // Two hops on the spot, the open look (a chest's lid), then it shrinks away and the loot bursts out.
  std::vector<eng::FiniteTimeAction*> steps{eng::JumpBy::create(0.5f, {0, 0}, 20, 2)};
  if (shown) steps.push_back(shown);
  steps.push_back(eng::ScaleTo::create(0.2f, 0));
  steps.push_back(eng::CallFunc::create([this, at] { runZhanLiPinExplore(at); }));
  _targetObject->runAction(eng::Sequence::create(steps));
  // Taken off the floor while the animation still runs, so the same container cannot be opened
  // twice.
  removeTarget();
  autoWalkAfter(1);
}

// One-click clearing opens no shop: the merchant vanishes without loot, and his removal keeps the
// next walk from choosing him again.
void DiXiaChengScene::passMerchant() {
  _targetObject->runAction(eng::ScaleTo::create(0.2f, 0));
  removeTarget();
  autoWalkAfter(1);
}

void DiXiaChengScene::exitFloor() {
  if (_floorNumber != kLastFloor) {
    nextFloor();
    return;
  }
  // Only this way out records the city as finished. The lost battle leaves through the same scene
  // change without it.
  _bestCity = GameDataHelper::finishCity(_city, playerId());
  g_indixiacheng = false;
  go::diXiaChengLevelScene();
}
