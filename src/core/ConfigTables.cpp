/*
 * Builds, on first use, the list of the configuration tables and their columns, then answers
 * lookups in it. Small helpers each turn a few titles into columns of one kind, range and id
 * meaning, and operator+ strings their results together, so that an entry reads as a chain in
 * column order. The finished lists are function-local constants, and callers get references or
 * pointers into them instead of copies. The numbered fortune sets share a single entry held
 * outside the main list. No file is opened here: the entries only describe what a file should
 * hold.
 */
#include "src/core/ConfigTables.h"

#include <utility>

namespace {

using L = TableLifetime;
// Short names keep the entries below readable. Integer cells are read as atoi does, so "0.5"
// counts as 0; a column whose fractions matter needs F.
constexpr CellKind I = CellKind::Integer;
constexpr CellKind F = CellKind::Real;
// Reached only through texts(), which pairs it with kTextOnly.
constexpr CellKind T = CellKind::Text;

// The ranges the columns below keep to.
constexpr ValueRange kAmount{0};        // costs, rewards, attributes, powers, shares
// One value in the braces sets min and leaves max at its default of 1e300. So this range accepts 1
// and up, and kAmount 0 and up, with no practical ceiling.
constexpr ValueRange kPositive{1};      // needs and targets a zero would make free
constexpr ValueRange kColour{1, 5};     // artifacts, manuals and fortunes
constexpr ValueRange kYesNo{0, 1};      // VIP privileges
// One unbroken span from -1 upward: 0 and the positive counts pass as well, while -2 falls
// outside.
constexpr ValueRange kOrUnlimited{-1};  // VIP daily counts: -1 is no limit
// Empty braces keep both defaults, -1e300 to 1e300.
constexpr ValueRange kTextOnly{};       // no number is read

// Columns of one kind and range, in the order given.
std::vector<ConfigColumn> cols(CellKind kind, const std::vector<const char*>& titles, ValueRange range) {
  std::vector<ConfigColumn> out;
  // The values go in by position: title, kind, fills, fillFile, fillTitle, range. A field added to
  // ConfigColumn ahead of range would shift them. The last two fields, names and namedTable, are
  // left at None and null for recordOf and heroes to set. Only the title's pointer is stored, so a
  // title must outlive the column, as string literals do.
  for (const char* title : titles) out.push_back({title, kind, {}, nullptr, nullptr, range});
  return out;
}

std::vector<ConfigColumn> texts(const std::vector<const char*>& titles) { return cols(T, titles, kTextOnly); }

// A numbered title ("Star%i") read once for each number.
ConfigColumn numbered(const char* title, CellKind kind, std::vector<int> numbers, ValueRange range) {
  // Gives a single column, not a list, so entries wrap it in braces, and it can't be an operand of
  // operator+ as it stands. "SeqNo%i" with the numbers 1 to 10 stays one ConfigColumn that stands
  // for ten titles, SeqNo1 to SeqNo10.
  return {title, kind, std::move(numbers), nullptr, nullptr, range};
}

// An id naming a record of `table`; 0 stands for none when `noneAllowed`.
std::vector<ConfigColumn> recordOf(const char* table, const std::vector<const char*>& titles,
                                   bool noneAllowed = false) {
  // The choices are written as doubles because braces refuse to narrow a run-time int to the
  // double in ValueRange. Without noneAllowed the lowest id is 1; with it, as for LID and RID of
  // the dialogue lines, 0 passes too. The top stays open: the range alone doesn't tell whether the
  // id exists, which is what names and namedTable are for.
  std::vector<ConfigColumn> out = cols(I, titles, ValueRange{noneAllowed ? 0.0 : 1.0});
  for (ConfigColumn& c : out) {
    c.names = IdKind::RowOfTable;
    // The pointer is kept, not the text, so `table` must be a literal or something else that lasts
    // as long as the catalogue.
    c.namedTable = table;
  }
  return out;
}

// A hero handed to the player: a grant of a card without a hero row does nothing.
std::vector<ConfigColumn> heroes(const std::vector<const char*>& titles) {
  // Starts at 1 with no way to admit 0, unlike recordOf: a reward or draw entry has to name a
  // hero.
  std::vector<ConfigColumn> out = cols(I, titles, kPositive);
  for (ConfigColumn& c : out) {
    // A stricter demand than RowOfTable: the card must be in the roster as well as have a record
    // in the table named next.
    c.names = IdKind::Hero;
    c.namedTable = "CardFactorConfig.csv";
  }
  return out;
}

// The left side is taken by value and grown, so in a chain the running result is moved along and
// only the right side's columns are copied.
std::vector<ConfigColumn> operator+(std::vector<ConfigColumn> a, const std::vector<ConfigColumn>& b) {
  // Appending at the end keeps the written order. Since `a` is a separate object, adding a list to
  // itself is fine too.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shared by ShenQiConfig.csv and ShenQiLevelConfig.csv, so a title changed here changes for both.
// It is filled during start-up, so the catalogue must not be first requested from another file's
// static initialiser, which might run before this list exists.
const std::vector<const char*> kAttributes13 = {"Act",   "Def", "Hp",        "ActBaiFen", "DefBaiFen",
                                                "HpBaiFen", "ActLv", "DefLv", "Hit",     "HitDouble",
                                                "CaiYun", "Qiyuan", "Jingyan"};

// The battle's effect columns shared by skills and manuals.
std::vector<ConfigColumn> effectColumns() {
  // The first target and effect must be set, while the second of each may be 0: MubiaoType1 = 0 is
  // out of range, MubiaoType2 = 0 is not. Both share the same upper limit, so a new type code
  // means raising the pair together.
  return cols(I, {"MubiaoType1"}, {1, 13}) + cols(I, {"MubiaoType2"}, {0, 13}) +
         cols(I, {"XiaoGuoType1"}, {1, 16}) + cols(I, {"XiaoGuoType2"}, {0, 16}) +
         cols(I, {"XiaoGuoBu1", "XiaoGuoBu2", "BuffTime1", "BuffTime2"}, kAmount);
}

}  // namespace

// Each row: file, lifetime, what a record is, the columns with their ranges,
// whether the record count is read, whether a record is drawn by chance, and
// how many records the game reads by id.
const std::vector<ConfigTableEntry>& configTableCatalogue() {
  // Built once, at the first call, and kept until the program ends. The two flags before the
  // record count are plain bools given by position, so swapping them still compiles. The draw
  // pools leave the count out, which makes it 0. In CardStarLevelUpCostConfig.csv the title is
  // "%i" with no fixed numbers: it is filled from the CardColorID values of CardFactorConfig.csv,
  // so a colour of 3 there calls for a column titled "3".
  static const std::vector<ConfigTableEntry> catalogue = {
      {"CardFactorConfig.csv", L::LongLived, "hero card id",
       cols(F, {"Act", "Def", "Hp", "ActLv", "DefLv"}, kAmount) +
           cols(I, {"Hit", "HitDouble", "CaiYun", "Qiyuan", "Jingyan"}, kAmount) +
           recordOf("SkillConfig.csv", {"SkillID1", "SkillID2"}) + cols(I, {"ZhiYe"}, {1, 6}) +
           cols(I, {"CardColorID"}, kPositive) + texts({"CardName", "YinXiao"}),
       false, false, 74},
      {"CardLevelFactorConfig.csv", L::LongLived, "hero level", cols(I, {"Act", "Def", "Hp"}, kAmount), false, false,
       300},
      {"CardLevelUpExpConfig.csv", L::LongLived, "hero level", cols(I, {"SumExp", "NextExp"}, kAmount), false, false,
       300},
      {"CardColorFactorConfig.csv", L::LongLived, "hero grade", cols(I, {"Act", "Def", "Hp"}, kAmount), false, false,
       20},
      {"CardStarFactorConfig.csv", L::LongLived, "star level",
       cols(I, {"Act", "Def", "Hp"}, kAmount) + cols(F, {"ActAdd", "DefAdd", "HpAdd"}, kAmount), false, false, 7},
      {"PlayerLevelUpExpConfig.csv", L::LongLived, "player level", cols(I, {"SumExp", "NextExp"}, kAmount), false,
       false, 300},
      {"CardStarLevelUpCostConfig.csv",
       L::LongLived,
       "star level",
       {{"%i", I, {}, "CardFactorConfig.csv", "CardColorID", kAmount}},
       false,
       false,
       7},
      {"CardPinJieLevelUpCost.csv", L::LongLived, "hero grade", cols(I, {"CostBaoshi", "CostDan"}, kAmount), false,
       false, 20},
      {"OneFiveSkillLevelFactorConfig.csv", L::LongLived, "skill level",
       cols(I, {"ReHp", "SkillShang", "SkillDef", "SkillAck"}, kAmount) + cols(F, {"ChuFa"}, kAmount), false, false,
       1},
      {"OtherSkillLevelFactorConfig.csv", L::LongLived, "skill level", {numbered("Star%i", F, {2, 3, 4, 6, 7}, kAmount)},
       false, false, 1},
      {"ShenJieBaoShiConfig.csv", L::LongLived, "gem id",
       cols(I, {"BaoShiLeibieID"}, {1, 3}) + cols(I, {"BaoColor"}, {1, 20}), false, false, 60},
      {"ShenJieJuanZhouConfig.csv", L::LongLived, "scroll id",
       cols(I, {"JuanLeibieID"}, {1, 3}) + cols(I, {"BaoColor"}, {1, 20}), false, false, 60},
      {"SkillConfig.csv", L::LongLived, "skill id",
       cols(I, {"ChuFa"}, {1, 14}) + cols(I, {"ChuFaBu"}, kAmount) + effectColumns() +
           cols(I, {"SkillLevelUpID"}, {1, 7}) + cols(F, {"SkillLevelUpXiShu"}, kAmount) +
           texts({"SkillName", "SkillDes0", "YinXiao"}),
       false, false, 1},
      {"ZhuangBeiQiangHuaCost.csv", L::LongLived, "equipment level", cols(I, {"Wu", "Mao", "Yi", "Xie"}, kAmount),
       false, false, 1},
      {"VIPConfig.csv", L::LongLived, "VIP level + 1",
       cols(I, {"VIPExp", "ZhanXiangYang"}, kAmount) +
           cols(I,
                {"Tili", "Yinliang", "BuyJingying", "BuyJinengdian", "ZhanQiju", "ZhanRichang", "ZhanDixiacheng",
                 "YaoQianShu"},
                kOrUnlimited) +
           cols(I,
                {"TenPutong", "TenJingying", "JumpPutong", "JumpJingying", "JumpQiju", "JumpRichang", "SaoQiju",
                 "SaoDixiacheng", "SaoXiangyang", "XunDixiacheng"},
                kYesNo),
       false, false, 11},
      {"ZhuangBeiLeveUpBuff.csv", L::LongLived, "equipment level", cols(I, {"Wu", "Mao", "Yi", "Xie"}, kAmount), false,
       false, 1},
      {"ZhuangBeiPinJieBuff.csv", L::LongLived, "equipment grade", cols(I, {"Wu", "Mao", "Yi", "Xie"}, kAmount), false,
       false, 20},
      {"PinJieLevelUpCost.csv", L::LongLived, "equipment grade", cols(I, {"CostBao", "CostJuan"}, kAmount), false,
       false, 20},
      {"TianShuXiaoGuo.csv", L::LongLived, "meridian level", cols(I, {"Act", "Def", "Hp"}, kAmount), true, false, 1},
      {"ShenQiConfig.csv", L::LongLived, "artifact id",
       cols(F, kAttributes13, kAmount) + cols(F, {"Cost"}, kAmount) + cols(I, {"Color"}, kColour) +
           cols(I, {"ZhangExp", "KPI"}, kAmount) + texts({"Name"}),
       true, false, 1},
      {"MiJiConfig.csv", L::LongLived, "manual id",
       cols(I, {"Color"}, kColour) + cols(I, {"ZhangExp", "KPI"}, kAmount) + effectColumns() +
           cols(F, {"Cost", "ChuFaBu"}, kAmount) + texts({"Name", "SkillDes0"}),
       true, false, 1},
      {"ShenQiLevelConfig.csv", L::LongLived, "artifact level", cols(F, kAttributes13, kAmount), false, false, 50},
      {"QiYuanBase.csv", L::LongLived, "fortune id",
       cols(I, {"QiXiaoGuo"}, {1, 10}) + cols(I, {"QiColor"}, kColour) + cols(F, {"QiXiaoGuBei"}, kAmount) +
           texts({"QiName"}),
       true, false, 1},
      {"QiYuanXiaoGuo.csv", L::LongLived, "fortune level",
       cols(I, {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble"},
            kAmount),
       false, false, 10},

      {"CharpterNameConfig.csv", L::PerUse, "chapter", texts({"Name"}), false, false, 50},
      {"DialogConfig.csv", L::Screen, "dialogue line",
       recordOf("CardFactorConfig.csv", {"LID", "RID"}, true) + texts({"LorR", "Name", "Content"}), false, false, 87},
      {"DiXiaChengCardBonus.csv", L::PerUse, "candidate hero reward",
       heroes({"CardID"}) + cols(I, {"UnLockID"}, kPositive), true, false, 1},
      {"DiXiaChengMiJiBonus.csv", L::PerUse, "candidate manual reward",
       recordOf("MiJiConfig.csv", {"JueID"}) + cols(I, {"UnLockID"}, kPositive) + cols(I, {"YuanBao"}, kAmount), true,
       false, 1},
      {"DiXiaChengZhuangBeiBonus.csv", L::PerUse, "candidate artifact reward",
       recordOf("ShenQiConfig.csv", {"ShenID"}) + cols(I, {"UnLockID"}, kPositive) + cols(I, {"YuanBao"}, kAmount),
       true, false, 1},
      {"DiXiaChengExpBonus.csv", L::PerUse, "dungeon data level", cols(I, {"Exp"}, kAmount), false, false, 305},
      {"DiXiaChengFuBenZhanLiConfig.csv", L::PerUse, "dungeon data level",
       cols(F, {"ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"}, kAmount), false, false, 300},
      {"JiJinConfig.csv", L::ScreenAndPerUse, "fund step",
       cols(I, {"Level"}, kPositive) + cols(I, {"Yuanbao"}, kAmount), true, false, 11},
      {"JingYingBaoXiangBonus.csv", L::PerUse, "elite chapter chest",
       recordOf("ShenJieJuanZhouConfig.csv", {"JuanZhouID1", "JuanZhouID2", "JuanZhouID3"}) +
           cols(I, {"JuanNum1", "JuanNum2", "JuanNum3", "YuanBao"}, kAmount),
       false, false, 50},
      {"JingYingFuBenSuiPian.csv", L::Screen, "elite chapter",
       heroes({"CardID1", "CardID2"}) + cols(I, {"DiaoGai1", "DiaoGai2"}, kAmount), false, false, 50},
      {"JingYingFuBenZhanLiConfig.csv", L::PerUse, "elite level", cols(F, {"ZhanLi"}, kAmount), false, false, 250},
      {"LevelEnemyIDConfig.csv", L::PerUse, "enemy entry", recordOf("CardFactorConfig.csv", {"ID"}), true, false,
       4500},
      {"LevelGuaiWuSeqConfig.csv", L::PerUse, "level",
       {numbered("SeqNo%i", I, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 6})}, false, false, 9},
      {"MeiRiRenWuConfig.csv", L::ScreenAndPerUse, "daily quest type 1 to 10",
       cols(I, {"Targetnumber"}, kPositive) + cols(I, {"Jifen", "Level", "Yinliang"}, kAmount) + texts({"ItemName"}),
       false, false, 10},
      {"QiJuZhanLiConfig.csv", L::PerUse, "chess floor", cols(F, {"Zhan"}, kAmount), false, false, 300},
      {"QiYuanExp.csv", L::PerUse, "fortune level", {numbered("Color%i", I, {1, 2, 3, 4, 5}, kPositive)}, false, false,
       10},
      {"RiChangFuBenJiangLi.csv", L::PerUse, "daily dungeon difficulty",
       cols(I, {"Yinliang", "PlayerExp", "Jingyandan", "Yuanbao"}, kAmount), false, false, 28},
      {"RiChangFuBenZhanLi.csv", L::PerUse, "difficulty 1 to 7",
       cols(F, {"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"}, kAmount), false, false, 7},
      {"ShenQiMiJiLevelUpCost.csv", L::PerUse, "artifact or manual level",
       cols(I, {"SUMEXP"}, kAmount) + cols(I, {"CostEXP"}, kPositive), false, false, 50},
      {"SkillLevelUpCost.csv", L::Screen, "star-skill level",
       {numbered("Star%i", I, {1, 2, 3, 4, 5, 6, 7}, kAmount)}, false, false, 1},
      {"TianShuChanChu.csv", L::PerUse, "main-line chapter", cols(I, {"TianGet"}, kAmount), false, false, 50},
      {"TianShuXiaoHao.csv", L::ScreenAndPerUse, "meridian level", cols(I, {"TianCost", "Yin"}, kAmount), false, false,
       1},
      {"VIPLiBaoConfig.csv", L::Screen, "VIP welfare gift",
       cols(I, {"YuanBao", "Yinliang", "Shengjiedan", "SuiPian"}, kAmount), false, false, 11},
      {"YiTongJiangHuMenPai.csv", L::ScreenAndPerUse, "sect of the conquest map",
       texts({"MenName"}) + cols(F, {"MenZhan"}, kAmount) +
           cols(I, {"UpTime", "Yin", "QiYuan", "SanjijingyandanNum", "ShengjiedanNum", "WanNengSuiPian", "YuanBao"},
                kAmount),
       true, false, 50},
      {"YuanBaoQiYuFreeCards.csv", L::PerUse, "entry of the free-draw pool", heroes({"CardID"}), true, true},
      {"YuanBaoQiYuOneCards.csv", L::PerUse, "entry of the single-draw pool", heroes({"CardID"}), true, true},
      {"YuanBaoQiYuTenCards.csv", L::PerUse, "entry of the ten-fold draw pool", heroes({"CardID"}), true, true},
      {"ZhanXiangYangZhanLi.csv", L::PerUse, "city-defence wave", cols(F, {"ZhanLi"}, kAmount), false, false, 200},
      {"ZhuXianBaoXiangBonus.csv", L::PerUse, "main-line chapter chest",
       recordOf("ShenJieBaoShiConfig.csv", {"BaoShiID"}) + cols(I, {"BaoShiNum", "Yin"}, kAmount), false, false, 150},
      {"ZhuXianFuBenZhanLiConfig.csv", L::PerUse, "main-line level", cols(F, {"ZhanLi"}, kAmount), false, false, 750},
  };
  return catalogue;
}

// Kept out of the catalogue because its file name is a format, not a real file:
// findConfigTable("QiYuanSet1.csv") gives null, and code handling a set has to come here.
const ConfigTableEntry& qiYuanSetEntry() {
  // Leaving out noneAllowed makes 1 the lowest fortune id, so no row of a set may stand for
  // "none". The record count stays 0; the need for a data row comes from the drawnFrom flag.
  static const ConfigTableEntry entry{kQiYuanSetFileFormat, L::PerUse, "fortune of the set",
                                      recordOf("QiYuanBase.csv", {kQiYuanSetTitle}), true, true};
  return entry;
}

// Expects the bare file name in its exact case; a name with a folder in front matches nothing. The
// pointer leads into the static catalogue, so it stays valid and must not be deleted.
const ConfigTableEntry* findConfigTable(const std::string& fileName) {
  // The loop variable has to be a reference: with a copy, the address returned below would point
  // to an object gone by the time the caller uses it.
  for (const ConfigTableEntry& entry : configTableCatalogue()) {
    if (fileName == entry.fileName) return &entry;
  }
  // An unknown name is an ordinary result, so callers must test for null before using the entry.
  return nullptr;
}

// Set 3 gives "QiYuanSet3.csv". The pattern is spelled out here apart from kQiYuanSetFileFormat,
// so the two must be changed together. The number is used as given; keeping it within the sets
// that exist is up to the caller.
std::string qiYuanSetFileName(int setNumber) { return "QiYuanSet" + std::to_string(setNumber) + ".csv"; }
