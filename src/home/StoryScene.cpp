#include "src/home/StoryScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Layout.h"

namespace {

constexpr const char* kLines[] = {
    "天书现世，乾坤坎离",
    "正魔争锋，江湖逆乱",
    "段公子，乔帮主和虚宫主三兄弟",
    "正与魔教大战，争夺绝世天书残卷",
    "……",
};
constexpr int kStoryTrack = 4;

}  // namespace

eng::Scene* StoryScene::createScene() { return eng::sceneWith<StoryScene>(); }

StoryScene* StoryScene::create() { return eng::createAutoreleased<StoryScene>(); }

bool StoryScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), kStoryTrack);
  // A tap anywhere on the screen counts, once the page's hint shows.
  onTouch(this, {nullptr, nullptr, [this](const eng::Vec2&, bool inside) {
                   if (!inside || !_tapReady) return;
                   ++_page;
                   updateStoryContent();
                 }});
  return true;
}

void StoryScene::updateStoryContent() { rebuild(); }

void StoryScene::build() {
  _tapReady = false;
  float reveal = 0;
  if (_page == 1) {
    const eng::Size v = visibleSize();
    for (int i = 0; i < 5; ++i) {
      eng::Label* line = ui::label(kLines[i], 36);
      line->setName(core::textf("storyline%i", i + 1));
      line->setAnchorPoint(ui::kLeftMiddle);
      line->setPosition(40, v.height - 100 - 100.0f * static_cast<float>(i));
      line->setOpacity(0);
      root()->addChild(line, 2);
      for (int k = 0; k < line->getStringLength(); ++k) {
        reveal = static_cast<float>(static_cast<double>(reveal) + kLetterSeconds);
        eng::Sprite* letter = line->getLetter(k);
        if (!letter) continue;
        letter->setOpacity(0);
        letter->runAction(eng::Sequence::create(eng::DelayTime::create(reveal), eng::FadeIn::create(0.1f)));
      }
    }
  } else if (_page == 2) {
    if (eng::Node* battle = go::battleLayer(this, go::Fight{LevelType::Story})) battle->setName("storybattle");
  } else {
    go::menPaiSelectScene();
  }
  runAction(eng::Sequence::create(eng::DelayTime::create(reveal),
                                  eng::CallFunc::create([this] { showTapContinueLabel(); })));
}

void StoryScene::showTapContinueLabel() {
  _tapReady = true;
  eng::Label* hint = ui::label("点击屏幕任意位置继续", 24, {255, 255, 0});
  hint->setName("storycontinue");
  hint->setPosition(visibleSize().width / 2, visibleSize().height - 1080);
  hint->setOpacity(0);
  root()->addChild(hint, 102);
  hint->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::FadeTo::create(1.0f, 255), eng::FadeTo::create(1.0f, 180))));
}
