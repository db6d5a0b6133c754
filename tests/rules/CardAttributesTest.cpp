#include "RulesTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

namespace {

using rulestest::expectValues;
using rulestest::RulesTest;

// Card 1 (fixture factors Act 2, Def 1.5, Hp 10, ActLv 20, DefLv 10) at level
// 2, star 2, grade 3, of a sect-1 player with attack skill 10, rear-row skill
// 20, one rebirth and meridian level 1, standing at position 8 of line-up 1,
// weapon level 2 grade 1, hat level 1, shoes level 1.
class CardMapTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    addPlayer(1, {{"menpai", "1"}, {"skill1level", "10"}, {"skill5level", "20"}, {"zhuansheng", "1"},
                  {"jingmailevel", "1"}, {"zhenrong", "1"}});
    addCard(1, 1, {{"level", "2"}, {"starlevel", "2"}, {"pinjie", "3"}, {"companyno1", "8"}});
    setEquipment(1, 1, 1, 2, 1);
    setEquipment(1, 1, 2, 1, 0);
    setEquipment(1, 1, 4, 1, 0);
  }
};

TEST_F(CardMapTest, AttributesFollowTheRuleStepByStep) {
  // attack: 20*2=40, *1.5=60, +3*2=66, +4*2=74; fa = .15 + .2 (rear) + .1 (rebirth)
  //   -> 74*1.45 = 107.3 -> 107; weapon 30+5 -> 142; meridian +7 -> 149
  // defence: 16*1.5=24, *1.25=30, +4.5, +3 = 37.5; fd = .1 -> 41.25 -> 41; +6 -> 47
  // life: 100*10=1000, +150, +200 = 1350; *1.1 = 1485; hat 20, shoes 10 -> 1515; +50 -> 1565
  const CardDataMap m = GameDataHelper::getCardDataMap(1, 1);
  expectValues(m, {{"act", 149}, {"def", 47}, {"hp", 1565}, {"actlv", 20}, {"deflv", 10}, {"hit", 5},
                   {"hitdouble", 150}, {"jineng1", 1}, {"jineng2", 2}, {"starlevel", 2}, {"caiyun", 3},
                   {"qiyuan", 2}, {"menpaijingyan", 4}});
  EXPECT_EQ(m.size(), 15u);
  // 745 + 117.5 + 1565 + 149 + 37.25 + 23.5 = 2637.25
  EXPECT_EQ(cell("TBbbB", "zhanli", "playerid=1 and cardid=1"), 2637);
  EXPECT_EQ(GameDataHelper::getCardZhanLi(1, 1), 2637);
}

TEST_F(CardMapTest, RowBonusesFollowTheRecordedLineup) {
  // Position 8 of line-up 1, but the player's recorded line-up is 2: no
  // rear-row term, fa = .15 + .1 -> 74*1.25 = 92.5 -> 92, +35 +7.
  exec("update TAaaA set zhenrong=2 where id=1");
  EXPECT_EQ(valueOf(GameDataHelper::getCardDataMap(1, 1), "act"), 134);
}

