/*
 * Runs the opening as a page counter: an accepted tap raises the page and rebuilds the screen, and
 * the build picks what that page holds. Page 1 fades the letters of its lines in one after
 * another, page 2 lays the battle, and a later page moves on to the sect choice. A build closes
 * the screen to taps at its start, and the hint, timed by the reveal, opens it again.
 */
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

using namespace ui;

// The opening's lines, one under the other, each revealed a letter at a time.
// clang-format off
const Element kLines[] = {
  // key    parent  look                                                         at                      anchor       depth button
  {"line1", "root", text(36, {255, 255, 255}, "天书现世，乾坤坎离"),             {px(40), fromEnd(100)}, kLeftMiddle, 2,   "storyline1"},
  {"line2", "root", text(36, {255, 255, 255}, "正魔争锋，江湖逆乱"),             {px(40), fromEnd(200)}, kLeftMiddle, 2,   "storyline2"},
  {"line3", "root", text(36, {255, 255, 255}, "段公子，乔帮主和虚宫主三兄弟"),   {px(40), fromEnd(300)}, kLeftMiddle, 2,   "storyline3"},
  {"line4", "root", text(36, {255, 255, 255}, "正与魔教大战，争夺绝世天书残卷"), {px(40), fromEnd(400)}, kLeftMiddle, 2,   "storyline4"},
  {"line5", "root", text(36, {255, 255, 255}, "……"),                             {px(40), fromEnd(500)}, kLeftMiddle, 2,   "storyline5"},
};
const Element kHint[] = {
  {"hint",  "root", text(24, {255, 255, 0}, "点击屏幕任意位置继续"),             {kHalf, fromEnd(1080)}, kCentre,     102, "storycontinue"},
};
// clang-format on
constexpr int kStoryTrack = 4;

}  // namespace

eng::Scene* StoryScene::createScene() { return eng::sceneWith<StoryScene>(); }

StoryScene* StoryScene::create() { return eng::createAutoreleased<StoryScene>(); }

bool StoryScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), kStoryTrack);
  // A tap anywhere on the screen counts, once the page's hint shows.
  onTouch(this, {nullptr, nullptr, [this](const eng::Vec2&, bool inside) {
                   // An early tap is dropped, not remembered, so it cannot cut the reveal short or
                   // turn the page later.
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
    const Laid lines = lay(root(), kLines, visibleSize());
    for (int i = 1; i <= 5; ++i) {
      eng::Label* line = lines.label(core::textf("line%i", i));
      line->setOpacity(0);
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
  // On page 1 this is the last letter's delay, so the hint is due as that letter begins its fade.
  // On the other pages the delay is still 0.
  after(reveal, [this] { showTapContinueLabel(); });
}

void StoryScene::showTapContinueLabel() {
  _tapReady = true;
  eng::Node* hint = lay(root(), kHint, visibleSize())["hint"];
  hint->setOpacity(0);
  // The first second brings the hint up from 0; after that the loop swings between 255 and 180, so
  // the hint never vanishes again.
  hint->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::FadeTo::create(1.0f, 255), eng::FadeTo::create(1.0f, 180))));
}
