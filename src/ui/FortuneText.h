#pragma once

#include <string>

namespace GameDataHelper {

// The one line that states a fortune's bonus at a level, such as 攻击力+120:
// the base amount of the fortune's effect kind at that level times the
// fortune's multiplier, rounded to a whole number.  Empty for a fortune whose
// kind is not 1..10 (or that has no row); a level without a row gives 0.
std::string getQiYuanXiaoGuoDesString(int qiyuanId, int level);

}  // namespace GameDataHelper
