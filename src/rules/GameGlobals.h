#pragma once

#include <vector>

#include "src/rules/RuleTypes.h"

// Process-wide state that screens hand to the next screen and the battle
// (written just before the next one is built), and the rules' own gatherings.
// Defined once here; every subsystem reads and writes them on the frame thread.

extern int g_currentlevel;       // the level (or wave, floor, sect) about to be played
extern int g_currentchapter;     // the chapter (or dungeon city) of that level
extern int g_currentfubentype;   // its LevelType
extern int g_currentzhenrong;    // the line-up in use, 1 to 4
extern int g_currentrichangflag; // the daily beast 1 to 4
extern int g_dixiachengseq;      // the dungeon encounter's formation
extern int g_dixiachengdatalevel;  // the dungeon encounter's enemy line-up

// True while a dungeon floor is open: the bars ignore taps and the bottom
// menu asks before leaving.  Set and cleared by the dungeon screens.
extern bool g_indixiacheng;

// True while the dungeon fight about to start is a floor boss.
extern bool g_diaxiachengboss;
// Loot of the current dungeon encounter (or of a whole city sweep).
extern std::vector<BonusEntry> g_dixiachengenemybonus;
// Sums of the line-up in use, stored by the battle result when it opens.
extern TeamDataMap g_teamdatamap;
// Yuanbao, silver and player experience gathered in the current city-defence run.
extern int g_zhanxygetyuanbao;
extern int g_zhanxygetyinliang;
extern int g_zhanxygetexp;
// True after a sweep until a level is entered normally, so a level map
// rebuilt in between centres the swept level.
extern bool g_levelsaodang;

// The new-player guide: the guide that runs or last ran, its step from 0, and
// whether one runs.  A screen starts guide N only when none runs and N has no
// finished row.
extern int g_guideindex;
extern int g_guidedetailindex;
extern bool g_guideinprocess;

// Puts every global above back to its start value (a fresh process, or a
// test starting clean).
void resetGameGlobals();
