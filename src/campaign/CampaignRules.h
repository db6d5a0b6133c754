#pragma once

#include <string>
#include <vector>

// The campaign's chapters: which chapters and levels are open, their stars
// and attempts, the star chests and their claims, the ten-fold sweep's gate
// and the guides the main-line map starts.
namespace GameDataHelper {

inline constexpr int kCampaignChapters = 50;

// The shape of one of the two chaptered lines.
struct CampaignLine {
  int levelType;         // LevelType::MainLine or LevelType::Elite
  int levelsPerChapter;  // 15 or 5
  int chapterStars;      // 45 or 15
  int chestLevelType;    // the level type of the chest claim records
  const char* chestTable;
};
// Elite for LevelType::Elite, the main line for every other value.
CampaignLine campaignLine(int levelType);

// Parameter globals as the campaign's screens read them.  A tab other than
// elite or the daily dungeons shows the main line; a beast outside 1..4 is
// the first; a chapter outside 1..50 is the nearest one.
int campaignHubTab(int levelType);
int dailyBeastShown(int flag);
int campaignChapterShown(int chapter);

// ---- The hub's chapter list ----
struct ChapterRow {
  int chapter = 0;
  std::string name;
  int stars = 0;
  int firstLevel = 0, lastLevel = 0;
  enum class Lock { Open, PreviousChapter, PlayerLevel } lock = Lock::Open;
};
struct ChapterList {
  CampaignLine line{};
  int chaptersDone = 0;  // whole chapters won
  std::vector<ChapterRow> rows;
};
ChapterList getChapterList(int levelType, int playerId);

// ---- One chapter's level map ----
struct MapLevel {
  int level = 0;  // the level number, 1-based over the whole line
  int stars = 0, todayCount = 0, totalCount = 0;
  bool locked = false;     // beyond the next level to play
  bool exhausted = false;  // no attempt left today
  bool next = false;       // the level to play now (it carries the marker)
  bool sweepable = false;  // won with three stars: the ten-fold sweep
  int portrait = 0;        // elite: the hero shown for the level
  std::string portraitName;
};
struct MapChest {
  int id = 0;          // the chest's row and the level of its claim record
  int rank = 1;        // 1..3: which look it has (one rank on the elite line)
  int threshold = 0;   // stars needed
  enum class State { NotReached, Claimable, Claimed } state = State::NotReached;
};
struct ChapterMap {
  CampaignLine line{};
  int chapter = 1;
  std::string name;
  int progress = 0;     // levels of this chapter won (negative before it)
  bool complete = false;
  int stars = 0;
  std::vector<MapLevel> levels;
  std::vector<MapChest> chests;  // top to bottom
};
ChapterMap getChapterMap(int levelType, int chapter, int playerId);

// The hero an elite level shows: of its six enemies the first that is a
// player hero (ids up to 28 and 50..63), else the sixth.
int eliteLevelPortrait(int level);

// ---- Star chests ----
struct Grant {
  int kind = 0, level = 0, count = 0;  // ResourceKind, item level, count
};
enum class StarChestClaim { Claimed, AlreadyClaimed, NotEnoughStars, NoSuchChest, NotSaved };
struct ChestOutcome {
  StarChestClaim result = StarChestClaim::NotSaved;
  std::vector<Grant> grants;  // as stored, in the order the reward pop-up shows them
  bool capped = false;        // the yuanbao cap kept part of the yuanbao; the chest is claimed all the same
};
// Grants a chest of the line and records its claim, as one unit.  A chest
// pays once; `anyStars` lets the guide open the first chest before its
// stars are reached.
ChestOutcome claimChapterChest(int levelType, int chestId, int playerId, bool anyStars = false);

// ---- The ten-fold sweep ----
struct SweepGate {
  enum class Kind { Allowed, NoAttempts, VipTooLow } kind = Kind::Allowed;
  int lowestVip = -1;  // the lowest VIP level that allows it; -1 when none does
};
inline constexpr int kHighestVip = 10;
SweepGate tenSweepGate(int levelType, int level, int playerId);

// ---- Guides the main-line map starts ----
// The guide to start when the map is built now (0 for none): 11, 3, 6 or 7
// at progress 1, 5, 15 or 18 while that guide was never finished.
int mainMapGuideToStart(int playerId);
// The last level won on the main line (or, for LevelType::Elite, the elite line).
int lastWonLevel(int levelType, int playerId);

}  // namespace GameDataHelper
