#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "src/dungeon/EncounterRules.h"
#include "src/dungeon/FloorMapRules.h"
#include "src/dungeon/PathRules.h"
#include "src/ui/Screen.h"

namespace eng {
class FiniteTimeAction;
class Label;
class Node;
class Scene;
class Sprite;
}  // namespace eng

// A dungeon run: one scene from entering a city until the run ends, showing
// its five floors one after another.  The figure walks a generated floor by
// the path search, meets enemies (fought over the kept floor), the boss,
// chests, money bags and the merchant, and leaves by the next-floor entrance
// the boss opens; in a city cleared before the auto-walk can clear it alone.
// The map, the walk and the loot live in the rules; this draws them and
// chains their animations.
class DiXiaChengScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static DiXiaChengScene* create();
  ~DiXiaChengScene() override;

  // What tests and the flows look at.
  int floorNumber() const { return _floorNumber; }
  dungeon::Tile figureTile() const;
  const dungeon::Floor& floor() const { return _floor; }
  const dungeon::FloorMap& floorMap() const { return _map; }
  bool acceptsTaps() const { return _acceptsTaps; }
  bool walking() const { return _walking; }
  // A walk is under way: planned and not yet arrived, or ending its last
  // jump after a redirect.
  bool walkUnderWay() const { return _walking || _jumping; }
  bool autoClearing() const { return _autoClear; }
  eng::Node* mapNode() const { return _mapNode; }
  eng::Node* figure() const { return _player; }
  // The base tile that takes taps on a tile of the floor's rectangle.
  eng::Node* baseTile(dungeon::Tile t) const;
  // An event's loot queued at a map point and burst out of it at once.
  void showLoot(const std::vector<BonusEntry>& entries, const dungeon::MapPoint& origin);

 protected:
  bool prepare() override;
  void build() override;

 private:
  // Floors.
  void setUpLevelContent();
  void setUpMap();
  void showFloorTitle();
  void runYunCengAnimation();
  void centerMapToPlayerPos();
  void nextFloor();

  // Whether a world point lies on the floor's tiles (the map pane's touches).
  bool onFloor(const eng::Vec2& world) const;
  // A tap on a tile: the tile whose square the finger landed in.
  void tapTile(dungeon::Tile t);
  void autoWalkTapped();
  void autoClearTapped();

  // The walk.
  bool moveToward(dungeon::Tile target);
  void popStepAndAnimate();
  void showMarker(const char* frame, dungeon::Tile at);
  void setWalkButton(bool walking);
  void zidongXunLu();
  void autoWalkAfter(float seconds);
  void emptyHolder(eng::Node*& holder, int depth);

  // Arrival and outcomes.
  void runMoveEndAction();
  void meetEnemy(bool boss);
  void startLevelTiaoZhan();
  void startLevelClosed();
  void battleResultLayerClose(const eng::Value* won);
  void winTheEnemy();
  void openQianDai();
  void openBaoXiang();
  void openContainer(const GameDataHelper::Opened& opened, eng::FiniteTimeAction* shown);
  void passMerchant();
  void placeEntrance();
  void removeTarget();
  void exitFloor();
  void showLevelUp(const GameDataHelper::LootGrant& g);
  void pickUpRefused();

  // The merchant's shop.
  void showShangRenShop();
  void buyShopGood();
  void closeShop();

  // Loot.
  void queueLoot(const std::vector<BonusEntry>& entries, const dungeon::MapPoint& at);
  // Queues an enemy's spoils at the enemy met, in place of any burst before.
  void queueEnemyLoot(const std::vector<BonusEntry>& loot);
  void addIconToZhanLiPinList(int kind, const dungeon::MapPoint& at, int value);
  void runZhanLiPinExplore(const dungeon::MapPoint& origin);
  void runZhanLiPinToPlayer(eng::Node* icon, std::shared_ptr<int> inFlight);
  void runZhanLiPinUpPlayerHead(eng::Node* icon, int inFlight);
  void runGetStuffAnimation();

  int _city = 1;
  int _floorNumber = 1;
  int _bestCity = 0;
  dungeon::FloorMap _map;
  dungeon::Floor _floor;
  std::map<std::string, eng::Sprite*> _objectSprites;
  std::map<std::string, eng::Node*> _baseTiles;

  eng::Node* _floorOverlay = nullptr;
  eng::Node* _mapNode = nullptr;
  eng::Sprite* _player = nullptr;
  eng::Sprite* _autoWalkButton = nullptr;
  eng::Sprite* _autoClearButton = nullptr;
  eng::Label* _autoClearLabel = nullptr;
  eng::Node* _shopPanel = nullptr;
  GameDataHelper::ShopOffer _offer;

  bool _acceptsTaps = false;
  bool _walking = false;
  bool _jumping = false;  // a step's jump is in the air
  bool _autoClear = false;
  std::vector<dungeon::Tile> _pathSteps;
  int _targetKind = dungeon::kNoObject;
  dungeon::Tile _targetTile;
  dungeon::Tile _targetObjectTile;
  eng::Sprite* _targetObject = nullptr;
  bool _bossFight = false;

  std::vector<eng::RefPtr<eng::Node>> _lootSprites;  // kept until the next event empties them
};
