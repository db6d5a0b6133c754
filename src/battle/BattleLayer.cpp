#include "src/ui/GameDisplay.h"
#include "src/battle/BattleLayer.h"

#include <cstdio>
#include <ctime>
#include <new>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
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
#include "src/battle/BattleFormulas.h"
#include "src/rules/GameGlobals.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SoundHelper.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/DialogLayer.h"
#include "src/ui/ScreenShade.h"

using namespace eng;

namespace {

std::string fmt(const char* f, int a) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a);
  return buf;
}
std::string fmt2(const char* f, int a, int b) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

Label* ttf(const std::string& text, float size) { return Label::createWithTTF(text, "chinesefont.ttf", size); }

}  // namespace

std::string BattleLayer::backgroundPictureFor(int levelType, int level, int chapter, int beast) {
  switch (levelType) {
    case LevelType::Elite:
    case LevelType::MainLine: {
      static const std::vector<std::vector<int>> byPicture = {
          {1, 6, 23, 49},      {2, 9, 50, 64},      {3, 10, 15, 58},  {4, 22, 59, 61},  {5, 17, 46, 62},
          {7, 11, 18, 32, 63}, {12, 34, 48, 65},    {13, 21, 33, 44}, {14, 16, 20, 57}, {19, 25, 42, 60},
          {24, 27, 37, 41, 54}, {26, 36, 39},       {28, 30, 47, 53}, {29, 35, 43, 55}, {31, 40, 51},
          {38, 45, 52, 56}};
      for (size_t i = 0; i < byPicture.size(); ++i) {
        for (int c : byPicture[i]) {
          if (c == chapter) return fmt("battleback%i.jpg", static_cast<int>(i) + 1);
        }
      }
      return "darkpageback.png";
    }
    case LevelType::Daily:
      return beast == 1 ? "battleback5.jpg" : beast == 2 ? "battleback8.jpg" : beast == 3 ? "battleback9.jpg"
                                                                                           : "battleback15.jpg";
    case LevelType::ChessFloor: return "battleback12.jpg";
    case LevelType::Story: return "battleback6.jpg";
    case LevelType::Dungeon: return fmt("battleback%i.jpg", (chapter * 5 + level) % 16 + 1);
    case LevelType::CityDefence: return "battleback11.jpg";
    case LevelType::SectConquest: return fmt("battleback%i.jpg", level % 16 + 1);
    default: return "darkpageback.png";
  }
}

BattleLayer::BattleLayer() = default;

BattleLayer* BattleLayer::create() {
  auto* l = new (std::nothrow) BattleLayer();
  if (l && l->init()) {
    l->autorelease();
    return l;
  }
  delete l;
  return nullptr;
}

BattleLayer* BattleLayer::createBattleLayer() { return create(); }

BattleLayer::~BattleLayer() {
  NotificationCenter::getInstance()->removeObserver(this, "MSGNOTDIALOGCLOSE");
  NotificationCenter::getInstance()->removeObserver(this, "MSGNOTBATTLERESULTCLOSED");
  if (_listener) _listener->release();
}

void BattleLayer::listen(Node* node, EventListenerTouchOneByOne* listener) {
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), node);
}

