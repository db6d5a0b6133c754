/*
 * Keeps the layout rows for the lower half of the detail screen and draws the pair of page tabs
 * with the rule below them. Code elsewhere asks detailRow for a row by its key, so renaming a key
 * here means changing its callers too. pageTabs takes its own places from "firstpage" and
 * "pagerule" and reports taps through the callback it is given.
 */
#include "src/heroes/XiaKeDetailArea.h"

#include "engine/scene/Sprite.h"
#include "src/heroes/HeroDisplay.h"
#include "src/heroes/XiaKeDetailScene.h"

using namespace ui;

namespace {

// clang-format off
const Element kArea[] = {
  // key            parent  look                         at                         anchor    depth
  {"firstboard",    "root", kGroup,                      {px(140),      fromEnd(700)}, kCentre, 2},
  {"lastboard",     "root", kGroup,                      {fromEnd(140), fromEnd(700)}, kCentre, 2},
  {"raisebutton",   "root", kGroup,                      {kHalf,   fromEnd(790)},   kCentre,  2},
  {"raisecost",     "root", kGroup,                      {kHalf,   fromEnd(845)},   kCentre,  2},
  {"firstpage",     "root", kGroup,                      {px(70),  fromEnd(670)},   kCentre,  3},
  {"pagerule",      "root", pic("fubenfengexian.png"),   {kHalf,   fromEnd(700)},   kCentre,  4},
  {"replace",       "root", kGroup,                      {px(560), fromEnd(740)},   kCentre,  5},
  {"takeoff",       "root", kGroup,                      {px(440), fromEnd(740)},   kCentre,  5},
  {"raise",         "root", kGroup,                      {px(500), fromEnd(815)},   kCentre,  5},
  {"wide",          "root", kGroup,                      {kHalf,   fromEnd(790)},   kCentre,  5},
  {"icon",          "root", kGroup,                      {px(70),  fromEnd(780)},   kCentre,  5},
  {"name",          "root", kGroup,                      {px(140), fromEnd(740)},   kLeftMiddle, 5},
  {"description",   "root", kGroup,                      {px(140), fromEnd(770)},   kTopLeft, 5},
};
// clang-format on

}  // namespace

namespace heroes {

const ui::Element& detailRow(const char* key) { return row(kArea, key); }

}  // namespace heroes

// `selected` and the page passed to `tapped` count from 0, while the tabs' tags count from 1.
void XiaKeDetailScene::pageTabs(eng::Node* into, const char* name, int selected, const char* const (&captions)[2],
                                const bool (&dots)[2], const std::function<void(int page)>& tapped) {
  const eng::Size v = visibleSize();
  const Element& first = heroes::detailRow("firstpage");
  for (int i = 0; i < 2; ++i) {
    eng::Sprite* tab = addSprite(into, selected == i ? "jinengtab1.png" : "jinengtab2.png", first);
    tab->setName(name);
    // Both tabs are created from the same row, so the second has to be moved by one step: from x
    // 70 to x 190.
    tab->setPosition(heroes::point(first.at, v, heroes::kPageTabStep, i));
    tab->setTag(i + 1);
    heroes::caption(tab, captions[i], 30);
    if (dots[i]) dot(tab);
    // `tapped` is copied into the handler, since the reference passed in may be gone by the time
    // of the tap.
    button(tab, [tapped, i] { tapped(i); });
  }
  const Element& rule = heroes::detailRow("pagerule");
  addSprite(into, rule.look.name, rule);
}
