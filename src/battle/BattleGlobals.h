#pragma once

// Battle globals the openers write before they add the battle layer and that
// no other subsystem defines: the daily beast, and the dungeon encounter's
// formation and enemy line-up.
extern int g_currentrichangflag;
extern int g_dixiachengseq;
extern int g_dixiachengdatalevel;
