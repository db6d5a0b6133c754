#include "src/heroes/HeroListRules.h"

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

using core::textf;
using namespace heroes::sql;
namespace col = rules::sql;

namespace GameDataHelper {

namespace {

constexpr int kChessLineup = 4;

HeroListRow rowOf(const std::vector<std::string>& r) {
  HeroListRow row;
  row.cardId = col::cellInt(r, col::kCardCardid);
  row.level = col::cellInt(r, col::kCardLevel);
  row.starlevel = col::cellInt(r, col::kCardStarlevel);
  row.pinjie = col::cellInt(r, col::kCardPinjie);
  row.suipian = col::cellInt(r, col::kCardSuipian);
  row.qijudead = col::cellInt(r, col::kCardQijudead);
  row.zhanli = col::cellInt64(r, col::kCardZhanli);
  row.name = g_cardfactorcsvhelper->getDataByIDandTitle(row.cardId, "CardName");
  row.colourId = g_cardfactorcsvhelper->getIntDataByIDandTitle(row.cardId, "CardColorID");
  row.zhiYe = g_cardfactorcsvhelper->getIntDataByIDandTitle(row.cardId, "ZhiYe");
  row.recruitNeed = g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(1, textf("%i", row.colourId));
  return row;
}

bool setPosition(int cardId, int zhenrong, int position, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column != nullptr && setCardInt(cardId, playerId, column, position);
}

}  // namespace

bool HeroList::inLineup(int cardId) const {
  return cardId > 0 && std::find(lineupIds.begin(), lineupIds.end(), cardId) != lineupIds.end();
}

HeroList getHeroList(int mode, int zhenrong, int playerId) {
  HeroList list;
  const QueryRows rows =
      DataBaseHelper::getTableDataInfo(GameSchema::kCards, textf("playerid=%i order by zhanli desc", playerId));
  const int lineupIndex = col::lineupColumnIndex(zhenrong);
  for (const std::vector<std::string>& r : rows) {
    const bool owned = col::cellInt(r, col::kCardOsts) == 1;
    const int position = lineupIndex < 0 ? 0 : col::cellInt(r, lineupIndex);
    if (!owned) {
      list.missing.push_back(rowOf(r));
    } else if (mode == kBrowseHeroes) {
      list.owned.push_back(rowOf(r));
      if (position >= 1 && position <= 9 && list.lineupIds[position - 1] == 0)
        list.lineupIds[position - 1] = col::cellInt(r, col::kCardCardid);
    } else if (position == 0) {
      if (zhenrong == kChessLineup && col::cellInt(r, col::kCardQijudead) == 1) {
        list.fallen.push_back(rowOf(r));
      } else {
        list.owned.push_back(rowOf(r));
      }
    }
  }
  return list;
}

Recruit recruitHero(int cardId, int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kCards, cardCondition(cardId, playerId));
  if (rows.empty()) return Recruit::FragmentsShort;
  const HeroListRow row = rowOf(rows.front());
  if (col::cellInt(rows.front(), col::kCardOsts) == 1) return Recruit::AlreadyOwned;
  if (!row.canRecruit()) return Recruit::FragmentsShort;
  DataBaseHelper::ScopedTransaction tx;
  playerGetCard(cardId, 1, playerId);
  return tx.commit() ? Recruit::Recruited : Recruit::NotSaved;
}

int lineupPosition(int cardId, int zhenrong, int playerId) {
  const char* column = col::lineupColumnName(zhenrong);
  return column ? cardInt(cardId, playerId, column) : 0;
}

Join joinLineup(int cardId, int zhenrong, int playerId) {
  const int p = getCanShangZhenZhenWei(zhenrong, playerId);
  if (p < 1 || p > 9) return Join::NoRoom;
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, p, playerId);
  return tx.commit() ? Join::Joined : Join::NotSaved;
}

bool leaveLineup(int cardId, int zhenrong, int playerId) {
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, 0, playerId);
  return tx.commit();
}

bool replaceInLineup(int newcomer, int replaced, int zhenrong, int playerId) {
  const int p = lineupPosition(replaced, zhenrong, playerId);
  DataBaseHelper::ScopedTransaction tx;
  setPosition(newcomer, zhenrong, p, playerId);
  setPosition(replaced, zhenrong, 0, playerId);
  return tx.commit();
}

bool placeInLineup(int cardId, int position, int zhenrong, int playerId) {
  if (position < 1 || position > 9) return false;
  DataBaseHelper::ScopedTransaction tx;
  setPosition(cardId, zhenrong, position, playerId);
  return tx.commit();
}

}  // namespace GameDataHelper
