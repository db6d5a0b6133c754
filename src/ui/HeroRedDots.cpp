// The red dots of single heroes: level, grade, star, skills, equipment,
// artifact, manual and fortunes, and the whole hero.
#include <string>
#include <vector>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"
#include "src/ui/RedDotReads.h"
#include "src/ui/RedDots.h"

using core::textf;
using reddots::held;
using reddots::heroRow;
using reddots::playerInt;
using rules::sql::cellInt;

namespace {

constexpr int kTopGrade = 20;
constexpr int kTopStar = 7;
constexpr int kTopItemStars = 50;
constexpr int kTopFortuneLevel = 10;

bool gate(int level, int playerId) { return GameDataHelper::getStatusAccordingToPlayerLevel(level, playerId); }

// The player has `enough` artifacts (kind 21) or manuals (22) that no hero
// wears.  (A null in the worn list would make "not in" false for every row.)
bool freeItems(int kind, int enough, int playerId) {
  const char* worn = kind == ResourceKind::Artifact ? "shenqiid" : "mijiid";
  const int count = DataBaseHelper::getRowCountByConditionString(
      GameSchema::kShenQiMiJi, textf("playerid=%i and type=%i and id not in (select %s from %s where %s is not null)", playerId,
                                     kind, worn, GameSchema::kCards, worn));
  return count >= enough;
}

// The worn item can still gain stars and a free one can feed it.
bool itemStarUp(int cardId, int kind, int playerId) {
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  const int worn = cellInt(hero, kind == ResourceKind::Artifact ? rules::sql::kCardShenqiid : rules::sql::kCardMijiid);
  // Nothing worn reads as 0 stars.
  const int stars = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kShenQiMiJi, worn, "level");
  return stars < kTopItemStars && freeItems(kind, 1, playerId);
}

// Scroll and gem of an equipment grade-up by slot (weapon, hat, clothes, shoes).
struct SlotMaterials {
  int scroll;
  int gem;
};
constexpr SlotMaterials kSlotMaterials[] = {{ResourceKind::AttackScroll, ResourceKind::AttackGem},
                                            {ResourceKind::LifeScroll, ResourceKind::LifeGem},
                                            {ResourceKind::DefenceScroll, ResourceKind::DefenceGem},
                                            {ResourceKind::LifeScroll, ResourceKind::LifeGem}};

// The slot's equipment row: level and grade; false without one.
bool equipment(int cardId, int slot, int playerId, int& level, int& grade) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kEquipment,
      textf("playerid=%i and cardid=%i and type=%i order by id asc", playerId, cardId, slot));
  if (rows.empty()) return false;
  // id, playerid, cardid, type, level, pinjie
  level = cellInt(rows.front(), 4);
  grade = cellInt(rows.front(), 5);
  return true;
}

}  // namespace

bool GameDataHelper::cardshengjiShouldHasHongDian(int cardId, int playerId) {
  if (!gate(4, playerId)) return false;
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  const int level = cellInt(hero, rules::sql::kCardLevel);
  const int rebirths = playerInt("zhuansheng", playerId);
  return level < playerInt("level", playerId) || (rebirths > 0 && level < rebirths + 200);
}

bool GameDataHelper::cardshengpinShouldHasHongDian(int cardId, int playerId) {
  if (!gate(5, playerId)) return false;
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  const int grade = cellInt(hero, rules::sql::kCardPinjie);
  if (grade >= kTopGrade) return false;  // no grade to reach
  const int row = grade + 1;
  const CSVHelper& costs = *g_cardpinjielevelupcostcsvhelper;
  if (held(ResourceKind::GradePill, playerId) < costs.getIntDataByIDandTitle(row, "CostDan")) return false;
  const int gems = costs.getIntDataByIDandTitle(row, "CostBaoshi");
  for (int gem : {ResourceKind::AttackGem, ResourceKind::DefenceGem, ResourceKind::LifeGem})
    if (held(gem, playerId, row) < gems) return false;
  return true;
}

bool GameDataHelper::cardshengxingShouldHasHongDian(int cardId, int playerId) {
  if (!gate(11, playerId)) return false;
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  const int star = cellInt(hero, rules::sql::kCardStarlevel);
  if (star >= kTopStar) return false;
  const std::string column = textf("%i", g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "CardColorID"));
  const CSVHelper& costs = *g_cardstarlevelupcostcsvhelper;
  const int need = costs.getIntDataByIDandTitle(star + 1, column) - costs.getIntDataByIDandTitle(star, column);
  return held(ResourceKind::UniversalFragment, playerId) + cellInt(hero, rules::sql::kCardSuipian) >= need;
}

bool GameDataHelper::cardjinengShouldHasHongDian(int cardId, int skill, int playerId) {
  if (skill < 1 || skill > kTopStar || !gate(8, playerId)) return false;
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  if (cellInt(hero, rules::sql::kCardStarlevel) < skill) return false;  // not unlocked
  return cellInt(hero, rules::sql::kCardStar1level + skill - 1) < cellInt(hero, rules::sql::kCardLevel);
}

bool GameDataHelper::cardzhuangbeishengjiShouldHasHongDian(int cardId, int slot, int playerId) {
  if (!gate(6, playerId)) return false;
  int level = 0, grade = 0;
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty() || !equipment(cardId, slot, playerId, level, grade)) return false;
  if (level >= cellInt(hero, rules::sql::kCardLevel)) return false;
  // Below grade 20 each grade caps the enhancement ten levels further.
  return !(grade <= 19 && level >= 10 * grade + 10);
}

