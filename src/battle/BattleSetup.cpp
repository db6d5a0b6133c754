/*
 * Turns the game's tables, database rows and globals into what a battle starts from, and carries
 * the records of the fight back to them. The parameters are read from the globals first, and the
 * player's and enemy's sides are then built from them. Each builder goes from an attribute map
 * through recordFromMap to a unit stored at index position - 1, and leaves empty positions
 * untouched. During the fight the services answer the model's questions; kills and fallen chess
 * heroes are held in memory until a transaction that writes them has been committed.
 */
#include "src/battle/BattleSetup.h"

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "src/battle/BattleFormulas.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/LevelEnemies.h"

namespace battle {

namespace {

std::string cardOfPlayer(int playerId, int cardId) {
  return core::textf("playerid=%i and cardid=%i", playerId, cardId);
}

// The skill and manual tables are both read through here, so both need these numbered columns; n =
// 2 reads MubiaoType2, XiaoGuoType2 and so on.
EffectColumns effectColumns(const CSVHelper& t, int id, int n) {
  const std::string k = std::to_string(n);
  return {t.getIntDataByIDandTitle(id, "MubiaoType" + k), t.getIntDataByIDandTitle(id, "XiaoGuoType" + k),
          t.getIntDataByIDandTitle(id, "XiaoGuoBu" + k), t.getIntDataByIDandTitle(id, "BuffTime" + k)};
}

std::unique_ptr<SkillBook>& cachedBook() {
  // One pointer, empty until the first use, is shared by sharedSkillBook and resetSharedSkillBook.
  static std::unique_ptr<SkillBook> book;
  return book;
}

// A missing attribute counts as 0, and looking it up does not add it to the map.
int valueOr0(const AttributeMap& m, const char* k) {
  auto it = m.find(k);
  return it == m.end() ? 0 : it->second;
}

// Card ids by position, where 0 leaves the position empty: the player's side has card 27 on
// position 1 and nobody on 2.
constexpr int kStoryMine[9] = {27, 0, 61, 18, 17, 2, 0, 1, 0};
constexpr int kStoryEnemy[9] = {19, 0, 63, 0, 11, 0, 6, 23, 16};

}  // namespace

// Not a pure read: outside the chess floor a current line-up of 4 is set back to 1, both in the
// global and in the player's row. This has to happen before the line-up is copied below, or the
// battle would still be built with 4.
BattleParams paramsFromGlobals(int playerId) {
  BattleParams p;
  p.levelType = g_currentfubentype;
  if (p.levelType != LevelType::ChessFloor && g_currentzhenrong == 4) {
    g_currentzhenrong = 1;
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "zhenrong", "1");
  }
  // The city defence begins at wave 1 whatever level the global holds; waveReached writes the
  // global as the waves go on.
  p.level = p.levelType == LevelType::CityDefence ? 1 : g_currentlevel;
  p.chapter = g_currentchapter;
  p.lineup = g_currentzhenrong;
  p.dungeonSeq = g_dixiachengseq;
  p.dungeonDataLevel = g_dixiachengdatalevel;
  p.playerId = playerId;
  return p;
}

SkillBook skillBookFromTables(const CSVHelper& skills, const CSVHelper& manuals) {
  SkillBook book;
  // Ids start at 1 and stay below the row length, so a length of 5 fills ids 1 to 4. The manuals
  // below follow the same rule.
  for (int id = 1; id < skills.getRowLength(); ++id) {
    SkillRow r;
    r.trigger = skills.getIntDataByIDandTitle(id, "ChuFa");
    r.triggerParam = skills.getIntDataByIDandTitle(id, "ChuFaBu");
    r.levelUpId = skills.getIntDataByIDandTitle(id, "SkillLevelUpID");
    r.effect[0] = effectColumns(skills, id, 1);
    r.effect[1] = effectColumns(skills, id, 2);
    book.setSkill(id, r);
  }
  for (int id = 1; id < manuals.getRowLength(); ++id) {
    MiJiRow m;
    m.triggerParam = manuals.getFloatDataByIDandTitle(id, "ChuFaBu");
    m.effect[0] = effectColumns(manuals, id, 1);
    m.effect[1] = effectColumns(manuals, id, 2);
    m.name = manuals.getDataByIDandTitle(id, "Name");
    book.setManual(id, m);
  }
  return book;
}

