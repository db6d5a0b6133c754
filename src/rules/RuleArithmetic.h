#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The number rules of the rule book, free of the database and the tables so
// that each can be checked against hand-computed figures.  The order of the
// operations and the float/double mix are part of the rules: the last digit of
// a shown attribute depends on them, so nothing here is "simplified".
namespace rules {

// Conversion to a 32-bit integer toward zero; values past the range stick at
// its ends instead of being undefined.
int truncToInt(double v);
int clampToInt(int64_t v);
int64_t truncToInt64(double v);

// f += x, where x was formed in double and the sum is stored back as a float.
inline void addFraction(float& f, double x) { f = static_cast<float>(static_cast<double>(f) + x); }

// Skill points that raise a sect skill from `level` by one: floor(level / 3 + 2).
int sectSkillCost(int level);
// The sect skills' top level, and the rebirths the protagonist may make.
inline constexpr int kTopSectSkillLevel = 500;
inline constexpr int kMostRebirths = 100;

// Combat power of six attributes (64-bit, accumulated in double in a fixed order).
int64_t cardZhanLi(int act, int def, int hp, int actlv, int deflv, int hit);

// The growth terms of one of attack, defence or life.
struct AttributeTerms {
  int levelFactor = 0;     // CardLevelFactorConfig, row = level
  float cardFactor = 0;    // CardFactorConfig, the card's growth factor
  float starAdd = 0;       // CardStarFactorConfig "...Add", row = star level
  int gradeFactor = 0;     // CardColorFactorConfig, row = grade
  int starFactor = 0;      // CardStarFactorConfig, row = star level
  float skillBonus = 0;    // passive star skill of the attribute
  float fraction = 0;      // fa, fd or fh
  int artifactFlat = 0;
  int fortuneFlat = 0;
};
// The attribute in float, term by term.  withGrowth=false stops after the skill
// bonus (the full-strength preview has no fraction and no flats).
int attributeValue(const AttributeTerms& t, bool withGrowth = true);

// The percentage bonuses and penetration figures that sect, rebirth, artifact
// and fortunes move before the attributes are formed.
struct Growth {
  float fa = 0, fd = 0, fh = 0;
  int actlv = 0, deflv = 0;
};
// Sect skills s[0..4] at the card's position (0 = not in the chosen line-up).
void applySectBonuses(Growth& g, int sect, const std::array<int, 5>& s, int position);
// A sect-skill level above 500 counts as 500.
int capSectSkill(int level);

// Enemy attributes split from a target power.
struct Split {
  bool set = false;
  int act = 0, def = 0, hp = 0;
};
Split splitByClass(int cardClass, int64_t z);
// Daily-dungeon beast 1..4 for daily level d, the table row it reads, its split.
int dailyBeastOf(int d);
int dailyBeastRow(int d);
Split splitDailyBeast(int beast, int64_t z);
// Penetration and reduction of an enemy of level L.
int enemyLevelPenetration(int level);
// Chess floors past the table (floor above 300).
int64_t chessFloorPowerPastTable(int floor);
// City-defence waves past row 200: grow the power of row 200 by a tenth per wave.
int64_t cityDefencePower(int64_t powerOfRow200, int wave);
// Sect conquest: the sect's power raised by a fifth per revolt.
int64_t sectConquestPower(double menZhan, int revolts);

// Heroes allowed per line-up.
int lineupAllowance(int playerLevel, int rebirths);
// A level gate: open once reborn, or from `required` on.
inline bool levelGateOpen(int playerLevel, int rebirths, int required) {
  return rebirths > 0 || playerLevel >= required;
}

// Grade badge of a grade or item level.
struct Badge {
  int colour = 0;
  int gem = 0;
};
Badge gradeBadge(int grade);

// Campaign bands where grade-up gems (main line) and scrolls (elite) drop.
std::vector<int> gemLevelBand(int itemLevel);
std::vector<int> scrollLevelBand(int itemLevel);

// The tier (0..19) of a main-line level among the gem bands and of an elite
// level among the scroll bands: the first band that reaches the level, 0
// past the last.
int gemTier(int level);
int scrollTier(int level);

// Player experience: walk the levels a total reaches.
struct PlayerLevelWalk {
  int level = 0;
  int64_t exp = 0;
  int passed = 0;  // levels passed, 10 skill points each
};
PlayerLevelWalk walkPlayerLevels(int level, int rebirths, int64_t total,
                                 const std::function<int(int)>& sumExpOfLevel);
int playerLevelCap(int rebirths);

// Hero experience: the cap the protagonist sets and the level a total reaches.
int heroLevelCap(int playerLevel, int rebirths);
int walkHeroLevels(int level, int cap, int64_t total, const std::function<int(int)>& sumExpOfLevel);

// Spoils percentages: a 64-bit product divided by 100 toward zero.
int64_t percentOf(int64_t base, int64_t percent);

// Dungeon level index of a floor.
inline int dungeonLevelIndex(int city, int floor) { return 5 * city + floor; }

}  // namespace rules
