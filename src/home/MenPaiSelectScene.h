#pragma once

#include <string>

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The sect choice: four sect heads, the chosen sect's emblem, description
// and figure, and a start button that stores the sect shown and opens the
// home hub.  The fourth sect opens only after the protagonist's first
// rebirth.  It opens on sect 1 whatever the player's sect is.
class MenPaiSelectScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  // For a change of sect: the start button takes `charge` yuanbao with the sect.
  static eng::Scene* createScene(int charge);
  static MenPaiSelectScene* create();

  // Rebuilds the content of the selected sect.
  void updateMenPaiContent();
  // Stores the selected sect and opens the home hub.
  void menPaiSelectStart();
  // The screen's own short message.
  void showAlertMessage(const std::string& text);
  int selectedSect() const { return _sect; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  void addCranes();
  void selectSect(int sect);

  int _sect = 1;
  int _rebirths = 0;
  int _charge = 0;
  eng::Node* _content = nullptr;
};
