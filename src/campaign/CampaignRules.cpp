/*
 * Works out the state of the main and elite lines from the level table, the player's last won
 * level and the CSV tables, and pays out star chests. campaignLine() turns a level type into the
 * numbers and table names that the other functions work with, so both lines share the same code. A
 * claimed chest is itself a row of the level table, under a level type of its own:
 * claimChapterChest() writes it together with the grants, and chestClaimed() later finds it. The
 * scroll, gem, card and VIP tables are globals that must be loaded before these functions run.
 */
#include "src/campaign/CampaignRules.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"
#include "src/rules/RuleSql.h"

using core::textf;
using rules::sql::cellInt;

namespace GameDataHelper {

namespace {

constexpr const char* kChapterNames = "CharpterNameConfig.csv";
constexpr const char* kLevelEnemies = "LevelEnemyIDConfig.csv";
// The elite level a chapter of the elite line needs.
constexpr int kEliteEntryLevel = 15;

// Column positions of "select *" on the level table.
enum LevelColumn { kLevelLevel = 2, kLevelStargot = 3, kLevelTodaycount = 5, kLevelTotalcount = 6 };

struct LevelRecord {
  int stars = 0, today = 0, total = 0;
};

// The records of a line's levels first..last, by level number; a level
// without a record reads as zeros.
std::map<int, LevelRecord> levelRecords(int levelType, int first, int last, int playerId) {
  std::map<int, LevelRecord> out;
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kLevels,
      textf("playerid=%i and leveltype=%i and level>=%i and level<=%i", playerId, levelType, first, last));
  for (const auto& row : rows) {
    LevelRecord& r = out[cellInt(row, kLevelLevel)];
    // Should a level have several rows, the best stars win, while the attempt counts come from the
    // row read last.
    r.stars = std::max(r.stars, cellInt(row, kLevelStargot));
    r.today = cellInt(row, kLevelTodaycount);
    r.total = cellInt(row, kLevelTotalcount);
  }
  return out;
}

std::string chapterName(const CSVHelper& names, int chapter) { return names.getDataByIDandTitle(chapter, "Name"); }

// The row's mere existence is the claim; an id of 0 means no such row.
bool chestClaimed(const CampaignLine& line, int chestId, int playerId) {
  return DataBaseHelper::getDataIDByConditionString(
             GameSchema::kLevels,
             textf("playerid=%i and level=%i and leveltype=%i", playerId, chestId, line.chestLevelType)) != 0;
}

// Chests of a chapter from the top of the panel down: main line 45, 30, 15
// stars (ids 3c, 3c-1, 3c-2), elite one chest of 15 (id c).
std::vector<MapChest> chapterChests(const CampaignLine& line, int chapter) {
  std::vector<MapChest> out;
  if (line.levelType == LevelType::Elite) {
    // Rank 4 belongs to the elite chest alone; the main line uses 1 to 3.
    out.push_back({chapter, 4, line.chapterStars});
    return out;
  }
  // Chapter 2 gives chest 6 (rank 3, 45 stars), chest 5 (rank 2, 30 stars) and chest 4 (rank 1, 15
  // stars).
  for (int j = 0; j < 3; ++j) out.push_back({3 * chapter - j, 3 - j, 15 * (3 - j)});
  return out;
}

// The inverse of the ids in chapterChests(): main-line chests 4, 5 and 6 give 6/3, 7/3 and 8/3,
// all chapter 2 after integer division.
int chapterOfChest(const CampaignLine& line, int chestId) {
  return line.levelType == LevelType::Elite ? chestId : (chestId + 2) / 3;
}

int chapterStars(const CampaignLine& line, int chapter, int playerId) {
  const int first = line.levelsPerChapter * (chapter - 1) + 1;
  int stars = 0;
  for (const auto& [level, r] : levelRecords(line.levelType, first, first + line.levelsPerChapter - 1, playerId))
    stars += r.stars;
  return stars;
}

// The kind of a gem (5..7) or scroll (8..10) from its class column.
int gradedKind(int base, int classId) { return base + (classId == 1 ? 0 : classId == 2 ? 1 : 2); }

// The order of the pushes is the order of the reward pop-up. The chest table names a scroll or gem
// only by id; its kind and its level (the colour column) come from that item's own table.
std::vector<Grant> chestGrants(const CampaignLine& line, int chestId) {
  CSVHelper table;
  table.openAndResolveFile(line.chestTable);
  std::vector<Grant> grants;
  if (line.levelType == LevelType::Elite) {
    grants.push_back({ResourceKind::Yuanbao, 0, table.getIntDataByIDandTitle(chestId, "YuanBao")});
    for (int k = 1; k <= 3; ++k) {
      const int scroll = table.getIntDataByIDandTitle(chestId, textf("JuanZhouID%i", k));
      grants.push_back({gradedKind(ResourceKind::AttackScroll,
                                   g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(scroll, "JuanLeibieID")),
                        g_shengjiejuanzhoucsvhelper->getIntDataByIDandTitle(scroll, "BaoColor"),
                        table.getIntDataByIDandTitle(chestId, textf("JuanNum%i", k))});
    }
  } else {
    grants.push_back({ResourceKind::Silver, 0, table.getIntDataByIDandTitle(chestId, "Yin")});
    const int gem = table.getIntDataByIDandTitle(chestId, "BaoShiID");
    grants.push_back({gradedKind(ResourceKind::AttackGem,
                                 g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(gem, "BaoShiLeibieID")),
                      g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(gem, "BaoColor"),
                      table.getIntDataByIDandTitle(chestId, "BaoShiNum")});
  }
  return grants;
}

// Player heroes have portraits; of the six enemies of an elite level the
// first such, else the sixth.
int portraitIn(const CSVHelper& enemies, int level) {
  int id = 0;
  for (int k = 1; k <= 6; ++k) {
    // Each level owns six consecutive rows: level 3 reads rows 13 to 18. When no row qualifies, id
    // still holds the sixth.
    id = enemies.getIntDataByIDandTitle((level - 1) * 6 + k, "ID");
    if (id <= 28 || (id >= 50 && id <= 63)) return id;
  }
  return id;
}

}  // namespace

