/*
 * Works out how far a hero's equipment can rise and what that costs, then carries out the raise.
 * getEquipmentPiece gathers the stored level and grade, the target and the prices, and the enhance
 * and grade functions decide from that snapshot before they write. Levels stop at equipmentTarget
 * and are paid in silver through walkEnhancement; a grade also takes scrolls and gems and can lift
 * that target. Payment and new value go into one transaction.
 */
#include "src/heroes/EquipmentRules.h"

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"

using core::textf;
using namespace heroes::sql;

namespace GameDataHelper {

namespace {

struct Slot {
  const char* column;
  const char* stat;
  int scroll, gem;
  const char* stem;
};
// Indexed by slot number. Entry 0 is all null and zero: slotOf returns it for a slot out of range,
// and equipmentStem and equipmentStatFormat test its null pointers to supply a default.
const Slot kSlots[5] = {{},
                        {"Wu", "攻击力:+%i", ResourceKind::AttackScroll, ResourceKind::AttackGem, "wuqiicon"},
                        {"Mao", "生命值:+%i", ResourceKind::LifeScroll, ResourceKind::LifeGem, "maoziicon"},
                        {"Yi", "防御力:+%i", ResourceKind::DefenceScroll, ResourceKind::DefenceGem, "yifuicon"},
                        {"Xie", "生命值:+%i", ResourceKind::LifeScroll, ResourceKind::LifeGem, "xieziicon"}};

const Slot& slotOf(int slot) { return kSlots[slot >= 1 && slot <= kEquipmentSlots ? slot : 0]; }

std::string pieceCondition(int cardId, int slot, int playerId) {
  return textf("playerid=%i and cardid=%i and type=%i", playerId, cardId, slot);
}

void setPiece(int cardId, int slot, int playerId, const char* column, int value) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kEquipment, column, textf("%i", value),
                                                   pieceCondition(cardId, slot, playerId));
}

// The last level the silver covers and the cost of getting there. If the next three levels cost
// 100, 200 and 300 and there is 350, the walk ends two levels up with 300 spent. When even the
// first is too dear, reached stays at the starting level and spent at 0.
struct Walk {
  int reached = 0;
  int64_t spent = 0;
};
// The levels above `level` up to `target` that `silver` pays, in order.
Walk walkEnhancement(int slot, int level, int target, int64_t silver) {
  Walk w{level, 0};
  int64_t sum = 0;
  for (int l = level + 1; l <= target; ++l) {
    sum += getZhuangBeiQiangHuaCost(slot, l);
    if (sum > silver) break;
    w.spent = sum;
    w.reached = l;
  }
  return w;
}

}  // namespace

int equipmentTarget(int heroLevel, int grade) {
  // A grade holds the level at 10 * (grade + 1) while the hero is above that. For a level 35 hero,
  // grade 1 gives 20 and grade 3 gives 35, as 40 isn't below 35.
  if (grade < kTopEquipmentGrade && 10 * (grade + 1) < heroLevel) return 10 * (grade + 1);
  return heroLevel;
}

const char* equipmentStem(int slot) { return slotOf(slot).stem ? slotOf(slot).stem : "wuqiicon"; }
const char* equipmentStatFormat(int slot) { return slotOf(slot).stat ? slotOf(slot).stat : "%i"; }
int scrollKindOf(int slot) { return slotOf(slot).scroll; }
int gemKindOf(int slot) { return slotOf(slot).gem; }

