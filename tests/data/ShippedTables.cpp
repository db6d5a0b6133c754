/*
 * Describes the configuration tables the game ships with and checks their contents, adding each
 * problem found to a Checker. The specs give every table's record count and column ranges, and
 * ShippedTables loads a table the first time it is asked for and keeps it. The check functions
 * share that cache: one tests each table against its spec, the others test rules between tables,
 * the course of values over levels, and description texts. Records are numbered from 1, and
 * findings about a whole table or column are filed under record 0. A table that was not found
 * still yields a Table object, so many rules test its found flag or record count first.
 */
#include "ShippedTables.h"

#include <algorithm>
#include <set>

#include "engine/platform/FileUtils.h"

namespace datacheck {

namespace {

// The largest signed 32-bit value, which a double holds exactly. As the default upper bound it
// keeps whole numbers within what an int can take.
constexpr double kBig = 2147483647.0;

// These three builders keep the specs short. Without explicit bounds a number may run from 0 to
// kBig, so a column where zero is wrong must pass a minimum of 1. Text has no range, and its
// bounds are just 0.
Column I(const std::string& t, double min = 0, double max = kBig) { return {t, Kind::Int, min, max}; }
Column F(const std::string& t, double min = 0, double max = kBig) { return {t, Kind::Float, min, max}; }
Column T(const std::string& t) { return {t, Kind::Text, 0, 0}; }

// Gives every title the same bounds. Columns of one table with different ranges are built
// separately and put together with join.
std::vector<Column> ints(const std::vector<std::string>& titles, double min = 0, double max = kBig) {
  std::vector<Column> out;
  for (const auto& t : titles) out.push_back(I(t, min, max));
  return out;
}
std::vector<Column> floats(const std::vector<std::string>& titles, double min = 0, double max = kBig) {
  std::vector<Column> out;
  for (const auto& t : titles) out.push_back(F(t, min, max));
  return out;
}
// The first list is taken by value, so it can be extended and returned without touching the
// caller's; calls can be nested to chain more than two groups.
std::vector<Column> join(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shared by the ShenQiConfig and ShenQiLevelConfig specs. checkCurves spells out the same thirteen
// titles for ShenQiLevelConfig, so a column added or renamed here has to be changed there too.
const std::vector<std::string> kAttr13 = {"Act",   "Def", "Hp",        "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv",
                                          "DefLv", "Hit", "HitDouble", "CaiYun",    "Qiyuan",    "Jingyan"};

}  // namespace

// Ids 29 to 49 are left out, which makes 28 + 25 = 53 heroes. Cards in that gap still need a row,
// as checkReferences demands one for every id from 1 to 74; they just may not be handed to the
// player.
bool onRoster(int cardId) { return (cardId >= 1 && cardId <= 28) || (cardId >= 50 && cardId <= 74); }

// Each entry gives the file name, the least and greatest number of records, and the columns to
// check. Equal counts pin the table's length, while 1 << 30 in practice leaves it open upwards.
// The list is built once, by a lambda run when the static is initialised, so the returned
// reference stays valid for the rest of the program.
const std::vector<TableSpec>& shippedTableSpecs() {
  static const std::vector<TableSpec> specs = [] {
    std::vector<TableSpec> s = {
        // The 24 tables loaded at start.
        {"CardFactorConfig.csv",
         74,
         1 << 30,
         {T("CardName"), I("ZhiYe", 1, 4), I("CardColorID", 80, 100), F("Act", 0.8, 2.0), F("Def", 0.8, 2.0),
          F("Hp", 0.8, 2.0), I("ActLv", 0, 30), I("DefLv", 0, 30), I("Hit", 5, 25), I("HitDouble", 150, 200),
          I("CaiYun", 0, 10), I("Qiyuan", 0, 10), I("Jingyan", 0, 10), I("SkillID1", 1), I("SkillID2", 1),
          T("YinXiao")}},
        {"CardLevelFactorConfig.csv", 300, 300, ints({"Act", "Def", "Hp"}, 1)},
        {"CardLevelUpExpConfig.csv", 300, 300, ints({"SumExp", "NextExp"}, 1)},
        {"CardColorFactorConfig.csv", 20, 20, ints({"Act", "Def", "Hp"}, 1)},
        {"CardStarFactorConfig.csv", 7, 7,
         join(ints({"Act", "Def", "Hp"}, 0), floats({"ActAdd", "DefAdd", "HpAdd"}, 0, 1.5))},
        {"PlayerLevelUpExpConfig.csv", 300, 300, ints({"SumExp", "NextExp"}, 1)},
        {"CardStarLevelUpCostConfig.csv", 7, 7, ints({"80", "85", "90", "95", "100"}, 1)},
        {"CardPinJieLevelUpCost.csv", 20, 20, ints({"CostBaoshi", "CostDan"}, 1)},
        {"OneFiveSkillLevelFactorConfig.csv", 300, 1 << 30,
         join(ints({"ReHp", "SkillShang", "SkillDef", "SkillAck"}), {F("ChuFa", 0, 60)})},
        {"OtherSkillLevelFactorConfig.csv", 300, 1 << 30, floats({"Star2", "Star3", "Star4", "Star6", "Star7"})},
        {"ShenJieBaoShiConfig.csv", 60, 60, {I("BaoShiLeibieID", 1, 3), I("BaoColor", 1, 20)}},
        {"ShenJieJuanZhouConfig.csv", 60, 60, {I("JuanLeibieID", 1, 3), I("BaoColor", 1, 20)}},
        {"SkillConfig.csv",
         148,
         1 << 30,
         {I("ChuFa", 1, 14), I("ChuFaBu", 0, 100), I("MubiaoType1", 1, 13), I("MubiaoType2", 0, 13),
          I("XiaoGuoType1", 1, 16), I("XiaoGuoType2", 0, 16), I("XiaoGuoBu1", 0, 1000), I("XiaoGuoBu2", 0, 1000),
          I("BuffTime1", 0, 3), I("BuffTime2", 0, 3), I("SkillLevelUpID", 1, 7), F("SkillLevelUpXiShu", 0.1, 5),
          T("SkillName"), T("SkillDes0"), T("YinXiao")}},
        {"ZhuangBeiQiangHuaCost.csv", 300, 1 << 30, ints({"Wu", "Mao", "Yi", "Xie"}, 1)},
        {"VIPConfig.csv", 11, 11,
         join(join(ints({"VIPExp"}, 0), ints({"Tili", "Yinliang", "BuyJingying", "YaoQianShu", "ZhanRichang"}, 1, 100)),
              join({I("BuyJinengdian", -1, 100), I("ZhanQiju", 1, 100), I("ZhanDixiacheng", 1, 100),
                    I("ZhanXiangYang", 0, 100)},
                   ints({"TenPutong", "TenJingying", "JumpPutong", "JumpJingying", "JumpQiju", "JumpRichang", "SaoQiju",
                         "SaoDixiacheng", "SaoXiangyang", "XunDixiacheng"},
                        0, 1)))},
        {"ZhuangBeiLeveUpBuff.csv", 300, 1 << 30, ints({"Wu", "Mao", "Yi", "Xie"}, 1)},
        {"ZhuangBeiPinJieBuff.csv", 20, 20, ints({"Wu", "Mao", "Yi", "Xie"}, 1)},
        {"PinJieLevelUpCost.csv", 20, 20, ints({"CostBao", "CostJuan"}, 1)},
        {"TianShuXiaoGuo.csv", 104, 104, ints({"Act", "Def", "Hp"}, 1)},
        {"ShenQiConfig.csv", 20, 40,
         join(join(floats(kAttr13, 0), {F("Cost", 0.5, 3)}),
              {I("Color", 1, 5), I("ZhangExp", 1), I("KPI", 0), T("Name")})},
        {"MiJiConfig.csv",
         10,
         40,
         {I("Color", 1, 5), I("ZhangExp", 1), I("KPI", 0), I("MubiaoType1", 1, 13), I("MubiaoType2", 0, 13),
          I("XiaoGuoType1", 1, 16), I("XiaoGuoType2", 0, 16), I("XiaoGuoBu1", 0, 1000), I("XiaoGuoBu2", 0, 1000),
          I("BuffTime1", 0, 3), I("BuffTime2", 0, 3), F("Cost", 0.5, 3), F("ChuFaBu", 5, 20), T("Name"),
          T("SkillDes0")}},
        {"ShenQiLevelConfig.csv", 50, 50, floats(kAttr13, 1, 10)},
        {"QiYuanBase.csv", 25, 40, {I("QiXiaoGuo", 1, 10), I("QiColor", 1, 5), F("QiXiaoGuBei", 1, 2), T("QiName")}},
        {"QiYuanXiaoGuo.csv", 10, 10,
         ints({"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble"}, 1)},
        // The tables opened when used.
        {"CharpterNameConfig.csv", 50, 50, {T("Name")}},
        {"DialogConfig.csv", 87, 1 << 30, {I("LID", 0, 74), I("RID", 0, 74), T("LorR"), T("Name"), T("Content")}},
        {"DiXiaChengCardBonus.csv", 1, 1 << 30, {I("CardID", 1, 74), I("UnLockID", 1, 60)}},
        {"DiXiaChengMiJiBonus.csv", 1, 1 << 30, {I("JueID", 1), I("UnLockID", 1, 60), I("YuanBao", 1, 100000)}},
        {"DiXiaChengZhuangBeiBonus.csv", 1, 1 << 30, {I("ShenID", 1), I("UnLockID", 1, 60), I("YuanBao", 1, 100000)}},
        {"DiXiaChengExpBonus.csv", 305, 1 << 30, {I("Exp", 1)}},
        {"DiXiaChengFuBenZhanLiConfig.csv", 300, 1 << 30, floats({"ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"}, 1)},
        {"JiJinConfig.csv", 11, 11, {I("Level", 1, 201), I("Yuanbao", 1)}},
        {"JingYingBaoXiangBonus.csv", 50, 50,
         join(ints({"JuanZhouID1", "JuanZhouID2", "JuanZhouID3"}, 1, 60),
              join(ints({"JuanNum1", "JuanNum2", "JuanNum3"}, 1, 10), {I("YuanBao", 0, 10000)}))},
        {"JingYingFuBenSuiPian.csv",
         50,
         50,
         {I("CardID1", 1, 74), I("DiaoGai1", 1, 101), I("CardID2", 1, 74), I("DiaoGai2", 1, 101)}},
        {"JingYingFuBenZhanLiConfig.csv", 250, 250, {F("ZhanLi", 1)}},
        {"LevelEnemyIDConfig.csv", 4500, 1 << 30, {I("ID", 1, 74)}},
        {"LevelGuaiWuSeqConfig.csv", 9, 9,
         ints({"SeqNo1", "SeqNo2", "SeqNo3", "SeqNo4", "SeqNo5", "SeqNo6", "SeqNo7", "SeqNo8", "SeqNo9", "SeqNo10"}, 0,
              6)},
        {"MeiRiRenWuConfig.csv",
         10,
         10,
         {I("Targetnumber", 1, 5), I("Jifen", 1, 400), I("Level", 0, 200), I("Yinliang", 1), T("ItemName")}},
        {"QiJuZhanLiConfig.csv", 300, 300, {F("Zhan", 1)}},
        {"QiYuanExp.csv", 10, 10, ints({"Color1", "Color2", "Color3", "Color4", "Color5"}, 1)},
        {"RiChangFuBenJiangLi.csv", 28, 1 << 30, ints({"Yinliang", "PlayerExp", "Jingyandan", "Yuanbao"}, 1)},
        {"RiChangFuBenZhanLi.csv", 7, 7, floats({"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"}, 1)},
        {"ShenQiMiJiLevelUpCost.csv", 50, 50, ints({"SUMEXP", "CostEXP"}, 1)},
        {"SkillLevelUpCost.csv", 300, 1 << 30,
         ints({"Star1", "Star2", "Star3", "Star4", "Star5", "Star6", "Star7"}, 1)},
        {"TianShuChanChu.csv", 50, 50, {I("TianGet", 1)}},
        {"TianShuXiaoHao.csv", 104, 104, ints({"TianCost", "Yin"}, 1)},
        {"VIPLiBaoConfig.csv", 11, 11, ints({"YuanBao", "Yinliang", "Shengjiedan", "SuiPian"}, 0)},
        {"YiTongJiangHuMenPai.csv", 50, 50,
         join({T("MenName"), F("MenZhan", 1), I("UpTime", 1, 72), I("Yin", 5000, 100000), I("QiYuan", 100, 600)},
              {I("SanjijingyandanNum", 0, 5), I("ShengjiedanNum", 0, 10), I("WanNengSuiPian", 0, 5),
               I("YuanBao", 0, 50)})},
        {"YuanBaoQiYuFreeCards.csv", 1, 1 << 30, {I("CardID", 1, 74)}},
        {"YuanBaoQiYuOneCards.csv", 1, 1 << 30, {I("CardID", 1, 74)}},
        {"YuanBaoQiYuTenCards.csv", 1, 1 << 30, {I("CardID", 1, 74)}},
        {"ZhanXiangYangZhanLi.csv", 200, 200, {F("ZhanLi", 1)}},
        {"ZhuXianBaoXiangBonus.csv", 150, 150, {I("BaoShiID", 1, 60), I("BaoShiNum", 1, 5), I("Yin", 1)}},
        {"ZhuXianFuBenZhanLiConfig.csv", 750, 750, {F("ZhanLi", 1)}},
    };
    // The five fortune sets differ only in their number, so they share one spec. It asks only for
    // ids of at least 1; whether each id names an existing fortune is left to checkReferences.
    for (int set = 1; set <= 5; ++set) {
      s.push_back({"QiYuanSet" + std::to_string(set) + ".csv", 1, 1 << 30, {I("QiID", 1)}});
    }
    return s;
  }();
  return specs;
}

// One object for the whole process, created at the first call, so tests that read the same table
// share a single load.
ShippedTables& ShippedTables::instance() {
  static ShippedTables tables;
  return tables;
}

// Runs before any table can be loaded, because operator[] hands on bare file names that need this
// search path to be found. WUXIA_ASSETS_DIR has to be defined by the build as a path string.
ShippedTables::ShippedTables() {
  // The game finds a bare table name in its "configdata" folder.
  eng::FileUtils::getInstance()->setSearchPaths({std::string(WUXIA_ASSETS_DIR) + "/configdata"});
}

// Loads on first use and returns the cached table afterwards. The map holds pointers to the
// tables, so a reference stays valid while others are added; the checks below depend on this,
// keeping several tables in hand as they open more. The pointer is dereferenced without a test, so
// loadTable has to deliver a Table even when the file is not found.
const Table& ShippedTables::operator[](const std::string& file) {
  auto it = _tables.find(file);
  if (it == _tables.end()) it = _tables.emplace(file, loadTable(file)).first;
  return *it->second;
}

// Walks the specs, so a new table is covered here as soon as it has an entry there. Shape and
// record count are tested once for each table, then every listed column.
void checkShapeAndColumns(ShippedTables& tables, Checker& check) {
  for (const auto& spec : shippedTableSpecs()) {
    const Table& t = tables[spec.file];
    check.shape(t);
    check.records(t, spec.minRecords, spec.maxRecords);
    for (const auto& c : spec.columns) {
      // Cell (0, 0) is the first title. A byte-order mark at the start of a file would become part
      // of that title and a lookup by name would no longer match, so the first column must be one
      // the specs do not list. The row length is tested first so that an empty table is not
      // indexed.
      if (t.found && t.reader.getRowLength() > 0 && t.reader.getData(0, 0) == c.title) {
        check.add(t, 0, c.title, "a read title stands first, where a byte-order mark would corrupt it");
      }
      check.column(t, c);
    }
  }
}

namespace {

// Both ends are included. With a table of no records, inRange(1, 0) accepts nothing, so every id
// that refers to it is reported. The bounds are captured by value because the returned function
// outlives this call.
std::function<bool(int)> inRange(int lo, int hi) {
  return [lo, hi](int v) { return v >= lo && v <= hi; };
}

// The first of the twenty level thresholds at or above the level.
int tierOf(int level, const std::vector<int>& thresholds) {
  // The list must be in ascending order, since the first match wins. The result counts from 0:
  // with kGemTierEnds, level 45 passes 15 and 30 and stops at 50, giving tier 2.
  for (size_t i = 0; i < thresholds.size(); ++i) {
    if (thresholds[i] >= level) return static_cast<int>(i);
  }
  // Levels above the last threshold stay in the last tier, so the result is a usable index for any
  // non-empty list.
  return static_cast<int>(thresholds.size()) - 1;
}

// The last main-line level of each of the twenty gem tiers, ending at 750, the number of records
// in the main-line power table.
const std::vector<int> kGemTierEnds = {15,  30,  50,  70,  100, 130, 165, 200, 240, 280,
                                       320, 365, 410, 455, 500, 550, 600, 650, 700, 750};
// The same for scrolls, counted in elite levels and ending at 250, the length of the elite power
// table.
const std::vector<int> kScrollTierEnds = {4,  8,  13,  18,  25,  32,  39,  49,  59,  69,
                                          83, 97, 111, 125, 144, 163, 182, 201, 226, 250};

}  // namespace

// Tests rules that span several tables or records, which the column ranges cannot express. Most
// findings are filed under the record and column that hold the offending value, so whoever edits
// the table can go straight to it.
void checkReferences(ShippedTables& tables, Checker& check) {
  const Table& cards = tables["CardFactorConfig.csv"];
  const Table& skills = tables["SkillConfig.csv"];
  // A row with an empty CardName counts as no card, so a blank filler row does not satisfy a
  // reference. The range is tested first, so text is read only for ids that have a record.
  auto isCard = [&](int id) { return id >= 1 && id <= cards.records() && !cards.text(id, "CardName").empty(); };
  auto isSkill = [&](int id) { return id >= 1 && id <= skills.records(); };
  // Stricter than isCard: the id must also be on the roster. Enemies and dialogue portraits need
  // only a card, while anything the player receives must be a hero.
  auto isHero = [&](int id) { return isCard(id) && onRoster(id); };

  // Hero ids: every one has a card row; the ones handed to the player are on the roster.
  check.refers(tables["LevelEnemyIDConfig.csv"], "ID", isCard, "no card row");
  check.refers(tables["DialogConfig.csv"], "LID", isCard, "no card row", true);
  check.refers(tables["DialogConfig.csv"], "RID", isCard, "no card row", true);
  for (const char* pool :
       {"YuanBaoQiYuFreeCards.csv", "YuanBaoQiYuOneCards.csv", "YuanBaoQiYuTenCards.csv", "DiXiaChengCardBonus.csv"}) {
    check.refers(tables[pool], "CardID", isHero, "given to the player but not a hero of the roster");
  }
  check.refers(tables["JingYingFuBenSuiPian.csv"], "CardID1", isHero, "fragments of a hero not on the roster");
  check.refers(tables["JingYingFuBenSuiPian.csv"], "CardID2", isHero, "fragments of a hero not on the roster");
  // Heroes the guides, the chess chest and the dungeon chests name in code.
  for (int id : {1, 2, 3, 17, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 50, 51, 52, 53, 54, 60, 68, 72}) {
    if (!isHero(id)) check.add(cards, id, "CardName", "hero named by the game has no card row");
  }
  // Every card of the roster and every enemy shown by the story battle has a row.
  for (int id = 1; id <= 74; ++id) {
    // This range includes ids 29 to 49, which are not on the roster but which enemy line-ups and
    // dialogue may name.
    if (!isCard(id)) check.add(cards, id, "CardName", "card row missing");
  }

  // Skills: every card's two skills exist; the first is a rage skill, the
  // second a star-five skill; the daily beast fights with skills 71 and 1.
  const std::set<int> colours = {80, 85, 90, 95, 100};
  const Table& starCost = tables["CardStarLevelUpCostConfig.csv"];
  for (int id = 1; id <= cards.records(); ++id) {
    const int s1 = cards.integer(id, "SkillID1");
    const int s2 = cards.integer(id, "SkillID2");
    // The skill's ChuFa is read only once its row is known to exist, so a bad id gives one finding
    // here and not a second one about its kind.
    if (!isSkill(s1))
      check.add(cards, id, "SkillID1", std::to_string(s1) + " has no SkillConfig row");
    else if (skills.integer(s1, "ChuFa") != 1)
      check.add(cards, id, "SkillID1", "skill " + std::to_string(s1) + " is not a rage skill (ChuFa 1)");
    // Only the lower limit is tested here; the upper limit of 14 comes from the ChuFa range in the
    // SkillConfig spec.
    if (!isSkill(s2))
      check.add(cards, id, "SkillID2", std::to_string(s2) + " has no SkillConfig row");
    else if (skills.integer(s2, "ChuFa") < 2)
      check.add(cards, id, "SkillID2", "skill " + std::to_string(s2) + " is not a star-five skill (ChuFa 2-14)");
    const int colour = cards.integer(id, "CardColorID");
    // The colour number doubles as a column title in the star-cost table: a card of colour 90 pays
    // by the column "90". A colour therefore needs both a place in the set and a column of its
    // own.
    if (!colours.count(colour))
      check.add(cards, id, "CardColorID", std::to_string(colour) + " is not one of 80, 85, 90, 95, 100");
    else if (!starCost.hasTitle(std::to_string(colour)))
      check.add(starCost, 0, std::to_string(colour), "no star-cost column for this colour");
  }
  for (int id : {71, 1}) {
    if (!isSkill(id)) check.add(skills, id, "", "skill of the daily beast has no row");
  }
  // The row is tested again so that a skill 71 with no record is reported once, by the loop above,
  // and not also as having the wrong kind.
  if (isSkill(71) && skills.integer(71, "ChuFa") != 1)
    check.add(skills, 71, "ChuFa", "the daily beast's rage skill must be ChuFa 1");

  // Enemy line-ups: whole groups of six, and every formation places six enemies.
  const Table& enemies = tables["LevelEnemyIDConfig.csv"];
  // Six consecutive records form one line-up, so a remainder means that the last one is cut short.
  // An empty table passes here, and its length is judged by the spec's minimum count.
  if (enemies.found && enemies.records() % 6 != 0) {
    check.add(enemies, enemies.records(), "ID",
              "the last enemy line-up is not complete: records are not a multiple of six");
  }
  // Only complete line-ups are visited. Line-up b starts at record (b - 1) * 6 + 1, so the second
  // is led by record 7, and that leader must have an id from 1 to 28.
  for (int b = 1; b * 6 <= enemies.records(); ++b) {
    const int leader = enemies.integer((b - 1) * 6 + 1, "ID");
    if (leader < 1 || leader > 28)
      check.add(enemies, (b - 1) * 6 + 1, "ID",
                "line-up " + std::to_string(b) +
                    " is not led by a card of id 1-28, whose portrait the tower and dungeon show");
  }
  const Table& layouts = tables["LevelGuaiWuSeqConfig.csv"];
  // Each of the ten SeqNo columns is one formation and the nine records are its places. A value
  // above 0 marks a place as filled, and exactly six must be filled to match a line-up.
  for (int n = 1; n <= 10; ++n) {
    const std::string title = "SeqNo" + std::to_string(n);
    int placed = 0;
    for (int p = 1; p <= 9; ++p) placed += layouts.integer(p, title) > 0 ? 1 : 0;
    if (layouts.found && placed != 6)
      check.add(layouts, 0, title, "formation places " + std::to_string(placed) + " enemies, the line-ups hold six");
  }

  // Fortunes: every colour has fortunes, the sets name fortunes that exist.
  const Table& fortunes = tables["QiYuanBase.csv"];
  for (int colour = 1; colour <= 5; ++colour) {
    bool any = false;
    for (int id = 1; id <= fortunes.records(); ++id) any = any || fortunes.integer(id, "QiColor") == colour;
    // The found flag keeps a table that could not be read from being reported again for each of
    // the five colours.
    if (!any && fortunes.found)
      check.add(fortunes, 0, "QiColor", "colour " + std::to_string(colour) + " has no fortune");
  }
  for (int set = 1; set <= 5; ++set) {
    check.refers(tables["QiYuanSet" + std::to_string(set) + ".csv"], "QiID", inRange(1, fortunes.records()),
                 "no QiYuanBase row");
  }

  // Gems and scrolls: tier t owns rows 3t+1..3t+3, kinds 1-3, item level t+1;
  // the chests pay the gems and scrolls of their chapter's tier.
  for (const char* file : {"ShenJieBaoShiConfig.csv", "ShenJieJuanZhouConfig.csv"}) {
    const Table& t = tables[file];
    // The file name is turned into a std::string because comparing two char pointers would compare
    // addresses, not text.
    const std::string kind = std::string(file) == "ShenJieBaoShiConfig.csv" ? "BaoShiLeibieID" : "JuanLeibieID";
    // Both columns follow from the record number. Record 5 must have kind 4 % 3 + 1 = 2 and level
    // 4 / 3 + 1 = 2, the second item of the second tier. The chest checks below compute item rows
    // from this layout, so they mean something only while it holds.
    for (int id = 1; id <= t.records(); ++id) {
      if (t.integer(id, kind) != (id - 1) % 3 + 1) check.add(t, id, kind, "kinds must run 1, 2, 3 within each tier");
      if (t.integer(id, "BaoColor") != (id - 1) / 3 + 1)
        check.add(t, id, "BaoColor", "must be the tier's level " + std::to_string((id - 1) / 3 + 1));
    }
  }
  const Table& mainChests = tables["ZhuXianBaoXiangBonus.csv"];
  for (int id = 1; id <= mainChests.records(); ++id) {
    // Three chests belong to each chapter of 15 levels, and the chapter's last level decides the
    // tier. Chest 7 is in chapter 3, which ends at level 45; that is tier 2, so its gem must be
    // one of rows 7 to 9.
    const int t = tierOf(15 * ((id - 1) / 3 + 1), kGemTierEnds);
    const int gem = mainChests.integer(id, "BaoShiID");
    if (gem < 3 * t + 1 || gem > 3 * t + 3)
      check.add(mainChests, id, "BaoShiID",
                std::to_string(gem) + " is not a gem of the chapter's tier (rows " + std::to_string(3 * t + 1) + "-" +
                    std::to_string(3 * t + 3) + ")");
  }
  const Table& eliteChests = tables["JingYingBaoXiangBonus.csv"];
  for (int id = 1; id <= eliteChests.records(); ++id) {
    // Here one record covers a whole chapter of five elite levels. Record 5 ends at level 25,
    // which is tier 4, so all three of its scrolls must come from rows 13 to 15.
    const int t = tierOf(5 * id, kScrollTierEnds);
    for (const char* col : {"JuanZhouID1", "JuanZhouID2", "JuanZhouID3"}) {
      const int s = eliteChests.integer(id, col);
      if (s < 3 * t + 1 || s > 3 * t + 3)
        check.add(eliteChests, id, col, std::to_string(s) + " is not a scroll of the chapter's tier");
    }
  }

  // Dungeon loot: items exist; rows unlock in city order from city 1.
  check.refers(tables["DiXiaChengZhuangBeiBonus.csv"], "ShenID", inRange(1, tables["ShenQiConfig.csv"].records()),
               "no ShenQiConfig row");
  check.refers(tables["DiXiaChengMiJiBonus.csv"], "JueID", inRange(1, tables["MiJiConfig.csv"].records()),
               "no MiJiConfig row");
  for (const char* file : {"DiXiaChengZhuangBeiBonus.csv", "DiXiaChengMiJiBonus.csv", "DiXiaChengCardBonus.csv"}) {
    const Table& t = tables[file];
    // Together with the rise test below, this makes the first record the lowest unlock. Equal
    // values are allowed, since several items may unlock at the same city.
    if (t.records() >= 1 && t.integer(1, "UnLockID") != 1)
      check.add(t, 1, "UnLockID", "the first row must unlock at city 1, or city 1 drops nothing");
    check.rises(t, "UnLockID", false);
  }

  // VIP: each skip and ten-fold sweep column opens at some level and stays open.
  const Table& vip = tables["VIPConfig.csv"];
  for (const char* col : {"JumpPutong", "JumpJingying", "JumpRichang", "JumpQiju", "TenPutong", "TenJingying",
                          "SaoQiju", "SaoDixiacheng", "SaoXiangyang"}) {
    // The specs limit these columns to 0 or 1. A last record of 1 and a column that never falls
    // therefore mean that the privilege opens once and is not taken away at a higher level.
    if (vip.found && vip.integer(vip.records(), col) != 1)
      check.add(vip, vip.records(), col, "no VIP level opens this privilege");
    check.rises(vip, col, false);
  }
  if (vip.found && vip.integer(1, "VIPExp") != 0) check.add(vip, 1, "VIPExp", "VIP 0 must need no experience");

  // Daily quests: the four activity chests (800 points) can all be reached.
  const Table& quests = tables["MeiRiRenWuConfig.csv"];
  int points = 0;
  for (int id = 1; id <= quests.records(); ++id) points += quests.integer(id, "Jifen");
  if (quests.found && points < 800)
    check.add(quests, 0, "Jifen", "points sum to " + std::to_string(points) + ", the last chest needs 800");

  // The fund pays 50000 yuanbao in all.
  const Table& fund = tables["JiJinConfig.csv"];
  int fundTotal = 0;
  for (int id = 1; id <= fund.records(); ++id) fundTotal += fund.integer(id, "Yuanbao");
  // The total must match exactly: paying more than the title promises is reported as well as
  // paying less.
  if (fund.found && fundTotal != 50000)
    check.add(fund, 0, "Yuanbao", "the fund pays " + std::to_string(fundTotal) + ", its title promises 50000");

  // Dialogue: who speaks is a side, and a hero shown speaking bears its own name.
  const Table& dialog = tables["DialogConfig.csv"];
  for (int id = 1; id <= dialog.records(); ++id) {
    const std::string side = dialog.text(id, "LorR");
    if (side != "L" && side != "R") {
      check.add(dialog, id, "LorR", "\"" + side + "\" is neither L nor R");
      // The side decides which column names the speaker, so without a valid one there is nothing
      // to compare the name with.
      continue;
    }
    const int speaker = dialog.integer(id, side == "L" ? "LID" : "RID");
    // A speaker without a card row is passed over, as the LID and RID checks deal with ids. For a
    // line on side L with LID 3, Name must equal the CardName of card 3 to the letter.
    if (isCard(speaker) && dialog.text(id, "Name") != cards.text(speaker, "CardName")) {
      check.add(dialog, id, "Name",
                "\"" + dialog.text(id, "Name") + "\" speaks under the portrait of card " + std::to_string(speaker) +
                    " (" + cards.text(speaker, "CardName") + ")");
    }
  }
}

// Tests how values develop from record to record, then the sums and prices that the opening hours
// of play depend on. The price rules repeat amounts the game uses, such as 10000 silver for a
// grade step, so they must be changed together with the game.
void checkCurves(ShippedTables& tables, Checker& check) {
  const Table& cards = tables["CardFactorConfig.csv"];
  // Strictly rising: every level costs more and every level, star, grade and
  // floor makes heroes or enemies stronger.
  const std::vector<std::pair<std::string, std::vector<std::string>>> strict = {
      {"CardLevelFactorConfig.csv", {"Act", "Def", "Hp"}},
      {"CardLevelUpExpConfig.csv", {"SumExp", "NextExp"}},
      {"PlayerLevelUpExpConfig.csv", {"SumExp", "NextExp"}},
      {"CardColorFactorConfig.csv", {"Act", "Def", "Hp"}},
      {"CardStarFactorConfig.csv", {"Act", "Def", "Hp", "ActAdd", "DefAdd", "HpAdd"}},
      {"CardStarLevelUpCostConfig.csv", {"80", "85", "90", "95", "100"}},
      {"ZhuangBeiLeveUpBuff.csv", {"Wu", "Mao", "Yi", "Xie"}},
      {"ZhuangBeiPinJieBuff.csv", {"Wu", "Mao", "Yi", "Xie"}},
      {"TianShuXiaoGuo.csv", {"Act", "Def", "Hp"}},
      {"ZhuXianFuBenZhanLiConfig.csv", {"ZhanLi"}},
      {"JingYingFuBenZhanLiConfig.csv", {"ZhanLi"}},
      {"QiJuZhanLiConfig.csv", {"Zhan"}},
      {"ZhanXiangYangZhanLi.csv", {"ZhanLi"}},
      {"DiXiaChengFuBenZhanLiConfig.csv", {"ZhanLiBoss", "ZhanLiMin", "ZhanLiMax"}},
      {"YiTongJiangHuMenPai.csv", {"MenZhan"}},
      {"RiChangFuBenZhanLi.csv", {"XuanZhan", "BaiZhan", "ZhuZhan", "QingZhan"}},
      {"JiJinConfig.csv", {"Level"}},
      {"VIPConfig.csv", {"VIPExp"}},
      {"QiYuanXiaoGuo.csv", {"Act", "Def", "Hp"}},
      {"ShenQiMiJiLevelUpCost.csv", {"SUMEXP", "CostEXP"}},
  };
  // Each title is followed on its own down its table. In this list two equal neighbours already
  // count as a finding; a column that may pause belongs in the second list.
  for (const auto& [file, titles] : strict) {
    for (const auto& title : titles) check.rises(tables[file], title, true);
  }
  // Never falling: costs and bonuses that may stay level for a step.
  const std::vector<std::pair<std::string, std::vector<std::string>>> level = {
      {"CardPinJieLevelUpCost.csv", {"CostBaoshi", "CostDan"}},
      {"PinJieLevelUpCost.csv", {"CostBao", "CostJuan"}},
      {"ZhuangBeiQiangHuaCost.csv", {"Wu", "Mao", "Yi", "Xie"}},
      {"SkillLevelUpCost.csv", {"Star1", "Star2", "Star3", "Star4", "Star5", "Star6", "Star7"}},
      {"OneFiveSkillLevelFactorConfig.csv", {"ReHp", "SkillShang", "SkillDef", "SkillAck", "ChuFa"}},
      {"OtherSkillLevelFactorConfig.csv", {"Star2", "Star3", "Star4", "Star6", "Star7"}},
      {"TianShuXiaoHao.csv", {"TianCost", "Yin"}},
      {"ShenQiLevelConfig.csv",
       {"Act", "Def", "Hp", "ActBaiFen", "DefBaiFen", "HpBaiFen", "ActLv", "DefLv", "Hit", "HitDouble", "CaiYun",
        "Qiyuan", "Jingyan"}},
      {"DiXiaChengExpBonus.csv", {"Exp"}},
      {"QiYuanExp.csv", {"Color1", "Color2", "Color3", "Color4", "Color5"}},
  };
  for (const auto& [file, titles] : level) {
    for (const auto& title : titles) check.rises(tables[file], title, false);
  }
  const Table& daily = tables["RiChangFuBenJiangLi.csv"];
  for (const char* col : {"Yinliang", "PlayerExp", "Jingyandan", "Yuanbao"}) check.rises(daily, col, true, 1, 7);

  // Running totals: SumExp is the sum of NextExp up to its row.
  for (const char* file : {"CardLevelUpExpConfig.csv", "PlayerLevelUpExpConfig.csv"}) {
    const Table& t = tables[file];
    // Wider than the table's own numbers, so adding up 300 records cannot overflow even if the
    // values are badly wrong.
    long long sum = 0;
    for (int id = 1; id <= t.records(); ++id) {
      sum += t.integer(id, "NextExp");
      // With NextExp 10, 20, 30 the totals must read 10, 30, 60: a record's own step is already
      // included in its sum.
      if (t.integer(id, "SumExp") != sum) {
        check.add(t, id, "SumExp",
                  std::to_string(t.integer(id, "SumExp")) + " is not the running sum of NextExp (" +
                      std::to_string(sum) + ")");
        // One wrong step usually throws off every total after it, so only the first mismatch is
        // reported and the rest of the table is skipped.
        break;
      }
    }
  }
  const Table& itemCost = tables["ShenQiMiJiLevelUpCost.csv"];
  long long itemSum = 0;
  for (int id = 1; id <= itemCost.records(); ++id) {
    itemSum += itemCost.integer(id, "CostEXP");
    if (itemCost.integer(id, "SUMEXP") != itemSum) {
      check.add(itemCost, id, "SUMEXP", "is not the running sum of CostEXP");
      break;
    }
  }

  // The dungeon's ordinary enemies stay below the floor's boss.
  const Table& dungeon = tables["DiXiaChengFuBenZhanLiConfig.csv"];
  for (int id = 1; id <= dungeon.records(); ++id) {
    // Written as a negated comparison so that a NaN, which fails every ordering test, is reported
    // too. The two ends may be equal here, whereas the boss below must be strictly stronger than
    // the strongest ordinary enemy.
    if (!(dungeon.real(id, "ZhanLiMin") <= dungeon.real(id, "ZhanLiMax")))
      check.add(dungeon, id, "ZhanLiMin", "above ZhanLiMax");
    if (!(dungeon.real(id, "ZhanLiMax") < dungeon.real(id, "ZhanLiBoss")))
      check.add(dungeon, id, "ZhanLiMax", "not below ZhanLiBoss");
  }
  // Chess floors continue past the table by formula from 72 million at floor 301.
  const Table& chess = tables["QiJuZhanLiConfig.csv"];
  if (chess.records() >= 300 && chess.real(300, "Zhan") > 72000000.0)
    check.add(chess, 300, "Zhan", "above floor 301's 72000000, so the tower would get easier past the table");
  // The first main-line level is won by the two heroes the guide hands out.
  const Table& mainLine = tables["ZhuXianFuBenZhanLiConfig.csv"];
  if (mainLine.records() >= 1 && (mainLine.real(1, "ZhanLi") < 300 || mainLine.real(1, "ZhanLi") > 600))
    check.add(mainLine, 1, "ZhanLi", "level 1 must stand between 300 and 600 so two new heroes win it");

  // Star costs fit the guide: a hero given again at two stars can take its third.
  const Table& star = tables["CardStarLevelUpCostConfig.csv"];
  for (const char* col : {"80", "85", "90", "95", "100"}) {
    // The columns hold running totals, so the third star costs record 3 minus record 2, and a
    // duplicate at two stars is worth record 2. With totals 10 and 20 the step of 10 is just
    // covered; with 10 and 30 it is not.
    if (star.found && star.integer(3, col) - star.integer(2, col) > star.integer(2, col))
      check.add(star, 3, col, "a duplicate at two stars does not pay for the third star");
  }
  // The guide grades hero 17 at main-line level 5 and stars hero 1 up at
  // level 18 without testing the silver (10000 a grade step, 2000 a star
  // fragment); the silver of the first wins (3L + 100) and of chapter 1's
  // chests, opened on the way, pays for both.
  const Table& chapterChests = tables["ZhuXianBaoXiangBonus.csv"];
  if (chapterChests.records() >= 3 && star.found && cards.records() >= 1) {
    // Adds the silver of each win from level 1 to the given one. Five wins give 3 * 15 + 500 =
    // 545, and eighteen give 3 * 171 + 1800 = 2313.
    auto winsSilver = [](int last) {
      int sum = 0;
      for (int l = 1; l <= last; ++l) sum += 3 * l + 100;
      return sum;
    };
    const int gradeCost = 10000;
    // Only the first chest is counted at this point, so it must hold at least 10000 - 545 = 9455
    // silver.
    if (winsSilver(5) + chapterChests.integer(1, "Yin") < gradeCost) {
      check.add(chapterChests, 1, "Yin", "with five wins' silver it does not pay the guide's 10000-silver grade-up");
    }
    // Hero 1's own colour picks the cost column, so changing that card's colour also changes what
    // chapter 1 has to pay.
    const std::string colour = std::to_string(cards.integer(1, "CardColorID"));
    const int starSilver = 2000 * (star.integer(3, colour) - star.integer(2, colour));
    // By level 18 all three chests of chapter 1 count, less the grade step already paid. If they
    // held 30000 together, 2313 + 30000 - 10000 = 22313 would remain, enough for 11 fragments at
    // 2000 each.
    const int held = winsSilver(18) + chapterChests.integer(1, "Yin") + chapterChests.integer(2, "Yin") +
                     chapterChests.integer(3, "Yin") - gradeCost;
    if (held < starSilver) {
      check.add(star, 3, colour,
                "the guide's star-up of hero 1 costs " + std::to_string(starSilver) +
                    " silver, more than chapter 1 pays (" + std::to_string(held) + ")");
    }
  }
  // The first grade and the first meridian step are paid by what the guides hand out.
  const Table& grade = tables["CardPinJieLevelUpCost.csv"];
  if (grade.found && (grade.integer(1, "CostDan") > 20 || grade.integer(1, "CostBaoshi") > 5))
    check.add(grade, 1, "", "the first grade costs more than the guide's top-up (20 pills, 5 gems)");
  const Table& books = tables["TianShuXiaoHao.csv"];
  if (books.found && books.integer(1, "TianCost") > tables["TianShuChanChu.csv"].integer(1, "TianGet"))
    check.add(books, 1, "TianCost", "the first meridian step costs more book pieces than chapter 1 pays");
  // Fortune experience: a red fortune's worth stays within reach of devouring.
  const Table& fortuneExp = tables["QiYuanExp.csv"];
  for (const char* col : {"Color1", "Color2", "Color3", "Color4", "Color5"}) {
    // Compares the last level with the first: a column that starts at 50 must reach at least 150
    // in record 10.
    if (fortuneExp.found && fortuneExp.integer(10, col) < 3 * fortuneExp.integer(1, col))
      check.add(fortuneExp, 10, col, "the devour bound is under three times a new fortune's worth");
  }
  // Artifact and manual experience stays far from the 32-bit range.
  if (itemCost.records() >= 50 && itemCost.integer(50, "SUMEXP") * 3.0 > 850000.0)
    check.add(itemCost, 50, "SUMEXP", "a level-50 item of cost 3 would embody more than 850000 experience");
  // Sect loot waits: the first forty sects wait at least two hours.
  const Table& sects = tables["YiTongJiangHuMenPai.csv"];
  for (int id = 1; id <= 40 && id <= sects.records(); ++id) {
    // The column's own range admits a single hour, and halving 1 as a whole number gives 0. The
    // stricter limit covers just the first forty records, and the loop stops earlier if the table
    // is shorter.
    if (sects.integer(id, "UpTime") < 2)
      check.add(sects, id, "UpTime", "under two hours; halving it for revolts would make it zero");
  }
}

// Checks that each description text can take the kind of number its screen fills in. A skill's
// kind is not stored with the text; it follows from which cards use the skill and in which slot.
void checkDescriptions(ShippedTables& tables, Checker& check) {
  // The hero screens fill a rage skill's text with a whole number; a
  // star-five skill's with a real when its level raises its chance (growth
  // kind 7), else with a whole number.  Manual texts always take a real.
  const Table& cards = tables["CardFactorConfig.csv"];
  const Table& skills = tables["SkillConfig.csv"];
  // Both sets are filled from all cards before any skill is judged, because a later card may use
  // the same skill in the other slot. Ids without a skill record do no harm here, since the loop
  // below visits only existing records.
  std::set<int> rage, star5;
  for (int id = 1; id <= cards.records(); ++id) {
    rage.insert(cards.integer(id, "SkillID1"));
    star5.insert(cards.integer(id, "SkillID2"));
  }
  for (int id = 1; id <= skills.records(); ++id) {
    if (rage.count(id) && star5.count(id)) {
      check.add(skills, id, "SkillDes0",
                "used both as a rage and a star-five skill, whose screens fill it differently");
      // No single format would suit both screens, so testing the text against either one would
      // only add a misleading second finding.
      continue;
    }
    // Both conditions are needed: a rage skill of growth kind 7 is still filled with a whole
    // number, and so is a skill that no card uses.
    const bool real = star5.count(id) && skills.integer(id, "SkillLevelUpID") == 7;
    check.format(skills, id, "SkillDes0", real ? 'f' : 'd');
  }
  const Table& manuals = tables["MiJiConfig.csv"];
  for (int id = 1; id <= manuals.records(); ++id) check.format(manuals, id, "SkillDes0", 'f');
}

}  // namespace datacheck
