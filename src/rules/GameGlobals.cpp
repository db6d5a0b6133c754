#include "src/rules/GameGlobals.h"

int g_currentlevel = 0;
int g_currentchapter = 0;
int g_currentfubentype = 0;
int g_currentzhenrong = 1;

bool g_diaxiachengboss = false;
std::vector<BonusEntry> g_dixiachengenemybonus;
TeamDataMap g_teamdatamap;
int g_zhanxygetyuanbao = 0;
int g_zhanxygetyinliang = 0;
int g_zhanxygetexp = 0;
