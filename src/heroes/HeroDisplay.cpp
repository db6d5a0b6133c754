/*
 * Drawing helpers for the hero screens: layout rows become positions, nodes and labels are
 * attached to a parent, and short animations are started on them. Coordinates come from the
 * two-argument point, on which the stepping, spreading and placing helpers build. No state is kept
 * between calls; some nodes are named as they are made, so that they can be found in the tree
 * afterwards. The landing flash and the burst remove themselves at the end of their own action
 * sequence.
 */
#include "src/heroes/HeroDisplay.h"

#include <cstring>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Layout.h"
#include "src/ui/TextColours.h"

using core::textf;

namespace heroes {

namespace {

// The format takes one integer and frame numbers start at 1, so six frames at 0.1 s each run for
// 0.6 s. With the original frame not restored, the last picture stays up for whatever action
// follows in the sequence.
eng::Animation* frames(const char* format, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(textf(format, i));
  eng::Animation* a = eng::Animation::createWithFrameNames(names, 0.1f);
  a->setRestoreOriginalFrame(false);
  return a;
}

}  // namespace

// Each axis is a share of the extent plus a fixed offset: a fraction of 0.5 with an offset of 25
// in a width of 200 gives 125.
eng::Vec2 point(const ui::At& at, const eng::Size& extent) {
  return {at.x.fraction * extent.width + at.x.offset, at.y.fraction * extent.height + at.y.offset};
}

// Index 0 is the row's own place, so a repeated row counts from zero.
eng::Vec2 point(const ui::At& at, const eng::Size& extent, const eng::Vec2& step, int i) {
  const eng::Vec2 p = point(at, extent);
  return {p.x + step.x * static_cast<float>(i), p.y + step.y * static_cast<float>(i)};
}

// A parent with neither width nor height, such as a bare group, gives no basis for fractions, so
// the visible screen size is used for it. A row without a button name leaves the node's present
// name alone.
void placeNode(eng::Node* parent, eng::Node* node, const ui::Element& row, const eng::Size& visible) {
  const eng::Size own = parent->getContentSize();
  node->setAnchorPoint(row.anchor);
  node->setPosition(point(row.at, own.width > 0 || own.height > 0 ? own : visible));
  if (row.button) node->setName(row.button);
  parent->addChild(node, row.depth);
}

eng::Label* makeLabel(const ui::Element& row, const std::string& text) {
  // The kind has to be tested before the cast below, because static_cast does not check that the
  // node made from the look really is a label.
  if (row.look.kind != ui::Look::Text) {
    eng::logTagged(eng::LogLevel::Error, "ui", "layout row %s is no text", row.key);
    return ui::label(text, 20);
  }
  auto* l = static_cast<eng::Label*>(ui::make(row.look));
  l->setString(text);
  return l;
}

eng::Label* placeLabel(eng::Node* parent, const ui::Element& row, const std::string& text, const eng::Size& visible) {
  return place(parent, makeLabel(row, text), row, visible);
}

// i runs from 0 at the first place to n at the last, so n counts the gaps and must not be zero.
// From x 100 to x 500 with n = 4, i = 1 gives 200.
eng::Vec2 spread(const ui::At& first, const ui::At& last, const eng::Size& extent, int i, int n) {
  const eng::Vec2 a = point(first, extent), b = point(last, extent);
  return {a.x + (b.x - a.x) * static_cast<float>(i) / static_cast<float>(n),
          a.y + (b.y - a.y) * static_cast<float>(i) / static_cast<float>(n)};
}

// The table needs at least one row, since the fallback hands out rows[0]. When a key occurs twice,
// the earlier row wins.
const ui::Element& row(const ui::Element* rows, std::size_t count, const char* key) {
  for (std::size_t i = 0; i < count; ++i)
    if (std::strcmp(rows[i].key, key) == 0) return rows[i];
  eng::logTagged(eng::LogLevel::Error, "ui", "layout has no row %s", key);
  return rows[0];
}

// The name is joined on between two formatted parts instead of passing through the format itself,
// so a percent sign in it does no harm.
std::string heroNameLine(int level, int cardId, int grade) {
  return textf("LV%i  ", level) + g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName") + textf("+%i", grade);
}

// The last icon serves each value other than 1, 2 and 3, not just one class.
const char* classIcon(int cardId) {
  switch (g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "ZhiYe")) {
    case 1: return "zhiyerou.png";
    case 2: return "zhiyeshu.png";
    case 3: return "zhiyeci.png";
    default: return "zhiyefu.png";
  }
}

int64_t powerOf(const CardDataMap& a) {
  return GameDataHelper::getCardZhanLi(valueOf(a, "act"), valueOf(a, "def"), valueOf(a, "hp"), valueOf(a, "actlv"),
                                       valueOf(a, "deflv"), valueOf(a, "hit"));
}

