/*
 * Gives three battle globals their storage, each starting at 1.
 */
#include "src/battle/BattleGlobals.h"

int g_currentrichangflag = 1;
int g_dixiachengseq = 1;
int g_dixiachengdatalevel = 1;