const SkillBook& sharedSkillBook() {
  auto& book = cachedBook();
  // The long-lived readers do not change once loaded, so one reading serves
  // every battle of the process.
  if (!book) book = std::make_unique<SkillBook>(skillBookFromTables(*g_skillcsvhelper, *g_mijicsvhelper));
  return *book;
}

// BattleModel keeps a reference to the book it was given, so no model built on the shared book may
// still be in use when this runs. The next sharedSkillBook call reads the tables again.
void resetSharedSkillBook() { cachedBook().reset(); }

SideSetup storySide(bool isMine) {
  SideSetup side;
  const int* ids = isMine ? kStoryMine : kStoryEnemy;
  int n = 0;
  for (int p = 1; p <= 9; ++p) {
    const int id = ids[p - 1];
    if (id <= 0) continue;
    ++n;
    const int r = (p - 1) / 3;
    UnitSetup u;
    u.base = GameDataHelper::getStoryCardAndEnemyDataMap(id, isMine ? 120000 : 90000);
    u.record = recordFromMap(u.base, id, valueOr0(u.base, "jineng1"), valueOr0(u.base, "jineng2"),
                             valueOr0(u.base, "starlevel"), 0, 80);
    u.figure.kind = FigureKind::StoryCard;
    u.figure.entranceEffect = false;
    // The delay counts occupied positions, not grid positions, so gaps cause no pause. The second
    // unit, on position 3 on both sides, enters after 0.2 seconds for the player and 0.7 for the
    // enemy.
    u.figure.entranceDelay = isMine ? 0.1f * n : 0.1f * n + 0.5f;
    // The player's rows grow from 0.9 to 1.0 and the enemy's shrink from 0.85 to 0.75 as the row
    // index goes from 0 to 2.
    u.figure.restScale = isMine ? 0.9f + 0.05f * r : 0.85f - 0.05f * r;
    side.units[static_cast<size_t>(p - 1)] = u;
  }
  return side;
}

SideSetup playerSideFor(const BattleParams& prm) {
  SideSetup side;
  const std::vector<int> ids = GameDataHelper::getZhenRongCardIds(prm.lineup, prm.playerId);
  // The list is indexed by position; when it is shorter than nine, the remaining positions stay
  // empty.
  for (int p = 1; p <= 9 && p <= static_cast<int>(ids.size()); ++p) {
    const int id = ids[static_cast<size_t>(p - 1)];
    if (id <= 0) continue;
    const int r = (p - 1) / 3;
    UnitSetup u;
    u.base = GameDataHelper::getCardDataMap(id, prm.playerId);
    const int star5 = DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, "star5level",
                                                                      cardOfPlayer(prm.playerId, id));
    u.record = recordFromMap(u.base, id, valueOr0(u.base, "jineng1"), valueOr0(u.base, "jineng2"),
                             valueOr0(u.base, "starlevel"), star5);
    // The manual the hero wears, if its row is there.
    const int mijiId = valueOr0(u.base, "mijiid");
    if (mijiId > 0) {
      const QueryRows rows = DataBaseHelper::getTableDataInfo(GameSchema::kShenQiMiJi, "id=" + std::to_string(mijiId));
      // Column 4 is the highest one read, so a row needs at least five. Without such a row the
      // hero still fights, with the manual fields as recordFromMap left them.
      if (!rows.empty() && rows[0].size() > 4) {
        u.record[UnitKey::mijiitemid] = std::atoi(rows[0][2].c_str());
        u.record[UnitKey::mijilevel] = std::atoi(rows[0][4].c_str());
      }
    }
    u.figure.kind = FigureKind::Hero;
    u.figure.restScale = 0.85f + 0.05f * r;
    side.units[static_cast<size_t>(p - 1)] = u;
  }
  return side;
}

