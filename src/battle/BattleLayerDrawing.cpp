// What the battle layer draws for each thing the model's steps do: the
// figures, the attack and skill choreography, the numbers, badges and bars,
// deaths, and where the city-defence spoils fly from.

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "src/ui/GameDisplay.h"
#include "src/battle/BattleLayer.h"
#include "src/battle/SkillEffectTable.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/DisplayNumbers.h"

using namespace eng;

namespace {

Sprite* frame(const std::string& n) { return Sprite::createWithSpriteFrameName(n); }

// The pattern takes one number, counted from 1. Without restoring the original frame the sprite
// keeps the last picture, so a fade that follows acts on that one and not on the first.
Animation* frames(const char* pattern, int count, float delay) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(core::textf(pattern, i));
  Animation* a = Animation::createWithFrameNames(names, delay);
  a->setRestoreOriginalFrame(false);
  return a;
}

// The sheet's cells follow the character codes from '0' on, so the characters after '9' reach
// further cells: ':' is cell 10, ';' cell 11 and '=' cell 13. Callers put ':' before a gain and
// ';' before a loss, and add '=' to percentages.
LabelAtlas* digits(const std::string& text, const char* sheet) {
  LabelAtlas* l = LabelAtlas::create(text, sheet, 50, 64, '0');
  l->setAdditionalKerning(-10);
  return l;
}

// Pop in, rest, fade and go: the shape every badge shares.
Sequence* badge(float up, float down, float rest, float fade) {
  return Sequence::create(ScaleTo::create(0.1f * up, 1.2f), ScaleTo::create(0.1f * down, 0.8f),
                          DelayTime::create(rest), FadeOut::create(fade), RemoveSelf::create());
}

}  // namespace

// ---------------------------------------------------------------- figures

void BattleLayer::unitPlaced(int p, bool isMine, const battle::UnitSetup& u) {
  // A unit rebuilt where a fallen one's figure still shrinks: that one goes.
  removeFigure(p, isMine);
  const int r = (p - 1) / 3;
  const int cardid = static_cast<int>(u.record[battle::UnitKey::cardid]);
  Sprite* fig = nullptr;
  switch (u.figure.kind) {
    case battle::FigureKind::Hero: fig = GameDataHelper::getZhanDouCardImage(cardid, playerId()); break;
    case battle::FigureKind::DailyBeast: fig = GameDataHelper::getRiChangZhanDouEnemyCardImage(u.figure.dailyLevel); break;
    default: fig = GameDataHelper::getZhanDouEnemyCardImage(cardid); break;
  }
  const Vec2 at = getTargetPosPointPos(p, isMine);
  fig->setPosition(at);
  // Own rows get 110, 120 and 130, enemy rows 100, 90 and 80. The row lower on the screen thus
  // covers the one above it, and own figures cover enemy ones.
  const int depth = u.figure.kind == battle::FigureKind::DailyBeast ? 80 : isMine ? 110 + 10 * r : 100 - 10 * r;
  addChild(fig, depth, (isMine ? 990 : 980) + p);
  // The slot is a plain pointer to a child the layer holds. It has to be cleared whenever the
  // figure is removed, which is why removals go through removeFigure.
  _figures[isMine ? 1 : 0][p] = fig;
  if (u.figure.restScale <= 0) return;  // shown at its natural size at once
  // The figure waits at scale 0 and then grows to its resting scale. Until then, code that reads
  // its scale gets 0 or a value in between.
  fig->setScale(0);
  fig->runAction(Sequence::create(DelayTime::create(u.figure.entranceDelay), ScaleTo::create(0.2f, u.figure.restScale)));
  if (!u.figure.entranceEffect) return;
  Sprite* flash = frame("chuantoulvani1.png");
  flash->setPosition(at.x, at.y + 80);
  flash->setScale(0);
  addChild(flash, 2);
  // The flash is scaled to a fixed width of 160: a picture 80 wide gets factor 2. The test for
  // zero avoids a division by zero.
  const float w = flash->getContentSize().width;
  flash->runAction(Sequence::create(ScaleTo::create(0.1f, w > 0 ? 160.f / w : 1.f),
                                    Animate::create(frames("chuantoulvani%i.png", 6, 0.1f)), FadeOut::create(0.2f),
                                    RemoveSelf::create()));
}

