#pragma once

// The battle screen's chrome and buttons: the background, the top band with
// the round counter, the speed and skip buttons, the city defence's quit
// button, and the VS emblem that opens a fight.  Each button is bound where
// it is made; what its tap means is the battle screen's.  Everything lies in
// the battle layer itself, among the figures and effects, at the depths the
// battle's drawing shares.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace ui {
class Screen;
}

namespace battle {

// "回合 %i/%i" of the round limit.
std::string roundText(int round);

struct BattleChrome {
  eng::Sprite* background = nullptr;  // "battleback"
  eng::Label* roundLabel = nullptr;   // "roundlabel"
};
// The background picture (a file) and the top band with the round counter at 0.
BattleChrome addChrome(ui::Screen& battle, const std::string& backgroundPicture);

// "sudubutton" at the bottom left, its tag and picture the speed, and
// "tiaoguobutton" at the bottom right.  Returns the speed button.
eng::Sprite* addSpeedAndSkipButtons(ui::Screen& battle, int speed, std::function<void()> onSpeed,
                                    std::function<void()> onSkip);
// Sets the speed button's tag and picture to the speed.
void showSpeed(eng::Sprite* speedButton, int speed);

// The city defence's "zhanxiangyangtuichubutton", captioned "结束守卫".
void addQuitButton(ui::Screen& battle, std::function<void()> onQuit);

// The VS emblem pops in over the middle of the field, plays and goes.
void runVsImage(eng::Node* battle, const eng::Size& visible);

}  // namespace battle
