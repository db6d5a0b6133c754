#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/core/DataBaseHelper.h"

namespace reddots {

// The hero red dots of one call: each table they need is read once, the
// first time a test needs it, however many heroes and pieces are tested
// (the line-up dot tests up to nine heroes).  Nothing outlives the call.
class HeroDots {
 public:
  explicit HeroDots(int playerId);

  bool whole(int card);
  bool levelUp(int card);
  bool gradeUp(int card);
  bool starUp(int card);
  bool skill(int card, int n);
  bool equipment(int card, int slot);
  bool enhancement(int card, int slot);
  bool equipmentGradeUp(int card, int slot);
  // kind: ResourceKind::Artifact or ResourceKind::Manual.
  bool item(int card, int kind);
  bool freeItem(int kind) { return freeItems(kind) >= 1; }
  bool itemStarUp(int card, int kind);
  bool itemSynthesis(int kind) { return freeItems(kind) >= 5; }
  bool fortunes(int card);
  bool fortuneSlot(int slot);
  bool spareFortune();

 private:
  using Row = std::vector<std::string>;
  bool gate(int level) const;
  // The player's row of the card, or null.
  const Row* hero(int card);
  // The card's equipment row of a slot, or null.
  const Row* equipmentRow(int card, int slot);
  // The count of the player's first inventory row of a kind (at an item level when >= 0).
  int held(int kind, int level = -1);
  int freeItems(int kind);

  int _playerId;
  int _level = 0;
  int _rebirths = 0;
  std::optional<QueryRows> _heroes, _equipment, _stock;
  std::optional<int> _freeArtifacts, _freeManuals;
  std::optional<bool> _spareFortune;
};

}  // namespace reddots
