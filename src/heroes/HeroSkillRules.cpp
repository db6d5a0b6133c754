// Star skills, what a hero wears, the change labels and the preview.
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroRules.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

using core::textf;
using namespace heroes::sql;

namespace GameDataHelper {

namespace {

// One passive slot's fixed texts. `format` holds a single %.0f, so whatever fills it has to pass a
// double.
struct Passive {
  const char* icon;
  const char* name;
  const char* format;
};
// Indexed by slot number. Entries 0, 1 and 5 stay empty with null pointers, since slots 1 and 5
// take their texts from the skill table; test isPassiveSkill before reading an entry, as building
// a string from null is undefined.
const Passive kPassive[8] = {{}, {}, {"skillstar2.png", "二星技能", "攻击力增加%.0f"},
                             {"skillstar3.png", "三星技能", "防御力增加%.0f"},
                             {"skillstar4.png", "四星技能", "生命力增加%.0f"}, {},
                             {"skillstar6.png", "六星技能", "穿透增加%.0f"},
                             {"skillstar7.png", "七星技能", "免伤增加%.0f"}};

constexpr int kTriggerChance = 7;  // SkillLevelUpID of a skill whose level raises its chance

// The text of an active skill at a bonus: its table text filled with the
// chance plus the bonus for a chance skill, else with the bonus's whole part.
std::string activeSkillText(int slot, int skillId, float bonus) {
  const std::string text = g_skillcsvhelper->getDataByIDandTitle(skillId, "SkillDes0");
  // The slot is tested first, so slot 1 is filled with the plain bonus whatever its SkillLevelUpID
  // says.
  if (slot == 5 && g_skillcsvhelper->getIntDataByIDandTitle(skillId, "SkillLevelUpID") == kTriggerChance)
    return core::fillTableText(text, static_cast<double>(g_skillcsvhelper->getFloatDataByIDandTitle(skillId, "ChuFaBu")) +
                                         static_cast<double>(bonus));
  return core::fillTableText(text, rules::truncToInt(bonus));
}

// Row k of the table is the price of reaching level k, and both ends count: from 4 to 5 adds rows
// 4 and 5. When `from` is above `to` the loop doesn't run and the cost is 0.
int64_t skillCost(const CSVHelper& costs, int slot, int from, int to) {
  int64_t sum = 0;
  for (int k = from; k <= to; ++k) sum += costs.getIntDataByIDandTitle(k, textf("Star%i", slot));
  return sum;
}

// One attribute's key in the card map and its two label formats. The loss format carries no sign
// of its own, because the negative number prints its minus.
struct Change {
  const char* key;
  const char* gain;
  const char* loss;
};
// The order here is the order of the labels returned by attributeChanges, which uses the same
// index for both.
const Change kChanges[10] = {
    {"hp", "生命力: +%i", "生命力: %i"},         {"act", "攻击力: +%i", "攻击力: %i"},
    {"def", "防御力: +%i", "防御力: %i"},        {"actlv", "穿透: +%i", "穿透: %i"},
    {"deflv", "免伤: +%i", "免伤: %i"},          {"hit", "暴击率: +%i%%", "暴击率: %i%%"},
    {"hitdouble", "暴击倍数: +%i%%", "暴击倍数: %i%%"}, {"caiyun", "银两掉落: +%i%%", "银两掉落: %i%%"},
    {"qiyuan", "元宝掉率: +%i%%", "元宝掉率: %i%%"}, {"menpaijingyan", "门派经验: +%i%%", "门派经验: %i%%"},
};

}  // namespace

std::vector<StarSkillRow> getStarSkillRows(const HeroRecord& hero, int playerId, const CSVHelper& costs) {
  // The cap for atMax is 200 plus the player's zhuansheng, so 3 there gives 203. It is separate
  // from the hero's level, which is what raiseStarSkill stops at.
  const int maxLevel = 200 + playerInt(playerId, "zhuansheng");
  const int activeIds[2] = {g_cardfactorcsvhelper->getIntDataByIDandTitle(hero.cardId, "SkillID1"),
                            g_cardfactorcsvhelper->getIntDataByIDandTitle(hero.cardId, "SkillID2")};
  std::vector<StarSkillRow> rows;
  for (int n = 1; n <= kStarSkills; ++n) {
    StarSkillRow r;
    r.slot = n;
    r.level = hero.skillLevel[n];
    r.maxLevel = maxLevel;
    // Slot 1 takes SkillID1 and slot 5 takes SkillID2; passive slots pass 0 on to the bonus
    // lookup.
    r.skillId = isPassiveSkill(n) ? 0 : activeIds[n == 1 ? 0 : 1];
    const float bonus = getSkillLevelUpAddBuff(n, r.level, r.skillId, hero.cardId);
    if (isPassiveSkill(n)) {
      r.icon = kPassive[n].icon;
      r.name = kPassive[n].name;
      r.description = textf(kPassive[n].format, static_cast<double>(bonus));
    } else {
      r.icon = textf("xiakeskillicon%i.png", r.skillId);
      r.name = g_skillcsvhelper->getDataByIDandTitle(r.skillId, "SkillName");
      r.description = activeSkillText(n, r.skillId, bonus);
    }
    // Slot n opens at n stars: a hero with four stars has slots 1 to 4 unlocked.
    r.unlocked = n <= hero.starlevel;
    r.atMax = r.level >= maxLevel;
    // Starts one above the present level, as that one is already paid. A skill at 10 on a hero at
    // 12 costs rows 11 and 12; at or above the hero's level the cost is 0.
    r.costToHeroLevel = skillCost(costs, n, r.level + 1, hero.level);
    rows.push_back(std::move(r));
  }
  return rows;
}

// Walks up level by level while the running sum still fits the silver, then pays once. With the
// skill at 3, the hero at 6, prices 100, 200 and 400 and 350 silver, the sums are 100, 300 and
// 700, so it pays 300 and ends at level 5.
SkillStep raiseStarSkill(int cardId, int slot, int playerId, const CSVHelper& costs) {
  // Keeps the index within skillLevel's used entries 1 to 7; a slot outside them is answered like
  // a skill with nothing left to raise.
  if (slot < 1 || slot > kStarSkills) return SkillStep::AtHeroLevel;
  const HeroRecord hero = getHeroRecord(cardId, playerId);
  const int level = hero.skillLevel[slot];
  if (hero.level <= level) return SkillStep::AtHeroLevel;
  const int64_t silver = held(ResourceKind::Silver, playerId);
  int64_t sum = 0, cost = 0;
  int target = level;
  for (int k = level + 1; k <= hero.level; ++k) {
    sum += costs.getIntDataByIDandTitle(k, textf("Star%i", slot));
    // Leaves before `cost` and `target` are updated, so both still describe the last level that
    // could be paid.
    if (sum > silver) break;
    cost = sum;
    target = k;
  }
  if (target == level) return SkillStep::NotEnoughSilver;
  // Opened after the tests, so a refusal writes nothing. The payment and the new level belong to
  // one transaction and must stay together inside it.
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-cost), playerId);
  setCardInt(cardId, playerId, textf("star%ilevel", slot), target);
  return tx.commit() ? SkillStep::Raised : SkillStep::NotSaved;
}

