#pragma once

// The simulated player's daily chores, each through the rule call its
// screen makes.
namespace sim {

// Claims the sign-in due today and takes the free draw when it is ready.
void takeSignInAndFreeDraw(int playerId);
// Claims every finished daily quest, then every chest its points reach.
void claimDailyQuests(int playerId);
// The day's daily-quest points so far.
int dailyQuestPoints(int playerId);
// Whether daily quest `type` is open by level: a quest that points at a mode
// opens with it.
bool dailyQuestOpen(int type, int playerId);
// Steps of daily quest `type` still to go today (0 once finished or claimed).
int dailyQuestStepsLeft(int type, int playerId);

}  // namespace sim