CampaignLine campaignLine(int levelType) {
  if (levelType == LevelType::Elite) return {LevelType::Elite, 5, 15, LevelType::EliteChest, "JingYingBaoXiangBonus.csv"};
  return {LevelType::MainLine, 15, 45, LevelType::MainLineChest, "ZhuXianBaoXiangBonus.csv"};
}

int campaignHubTab(int levelType) {
  return levelType == LevelType::Elite || levelType == LevelType::Daily ? levelType : LevelType::MainLine;
}

int dailyBeastShown(int flag) { return flag >= 1 && flag <= 4 ? flag : 1; }

int campaignChapterShown(int chapter) { return std::clamp(chapter, 1, kCampaignChapters); }

ChapterList getChapterList(int levelType, int playerId) {
  ChapterList list;
  list.line = campaignLine(levelType);
  const int e = list.line.levelsPerChapter;
  // Only whole chapters count: 37 main-line levels won make 2 chapters. A negative level counts as
  // none.
  list.chaptersDone = std::max(0, lastWonLevel(list.line.levelType, playerId)) / e;
  // Shows the open chapter and one locked after it, but at least 5 rows and at most 50: 2 chapters
  // done give 5 rows, 6 give 8, and 49 give 50.
  const int rows = std::clamp(list.chaptersDone + 2, 5, kCampaignChapters);
  // One query covers all rows; the loop below picks each chapter's share out of the sorted map.
  const auto records = levelRecords(list.line.levelType, 1, rows * e, playerId);
  const bool levelLocked =
      list.line.levelType == LevelType::Elite && !getStatusAccordingToPlayerLevel(kEliteEntryLevel, playerId);
  CSVHelper names;
  names.openAndResolveFile(kChapterNames);
  for (int n = 1; n <= rows; ++n) {
    ChapterRow row;
    row.chapter = n;
    row.name = chapterName(names, n);
    row.firstLevel = (n - 1) * e + 1;
    row.lastLevel = n * e;
    for (auto it = records.lower_bound(row.firstLevel); it != records.end() && it->first <= row.lastLevel; ++it)
      row.stars += it->second.stars;
    // With 2 chapters done, chapter 3 is open and chapter 4 is not. The missing chapter is
    // reported ahead of the player level, which thus shows only on chapters otherwise open.
    if (n > list.chaptersDone + 1) {
      row.lock = ChapterRow::Lock::PreviousChapter;
    } else if (levelLocked) {
      row.lock = ChapterRow::Lock::PlayerLevel;
    }
    list.rows.push_back(std::move(row));
  }
  return list;
}

