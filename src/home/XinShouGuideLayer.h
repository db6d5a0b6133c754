#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

namespace guide {
struct GuideStep;
}

// The new-player guide over a screen: every bottom menu built while a guide
// runs lays one inside itself.  It draws the current step of the running
// guide (a conversation, a gift, or the dark veil with a hole and a hand on
// the spot to tap), takes every touch on its screen, and performs the
// effect of a tap on the spot itself: it opens the next screen, or posts
// "MSGNOTXINSHOUGUIDETAPPED" for the screen beneath to do the step's work.
class XinShouGuideLayer : public ui::Screen {
 public:
  static XinShouGuideLayer* createXinShouGuideLayer();
  // Null when there is nothing to lay: the guide ended while the first
  // step was drawn (its closing step, or a step the script does not list).
  static XinShouGuideLayer* create();
  bool init() override;

  // Draws the current step and does the work the step does when drawn.
  void updateContent();
  // The veil with its hole on `target`, the tap area and the hand; with
  // `showText`, the assistant at `assistant` saying `text`.
  void showGuide(const eng::Vec2& target, const eng::Vec2& assistant, const std::string& text, bool showText);
  // A conversation closed: the next step.
  void dialogLayerClose();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void drawStep(const guide::GuideStep& step);
  eng::Vec2 targetOf(const guide::GuideStep& step) const;
  void tapped(eng::Node* area);
  void act(const guide::GuideStep& step);
  void openScreen(const guide::GuideStep& step);
  // The guide is over: its row, and no guide runs.
  void finishGuide();
  void removeOverlay();
  void redrawAfter(float seconds, bool advance);

  bool _ended = false;
  bool _refused = false;  // the screen told of the tap refused it
};
