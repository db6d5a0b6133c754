// Drawing a generated floor, its title and the cloud transition.
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/rules/GameDataHelper.h"

using namespace dungeon;
using core::textf;

namespace {

eng::Vec2 vec(MapPoint p) { return {p.x, p.y}; }

// Scales evenly by width, so the height follows the picture's proportions; a frame without width
// keeps its own scale.
eng::Sprite* sized(const std::string& frame, float width) {
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
  const float w = s->getContentSize().width;
  if (w > 0) s->setScale(width / w);
  return s;
}

// A figure standing on a base: `width` wide on the map, its feet 40 points up the base.
eng::Sprite* figureOnBase(const char* base, const std::string& figure, float width) {
  eng::Sprite* b = sized(base, 60);
  eng::Sprite* f = eng::Sprite::createWithSpriteFrameName(figure);
  const float fw = f->getContentSize().width, bw = b->getContentSize().width;
  f->setAnchorPoint({0.5f, 0});
  f->setPosition(bw / 2, 40);
  // The figure inherits the base's scale of 60 / bw, and this factor cancels it. With bw 120, fw
  // 220 and width 110 the factor is 1, and the base's 0.5 makes the figure 110 points wide on the
  // map. The 40 above is in the base's own units too, here 20 map points.
  if (fw > 0) f->setScale(bw * width / (fw * 60));
  b->addChild(f);
  return b;
}

}  // namespace

// Emptying the holder takes the old floor's sprites away, so the raw pointers into it are dropped
// here and _player is replaced further down. _floor is the copy that play changes, through
// removeTarget and placeEntrance, while the tile lists are still read from _map.
void DiXiaChengScene::setUpMap() {
  emptyHolder(_mapNode, 5);
  _map = generateFloorMap([](int a, int b) { return eng::random(a, b); });
  _floor = _map.floor();
  _objectSprites.clear();
  _targetObject = nullptr;
  _baseTiles.clear();

  for (size_t i = 0; i < _map.pathTiles.size(); ++i) {
    eng::Sprite* g = sized("groundy2.png", kTileSize);
    g->setName("groundy");
    // pathTurns runs parallel to pathTiles: turn 1 leaves the picture as drawn, turn 3 gives 180
    // degrees.
    g->setRotation(90.f * static_cast<float>(_map.pathTurns[i] - 1));
    g->setPosition(vec(tileCentre(_map.pathTiles[i])));
    _mapNode->addChild(g, 2);
  }
  for (int row = _map.minRow; row <= _map.maxRow; ++row)
    for (int col = _map.minCol; col <= _map.maxCol; ++col) {
      const Tile t{row, col};
      eng::Sprite* base = sized("grounddi.png", kTileSize);
      base->setName("grounddi");
      base->setPosition(vec(tileCentre(t)));
      _mapNode->addChild(base, 1);
      // The whole rectangle, both end rows and columns included, is entered here; onFloor looks a
      // touched tile up in this map to decide whether the touch belongs to the floor.
      _baseTiles[tileKey(t)] = base;
      auto deco = _map.decoration.find(tileKey(t));
      const bool wall = _map.onBorder(t);
      if (!wall && deco == _map.decoration.end()) continue;
      // A border tile gets the wall even if it has a decoration. Testing the wall first also keeps
      // deco->second from being read when nothing was found.
      eng::Sprite* g = sized(wall ? "groundn5.png" : textf("groundn%i.png", deco->second), kTileSize);
      g->setName("groundn");
      g->setPosition(vec(tileCentre(t)));
      _mapNode->addChild(g, 2);
    }

  for (const PlacedObject& o : _map.objects) {
    eng::Sprite* s = nullptr;
    MapPoint at = tileCentre(o.tile);
    switch (o.kind) {
      case kEnemy: s = figureOnBase("zhandoudizuo2.png", textf("xiakeimage%i.png", o.portrait), 110); break;
      case kBoss: s = figureOnBase("zhandoudizuo3.png", textf("xiakeimage%i.png", o.portrait), 110); break;
      case kMerchant: s = figureOnBase("zhandoudizuo4.png", "shangren.png", 70); break;
      case kChest: s = eng::Sprite::createWithSpriteFrameName("baoxiang4shine.png"); break;
      default: s = eng::Sprite::createWithSpriteFrameName("qiandai.png"); break;
    }
    // Indexed by the object's kind, so the order has to follow the kind values.
    static const char* const kNames[] = {"", "baoxiang", "shangren", "enemy", "boss", "groundnext", "qiandai"};
    s->setName(kNames[o.kind]);
    if (o.kind == kEnemy || o.kind == kBoss || o.kind == kMerchant) at.y -= 30;
    s->setPosition(vec(at));
    _mapNode->addChild(s, 3);
    _objectSprites[tileKey(o.tile)] = s;
  }

  // An empty sprite stands exactly at the tile centre, because figureTile turns its position back
  // into a tile. The visible base and role hang 30 points lower as children, level with the bases
  // of enemies and merchant.
  _player = eng::Sprite::create();
  _player->setName("player");
  _player->setPosition(vec(tileCentre(_map.player)));
  eng::Sprite* base = sized("zhandoudizuo.png", 60);
  base->setPosition(0, -30);
  _player->addChild(base, 1);
  eng::Sprite* role = sized(textf("menpairole%i.png", GameDataHelper::getPlayerSect(playerId())), 100);
  role->setAnchorPoint({0.5f, 0});
  role->setPosition(0, -30);
  _player->addChild(role, 2);
  _mapNode->addChild(_player, 3);
  centerMapToPlayerPos();
}