int eliteLevelPortrait(int level) {
  CSVHelper enemies;
  enemies.openAndResolveFile(kLevelEnemies);
  return portraitIn(enemies, level);
}

ChapterMap getChapterMap(int levelType, int chapter, int playerId) {
  ChapterMap map;
  map.line = campaignLine(levelType);
  map.chapter = campaignChapterShown(chapter);
  const int e = map.line.levelsPerChapter;
  CSVHelper names;
  names.openAndResolveFile(kChapterNames);
  map.name = chapterName(names, map.chapter);
  const int won = lastWonLevel(map.line.levelType, playerId);
  map.complete = e * map.chapter <= won;
  // With 37 levels won, chapter 3 has progress 37 - 30 = 7: indexes 0 to 6 are won, index 7 (level
  // 38) is next and the rest are locked. With 20 won the progress is -10 and every level is
  // locked; in a chapter already passed it exceeds the last index and none is.
  map.progress = won - e * (map.chapter - 1);
  const int first = e * (map.chapter - 1) + 1;
  const auto records = levelRecords(map.line.levelType, first, first + e - 1, playerId);
  CSVHelper enemies;
  if (map.line.levelType == LevelType::Elite) enemies.openAndResolveFile(kLevelEnemies);
  for (int i = 0; i < e; ++i) {
    MapLevel l;
    l.level = first + i;
    if (auto it = records.find(l.level); it != records.end()) {
      l.stars = it->second.stars;
      l.todayCount = it->second.today;
      l.totalCount = it->second.total;
    }
    map.stars += l.stars;
    l.locked = i > map.progress;
    // A level without a record has 0 of 0 attempts and so reads as exhausted.
    l.exhausted = l.todayCount >= l.totalCount;
    l.next = i == map.progress && !map.complete;
    l.sweepable = !l.next && i + 1 <= map.progress && l.stars == 3;
    if (map.line.levelType == LevelType::Elite) {
      l.portrait = portraitIn(enemies, l.level);
      l.portraitName = g_cardfactorcsvhelper->getDataByIDandTitle(l.portrait, "CardName");
    }
    map.levels.push_back(std::move(l));
  }
  map.chests = chapterChests(map.line, map.chapter);
  // Must follow the level loop, which adds up the stars. A chest below its threshold stays
  // NotReached without a query for its claim.
  for (MapChest& c : map.chests) {
    if (map.stars < c.threshold) continue;
    c.state = chestClaimed(map.line, c.id, playerId) ? MapChest::State::Claimed : MapChest::State::Claimable;
  }
  return map;
}

