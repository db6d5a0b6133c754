#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
class Label;
}

namespace ui {

class Screen;

struct PromptButton {
  const char* name;
  std::string caption;
  float fontSize = 30;
  std::function<void()> action;
  // A refusal leaves the prompt up: the action clears it when it has done.
  bool keepsPrompt = false;
};

// The assistant's question: a shade over the whole screen that takes every
// touch, the assistant's panel popping in with the question, and two gold
// buttons under it (left, right).  Built into the owner's child named
// `holder` at `depth` (made on first use; a second prompt replaces the
// first).  A button's action runs after the prompt is cleared, unless the
// button keeps it.
eng::Node* showPrompt(Screen* owner, const char* holder, int depth, const std::string& question,
                      PromptButton left, PromptButton right);
// The same with any number of buttons spread evenly under the question (one
// in the middle), and a close button "guanbi.png" at the panel's top right
// when `closeName` is given; closing clears the prompt.
eng::Node* showPrompt(Screen* owner, const char* holder, int depth, const std::string& question,
                      std::vector<PromptButton> buttons, const char* closeName = nullptr);
// The assistant's words on its panel: anchored at their left middle at
// (280, panel height - 170), 28 points, wrapped at 280.  Where the panel
// cannot hold them there, they wrap and shrink (to 18 points at least) to
// stay inside it, clear of a close button at its top right.
eng::Label* assistantWords(eng::Node* panel, const std::string& text, const eng::Node* close = nullptr);
// Removes what the holder shows; the holder stays for the next prompt.
void clearPrompt(Screen* owner, const char* holder);

}  // namespace ui