void BattleLayer::removeFigure(int p, bool isMine) {
  // The slot is taken by reference so that clearing it reaches the array. Removing from an empty
  // slot does nothing, so a second call for the same figure has no effect.
  Node*& slot = _figures[isMine ? 1 : 0][p];
  if (slot) {
    slot->removeFromParentAndCleanup(true);
    slot = nullptr;
  }
}

void BattleLayer::figureRemoved(int p, bool isMine) { removeFigure(p, isMine); }

void BattleLayer::survivorsCleared(const std::vector<int>& positions) {
  for (int p : positions) removeFigure(p, false);
}

void BattleLayer::sideReset(bool isMine) {
  for (int p = 1; p <= 9; ++p) {
    if (Node* fig = figure(p, isMine)) {
      // The status icons are hidden by scale and not removed, because stunned and poisoned show
      // the same nodes again by setting their scale to 1.
      if (Node* n = fig->getChildByName("xuanyunicon")) n->setScale(0);
      if (Node* n = fig->getChildByName("zhongduicon")) n->setScale(0);
    }
  }
}

// ---------------------------------------------------------------- the normal attack

void BattleLayer::normalAttackStarted(int a, int t, bool isMine) {
  Node* attacker = figure(a, isMine);
  Node* target = figure(t, !isMine);
  // The target stands on the side opposite the attacker. If either figure is already gone, the
  // whole move is left out.
  if (!attacker || !target) return;
  const float k = f();
  // The way home ends at the grid cell and not at the attacker's present position, so an attacker
  // caught in mid-move still returns to its own place.
  const Vec2 home = getTargetPosPointPos(a, isMine);
  const int row = (t - 1) / 3;
  // The attacker stops beside the target, not on it. For an own attacker and a target at position
  // 5, row 1, the offset is (-110, -30).
  const Vec2 offset = isMine ? Vec2(-120.f + 10 * row, -40.f + 10 * row) : Vec2(120.f + 10 * row, 50.f + 10 * row);
  const Vec2 tp = getTargetPosPointPos(t, !isMine);
  attacker->runAction(Sequence::create(MoveTo::create(0.1f * k, {tp.x + offset.x, tp.y + offset.y}),
                                       DelayTime::create(0.8f * k), MoveTo::create(0.1f * k, home)));
  // The sign mirrors the swing for the enemy side. The three turns of -60, 150 and -90 add up to
  // zero, so the picture ends upright.
  const float sw = isMine ? 1.f : -1.f;
  if (Node* img = attacker->getChildByName("xiakeimage")) {
    img->runAction(Sequence::create(DelayTime::create(0.1f * k), RotateBy::create(0.3f * k, -60 * sw),
                                    RotateBy::create(0.1f * k, 150 * sw), RotateBy::create(0.1f * k, -90 * sw)));
  }
  // The target flinches from 0.4 to 0.8 of the pace, inside the attacker's stay from 0.1 to 0.9,
  // and ends at its old place and colour.
  if (Node* img = target->getChildByName("xiakeimage")) {
    img->runAction(Sequence::create(DelayTime::create(0.4f * k), TintTo::create(0.1f * k, 255, 0, 0),
                                    MoveBy::create(0.1f * k, {40 * sw, 40 * sw}),
                                    MoveBy::create(0.1f * k, {-40 * sw, -40 * sw}),
                                    TintTo::create(0.1f * k, 255, 255, 255)));
  }
  const Vec2 at(target->getPositionX(), target->getPositionY() + 80);
  Sprite* slash = frame("texiao0-1.png");
  slash->setPosition(at);
  slash->setScale(0);
  slash->setFlippedX(!isMine);
  addChild(slash, 1000);
  // The wait of 0.4 seconds is not scaled by the pace, unlike the steps after it. The same holds
  // for the second slash, which lies one depth lower.
  slash->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.1f * k, 1.8f),
                                    Animate::create(frames("texiao0-%i.png", 6, 0.06f * k)), FadeOut::create(0.1f * k),
                                    RemoveSelf::create()));
  Sprite* slash2 = frame("texiao001.png");
  slash2->setPosition(at);
  slash2->setScale(0);
  addChild(slash2, 999);
  slash2->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.1f * k, 1.8f),
                                     Animate::create(frames("texiao00%i.png", 8, 0.06f * k)),
                                     FadeOut::create(0.1f * k), RemoveSelf::create()));
}