bool GameDataHelper::cardzhuangbeishengpinShouldHasHongDian(int cardId, int slot, int playerId) {
  int level = 0, grade = 0;
  if (slot < 1 || slot > 4 || !equipment(cardId, slot, playerId, level, grade) || grade >= kTopGrade) return false;
  const int next = grade + 1;
  const SlotMaterials& m = kSlotMaterials[slot - 1];
  const CSVHelper& costs = *g_pinjielevelupcostcsvhelper;
  return held(m.scroll, playerId, next) >= costs.getIntDataByIDandTitle(next, "CostJuan") &&
         held(m.gem, playerId, next) >= costs.getIntDataByIDandTitle(next, "CostBao");
}

bool GameDataHelper::cardzhuangbeiShouldHasHongDian(int cardId, int slot, int playerId) {
  return cardzhuangbeishengjiShouldHasHongDian(cardId, slot, playerId) ||
         cardzhuangbeishengpinShouldHasHongDian(cardId, slot, playerId);
}

bool GameDataHelper::cardshenqiEmptyShouldHasHongDian(int playerId) {
  return freeItems(ResourceKind::Artifact, 1, playerId);
}
bool GameDataHelper::cardshenqihechengShouldHasHongDian(int playerId) {
  return freeItems(ResourceKind::Artifact, 5, playerId);
}
bool GameDataHelper::cardshenqishengxingShouldHasHongDian(int cardId, int playerId) {
  return itemStarUp(cardId, ResourceKind::Artifact, playerId);
}
bool GameDataHelper::cardshenqiShouldHasHongDian(int cardId, int playerId) {
  return cardshenqiEmptyShouldHasHongDian(playerId) || cardshenqishengxingShouldHasHongDian(cardId, playerId) ||
         cardshenqihechengShouldHasHongDian(playerId);
}

bool GameDataHelper::cardmijiEmptyShouldHasHongDian(int playerId) { return freeItems(ResourceKind::Manual, 1, playerId); }
bool GameDataHelper::cardmijihechengShouldHasHongDian(int playerId) {
  return freeItems(ResourceKind::Manual, 5, playerId);
}
bool GameDataHelper::cardmijishengxingShouldHasHongDian(int cardId, int playerId) {
  return itemStarUp(cardId, ResourceKind::Manual, playerId);
}
bool GameDataHelper::cardmijiShouldHasHongDian(int cardId, int playerId) {
  return cardmijiEmptyShouldHasHongDian(playerId) || cardmijishengxingShouldHasHongDian(cardId, playerId) ||
         cardmijihechengShouldHasHongDian(playerId);
}

bool GameDataHelper::cardqiyuanshengjiShouldHasHongDian(int /*cardId*/, int playerId) {
  // A null in the list would make "not in" false for every row.
  std::string slots;
  for (int slot = 1; slot <= 8; ++slot)
    slots += textf("%sselect qiyuan%i from %s where qiyuan%i is not null", slot == 1 ? "" : " union ", slot,
                   GameSchema::kCards, slot);
  return DataBaseHelper::getRowCountByConditionString(
             GameSchema::kQiYuan, textf("playerid=%i and id not in (%s)", playerId, slots.c_str())) > 0;
}

bool GameDataHelper::cardqiyuanaddShouldHasHongDian(int cardId, int playerId, int slot) {
  static constexpr int kSlotGates[] = {60, 60, 70, 80, 90, 100, 110, 120};
  const int opens = slot >= 1 && slot <= 8 ? kSlotGates[slot - 1] : 0;
  return gate(opens, playerId) && cardqiyuanshengjiShouldHasHongDian(cardId, playerId);
}

bool GameDataHelper::cardqiyuanShouldHasHongDian(int cardId, int playerId) {
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  for (int slot = 1; slot <= 8; ++slot) {
    const int fortune = cellInt(hero, rules::sql::kCardQiyuan1 + slot - 1);
    if (fortune < 1) {
      if (cardqiyuanaddShouldHasHongDian(cardId, playerId, slot)) return true;
    } else if (DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kQiYuan, fortune, "level") < kTopFortuneLevel &&
               cardqiyuanshengjiShouldHasHongDian(cardId, playerId)) {
      return true;
    }
  }
  return false;
}

bool GameDataHelper::cardShouldHasHongDian(int cardId, int playerId) {
  const auto hero = heroRow(cardId, playerId);
  if (hero.empty()) return false;
  if (cardshengjiShouldHasHongDian(cardId, playerId) || cardshengpinShouldHasHongDian(cardId, playerId) ||
      cardshengxingShouldHasHongDian(cardId, playerId))
    return true;
  // A skill above the star level is locked.
  const int stars = cellInt(hero, rules::sql::kCardStarlevel);
  for (int skill = 1; skill <= stars && skill <= kTopStar; ++skill)
    if (cardjinengShouldHasHongDian(cardId, skill, playerId)) return true;
  for (int slot = 1; slot <= 4; ++slot)
    if (cardzhuangbeiShouldHasHongDian(cardId, slot, playerId)) return true;
  return cardshenqiShouldHasHongDian(cardId, playerId) || cardmijiShouldHasHongDian(cardId, playerId) ||
         cardqiyuanShouldHasHongDian(cardId, playerId);
}
