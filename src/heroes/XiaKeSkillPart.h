#pragma once

#include "src/core/CSVHelper.h"
#include "src/heroes/XiaKePart.h"

// The hero screen's skills tab: the seven star skills in the dragged list,
// each raised with silver by the costs table it keeps.
class XiaKeSkillPart : public XiaKePart {
 public:
  explicit XiaKeSkillPart(XiaKeDetailScene& owner);
  // Lays the rows into the skill list's content.
  void build(eng::Node* into) override;
  // As many levels of the slot's skill as the silver pays.
  void raise(int slot);

 private:
  CSVHelper _costs;  // "SkillLevelUpCost.csv"
};
