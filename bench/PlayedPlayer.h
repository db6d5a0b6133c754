#pragma once

// A player some weeks into the game, for the benchmarks that open screens:
// a new player's rows raised to level 100 with its sect chosen, silver,
// yuanbao and the growth goods a developing player holds (pills, gems and
// scrolls of every grade, fragments, book pieces, fortune points), every hero
// of the roster owned and developed with its four pieces, six of them in the
// first line-up wearing an artifact, a manual and fortunes, and further
// heroes, spare artifacts, manuals and fortunes as asked.  A player with
// nothing to spend would light no red dot and fill no list, and so measure
// less than a player meets.

#include <string>
#include <vector>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

namespace bench {

struct PlayedShape {
  int heroes = 80;           // owned heroes in all (roster copies past the roster's own)
  int spareFortunes = 120;   // fortunes no hero wears
  int spareItems = 60;       // artifacts and manuals no hero wears, each
};

inline void makePlayed(int player, const PlayedShape& shape = {}) {
  using core::textf;
  const std::string mine = textf("playerid=%i", player);
  std::vector<std::string> s;
  s.push_back(textf("update TAaaA set level=100, menpai=2, menpaiselected=1, skillpoint=40, skill1level=60, "
                    "skill2level=55, skill3level=50, skill4level=45, skill5level=40, jingmailevel=12, viplevel=3, "
                    "tsgotcharpter=5, qijubest=30 where id=%i",
                    player));
  s.push_back("update TBbbB set companyno1=0, companyno2=0, companyno3=0, companyqiju=0, osts=1, level=60 + (cardid % 30), starlevel=2 + (cardid % 4), pinjie=3 + (cardid % 8), "
              "star1level=40, star2level=30, suipian=cardid * 3, zhanli=100000 + cardid * 1000 where " + mine);
  s.push_back("update TFffF set level=30 + (cardid % 20), pinjie=2 + (cardid % 5) where " + mine);
  s.push_back("update TCccC set stargot=3, todaycount=1 where " + mine + " and level<=200");
  // Six heroes of the first line-up, each with an artifact, a manual and four fortunes.
  for (int p = 1; p <= 6; ++p) {
    s.push_back(textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color,cardid) "
                      "values(%i,%i,21,12,0,300,3,%i)", player, p, p));
    s.push_back(textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color,cardid) "
                      "values(%i,%i,22,9,0,200,3,%i)", player, p, p));
    std::string fortunes;
    for (int slot = 1; slot <= 4; ++slot) {
      s.push_back(textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos) "
                        "values(%i,%i,%i,0,80,3,%i,%i)", player, 1 + (p * 4 + slot) % 30, 1 + slot, p, slot));
      fortunes += textf(", qiyuan%i=(select max(id) from TQiYuan where playerid=%i and cardid=%i and qiyuanpos=%i)",
                        slot, player, p, slot);
    }
    s.push_back(textf("update TBbbB set companyno1=%i, shenqiid=(select max(id) from TShenQiMiJi where playerid=%i "
                      "and type=21 and cardid=%i), mijiid=(select max(id) from TShenQiMiJi where playerid=%i and "
                      "type=22 and cardid=%i)%s where playerid=%i and cardid=%i",
                      p, player, p, player, p, fortunes.c_str(), player, p));
  }
  for (int i = 0; i < shape.spareItems; ++i)
    for (int type : {21, 22})
      s.push_back(textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color,cardid) "
                        "values(%i,%i,%i,%i,0,100,%i,0)", player, 1 + i % 30, type, 1 + i % 20, 1 + i % 5));
  for (int i = 0; i < shape.spareFortunes; ++i)
    s.push_back(textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos) "
                      "values(%i,%i,%i,0,50,3,0,0)", player, 1 + i % 30, 1 + i % 10));
  DataBaseHelper::operateDataBaseByTransition(s);
  // Heroes past the roster: copies of its rows, each with its four pieces.
  const std::string columns =
      "playerid,cardid,level,starlevel,levelexpsum,pinjie,zhanli,suipian,osts,star1level,star2level";
  while (true) {
    const int have = DataBaseHelper::getRowCountByConditionString(GameSchema::kCards, mine);
    if (have >= shape.heroes) break;
    DataBaseHelper::executeStatement(textf("insert into TBbbB(%s) select %s from TBbbB where %s limit %i",
                                           columns.c_str(), columns.c_str(), mine.c_str(), shape.heroes - have));
  }
  DataBaseHelper::executeStatement(textf(
      "insert into TFffF(playerid,cardid,type,level,pinjie) select c.playerid,c.cardid,e.type,e.level,e.pinjie from "
      "TBbbB c join TFffF e on e.playerid=c.playerid and e.cardid=c.cardid and e.id in (select min(id) from TFffF "
      "where %s group by cardid,type) where c.%s and c.id not in (select min(id) from TBbbB where %s group by cardid)",
      mine.c_str(), mine.c_str(), mine.c_str()));
  // What a developing player holds to spend.
  GameDataHelper::playerGetResource(ResourceKind::Silver, 0, 50000000, player);
  GameDataHelper::playerGetResource(ResourceKind::Yuanbao, 0, 20000, player);
  for (int level = 1; level <= 4; ++level) GameDataHelper::playerGetResource(ResourceKind::ExpPill, level, 300, player);
  GameDataHelper::playerGetResource(ResourceKind::GradePill, 0, 400, player);
  for (int kind = ResourceKind::AttackGem; kind <= ResourceKind::LifeScroll; ++kind)
    for (int grade = 1; grade <= 12; ++grade) GameDataHelper::playerGetResource(kind, grade, 40, player);
  GameDataHelper::playerGetResource(ResourceKind::UniversalFragment, 0, 300, player);
  GameDataHelper::playerGetResource(ResourceKind::BookPieces, 0, 150, player);
  GameDataHelper::playerGetResource(ResourceKind::FortunePoints, 0, 2000, player);
  GameDataHelper::playerGetResource(ResourceKind::Points, 0, 500, player);
}

// Cuts the player's heroes down to `heroes` (the first line-up's six kept first).
inline void keepHeroes(int player, int heroes) {
  using core::textf;
  DataBaseHelper::executeStatement(textf(
      "delete from TBbbB where playerid=%i and id not in (select id from TBbbB where playerid=%i order by "
      "companyno1 is null or companyno1=0, id limit %i)",
      player, player, heroes));
}

}  // namespace bench
