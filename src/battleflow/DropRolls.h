#pragma once

#include "src/rules/StrZhanLiPinData.h"

class ResultDice;

// The chance spoils of one won main-line or elite battle besides silver and
// experience.  Each draws its roll of 1..100 first, whatever follows (also
// for a lost battle, which drops nothing), so the draws after it come out
// the same either way.  The base amount is what dropped (0 for nothing);
// both bonuses are 0; gems and yuanbao name the line-up's drop bonus
// ("qiyuan" of g_teamdatamap), which raises their chance.
namespace GameDataHelper {

// Experience pills of level 1 (39 %) or 2 (14 %): 1 on the main line, 2 on an
// elite level, never elsewhere.
StrZhanLiPinData getJingYanDanZhanLiPin(int level, int levelType, bool won, int pillLevel, ResultDice& dice);
// 1 to 3 grade-up pills (49 %).
StrZhanLiPinData getShengJieDanZhanLiPin(int level, int levelType, bool won, ResultDice& dice);
// 1 to 10 yuanbao (qiyuan %).
StrZhanLiPinData getYuanBaoZhanLiPin(int level, int levelType, bool won, ResultDice& dice);
// The item level of one gem of each kind ((qiyuan + 49) %): the gem table's
// first row of the level's tier.
StrZhanLiPinData getShengJieBaoShiZhanLiPin(int level, int levelType, bool won, ResultDice& dice);
// A row of the scroll table (39 %), one of the three of the level's tier.
StrZhanLiPinData getShengJieJuanZhouZhanLiPin(int level, int levelType, bool won, ResultDice& dice);

}  // namespace GameDataHelper
