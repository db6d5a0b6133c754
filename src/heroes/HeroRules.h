#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/rules/RuleTypes.h"

class CSVHelper;

// Developing one hero: its level by experience pills, its grade, its stars,
// its star skills, and what it wears.  One read per screen build returns a
// plain record; one call per player action does the whole action in one
// scoped transaction and returns its outcome.
namespace GameDataHelper {

// ---- The hero as the screens show it ----
struct HeroRecord {
  bool exists = false;  // the player has a row for this card
  int cardId = 0;
  int level = 0, starlevel = 0, pinjie = 0, suipian = 0, osts = 0, qijudead = 0;
  int64_t levelexpsum = 0;
  std::array<int, 5> lineup{};  // [1..4]: the position in that line-up, 0 for none
  int shenqiid = 0, mijiid = 0;
  std::array<int, 9> qiyuan{};      // [1..8]: the worn fortune's row id
  std::array<int, 8> skillLevel{};  // [1..7]
  int universal = 0;                // universal fragments held
  int colourId = 0;                 // CardColorID
};
HeroRecord getHeroRecord(int cardId, int playerId);

// A bar's fill over a table value: value / divisor in floating point, a
// divisor of 0 or less is a full bar, and the fill stays within 0..1.
float barFill(double value, double divisor);

// The protagonist levels the development steps need.
inline constexpr int kLevelUpOpens = 4, kGradeUpOpens = 5, kEquipmentOpens = 6, kSkillsOpen = 8, kStarUpOpens = 11;

// ---- Level ----
int pillExperience(int pillLevel);  // 0 outside 1..4
int pillPrice(int pillLevel);       // yuanbao, 0 outside 1..4
int heldPills(int pillLevel, int playerId);

struct HeroExperienceBar {
  float fill = 0;
  std::string text;  // "current/next", or "已升至最高等级"
};
HeroExperienceBar getExperienceBar(const HeroRecord& hero, int playerId);

// The tests of a pill board and of MAX, in their order.
enum class LevelGate { Open, FeatureClosed, AtPlayerLevel, AtCap };
LevelGate heroLevelGate(const HeroRecord& hero, int playerId);

enum class PillUse { Levelled, Gained, NoPills, NotSaved };
// One pill of that level, taken whatever is held (the guide's step relies on
// it); the experience stops at the hero's cap.
PillUse useExperiencePill(int pillLevel, int cardId, int playerId);
// The pills that bring the hero to its cap, cheapest first.
PillUse useExperiencePillsToCap(int cardId, int playerId);

// The most pills of a level the yuanbao buy, at most 100.
int affordablePills(int pillLevel, int playerId);
enum class PillPurchase { Bought, NotEnoughYuanbao, NothingToBuy, NotSaved };
PillPurchase buyExperiencePills(int pillLevel, int quantity, int playerId);

// ---- Grade ----
inline constexpr int kTopGrade = 20;
struct Material {
  int kind = 0;        // ResourceKind
  int takenLevel = 0;  // the item level the step takes
  int held = 0, needed = 0;
  bool shortOf() const { return held < needed; }
};
struct GradeStep {
  int row = 0;             // the cost row shown: grade + 1, or 20 at the top
  int64_t silver = 0;      // (grade + 1) x 10000
  std::array<Material, 4> materials;  // pill, attack, defence, life gem
  bool materialsReady = true;
  bool atTop = false;
};
GradeStep getGradeStep(const HeroRecord& hero, int playerId);

enum class GradeUp { Raised, FeatureClosed, AtTop, MaterialsShort, NotEnoughSilver, NotSaved };
// `guided`: the guide's step, which makes none of the tests but the top.
GradeUp raiseHeroGrade(int cardId, int playerId, bool guided = false);

// ---- Stars ----
inline constexpr int kTopStar = 7;
int starFragmentsNeeded(int star, int colourId);  // 0 at star 7 and above
struct FragmentSplit {
  int own = 0, universal = 0;  // counts left after paying `need`
};
// The hero's own fragments pay first; neither count falls below 0.
FragmentSplit payFragments(int own, int universal, int need);

struct StarStep {
  int need = 0;
  int64_t silver = 0;
  bool enough = false;
  bool atTop = false;
  float fill = 1;
};
StarStep getStarStep(const HeroRecord& hero);

enum class StarUp { Raised, FeatureClosed, AtTop, FragmentsShort, NotEnoughSilver, NotSaved };
StarUp raiseHeroStar(int cardId, int playerId, bool guided = false);

// ---- Star skills ----
inline constexpr int kStarSkills = 7;
struct StarSkillRow {
  int slot = 0, level = 0, skillId = 0;  // skill id for the active slots 1 and 5
  std::string icon, name, description;
  bool unlocked = false, atMax = false;
  int maxLevel = 0;
  int64_t costToHeroLevel = 0;
};
// `costs` is "SkillLevelUpCost.csv".
std::vector<StarSkillRow> getStarSkillRows(const HeroRecord& hero, int playerId, const CSVHelper& costs);
inline bool isPassiveSkill(int slot) { return slot != 1 && slot != 5; }

enum class SkillStep { Raised, AtHeroLevel, NotEnoughSilver, NotSaved };
// As many levels of the slot's skill as the silver pays, up to the hero's level.
SkillStep raiseStarSkill(int cardId, int slot, int playerId, const CSVHelper& costs);

// ---- Worn artifact, manual and fortunes ----
inline constexpr int kArtifactKind = 5, kManualKind = 6;
bool takeOffShenQiMiJi(int kind, int cardId, int playerId);
// What a worn item's row holds: the artifact, manual or fortune it is and its
// level (0 and 0 for no such row).
struct WornItem {
  int id = 0;
  int level = 0;
};
WornItem getWornShenQiMiJi(int rowId);
WornItem getWornQiYuan(int rowId);
inline constexpr int kFortuneSlots = 8;
int qiYuanSlotUnlockLevel(int slot);
bool isQiYuanSlotOpen(int slot, int playerId);
bool takeOffQiYuan(int slot, int cardId, int playerId);

// ---- What a step changed ----
struct AttributeChange {
  std::string text;  // empty for no change
  bool loss = false;
};
// The ten floating labels, in their order, from the maps before and after.
std::array<AttributeChange, 10> attributeChanges(const CardDataMap& before, const CardDataMap& after);

// ---- The full-strength preview ----
struct HeroPreview {
  CardDataMap attributes;
  int64_t power = 0;
  std::string nameLine;
  int colourId = 0;
  std::array<std::string, 2> skillNames, skillTexts;
  std::array<int, 2> skillIds{};
};
HeroPreview getHeroPreview(int cardId);

}  // namespace GameDataHelper
