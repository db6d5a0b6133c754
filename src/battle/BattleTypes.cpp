/*
 * Translates between unit keys and their text names, fills the skill book and builds a unit's
 * starting record. Names and records share the order of UnitKey, whose value is the index into
 * both.
 */
#include "src/battle/BattleTypes.h"

namespace battle {

namespace {
// Must keep the order of UnitKey. A name left out would still compile, shifting the later names
// and leaving the last entry empty.
constexpr std::string_view kKeyNames[kUnitKeyCount] = {
    "cardid", "zhuangtai", "nuqi", "act", "def", "hp", "hpmax", "actlv", "deflv", "hit", "hitdouble",
    "mianshang", "jineng1", "jineng2", "starlevel", "star5level", "mijiitemid", "mijilevel"};
}

std::string_view unitKeyName(UnitKey key) {
  const int i = static_cast<int>(key);
  // UnitKey::Count is out of range too and gives an empty name.
  return (i >= 0 && i < kUnitKeyCount) ? kKeyNames[i] : std::string_view{};
}

std::optional<UnitKey> unitKeyFromName(std::string_view name) {
  for (int i = 0; i < kUnitKeyCount; ++i) {
    if (kKeyNames[i] == name) return static_cast<UnitKey>(i);
  }
  return std::nullopt;
}

void SkillBook::setSkill(int id, const SkillRow& row) {
  if (id < 0) return;
  // Setting id 7 in an empty book makes eight rows, 0 to 6 reading as zeros; setting an id again
  // replaces its row.
  if (static_cast<size_t>(id) >= skills_.size()) skills_.resize(static_cast<size_t>(id) + 1);
  skills_[static_cast<size_t>(id)] = row;
}

void SkillBook::setManual(int id, const MiJiRow& row) {
  if (id < 0) return;
  if (static_cast<size_t>(id) >= manuals_.size()) manuals_.resize(static_cast<size_t>(id) + 1);
  manuals_[static_cast<size_t>(id)] = row;
}

BattleUnitRecord recordFromMap(const AttributeMap& m, int64_t cardid, int64_t jineng1, int64_t jineng2,
                               int64_t starlevel, int64_t star5level, int64_t nuqi) {
  auto get = [&m](const char* k) -> int64_t {
    auto it = m.find(k);
    // An attribute missing from the map counts as 0.
    return it == m.end() ? 0 : it->second;
  };
  BattleUnitRecord r;
  r[UnitKey::cardid] = cardid;
  r[UnitKey::zhuangtai] = StatusReady;
  r[UnitKey::nuqi] = nuqi;
  r[UnitKey::act] = get("act");
  r[UnitKey::def] = get("def");
  r[UnitKey::hp] = get("hp");
  // Also from "hp", so the unit starts at full health. The two manual keys are not set here and
  // stay 0.
  r[UnitKey::hpmax] = get("hp");
  r[UnitKey::actlv] = get("actlv");
  r[UnitKey::deflv] = get("deflv");
  r[UnitKey::hit] = get("hit");
  r[UnitKey::hitdouble] = get("hitdouble");
  r[UnitKey::mianshang] = 0;
  r[UnitKey::jineng1] = jineng1;
  r[UnitKey::jineng2] = jineng2;
  r[UnitKey::starlevel] = starlevel;
  r[UnitKey::star5level] = star5level;
  return r;
}

}  // namespace battle