TEST_F(CardMapTest, ArtifactAndFortunesAddTheirTerms) {
  // Artifact 1 at level 2 (factor 1.5): Act 15 flat, ActBaiFen 15 -> fa +.15,
  // ActLv 6, Hit 3, CaiYun 7.5.  Fortune 1 (kind 4, x1.5) at level 2: 20 -> fa +.3.
  // Fortune 2 (kind 1, x2) at level 2: 12 -> 24 flat attack.  Fortune 3 has a
  // kind without effect.  A worn manual only shows its id.
  const int artifact = insertRow("TShenQiMiJi", {{"playerid", "1"}, {"itemid", "1"}, {"type", "21"}, {"level", "2"},
                                                 {"hasexp", "0"}, {"sumexp", "0"}, {"color", "3"}, {"cardid", "1"}});
  const int manual = insertRow("TShenQiMiJi", {{"playerid", "1"}, {"itemid", "1"}, {"type", "22"}, {"level", "1"},
                                               {"hasexp", "0"}, {"sumexp", "0"}, {"color", "2"}, {"cardid", "1"}});
  auto fortune = [&](int id) {
    return insertRow("TQiYuan", {{"playerid", "1"}, {"qiyuanid", std::to_string(id)}, {"level", "2"}, {"hasexp", "0"},
                                 {"sumexp", "0"}, {"color", "1"}, {"cardid", "1"}, {"qiyuanpos", "1"}});
  };
  const int f1 = fortune(1), f2 = fortune(2), f3 = fortune(3);
  exec("update TBbbB set shenqiid=" + std::to_string(artifact) + ", mijiid=" + std::to_string(manual) +
       ", qiyuan1=" + std::to_string(f1) + ", qiyuan4=" + std::to_string(f2) + ", qiyuan8=" + std::to_string(f3) +
       " where cardid=1");
  const CardDataMap m = GameDataHelper::getCardDataMap(1, 1);
  // 74 * 1.9 = 140.6, +15 +24 = 179.6 -> 179; +35 +7
  expectValues(m, {{"act", 221},
                   {"actlv", 26},
                   {"hit", 8},
                   {"caiyun", 10},  // 3 + 7.5 truncated
                   {"def", 47},     // the artifact has no defence terms
                   {"shenqiid", artifact},
                   {"mijiid", manual}});
}

TEST_F(CardMapTest, StarSkillsAddTheirBonuses) {
  // star2level 1: 0.5 x Act 2 = 1 attack; star6level 2: 2 x ActLv 20 x 0.1 = 4 penetration.
  exec("update TBbbB set star2level=1, star6level=2 where cardid=1");
  const CardDataMap m = GameDataHelper::getCardDataMap(1, 1);
  EXPECT_EQ(valueOf(m, "act"), 150);  // 75 * 1.45 = 108.75 -> 108, +35 +7
  EXPECT_EQ(valueOf(m, "actlv"), 24);
}

TEST_F(CardMapTest, EachEquipmentSlotRaisesItsOwnAttribute) {
  // Level 2 grade 2 on one slot at a time (the others bare): weapon to attack,
  // hat and shoes to life, clothes to defence.
  for (int slot = 1; slot <= 4; ++slot) setEquipment(1, 1, slot, 0, 0);
  const CardDataMap bare = GameDataHelper::getCardDataMap(1, 1);
  struct Case {
    int slot;
    const char* key;
    int gain;  // level-2 buff + grade-2 buff of the slot's column
  };
  const Case cases[] = {{1, "act", 30 + 10}, {2, "hp", 40 + 12}, {3, "def", 24 + 14}, {4, "hp", 20 + 16}};
  for (const auto& c : cases) {
    for (int slot = 1; slot <= 4; ++slot) setEquipment(1, 1, slot, slot == c.slot ? 2 : 0, slot == c.slot ? 2 : 0);
    const CardDataMap m = GameDataHelper::getCardDataMap(1, 1);
    for (const char* key : {"act", "def", "hp"})
      EXPECT_EQ(valueOf(m, key) - valueOf(bare, key), std::string(key) == c.key ? c.gain : 0)
          << "slot " << c.slot << " " << key;
  }
}

TEST_F(RulesTest, CardMapSectRulesAndSkillCap) {
  // Card 2: ActLv 25, DefLv 15; sect 4 with s4 = 10 multiplies both by 1.07.
  addPlayer(1, {{"menpai", "4"}, {"skill4level", "10"}});
  addCard(1, 2);
  CardDataMap m = GameDataHelper::getCardDataMap(2, 1);
  EXPECT_EQ(valueOf(m, "actlv"), 26);  // 26.75
  EXPECT_EQ(valueOf(m, "deflv"), 16);  // 16.05

  // Sect 2, attack skill 650 counts as 500: fa = 5.0.
  // Card 2 attack at level 1 star 1 grade 0: 10*1.5 = 15, +2*1.5 = 18 -> x6 = 108.
  exec("update TAaaA set menpai=2, skill1level=650, skill4level=0 where id=1");
  EXPECT_EQ(valueOf(GameDataHelper::getCardDataMap(2, 1), "act"), 108);
}

