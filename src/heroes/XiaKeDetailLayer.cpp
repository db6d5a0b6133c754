/*
 * Builds a popup that presents one hero as he would be at full strength: picture, power, stars,
 * attributes and two skills. The factory stores the card id in a global and then creates the
 * popup; prepare, build and the picture's tap all read that global, so it must be set first.
 * Pieces that appear once are laid out straight from the element tables, and build then fills in
 * their texts by key. For repeated pieces kPlaces holds the first position, and build adds a fixed
 * step for each further one. All figures come from a single HeroPreview fetched at the start of
 * build.
 */
#include "src/heroes/XiaKeDetailLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/HeroRules.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"

using namespace ui;
using core::textf;

// One value shared by every popup of this kind: the picture's tap reads it when tapped, so
// creating another popup, or a reset, also changes which voice an open one plays.
int currentlayercardid = 0;

void resetXiaKeDetailLayerArguments() {
  currentlayercardid = 0;
}

namespace {

// One attribute cell. The key names the value to look up in the preview's attributes; a null key
// means there is nothing to look up and the aptitude is shown instead. The format must take
// exactly one int: "%i%%" turns 15 into 15%.
struct Cell {
  const char* caption;
  const char* key;
  const char* format;
};
// Listed in reading order, left cell then right cell, line by line. The loop in build runs to a
// literal 11, so a new entry needs that bound changed with it.
const Cell kCells[11] = {{"资质：", nullptr, "%i"},         {"生命值：", "hp", "%i"},
                         {"攻击力：", "act", "%i"},         {"防御力：", "def", "%i"},
                         {"穿透：", "actlv", "%i"},         {"免伤：", "deflv", "%i"},
                         {"暴击率：", "hit", "%i%%"},       {"暴击倍数：", "hitdouble", "%i%%"},
                         {"银两掉落：", "caiyun", "%i%%"},  {"元宝掉率：", "qiyuan", "%i%%"},
                         {"门派经验：", "menpaijingyan", "%i%%"}};

using colour::kBlack;
using colour::kWhite;
using colour::kYellow;

// clang-format off
// The top grade's hero: the title, the picture (jumping in from the lower
// left, a flash at its feet), the power plate and the name under it, the
// seven stars down the left, then the attributes in two columns and the
// two skills, and the hint that closes it at the bottom.
const Element kTitle[] = {
  // key             parent  look                                                      at                        anchor       depth button
  // The screen that opens the preview has labels where its table and skill
  // texts lie: a page of its own keeps them from showing through.
  {"page",           "root", pic("darkpageback.png"),                                  {kHalf, kHalf},           kCentre,     1},
  {"title",          "root", outlined(38, kYellow, kBlack, 3, "侠客满星满品属性详情预览"), {kHalf, fromEnd(40)},     kCentre,     10},
};
// The last two keys have no text here; build fills them by name, so renaming a key means renaming
// it there too.
const Element kPower[] = {
  {"powerplate",     "root", pic("zhanlidi.png"),                                      {kHalf,   fromEnd(400)},  kCentre,     3},
  {"powercaption",   "root", pic("zhanlizi.png"),                                      {px(200), fromEnd(400)},  kLeftMiddle, 4},
  {"previewpower",   "root", outlined(30, {242, 255, 29}, kBlack, 3),                  {px(280), fromEnd(400)},  kLeftMiddle, 4},
  {"previewname",    "root", outlined(32, kWhite, kBlack, 3),                          {kHalf,   fromEnd(480)},  kCentre,     6},
};
const Element kAttributes[] = {
  {"attributeline",  "root", pic("jianglititleline.png"),                              {kHalf, fromEnd(540)},    kCentre,     2},
  {"attributetitle", "root", outlined(24, kYellow, kBlack, 3, "侠客属性"),              {kHalf, fromEnd(540)},    kCentre,     3},
};
const Element kSkills[] = {
  {"skillline",      "root", pic("jianglititleline.png"),                              {kHalf, fromEnd(830)},    kCentre,     2},
  {"skilltitle",     "root", outlined(24, kYellow, kBlack, 3, "侠客技能"),              {kHalf, fromEnd(830)},    kCentre,     3},
};
const Element kClose[] = {
  {"hint",           "root", text(24, kYellow, "点击屏幕任意位置关闭"),                 {kHalf, fromEnd(1100)},   kCentre,     2, "previewclosehint"},
};
// Where the pieces made in code go (the first of each repeated one).
const Element kPlaces[] = {
  {"image",          "root", kGroup,                                                   {kHalf,   fromEnd(220)},  kCentre,     2, "xiakeimage"},
  {"jumpfrom",       "root", kGroup,                                                   {px(0),   fromEnd(420)},  kCentre,     2},
  {"flash",          "root", kGroup,                                                   {kHalf,   fromEnd(490)},  kCentre,     2},
  {"star",           "root", kGroup,                                                   {px(100), fromEnd(120)},  kCentre,     4},
  {"caption",        "root", text(26),                                                 {px(40),  fromEnd(580)},  kLeftMiddle, 2},
  {"previewvalue",   "root", text(26),                                                 {px(180), fromEnd(580)},  kLeftMiddle, 2, "previewvalue"},
  {"skillicon",      "root", kGroup,                                                   {px(90),  fromEnd(900)},  kCentre,     2},
  {"skillframe",     "root", pic("skilliconboard.png"),                                {px(90),  fromEnd(900)},  kCentre,     3},
  {"skillname",      "root", text(30, kYellow),                                        {px(140), fromEnd(870)},  kLeftMiddle, 2},
  {"skilllevel",     "root", text(30, kWhite, "Lv 200"),                               {px(350), fromEnd(870)},  kLeftMiddle, 2},
  {"previewskill",   "root", text(20, kWhite),                                         {px(140), fromEnd(900)},  kTopLeft,    2, "previewskill"},
};
// clang-format on
// Each further star lower; the attribute pairs across and down; each skill lower.
constexpr eng::Vec2 kStarStep{0, -50};
// Cell i stands in column i % 2 and line i / 2: cell 5 is one step across and two down, which is
// 280 to the right and 80 below the first.
constexpr eng::Vec2 kCellAcross{280, 0}, kCellDown{0, -40};
constexpr eng::Vec2 kSkillStep{0, -120};
// Skill texts wrap at this width. Each skill has 120 of height before the next begins, so a
// narrower width, giving more lines, can run into the skill below.
constexpr float kSkillTextWidth = 480;

}  // namespace

