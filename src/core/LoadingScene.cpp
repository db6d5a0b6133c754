#include "src/core/LoadingScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/ConfigTableCheck.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/MissingAssets.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/StorageNotice.h"
#include "src/core/TSystem.h"
#include "src/core/Navigation.h"

namespace {

FirstRun::PlayerHook& newPlayerRules() {
  static FirstRun::PlayerHook hook = [](int, const std::string&) {};
  return hook;
}

}  // namespace

void LoadingScene::setNewPlayerRules(FirstRun::PlayerHook rules) {
  newPlayerRules() = rules ? std::move(rules) : [](int, const std::string&) {};
}

eng::Scene* LoadingScene::createScene() { return eng::sceneWith<LoadingScene>(); }

LoadingScene* LoadingScene::create() { return eng::createAutoreleased<LoadingScene>(); }

std::string LoadingScene::sheetBaseName(int n) {
  if (n < kEffectSheetCount) return "vellomartexiao-" + std::to_string(n);
  return "vellomar-" + std::to_string(n - kEffectSheetCount);
}

void LoadingScene::logMissingAssets() {
  std::vector<std::string> sheets;
  for (int n = 0; n < kEffectSheetCount + kImageSheetCount; ++n) sheets.push_back(sheetBaseName(n) + ".png");
  const std::string line = MissingAssets::count(sheets, SoundHelper::soundFiles()).summary();
  if (!line.empty()) eng::log("%s", line.c_str());
}

bool LoadingScene::initCSVHelpersAndOpenDB() {
  loadLongLivedTables();
  return DataBaseHelper::openMyGameDB();
}

bool LoadingScene::init() {
  if (!Layer::init()) return false;
  _visibleSize = eng::Director::getInstance()->getVisibleSize();
  _soundOn = Settings::soundOn();
  _language = Language::isUsingSimpleChinese();
  const float w = _visibleSize.width;
  const float h = _visibleSize.height;

  // Until the first scene is up, this screen's own message tells of a save
  // that cannot be written.
  StorageNotice::uninstall();
  initCSVHelpersAndOpenDB();
  logMissingAssets();

  auto* back = eng::Sprite::create("loadingback.png");
  back->setPosition(w / 2, h / 2);
  addChild(back, 1);

  auto* logo = eng::Sprite::create("logo.png");
  logo->setPosition(w / 2, h - 150);
  logo->setScale(1.2f);
  addChild(logo, 10);

  auto* barBack = eng::Sprite::create("loadingbarback.png");
  barBack->setPosition(w / 2, h - 920);
  addChild(barBack, 2);
  _barWidth = barBack->getContentSize().width;

  _barFill = eng::Sprite::create("loadingbarfront.png");
  _barFill->setAnchorPoint(eng::Vec2(0, 0.5f));
  _barFill->setPosition(1, barBack->getContentSize().height / 2);
  _barFill->setScaleX(0);
  barBack->addChild(_barFill, 2);

  _hint = eng::Label::createWithTTF("游戏资源加载，不消耗流量，请稍后...", "chinesefont.ttf", 24);
  _hint->setTextColor(eng::Color4B(255, 255, 255, 255));
  _hint->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
  _hint->setPosition(w / 2, h - 950);
  addChild(_hint, 2);

  _runner = eng::Sprite::create("huijianani1.png");
  _runner->setAnchorPoint(eng::Vec2(0.5f, 0));
  _runner->setPosition(0, 10);
  _runner->setScale(0.4f);
  barBack->addChild(_runner, 2);
  auto* run = eng::Animation::create();
  for (int i = 1; i <= 40; ++i) run->addSpriteFrameWithFile("huijianani" + std::to_string(i) + ".png");
  run->setDelayPerUnit(0.05f);
  run->setRestoreOriginalFrame(false);
  _runner->runAction(eng::RepeatForever::create(eng::Animate::create(run)));

  _loadedCount = 0;
  _requestedCount = 0;
  _imageSheetCount = kImageSheetCount;
  _effectSheetCount = kEffectSheetCount;
  loadImage();
  scheduleUpdate();
  return true;
}

void LoadingScene::update(float) {
  // A slice small enough that the bar keeps its frame rate; the sheets'
  // completions arrive one a frame, so the frames are there to be used.
  constexpr std::size_t kItemsPerFrame = 4;
  if (_firstScreenArt.prepareSome(kItemsPerFrame)) unscheduleUpdate();
}