ChestOutcome claimChapterChest(int levelType, int chestId, int playerId, bool anyStars) {
  const CampaignLine line = campaignLine(levelType);
  const int maxChest = line.levelType == LevelType::Elite ? kCampaignChapters : 3 * kCampaignChapters;
  ChestOutcome out;
  // Main-line chests run from 1 to 150, elite chests from 1 to 50. Testing this first keeps an id
  // without a chapter away from the tables.
  if (chestId < 1 || chestId > maxChest) {
    out.result = StarChestClaim::NoSuchChest;
    return out;
  }
  // Stands outside the star test, so anyStars cannot open a chest twice.
  if (chestClaimed(line, chestId, playerId)) {
    out.result = StarChestClaim::AlreadyClaimed;
    return out;
  }
  if (!anyStars) {
    const int chapter = chapterOfChest(line, chestId);
    int threshold = line.chapterStars;
    for (const MapChest& c : chapterChests(line, chapter))
      if (c.id == chestId) threshold = c.threshold;
    if (chapterStars(line, chapter, playerId) < threshold) {
      out.result = StarChestClaim::NotEnoughStars;
      return out;
    }
  }
  out.grants = chestGrants(line, chestId);
  // Opened before the first grant, so that the goods and the claim record are kept or lost
  // together.
  DataBaseHelper::ScopedTransaction tx;
  for (Grant& g : out.grants) {
    const StoredGrant stored = grantCounted(g.kind, g.level, g.count, playerId);
    if (stored.capped) out.capped = true;
    // The store may take less than was asked for, so the count becomes what was really stored, and
    // the pop-up shows that.
    g.count = stored.count;
  }
  // Drops grants of which nothing was stored; done after the loop, because erasing inside it would
  // upset the iteration.
  std::erase_if(out.grants, [](const Grant& g) { return g.count <= 0; });
  // Writes the claim record that chestClaimed() looks for, with the chest id in place of the
  // level.
  fubenWinOneBattle(chestId, 3, line.chestLevelType, playerId);
  if (!tx.commit()) {
    eng::log("宝箱领取未能保存，宝箱:%d", chestId);
    // Nothing was kept, so the caller must not be handed goods to show.
    out.grants.clear();
    out.result = StarChestClaim::NotSaved;
    return out;
  }
  out.result = StarChestClaim::Claimed;
  return out;
}

SweepGate tenSweepGate(int levelType, int level, int playerId) {
  const CampaignLine line = campaignLine(levelType);
  SweepGate gate;
  const int id = DataBaseHelper::getDataIDByConditionString(
      GameSchema::kLevels, textf("playerid=%i and level=%i and leveltype=%i", playerId, level, line.levelType));
  const int today = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kLevels, id, "todaycount");
  const int total = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kLevels, id, "totalcount");
  // Spent attempts are reported before a VIP level that is too low, so a player lacking both is
  // told about the attempts.
  if (today >= total) {
    gate.kind = SweepGate::Kind::NoAttempts;
    return gate;
  }
  const char* column = line.levelType == LevelType::Elite ? "TenJingying" : "TenPutong";
  const int vip = DataBaseHelper::getCellIntDataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::VipLevel));
  // VIP levels start at 0 and the table's rows at 1, so VIP 3 reads row 4.
  if (g_vipcsvhelper->getIntDataByIDandTitle(vip + 1, column) == 1) return gate;
  gate.kind = SweepGate::Kind::VipTooLow;
  // Searches upward from VIP 0 and stops at the first level that allows it; if none does,
  // lowestVip keeps its -1.
  for (int u = 0; u <= kHighestVip; ++u) {
    if (g_vipcsvhelper->getIntDataByIDandTitle(u + 1, column) != 0) {
      gate.lowestVip = u;
      break;
    }
  }
  return gate;
}

int mainMapGuideToStart(int playerId) {
  static const std::pair<int, int> kGuides[] = {{1, 11}, {5, 3}, {15, 6}, {18, 7}};
  const int won = lastWonLevel(LevelType::MainLine, playerId);
  for (const auto& [progress, guide] : kGuides) {
    // Progress must match exactly: at 5 guide 3 is due, at 6 none is, even if guide 3 was never
    // finished.
    if (won == progress) return isGuideFinished(guide) ? 0 : guide;
  }
  return 0;
}

// Every type but Elite, the daily one included, reads the main-line column.
int lastWonLevel(int levelType, int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(
      GameSchema::kPlayer, playerId, levelType == LevelType::Elite ? "lastpassleveljingying" : "lastpastlevel");
}

}  // namespace GameDataHelper