// The parts are placed about the title's centre, so one scale and one move carry them together. By
// 2.1 seconds the title has settled, small, at the upper left, where it stays until _floorOverlay
// is emptied.
void DiXiaChengScene::showFloorTitle() {
  const eng::Size v = visibleSize();
  eng::Node* title = eng::Node::create();
  title->setName("floortitle");
  title->setPosition(v.width / 2, v.height / 2);
  _floorOverlay->addChild(title, 100);
  eng::Sprite* di = eng::Sprite::createWithSpriteFrameName("worddi.png");
  di->setPosition(-120, 0);
  title->addChild(di);
  eng::LabelAtlas* number = eng::LabelAtlas::create(textf("%i", _floorNumber), "cengnumbrers.png", 90, 120, '0');
  number->setName("floornumber");
  number->setAnchorPoint({0.5f, 0.5f});
  title->addChild(number);
  eng::Sprite* ceng = eng::Sprite::createWithSpriteFrameName("wordceng.png");
  ceng->setPosition(120, 0);
  title->addChild(ceng);
  title->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::ScaleTo::create(0.2f, 0.4f),
                                         eng::MoveTo::create(0.4f, {100, v.height - 110})));
}

// The two groups mirror each other through `sign`. Their holders take 0.6 seconds in, 0.4 at rest
// and 0.4 out; the callers build the floor 0.4 seconds after the start, behind the clouds.
void DiXiaChengScene::runYunCengAnimation() {
  const eng::Size v = visibleSize();
  for (int group = 0; group < 2; ++group) {
    const bool a = group == 0;
    const float sign = a ? 1.f : -1.f;
    eng::Node* clouds = eng::Node::create();
    clouds->setName("yuncengs");
    clouds->setPosition(sign * v.width / 6, sign * v.height / 4);
    addChild(clouds, 5000);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 5; ++c) {
        eng::Sprite* cloud = eng::Sprite::createWithSpriteFrameName(textf("yun%i.png", eng::random(1, 2)));
        const float x = v.width * static_cast<float>(c) / 5 + 20.f * static_cast<float>(eng::rand() % 3) - 20;
        // Rows lie a twelfth of the height apart, counted from the top for one group and from the
        // bottom for the other. The holders come to rest a twelfth off centre, so before the
        // jitter one group reaches from the top edge down to 5/12 of the height and the other from
        // the bottom up to 7/12, overlapping in the middle.
        const float band = v.height * static_cast<float>(r + 1) / 12;
        const float y = (a ? v.height - band : band) + 50.f * static_cast<float>(eng::rand() % 3) - 50;
        cloud->setPosition(x, y);
        cloud->setScale(0);
        cloud->setOpacity(0);
        clouds->addChild(cloud);
        cloud->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.6f, 1), eng::FadeIn::create(a ? 0.66f : 0.6f)), eng::DelayTime::create(0.4f),
            eng::Spawn::create(eng::ScaleTo::create(0.4f, 0), eng::FadeOut::create(0.4f))));
      }
    clouds->runAction(eng::Sequence::create(eng::MoveBy::create(0.6f, {-sign * v.width / 6, -sign * v.height / 6}),
                                            eng::DelayTime::create(0.4f),
                                            eng::MoveBy::create(0.4f, {sign * v.width / 6, sign * v.height / 6}),
                                            eng::RemoveSelf::create()));
  }
}