void BattleLayer::normalAttackLanded(int, int, bool) {
  // Sounds are left out while skipping, as many blows would otherwise play over each other.
  if (soundOn() && !isSkipping()) SoundHelper::playPuGongSound();
}

// ---------------------------------------------------------------- hit points

void BattleLayer::reductionShown(int p, bool isMine, int64_t reduction) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  Sprite* b = frame("buffmianshang.png");
  b->setPosition(fig->getPositionX(), fig->getPositionY() + 120);
  b->setScale(0);
  addChild(b, 2000);
  LabelAtlas* n = digits(std::to_string(reduction), "shuzi1.png");
  n->setScale(0.8f);
  n->setPosition(b->getContentSize().width / 2, -20);
  // The number is a child of the badge, so it scales with it and goes when the badge removes
  // itself.
  b->addChild(n, 2);
  b->runAction(Sequence::create(ScaleTo::create(0.1f * k, 1.2f), ScaleTo::create(0.1f * k, 0.6f),
                                DelayTime::create(0.6f * k), FadeOut::create(0.2f * k), RemoveSelf::create()));
}

void BattleLayer::hpChanged(int p, bool isMine, int64_t d, int64_t h, int64_t hpmax, bool crit) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  const float s = fig->getScale();
  if (crit) {
    Sprite* c = frame("buffbaoji.png");
    c->setPosition(fig->getPositionX(), fig->getPositionY() + s * 80);
    c->setScale(0);
    addChild(c, 2000);
    c->runAction(Sequence::create(ScaleTo::create(0.1f * k, 1.4f), ScaleTo::create(0.1f * k, 0.9f),
                                  DelayTime::create(0.6f * k), FadeOut::create(0.2f * k), RemoveSelf::create()));
  }
  // While skipping, neither the number nor the hit sound is made, but the bar further down still
  // follows the hit points.
  if (!isSkipping()) {
    Vec2 q(fig->getPositionX() - 15, fig->getPositionY() + s * 140);
    float delay = 0;
    // Numbers landing on one unit at once stack downwards, each a little later.
    std::erase_if(_floatingNumbers, [](const eng::RefPtr<Node>& n) { return n->getParent() == nullptr; });
    // After each shift the search starts over, since the new place may be taken too. With numbers
    // at q and 15 below it, the new one lands 30 below and starts 0.2 seconds later. Only an
    // exactly equal position counts as taken.
    for (bool moved = true; moved;) {
      moved = false;
      for (const eng::RefPtr<Node>& c : _floatingNumbers) {
        if (c->getPosition() == q) {
          q.y -= 15;
          delay += 0.1f;
          moved = true;
          break;
        }
      }
    }
    // A change of 0 counts as healing: it shows in the healing digits and makes no hit sound.
    const bool heal = d >= 0;
    if (!heal && soundOn()) SoundHelper::playShouJiSound();
    LabelAtlas* n = digits(heal ? ":" + std::to_string(d) : ";" + std::to_string(-d), heal ? "shuzi1.png" : "shuzi2.png");
    constexpr float kPopScale = 2.f, kRestScale = 0.85f;
    n->setName("shanghailabel");
    const float w = n->getContentSize().width;
    // The anchor is worked out from the column and from the number's width at both scales it
    // takes, because it pops to 2 before resting at 0.85.
    n->setAnchorPoint(
        DisplayNumbers::floatingNumberAnchor((p - 1) % 3, q.x, w * kRestScale, w * kPopScale, visibleSize().width));
    // Healing starts above its place and sinks to it, while damage starts at its place and rises
    // by the same distance.
    n->setPosition(q.x, heal ? q.y + s * 100 : q.y);
    n->setScale(0);
    addChild(n, 2000);
    _floatingNumbers.emplace_back(n);
    n->runAction(Sequence::create(
        DelayTime::create(delay),
        Spawn::create(ScaleTo::create(0.06f * k, kPopScale), MoveBy::create(0.1f, {0, heal ? -s * 100 : s * 100})),
        ScaleTo::create(0.1f * k, kRestScale), DelayTime::create(0.6f * k), FadeOut::create(0.4f * k),
        RemoveSelf::create()));
  }
  if (Node* bar = fig->getChildByName("hpbarfront")) {
    // The bar's width is the share left: 300 of 1200 gives 0.25. The casts keep the division from
    // being cut to 0, and a maximum of 0 gives an empty bar.
    bar->runAction(ScaleTo::create(0.2f * k, hpmax > 0 ? static_cast<float>(h) / static_cast<float>(hpmax) : 0.f, 1.f));
  }
}