TEST_F(RulesTest, CardMapWithoutRowsUsesDefaults) {
  // No hero row and no player row: level 1, star 1, grade 0, sect 1 with no
  // skills.  Card 3: 10*1 + 2*1 = 12 attack, 8 + 1 = 9 defence, 50*5 + 10*5 = 300 life.
  const CardDataMap m = GameDataHelper::getCardDataMap(3, 7);
  expectValues(m, {{"act", 12}, {"def", 9}, {"hp", 300}, {"starlevel", 1}, {"shenqiid", 0}});
}

TEST_F(RulesTest, FullStrengthMapReadsOnlyTheTables) {
  // Level 200, star 7, grade 20 and skills at 200, on tables written here.
  std::string levels = "ID,Act,Def,Hp\n";
  std::string skills = "ID,Star2,Star3,Star4,Star6,Star7\n";
  for (int l = 1; l <= 200; ++l) {
    levels += std::to_string(l) + "," + std::to_string(10 * l) + ",0," + std::to_string(l) + "\n";
    skills += std::to_string(l) + (l == 200 ? ",2,0,0,10,0\n" : ",0,0,0,0,0\n");
  }
  setTable(g_cardlevelfactorcsvhelper, levels);
  setTable(g_otherskilllevelcsvhelper, skills);
  addPlayer(1, {{"menpai", "1"}, {"skill1level", "100"}});
  addCard(1, 3, {{"zhanli", "5"}});
  const CardDataMap m = GameDataHelper::getCardDataMapFull(3);
  // attack: 2000*1 = 2000, x(3.0+1) = 8000, +20 (grade) +14 (star) +2 (skill 2 x Act 1) = 8036
  // actlv: 10 + 10 x 10 x 0.1
  expectValues(m, {{"act", 8036}, {"actlv", 20}, {"deflv", 10}, {"starlevel", 7}});
  EXPECT_EQ(m.size(), 13u);
  EXPECT_EQ(m.count("shenqiid"), 0u);
  EXPECT_EQ(cell("TBbbB", "zhanli", "cardid=3"), 5);  // nothing written
}

TEST_F(RulesTest, PenetrationCountsTheCardsWholePoints) {
  // "ActLv" 20.9 and "DefLv" 10.8 count as 20 and 10; only the star-skill
  // bonus (which takes the cell with its fraction) adds a fraction:
  // actlv 20 + 0.6 x 20.9 x 0.1 = 21.254 -> 21 (not 20.9 + 1.254 -> 22);
  // deflv 10 + 0.5 x 10.8 x 0.1 = 10.54 -> 10 (not 11.34 -> 11).
  setTable(g_cardfactorcsvhelper, "ID,Act,Def,Hp,ActLv,DefLv\n1,1,1,1,20.9,10.8\n");
  std::string skills = "ID,Star2,Star3,Star4,Star6,Star7\n";
  for (int l = 1; l <= 200; ++l) skills += std::to_string(l) + ",0,0,0,0.6,0.5\n";
  setTable(g_otherskilllevelcsvhelper, skills);
  addPlayer(1);
  addCard(1, 1, {{"star6level", "1"}, {"star7level", "1"}});
  for (const CardDataMap& m : {GameDataHelper::getCardDataMap(1, 1), GameDataHelper::getCardDataMapFull(1)}) {
    EXPECT_EQ(valueOf(m, "actlv"), 21);
    EXPECT_EQ(valueOf(m, "deflv"), 10);
  }
}

