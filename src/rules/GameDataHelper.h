#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/rules/RuleTypes.h"
#include "src/rules/StrZhanLiPinData.h"

// The rule book: everything the screens and the battle compute from the game
// database and the configuration tables.  Plain functions; every call reads
// the database and the tables afresh and keeps nothing between calls.  A rule
// that writes several rows does so in one scoped transaction, which joins the
// caller's when the caller has one open.
//
// The namespace is reopened by topic: a subsystem declares its own rules in
// its own header inside `namespace GameDataHelper`, so every call reads
// GameDataHelper::name(...) wherever the rule lives.  No drawing type appears
// in a rules header: the display builders are in src/ui/GameDisplay.h.
namespace GameDataHelper {
// ---- Hero attributes and combat power ----
// The card's battle attributes (also stores its power in TBbbB.zhanli).
CardDataMap getCardDataMap(int cardId, int playerId);
// The card at level 200, star 7, grade 20, every passive skill at 200; no
// database read, no write, no "shenqiid"/"mijiid".
CardDataMap getCardDataMapFull(int cardId);
int64_t getCardZhanLi(int act, int def, int hp, int actlv, int deflv, int hit);
int64_t getCardZhanLi(int cardId, int playerId);
// Sum of the power of the cards placed in a line-up (1 to 4); 0 otherwise.
int64_t getTeamZhanLi(int zhenrong, int playerId);
// The ten sums of a line-up; ten zeros for an empty or unknown line-up.
TeamDataMap getTeamDataMap(int zhenrong, int playerId);

// ---- Enemies ----
// An enemy of class 1..6 at `level` of `levelType` (LevelType).
EnemyDataMap getEnemyCardDataMap(int cardClass, int level, int levelType);
// The beast of daily level 1..28.
EnemyDataMap getRiChangEnemyCardDataMap(int level);
// A card of the opening story battle at power `zhanli`.
EnemyDataMap getStoryCardAndEnemyDataMap(int cardId, int64_t zhanli);
// Nine classes in position order (0 = empty position) of formation n.
std::vector<int> getLevelGuaiWuConfigVector(int formation);

// ---- Line-ups ----
int getZhenWeiCardId(int position, int zhenrong, int playerId);
// Nine card ids in position order, 0 for an empty position; empty outside 1..4.
std::vector<int> getZhenRongCardIds(int zhenrong, int playerId);
int getCanShangZhenShu(int playerId);
// First open position for one more hero, 0 when the line-up is full.
int getCanShangZhenZhenWei(int zhenrong, int playerId);

// ---- Grants ----
// Adds a signed count of a ResourceKind at an item level to the inventory;
// returns what the stock received (less than `count` where the yuanbao cap
// or the floor of 0 cut it; 0 for a grant refused outright).
int64_t playerGetResource(int kind, int level, int count, int playerId);
// A grant of `count` and what its stock took of it: `capped` when the yuanbao
// cap kept part (a player is told so).
struct StoredGrant {
  int count = 0;
  bool capped = false;
};
StoredGrant grantCounted(int kind, int level, int count, int playerId);
void playerGetTiLi(int count, int playerId);
// `type` 21 gives artifacts, anything else manuals.
void playerGetShenQiMiji(int itemId, int type, int count, int level, int playerId);
void playerGetQiYuan(int qiyuanId, int count, int level, int playerId);
// True when the hero was owned already and the card became fragments.
bool playerGetCard(int cardId, int starLevel, int playerId);
void playerGetCardSuiPian(int cardId, int count, int playerId);

// ---- Experience ----
// True when the player's level rose; posts "MSGNOTPLAYERLEVELUP" ("%i", old level).
bool playerGetExpIsLevelUp(int64_t exp, int playerId);
// True when the hero's level rose; posts "MSGNOTCARDLEVELUP" ("%i-%i", card, old level).
bool cardGetExpIsLevelUp(int exp, int cardId, int playerId);
// What a star skill of `slot` gains at `level` (skill id for slots 1 and 5,
// card id for the passive slots).
float getSkillLevelUpAddBuff(int slot, int level, int skillId, int cardId);

// ---- Equipment, badges, artifact texts ----
int getZhuangBeiQiangHuaCost(int slot, int level);
int64_t getZhuangBeiYiJianQiangHuaCost(int slot, int fromLevel, int toLevel);
void getPinJieIconBaoShiConfig(int grade, int& colourIndex, int& gemIndex);
std::vector<std::string> getZhuangBeiDescription(int artifactId, int level);

// ---- Gates ----
bool getStatusAccordingToPlayerLevel(int requiredLevel, int playerId);

// ---- Daily reset ----
// The whole turnover to a new day; `now` becomes the last-login time.
void resetDataRecordToNewDay(int playerId, const std::string& now);
// Today's allowances from the VIP level and membership; counts stay.
void resetAllActivityToNewDay(int playerId);
void resetAllActivityAccordingtoYongJiuHuiYuan(int playerId);
void resetAllMeiRiRenWu(int playerId);
void resetAllLevelCiShuToNewDay(int playerId);
// The home hub's new-day test: when the date of `serverNow` lies a day or
// more after the date of the last login, runs the turnover and returns true.
bool startNewDayIfDue(int playerId, const std::string& serverNow);
// Today's single or ten-fold yuanbao draws (`key` "YICHOUCISHUKEY" or
// "SHICHOUCISHUKEY").  The counts live in the settings and carry the day
// they belong to, the date of the player's last daily reset: a count of an
// earlier day reads as 0, even when a kill stopped the reset between its
// commit and the zeroing of the counts.
int getTodayDrawCount(const char* key, int playerId);
// One more draw of today (a new day starts both counts at 0); flushed.
void addTodayDrawCount(const char* key, int playerId);
// Both counts 0 for the day the player's row now stands at; flushed.
void startTodayDrawCounts(int playerId);

// ---- The protagonist's sect ----
// The protagonist's sect, 1 to 4 (0 before one is chosen).  The sect choice
// itself is the home hub's rule.
int getPlayerSect(int playerId);
// Rebirths the protagonist has made, 0 to 100.
int getPlayerRebirths(int playerId);

// ---- Quests, achievements, level records ----
void addOneTimeForMeiRiRenWu(int taskType, int playerId);
void addOneTimeForChengJiuRenWu(int taskType, int value, int playerId);
void fubenWinOneBattle(int level, int stars, int levelType, int playerId);
void resetQiJu(int playerId);
void YiTongJiangHuLevelRecordStatusUpdate(int level, int status, const std::string& startTime,
                                                 int playerId);

// ---- Spoils and dungeon loot ----
int getLevelYinLiangBaseBonus(int level, int levelType);
int getLevelExpBaseBonus(int level, int levelType);
StrZhanLiPinData getYinLiangZhanLiPin(int level, int levelType, bool due, int playerId);
StrZhanLiPinData getExpZhanLiPin(int level, int levelType, bool due, int playerId);
// Each appends the encounter's loot to g_dixiachengenemybonus.
void getDiXiaChengLevelBonus(int city, int floor, int playerId);
void getDiXiaChengBaoXiangBonus(int city, int floor, int playerId);
void getDiXiaChengQianDaiBonus(int city, int floor, int playerId);

// ---- Item level bands, stored power ----
std::vector<int> getShengJieBaoShiLevelScope(int gemLevel);
std::vector<int> getShengJieJuanZhouLevelScope(int scrollLevel);
void updateAllCardsZhanLiValue(int playerId);

}  // namespace GameDataHelper
