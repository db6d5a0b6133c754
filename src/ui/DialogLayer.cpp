#include "src/ui/DialogLayer.h"

#include <cstdio>
#include <new>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/input/Touch.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SoundHelper.h"
#include "src/ui/ScreenShade.h"

int currentfromindex = 0;
int currenttoindex = 0;

namespace {
eng::Sprite* frame(const std::string& n) { return eng::Sprite::createWithSpriteFrameName(n); }

std::string figureName(int id, int playerId) {
  char buf[48];
  if (id >= 1) {
    std::snprintf(buf, sizeof buf, "xiakeimage%i.png", id);
  } else {
    std::snprintf(buf, sizeof buf, "menpairole%i.png",
                  DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "menpai"));
  }
  return buf;
}
}  // namespace

DialogLayer* DialogLayer::createDialogLayer(int first, int last) {
  currentfromindex = first;
  currenttoindex = last;
  return create();
}

DialogLayer* DialogLayer::create() {
  auto* l = new (std::nothrow) DialogLayer();
  if (l && l->init()) {
    l->autorelease();
    return l;
  }
  delete l;
  return nullptr;
}

DialogLayer::~DialogLayer() = default;

bool DialogLayer::init() {
  if (!eng::Layer::init()) return false;
  _visible = eng::Director::getInstance()->getVisibleSize();
  _soundOn = eng::UserDefault::getInstance()->getBoolForKey("SOUNDKEY", true);
  _playerId = eng::UserDefault::getInstance()->getIntegerForKey("PLAYERIDKEY", 1);
  _table = std::make_unique<CSVHelper>();
  _table->openAndResolveFile("DialogConfig.csv");

  eng::Sprite* dim = makeScreenShade(_visible);
  addChild(dim, 1);
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallowingTouchesOf(this), dim);
  _dimmer = dim;

  _content = eng::Node::create();
  addChild(_content, 2);
  _row = currentfromindex;
  updateContent();

  eng::Label* hint = eng::Label::createWithTTF("点击屏幕任意位置继续", "chinesefont.ttf", 24);
  hint->setTextColor({255, 255, 0, 255});
  hint->setPosition(_visible.width / 2, _visible.height - 1080);
  addChild(hint, 2);
  return true;
}

void DialogLayer::updateContent() {
  _tapMark = false;
  if (_soundOn) SoundHelper::playFanYeSound();
  if (!_content) {
    _content = eng::Node::create();
    addChild(_content, 2);
  }
  _content->removeAllChildren();
  const float w = _visible.width, h = _visible.height;

  eng::Sprite* band = frame("blackshader.png");
  band->setAnchorPoint({0.5f, 0.f});
  band->setPosition(w / 2, 0);
  band->setOpacity(180);
  const eng::Size bs = band->getContentSize();
  if (bs.width > 0 && bs.height > 0) band->setScale((w + 10) / bs.width, 720 / bs.height);
  _content->addChild(band, 3);

  const int r = _row;
  const bool leftSpeaks = _table->getDataByIDandTitle(r, "LorR") == "L";
  eng::Sprite* left = frame(figureName(_table->getIntDataByIDandTitle(r, "LID"), _playerId));
  left->setPosition(100, h - 300);
  left->setFlippedX(true);
  eng::Sprite* right = frame(figureName(_table->getIntDataByIDandTitle(r, "RID"), _playerId));
  right->setPosition(w - 100, h - 300);
  (leftSpeaks ? right : left)->setColor(eng::Color3B::GRAY);
  _content->addChild(left, 2);
  _content->addChild(right, 2);

  for (int i = currentfromindex; i <= r; ++i) {
    const bool rightBoard = _table->getDataByIDandTitle(i, "LorR") == "R";
    eng::Sprite* board = frame(rightBoard ? "diaboardright.png" : "diaboardleft.png");
    board->setAnchorPoint({0.5f, 1.f});
    board->setPosition(w / 2, h - 440);
    board->setScale(0);
    _content->addChild(board, 4);
    const eng::Size bsz = board->getContentSize();
    eng::Label* name = eng::Label::createWithTTF(_table->getDataByIDandTitle(i, "Name"), "chinesefont.ttf", 30);
    name->setTextColor({255, 255, 0, 255});
    name->enableOutline(eng::Color4B::BLACK, 3);
    name->setPosition(175, bsz.height - 48);
    board->addChild(name);
    eng::Label* text = eng::Label::createWithTTF(_table->getDataByIDandTitle(i, "Content"), "chinesefont.ttf", 24);
    text->setAnchorPoint({0.f, 1.f});
    text->setMaxLineWidth(bsz.width - 60);
    text->setPosition(30, bsz.height - 90);
    board->addChild(text);
    if (i == r) {
      board->runAction(eng::ScaleTo::create(0.2f, 1.f));
    } else {
      board->setScale(1);
      eng::Sprite* shade = frame(rightBoard ? "diaboardright.png" : "diaboardleft.png");
      shade->setPosition(bsz.width / 2, bsz.height / 2);
      shade->setColor(eng::Color3B::BLACK);
      shade->setOpacity(180);
      board->addChild(shade, 3);
      board->setPosition(w / 2, h - 440 - 200.f * (r - i) + 200);
      board->runAction(eng::MoveBy::create(0.1f, {0, -200}));
    }
  }
  runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { _tapMark = true; })));
}

bool DialogLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  eng::Node* n = event->getCurrentTarget();
  const eng::Vec2 p = n->convertToNodeSpace(touch->getLocation());
  return eng::Rect(0, 0, n->getContentSize().width, n->getContentSize().height).containsPoint(p);
}

void DialogLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
  if (!onTouchBegan(touch, event) || !_tapMark) return;
  if (_row < currenttoindex) {
    ++_row;
    updateContent();
    return;
  }
  _tapMark = false;
  stopAllActions();
  setCascadeOpacityEnabled(true);
  runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
  eng::NotificationCenter::getInstance()->postNotification("MSGNOTDIALOGCLOSE");
}
