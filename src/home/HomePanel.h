#pragma once

#include <functional>

namespace eng {
class Node;
}
namespace ui {
class Screen;
}
class HomeCarousel;

// A pop-up panel the home hub builds inside itself.  Its dark back takes
// the taps aimed at the hub below it, while a drag across it still turns
// the turntable; the bars and the bottom menu above stay usable.
class HomePanel {
 public:
  // `name` names the panel's root node, made on its first opening.
  HomePanel(ui::Screen& hub, HomeCarousel& carousel, const char* name);
  virtual ~HomePanel() = default;
  HomePanel(const HomePanel&) = delete;
  HomePanel& operator=(const HomePanel&) = delete;

  // Builds the panel afresh from the database.
  virtual void open() = 0;
  void close();

 protected:
  // Empties the panel's root and lays the shade and the panel's back, whose
  // picture is `back`; returns the back.
  eng::Node* openBack(const char* back);
  // A button of the panel, bound on the turntable as the hub's are.
  eng::Node* button(eng::Node* node, std::function<void()> action);
  ui::Screen& hub() const { return _hub; }

 private:
  ui::Screen& _hub;
  HomeCarousel& _carousel;
  const char* _name;
  eng::Node* _root = nullptr;
};