void BattleLayer::unitFell(int p, bool isMine) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  // The figure itself is taken away when the model says it is gone.
  fig->runAction(Sequence::create(DelayTime::create(0.4f * k), ScaleTo::create(0.2f * k, 0.f)));
  // The death picture is a child of the layer, so it plays on while the figure shrinks and after
  // that figure is removed.
  Sprite* dead = frame("deadani1.png");
  dead->setPosition(fig->getPositionX(), fig->getPositionY() + 80);
  const float w = dead->getContentSize().width;
  dead->setScale(w > 0 ? 280.f / w : 1.f);
  addChild(dead, 1000);
  // The 22 frames share 1.2 times the pace between them. The spawn lasts as long as its longer
  // part, so the picture shrinks only when both the rise and the frames are done.
  dead->runAction(Sequence::create(
      Spawn::create(MoveBy::create(0.4f, {0, 30}), Animate::create(frames("deadani%i.png", 22, k * 1.2f / 22))),
      ScaleTo::create(0.1f, 0.f), RemoveSelf::create()));
}

// ---------------------------------------------------------------- rage, attributes, status

void BattleLayer::rageChanged(int p, bool isMine, int rage, int change, bool board) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  // Rage is measured against 100, so 50 fills half the bar.
  if (Node* bar = fig->getChildByName("nuqibarfront")) bar->runAction(ScaleTo::create(0.2f * k, rage / 100.f, 1.f));
  // Without board only the bar moves; the badge and its number are left out.
  if (!board) return;
  Sprite* b = frame("buffshiqi.png");
  b->setPosition(fig->getPositionX(), fig->getPositionY() + 120);
  b->setScale(0);
  addChild(b, 2000);
  LabelAtlas* n = digits(change >= 0 ? ":" + std::to_string(change) : ";" + std::to_string(-change), "shuzi3.png");
  n->setScale(0.8f);
  n->setPosition(b->getContentSize().width / 2, -20);
  b->addChild(n, 2);
  b->runAction(badge(k, k, 0.6f * k, 0.2f * k));
}

void BattleLayer::attributeChanged(int p, bool isMine, battle::UnitKey key, int64_t change) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  const float x = fig->getPositionX(), y = fig->getPositionY(), s = fig->getScale();
  // How one attribute's change looks: the badge's offset from the figure, its pictures for a rise
  // and a fall, the name pattern and frame count of the flash, the width the flash grows to, and
  // whether the number is a percentage.
  struct Look {
    float dx, dy;
    const char *up, *down, *flash;
    int frames;
    float width;
    bool percent;
  };
  // This is the look for attack, and a key without a case below gets it as well. The offsets
  // differ by attribute, so badges raised together on one unit do not lie exactly on each other.
  Look look{60, -20, "buffactadd.png", "buffactjian.png", "actaddani%i.png", 5, 340, false};
  switch (key) {
    case battle::UnitKey::def: look = {-60, -20, "buffdefadd.png", "buffdefjian.png", "defaddani%i.png", 5, 340, false}; break;
    case battle::UnitKey::hit: look = {-60, -60, "buffbaojilv.png", "buffbaojilv.png", "chuantoulvani%i.png", 6, 130, true}; break;
    case battle::UnitKey::hitdouble:
      look = {60, -60, "buffbaojibeishu.png", "buffbaojibeishu.png", "chuantoulvani%i.png", 6, 130, true};
      break;
    case battle::UnitKey::mianshang:
      look = {-60, -140, "buffmianshang.png", "buffmianshang.png", "chuantoulvani%i.png", 6, 130, true};
      break;
    default: break;
  }
  Sprite* flash = frame(core::textf(look.flash, 1));
  flash->setPosition(x, y + 80 * s);
  flash->setScale(0);
  addChild(flash, 1000);
  // A change of 0 takes the falling picture and digits and reads as a loss of 0.
  const bool up = change >= 1;
  Sprite* b = frame(up ? look.up : look.down);
  b->setPosition(x + look.dx, y + look.dy * s);
  b->setScale(0);
  addChild(b, 2000);
  std::string text = up ? ":" + std::to_string(change) : ";" + std::to_string(change < 0 ? -change : change);
  if (look.percent) text += "=";
  LabelAtlas* n = digits(text, up ? "shuzi1.png" : "shuzi2.png");
  n->setScale(0.9f);
  n->setPosition(b->getContentSize().width / 2 - 10, -20);
  b->addChild(n, 2);
  b->runAction(Sequence::create(ScaleTo::create(0.1f * k, 1.2f), ScaleTo::create(0.1f * k, 0.6f),
                                MoveBy::create(0.2f * k, {0, 20}), DelayTime::create(0.6f * k),
                                FadeOut::create(0.1f * k), RemoveSelf::create()));
  const float fw = flash->getContentSize().width;
  // The time per frame is divided by the count, so a flash of 5 frames and one of 6 both last 1.2
  // times the pace.
  flash->runAction(Sequence::create(ScaleTo::create(0.1f * k, fw > 0 ? look.width / fw : 1.f),
                                    Animate::create(frames(look.flash, look.frames, 1.2f * k / look.frames)),
                                    RemoveSelf::create()));
}

