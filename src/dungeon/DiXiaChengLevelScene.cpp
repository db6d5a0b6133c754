/*
 * Shows the dungeon cities as a carousel and starts a fight or a sweep from it. build() reads the
 * city list once into _view and registers one row per city with the scroll area; buildCity() makes
 * the sprite later, when its row is wanted, and enters it in _cities. From then on every scroll
 * step goes through placeCities(), which derives scale and sideways place from the sprite's
 * height. enter() and sweep() ask the rules again at the tap, so _view serves for display only.
 * The globals g_levelsaodang and g_currentchapter carry the last sweep over to the next build.
 */
#include "src/dungeon/DiXiaChengLevelScene.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/dungeon/CityRules.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/GoldButton.h"
#include "src/ui/Layout.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/TopInfoSimpleLayer.h"

using namespace ui;
using core::textf;

namespace {

constexpr int kListTrack = 2;
// A city sprite's tag is this base plus the city number, so city 1 has 991.
// updateSpriteScaleAndPos() subtracts it again to find the city.
constexpr int kCityTagBase = 990;
constexpr eng::Color3B kYellow{255, 255, 0};
constexpr eng::Color3B kGrey{128, 128, 128};
// The carousel turns without bounds; its offset starts this far into the area.
constexpr float kTurnRoom = 200.f * GameDataHelper::kDungeonCities * 2;

const Element kScreen[] = {
    // key       parent  look                   at                               anchor   depth button
    {"back",   "root", pic("fubendi.png"),    {kHalf, kHalf},                  kCentre, 1},
    {"return", "root", pic("fanhuibtn1.png"), {fromEnd(60), fromEnd(120)},     kCentre, 10, "fanhuibutton"},
};

}  // namespace

eng::Scene* DiXiaChengLevelScene::createScene() { return eng::sceneWith<DiXiaChengLevelScene>(); }

DiXiaChengLevelScene* DiXiaChengLevelScene::create() { return eng::createAutoreleased<DiXiaChengLevelScene>(); }

bool DiXiaChengLevelScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), kListTrack);
  return true;
}

void DiXiaChengLevelScene::build() {
  const eng::Size v = visibleSize();
  const Laid laid = lay(root(), kScreen, v);
  onTap(laid["return"], [] { go::liLianScene(); });
  addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  addChild(BottomMenuLayer::createBottomMenuLayer(BottomPage::Dungeon), Depth::kBars);

  _view = GameDataHelper::getCityList(playerId());
  const GameDataHelper::CityList& list = _view;
  // The map holds bare pointers to sprites, so entries of an earlier build have to go before
  // placeCities() walks it.
  _cities.clear();
  _list = ScrollArea::create(*this, {0, 0, v.width, v.height},
                             ScrollSpec{ScrollAxis::Vertical, [] { return 2 * kTurnRoom; }, 0.2f, TapPolicy::MovedIsNoTap});
  root()->addChild(_list, 2);
  // Set before the first addRow(), because the row rectangles and buildCity() both subtract it.
  // The start is 200 x 60 x 2 = 24000 in a range of 0 to 48000, which leaves the same room in both
  // directions.
  _baseOffset = kTurnRoom;
  // 0 stands for no sweep, and cityListHeight() then focuses on the next city to clear.
  const int swept = g_levelsaodang ? g_currentchapter : 0;
  for (const GameDataHelper::CityRow& c : list.cities) {
    // A place in the list plus the offset gives the height on screen. The focused city is stored
    // at 400 - 24000 = -23600 and shows at 400 again once the list stands at 24000.
    const float y = GameDataHelper::cityListHeight(c.city, list.best, swept) - _baseOffset;
    // The rectangle is centred on the city and 400 high while cities are 200 apart, so
    // neighbouring rows overlap.
    _list->addRow({0, y - 200, v.width, 400}, [this, c](eng::Node* row) { buildCity(row, c.city); });
  }
  _list->setOnScrolled([this](float offset) { placeCities(offset); });
  _list->scrollTo(_baseOffset);
  // Stores the offset and sets the scales for the first picture, whether or not scrollTo() has
  // reported a change.
  placeCities(_list->offset());
}