// The id has to be stored before create(), which takes no argument and leads to code that reads
// the global.
XiaKeDetailLayer* XiaKeDetailLayer::createXiaKeDetailLayer(int cardId) {
  currentlayercardid = cardId;
  return create();
}

// Shows whichever card id was stored last; callers with a hero in hand go through
// createXiaKeDetailLayer.
XiaKeDetailLayer* XiaKeDetailLayer::create() { return eng::createAutoreleased<XiaKeDetailLayer>(); }

bool XiaKeDetailLayer::prepare() {
  if (soundOn()) SoundHelper::playXiaKeSound(currentlayercardid);
  return true;
}

void XiaKeDetailLayer::build() {
  const eng::Size v = visibleSize();
  const GameDataHelper::HeroPreview p = GameDataHelper::getHeroPreview(currentlayercardid);
  eng::Node* r = root();
  lay(r, kTitle, v);
  const Element& imageRow = heroes::row(kPlaces, "image");
  eng::Sprite* image = heroes::place(r, eng::Sprite::createWithSpriteFrameName(textf("xiakeimage%i.png", currentlayercardid)),
                                     imageRow, v);
  image->setTag(currentlayercardid);
  const eng::Vec2 at = image->getPosition();  // a copy: the jump moves the picture away first
  // Here the jump is unconditional, whereas the hero screen passes a flag. The start and flash
  // points are rows of kPlaces that draw nothing themselves.
  heroes::jumpIn(image, true, at, heroes::point(heroes::row(kPlaces, "jumpfrom").at, v),
                 heroes::point(heroes::row(kPlaces, "flash").at, v), r);
  onTap(image, [this] {
    if (soundOn()) SoundHelper::playXiaKeSound(currentlayercardid);
  });
  const Laid n = lay(r, kPower, v);
  n["powerplate"]->setScale(1.5f);
  n.text("previewpower", GameDataHelper::getWanFormatedNumberString(p.power));
  n.text("previewname", p.nameLine);
  // The name takes the colour of the top grade, matching the previewed state and not the grade the
  // player's own hero has reached.
  n.label("previewname")->setTextColor(GameDataHelper::getCardNameColorByPinJie(GameDataHelper::kTopGrade));
  const Element& star = heroes::row(kPlaces, "star");
  for (int i = 0; i < 7; ++i) {
    eng::Sprite* s = heroes::place(r, eng::Sprite::createWithSpriteFrameName("chengkapaixingxing.png"), star, v);
    // Placing puts every star on the first one's point; this then moves it down by i steps, so
    // star 0 stays and star 6 ends 300 lower.
    s->setPosition(heroes::point(star.at, v, kStarStep, i));
    // Brings each star to a width of 40, whatever the picture's size: one 80 wide is scaled by
    // 0.5. The test keeps an empty picture from causing a division by zero.
    if (s->getContentSize().width > 0) s->setScale(40 / s->getContentSize().width);
  }
  lay(r, kAttributes, v);
  const Element& caption = heroes::row(kPlaces, "caption");
  const Element& valueRow = heroes::row(kPlaces, "previewvalue");
  for (int i = 0; i < 11; ++i) {
    // i / 2 is divided as integers before the cast, which is what keeps both cells of a pair on
    // the same line.
    const eng::Vec2 step = kCellAcross * static_cast<float>(i % 2) + kCellDown * static_cast<float>(i / 2);
    heroes::placeLabel(r, caption, kCells[i].caption, v)->setPosition(heroes::point(caption.at, v) + step);
    const bool aptitude = kCells[i].key == nullptr;
    // The aptitude test guards the lookup: only the chosen side of the conditional is evaluated,
    // so valueOf is not called with the null key.
    eng::Label* value =
        heroes::placeLabel(r, valueRow, textf(kCells[i].format, aptitude ? p.colourId : valueOf(p.attributes, kCells[i].key)), v);
    value->setPosition(heroes::point(valueRow.at, v) + step);
    if (aptitude) value->setTextColor(GameDataHelper::getCardZiZhiColorByColorID(p.colourId));
  }
  lay(r, kSkills, v);
  for (int k = 0; k < 2; ++k) {
    // Places a piece at its row's first position, moved down by k skill steps, and hands the node
    // back so that it can be adjusted further. It refers to the loop's k, so it is meant for use
    // within the same pass.
    auto put = [&](const char* key, eng::Node* node) {
      const Element& row = heroes::row(kPlaces, key);
      heroes::place(r, node, row, v)->setPosition(heroes::point(row.at, v, kSkillStep, k));
      return node;
    };
    auto words = [&](const char* key, const std::string& text) {
      return put(key, heroes::makeLabel(heroes::row(kPlaces, key), text));
    };
    put("skillicon", eng::Sprite::createWithSpriteFrameName(textf("xiakeskillicon%i.png", p.skillIds[k])));
    put("skillframe", ui::make(heroes::row(kPlaces, "skillframe").look));
    words("skillname", p.skillNames[k]);
    words("skilllevel", "Lv 200");
    // The cast is needed because put returns a plain node; it holds because words made that node
    // as a label.
    static_cast<eng::Label*>(words("previewskill", p.skillTexts[k]))->setWidth(kSkillTextWidth);
  }
  lay(r, kClose, v);
}
