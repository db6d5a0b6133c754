#include "src/core/ConfigTables.h"

namespace {

using L = TableLifetime;

}  // namespace

const std::vector<ConfigTableEntry>& configTableCatalogue() {
  static const std::vector<ConfigTableEntry> catalogue = {
      {"CardFactorConfig.csv", L::LongLived, "hero card id",
       {"Act", "Def", "Hp", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun", "Qiyuan", "Jingyan", "SkillID1",
        "SkillID2", "ZhiYe", "CardColorID", "CardName", "YinXiao"},
       false},
      {"CardLevelFactorConfig.csv", L::LongLived, "hero level", {"Act", "Def", "Hp"}, false},
      {"CardLevelUpExpConfig.csv", L::LongLived, "hero level", {"SumExp", "NextExp"}, false},
      {"CardColorFactorConfig.csv", L::LongLived, "hero grade", {"Act", "Def", "Hp"}, false},
      {"CardStarFactorConfig.csv", L::LongLived, "star level", {"Act", "Def", "Hp", "ActAdd", "DefAdd", "HpAdd"}, false},
      {"PlayerLevelUpExpConfig.csv", L::LongLived, "player level", {"SumExp", "NextExp"}, false},
      {"CardStarLevelUpCostConfig.csv", L::LongLived, "star level", {"%i"}, false},
      {"CardPinJieLevelUpCost.csv", L::LongLived, "hero grade", {"CostBaoshi", "CostDan"}, false},
      {"OneFiveSkillLevelFactorConfig.csv", L::LongLived, "skill level",
       {"ReHp", "SkillShang", "SkillDef", "SkillAck", "ChuFa"}, false},
      {"OtherSkillLevelFactorConfig.csv", L::LongLived, "skill level", {"Star%i"}, false},
      {"ShenJieBaoShiConfig.csv", L::LongLived, "gem id", {"BaoShiLeibieID", "BaoColor"}, false},
      {"ShenJieJuanZhouConfig.csv", L::LongLived, "scroll id", {"JuanLeibieID", "BaoColor"}, false},
      {"SkillConfig.csv", L::LongLived, "skill id",
       {"ChuFa", "ChuFaBu", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2", "XiaoGuoBu1", "XiaoGuoBu2",
        "BuffTime1", "BuffTime2", "SkillLevelUpID", "SkillLevelUpXiShu", "SkillName", "SkillDes0", "YinXiao"},
       false},
      {"ZhuangBeiQiangHuaCost.csv", L::LongLived, "equipment level", {"Wu", "Mao", "Yi", "Xie"}, false},
      {"VIPConfig.csv", L::LongLived, "VIP level + 1",
       {"VIPExp", "Tili", "Yinliang", "BuyJingying", "BuyJinengdian", "ZhanQiju", "ZhanRichang", "ZhanDixiacheng",
        "ZhanXiangYang", "YaoQianShu", "TenPutong", "TenJingying", "JumpPutong", "JumpJingying", "JumpQiju",
        "JumpRichang", "SaoQiju", "SaoDixiacheng", "SaoXiangyang", "XunDixiacheng"},
       false},
      {"ZhuangBeiLeveUpBuff.csv", L::LongLived, "equipment level", {"Wu", "Mao", "Yi", "Xie"}, false},
      {"ZhuangBeiPinJieBuff.csv", L::LongLived, "equipment grade", {"Wu", "Mao", "Yi", "Xie"}, false},
      {"PinJieLevelUpCost.csv", L::LongLived, "equipment grade", {"CostBao", "CostJuan"}, false},
      {"TianShuXiaoGuo.csv", L::LongLived, "meridian level", {"Act", "Def", "Hp"}, true},
      {"ShenQiConfig.csv", L::LongLived, "artifact id",
       {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun",
        "Qiyuan", "Jingyan", "Cost", "Color", "ZhangExp", "KPI", "Name"},
       true},
      {"MiJiConfig.csv", L::LongLived, "manual id",
       {"Color", "ZhangExp", "KPI", "MubiaoType1", "MubiaoType2", "XiaoGuoType1", "XiaoGuoType2", "XiaoGuoBu1",
        "XiaoGuoBu2", "BuffTime1", "BuffTime2", "Cost", "ChuFaBu", "Name", "SkillDes0"},
       true},
      {"ShenQiLevelConfig.csv", L::LongLived, "artifact level",
       {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun",
        "Qiyuan", "Jingyan"},
       false},
      {"QiYuanBase.csv", L::LongLived, "fortune id", {"QiXiaoGuo", "QiColor", "QiXiaoGuBei", "QiName"}, true},
      {"QiYuanXiaoGuo.csv", L::LongLived, "fortune level",
       {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble"}, false},

      {"CharpterNameConfig.csv", L::PerUse, "chapter", {"Name"}, false},
      {"DialogConfig.csv", L::Screen, "dialogue line", {"LID", "RID", "LorR", "Name", "Content"}, false},
      {"DiXiaChengCardBonus.csv", L::PerUse, "candidate hero reward", {"CardID", "UnLockID"}, true},
      {"DiXiaChengMiJiBonus.csv", L::PerUse, "candidate manual reward", {"JueID", "UnLockID", "YuanBao"}, true},
      {"DiXiaChengZhuangBeiBonus.csv", L::PerUse, "candidate artifact reward", {"ShenID", "UnLockID", "YuanBao"}, true},
      {"DiXiaChengExpBonus.csv", L::PerUse, "dungeon data level", {"Exp"}, false},
      {"DiXiaChengFuBenZhanLiConfig.csv", L::PerUse, "dungeon data level", {"ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"},
       false},
      {"JiJinConfig.csv", L::ScreenAndPerUse, "fund step", {"Level", "Yuanbao"}, true},
      {"JingYingBaoXiangBonus.csv", L::PerUse, "elite chapter chest",
       {"JuanZhouID1", "JuanZhouID2", "JuanZhouID3", "JuanNum1", "JuanNum2", "JuanNum3", "YuanBao"}, false},
      {"JingYingFuBenSuiPian.csv", L::Screen, "elite chapter", {"CardID1", "DiaoGai1", "CardID2", "DiaoGai2"}, false},
      {"JingYingFuBenZhanLiConfig.csv", L::PerUse, "elite level", {"ZhanLi"}, false},
      {"LevelEnemyIDConfig.csv", L::PerUse, "enemy entry", {"ID"}, true},
      {"LevelGuaiWuSeqConfig.csv", L::PerUse, "level", {"SeqNo%i"}, false},
      {"MeiRiRenWuConfig.csv", L::ScreenAndPerUse, "daily quest type 1 to 10",
       {"Targetnumber", "Jifen", "Level", "Yinliang", "ItemName"}, false},
      {"QiJuZhanLiConfig.csv", L::PerUse, "chess floor", {"Zhan"}, false},
      {"QiYuanExp.csv", L::PerUse, "fortune level", {"Color%i"}, false},
      {"RiChangFuBenJiangLi.csv", L::PerUse, "daily dungeon difficulty",
       {"Yinliang", "PlayerExp", "Jingyandan", "Yuanbao"}, false},
      {"RiChangFuBenZhanLi.csv", L::PerUse, "difficulty 1 to 7", {"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"}, false},
      {"ShenQiMiJiLevelUpCost.csv", L::PerUse, "artifact or manual level", {"SUMEXP", "CostEXP"}, false},
      {"SkillLevelUpCost.csv", L::Screen, "star-skill level", {"Star%i"}, false},
      {"TianShuChanChu.csv", L::PerUse, "main-line chapter", {"TianGet"}, false},
      {"TianShuXiaoHao.csv", L::ScreenAndPerUse, "meridian level", {"TianCost", "Yin"}, false},
      {"VIPLiBaoConfig.csv", L::Screen, "VIP welfare gift", {"YuanBao", "Yinliang", "Shengjiedan", "SuiPian"}, false},
      {"YiTongJiangHuMenPai.csv", L::ScreenAndPerUse, "sect of the conquest map",
       {"MenName", "MenZhan", "UpTime", "Yin", "QiYuan", "SanjijingyandanNum", "ShengjiedanNum", "WanNengSuiPian",
        "YuanBao"},
       true},
      {"YuanBaoQiYuFreeCards.csv", L::PerUse, "entry of the free-draw pool", {"CardID"}, true},
      {"YuanBaoQiYuOneCards.csv", L::PerUse, "entry of the single-draw pool", {"CardID"}, true},
      {"YuanBaoQiYuTenCards.csv", L::PerUse, "entry of the ten-fold draw pool", {"CardID"}, true},
      {"ZhanXiangYangZhanLi.csv", L::PerUse, "city-defence wave", {"ZhanLi"}, false},
      {"ZhuXianBaoXiangBonus.csv", L::PerUse, "main-line chapter chest", {"BaoShiID", "BaoShiNum", "Yin"}, false},
      {"ZhuXianFuBenZhanLiConfig.csv", L::PerUse, "main-line level", {"ZhanLi"}, false},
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