EquipmentPiece getEquipmentPiece(int cardId, int slot, int playerId) {
  EquipmentPiece p;
  p.slot = slot;
  if (slot < 1 || slot > kEquipmentSlots) return p;
  const std::string cond = pieceCondition(cardId, slot, playerId);
  p.level = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kEquipment, "level", cond);
  p.grade = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kEquipment, "pinjie", cond);
  p.target = equipmentTarget(cardInt(cardId, playerId, "level"), p.grade);
  const char* column = slotOf(slot).column;
  p.stat = (p.level > 0 ? g_zhuangbeilevelupbuffcsvhelper->getIntDataByIDandTitle(p.level, column) : 0) +
           (p.grade > 0 ? g_zhuangbeipinjiebuffcsvhelper->getIntDataByIDandTitle(p.grade, column) : 0);
  p.costToTarget = p.level < p.target ? getZhuangBeiYiJianQiangHuaCost(slot, p.level + 1, p.target) : 0;
  // Grading is priced by the grade to be reached: from grade 2, row 3 sets the scroll and gem
  // counts and the silver is 30000.
  const int row = p.grade + 1;
  p.grading[0] = {scrollKindOf(slot), row, static_cast<int>(heldAt(scrollKindOf(slot), row, playerId)),
                  g_pinjielevelupcostcsvhelper->getIntDataByIDandTitle(row, "CostJuan")};
  p.grading[1] = {gemKindOf(slot), row, static_cast<int>(heldAt(gemKindOf(slot), row, playerId)),
                  g_pinjielevelupcostcsvhelper->getIntDataByIDandTitle(row, "CostBao")};
  // Covers the materials alone; gradeEquipment checks the silver separately to tell the two
  // shortages apart.
  p.gradingReady = !p.grading[0].shortOf() && !p.grading[1].shortOf();
  p.gradingSilver = static_cast<int64_t>(row) * 10000;
  return p;
}

Enhance enhanceEquipment(int cardId, int slot, int playerId) {
  const EquipmentPiece p = getEquipmentPiece(cardId, slot, playerId);
  if (slot < 1 || slot > kEquipmentSlots) return Enhance::AllAtTarget;
  const Walk w = walkEnhancement(slot, p.level, p.target, held(ResourceKind::Silver, playerId));
  if (w.reached == p.level) {
    // Below the target, only silver can have stopped the walk. Otherwise the target itself tells
    // whether the hero's level or the grade is the limit.
    if (p.level < p.target) return Enhance::NotEnoughSilver;
    if (p.target == cardInt(cardId, playerId, "level")) return Enhance::AtHeroLevel;
    return Enhance::AtGradeLimit;
  }
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-w.spent), playerId);
  setPiece(cardId, slot, playerId, "level", w.reached);
  return tx.commit() ? Enhance::Raised : Enhance::NotSaved;
}

Enhance enhanceAllEquipment(int cardId, int playerId) {
  // The silver is charged once, after the loop, so what is left for the next slot is tracked here.
  int64_t remaining = held(ResourceKind::Silver, playerId);
  int64_t total = 0;
  bool allAtTarget = true, gained = false;
  DataBaseHelper::ScopedTransaction tx;
  for (int s = 1; s <= kEquipmentSlots; ++s) {
    const EquipmentPiece p = getEquipmentPiece(cardId, s, playerId);
    if (p.level >= p.target) continue;
    allAtTarget = false;
    const Walk w = walkEnhancement(s, p.level, p.target, remaining);
    if (w.reached > p.level) {
      gained = true;
      total += w.spent;
      remaining -= w.spent;
      setPiece(cardId, s, playerId, "level", w.reached);
    }
    // Slots are served in order, and the first piece left short of its target ends the run, so a
    // later slot gets nothing even if its next level is cheaper.
    if (w.reached < p.target) break;
  }
  if (!gained) {
    tx.rollback();
    return allAtTarget ? Enhance::AllAtTarget : Enhance::NotEnoughSilver;
  }
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-total), playerId);
  return tx.commit() ? Enhance::Raised : Enhance::NotSaved;
}

EquipmentGradeUp gradeEquipment(int cardId, int slot, int playerId) {
  const EquipmentPiece p = getEquipmentPiece(cardId, slot, playerId);
  if (slot < 1 || slot > kEquipmentSlots || p.grade >= kTopEquipmentGrade) return EquipmentGradeUp::AtTop;
  if (!p.gradingReady) return EquipmentGradeUp::MaterialsShort;
  if (held(ResourceKind::Silver, playerId) < p.gradingSilver) return EquipmentGradeUp::NotEnoughSilver;
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-p.gradingSilver), playerId);
  for (const Material& m : p.grading) playerGetResource(m.kind, m.takenLevel, -m.needed, playerId);
  setPiece(cardId, slot, playerId, "pinjie", p.grade + 1);
  return tx.commit() ? EquipmentGradeUp::Raised : EquipmentGradeUp::NotSaved;
}

}  // namespace GameDataHelper
