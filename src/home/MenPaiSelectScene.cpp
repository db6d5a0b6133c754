/*
 * Shows the four sects one at a time and stores the one the player starts with, then goes to the
 * hub. The frame with the logo, the hint and the start button is laid once by build(); everything
 * that depends on the sect shown hangs on _content, which updateMenPaiContent() empties and fills
 * again for each choice. _sect links the two halves: a tap on a head sets it, the start button
 * writes it. The charge for a change of sect comes in through createScene(int) and is taken
 * together with the choice.
 */
#include "src/home/MenPaiSelectScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/Navigation.h"
#include "src/core/SoundHelper.h"
#include "src/core/StorageNotice.h"
#include "src/core/TextFormat.h"
#include "src/home/HomeRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Layout.h"
#include "src/ui/Toast.h"

using core::textf;

namespace {

constexpr int kSectTrack = 1;
constexpr int kLockedSect = 4;
constexpr int kToastDepth = 5000;
// The start button lies where the story's last page took its tap: until the
// choice has been seen this long, a tap is one meant for the story.
constexpr float kTapsAfter = 0.5f;

// Sect 4 has no case of its own and falls to the default.
void playSectSound(int sect) {
  switch (sect) {
    case 1: SoundHelper::playWuDangSound(); return;
    case 2: SoundHelper::playEMeiSound(); return;
    case 3: SoundHelper::playXiaoYaoSound(); return;
    default: SoundHelper::playTianLongSound(); return;
  }
}

eng::Sprite* frame(const std::string& name) { return eng::Sprite::createWithSpriteFrameName(name); }

// Two seconds to `to` and two back to `from`, without end. ScaleTo starts from the node's current
// scale, so a node already at `from` swings evenly from the first round, as the logo does between
// 0.8 and 0.85.
eng::ActionInterval* breathe(float from, float to) {
  return eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(2.0f, to), eng::ScaleTo::create(2.0f, from)));
}

using namespace ui;

// The pictures of sect 1 stand in for the sect shown until it is chosen.
// clang-format off
const Element kFrame[] = {
  // key       parent  look                                                         at                                         anchor         depth button
  {"logo",     "root", kGroup,                                                      {px(470), fromEnd(120)},                   kCentre,       10},
  {"backing",  "root", pic("menpaiinsback.png"),                                    {px(180), fromEnd(300)},                   kCentre,       10},
  {"hint",     "root", text(24, {255, 255, 0}, "少侠，通过“转职”可以随时更换门派"), {kHalf, fromEnd(950)},                     kCentre,       11, "menpaihint"},
  {"start",    "root", pic("menpaistartbutton1.png"),                               {kHalf, fromEnd(1040)},                    kCentre,       11, "startbutton"},
};
const Element kContent[] = {
  {"emblem",   "root", pic("menpaiicon1.png"),                                      {px(70), fromEnd(220)},                    kCentre,       5,  "menpaiemblem"},
  {"about",    "root", pic("menpaiins1.png"),                                       {px(180), fromEnd(200)},                   kTopMiddle,    6},
  {"figure",   "root", pic("menpairole1.png"),                                      {px(0), fromEnd(1000)},                    kBottomMiddle, 3,  "menpaifigure"},
  {"figureto", "root", kGroup,                                                      {kHalf, fromEnd(800)},                     kCentre,       3},
  {"landing",  "root", pic("jiaodicheng1.png"),                                     {kHalf, fromEnd(780)},                     kCentre,       2},
  {"head1",    "root", pic("menpaiheadicon1-1.png"),                                {px(100), fromEnd(870)},                   kCentre,       2,  "headiconbutton"},
  {"head2",    "root", pic("menpaiheadicon2-1.png"),                                {frac(1.f / 3, 100.f / 3), fromEnd(870)},  kCentre,       2,  "headiconbutton"},
  {"head3",    "root", pic("menpaiheadicon3-1.png"),                                {frac(2.f / 3, -100.f / 3), fromEnd(870)}, kCentre,       2,  "headiconbutton"},
  {"head4",    "root", pic("menpaiheadicon4-1.png"),                                {fromEnd(100), fromEnd(870)},              kCentre,       2,  "headiconbutton"},
};
// The fourth sect waits for the first rebirth.
const Element kLockedSectLook[] = {
  {"lock",     "root", pic("xiaosuo.png"),                                          {fromEnd(100), fromEnd(870)},              kCentre,       3,  "menpailock"},
};
// clang-format on

