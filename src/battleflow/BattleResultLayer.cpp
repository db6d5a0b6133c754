#include "src/battleflow/BattleResultLayer.h"

#include <cstdio>
#include <new>
#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/input/Touch.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/ScreenShade.h"

bool currentiswin = false;
int currentstargot = 0;
int currentresulttype = 1;

BattleResultLayer* BattleResultLayer::createBattleResultLayer(bool win, int value, int kind) {
  currentiswin = win;
  currentstargot = value;
  currentresulttype = kind;
  return create();
}

BattleResultLayer* BattleResultLayer::create() {
  auto* l = new (std::nothrow) BattleResultLayer();
  if (l && l->init()) {
    l->autorelease();
    return l;
  }
  delete l;
  return nullptr;
}

bool BattleResultLayer::init() {
  if (!eng::Layer::init()) return false;
  auto* settings = eng::UserDefault::getInstance();
  _soundOn = settings->getBoolForKey("SOUNDKEY", true);
  const int playerId = settings->getIntegerForKey("PLAYERIDKEY", 1);
  // The spoils rules read the line-up's bonuses from here.
  g_teamdatamap = GameDataHelper::getTeamDataMap(g_currentzhenrong, playerId);

  const eng::Size v = eng::Director::getInstance()->getVisibleSize();
  eng::Sprite* shade = makeScreenShade(v);
  shade->setName("resultshade");
  addChild(shade, 0);
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallowingTouchesOf(this), shade);

  std::string text = currentiswin ? "战斗胜利" : "战斗失败";
  char line[64];
  if (currentiswin && g_currentfubentype == 3) {
    std::snprintf(line, sizeof line, "神兽受创%i%%", currentstargot);
  } else {
    std::snprintf(line, sizeof line, "%i星", currentstargot);
  }
  eng::Label* title = eng::Label::createWithTTF(text, "chinesefont.ttf", 60);
  title->setName("resulttitle");
  title->setPosition(v.width / 2, v.height / 2 + 80);
  addChild(title, 1);
  eng::Label* value = eng::Label::createWithTTF(line, "chinesefont.ttf", 36);
  value->setName("resultvalue");
  value->setPosition(v.width / 2, v.height / 2 - 20);
  addChild(value, 1);
  runAction(eng::Sequence::create(eng::DelayTime::create(1.f), eng::CallFunc::create([this] { _tapsAllowed = true; })));
  return true;
}

bool BattleResultLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  eng::Node* n = event->getCurrentTarget();
  const eng::Vec2 p = n->convertToNodeSpace(touch->getLocation());
  return eng::Rect(0, 0, n->getContentSize().width, n->getContentSize().height).containsPoint(p);
}

void BattleResultLayer::onTouchEnded(eng::Touch*, eng::Event*) {
  if (!_tapsAllowed || _closed) return;
  _closed = true;
  if (_soundOn) SoundHelper::playPushButtonSound();
  if (g_currentfubentype == 9) {
    // The dungeon floor goes on; it removes the battle, and with it us.
    eng::NotificationCenter::getInstance()->postNotification("MSGNOTBATTLERESULTCLOSED",
                                                             eng::Value(currentiswin ? "1" : "0"));
    return;
  }
  // Until the level screens exist, every other battle returns to the hub.
  go::homeScene();
}