TEST_F(RulesTest, StarSkillBonusBySlot) {
  setTable(g_otherskilllevelcsvhelper, "ID,Star2,Star3,Star4,Star6,Star7\n1,1,1,1,1,1\n2,1,1,1,1,1\n3,0.5,1,1,2.0,1\n");
  struct Case {
    int slot, level, skill, card;
    float value;
  };
  const Case cases[] = {
      {2, 0, 0, 4, 0},        // level 0: nothing
      {2, 3, 0, 4, 60},       // 0.5 x Act 120
      {6, 3, 0, 4, 8},        // 2.0 x ActLv 40 x 0.1
      {1, 1, 1, 0, 30},       // kind 2 "SkillShang" 20 x 1.5
      {5, 2, 2, 0, 66},       // kind 4 "SkillDef" 33 x 2
      {1, 2, 3, 0, 3},        // kind 7 "ChuFa" 1.5 x 2
      {1, 1, 4, 0, 0},        // kind 8: no growth
      {0, 3, 0, 4, 0},        // no such slot
      {8, 3, 0, 4, 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(GameDataHelper::getSkillLevelUpAddBuff(c.slot, c.level, c.skill, c.card), c.value)
        << "slot " << c.slot << " level " << c.level;
}

TEST_F(RulesTest, TeamPowerAndSumsOverTheLineup) {
  addPlayer(1);
  addCard(1, 1, {{"companyno1", "1"}, {"companyqiju", "3"}});
  addCard(1, 2, {{"companyno1", "5"}});
  addCard(1, 3, {{"companyno2", "2"}});
  const CardDataMap a = GameDataHelper::getCardDataMap(1, 1);
  const CardDataMap b = GameDataHelper::getCardDataMap(2, 1);
  const int64_t pa = GameDataHelper::getCardZhanLi(1, 1), pb = GameDataHelper::getCardZhanLi(2, 1);
  EXPECT_EQ(GameDataHelper::getTeamZhanLi(1, 1), pa + pb);

  const TeamDataMap team = GameDataHelper::getTeamDataMap(1, 1);
  EXPECT_EQ(team.size(), 10u);
  for (const char* key : {"act", "def", "hp", "actlv", "deflv", "hit", "hitdouble", "caiyun", "qiyuan",
                          "menpaijingyan"})
    EXPECT_EQ(valueOf(team, key), valueOf(a, key) + valueOf(b, key)) << key;
  EXPECT_EQ(team.count("jineng1"), 0u);

  // An empty line-up: power 0 and ten zeros.
  const TeamDataMap none = GameDataHelper::getTeamDataMap(3, 1);
  EXPECT_EQ(GameDataHelper::getTeamZhanLi(3, 1), 0);
  EXPECT_EQ(none.size(), 10u);
  for (const auto& [key, value] : none) EXPECT_EQ(value, 0) << key;
}

TEST_F(RulesTest, SummedLineupTakesRowBonusesOfTheRecordedOne) {
  // Card 1 stands at 8 (rear) in line-up 1 and at 3 (front) in the chess
  // line-up.  Its attack 10 x 2 + 2 x 2 = 24 gains the sect-1 rear-row 20 %
  // (28.8 -> 28) whenever line-up 1 is the recorded one, even while the chess
  // line-up is summed; with the chess line-up recorded it stands in front: 24.
  addPlayer(1, {{"menpai", "1"}, {"skill5level", "20"}, {"zhenrong", "1"}});
  addCard(1, 1, {{"companyno1", "8"}, {"companyqiju", "3"}});
  EXPECT_EQ(valueOf(GameDataHelper::getTeamDataMap(4, 1), "act"), 28);
  exec("update TAaaA set zhenrong=4 where id=1");
  EXPECT_EQ(valueOf(GameDataHelper::getTeamDataMap(4, 1), "act"), 24);
}

TEST_F(RulesTest, TeamSumsPassThe32BitRange) {
  // Nine heroes whose life alone is near the 32-bit end: the sum keeps every unit.
  setTable(g_cardlevelfactorcsvhelper, "ID,Act,Def,Hp\n1,0,0,2000000000\n");
  setTable(g_cardfactorcsvhelper, "ID,Act,Def,Hp\n1,0,0,1\n");
  addPlayer(1);
  // Nine rows of one card id, each at its own position.
  for (int p = 1; p <= 9; ++p)
    exec("insert into TBbbB(playerid,cardid,level,starlevel,pinjie,companyno1) values(1,1,1,1,0," +
         std::to_string(p) + ")");
  const TeamDataMap team = GameDataHelper::getTeamDataMap(1, 1);
  EXPECT_EQ(valueOf(team, "hp"), 9LL * 2000000000LL);
  EXPECT_EQ(GameDataHelper::getTeamZhanLi(1, 1), 9LL * 2000000000LL);
}

}  // namespace
