#include "src/ui/FortuneText.h"

#include "src/core/CSVHelper.h"
#include "src/core/TextFormat.h"

std::string GameDataHelper::getQiYuanXiaoGuoDesString(int qiyuanId, int level) {
  struct Effect {
    const char* column;
    const char* text;
  };
  // By effect kind 1..10: the level table's column and the words.
  static constexpr Effect kEffects[] = {
      {"Act", "攻击力+%.0f"},         {"Def", "防御力+%.0f"},         {"Hp", "生命力+%.0f"},
      {"ActBaiFen", "攻击力+%.0f%%"}, {"DefBaiFen", "防御力+%.0f%%"}, {"HpBaiFen", "生命力+%.0f%%"},
      {"ActLv", "穿透+%.0f"},         {"DefLv", "免伤+%.0f"},         {"Hit", "暴击率+%.0f%%"},
      {"HitDouble", "暴击倍数+%.0f%%"}};
  const int kind = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(qiyuanId, "QiXiaoGuo");
  if (kind < 1 || kind > 10) return "";
  const Effect& e = kEffects[kind - 1];
  // The same product, in the same precision, as the hero's attributes apply.
  const float multiplier = g_qiyuanbasecsvhelper->getFloatDataByIDandTitle(qiyuanId, "QiXiaoGuBei");
  const float amount = static_cast<float>(g_qiyuanxiaoguocsvhelper->getIntDataByIDandTitle(level, e.column)) * multiplier;
  return core::fillTableText(e.text, static_cast<double>(amount));
}
