#include "src/core/ConfigTables.h"

namespace {

using L = TableLifetime;
constexpr CellKind I = CellKind::Integer;
constexpr CellKind F = CellKind::Real;
constexpr CellKind T = CellKind::Text;

// Columns of one kind, in the order given.
std::vector<ConfigColumn> cols(CellKind kind, std::initializer_list<const char*> titles) {
  std::vector<ConfigColumn> out;
  for (const char* title : titles) out.push_back({title, kind});
  return out;
}

std::vector<ConfigColumn> operator+(std::vector<ConfigColumn> a, const std::vector<ConfigColumn>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

const std::vector<ConfigTableEntry>& configTableCatalogue() {
  static const std::vector<ConfigTableEntry> catalogue = {
      {"CardFactorConfig.csv", L::LongLived, "hero card id",
       cols(F, {"Act", "Def", "Hp", "ActLv", "DefLv"}) +
           cols(I,
                {"Hit", "HitDouble", "CaiYun", "Qiyuan", "Jingyan", "SkillID1", "SkillID2", "ZhiYe", "CardColorID"}) +
           cols(T, {"CardName", "YinXiao"}),
       false},
      {"CardLevelFactorConfig.csv", L::LongLived, "hero level", cols(I, {"Act", "Def", "Hp"}), false},
      {"CardLevelUpExpConfig.csv", L::LongLived, "hero level", cols(I, {"SumExp", "NextExp"}), false},
      {"CardColorFactorConfig.csv", L::LongLived, "hero grade", cols(I, {"Act", "Def", "Hp"}), false},
      {"CardStarFactorConfig.csv", L::LongLived, "star level",
       cols(I, {"Act", "Def", "Hp"}) + cols(F, {"ActAdd", "DefAdd", "HpAdd"}), false},
      {"PlayerLevelUpExpConfig.csv", L::LongLived, "player level", cols(I, {"SumExp", "NextExp"}), false},
      {"CardStarLevelUpCostConfig.csv",
       L::LongLived,
       "star level",
       {{"%i", I, {}, "CardFactorConfig.csv", "CardColorID"}},
       false},
      {"CardPinJieLevelUpCost.csv", L::LongLived, "hero grade", cols(I, {"CostBaoshi", "CostDan"}), false},
      {"OneFiveSkillLevelFactorConfig.csv", L::LongLived, "skill level",
       cols(I, {"ReHp", "SkillShang", "SkillDef", "SkillAck"}) + cols(F, {"ChuFa"}), false},
      {"OtherSkillLevelFactorConfig.csv", L::LongLived, "skill level", {{"Star%i", F, {2, 3, 4, 6, 7}}}, false},
      {"ShenJieBaoShiConfig.csv", L::LongLived, "gem id", cols(I, {"BaoShiLeibieID", "BaoColor"}), false},
      {"ShenJieJuanZhouConfig.csv", L::LongLived, "scroll id", cols(I, {"JuanLeibieID", "BaoColor"}), false},
      {"SkillConfig.csv", L::LongLived, "skill id",
       cols(I, {"ChuFa", "ChuFaBu", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2", "XiaoGuoBu1",
                "XiaoGuoBu2", "BuffTime1", "BuffTime2", "SkillLevelUpID"}) +
           cols(F, {"SkillLevelUpXiShu"}) + cols(T, {"SkillName", "SkillDes0", "YinXiao"}),
       false},
      {"ZhuangBeiQiangHuaCost.csv", L::LongLived, "equipment level", cols(I, {"Wu", "Mao", "Yi", "Xie"}), false},
      {"VIPConfig.csv", L::LongLived, "VIP level + 1",
       cols(I, {"VIPExp",      "Tili",        "Yinliang",       "BuyJingying",   "BuyJinengdian",
                "ZhanQiju",    "ZhanRichang", "ZhanDixiacheng", "ZhanXiangYang", "YaoQianShu",
                "TenPutong",   "TenJingying", "JumpPutong",     "JumpJingying",  "JumpQiju",
                "JumpRichang", "SaoQiju",     "SaoDixiacheng",  "SaoXiangyang",  "XunDixiacheng"}),
       false},
      {"ZhuangBeiLeveUpBuff.csv", L::LongLived, "equipment level", cols(I, {"Wu", "Mao", "Yi", "Xie"}), false},
      {"ZhuangBeiPinJieBuff.csv", L::LongLived, "equipment grade", cols(I, {"Wu", "Mao", "Yi", "Xie"}), false},
      {"PinJieLevelUpCost.csv", L::LongLived, "equipment grade", cols(I, {"CostBao", "CostJuan"}), false},
      {"TianShuXiaoGuo.csv", L::LongLived, "meridian level", cols(I, {"Act", "Def", "Hp"}), true},
      {"ShenQiConfig.csv", L::LongLived, "artifact id",
       cols(F, {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble",
                "CaiYun", "Qiyuan", "Jingyan", "Cost"}) +
           cols(I, {"Color", "ZhangExp", "KPI"}) + cols(T, {"Name"}),
       true},
      {"MiJiConfig.csv", L::LongLived, "manual id",
       cols(I, {"Color", "ZhangExp", "KPI", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2", "XiaoGuoBu1",
                "XiaoGuoBu2", "BuffTime1", "BuffTime2"}) +
           cols(F, {"Cost", "ChuFaBu"}) + cols(T, {"Name", "SkillDes0"}),
       true},
      {"ShenQiLevelConfig.csv", L::LongLived, "artifact level",
       cols(F, {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble",
                "CaiYun", "Qiyuan", "Jingyan"}),
       false},
      {"QiYuanBase.csv", L::LongLived, "fortune id",
       cols(I, {"QiXiaoGuo", "QiColor"}) + cols(F, {"QiXiaoGuBei"}) + cols(T, {"QiName"}), true},
      {"QiYuanXiaoGuo.csv", L::LongLived, "fortune level",
       cols(I, {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble"}),
       false},

      {"CharpterNameConfig.csv", L::PerUse, "chapter", cols(T, {"Name"}), false},
      {"DialogConfig.csv", L::Screen, "dialogue line", cols(I, {"LID", "RID"}) + cols(T, {"LorR", "Name", "Content"}),
       false},
      {"DiXiaChengCardBonus.csv", L::PerUse, "candidate hero reward", cols(I, {"CardID", "UnLockID"}), true},
      {"DiXiaChengMiJiBonus.csv", L::PerUse, "candidate manual reward", cols(I, {"JueID", "UnLockID", "YuanBao"}),
       true},
      {"DiXiaChengZhuangBeiBonus.csv", L::PerUse, "candidate artifact reward",
       cols(I, {"ShenID", "UnLockID", "YuanBao"}), true},
      {"DiXiaChengExpBonus.csv", L::PerUse, "dungeon data level", cols(I, {"Exp"}), false},
      {"DiXiaChengFuBenZhanLiConfig.csv", L::PerUse, "dungeon data level",
       cols(F, {"ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"}), false},
      {"JiJinConfig.csv", L::ScreenAndPerUse, "fund step", cols(I, {"Level", "Yuanbao"}), true},
      {"JingYingBaoXiangBonus.csv", L::PerUse, "elite chapter chest",
       cols(I, {"JuanZhouID1", "JuanZhouID2", "JuanZhouID3", "JuanNum1", "JuanNum2", "JuanNum3", "YuanBao"}), false},
      {"JingYingFuBenSuiPian.csv", L::Screen, "elite chapter", cols(I, {"CardID1", "DiaoGai1", "CardID2", "DiaoGai2"}),
       false},
      {"JingYingFuBenZhanLiConfig.csv", L::PerUse, "elite level", cols(F, {"ZhanLi"}), false},
      {"LevelEnemyIDConfig.csv", L::PerUse, "enemy entry", cols(I, {"ID"}), true},
      {"LevelGuaiWuSeqConfig.csv", L::PerUse, "level", {{"SeqNo%i", I, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}, false},
      {"MeiRiRenWuConfig.csv", L::ScreenAndPerUse, "daily quest type 1 to 10",
       cols(I, {"Targetnumber", "Jifen", "Level", "Yinliang"}) + cols(T, {"ItemName"}), false},
      {"QiJuZhanLiConfig.csv", L::PerUse, "chess floor", cols(F, {"Zhan"}), false},
      {"QiYuanExp.csv", L::PerUse, "fortune level", {{"Color%i", I, {1, 2, 3, 4, 5}}}, false},
      {"RiChangFuBenJiangLi.csv", L::PerUse, "daily dungeon difficulty",
       cols(I, {"Yinliang", "PlayerExp", "Jingyandan", "Yuanbao"}), false},
      {"RiChangFuBenZhanLi.csv", L::PerUse, "difficulty 1 to 7",
       cols(F, {"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"}), false},
      {"ShenQiMiJiLevelUpCost.csv", L::PerUse, "artifact or manual level", cols(I, {"SUMEXP", "CostEXP"}), false},
      {"SkillLevelUpCost.csv", L::Screen, "star-skill level", {{"Star%i", I, {1, 2, 3, 4, 5, 6, 7}}}, false},
      {"TianShuChanChu.csv", L::PerUse, "main-line chapter", cols(I, {"TianGet"}), false},
      {"TianShuXiaoHao.csv", L::ScreenAndPerUse, "meridian level", cols(I, {"TianCost", "Yin"}), false},
      {"VIPLiBaoConfig.csv", L::Screen, "VIP welfare gift", cols(I, {"YuanBao", "Yinliang", "Shengjiedan", "SuiPian"}),
       false},
      {"YiTongJiangHuMenPai.csv", L::ScreenAndPerUse, "sect of the conquest map",
       cols(T, {"MenName"}) + cols(F, {"MenZhan"}) +
           cols(I, {"UpTime", "Yin", "QiYuan", "SanjijingyandanNum", "ShengjiedanNum", "WanNengSuiPian", "YuanBao"}),
       true},
      {"YuanBaoQiYuFreeCards.csv", L::PerUse, "entry of the free-draw pool", cols(I, {"CardID"}), true, true},
      {"YuanBaoQiYuOneCards.csv", L::PerUse, "entry of the single-draw pool", cols(I, {"CardID"}), true, true},
      {"YuanBaoQiYuTenCards.csv", L::PerUse, "entry of the ten-fold draw pool", cols(I, {"CardID"}), true, true},
      {"ZhanXiangYangZhanLi.csv", L::PerUse, "city-defence wave", cols(F, {"ZhanLi"}), false},
      {"ZhuXianBaoXiangBonus.csv", L::PerUse, "main-line chapter chest", cols(I, {"BaoShiID", "BaoShiNum", "Yin"}),
       false},
      {"ZhuXianFuBenZhanLiConfig.csv", L::PerUse, "main-line level", cols(F, {"ZhanLi"}), false},
  };
  return catalogue;
}

const ConfigTableEntry* findConfigTable(const std::string& fileName) {
  for (const ConfigTableEntry& entry : configTableCatalogue()) {
    if (fileName == entry.fileName) return &entry;
  }
  return nullptr;
}

std::string qiYuanSetFileName(int setNumber) { return "QiYuanSet" + std::to_string(setNumber) + ".csv"; }
