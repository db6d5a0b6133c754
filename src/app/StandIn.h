#pragma once

#include <string>

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

namespace app {

// What stands for a screen that is not built yet: its name and the
// arguments it was opened with, and a way on, so every button of the game
// already leads somewhere and back.
class StandInScene : public ui::Screen {
 public:
  static StandInScene* create(const std::string& destination, const std::string& arguments);
  static eng::Scene* createScene(const std::string& destination, const std::string& arguments);
  bool init(const std::string& destination, const std::string& arguments);
  const std::string& destination() const { return _destination; }

 protected:
  void build() override;

 private:
  std::string _destination, _arguments;
};

// The same for a pop-up: it closes itself.
class StandInLayer : public ui::Popup {
 public:
  static StandInLayer* create(const std::string& destination, const std::string& arguments);
  bool init(const std::string& destination, const std::string& arguments);

 protected:
  void build() override;

 private:
  std::string _destination, _arguments;
};

// Replaces the running scene with a stand-in.
void standIn(const std::string& destination, const std::string& arguments = "");
// Adds a stand-in pop-up to `parent` at `depth`.
eng::Node* standInPopup(eng::Node* parent, int depth, const std::string& destination,
                        const std::string& arguments = "");

}  // namespace app
