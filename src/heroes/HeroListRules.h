#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The list of all heroes, recruiting from fragments, and who stands in the
// line-up in use.
namespace GameDataHelper {

// What the hero list's owned buttons do.
enum HeroListMode : int { kBrowseHeroes = 1, kFillLineup = 2, kReplaceInLineup = 3 };

struct HeroListRow {
  int id = 0;  // the hero's row
  int cardId = 0, level = 0, starlevel = 0, pinjie = 0, suipian = 0, qijudead = 0;
  int64_t zhanli = 0;
  std::string name;
  int colourId = 0, zhiYe = 0;
  int recruitNeed = 0;  // fragments that recruiting needs
  bool read = false;    // everything above is filled, not only the ids
  bool canRecruit() const { return suipian >= recruitNeed; }
};
struct HeroList {
  // Each by stored power, highest first; equal power by card id, then row.
  std::vector<HeroListRow> owned, fallen, missing;
  std::array<int, 9> lineupIds{};  // [p - 1]: the owned hero at position p
  bool inLineup(int cardId) const;
};
// The whole list, every row read.
HeroList getHeroList(int mode, int zhenrong, int playerId);
// The same sections and line-up with only each row's ids: a player may hold
// hundreds of heroes and a screen shows a few, so a row's other fields are
// read when it is shown (readHeroListRows).
HeroList getHeroListOrder(int mode, int zhenrong, int playerId);
// Reads the rows [from, from + count) of a section that are not read yet, in
// one query.
void readHeroListRows(std::vector<HeroListRow>& rows, std::size_t from, std::size_t count, int playerId);

enum class Recruit { Recruited, FragmentsShort, AlreadyOwned, NotSaved };
// Makes the hero owned at one star; its fragments stay for its star-ups.
Recruit recruitHero(int cardId, int playerId);

// ---- Line-up membership ----
// The hero's position in the line-up (0 for none).
int lineupPosition(int cardId, int zhenrong, int playerId);
enum class Join { Joined, NoRoom, NotSaved };
// Puts the hero on the lowest free position.
Join joinLineup(int cardId, int zhenrong, int playerId);
bool leaveLineup(int cardId, int zhenrong, int playerId);
// The newcomer takes the position of `replaced`, who is left with none.
bool replaceInLineup(int newcomer, int replaced, int zhenrong, int playerId);
// Writes a position (1..9) chosen before; false for any other position.
bool placeInLineup(int cardId, int position, int zhenrong, int playerId);

}  // namespace GameDataHelper
