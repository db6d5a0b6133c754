#pragma once

// The chest reveal that the draws and the events share: on a darkened
// screen a chest drops into the middle, bounces and opens with a count of
// the rewards still inside, hops at each step, and each reward flies out
// of it and stays on display until the next step shrinks it away.  Only the
// pictures: what a step grants and when the reveal takes a tap are the
// screen's.  `prefix` names the screen's nodes ("qiyu", "huodong").

#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class FiniteTimeAction;
class Label;
class Node;
}  // namespace eng

namespace ui {

// The chest "baoxiang" at depth 2 of `into`, with its count plate and the
// count label (named prefix + "resultcount"), which it returns.
eng::Label* dropRevealChest(eng::Node* into, const eng::Size& visible, int count, const std::string& prefix);
// One step: the chest hops and whatever is on display ("cardsprite",
// "resourcesprite") shrinks away, renamed prefix + "leaving".
void hopRevealChest(eng::Node* into, const std::string& prefix);
// Flies a reward from the chest to the upper middle, spinning once, growing to `scale`.
eng::FiniteTimeAction* revealFlyOut(const eng::Size& visible, float scale);
// A resource reward ("resourcesprite", tagged with its kind) flying out of
// the chest: its frame and picture by kind and level, "x" and the amount in
// the wan format (prefix + "resourcecount"), and its name (prefix + "resourcename").
eng::Node* showRevealResource(eng::Node* into, const eng::Size& visible, int kind, int level, int count,
                              const std::string& prefix);

}  // namespace ui
