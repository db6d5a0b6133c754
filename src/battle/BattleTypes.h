#pragma once

// Plain data of one battle: unit records, lasting-effect records, the skill
// and manual rows the rules read, and what a side is built from.  Nothing
// here knows of drawing, the database or the tables, so the rules can be fed
// small fixtures.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/GameKinds.h"

namespace battle {

inline constexpr int kRoundLimit = 25;
inline constexpr int kLastWave = 200;

// Value of "zhuangtai".
enum UnitStatus : int { StatusReady = 1, StatusActed = 2, StatusStunned = 3 };

// The keys a unit record holds.  The rules use the enum; the text names are
// kept for the record accessors that take a key by name.
enum class UnitKey : uint8_t {
  cardid, zhuangtai, nuqi, act, def, hp, hpmax, actlv, deflv, hit, hitdouble,
  mianshang, jineng1, jineng2, starlevel, star5level, mijiitemid, mijilevel,
  Count
};
inline constexpr int kUnitKeyCount = static_cast<int>(UnitKey::Count);

std::string_view unitKeyName(UnitKey key);
// The key of a name, or nullopt for a name no rule writes.
std::optional<UnitKey> unitKeyFromName(std::string_view name);

// One fighting unit: every key reads 0 until written.  Keys outside the
// fixed set (never written by the rules) live in a side map so that the
// by-name accessors still behave like an open map.
struct BattleUnitRecord {
  std::array<int64_t, kUnitKeyCount> v{};
  std::map<std::string, int64_t> extra;

  int64_t& operator[](UnitKey k) { return v[static_cast<int>(k)]; }
  int64_t operator[](UnitKey k) const { return v[static_cast<int>(k)]; }
  bool alive() const { return (*this)[UnitKey::hp] >= 1; }
  bool operator==(const BattleUnitRecord&) const = default;
};

// One effect on one unit, copied wherever it travels.
struct StrJiNengBuff {
  int effectType = 0;     // SkillEffectType 1..16
  int casterPos = 0;
  int targetPos = 0;
  bool targetIsMine = false;
  int64_t amount = 0;     // never negative
  int roundsLeft = 0;
  bool operator==(const StrJiNengBuff&) const = default;
};

// SkillEffectType values.
namespace Effect {
inline constexpr int Heal = 1, ExtraDamage = 2, RageGain = 3, PercentDamage = 4,
                     AttackUp = 5, DefenceDown = 6, CritMultiplierUp = 7, Stun = 8,
                     ReductionUp = 9, DefenceUp = 10, None = 11, HealShare = 12,
                     CritChanceUp = 13, RageLoss = 14, Poison = 15, AttackDown = 16;
}
// True for the kinds whose records name the side opposite the caster.
inline bool effectActsOnOpponents(int t) {
  switch (t) {
    case Effect::ExtraDamage: case Effect::PercentDamage: case Effect::DefenceDown: case Effect::Stun:
    case Effect::RageLoss: case Effect::Poison: case Effect::AttackDown:
      return true;
    default:
      return false;
  }
}
// True for the kinds that take hit points and join the hit list.
inline bool effectDamages(int t) { return t == Effect::ExtraDamage || t == Effect::PercentDamage || t == Effect::Poison; }

// One effect column pair of a skill or manual row.
struct EffectColumns {
  int targetType = 0;  // "MubiaoTypeN"
  int effectType = 0;  // "XiaoGuoTypeN"
  int value = 0;       // "XiaoGuoBuN"
  int rounds = 0;      // "BuffTimeN"
};

// What the battle reads of a "SkillConfig.csv" row.
struct SkillRow {
  int trigger = 0;       // "ChuFa"
  int triggerParam = 0;  // "ChuFaBu"
  int levelUpId = 0;     // "SkillLevelUpID"
  EffectColumns effect[2];
};

// What the battle reads of a "MiJiConfig.csv" row.
struct MiJiRow {
  float triggerParam = 0;  // "ChuFaBu"
  EffectColumns effect[2];
  std::string name;        // "Name"
};

// The skill and manual rows of a battle, indexed by row id; a missing row
// reads as zeros, as a table reader gives for a row it lacks.
class SkillBook {
 public:
  void setSkill(int id, const SkillRow& row);
  void setManual(int id, const MiJiRow& row);
  const SkillRow& skill(int64_t id) const {
    return (id >= 0 && id < static_cast<int64_t>(skills_.size())) ? skills_[static_cast<size_t>(id)] : empty_;
  }
  const MiJiRow& manual(int64_t id) const {
    return (id >= 0 && id < static_cast<int64_t>(manuals_.size())) ? manuals_[static_cast<size_t>(id)] : emptyManual_;
  }

 private:
  std::vector<SkillRow> skills_;
  std::vector<MiJiRow> manuals_;
  SkillRow empty_{};
  MiJiRow emptyManual_{};
};

// An attribute map as the rules build it (CardDataMap, EnemyDataMap).
using AttributeMap = std::map<std::string, int>;

// How a unit's figure is built and brought in; the model only passes it on.
enum class FigureKind : uint8_t { Hero, Enemy, StoryCard, DailyBeast };
struct FigureSpec {
  FigureKind kind = FigureKind::Enemy;
  float entranceDelay = 0.5f;   // seconds before it grows
  float restScale = 0.85f;      // scale it grows to; 0 = natural size at once
  bool entranceEffect = true;   // the flash under an arriving unit
  int dailyLevel = 0;           // the beast's level for DailyBeast
};

// One unit as set-up places it: the map it was built from, its record and
// its figure.
struct UnitSetup {
  AttributeMap base;
  BattleUnitRecord record;
  FigureSpec figure;
};

// A side: positions 1..9 at indices 0..8, nullopt for an empty position.
struct SideSetup {
  std::array<std::optional<UnitSetup>, 9> units;
};

// Builds a record the way set-up fills it from an attribute map.
BattleUnitRecord recordFromMap(const AttributeMap& m, int64_t cardid, int64_t jineng1, int64_t jineng2,
                               int64_t starlevel, int64_t star5level, int64_t nuqi = 0);

}  // namespace battle