bool BattleLayer::init() {
  if (!Layer::init()) return false;
  _visibleSize = Director::getInstance()->getVisibleSize();
  auto* settings = UserDefault::getInstance();
  _soundOn = settings->getBoolForKey("SOUNDKEY", true);
  _levelType = g_currentfubentype;
  SoundHelper::playScreenTrack(_soundOn, _levelType == LevelType::MainLine ? 3 : 4);
  _playerId = settings->getIntegerForKey("PLAYERIDKEY", 1);
  if (_levelType != LevelType::ChessFloor && g_currentzhenrong == 4) {
    // The chess line-up never fights outside the chess floors.
    g_currentzhenrong = 1;
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", _playerId, "zhenrong", "1");
  }
  _vipLevel = DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                              fmt2("playerid=%i and itemid=%i", _playerId, 11));
  _battleSpeed = settings->getIntegerForKey("BATTLESPEEDKEY", 1);
  if (_battleSpeed < 1 || _battleSpeed > 3) {
    _battleSpeed = 1;
    settings->setIntegerForKey("BATTLESPEEDKEY", 1);
    settings->flush();
  }
  eng::srand48(static_cast<long>(std::time(nullptr)));

  _params.levelType = _levelType;
  _params.level = _levelType == LevelType::CityDefence ? 1 : g_currentlevel;
  _params.chapter = g_currentchapter;
  _params.lineup = g_currentzhenrong;
  _params.dungeonSeq = g_dixiachengseq;
  _params.dungeonDataLevel = g_dixiachengdatalevel;
  _params.playerId = _playerId;
  _services = std::make_unique<battle::GameBattleServices>(_params);
  _model = std::make_unique<battle::BattleModel>(battle::sharedSkillBook(),
                                                 battle::BattleConfig{_levelType, _params.level, _battleSpeed},
                                                 _services.get(), this);

  _listener = swallowingTouchesOf(this);
  _listener->retain();
  Sprite* back = Sprite::create(backgroundPictureFor(_levelType, g_currentlevel, g_currentchapter, g_currentrichangflag));
  back->setName("battleback");
  back->setPosition(_visibleSize.width / 2, _visibleSize.height / 2);
  addChild(back, 1);
  listen(back, _listener);

  Sprite* top = Sprite::createWithSpriteFrameName("zhandouzhongshangdi.png");
  top->setAnchorPoint({0.5f, 1.f});
  top->setPosition(_visibleSize.width / 2, _visibleSize.height);
  addChild(top, 500);

  _roundLabel = ttf(fmt2("回合 %i/%i", 0, battle::kRoundLimit), 24);
  _roundLabel->setName("roundlabel");
  _roundLabel->setAnchorPoint({0.f, 0.5f});
  _roundLabel->setPosition(20, _visibleSize.height - 20);
  addChild(_roundLabel, 501);

  scheduleUpdate();
  if (_levelType == LevelType::Story) {
    _isStoryBattle = true;
    _battleSpeed = 2;  // not stored
    _model->setBattleSpeed(2);
    Sprite* jump = Sprite::createWithSpriteFrameName("jumpstorybutton.png");
    jump->setName("jumpstorybutton");
    jump->setAnchorPoint({1.f, 0.5f});
    jump->setPosition(_visibleSize.width - 20, _visibleSize.height - 100);
    addChild(jump, 5000);
    listen(jump, _listener);
    _storyStep = 1;
    updateDiaInBattle();
    NotificationCenter::getInstance()->addObserver(static_cast<const void*>(this),
                                                   [this](const Value*) { dialogLayerClose(); }, "MSGNOTDIALOGCLOSE");
  } else if (_levelType == LevelType::CityDefence) {
    g_zhanxygetyuanbao = 0;
    g_zhanxygetyinliang = 0;
    _model->setSpoils(g_zhanxygetyuanbao, g_zhanxygetyinliang, g_zhanxygetexp);
    const float y = _visibleSize.height - 20;
    _waveLabel = ttf(fmt("波次 %i", 1), 24);
    _waveLabel->setName("wavelabel");
    _waveLabel->setAnchorPoint({0.f, 0.5f});
    _waveLabel->setPosition(170, y);
    addChild(_waveLabel, 501);
    auto loot = [&](const char* icon, float x, Label*& label, const char* name) {
      Sprite* s = Sprite::createWithSpriteFrameName(icon);
      s->setPosition(x, y);
      addChild(s, 501);
      label = ttf("0", 18);
      label->setName(name);
      label->setAnchorPoint({0.f, 0.5f});
      label->setPosition(x + 30, y);
      addChild(label, 502);
    };
    loot("yinbi.png", 300, _silverLabel, "silverlabel");
    loot("yuanbao.png", 420, _yuanbaoLabel, "yuanbaolabel");
    loot("exp.png", 540, _expLabel, "explabel");
    refreshLootLabels();
    Sprite* end = Sprite::createWithSpriteFrameName("quedingbtn1.png");
    end->setName("zhanxiangyangtuichubutton");
    end->setPosition(_visibleSize.width / 2, 50);
    Label* cap = ttf("结束守卫", 30);
    cap->setTextColor({56, 17, 3, 255});
    cap->enableOutline({250, 210, 117, 255}, 3);
    cap->setPosition(end->getContentSize().width / 2, end->getContentSize().height / 2);
    end->addChild(cap, 2);
    addChild(end, 502);
    listen(end, _listener);
    g_currentlevel = 1;
    runZhanXiangYangNewBattle();
    NotificationCenter::getInstance()->addObserver(static_cast<const void*>(this),
                                                   [this](const Value*) { battleResultLayerClose(); },
                                                   "MSGNOTBATTLERESULTCLOSED");
  } else {
    setUpBattleContent();
    NotificationCenter::getInstance()->addObserver(static_cast<const void*>(this),
                                                   [this](const Value*) { battleResultLayerClose(); },
                                                   "MSGNOTBATTLERESULTCLOSED");
  }
  setAniSpeed();
  return true;
}

