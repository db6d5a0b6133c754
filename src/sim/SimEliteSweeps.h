#pragma once

// The simulated player's sweeps for equipment grades: a piece's next grade
// takes scrolls, which drop on the elite line, and gems, which drop on the
// main line, each of the grade it rises to.  The player sweeps the levels
// whose drops its line-up's next grades lack, through the rule calls the
// level maps' sweep buttons and the sweep result make.

class ResultDice;

namespace sim {

struct ModeTally;

// The highest elite level swept today that drops a scroll the line-up's
// next equipment grades lack (the lowest such grade first); 0 when none is
// lacking or no level that drops it can be swept.
int eliteLevelForScrolls(int lineup, int playerId);
// The same on the main line for the gems.
int mainLevelForGems(int lineup, int playerId);

// After the session's first clears, of the main line and then of the elite
// line: ten-fold sweeps of the levels `eliteLevelForScrolls` names while the
// stamina in hand pays for them.  The later sessions' stamina is left to the
// main line's sweeps, whose gems the same grades take.  When no level of the
// lacking scroll's band has three stars, the highest won with fewer is
// fought again for them, a few times a day.
void sweepEliteForScrolls(int playerId, ResultDice& dice, ModeTally& tally);

}  // namespace sim
