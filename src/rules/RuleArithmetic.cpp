/*
 * Holds the arithmetic of the rules apart from database and tables: what a formula needs from
 * there comes in as an argument or through a lookup function. Powers are worked out in floating
 * point and cut to integers by the trunc helpers. Where a formula cuts or narrows between steps,
 * that place is part of the result, so regrouping the steps can shift a value.
 */
#include "src/rules/RuleArithmetic.h"

#include <cmath>
#include <limits>

namespace rules {

// Cuts toward zero: 7.9 gives 7 and -7.9 gives -7. The range tests must come before the cast,
// because casting a double that does not fit the integer type is undefined.
int truncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int clampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int64_t truncToInt64(double v) {
  if (std::isnan(v)) return 0;
  // As a double this literal rounds up to 2^63, the first value that no longer fits, so the test
  // has to include equality.
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// The cost rises by one every three levels: level 1 costs 2, level 3 costs 3 and level 6 costs 4.
int sectSkillCost(int level) { return static_cast<int>(std::floor(level / 3.0 + 2.0)); }

// The products are formed in 64 bits, since act times actlv can pass the int range. With act 100,
// def 80, hp 500, actlv 10, deflv 10 and hit 20 the sum is 500 + 200 + 500 + 50 + 100 + 40 = 1390.
int64_t cardZhanLi(int act, int def, int hp, int actlv, int deflv, int hit) {
  const int64_t a = act, d = def;
  double z = static_cast<double>(5 * a);
  z += def * 2.5;
  z += hp;
  z += static_cast<double>(a * actlv) * 5.0 * 0.01;
  z += static_cast<double>(a * hit) * 5.0 * 0.01;
  z += static_cast<double>(d * deflv) * 5.0 * 0.01;
  return truncToInt64(z);
}

int attributeValue(const AttributeTerms& c, bool withGrowth) {
  // Each line is one step of the rule; a double operand widens the step and
  // the float t narrows it again, exactly as the rule orders.
  float t = static_cast<float>(c.levelFactor) * c.cardFactor;
  // The star bonus scales the level part alone, as grade, star and skill parts are added later.
  // With level factor 100, card factor 1.5 and starAdd 0.5, t goes from 150 to 225.
  t = static_cast<float>(t * (c.starAdd + 1.0));
  t = t + static_cast<float>(c.gradeFactor) * c.cardFactor;
  t = t + static_cast<float>(c.starFactor) * c.cardFactor;
  t = t + c.skillBonus;
  if (withGrowth) {
    // The fraction scales everything gathered so far, but not the two flat amounts after it: 300
    // with a fraction of 0.25 becomes 375, and flat amounts of 5 and 10 make it 390.
    t = static_cast<float>(t * (c.fraction + 1.0));
    t = t + static_cast<float>(c.artifactFlat);
    t = t + static_cast<float>(c.fortuneFlat);
  }
  return truncToInt(t);
}

int capSectSkill(int level) { return level >= 500 ? 500 : level; }

static int scaled(int v, double factor) { return truncToInt(v * factor); }

// The first three skills feed fa, fd and fh in each of the four sects, with a weight that depends
// on the sect: s[0] at 10 passes 0.15 for sect 1 and 0.10 for sect 2. s[4] counts only for a rear
// hero of sect 1 or a front hero of sect 3. Another sect number leaves the growth unchanged.
void applySectBonuses(Growth& g, int sect, const std::array<int, 5>& s, int position) {
  const bool rear = position >= 7 && position <= 9;
  const bool middle = position >= 4 && position <= 6;
  const bool front = position >= 1 && position <= 3;
  switch (sect) {
    case 1:
      addFraction(g.fa, s[0] * 1.5 * 0.01);
      addFraction(g.fd, s[1] * 0.01);
      addFraction(g.fh, s[2] * 0.01);
      g.actlv = scaled(g.actlv, s[3] * 0.01 + 1.0);
      if (rear) addFraction(g.fa, s[4] * 0.01);
      break;
    case 2:
      addFraction(g.fa, s[0] * 0.01);
      addFraction(g.fd, s[1] * 0.01);
      addFraction(g.fh, s[2] * 0.01);
      if (middle) addFraction(g.fa, s[3] * 0.01);
      break;
    case 3:
      addFraction(g.fa, s[0] * 0.01);
      addFraction(g.fd, s[1] * 1.5 * 0.01);
      addFraction(g.fh, s[2] * 1.5 * 0.01);
      g.deflv = scaled(g.deflv, s[3] * 0.01 + 1.0);
      if (front) addFraction(g.fh, s[4] * 0.01);
      break;
    case 4:
      addFraction(g.fa, s[0] * 0.01);
      addFraction(g.fd, s[1] * 0.01);
      addFraction(g.fh, s[2] * 0.01);
      g.actlv = scaled(g.actlv, s[3] * 0.7 * 0.01 + 1.0);
      g.deflv = scaled(g.deflv, s[3] * 0.7 * 0.01 + 1.0);
      break;
    default:
      break;
  }
}

Split splitByClass(int cardClass, int64_t z) {
  double a, d, h;
  switch (cardClass) {
    case 1: a = 0.8; d = 1.2; h = 1.2; break;
    case 2: a = 1.08; d = 0.85; h = 0.85; break;
    case 3: a = 1.2; d = 0.8; h = 0.8; break;
    case 4: a = 1; d = 1; h = 1; break;
    case 5: a = 0.7; d = 1.25; h = 1.25; break;
    case 6: a = 1.25; d = 0.75; h = 0.75; break;
    default: return {};
  }
  const double zd = static_cast<double>(z);
  // Class 1 with a power of 1000 gives 80, 120 and 461, the last from 1200 / 2.6 = 461.5.
  return {true, truncToInt(zd * a * 0.1), truncToInt(zd * d * 0.1), truncToInt(zd * h / 2.6)};
}

int dailyBeastOf(int d) {
  if (d <= 7) return 1;
  if (d <= 14) return 2;
  if (d <= 21) return 3;
  return 4;
}

// Counts from 1 within the beast's block: 10 belongs to beast 2 and gives row 3. Beast 4 has no
// upper end, so 29 to 31 give rows 8 to 10.
int dailyBeastRow(int d) { return d - 7 * (dailyBeastOf(d) - 1); }

Split splitDailyBeast(int beast, int64_t z) {
  const double zd = static_cast<double>(z);
  switch (beast) {
    case 1: return {true, truncToInt(zd / 15), truncToInt(zd * 1.2 / 15), truncToInt(zd * 1.5 * 3)};
    case 2: return {true, truncToInt(zd * 1.2 / 15), truncToInt(zd * 1.5 / 15), truncToInt(zd * 3)};
    case 3: return {true, truncToInt(zd * 1.5 / 15), truncToInt(zd / 15), truncToInt(zd * 1.2 * 3)};
    case 4: return {true, truncToInt(zd * 1.2 / 15), truncToInt(zd * 1.2 / 15), truncToInt(zd * 1.1 * 3)};
    default: return {};
  }
}

int enemyLevelPenetration(int level) { return truncToInt(level * 0.2 + 5.0); }

int64_t chessFloorPowerPastTable(int floor) {
  // Each floor past 300 adds a fifth of 60,000,000, so floor 305 has 120,000,000.
  return truncToInt64(((floor - 300) * 0.2 + 1.0) * 60000000);
}

int64_t cityDefencePower(int64_t powerOfRow200, int wave) {
  int64_t z = powerOfRow200;
  // The cut after each wave carries into the next, so a single power of 1.1 would not match: 1005
  // becomes 1105 and then 1215, while 1005 times 1.21 gives 1216. Up to wave 200 the input comes
  // back unchanged.
  for (int w = 201; w <= wave; ++w) z = truncToInt64(static_cast<double>(z) * 1.1);
  return z;
}

int64_t sectConquestPower(double menZhan, int revolts) {
  return truncToInt64(menZhan * (revolts * 0.2 + 1.0));
}

int lineupAllowance(int playerLevel, int rebirths) {
  if (rebirths > 0) return 6;
  if (playerLevel <= 1) return 2;
  if (playerLevel <= 12) return 3;
  if (playerLevel <= 19) return 4;
  if (playerLevel <= 34) return 5;
  return 6;
}

Badge gradeBadge(int g) {
  if (g == 0) return {0, 0};
  if (g <= 2) return {1, g - 1};  // negative grades fall here too
  if (g <= 5) return {2, g - 3};
  if (g <= 9) return {3, g - 6};
  if (g <= 14) return {4, g - 10};
  return {5, g - 15};
}

// Last level of each band; band L runs from the end of band L-1 plus one.
static constexpr std::array<int, 20> kGemBandEnds = {15,  30,  50,  70,  100, 130, 165,
                                                     200, 240, 280, 320, 365, 410, 455,
                                                     500, 550, 600, 650, 700, 750};
static constexpr std::array<int, 20> kScrollBandEnds = {4,  8,  13, 18, 25,  32,  39,
                                                        49, 59, 69, 83, 97,  111, 125,
                                                        144, 163, 182, 201, 226, 250};

static std::vector<int> band(const std::array<int, 20>& ends, int level) {
  // An item level past the table takes the last band rather than reading
  // beyond it.
  if (level > static_cast<int>(ends.size())) level = static_cast<int>(ends.size());
  if (level <= 1) return {1, ends[0]};
  // Item level 3 of the gems covers levels 31 to 50: one past the end of band 2 up to the end of
  // band 3.
  return {ends[level - 2] + 1, ends[level - 1]};
}

// The index counts from 0, one less than the item level that band() takes: a gem at level 31 has
// tier 2.
static int tier(const std::array<int, 20>& ends, int level) {
  for (size_t i = 0; i < ends.size(); ++i)
    if (ends[i] >= level) return static_cast<int>(i);
  return 0;
}

int gemTier(int level) { return tier(kGemBandEnds, level); }
int scrollTier(int level) { return tier(kScrollBandEnds, level); }

std::vector<int> gemLevelBand(int itemLevel) { return band(kGemBandEnds, itemLevel); }
std::vector<int> scrollLevelBand(int itemLevel) { return band(kScrollBandEnds, itemLevel); }

int playerLevelCap(int rebirths) {
  const int cap = 200 + rebirths;
  return cap > 300 ? 300 : cap;
}

PlayerLevelWalk walkPlayerLevels(int level, int rebirths, int64_t total,
                                 const std::function<int(int)>& sumExpOfLevel) {
  const int cap = playerLevelCap(rebirths);
  const double factor = 1 + 0.25 * rebirths;
  PlayerLevelWalk w{level, total, 0};
  while (w.level < cap) {
    // The experience is compared but not used up, so sumExpOfLevel has to give running totals. Two
    // rebirths make the factor 1.5, and a total of 1000 then asks for 1500.
    if (static_cast<double>(w.exp) < sumExpOfLevel(w.level) * factor) break;
    ++w.passed;
    ++w.level;
  }
  // At the cap the experience is set to the cap's own threshold, which drops any surplus.
  if (w.level == cap) w.exp = truncToInt64(sumExpOfLevel(cap) * factor);
  return w;
}

// Without a rebirth a hero cannot pass the player's level; after two the cap is 202, whatever that
// level is.
int heroLevelCap(int playerLevel, int rebirths) { return rebirths <= 0 ? playerLevel : 200 + rebirths; }

int walkHeroLevels(int level, int cap, int64_t total, const std::function<int(int)>& sumExpOfLevel) {
  while (level < cap && sumExpOfLevel(level) <= total) ++level;
  return level;
}

// Multiplying first keeps small amounts: 15 percent of 50 is 750 / 100 = 7, while dividing first
// would give 0.
int64_t percentOf(int64_t base, int64_t percent) { return base * percent / 100; }

}  // namespace rules
