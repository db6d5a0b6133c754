#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/core/DataBaseHelper.h"

namespace reddots {

// The hero red dots of one call: each table they need is read once, the
// first time a test needs it, however many pieces are tested.  A hero's row
// and pieces are read only for the heroes asked about (a player may own
// hundreds): those named at construction in one pass, any other the first
// time it is asked for.  Nothing outlives the call.
class HeroDots {
 public:
  explicit HeroDots(int playerId, const std::vector<int>& cards = {});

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
  // A hero's first row (by id) and its equipment rows in id order.
  struct Hero {
    std::optional<Row> row;
    std::vector<Row> equipment;
  };
  // The heroes named at construction, with the levels of what they wear,
  // each table read in one pass.
  void loadTogether(const std::vector<int>& cards);
  // The hero's rows, read by themselves if not read yet.
  Hero& rowsOf(int card);
  // The level of a worn artifact or manual (TShenQiMiJi), or of a fortune
  // (TQiYuan), by row id.
  int wornLevel(bool fortune, int id);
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
  std::map<int, Hero> _heroes;  // by card id
  // What the heroes read together wear, by row id.
  std::map<int, int> _itemLevels, _fortuneLevels;
  bool _together = false;
  std::optional<QueryRows> _stock;
  std::optional<int> _freeArtifacts, _freeManuals;
  std::optional<bool> _spareFortune;
};

}  // namespace reddots
