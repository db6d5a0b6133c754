/*
 * Works out what a star skill adds at a given level, by one of two routes that the slot decides.
 * Slots 1 and 5 take a column chosen by the skill's kind and scale it by the skill's weight,
 * ignoring the card. Slots 2, 3, 4, 6 and 7 scale a level cell by one of the card's growth
 * factors, ignoring the skill.
 */
#include "src/core/CSVHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

float GameDataHelper::getSkillLevelUpAddBuff(int slot, int level, int skillId, int cardId) {
  if (level == 0) return 0;
  if (slot == 1 || slot == 5) {
    const int kind = g_skillcsvhelper->getIntDataByIDandTitle(skillId, "SkillLevelUpID");
    const float weight = g_skillcsvhelper->getFloatDataByIDandTitle(skillId, "SkillLevelUpXiShu");
    const CSVHelper& table = *g_onefiveskilllevelcsvhelper;
    float value = 0;
    switch (kind) {
      case 1: value = static_cast<float>(table.getIntDataByIDandTitle(level, "ReHp")); break;
      case 2: value = static_cast<float>(table.getIntDataByIDandTitle(level, "SkillShang")); break;
      case 3:
      case 4: value = static_cast<float>(table.getIntDataByIDandTitle(level, "SkillDef")); break;
      case 5:
      case 6: value = static_cast<float>(table.getIntDataByIDandTitle(level, "SkillAck")); break;
      case 7: value = table.getFloatDataByIDandTitle(level, "ChuFa"); break;
      default: return 0;
    }
    return value * weight;
  }
  const char* base = nullptr;
  bool tenth = false;
  switch (slot) {
    case 2: base = "Act"; break;
    case 3: base = "Def"; break;
    case 4: base = "Hp"; break;
    case 6: base = "ActLv"; tenth = true; break;
    case 7: base = "DefLv"; tenth = true; break;
    default: return 0;
  }
  // Each slot has its own column: slot 6 at level 3 reads row 3 of Star6 and multiplies it by the
  // card's ActLv factor.
  const float cell = g_otherskilllevelcsvhelper->getFloatDataByIDandTitle(level, rules::sql::textf("Star%i", slot));
  const float product = cell * g_cardfactorcsvhelper->getFloatDataByIDandTitle(cardId, base);
  // Penetration and reduction grow by a tenth of the product, taken in double.
  return tenth ? static_cast<float>(product * 0.1) : product;
}
