/*
 * Builds each battle figure as one sprite tree. The three public builders choose portrait, name,
 * colour and heights, and build() lays the shared parts around the root's origin, where the
 * portrait's feet stand. The grade and the card table are read once, while building; after that a
 * figure changes only through its children and the breathing action that build() starts on the
 * portrait.
 */
#include "src/ui/GameDisplay.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"

namespace {

using eng::Sprite;

Sprite* frame(const std::string& name) { return Sprite::createWithSpriteFrameName(name); }

// Scales the portrait to `height` units and lets it breathe for ever: ten
// units taller over a second and back over the next.  It grows in steps of
// two units held a fifth of a second each, too small for the eye to follow
// as steps, so a figure is drawn at six sizes only and the software
// renderer stretches each of them once instead of at every frame.
void breathe(Sprite* portrait, float height, float naturalHeight) {
  // A picture without height counts as 1 high, so the division holds. A portrait 460 high shown at
  // 230 gets scale 0.5 and swells to 240 / 460, about 0.52.
  const float h = naturalHeight > 0 ? naturalHeight : 1.f;
  portrait->setScale(height / h);
  constexpr int kSteps = 5;
  constexpr float kHold = 1.f / kSteps;
  std::vector<eng::FiniteTimeAction*> steps;
  // The list climbs to 5 and ends on 0, the starting height, so the endless repeat has no jump at
  // the seam. Ten holds of 0.2 s make the two-second breath; the scalings themselves take no time.
  for (int k : {1, 2, 3, 4, 5, 4, 3, 2, 1, 0}) {
    steps.push_back(eng::DelayTime::create(kHold));
    steps.push_back(eng::ScaleTo::create(0.f, (height + 10.f * k / kSteps) / h));
  }
  portrait->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
}

// The parts every figure shares; y values move up for the beast.
Sprite* build(const std::string& pedestal, Sprite* portrait, float portraitHeight, float naturalHeight,
              const std::string& name, const eng::Color4B* nameColour, float nameY, float hpY, float rageY,
              float marksY, float* hpBarWidth = nullptr) {
  Sprite* root = Sprite::create();
  Sprite* base = frame(pedestal);
  root->addChild(base, 2);
  // Anchored at the middle of its foot, the portrait grows upwards only, and its feet stay on the
  // pedestal while it breathes.
  portrait->setAnchorPoint({0.5f, 0.f});
  portrait->setPosition(0, 0);
  portrait->setName("xiakeimage");
  breathe(portrait, portraitHeight, naturalHeight);
  root->addChild(portrait, 3);

  eng::Label* label = eng::Label::createWithTTF(name, "chinesefont.ttf", 30);
  label->enableOutline(eng::Color4B::BLACK, 3);
  if (nameColour) label->setTextColor(*nameColour);
  label->setPosition(0, nameY);
  root->addChild(label, 4);

  // Lays one bar in three layers and returns the width of its back. The front is anchored at its
  // left end and placed on the back's left end, so changing its x scale fills or empties the bar
  // from the left.
  auto bar = [&](const char* back, const char* front, const char* top, const char* frontName, float y,
                 float initial) {
    Sprite* b = frame(back);
    b->setPosition(0, y);
    root->addChild(b, 12);
    const float w = b->getContentSize().width;
    Sprite* f = frame(front);
    f->setAnchorPoint({0.f, 0.5f});
    f->setPosition(-w / 2, y);
    f->setName(frontName);
    f->setScaleX(initial);
    root->addChild(f, 13);
    Sprite* t = frame(top);
    t->setPosition(0, y);
    root->addChild(t, 14);
    return w;
  };
  // Life starts full and rage empty. Only the life bar's width is kept, to place the marks.
  const float hpW = bar("hpbarback.png", "hpbarfront.png", "hpbartop.png", "hpbarfront", hpY, 1.f);
  bar("nuqibarback.png", "nuqibarfront.png", "nuqibartop.png", "nuqibarfront", rageY, 0.f);

  // Both marks exist from the start at scale 0, so they can be found by name and shown by scaling
  // alone. They stand 25 units inside the ends of the life bar: with a bar 150 wide, at x -50 and
  // 50.
  Sprite* poison = frame("duicon.png");
  poison->setPosition(-hpW / 2 + 25, marksY);
  poison->setName("zhongduicon");
  poison->setScale(0);
  root->addChild(poison, 4);
  Sprite* stun = frame("yunicon.png");
  stun->setPosition(hpW / 2 - 25, marksY);
  stun->setName("xuanyunicon");
  stun->setScale(0);
  root->addChild(stun, 4);
  if (hpBarWidth) *hpBarWidth = hpW;
  return root;
}

std::string portraitName(int cardId) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "xiakeimage%i.png", cardId);
  return buf;
}

}  // namespace