// The charge handed to the next sect choice built; taken by its prepare().
int s_nextCharge = 0;

}  // namespace

// A choice without a charge: no yuanbao is taken for it.
eng::Scene* MenPaiSelectScene::createScene() { return createScene(0); }

// sceneWith() is given no argument for the scene, so the charge travels through s_nextCharge. It
// is set back to 0 afterwards, so a later scene made through create() does not inherit it.
eng::Scene* MenPaiSelectScene::createScene(int charge) {
  s_nextCharge = charge;
  eng::Scene* scene = eng::sceneWith<MenPaiSelectScene>();
  s_nextCharge = 0;
  return scene;
}

MenPaiSelectScene* MenPaiSelectScene::create() { return eng::createAutoreleased<MenPaiSelectScene>(); }

bool MenPaiSelectScene::prepare() {
  SoundHelper::playScreenTrack(soundOn(), kSectTrack);
  _rebirths = GameDataHelper::getPlayerRebirths(playerId());
  // Copied into the scene now, because createScene() clears the variable long before the start
  // button needs the amount.
  _charge = s_nextCharge;
  return true;
}

void MenPaiSelectScene::build() {
  const eng::Size v = visibleSize();
  eng::Sprite* back = eng::Sprite::create("menpaiselectback.png");
  back->setPosition(v.width / 2, v.height / 2);
  root()->addChild(back, 1);
  addCranes();
  // An empty holder that must exist before updateMenPaiContent() runs. Clearing it replaces the
  // sect's pictures without touching the frame, the cranes or the start button.
  _content = eng::Node::create();
  root()->addChild(_content, 11);
  const Laid n = lay(root(), kFrame, v);
  eng::Sprite* logo = eng::Sprite::create("logo.png");
  logo->setScale(0.8f);
  logo->runAction(breathe(0.8f, 0.85f));
  // The group only fixes the place; the breathing scale acts on the logo itself.
  n["logo"]->addChild(logo);
  // The screen opens on sect 1, whatever sect the player has stored.
  _sect = 1;
  updateMenPaiContent();

  holdTaps(kTapsAfter);
  eng::Node* start = n["start"];
  // The start button plays its own sound, and it acts once: its new name
  // keeps a second tap from writing the choice again.
  onTouch(start, {[this, start](const eng::Vec2& at) { return tapsEnabled() && eng::touchInside(start, at); }, nullptr,
                  [this, start](const eng::Vec2&, bool inside) {
                    if (!inside || !tapsEnabled() || start->getName() != "startbutton") return;
                    if (soundOn()) SoundHelper::playKaiZhanSound();
                    // Renamed before the write, because menPaiSelectStart() looks the button up
                    // under this name to make it live again after a failed save.
                    start->setName("startbuttondone");
                    menPaiSelectStart();
                  }});
}

// Adds four cranes behind the content. Each runs three endless actions side by side, for the
// wings, the size and the flight, with random values so that the four do not move in step.
void MenPaiSelectScene::addCranes() {
  const eng::Size v = visibleSize();
  for (int i = 0; i < 4; ++i) {
    const auto draw = [] { return eng::rand(); };
    eng::Sprite* crane = frame("heani1.png");
    // x lies between 0 and 0.4 screen widths left of the edge, y between 2/3 and about 0.97 of the
    // height. On a screen 640 wide, a draw of 3 starts the crane at x -192.
    crane->setPosition(-v.width * static_cast<float>(draw() % 5) / 10,
                       2 * v.height / 3 + v.height * static_cast<float>(draw() % 10) / 30);
    root()->addChild(crane, 2);
    std::vector<std::string> frames;
    for (int f = 1; f <= 7; ++f) frames.push_back(textf("heani%i.png", f));
    eng::Animation* flap = eng::Animation::createWithFrameNames(frames, 0.1f);
    flap->setRestoreOriginalFrame(false);
    crane->runAction(eng::RepeatForever::create(eng::Animate::create(flap)));
    // Between 0.2 and 0.7: the crane shrinks to this in five seconds and grows back to full size
    // in another five.
    const float small = static_cast<float>(draw() % 6 + 2) * 0.1f;
    crane->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(5.0f, small), eng::ScaleTo::create(5.0f, 1.0f))));
    // The flight out takes 4 to 9 seconds, the way back 3 to 10.
    const float out = static_cast<float>(draw() % 6 + 4);
    const float back = static_cast<float>(draw() % 8 + 3);
    // The two moves cancel out, so a crane returns to its starting point each round and does not
    // drift away. It is mirrored for the way back and turned again before the next flight.
    crane->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(out, {800, -100}), eng::FlipX::create(true), eng::MoveBy::create(back, {-800, 100}),
        eng::FlipX::create(false))));
  }
}

