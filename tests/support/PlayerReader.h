#pragma once

#include <cstdint>
#include <string>

namespace support {

// Reads what a player holds, for a test to check what a rule or a screen
// wrote: the counts of the inventory, a column of the player's row, a
// column of one of their heroes.  It reads the database as it stands; a
// missing row reads 0.
class PlayerReader {
 public:
  explicit PlayerReader(int playerId) : _id(playerId) {}

  // The count of a ResourceKind held at an item level.
  int64_t stock(int resourceKind, int level = 0) const;
  // The count of a ResourceKind summed over every item level.
  int64_t stockAllLevels(int resourceKind) const;
  // A number column of the player's row ("tili", "level", "menpai" ...).
  int64_t column(const std::string& name) const;
  // A number column of one hero's row ("level", "suipian" ...).
  int64_t cardColumn(int cardId, const std::string& name) const;

 private:
  int _id;
};

}  // namespace support
