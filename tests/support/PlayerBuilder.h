#pragma once

#include <string>

namespace support {

// Builds a player's state for a test through the rule book, the way play
// would: grants, heroes, line-up places, levels.  Each call returns the
// builder, so a test reads player().grant(...).card(...).
class PlayerBuilder {
 public:
  explicit PlayerBuilder(int playerId) : _id(playerId) {}
  int id() const { return _id; }

  // A count of a ResourceKind (at an item level) into the inventory.
  PlayerBuilder& grant(int resourceKind, int count, int level = 0);
  PlayerBuilder& stamina(int count);
  // Owns the hero (stars as given).
  PlayerBuilder& card(int cardId, int stars = 2);
  // Places an owned hero at a position (1..9) of a line-up (1..4).
  PlayerBuilder& field(int cardId, int position, int lineup = 1);
  // Sets a hero's level directly (no experience path).
  PlayerBuilder& cardLevel(int cardId, int level);
  // Raises the player by experience until it reaches `level`.
  PlayerBuilder& level(int level);
  // Marks a guide of the new-player guide finished (guide 1: a player whose
  // home hub no longer starts it).
  PlayerBuilder& finishedGuide(int guide);
  // Writes a raw column of the player's row (for states no rule reaches).
  PlayerBuilder& set(const std::string& column, const std::string& value);

 private:
  int _id;
};

}  // namespace support