eng::Label* outlinedLabel(const std::string& text, float size, const eng::Color4B& colour) {
  eng::Label* l = ui::label(text, size);
  l->setTextColor(colour);
  l->enableOutline({0, 0, 0, 255}, 3);
  return l;
}

// The position is in the coordinates of the node captioned, so that node must have its size before
// the call.
void caption(eng::Node* on, const std::string& text, float size) {
  eng::Label* l = outlinedLabel(text, size, {255, 255, 255, 255});
  const eng::Size s = on->getContentSize();
  l->setPosition(s.width / 2, s.height / 2);
  on->addChild(l, 2);
}

void costLine(eng::Node* parent, const std::string& text, const eng::Vec2& at, bool icon) {
  const float x = at.x, y = at.y;
  eng::Label* cost = ui::label(text, 26);
  cost->setName("xiakecost");
  cost->setPosition(x, y);
  parent->addChild(cost, 2);
  eng::Sprite* silver = eng::Sprite::createWithSpriteFrameName("yinbi.png");
  // The offset is taken from the finished label, so the icon moves out as the figure grows: a text
  // 100 wide puts it 80 left of the centre.
  silver->setPosition(x - cost->getContentSize().width / 2 - 30, y);
  // Zero scale hides the icon while it stays in the tree.
  if (!icon) silver->setScale(0);
  parent->addChild(silver, 2);
}

namespace {

using ui::colour::kBlack;
using ui::colour::kWhite;

// clang-format off
// On a bar's back: the caption at its left end, the fill from just after
// it, the figures centred over the fill.
const ui::Element kBar[] = {
  // key       parent  look                                    at                                 anchor           depth
  {"caption",  "back", ui::outlined(20, kWhite, kBlack, 3),    {ui::px(30), ui::kHalf},           ui::kCentre,     2},
  {"fill",     "back", ui::pic("jingyanshang.png"),            {ui::px(55), ui::frac(0.5f, -1)},  ui::kLeftMiddle, 2},
  {"figures",  "back", ui::outlined(20, kWhite, kBlack, 3),    {ui::frac(0.5f, 25), ui::kHalf},   ui::kCentre,     3},
};
// clang-format on

}  // namespace

// The fill is anchored at its left middle, so scaling it in x makes it grow to the right; a value
// of 1 shows it at full length. A name of "exp" yields the nodes "expfill" and "exptext".
void bar(eng::Node* parent, const eng::Vec2& at, int depth, const std::string& left, float fill,
         const std::string& text, const char* name) {
  eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("jingyandi.png");
  back->setAnchorPoint(ui::kLeftMiddle);
  back->setPosition(at);
  parent->addChild(back, depth);
  ui::Laid n;
  // The rows of kBar give "back" as their parent, so it must be registered under that key before
  // they are laid out.
  n.add("back", back);
  ui::layMore(n, kBar, back->getContentSize());
  n.text("caption", left);
  n["fill"]->setName(textf("%sfill", name));
  n["fill"]->setScaleX(fill);
  n.text("figures", text);
  n["figures"]->setName(textf("%stext", name));
}

void jumpIn(eng::Sprite* image, bool jump, const eng::Vec2& at, const eng::Vec2& from, const eng::Vec2& flashAt,
            eng::Node* flashParent) {
  // The breathing changes only the scale and the jump only the position, so both can run on the
  // image at once. One breath takes two seconds.
  image->runAction(eng::RepeatForever::create(
      eng::Sequence::create(eng::ScaleTo::create(1.f, 1.05f), eng::ScaleTo::create(1.f, 1.f))));
  if (!jump) {
    image->setPosition(at);
    return;
  }
  image->setPosition(from);
  // The jump's 0.2 s equals the flash's delay below, which makes the flash open as the image
  // lands; change the two together. Until then its zero scale keeps it out of sight.
  image->runAction(eng::JumpTo::create(0.2f, at, 300, 1));
  eng::Sprite* flash = eng::Sprite::createWithSpriteFrameName("jiaodicheng1.png");
  flash->setPosition(flashAt);
  flash->setScale(0);
  flashParent->addChild(flash, 2);
  flash->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.1f, 1.4f),
                                         eng::Animate::create(frames("jiaodicheng%i.png", 6)), eng::RemoveSelf::create()));
}

void playBurst(eng::Node* parent, const char* frameFormat, int count, const eng::Vec2& at, float width, int depth) {
  eng::Sprite* burst = eng::Sprite::createWithSpriteFrameName(textf(frameFormat, 1));
  burst->setName("xiakeburst");
  burst->setPosition(at);
  burst->setScale(0);
  parent->addChild(burst, depth);
  // One factor scales both axes: a frame 200 wide with a wanted width of 400 gives 2. A frame
  // without width falls back to 1 instead of dividing by zero.
  const float w = burst->getContentSize().width;
  burst->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, w > 0 ? width / w : 1.f),
                                         eng::Animate::create(frames(frameFormat, count)), eng::FadeOut::create(0.2f),
                                         eng::RemoveSelf::create()));
}

}  // namespace heroes
