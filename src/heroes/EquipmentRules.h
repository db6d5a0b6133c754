#pragma once

#include <array>
#include <cstdint>

#include "src/heroes/HeroRules.h"

// A hero's four equipment pieces: enhancement with silver, one piece or all
// four, and grade-up with silver, scrolls and gems.
namespace GameDataHelper {

inline constexpr int kEquipmentSlots = 4;
inline constexpr int kTopEquipmentGrade = 20;

// The highest level a piece may reach now: the hero's level, or ten times the
// next grade while that is lower and the grade is at most 19.
int equipmentTarget(int heroLevel, int grade);

struct EquipmentPiece {
  int slot = 0, level = 0, grade = 0, target = 0;
  int stat = 0;                    // what it adds to its attribute
  int64_t costToTarget = 0;        // silver from its level to its target
  std::array<Material, 2> grading;  // scroll and gem at item level grade + 1
  bool gradingReady = true;
  int64_t gradingSilver = 0;       // (grade + 1) x 10000
};
EquipmentPiece getEquipmentPiece(int cardId, int slot, int playerId);
// The piece's picture: its stem and the colour band of its grade.
const char* equipmentStem(int slot);
const char* equipmentStatFormat(int slot);  // "攻击力:+%i" ...
int scrollKindOf(int slot);
int gemKindOf(int slot);

enum class Enhance { Raised, AtHeroLevel, AtGradeLimit, NotEnoughSilver, AllAtTarget, NotSaved };
// One piece as far as the silver pays toward its target.
Enhance enhanceEquipment(int cardId, int slot, int playerId);
// The four pieces in order, each as far as the silver left pays; a piece
// that stops short stops the run.
Enhance enhanceAllEquipment(int cardId, int playerId);

enum class EquipmentGradeUp { Raised, AtTop, MaterialsShort, NotEnoughSilver, NotSaved };
EquipmentGradeUp gradeEquipment(int cardId, int slot, int playerId);

}  // namespace GameDataHelper
