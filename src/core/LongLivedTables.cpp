/*
 * Keeps a fixed set of config tables in memory behind global pointers, each paired with the CSV
 * file that fills it. One private list ties together the file name, the address of the global and
 * the reader that global started with; loading, resetting and the public list all walk it, so a
 * new table needs a macro line and a list row. Loading fills whatever reader each global points at
 * when it runs, while resetting first puts the built-in readers back in place.
 */
#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"

// Each global starts pointing at its own reader, which lives for the process,
// so the tables can be read (empty) even before the loading scene fills them.
#define WUXIA_LONG_LIVED(name)       \
  static CSVHelper name##_storage; \
  CSVHelper* name = &name##_storage;

// Each line makes two objects, for example g_vipcsvhelper_storage, visible only here, and
// g_vipcsvhelper, a plain pointer other code can read or point at another reader.
WUXIA_LONG_LIVED(g_cardfactorcsvhelper)
WUXIA_LONG_LIVED(g_cardlevelfactorcsvhelper)
WUXIA_LONG_LIVED(g_cardlevelupexpcsvhelper)
WUXIA_LONG_LIVED(g_cardcolorfactorcsvhelper)
WUXIA_LONG_LIVED(g_cardstarfactorcsvhelper)
WUXIA_LONG_LIVED(g_playerlevelupexpcsvhelper)
WUXIA_LONG_LIVED(g_cardstarlevelupcostcsvhelper)
WUXIA_LONG_LIVED(g_cardpinjielevelupcostcsvhelper)
WUXIA_LONG_LIVED(g_onefiveskilllevelcsvhelper)
WUXIA_LONG_LIVED(g_otherskilllevelcsvhelper)
WUXIA_LONG_LIVED(g_shengjiebaoshicsvhelper)
WUXIA_LONG_LIVED(g_shengjiejuanzhoucsvhelper)
WUXIA_LONG_LIVED(g_skillcsvhelper)
WUXIA_LONG_LIVED(g_zhuangbeiqianghuacostcsvhelper)
WUXIA_LONG_LIVED(g_vipcsvhelper)
WUXIA_LONG_LIVED(g_zhuangbeilevelupbuffcsvhelper)
WUXIA_LONG_LIVED(g_zhuangbeipinjiebuffcsvhelper)
WUXIA_LONG_LIVED(g_pinjielevelupcostcsvhelper)
WUXIA_LONG_LIVED(g_tianshuxiaoguocsvhelper)
WUXIA_LONG_LIVED(g_shenqicsvhelper)
WUXIA_LONG_LIVED(g_mijicsvhelper)
WUXIA_LONG_LIVED(g_shenqilevelcsvhelper)
WUXIA_LONG_LIVED(g_qiyuanbasecsvhelper)
WUXIA_LONG_LIVED(g_qiyuanxiaoguocsvhelper)

#undef WUXIA_LONG_LIVED

