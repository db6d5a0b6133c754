#pragma once

#include <array>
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
  bool read = false;    // filled from the hero's row
  bool canRecruit() const { return suipian >= recruitNeed; }
};
// The list's sections: owned, fallen in the chess tower (when filling that
// line-up) and not yet recruited.  Each is by stored power, highest first;
// equal power by card id, then row.
enum class HeroSection : int { Owned, Fallen, Missing };
struct HeroList {
  std::vector<HeroListRow> owned, fallen, missing;
  std::array<int, 9> lineupIds{};  // [p - 1]: when browsing, the owned hero at position p
  bool inLineup(int cardId) const;
};
// The whole list, every hero read.
HeroList getHeroList(int mode, int zhenrong, int playerId);
// What a screen lays the list out by before reading any hero of it: a player
// may hold hundreds of heroes and a screen shows a few, so each is read when
// it is shown (getHeroListRows).
struct HeroListShape {
  std::array<int, 3> counts{};     // [HeroSection]: the heroes in the section
  std::array<int, 9> lineupIds{};  // as in HeroList
};
HeroListShape getHeroListShape(int mode, int zhenrong, int playerId);
// The heroes [from, from + count) of a section, in its order (count -1: all
// from there on).
std::vector<HeroListRow> getHeroListRows(int mode, int zhenrong, HeroSection section, int from, int count,
                                         int playerId);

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
