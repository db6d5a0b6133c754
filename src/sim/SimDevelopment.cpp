/*
 * Condenses a line-up into averages per hero, beside two meridian figures that belong to the
 * player. The sums are built over the occupied places and divided once at the end; the text form
 * leaves out piecesHeld.
 */
#include "src/sim/SimDevelopment.h"

#include <vector>

#include "src/core/TextFormat.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroRules.h"
#include "src/player/TianShuRules.h"
#include "src/rules/GameDataHelper.h"

namespace sim {

LineupDevelopment lineupDevelopment(int lineup, int playerId) {
  LineupDevelopment d;
  const GameDataHelper::MeridianFigures m = GameDataHelper::getMeridianFigures(playerId);
  d.meridian = m.level;
  d.piecesHeld = m.piecesOwned;
  std::vector<int> heroes;
  for (int id : GameDataHelper::getZhenRongCardIds(lineup, playerId)) {
    if (id > 0) heroes.push_back(id);
  }
  // An empty line-up keeps its meridian figures and zero averages, and never reaches the division
  // by the hero count.
  if (heroes.empty()) return d;
  for (int id : heroes) {
    const GameDataHelper::HeroRecord h = GameDataHelper::getHeroRecord(id, playerId);
    d.level += h.level;
    d.stars += h.starlevel;
    d.grade += h.pinjie;
    d.rageSkill += h.skillLevel[1];
    for (int slot = 1; slot <= GameDataHelper::kEquipmentSlots; ++slot) {
      const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(id, slot, playerId);
      // Each slot adds its share of the hero's mean: with four slots, say, levels 40, 40, 20 and
      // 20 add 10 + 10 + 5 + 5 = 30. The cast keeps the fractions.
      d.equipmentLevel += p.level / static_cast<double>(GameDataHelper::kEquipmentSlots);
      d.equipmentGrade += p.grade / static_cast<double>(GameDataHelper::kEquipmentSlots);
    }
  }
  const double n = static_cast<double>(heroes.size());
  // Divides the six sums in place through their addresses. A new averaged field has to join this
  // list, or it stays a sum.
  for (double* v : {&d.level, &d.stars, &d.grade, &d.equipmentLevel, &d.equipmentGrade, &d.rageSkill}) *v /= n;
  return d;
}

std::string LineupDevelopment::text() const {
  return core::textf("lv %.1f st %.1f gr %.1f eq %.1f/%.1f sk %.1f mer %d", level, stars, grade, equipmentLevel,
                     equipmentGrade, rageSkill, meridian);
}

}  // namespace sim