void DiXiaChengLevelScene::buildCity(eng::Node* row, int city) {
  const GameDataHelper::CityList& list = _view;
  // The vector holds cities 1 to 60 in order, so city n is at n - 1.
  const GameDataHelper::CityRow& c = list.cities[static_cast<size_t>(city - 1)];
  const int swept = g_levelsaodang ? g_currentchapter : 0;
  // There is art for 40 cities; from 41 on it starts again, so city 41 uses picture 1 and city 60
  // picture 20.
  eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(textf("dixiacheng%i.png", city <= 40 ? city : city - 40));
  s->setName("guankaicon");
  s->setTag(kCityTagBase + city);
  s->setPosition(visibleSize().width / 2, GameDataHelper::cityListHeight(city, list.best, swept) - _baseOffset);
  row->addChild(s, 2);
  const eng::Size size = s->getContentSize();
  eng::Sprite* base = eng::Sprite::createWithSpriteFrameName("dixiachengdi.png");
  base->setPosition(base->getContentSize().width / 2, 0);
  base->setScale(0.75f);
  s->addChild(base, -1);
  eng::Label* name = outlinedLabel(textf("第%i城", city), 24, kYellow, 2);
  name->setName("cityname");
  name->setPosition(size.width / 2, size.height);
  s->addChild(name, 10);
  eng::Label* left = outlinedLabel(textf("今日剩余挑战次数:%i/%i", c.left(), c.allowance), 16, {255, 255, 255}, 2);
  left->setName("cityattempts");
  left->setPosition(size.width / 2, size.height - 25);
  s->addChild(left, 10);
  if (c.outOfAttempts()) s->setName("guankaiconcishubuzu");
  if (c.state == GameDataHelper::CityState::Cleared) {
    eng::Sprite* stamp = eng::Sprite::createWithSpriteFrameName("yitongguan.png");
    stamp->setName("yitongguan");
    stamp->setPosition(size.width / 2, size.height / 2 - 30);
    stamp->setScale(1.95f);
    s->addChild(stamp, 11);
    // The stamp starts at 1.95, shrinks to 0.8 and settles at 0.95. As a child of the city sprite
    // it is scaled with it on top of that.
    stamp->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.8f), eng::ScaleTo::create(0.1f, 0.95f)));
    eng::Sprite* sweepButton = goldButton("saodangbutton", "一键扫荡");
    sweepButton->setTag(city);
    sweepButton->setPosition(size.width / 2, -40);
    sweepButton->setScale(0.65f);
    s->addChild(sweepButton, 12);
    _list->button(sweepButton, [this, city] { sweep(city); });
  } else if (c.state == GameDataHelper::CityState::Locked) {
    eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("xiaosuo.png");
    lock->setName("xiaosuo");
    lock->setPosition(size.width / 2, size.height / 2);
    lock->setScale(0.8f);
    s->addChild(lock, 13);
    // Replaces the name set above for a city without attempts, so a city that is both locked and
    // out of attempts ends up under this one. The order of the two setName calls matters.
    s->setName("guankaicondisable");
    s->setColor(kGrey);
  }
  // Locked cities get the button as well: enterCity() refuses the tap and enter() tells the player
  // why.
  _list->button(s, [this, city] { enter(city); });
  _cities[city] = s;
  // A row can be built in the middle of a drag, when its sprite still has full size and sits in
  // the middle. This gives it its scale and side at once, without waiting for the next scroll
  // step.
  placeCities(_list->offset());
}

void DiXiaChengLevelScene::placeCities(float offset) {
  // Has to be stored before the loop, since updateSpriteScaleAndPos() reads the offset from the
  // field.
  _offset = offset;
  for (auto& [city, s] : _cities) updateSpriteScaleAndPos(s);
}

void DiXiaChengLevelScene::updateSpriteScaleAndPos(eng::Sprite* city) {
  const GameDataHelper::CarouselPlace p =
      GameDataHelper::carouselPlace(city->getTag() - kCityTagBase, city->getPositionY() + _offset, visibleSize().width);
  city->setScale(p.scale);
  city->setPositionX(p.x);
}

// Returns null for a city whose row has not been built yet, as well as for a number outside the
// list.
eng::Sprite* DiXiaChengLevelScene::citySprite(int city) const {
  auto it = _cities.find(city);
  return it == _cities.end() ? nullptr : it->second;
}

void DiXiaChengLevelScene::vipPanelSoon() {
  after(0.5f, [this] { go::vipTeQuanLayer(this); });
}

void DiXiaChengLevelScene::enter(int city) {
  switch (GameDataHelper::enterCity(city, playerId())) {
    case GameDataHelper::EnterOutcome::Entered:
      // By now the attempt is spent and stored. Clearing the flag makes the next list focus on the
      // next city to clear instead of the last one swept.
      g_levelsaodang = false;
      go::diXiaChengScene(city);
      break;
    case GameDataHelper::EnterOutcome::Locked: alert("前置地下城未通关，不能进入"); break;
    case GameDataHelper::EnterOutcome::NoAttemptsLeft:
      alert("今日剩余挑战次数不足，请升级VIP等级");
      vipPanelSoon();
      break;
    case GameDataHelper::EnterOutcome::NotSaved: alertNotSaved("进入未能保存，请再试一次"); break;
  }
}

void DiXiaChengLevelScene::sweep(int city) {
  // This check spends nothing; here an allowed sweep only sets the flag and opens the result
  // layer.
  const GameDataHelper::SweepRight r = GameDataHelper::checkCitySweep(city, playerId());
  switch (r.check) {
    case GameDataHelper::SweepCheck::Allowed:
      g_levelsaodang = true;
      go::sweepResultLayer(this, go::Fight{LevelType::Dungeon, city, 0}, ResultKind::DungeonSweep, 3);
      break;
    case GameDataHelper::SweepCheck::NoAttemptsLeft:
      alert("今日剩余挑战次数不足，请升级VIP等级");
      vipPanelSoon();
      break;
    case GameDataHelper::SweepCheck::NeedsVip:
      alert(textf("VIP%i及以上才可以一键扫荡江湖地下城", r.vipNeeded));
      vipPanelSoon();
      break;
    case GameDataHelper::SweepCheck::NoVipAllows:
      alert("当前VIP等级无法一键扫荡江湖地下城");
      vipPanelSoon();
      break;
  }
}
