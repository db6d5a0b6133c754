/*
 * Builds the SQL text of the game database as lists of strings and runs none of it. The tables
 * have to exist before the rest is run, since the indexes and a new player's inserts both name
 * them. The table, index and name lists are built once, on the first call, and handed out by
 * reference, while the starting rows are built afresh for each player id. Column names are written
 * out separately in the create statements, the indexes and the inserts, so a renamed column must
 * be changed in each of them.
 */
#include "src/core/GameSchema.h"

#include <cstdio>

#include "src/core/DataBaseHelper.h"

namespace GameSchema {

namespace {

// With "if not exists" the name alone decides: a table that is already there keeps its columns, so
// a column added to a list below reaches only databases that do not have that table yet.
std::string create(const char* table, const char* columns) {
  return std::string("create table if not exists ") + table + "(" + columns + ")";
}

// The few rows standing in one line-up, so finding a line-up reads them and
// not every hero of the player.
std::string lineupIndex(const char* column) {
  // For "companyno1" this gives an index named TBbbB_player_companyno1 on (playerid,companyno1)
  // where companyno1>0. SQLite uses such a partial index only if the query's own where clause
  // implies that condition, so a read should carry "companyno1>0" itself. Cards start with 0 in
  // these columns and so stay out of the index until they get a positive value.
  return std::string("create index if not exists ") + kCards + "_player_" + column + " on " + kCards +
         "(playerid," + column + ") where " + column + ">0";
}

}  // namespace

const std::vector<std::string>& createIndexStatements() {
  // An index that already exists under the same name is left as it is, so a change of columns
  // needs a new name to reach existing databases. The equipment index shows the pattern: the wider
  // one is created first, then the one it replaces is dropped, which does nothing on a new
  // database.
  static const std::vector<std::string> statements = {
      std::string("create index if not exists ") + kCards + "_player_card on " + kCards + "(playerid,cardid)",
      // A slot's first piece of a card is found on the index alone, however
      // many copies of the card share its pieces; it serves every read by
      // player and card, so the older index on those two is dropped.
      std::string("create index if not exists ") + kEquipment + "_player_card_slot on " + kEquipment +
          "(playerid,cardid,type)",
      std::string("drop index if exists ") + kEquipment + "_player_card",
      std::string("create index if not exists ") + kLevels + "_player_type_level on " + kLevels +
          "(playerid,leveltype,level)",
      std::string("create index if not exists ") + kQiYuan + "_player_kind_level on " + kQiYuan +
          "(playerid,qiyuanid,level)",
      // The hero list's order (power, then card, then row) with what splits it
      // into sections, read from the index without a sort or a row lookup.
      std::string("create index if not exists ") + kCards + "_player_power on " + kCards +
          "(playerid,zhanli desc,cardid,id,osts,qijudead,companyno1,companyno2,companyno3,companyqiju)",
      lineupIndex("companyno1"),
      lineupIndex("companyno2"),
      lineupIndex("companyno3"),
      lineupIndex("companyqiju"),
  };
  return statements;
}

const std::vector<std::string>& createTableStatements() {
  // The player's id is a plain primary key because the caller chooses it; the other tables number
  // their own rows and, except for the guide table, point back to the player through playerid. No
  // table declares a unique constraint beyond its id, so the database itself accepts two rows for
  // the same player and card.
  static const std::vector<std::string> statements = {
      create(kPlayer,
             "id integer primary key,name text,menpai integer,level integer,expsum integer,skillpoint integer,"
             "skillpointsum integer,tili integer,jingli integer,viplevel integer,zhenrong integer,"
             "zhuansheng integer,lastpastlevel integer,lastaddtilitime text,skill1level integer,"
             "skill2level integer,skill3level integer,skill4level integer,skill5level integer,"
             "menpaiselected integer,lastpassleveljingying integer,lastdenglutime text,qijubest integer,"
             "jingmailevel integer,tsgotcharpter integer,dixiachengbest integer,lastdenglutimelocal text,"
             "xiangyangbest integer,jiaoshuitimes integer,yaoqiantimes integer,sskey text,playeruuid text,"
             "ticket integer,hasface integer"),
      create(kCards,
             "id integer primary key autoincrement,playerid integer,cardid integer,level integer,"
             "starlevel integer,levelexpsum integer,pinjie integer,companyno1 integer,companyno2 integer,"
             "companyno3 integer,zhanli integer,suipian integer,osts integer,star1level integer,"
             "star2level integer,star3level integer,star4level integer,star5level integer,star6level integer,"
             "star7level integer,companyqiju integer,qijudead integer,shenqiid integer,mijiid integer,"
             "qiyuan1 integer,qiyuan2 integer,qiyuan3 integer,qiyuan4 integer,qiyuan5 integer,"
             "qiyuan6 integer,qiyuan7 integer,qiyuan8 integer"),
      create(kLevels,
             "id integer primary key autoincrement,playerid integer,level integer,stargot integer,"
             "leveltype integer,todaycount integer,totalcount integer"),
      create(kInventory, "id integer primary key autoincrement,playerid integer,itemid integer,level integer,count integer"),
      create(kDailyCounters,
             "id integer primary key autoincrement,playerid integer,type integer,todaycount integer,"
             "totalcount integer,lastgettime text"),
      create(kEquipment,
             "id integer primary key autoincrement,playerid integer,cardid integer,type integer,level integer,"
             "pinjie integer"),
      create(kTasks,
             "id integer primary key autoincrement,playerid integer,type integer,finishnumber integer,"
             "targetnumber integer,bonusnumber integer"),
      create(kGuide, "id integer primary key autoincrement,guidenumber integer"),
      create(kShenQiMiJi,
             "id integer primary key autoincrement,playerid integer,itemid integer,type integer,level integer,"
             "hasexp integer,sumexp integer,color integer,cardid integer default 0"),
      create(kYiTongJiangHu,
             "id integer primary key autoincrement,playerid integer,level integer,status integer,"
             "starttime text,fankangtimes integer"),
      create(kQiYuan,
             "id integer primary key autoincrement,playerid integer,qiyuanid integer,level integer,"
             "hasexp integer,sumexp integer,color integer,cardid integer default 0,qiyuanpos integer default 0"),
      create(kQiYuanTemp,
             "id integer primary key autoincrement,playerid integer,qiyuanid integer,level integer,"
             "hasexp integer,sumexp integer,color integer,cardid integer"),
  };
  return statements;
}

const std::vector<std::string>& tableNames() {
  // Kept by hand in the same order as the create statements above; a new table has to be added to
  // both lists.
  static const std::vector<std::string> names = {kPlayer,   kCards,      kLevels,        kInventory,
                                                 kDailyCounters, kEquipment, kTasks,     kGuide,
                                                 kShenQiMiJi, kYiTongJiangHu, kQiYuan, kQiYuanTemp};
  return names;
}

std::vector<int> firstPlayerCardIds() {
  std::vector<int> ids;
  for (int c = 1; c <= 74; ++c) {
    // Leaves out ids 29 to 49: 1 to 28 gives 28 ids and 50 to 74 gives 25, so 53 in all.
    if (c < 29 || c > 49) ids.push_back(c);
  }
  return ids;
}

// The inserts are not repeatable. For a player id already in use the first one fails on the
// primary key, but the others would go in a second time, so a failure has to stop the rest. Six of
// the twelve tables get rows here; the others are left as they are.
std::vector<std::string> firstPlayerStatements(int playerId, const std::string& now, const std::string& idfa) {
  const std::string p = std::to_string(playerId);
  // The texts are joined straight into the SQL, so they pass through quoted(), and the inserts add
  // no quote marks of their own around them.
  const std::string quotedNow = DataBaseHelper::quoted(now);
  std::vector<std::string> out;
  // 1 player + 53 cards x 5 rows + 30 counters + 24 tasks + 1,088 level records = 1,408. It only
  // sizes the vector; a different total would still work.
  out.reserve(1408);

  // Values match columns by position, so a column added in the middle needs its value at the same
  // place. Here tili gets 240 and jingli 100, `now` goes to lastdenglutime, and `idfa` lands in
  // sskey, with playeruuid set to '0'.
  out.push_back(std::string("insert into ") + kPlayer +
                "(id,name,menpai,level,expsum,skillpoint,skillpointsum,tili,jingli,viplevel,zhenrong,zhuansheng,"
                "lastpastlevel,lastaddtilitime,skill1level,skill2level,skill3level,skill4level,skill5level,"
                "menpaiselected,lastpassleveljingying,lastdenglutime,qijubest,jingmailevel,tsgotcharpter,"
                "dixiachengbest,lastdenglutimelocal,xiangyangbest,jiaoshuitimes,yaoqiantimes,sskey,playeruuid,"
                "ticket,hasface) values(" +
                p + ",'忍界少年',1,1,0,0,0,240,100,0,1,0,0,'2017-01-01',0,0,0,0,0,0,0," + quotedNow +
                ",0,0,0,0,'2017-01-01',0,0,0," + DataBaseHelper::quoted(idfa) + ",'0',0,0)");

  for (int c : firstPlayerCardIds()) {
    const std::string card = std::to_string(c);
    // Level and starlevel start at 1 and everything after them at 0, which puts the card in no
    // line-up. The row's id is left to the database.
    out.push_back(std::string("insert into ") + kCards +
                  "(playerid,cardid,level,starlevel,levelexpsum,pinjie,companyno1,companyno2,companyno3,zhanli,"
                  "suipian,osts,star1level,star2level,star3level,star4level,star5level,star6level,star7level,"
                  "companyqiju,qijudead,shenqiid,mijiid,qiyuan1,qiyuan2,qiyuan3,qiyuan4,qiyuan5,qiyuan6,qiyuan7,"
                  "qiyuan8) values(" +
                  p + "," + card + ",1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)");
    for (int type = 1; type <= 4; ++type) {
      // Equipment refers to its card by playerid and cardid, not by the card row's id, so it can
      // be written without reading that id back. Card 50 gets types 1 to 4, each at level 0.
      out.push_back(std::string("insert into ") + kEquipment + "(playerid,cardid,type,level,pinjie) values(" + p +
                    "," + card + "," + std::to_string(type) + ",0,0)");
    }
  }
  for (int type = 1; type <= 30; ++type) {
    out.push_back(std::string("insert into ") + kDailyCounters +
                  "(playerid,type,todaycount,totalcount,lastgettime) values(" + p + "," + std::to_string(type) +
                  ",0,0," + quotedNow + ")");
  }
  for (int type = 1; type <= 24; ++type) {
    out.push_back(std::string("insert into ") + kTasks +
                  "(playerid,type,finishnumber,targetnumber,bonusnumber) values(" + p + "," + std::to_string(type) +
                  ",0,0,0)");
  }
  struct LevelRun {
    int levelType;
    int count;
  };
  // Level numbers start again at 1 for each type, so a record is found by type and level together:
  // level 5 exists under type 2 and also under type 1. The runs add up to 750 + 250 + 28 + 60 =
  // 1,088 rows.
  for (const LevelRun run : {LevelRun{2, 750}, LevelRun{1, 250}, LevelRun{3, 28}, LevelRun{9, 60}}) {
    for (int level = 1; level <= run.count; ++level) {
      out.push_back(std::string("insert into ") + kLevels +
                    "(playerid,level,stargot,leveltype,todaycount,totalcount) values(" + p + "," +
                    std::to_string(level) + ",0," + std::to_string(run.levelType) + ",0,0)");
    }
  }
  return out;
}

}  // namespace GameSchema