void BattleLayer::stunned(int p, bool isMine) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  Sprite* s = frame("buffxuanyun.png");
  s->setPosition(fig->getPositionX(), fig->getPositionY() + 80);
  addChild(s, 2000);
  s->runAction(Sequence::create(ScaleTo::create(0.1f * k, 1.2f), ScaleTo::create(0.1f * k, 0.8f),
                                DelayTime::create(0.8f * k), FadeOut::create(0.1f * k), RemoveSelf::create()));
  // The badge above removes itself, but this icon stays on the figure until sideReset hides it.
  if (Node* m = fig->getChildByName("xuanyunicon")) m->setScale(1);
}

void BattleLayer::poisoned(int p, bool isMine) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  // Like the stun icon, this one stays visible until sideReset sets its scale back to 0.
  if (Node* m = fig->getChildByName("zhongduicon")) m->setScale(1);
  Sprite* s = frame("buffzhongdu.png");
  s->setPosition(fig->getPositionX(), fig->getPositionY() + 60);
  addChild(s, 2000);
  s->runAction(Sequence::create(ScaleTo::create(0.1f * k, 1.2f), ScaleTo::create(0.1f * k, 0.8f),
                                DelayTime::create(0.8f * k), FadeOut::create(0.1f * k), RemoveSelf::create()));
}

// ---------------------------------------------------------------- skills and manuals