void BattleLayer::update(float dt) { _model->advance(dt); }

void BattleLayer::setAniSpeed() {
  _model->setBattleSpeed(_battleSpeed);
  _model->setAniSpeed();
}

void BattleLayer::addControls() {
  auto* l = swallowingTouchesOf(this);
  Sprite* speed = Sprite::createWithSpriteFrameName(fmt("jiasu%i.png", _battleSpeed));
  speed->setName("sudubutton");
  speed->setTag(_battleSpeed);
  speed->setPosition(50, 50);
  addChild(speed, 500);
  listen(speed, l);
  Sprite* skip = Sprite::createWithSpriteFrameName("tiaoguo1.png");
  skip->setName("tiaoguobutton");
  skip->setPosition(_visibleSize.width - 50, 50);
  addChild(skip, 500);
  listen(skip, l);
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
  if (g_currentlevel == 1) {
    // The first wave brings the controls with the whole set-up.
    _model->setLevel(1);
    addControls();
    runVsImage();
  }
  _model->runZhanXiangYangNewBattle();
}

void BattleLayer::runVsImage() {
  Sprite* vs = Sprite::createWithSpriteFrameName("vs.png");
  vs->setName("vsimage");
  vs->setPosition(_visibleSize.width / 2, _visibleSize.height - 580);
  vs->setScale(0);
  addChild(vs, 500);
  std::vector<std::string> frames;
  for (int i = 1; i <= 6; ++i) frames.push_back(fmt("vsani%i.png", i));
  Animation* ani = Animation::createWithFrameNames(frames, 1.f / 30);
  ani->setRestoreOriginalFrame(false);
  vs->runAction(Sequence::create(DelayTime::create(0.7f), ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.f),
                                 DelayTime::create(0.3f), Animate::create(ani), FadeOut::create(0.1f),
                                 RemoveSelf::create()));
}

eng::Vec2 BattleLayer::getTargetPosPointPos(int p, bool isMine) const {
  const auto g = battle::getTargetPosPointPos(p, isMine, _visibleSize.width, _visibleSize.height);
  return {g.x, g.y};
}

int64_t BattleLayer::getMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key) const {
  return _model->getMapKeyValueForTargetPos(pos, isMine, key);
}
void BattleLayer::setMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key, int64_t value) {
  _model->setMapKeyValueForTargetPos(pos, isMine, key, value);
}

eng::Node* BattleLayer::figure(int pos, bool isMine) const {
  return (pos >= 1 && pos <= 9) ? _figures[isMine ? 1 : 0][pos] : nullptr;
}

// ---------------------------------------------------------------- touches

bool BattleLayer::onTouchBegan(Touch* touch, Event* event) {
  Node* n = event->getCurrentTarget();
  const Vec2 p = n->convertToNodeSpace(touch->getLocation());
  return Rect(0, 0, n->getContentSize().width, n->getContentSize().height).containsPoint(p);
}

void BattleLayer::onTouchMoved(Touch*, Event*) {}

void BattleLayer::onTouchEnded(Touch* touch, Event* event) {
  if (!onTouchBegan(touch, event)) return;  // ended off the node: no tap
  Node* node = event->getCurrentTarget();
  const std::string& name = node->getName();
  if (_isStoryBattle) {
    if (name == "jumpstorybutton") {
      endStory();
    } else if (_storyTapEnabled) {
      if (_storyStep == 6 || _storyStep == 7) {
        ++_storyStep;
        updateDiaInBattle();
      } else if (_storyStep == 8) {
        endStory();
      }
    }
    return;
  }
  if (name == "sudubutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    tapSpeed(node);
  } else if (name == "tiaoguobutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    tapSkip();
  } else if (name == "zhanxiangyangtuichubutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    showXiangYangTuiChu();
  } else if (name == "jieshuyesbutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    _quitPanel->removeAllChildren();
    _model->requestQuit();
  } else if (name == "jieshunobutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    _quitPanel->removeAllChildren();
  } else if (name == "fuhuonobutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    _revivePanel->removeAllChildren();
    go::battleResultLayer(this, true, 3, ResultKind::Fought);
  } else if (name == "fuhuoyesbutton") {
    if (_soundOn) SoundHelper::playPushButtonSound();
    tapRevive();
  }
}