WornItem getWornShenQiMiJi(int rowId) {
  return {DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kShenQiMiJi, rowId, "itemid"),
          DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kShenQiMiJi, rowId, "level")};
}

WornItem getWornQiYuan(int rowId) {
  return {DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kQiYuan, rowId, "qiyuanid"),
          DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kQiYuan, rowId, "level")};
}

// Clears the hero's column and leaves the item's own row alone, so the item keeps its level. A
// kind other than the two is refused before any write.
bool takeOffShenQiMiJi(int kind, int cardId, int playerId) {
  if (kind != kArtifactKind && kind != kManualKind) return false;
  DataBaseHelper::ScopedTransaction tx;
  setCardInt(cardId, playerId, kind == kArtifactKind ? "shenqiid" : "mijiid", 0);
  return tx.commit();
}

int qiYuanSlotUnlockLevel(int slot) {
  // Entry 0 is a filler so that the slot number is the index; slots 1 and 2 open at the same
  // level.
  static const int kLevels[9] = {0, 60, 60, 70, 80, 90, 100, 110, 120};
  return slot >= 1 && slot <= kFortuneSlots ? kLevels[slot] : 0;
}

bool isQiYuanSlotOpen(int slot, int playerId) {
  // The range test is needed here because the unlock level of a slot out of range is 0, which
  // isn't a real requirement.
  return slot >= 1 && slot <= kFortuneSlots && getStatusAccordingToPlayerLevel(qiYuanSlotUnlockLevel(slot), playerId);
}

bool takeOffQiYuan(int slot, int cardId, int playerId) {
  if (slot < 1 || slot > kFortuneSlots) return false;
  DataBaseHelper::ScopedTransaction tx;
  setCardInt(cardId, playerId, textf("qiyuan%i", slot), 0);
  return tx.commit();
}

std::array<AttributeChange, 10> attributeChanges(const CardDataMap& before, const CardDataMap& after) {
  std::array<AttributeChange, 10> out;
  for (int i = 0; i < 10; ++i) {
    // Widening one side makes the subtraction 64-bit; the result is clamped afterwards because the
    // formats take an int. For hp going from 1200 to 1150, d is -50 and the label reads "生命力: -50"
    // with `loss` set.
    const int64_t d = static_cast<int64_t>(valueOf(after, kChanges[i].key)) - valueOf(before, kChanges[i].key);
    const int shown = rules::clampToInt(d);
    if (d > 0) out[i].text = textf(kChanges[i].gain, shown);
    if (d < 0) {
      out[i].text = textf(kChanges[i].loss, shown);
      out[i].loss = true;
    }
  }
  return out;
}

// Works from the card alone, with no player: the name line shows level 200 and the top grade, and
// both skill texts use the bonus at level 200.
HeroPreview getHeroPreview(int cardId) {
  HeroPreview p;
  p.attributes = getCardDataMapFull(cardId);
  const CardDataMap& a = p.attributes;
  p.power = getCardZhanLi(valueOf(a, "act"), valueOf(a, "def"), valueOf(a, "hp"), valueOf(a, "actlv"),
                          valueOf(a, "deflv"), valueOf(a, "hit"));
  p.nameLine = textf("LV%i  ", 200) + g_cardfactorcsvhelper->getDataByIDandTitle(cardId, "CardName") +
               textf("+%i", kTopGrade);
  p.colourId = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, "CardColorID");
  const char* titles[2] = {"SkillID1", "SkillID2"};
  for (int k = 0; k < 2; ++k) {
    // The slot has to match the skill's column, as activeSkillText looks for a chance skill in
    // slot 5 alone.
    const int slot = k == 0 ? 1 : 5;
    p.skillIds[k] = g_cardfactorcsvhelper->getIntDataByIDandTitle(cardId, titles[k]);
    p.skillNames[k] = g_skillcsvhelper->getDataByIDandTitle(p.skillIds[k], "SkillName");
    p.skillTexts[k] = activeSkillText(slot, p.skillIds[k], getSkillLevelUpAddBuff(slot, 200, p.skillIds[k], cardId));
  }
  return p;
}

}  // namespace GameDataHelper