namespace {

// The table half holds the address of the global pointer, so a global pointed elsewhere later is
// still followed; own remembers the built-in reader to return to.
struct Entry {
  LongLivedTable table;
  CSVHelper* own;
};

const std::vector<Entry>& entries() {
  // Built on the first call and kept, so the references handed out stay valid. File names are
  // passed on exactly as spelt here and don't always match the spelling of the global beside them.
  static const std::vector<Entry> list = {
      {{"CardFactorConfig.csv", &g_cardfactorcsvhelper}, &g_cardfactorcsvhelper_storage},
      {{"CardLevelFactorConfig.csv", &g_cardlevelfactorcsvhelper}, &g_cardlevelfactorcsvhelper_storage},
      {{"CardLevelUpExpConfig.csv", &g_cardlevelupexpcsvhelper}, &g_cardlevelupexpcsvhelper_storage},
      {{"CardColorFactorConfig.csv", &g_cardcolorfactorcsvhelper}, &g_cardcolorfactorcsvhelper_storage},
      {{"CardStarFactorConfig.csv", &g_cardstarfactorcsvhelper}, &g_cardstarfactorcsvhelper_storage},
      {{"PlayerLevelUpExpConfig.csv", &g_playerlevelupexpcsvhelper}, &g_playerlevelupexpcsvhelper_storage},
      {{"CardStarLevelUpCostConfig.csv", &g_cardstarlevelupcostcsvhelper}, &g_cardstarlevelupcostcsvhelper_storage},
      {{"CardPinJieLevelUpCost.csv", &g_cardpinjielevelupcostcsvhelper}, &g_cardpinjielevelupcostcsvhelper_storage},
      {{"OneFiveSkillLevelFactorConfig.csv", &g_onefiveskilllevelcsvhelper}, &g_onefiveskilllevelcsvhelper_storage},
      {{"OtherSkillLevelFactorConfig.csv", &g_otherskilllevelcsvhelper}, &g_otherskilllevelcsvhelper_storage},
      {{"ShenJieBaoShiConfig.csv", &g_shengjiebaoshicsvhelper}, &g_shengjiebaoshicsvhelper_storage},
      {{"ShenJieJuanZhouConfig.csv", &g_shengjiejuanzhoucsvhelper}, &g_shengjiejuanzhoucsvhelper_storage},
      {{"SkillConfig.csv", &g_skillcsvhelper}, &g_skillcsvhelper_storage},
      {{"ZhuangBeiQiangHuaCost.csv", &g_zhuangbeiqianghuacostcsvhelper}, &g_zhuangbeiqianghuacostcsvhelper_storage},
      {{"VIPConfig.csv", &g_vipcsvhelper}, &g_vipcsvhelper_storage},
      {{"ZhuangBeiLeveUpBuff.csv", &g_zhuangbeilevelupbuffcsvhelper}, &g_zhuangbeilevelupbuffcsvhelper_storage},
      {{"ZhuangBeiPinJieBuff.csv", &g_zhuangbeipinjiebuffcsvhelper}, &g_zhuangbeipinjiebuffcsvhelper_storage},
      {{"PinJieLevelUpCost.csv", &g_pinjielevelupcostcsvhelper}, &g_pinjielevelupcostcsvhelper_storage},
      {{"TianShuXiaoGuo.csv", &g_tianshuxiaoguocsvhelper}, &g_tianshuxiaoguocsvhelper_storage},
      {{"ShenQiConfig.csv", &g_shenqicsvhelper}, &g_shenqicsvhelper_storage},
      {{"MiJiConfig.csv", &g_mijicsvhelper}, &g_mijicsvhelper_storage},
      {{"ShenQiLevelConfig.csv", &g_shenqilevelcsvhelper}, &g_shenqilevelcsvhelper_storage},
      {{"QiYuanBase.csv", &g_qiyuanbasecsvhelper}, &g_qiyuanbasecsvhelper_storage},
      {{"QiYuanXiaoGuo.csv", &g_qiyuanxiaoguocsvhelper}, &g_qiyuanxiaoguocsvhelper_storage},
  };
  return list;
}

}  // namespace

const std::vector<LongLivedTable>& longLivedTables() {
  // The public list leaves out the built-in readers, and is copied from the private one once, so
  // both keep the same order.
  static const std::vector<LongLivedTable> tables = [] {
    std::vector<LongLivedTable> out;
    for (const Entry& e : entries()) out.push_back(e.table);
    return out;
  }();
  return tables;
}

// A table that fails to open doesn't stop the rest. With 23 of 24 opened, the log line ends in
// 23/24 and 23 is returned; judging whether that is enough is left to the caller.
int loadLongLivedTables() {
  int filled = 0;
  for (const LongLivedTable& t : longLivedTables()) {
    (*t.reader)->clear();
    if ((*t.reader)->openAndResolveFile(t.fileName)) ++filled;
  }
  if (filled != static_cast<int>(longLivedTables().size())) {
    eng::log("配置表加载不完整: %d/%d", filled, static_cast<int>(longLivedTables().size()));
  }
  return filled;
}

// A reader that was swapped in is neither cleared nor freed here, so it stays with whoever made
// it. Afterwards the tables need loading again before they hold data.
void resetLongLivedTables() {
  for (const Entry& e : entries()) {
    e.own->clear();
    *e.table.reader = e.own;
  }
}
