/*
 * Lays out the settings pop-up and carries a sound switch to the three places that must agree: the
 * hub's flag, the music and the stored setting. open() draws the panel from the hub's flag, and
 * switchSound() ends by calling it again, which is how the green caption moves to the other
 * button.
 */
#include "src/home/HomeSettingsPanel.h"

#include "engine/scene/Label.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/home/HomeLook.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/Layout.h"
#include "src/ui/Screen.h"

using namespace ui;
using namespace homelook;

namespace {

const eng::Color4B kChosen{0, 255, 0, 255};

// clang-format off
const Element kSettings[] = {
  // key       parent  look                                         at                          anchor        depth button
  {"title",    "root", outlined(36, kWhite, kBlack, 3, "游戏设置"), {kHalf, fromEnd(35)},       kCentre,      2},
  {"close",    "root", pic("guanbi.png"),                           {fromEnd(30), fromEnd(20)}, kCentre,      2, "shezhiokbutton"},
  {"version",  "root", text(26, kWhite, "Ver 1.1"),                 {fromEnd(80), fromEnd(85)}, kRightMiddle, 2},
  {"caption",  "root", outlined(30, kWhite, kBlack, 3, "音效："),   {px(260), fromEnd(130)},    kRightMiddle, 2},
  {"on",       "root", pic("zhenrongrbutton1.png"),                 {px(310), fromEnd(130)},    kCentre,      2, "shezhisoundbutton"},
  {"onlabel",  "on",   outlined(30, kWhite, kBlack, 3, "开"),       {kHalf, kHalf},             kCentre,      0, "shezhisoundon"},
  {"off",      "root", pic("zhenrongrbutton1.png"),                 {px(420), fromEnd(130)},    kCentre,      2, "shezhisoundbutton"},
  {"offlabel", "off",  outlined(30, kWhite, kBlack, 3, "关"),       {kHalf, kHalf},             kCentre,      0, "shezhisoundoff"},
};
// clang-format on

}  // namespace

HomeSettingsPanel::HomeSettingsPanel(ui::Screen& hub, HomeCarousel& carousel, std::function<void(bool)> setSound)
    : HomePanel(hub, carousel, "shezhipanel"), _setSound(std::move(setSound)) {}

void HomeSettingsPanel::open() {
  eng::Node* back = openBack("tongyongpopupback.png");
  Laid n = lay(back, kSettings, hub().visibleSize());
  n.label(hub().soundOn() ? "onlabel" : "offlabel")->setTextColor(kChosen);
  // Both buttons share the name "shezhisoundbutton", so the tag is what tells them apart: 1 for
  // on, 2 for off.
  n["on"]->setTag(1);
  n["off"]->setTag(2);
  button(n["close"], [this] { close(); });
  button(n["on"], [this] { switchSound(true); });
  button(n["off"], [this] { switchSound(false); });
}

void HomeSettingsPanel::switchSound(bool on) {
  // Each branch asks for a real change. Tapping the state already in force leaves music and
  // settings alone and only redraws the panel.
  if (on && !hub().soundOn()) {
    _setSound(true);
    // Sound may have been off since before the hub was built, so nothing of
    // the home track may be playing yet.
    if (g_bgno != homelook::kHomeTrack) {
      SoundHelper::playScreenTrack(true, homelook::kHomeTrack);
    } else {
      // The home track is already the current one and was only paused, so it goes on instead of
      // starting over.
      SoundHelper::resumeBackgroundMusic();
    }
    Settings::setSoundOn(true);
  } else if (!on && hub().soundOn()) {
    // The flag has to change before open() below, which reads it to pick the green caption.
    _setSound(false);
    SoundHelper::pauseBackgroundMusic();
    Settings::setSoundOn(false);
  }
  open();
}
