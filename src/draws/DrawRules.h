#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/draws/DrawPools.h"

// Hero draws: the three pools, the table that turns a roll of 1 to 100 into a
// hero or goods, the free draw's allowance and wait, and a draw as one action
// that charges, counts and grants every result together before the reveal
// shows them.
namespace GameDataHelper {

inline constexpr int kTenFoldPrice = 3000;
inline constexpr int kSinglePrice = 300;
inline constexpr int kFreeDrawWait = 120;  // seconds between two free draws
inline constexpr int kDrawCountLine = 20;  // the count lines show 20 less today's draws
// The hero the guide's first draw always gives, and at how many stars.
inline constexpr int kGuidedDrawCard = 1;
inline constexpr int kGuidedDrawStars = 2;

// What a roll gives: a hero of the draw's pool at `stars` stars, or goods.
struct DrawPrize {
  int stars = 0;  // 0 for goods
  int kind = 0, level = 0, count = 0;  // goods: ResourceKind, item level, count
  bool isHero() const { return stars > 0; }
};
// The prize of roll `roll` (1 to 100) of a draw of `drawKind`.
DrawPrize drawPrizeForRoll(int drawKind, int roll);

// One result of a draw.
struct DrawResult {
  int cardId = 0;  // a hero; 0 for goods
  int stars = 0;
  bool alreadyOwned = false;  // the hero was owned and became fragments
  int fragments = 0;          // how many, when already owned
  std::string name;           // the hero's name in the card table
  int grade = 0;              // the player's grade of the hero, which colours the name
  int kind = 0, level = 0, count = 0;  // goods
  bool isHero() const { return cardId != 0; }
};
// Every result of one draw from `pool` (not empty), before anything is
// granted: a roll of eng::random(1, 100) each, a hero's row from the 48-bit
// generator; the tenth result of a ten-fold draw without a three-star hero
// so far is a three-star hero of the pool, its roll set aside.
std::vector<DrawResult> rollDrawResults(int drawKind, const std::vector<int>& pool);

// The free draw now: draws left of today's allowance, and the seconds until
// the next one may be made (0 or less: now).  The wait uses the device clock.
struct FreeDrawState {
  int left = 0;
  int allowance = 0;
  int64_t wait = 0;
  bool available() const { return wait <= 0; }
};
FreeDrawState getFreeDrawState(int playerId);
// The countdown line of a wait: hours and minutes from an hour on, minutes
// and seconds below it; "" when the draw is available.
std::string freeDrawCountdownText(int64_t wait);

// What the draw tab shows.
struct DrawTabFigures {
  int tenFoldCountLine = 0;  // 20 less today's ten-fold draws (may go below 0)
  int singleCountLine = 0;
  FreeDrawState free;
};
DrawTabFigures getDrawTabFigures(int playerId);

enum class DrawStart { Drawn, NotEnoughYuanbao, FreeNotReady, EmptyPool, GuideOver, NotSaved };
struct DrawOutcome {
  DrawStart outcome = DrawStart::Drawn;
  std::vector<DrawResult> results;  // in the order the reveal shows them; goods as stored
  bool capped = false;              // the yuanbao cap kept part of a result's yuanbao
};
// One draw of `drawKind` as one unit: the price or the free use, the daily
// quest and achievement counts and every result's grant ("already owned"
// judged result by result, in order) are stored together or not at all; the
// day's yuanbao draw count follows once they are.  Refused before anything
// is rolled or charged when the price is not there, the free draw is not due
// or the pool has no hero.
DrawOutcome startDraw(int drawKind, int playerId);

// The guide's first draw: hero 1 at 2 stars, granted once for good (the
// guide marker 13 remembers it), always shown as a new hero; nothing is
// charged or counted.  No result once guide 11 has finished.
DrawOutcome takeGuidedFirstDraw(int playerId);

}  // namespace GameDataHelper
