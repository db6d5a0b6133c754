#pragma once

#include <string>

namespace eng {
class Node;
}

namespace ui {

// The short message that pops in the middle of the screen, floats up and
// fades; gone 1.6 s after it appeared.  A new toast on the same owner
// replaces the one still showing: toasts never stack.
void showToast(eng::Node* owner, int depth, const std::string& text);

// The app's toast: every "MSGNOTSHOWALERTMESSAGE" is drawn on the running
// scene (or on the one replacing it at the end of this frame), under a battle that covers it and under reward pop-ups, whatever
// screen is up (the loading screen and the story included).  Installed once
// at start.
void installAppToast();
void uninstallAppToast();

}  // namespace ui
