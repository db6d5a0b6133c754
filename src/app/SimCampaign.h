#pragma once

#include <functional>

// The simulated player's share of the campaign beyond the main line's next
// level: the elite line it takes behind the main line, the chapter chests
// its stars open, and the equipment grades the elite line's scrolls pay for.
namespace sim {

// Plays one fight of a level of the line and settles it; true on a win.
using FightLevel = std::function<bool(int levelType, int level, int chapter)>;

struct EliteTally {
  int fights = 0, wins = 0;
};

// The elite fights a player takes: the next elite level while its chapter
// stands at least `chaptersBehind` chapters behind the main line's next
// chapter, until it has lost `triesPerDay` times, runs out of stamina or of
// the level's attempts.
EliteTally fightEliteLine(int playerId, int chaptersBehind, int triesPerDay, const FightLevel& fight);

// Claims every chest of both lines whose stars are reached.
void claimCampaignChests(int playerId);

// Raises every piece of the hero's equipment a grade while the materials
// and the silver last.
void gradeAllEquipment(int cardId, int playerId);

}  // namespace sim