void LoadingScene::loadImage() {
  // The loader decodes one sheet after another in the order asked, and each
  // completion reaches this scene only at the start of a frame.  Asking for
  // every sheet not yet asked for lets it start the next as soon as the one
  // before is decoded, not a frame later; the completions still come one by
  // one, in order, so the bar fills as before.
  eng::RefPtr<LoadingScene> self(this);
  const int total = _imageSheetCount + _effectSheetCount;
  for (; _requestedCount < total; ++_requestedCount) {
    eng::TextureCache::getInstance()->addImageAsync(
        sheetBaseName(_requestedCount) + ".png",
        [self](eng::Texture2D* texture) { self->plistImageAsyncCallback(texture); });
  }
}

void LoadingScene::cleanup() {
  _abandoned = true;
  Layer::cleanup();
}

void LoadingScene::plistImageAsyncCallback(eng::Texture2D* texture) {
  if (_abandoned) return;
  const std::string sheet = sheetBaseName(_loadedCount);
  if (texture) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist", texture);
  } else {
    // Its frames fall back to placeholders; the bar must still fill.
    // Expected while no art ships: the start has already said how many.
    eng::logAt(eng::LogLevel::Debug, "精灵表加载失败: %s.png", sheet.c_str());
  }
  ++_loadedCount;
  const int total = _imageSheetCount + _effectSheetCount;
  _runner->setPositionX(_barWidth * static_cast<float>(_loadedCount) / static_cast<float>(total));
  _barFill->setScaleX(static_cast<float>(static_cast<double>(_loadedCount) / total));
  if (_loadedCount < total) {
    loadImage();
    return;
  }
  runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { startGame(); })));
}

void LoadingScene::insertData() { FirstRun::createPlayer(newPlayerRules()); }

void LoadingScene::startGame() {
  if (_failureLabel) return;
  // Nothing is written from a table that is missing or unreadable: the first
  // run and the daily reset would store its empty cells as zeros.
  if (!_tablesChecked) {
    const std::vector<ConfigTableFault> faults = checkConfigTables();
    for (const ConfigTableFault& fault : faults) eng::log("%s", fault.logLine().c_str());
    if (!faults.empty()) {
      showFailure(faults.front().message());
      return;
    }
    _tablesChecked = true;
  }
  FirstRun::Problem problem;
  bool madeOverLostSave = false;
  const FirstScene first = FirstRun::prepare(newPlayerRules(), &problem, &madeOverLostSave);
  if (first != FirstScene::Failed) StorageNotice::install();
  switch (first) {
    case FirstScene::Story: go::storyScene(); break;
    case FirstScene::SectChoice: go::menPaiSelectScene(); break;
    case FirstScene::Home: go::homeScene(); break;
    case FirstScene::Failed: break;
  }
  if (first != FirstScene::Failed) {
    // Posted after the scene is asked for, so the toast lands on it.
    if (madeOverLostSave)
      eng::NotificationCenter::getInstance()->postNotification(Notify::kShowAlertMessage,
                                                               eng::Value(FirstRun::kNewSaveMessage));
    return;
  }
  ++_creationAttempts;
  if (problem.retryable) eng::log("游戏数据创建失败 (第%d次)", _creationAttempts);
  if (problem.retryable && _creationAttempts < FirstRun::kAttempts) {
    // A moment's pause: a storage that was busy or just freed may take it.
    runAction(eng::Sequence::create(eng::DelayTime::create(FirstRun::kRetryPause),
                                    eng::CallFunc::create([this] { startGame(); })));
    return;
  }
  showFailure(problem.message);
}

void LoadingScene::showFailure(const std::string& message) {
  // Stays on the loading screen with the message instead of "please wait";
  // nothing retries any more.
  _hint->setVisible(false);
  _failureLabel = eng::Label::createWithTTF(message, "chinesefont.ttf", 26);
  _failureLabel->setTextColor(eng::Color4B(255, 80, 80, 255));
  _failureLabel->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
  _failureLabel->setMaxLineWidth(_visibleSize.width - 80);
  _failureLabel->setPosition(_visibleSize.width / 2, _visibleSize.height - 1000);
  _failureLabel->setName("loadingfailure");
  addChild(_failureLabel, 20);
}

std::string LoadingScene::getFailureMessage() const { return _failureLabel ? _failureLabel->getString() : ""; }