void BattleLayer::endStory() {
  auto* settings = UserDefault::getInstance();
  settings->setBoolForKey("SHOWEDSTORYKEY", true);
  settings->flush();
  go::menPaiSelectScene();
}

void BattleLayer::tapSpeed(Node* button) {
  auto* sprite = static_cast<Sprite*>(button);
  const int tag = button->getTag();
  int next = tag;
  if (tag == 1) {
    if (GameDataHelper::getStatusAccordingToPlayerLevel(5, _playerId)) {
      next = 2;
    } else {
      showAlerMessage("少侠莫急，主角5级就可以开启2倍加速！");
    }
  } else if (tag == 2) {
    if (GameDataHelper::getStatusAccordingToPlayerLevel(12, _playerId)) {
      next = 3;
    } else {
      showAlerMessage("少侠莫急，主角12级就可以开启3倍加速！");
    }
  } else {
    next = 1;
  }
  if (next != tag) {
    _battleSpeed = next;
    button->setTag(next);
    auto* settings = UserDefault::getInstance();
    settings->setIntegerForKey("BATTLESPEEDKEY", next);
    settings->flush();
  }
  sprite->setSpriteFrame(fmt("jiasu%i.png", _battleSpeed));
  setAniSpeed();
}

void BattleLayer::tapSkip() {
  const char* column = "JumpPutong";
  const char* kind = "主线副本";
  if (_levelType == LevelType::Elite) {
    column = "JumpJingying";
    kind = "精英副本";
  } else if (_levelType == LevelType::Daily) {
    column = "JumpRichang";
    kind = "四神兽副本";
  } else if (_levelType == LevelType::ChessFloor) {
    column = "JumpQiju";
    kind = "珍珑棋局副本";
  }
  const int allowed = g_vipcsvhelper->getIntDataByIDandTitle(_vipLevel + 1, column);
  char where[128];
  std::snprintf(where, sizeof where, "playerid=%i and level=%i and leveltype=%i", _playerId, g_currentlevel,
                _levelType);
  const int stars = DataBaseHelper::getCellIntDataByConditionString("TCccC", "stargot", where);
  if (allowed == 1 || stars > 2) {
    _model->skip();
    return;
  }
  // The lowest VIP level of the table that may skip; the search ends with
  // the table, and a column no level allows names the table's top level.
  const int levels = g_vipcsvhelper->getRowLength() - 1;
  int k = levels > 0 ? levels - 1 : 0;
  for (int v = 0; v < levels; ++v) {
    if (g_vipcsvhelper->getIntDataByIDandTitle(v + 1, column) != 0) {
      k = v;
      break;
    }
  }
  char text[160];
  std::snprintf(text, sizeof text, "三星过关或VIP%i及以上才可跳过%s战斗", k, kind);
  showAlerMessage(text);
}

void BattleLayer::tapRevive() {
  if (!_model->spendReviveToken()) {
    const int price = _model->nextRevivePrice();
    const int yuanbao = DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                                        fmt2("playerid=%i and itemid=%i", _playerId, 1));
    if (yuanbao < price) {
      NotificationCenter::getInstance()->postNotification("MSGNOTSHOWALERTMESSAGE", Value("元宝不足"));
      return;
    }
    GameDataHelper::playerGetResource(1, 0, -price, _playerId);
    _model->recordPaidRevive();
  }
  _revivePanel->removeAllChildren();
  _model->revive();
}

// ---------------------------------------------------------------- story

