#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}

// A named sprite that calls `onTap` when a touch begins and ends inside it:
// enough for the stand-in scenes until their real screens arrive.
eng::Node* addSimpleButton(eng::Node* parent, const std::string& name, const std::string& text, float x, float y,
                           std::function<void()> onTap);
