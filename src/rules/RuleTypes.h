#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Records the rules hand to screens and the battle.  They are plain string-keyed
// maps passed by value; a key that a producer did not fill reads as 0 through
// valueOf, never by operator[] (which would insert it).

// One hero card's battle attributes: act, def, hp, actlv, deflv, hit, hitdouble,
// jineng1, jineng2, starlevel, caiyun, qiyuan, menpaijingyan, shenqiid, mijiid.
using CardDataMap = std::map<std::string, int>;

// An enemy or story card: the keys of CardDataMap that its builder fills.
using EnemyDataMap = std::map<std::string, int>;

// Sums over a line-up of act, def, hp, actlv, deflv, hit, hitdouble, caiyun,
// qiyuan, menpaijingyan.  Nine cards' life can pass 2^31, so the sums are 64-bit.
using TeamDataMap = std::map<std::string, int64_t>;

// One piece of dungeon loot: type (DungeonLootKind), id, count.
using BonusEntry = std::map<std::string, int>;

template <class Map>
typename Map::mapped_type valueOf(const Map& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Kinds of loot a dungeon encounter yields.
enum DungeonLootKind {
  kLootYuanbao = 1,
  kLootArtifact = 2,
  kLootManual = 3,
  kLootHeroFragment = 4,
  kLootSilver = 5,
  kLootPlayerExp = 6,
};