void BattleLayer::updateDiaInBattle() {
  _storyTapEnabled = false;
  auto* tapAnywhere = swallowingTouchesOf(this);
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(tapAnywhere, this);
  if (!_storyNode) {
    _storyNode = Node::create();
    addChild(_storyNode, 600);
  } else {
    _storyNode->removeAllChildren();
  }
  const float w = _visibleSize.width, h = _visibleSize.height;
  if (_storyStep == 1 || _storyStep == 3 || _storyStep == 5) {
    const int first = _storyStep == 1 ? 1 : _storyStep == 3 ? 5 : 8;
    const int last = _storyStep == 1 ? 4 : _storyStep == 3 ? 7 : 9;
    DialogLayer* d = DialogLayer::createDialogLayer(first, last);
    d->setPosition(0, 0);
    _storyNode->addChild(d);
  } else if (_storyStep >= 6 && _storyStep <= 8) {
    static const char* kCaptions[3] = {"魔教弟子多如蝼蚁，三兄弟内力消耗殆尽，仍无法突围！",
                                       "危急关头，少侠你从天而降，接连击败多名魔教高手，魔教溃败!",
                                       "获救三兄弟上前询问少侠所属何门何派？"};
    const int page = _storyStep - 6;
    Sprite* back = Sprite::create(fmt("storyimage%i.png", page * 2 + 1));
    back->setPosition(w / 2, h / 2);
    _storyNode->addChild(back, 2);
    Sprite* front = Sprite::create(fmt("storyimage%i.png", page * 2 + 2));
    if (page == 0) {
      front->setPosition(w / 2, h / 2);
      front->setOpacity(0);
      front->runAction(FadeIn::create(1.f));
    } else if (page == 1) {
      front->setAnchorPoint({1.f, 0.5f});
      front->setPosition(1.5f * w, h);
      front->runAction(JumpTo::create(0.2f, {w, h / 2}, 300, 1));
    } else {
      front->setPosition(w / 2, h / 2);
      front->setScale(0);
      front->runAction(Spawn::create(ScaleTo::create(0.5f, 1.f), RotateBy::create(0.5f, 720)));
    }
    _storyNode->addChild(front, 3);
    // The pictures fill the screen: the caption, at the front picture's
    // depth, is added after it so that it is drawn over it.
    Label* cap = ttf(kCaptions[page], 30);
    cap->setAnchorPoint({0.f, 1.f});
    cap->setPosition(30, h - 950);
    cap->setMaxLineWidth(w - 100);
    cap->setOpacity(0);
    cap->runAction(FadeIn::create(0.5f));
    _storyNode->addChild(cap, 3);
  }
  if (_storyStep >= 6) {
    Label* prompt = ttf("点击屏幕任意位置继续", 24);
    prompt->setTextColor({255, 255, 0, 255});
    prompt->setPosition(w / 2, h - 1080);
    prompt->setOpacity(0);
    prompt->runAction(Sequence::create(
        FadeIn::create(1.f),
        RepeatForever::create(Sequence::create(FadeTo::create(1.f, 180), FadeTo::create(1.f, 255)))));
    _storyNode->addChild(prompt, 10);
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { _storyTapEnabled = true; })));
  }
}

void BattleLayer::dialogLayerClose() {
  if (_storyStep == 1) {
    _storyStep = 2;
    if (_storyNode) _storyNode->removeAllChildren();
    setupStoryBattleContent();
  } else if (_storyStep == 3) {
    _storyTapEnabled = false;
    _storyStep = 4;
    if (_storyNode) _storyNode->removeAllChildren();
    runVsImage();
    _model->startFirstRoundAfter(1.0);
  } else if (_storyStep == 5) {
    _storyStep = 6;
    updateDiaInBattle();
  }
}

void BattleLayer::setupStoryBattleContent() {
  _storyTapEnabled = false;
  _model->setUpSide(true, battle::storySide(true));
  _model->setUpSide(false, battle::storySide(false));
  runAction(Sequence::create(DelayTime::create(2.f), CallFunc::create([this] {
                               ++_storyStep;
                               _storyTapEnabled = true;
                               updateDiaInBattle();
                             })));
}

void BattleLayer::storyStepDue() {
  ++_storyStep;
  _storyTapEnabled = true;
  updateDiaInBattle();
}

void BattleLayer::battleResultLayerClose() { removeFromParentAndCleanup(true); }

// ---------------------------------------------------------------- the end

void BattleLayer::battleOver(const battle::BattleResult& r) {
  if (_levelType == LevelType::CityDefence) g_currentlevel = _model->level();
  stopAllActions();
  go::battleResultLayer(this, r.win, r.value, r.resultKind);
}

void BattleLayer::reviveOffered() { showXiangYangFuHuo(); }