// The grade, and so the name's colour, comes from this player's own row for the card; name and
// class come from the card table and are the same for every owner.
Sprite* GameDataHelper::getZhanDouCardImage(int cardId, int playerId) {
  Sprite* portrait = frame(portraitName(cardId));
  char where[96];
  std::snprintf(where, sizeof where, "playerid=%i and cardid=%i", playerId, cardId);
  const int grade = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, "pinjie", where);
  const eng::Color4B colour = GameDataHelper::getCardNameColorByPinJie(grade);
  float hpW = 0;
  Sprite* root = build("zhandoudizuo.png", portrait, 230.f, portrait->getContentSize().height,
                       g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName"), &colour, 220, 190, 170, 130,
                       &hpW);
  const int cls = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "ZhiYe");
  Sprite* mark = frame("zhiyeci.png");
  // Classes 1, 2 and 3 have their own marks, and any other value gets the fourth. The mark sits 20
  // units left of the life bar, at a height midway between the two bars.
  mark->setSpriteFrame(cls == 1 ? "zhiyerou.png" : cls == 2 ? "zhiyeshu.png" : cls == 3 ? "zhiyeci.png" : "zhiyefu.png");
  mark->setPosition(-hpW / 2 - 20, 180);
  root->addChild(mark, 4);
  return root;
}

// Takes no player, so no grade is looked up: grade 0 gives the white name colour.
Sprite* GameDataHelper::getZhanDouEnemyCardImage(int cardId) {
  Sprite* portrait = frame(portraitName(cardId));
  const eng::Color4B colour = GameDataHelper::getCardNameColorByPinJie(0);
  return build("zhandoudizuo2.png", portrait, 230.f, portrait->getContentSize().height,
               g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName"), &colour, 220, 190, 170, 130);
}

// Seven levels go to each beast, and the step within the seven picks the name's colour tag. Level
// 16 is the third beast at step 2, a green name; step 7 is orange. A step outside 1 to 7, as for
// level 0 or 29, leaves the label its default colour.
Sprite* GameDataHelper::getRiChangZhanDouEnemyCardImage(int n) {
  const char* picture = n <= 7 ? "xuanwu.png" : n <= 14 ? "baihu.png" : n <= 21 ? "zhuque.png" : "qinlong.png";
  const char* name = n <= 7 ? "玄武" : n <= 14 ? "白虎" : n <= 21 ? "朱雀" : "青龙";
  const int step = n <= 7 ? n : n <= 14 ? n - 7 : n <= 21 ? n - 14 : n - 21;
  // Every beast is drawn at the scale that makes the tortoise 320 high.
  Sprite* portrait = frame("xuanwu.png");
  const float h = portrait->getContentSize().height;
  const eng::Color4B colour = GameDataHelper::getColorByColorTag(step);
  Sprite* root = build("zhandoudizuo2.png", portrait, 320.f, h, name, step >= 1 && step <= 7 ? &colour : nullptr,
                       300, 270, 250, 210);
  // The picture is swapped only after build() has worked out the scales from the first one's
  // height; building with the beast's own picture would make all four equally high.
  portrait->setSpriteFrame(picture);
  for (eng::Node* c : root->getChildren()) {
    // The pedestal has no name, so it is found by depth 2, which no other part made by build()
    // uses.
    if (c->getLocalZOrder() == 2) c->setScale(1.5f);  // the pedestal
  }
  return root;
}