void MenPaiSelectScene::updateMenPaiContent() {
  const eng::Size v = visibleSize();
  _content->removeAllChildren();
  const int n = _sect;
  // The table names the pictures of sect 1, so each one that depends on the sect is swapped below
  // before it is first drawn.
  const Laid c = lay(_content, kContent, v);
  eng::Sprite* emblem = c.sprite("emblem");
  emblem->setSpriteFrame(textf("menpaiicon%i.png", n));
  emblem->setScale(0);
  emblem->runAction(eng::ScaleTo::create(0.2f, 1.0f));
  eng::Sprite* about = c.sprite("about");
  about->setSpriteFrame(textf("menpaiins%i.png", n));
  about->setScale(0);
  about->runAction(eng::ScaleTo::create(0.2f, 1.0f));
  eng::Sprite* figure = c.sprite("figure");
  figure->setSpriteFrame(textf("menpairole%i.png", n));
  // Leaps in from the left edge to the place of "figureto", an empty group that only marks the
  // target. The breathing started next changes scale, not position, so both can run at once.
  figure->runAction(eng::JumpTo::create(0.2f, c["figureto"]->getPosition(), 300, 1));
  figure->runAction(breathe(1.0f, 1.05f));
  eng::Node* landing = c["landing"];
  landing->setScale(0);
  std::vector<std::string> dust;
  for (int f = 1; f <= 6; ++f) dust.push_back(textf("jiaodicheng%i.png", f));
  // The wait equals the 0.2 seconds of the figure's jump, so the dust rises as it lands. It then
  // swells to 1.4, plays its six frames in 0.6 seconds and removes itself.
  landing->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.1f, 1.4f),
                                           eng::Animate::create(eng::Animation::createWithFrameNames(dust, 0.1f)),
                                           eng::RemoveSelf::create()));

  for (int sect = 1; sect <= 4; ++sect) {
    eng::Sprite* head = c.sprite(textf("head%i", sect));
    // The second number is 2 for the sect shown and 1 for the others: with sect 3 shown, head 3
    // uses "menpaiheadicon3-2.png" and head 1 "menpaiheadicon1-1.png".
    head->setSpriteFrame(textf("menpaiheadicon%i-%i.png", sect, sect == n ? 2 : 1));
    head->setTag(sect);
    // The fourth head takes taps even while locked; selectSect() answers them with the reason.
    onTap(head, [this, sect] { selectSect(sect); });
  }
  // The same condition as in selectSect(), written the other way. Change both together, or the
  // lock and the refusal will disagree.
  if (_rebirths <= 0) lay(_content, kLockedSectLook, v);
  if (soundOn()) playSectSound(n);
}

void MenPaiSelectScene::selectSect(int sect) {
  // Refused before _sect is set, so the sect on screen stays the one the start button writes.
  if (sect == kLockedSect && _rebirths < 1) {
    showAlertMessage("神秘门派，主角转生1次解锁");
    return;
  }
  // Set first, as updateMenPaiContent() takes the pictures, the marked head and the voice from it.
  _sect = sect;
  updateMenPaiContent();
}

void MenPaiSelectScene::menPaiSelectStart() {
  // Every result has its own case and there is no default, so a value added to SectChoice needs a
  // decision here.
  switch (GameDataHelper::choosePlayerSect(_sect, _charge, playerId())) {
    case GameDataHelper::SectChoice::Chosen: go::homeScene(); return;
    case GameDataHelper::SectChoice::NotEnoughYuanbao:
      // The yuanbao went elsewhere since the protagonist screen asked: the old sect stays.
      showAlertMessage("元宝不足");
      go::homeScene();
      return;
    case GameDataHelper::SectChoice::NotSaved:
      // Nothing was stored: the button is live again for another try.  A
      // failing disk is named by the storage notice, not covered by this line.
      if (eng::Node* start = findNamed("startbuttondone")) start->setName("startbutton");
      if (!StorageNotice::toldThisFrame()) showAlertMessage("门派未能保存，请再试一次");
      // The scene stays open with _sect and _charge as they were, so another tap tries the same
      // choice at the same price.
      return;
  }
}

// The toast's depth of 5000 keeps it above this screen's own nodes, which go no higher than 11.
void MenPaiSelectScene::showAlertMessage(const std::string& text) { ui::showToast(this, kToastDepth, text); }
