#include "src/rules/GameGlobals.h"

// A fresh start points at the first main-line level, so a screen opened
// before anything chose a level reads a real row, never row 0.
int g_currentlevel = 1;
int g_currentchapter = 1;
int g_currentfubentype = 2;
int g_currentzhenrong = 1;
int g_currentrichangflag = 1;
int g_dixiachengseq = 1;
int g_dixiachengdatalevel = 1;

bool g_indixiacheng = false;
bool g_diaxiachengboss = false;
std::vector<BonusEntry> g_dixiachengenemybonus;
TeamDataMap g_teamdatamap;
int g_zhanxygetyuanbao = 0;
int g_zhanxygetyinliang = 0;
int g_zhanxygetexp = 0;
bool g_levelsaodang = false;
int g_guideindex = 1;
int g_guidedetailindex = 0;
bool g_guideinprocess = false;

void resetGameGlobals() {
  g_currentlevel = 1;
  g_currentchapter = 1;
  g_currentfubentype = 2;
  g_currentzhenrong = 1;
  g_currentrichangflag = 1;
  g_dixiachengseq = 1;
  g_dixiachengdatalevel = 1;
  g_indixiacheng = false;
  g_diaxiachengboss = false;
  g_dixiachengenemybonus.clear();
  g_teamdatamap.clear();
  g_zhanxygetyuanbao = 0;
  g_zhanxygetyinliang = 0;
  g_zhanxygetexp = 0;
  g_levelsaodang = false;
  g_guideindex = 1;
  g_guidedetailindex = 0;
  g_guideinprocess = false;
}