Node* BattleLayer::makePrompt(Node*& holder, const std::string& message, const char* leftName,
                              const std::string& leftCaption, int leftSize, const char* rightName,
                              const std::string& rightCaption, int rightSize) {
  if (holder) {
    holder->removeAllChildren();
  } else {
    holder = Node::create();
    addChild(holder, 1000);
  }
  const float w = _visibleSize.width, h = _visibleSize.height;
  Sprite* shade = makeScreenShade(_visibleSize);
  holder->addChild(shade, 1);
  listen(shade, _listener);
  Sprite* panel = Sprite::createWithSpriteFrameName("xiaozhushou.png");
  panel->setPosition(w / 2, h / 2 + 70);
  panel->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.f)));
  holder->addChild(panel, 2);
  const Size ps = panel->getContentSize();
  Label* text = ttf(message, 28);
  text->setAnchorPoint({0.f, 0.5f});
  text->setPosition(280, ps.height - 170);
  text->setMaxLineWidth(280);
  panel->addChild(text, 2);
  auto button = [&](const char* name, const std::string& caption, int size, float x) {
    Sprite* b = Sprite::createWithSpriteFrameName("quedingbtn1.png");
    b->setName(name);
    b->setPosition(x, -80);
    Label* c = ttf(caption, static_cast<float>(size));
    c->setTextColor({56, 17, 3, 255});
    c->enableOutline({250, 210, 117, 255}, 3);
    c->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(c);
    panel->addChild(b, 2);
    listen(b, _listener);
  };
  button(leftName, leftCaption, leftSize, ps.width / 4);
  button(rightName, rightCaption, rightSize, 3 * ps.width / 4);
  return holder;
}

void BattleLayer::showXiangYangFuHuo() {
  const int tokens = _model->freeRevives();
  const bool token = tokens >= 1;
  makePrompt(_revivePanel, fmt("少侠，小伙伴们都阵亡了，是否复活？（战斗获得复活令牌：%i）", tokens), "fuhuonobutton",
             "放弃", 30, "fuhuoyesbutton", token ? "复活" : fmt("%i元宝复活", _model->nextRevivePrice()), token ? 30 : 26);
}

void BattleLayer::showXiangYangTuiChu() {
  makePrompt(_quitPanel, "结束守卫将收获当前所获得战利品并消耗挑战次数，确定结束吗？", "jieshunobutton", "继续守卫", 30,
             "jieshuyesbutton", "立即结束", 30);
}

void BattleLayer::showAlerMessage(const std::string& text) {
  if (_toastNode) {
    _toastNode->removeAllChildren();
  } else {
    _toastNode = Node::create();
    addChild(_toastNode, 1000);
  }
  Sprite* back = Sprite::createWithSpriteFrameName("alertmessageback.png");
  back->setPosition(_visibleSize.width / 2, _visibleSize.height / 2);
  _toastNode->addChild(back, 1000);
  Label* label = ttf(text, 30);
  label->setName("toasttext");
  label->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
  back->addChild(label);
  label->runAction(Sequence::create(DelayTime::create(1.2f), FadeOut::create(0.2f)));
  back->runAction(Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.f), DelayTime::create(1.f),
                                   Spawn::create(MoveBy::create(0.4f, {0, 100}), FadeOut::create(0.2f)),
                                   RemoveSelf::create()));
}

void BattleLayer::refreshLootLabels() {
  g_zhanxygetyuanbao = _model->spoilsYuanbao();
  g_zhanxygetyinliang = _model->spoilsSilver();
  g_zhanxygetexp = _model->spoilsExp();
  if (_silverLabel) _silverLabel->setString(GameDataHelper::getWanFormatedNumberString(g_zhanxygetyinliang));
  if (_yuanbaoLabel) _yuanbaoLabel->setString(fmt("%i", g_zhanxygetyuanbao));
  if (_expLabel) _expLabel->setString(GameDataHelper::getWanFormatedNumberString(g_zhanxygetexp));
}

void BattleLayer::waveBanner(int wave) {
  g_currentlevel = wave;
  Label* banner = ttf(fmt("第%i波", wave), 60);
  banner->setTextColor({255, 255, 0, 255});
  banner->enableOutline(Color4B::BLACK, 6);
  banner->setPosition(_visibleSize.width / 2, 2 * _visibleSize.height / 3);
  addChild(banner, 500);
  banner->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.f), DelayTime::create(1.f),
                                     FadeOut::create(0.2f), RemoveSelf::create()));
}

void BattleLayer::waveLabelChanged(int wave) {
  g_currentlevel = wave;
  if (_waveLabel) _waveLabel->setString(fmt("波次 %i", wave));
}

void BattleLayer::roundLabelChanged(int round) {
  _roundLabel->setString(fmt2("回合 %i/%i", round, battle::kRoundLimit));
}