SideSetup enemySideFor(const BattleParams& prm, int level) {
  SideSetup side;
  if (prm.levelType == LevelType::Daily) {
    UnitSetup u;
    u.base = GameDataHelper::getRiChangEnemyCardDataMap(level);
    u.record = recordFromMap(u.base, 1, 71, 1, 1, 0);
    u.figure.kind = FigureKind::DailyBeast;
    u.figure.dailyLevel = level;
    u.figure.entranceDelay = 0;
    u.figure.restScale = 0;
    u.figure.entranceEffect = false;
    // Index 4 is position 5, the middle of the grid; the daily beast stands alone.
    side.units[4] = u;
    return side;
  }
  const std::vector<int> classes = GameDataHelper::getLevelGuaiWuConfigVector(
      GameDataHelper::getEnemyFormationNumber(prm.levelType, level, prm.dungeonSeq));
  // The classes have one entry per position, with 0 for empty, while the ids are a dense list with
  // one entry per enemy. The occupied positions are therefore counted before the ids are asked
  // for.
  int occupied = 0;
  for (int k : classes) occupied += k > 0 ? 1 : 0;
  // The pre-battle screen shows the heads of these same rows.
  const std::vector<int> ids = GameDataHelper::getLevelEnemyCardIds(
      GameDataHelper::getEnemyLineupNumber(prm.levelType, level, prm.dungeonDataLevel), occupied);
  // Too few ids give an empty side; this check is what keeps ids[n++] below within the list.
  if (static_cast<int>(ids.size()) < occupied) return side;
  const int enemyLv = GameDataHelper::getEnemyStrengthLevel(prm.levelType, level, prm.chapter);
  int n = 0;
  for (int p = 1; p <= 9 && p <= static_cast<int>(classes.size()); ++p) {
    const int k = classes[static_cast<size_t>(p - 1)];
    if (k <= 0) continue;
    // With classes 0, 3, 0, 5, position 2 takes ids[0] and position 4 takes ids[1]. The class and
    // strength level determine the attributes, the id determines the skills.
    const int id = ids[static_cast<size_t>(n++)];
    const int s1 = g_cardfactorcsvhelper->getIntDataByIDandTitle(id, "SkillID1");
    const int s2 = g_cardfactorcsvhelper->getIntDataByIDandTitle(id, "SkillID2");
    const int r = (p - 1) / 3;
    UnitSetup u;
    u.base = GameDataHelper::getEnemyCardDataMap(k, enemyLv, prm.levelType);
    u.record = recordFromMap(u.base, id, s1, s2, 7, 0);
    u.figure.kind = FigureKind::Enemy;
    u.figure.restScale = 0.85f - 0.05f * r;
    side.units[static_cast<size_t>(p - 1)] = u;
  }
  return side;
}

float GameBattleServices::skillLevelUpAddBuff(int slot, int level, int skillId, int cardId) {
  return GameDataHelper::getSkillLevelUpAddBuff(slot, level, skillId, cardId);
}

int GameBattleServices::star1Level(int cardId) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kCards, "star1level",
                                                         cardOfPlayer(params_.playerId, cardId));
}

SideSetup GameBattleServices::playerSide() {
  // The heroes' maps store their recomputed power: one unit for all of them.
  DataBaseHelper::ScopedTransaction unit;
  SideSetup side = playerSideFor(params_);
  unit.commit();
  return side;
}

// Opens no transaction itself; both callers do so, which keeps the achievement count and the chess
// changes together. The achievement is raised by one call per kill.
void GameBattleServices::writeRecords() {
  for (int k = 0; k < kills_; ++k) GameDataHelper::addOneTimeForChengJiuRenWu(16, 0, params_.playerId);
  for (int cardId : fallenChessHeroes_) {
    const std::string where = cardOfPlayer(params_.playerId, cardId);
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "companyqiju", "0", where);
    DataBaseHelper::updateCellDataByCondistionString(GameSchema::kCards, "qijudead", "1", where);
  }
}

// The records are forgotten only once their unit is kept: a refused commit
// leaves them for the next try.
void GameBattleServices::writeFightRecords() {
  DataBaseHelper::ScopedTransaction unit;
  writeRecords();
  if (unit.commit()) forgetRecords();
}

void GameBattleServices::writeFightRecordsWith(const std::function<void()>& result) {
  DataBaseHelper::ScopedTransaction unit;
  writeRecords();
  // The caller's result is written inside the same transaction, so it is kept or refused together
  // with the fight's records. If the callback throws, the records are not forgotten.
  result();
  if (unit.commit()) forgetRecords();
}

void GameBattleServices::forgetRecords() {
  kills_ = 0;
  fallenChessHeroes_.clear();
}

void GameBattleServices::waveReached(int wave) { g_currentlevel = wave; }

// The values are the run's totals, not increments, so they replace what the globals held.
void GameBattleServices::runTotalsChanged(int yuanbao, int silver, int exp) {
  g_zhanxygetyuanbao = yuanbao;
  g_zhanxygetyinliang = silver;
  g_zhanxygetexp = exp;
}

}  // namespace battle