void BattleLayer::skillEffectShown(int skill, int c, int t, bool targetIsMine, bool casterIsMine) {
  // The sound comes before the test for the figures, so it plays even when the caster or the
  // target is no longer drawn.
  if (soundOn() && !isSkipping()) SoundHelper::playJiNengSound(skill);
  Node* caster = figure(c, casterIsMine);
  Node* target = figure(t, targetIsMine);
  if (!caster || !target) return;
  const float k = f();
  const float sc = caster->getScale(), st = target->getScale();
  const battle::SkillEffectLook look = battle::skillEffectLook(skill);
  // The effect ends over the target's body, at a height that follows the target's scale. Sheet 15
  // ends 150 higher.
  Vec2 end(target->getPositionX(), target->getPositionY() + st * 100 + (look.sheet == 15 ? 150.f : 0.f));
  // By default the effect flies out from the caster. The two other kinds start above or below the
  // target and only move vertically.
  Vec2 start(caster->getPositionX(), caster->getPositionY() + sc * 100);
  if (look.start == battle::EffectStart::FallsOnTarget) start = {target->getPositionX(), target->getPositionY() + sc * 220};
  if (look.start == battle::EffectStart::RisesUnderTarget) start = {target->getPositionX(), target->getPositionY() - sc * 80};

  Sprite* banner = frame("skillnameback.png");
  banner->setPosition(caster->getPositionX(), caster->getPositionY() + sc * (skill == 71 ? 350 : 270));
  addChild(banner, 1000);
  Sprite* title = frame(core::textf("skillname%i.png", skill));
  title->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
  banner->addChild(title, 2);
  banner->runAction(Sequence::create(ScaleTo::create(0.1f * k, 0.6f), DelayTime::create(0.8f * k),
                                     FadeOut::create(0.2f * k), RemoveSelf::create()));

  // The caster swells by half and returns to the scale read at the top of this method.
  caster->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.1f * k, sc + 0.5f),
                                     ScaleTo::create(0.1f * k, sc)));

  Sprite* fx = frame(core::textf("texiao%i-1.png", look.sheet));
  fx->setPosition(start);
  fx->setScale(0);
  // One above the target keeps the effect under the figures of nearer rows: on an own unit in the
  // first row it gets 111, below the second row's 120.
  addChild(fx, target->getLocalZOrder() + 1);
  const float fw = fx->getContentSize().width;
  // The look's width is the width wanted at full size, shrunk or grown with the target: 300 wanted
  // from a picture 150 wide on a target at scale 0.8 gives 1.6.
  const float finalScale = fw > 0 ? st * look.width / fw : st;
  std::vector<std::string> names;
  // These names carry two numbers, the sheet and the frame, so the one-number helper frames cannot
  // build them.
  for (int i = 1; i <= look.frames; ++i) names.push_back(core::textf("texiao%i-%i.png", look.sheet, i));
  Animation* ani = Animation::createWithFrameNames(names, 0.1f * k);
  ani->setRestoreOriginalFrame(false);
  // The flight takes 0.2 of the pace, the frames 0.1 each. With more than two frames the effect
  // goes on playing at its end point before it is removed.
  fx->runAction(Sequence::create(DelayTime::create(0.5f * k), ScaleTo::create(0.1f * k, finalScale),
                                 Spawn::create(MoveTo::create(0.2f * k, end), Animate::create(ani)),
                                 RemoveSelf::create()));
  if (Node* img = target->getChildByName("xiakeimage")) {
    // The first effect's target type decides the tint for the whole skill: above 4 the target
    // turns green, otherwise red.
    const bool friendly = battle::sharedSkillBook().skill(skill).effect[0].targetType > 4;
    img->runAction(Sequence::create(DelayTime::create(k), TintTo::create(0.1f * k, friendly ? 0 : 255, friendly ? 255 : 0, 0),
                                    DelayTime::create(0.2f * k), TintTo::create(0.1f * k, 255, 255, 255)));
  }
}

void BattleLayer::manualShown(int manualRow, int p, bool isMine) {
  Node* fig = figure(p, isMine);
  if (!fig) return;
  const float k = f();
  Sprite* banner = frame("skillnameback.png");
  banner->setPosition(fig->getPositionX(), fig->getPositionY() + fig->getScale() * 260);
  addChild(banner, 1000);
  // A manual's title is written as text from its row in the skill book, while a skill's title is a
  // ready picture.
  Label* name = Label::createWithTTF(battle::sharedSkillBook().manual(manualRow).name + "(秘籍)", "chinesefont.ttf", 60);
  name->setTextColor({254, 250, 180, 255});
  name->enableOutline({255, 108, 0, 255}, 4);
  name->setPosition(banner->getContentSize().width / 2, banner->getContentSize().height / 2);
  banner->addChild(name, 2);
  banner->runAction(Sequence::create(ScaleTo::create(0.1f * k, 0.6f), DelayTime::create(0.8f * k),
                                     FadeOut::create(0.2f * k), RemoveSelf::create()));
}

// ---------------------------------------------------------------- city-defence spoils

void BattleLayer::spoilsGained(const battle::KillSpoils& k) {
  // The model has already added this kill, so the totals shown include it.
  _loot.showTotals(_model->spoilsYuanbao(), _model->spoilsSilver(), _model->spoilsExp());
  Node* fig = figure(k.position, false);
  // The fallen enemy's figure may already be removed; the spoils then fly from the middle of its
  // grid cell.
  battle::BattleLootDisplay::showKill(this, visibleSize(), k, fig ? fig->getPosition() : getTargetPosPointPos(k.position, false));
}
