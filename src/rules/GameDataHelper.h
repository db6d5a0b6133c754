#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/rules/RuleTypes.h"
#include "src/rules/StrZhanLiPinData.h"

namespace eng {
class Sprite;
struct Color4B;
}  // namespace eng

// The rule book: everything the screens and the battle compute from the game
// database and the configuration tables.  Static functions only; every call
// reads the database and the tables afresh and keeps nothing between calls.
// A rule that writes several rows does so in one scoped transaction, which
// joins the caller's when the caller has one open.
//
// Display builders, red-dot predicates and leaderboard submissions belong to
// the screen subsystems; they declare their functions in this class too and
// define them in their own folders.
class GameDataHelper {
 public:
  // ---- Hero attributes and combat power ----
  // The card's battle attributes (also stores its power in TBbbB.zhanli).
  static CardDataMap getCardDataMap(int cardId, int playerId);
  // The card at level 200, star 7, grade 20, every passive skill at 200; no
  // database read, no write, no "shenqiid"/"mijiid".
  static CardDataMap getCardDataMapFull(int cardId);
  static int64_t getCardZhanLi(int act, int def, int hp, int actlv, int deflv, int hit);
  static int64_t getCardZhanLi(int cardId, int playerId);
  // Sum of the power of the cards placed in a line-up (1 to 4); 0 otherwise.
  static int64_t getTeamZhanLi(int zhenrong, int playerId);
  // The ten sums of a line-up; ten zeros for an empty or unknown line-up.
  static TeamDataMap getTeamDataMap(int zhenrong, int playerId);

  // ---- Enemies ----
  // An enemy of class 1..6 at `level` of `levelType` (LevelType).
  static EnemyDataMap getEnemyCardDataMap(int cardClass, int level, int levelType);
  // The beast of daily level 1..28.
  static EnemyDataMap getRiChangEnemyCardDataMap(int level);
  // A card of the opening story battle at power `zhanli`.
  static EnemyDataMap getStoryCardAndEnemyDataMap(int cardId, int64_t zhanli);
  // Nine classes in position order (0 = empty position) of formation n.
  static std::vector<int> getLevelGuaiWuConfigVector(int formation);

  // ---- Line-ups ----
  static int getZhenWeiCardId(int position, int zhenrong, int playerId);
  // Nine card ids in position order, 0 for an empty position; empty outside 1..4.
  static std::vector<int> getZhenRongCardIds(int zhenrong, int playerId);
  static int getCanShangZhenShu(int playerId);
  // First open position for one more hero, 0 when the line-up is full.
  static int getCanShangZhenZhenWei(int zhenrong, int playerId);

  // ---- Grants ----
  // Adds a signed count of a ResourceKind at an item level to the inventory.
  static void playerGetResource(int kind, int level, int count, int playerId);
  static void playerGetTiLi(int count, int playerId);
  // `type` 21 gives artifacts, anything else manuals.
  static void playerGetShenQiMiji(int itemId, int type, int count, int level, int playerId);
  static void playerGetQiYuan(int qiyuanId, int count, int level, int playerId);
  // True when the hero was owned already and the card became fragments.
  static bool playerGetCard(int cardId, int starLevel, int playerId);
  static void playerGetCardSuiPian(int cardId, int count, int playerId);

  // ---- Experience ----
  // True when the player's level rose; posts "MSGNOTPLAYERLEVELUP" ("%i", old level).
  static bool playerGetExpIsLevelUp(int64_t exp, int playerId);
  // True when the hero's level rose; posts "MSGNOTCARDLEVELUP" ("%i-%i", card, old level).
  static bool cardGetExpIsLevelUp(int exp, int cardId, int playerId);
  // What a star skill of `slot` gains at `level` (skill id for slots 1 and 5,
  // card id for the passive slots).
  static float getSkillLevelUpAddBuff(int slot, int level, int skillId, int cardId);

  // ---- Equipment, badges, artifact texts ----
  static int getZhuangBeiQiangHuaCost(int slot, int level);
  static int64_t getZhuangBeiYiJianQiangHuaCost(int slot, int fromLevel, int toLevel);
  static void getPinJieIconBaoShiConfig(int grade, int& colourIndex, int& gemIndex);
  static std::vector<std::string> getZhuangBeiDescription(int artifactId, int level);

  // ---- Gates ----
  static bool getStatusAccordingToPlayerLevel(int requiredLevel, int playerId);

  // ---- Daily reset ----
  // The whole turnover to a new day; `now` becomes the last-login time.
  static void resetDataRecordToNewDay(int playerId, const std::string& now);
  // Today's allowances from the VIP level and membership; counts stay.
  static void resetAllActivityToNewDay(int playerId);
  static void resetAllActivityAccordingtoYongJiuHuiYuan(int playerId);
  static void resetAllMeiRiRenWu(int playerId);
  static void resetAllLevelCiShuToNewDay(int playerId);

  // ---- Quests, achievements, level records ----
  static void addOneTimeForMeiRiRenWu(int taskType, int playerId);
  static void addOneTimeForChengJiuRenWu(int taskType, int value, int playerId);
  static void fubenWinOneBattle(int level, int stars, int levelType, int playerId);
  static void resetQiJu(int playerId);
  static void YiTongJiangHuLevelRecordStatusUpdate(int level, int status, const std::string& startTime,
                                                   int playerId);

  // ---- Spoils and dungeon loot ----
  static int getLevelYinLiangBaseBonus(int level, int levelType);
  static int getLevelExpBaseBonus(int level, int levelType);
  static StrZhanLiPinData getYinLiangZhanLiPin(int level, int levelType, bool due, int playerId);
  static StrZhanLiPinData getExpZhanLiPin(int level, int levelType, bool due, int playerId);
  // Each appends the encounter's loot to g_dixiachengenemybonus.
  static void getDiXiaChengLevelBonus(int city, int floor, int playerId);
  static void getDiXiaChengBaoXiangBonus(int city, int floor, int playerId);
  static void getDiXiaChengQianDaiBonus(int city, int floor, int playerId);

  // ---- Item level bands, stored power ----
  static std::vector<int> getShengJieBaoShiLevelScope(int gemLevel);
  static std::vector<int> getShengJieJuanZhouLevelScope(int scrollLevel);
  static void updateAllCardsZhanLiValue(int playerId);

  // ---- Display builders (defined in src/ui) ----
  // A count in units of 万 and 亿: "9999", "1万", "1.5万", "-2.5万", "1亿".
  static std::string getWanFormatedNumberString(int64_t count);
  // The VIP level as digit images, right to left from the origin.
  static eng::Sprite* getVIPNumberSprite(int vipLevel);
  // The title of a player by its meridian level, and by title index.
  static std::string getChengHaoString(int playerId);
  static std::string getChengHaoStringByChengHao(int index);
  static eng::Color4B getChengHaoStringColorByChengHao(int index);
  // Battle figures: pedestal, breathing portrait, name, life and rage bars
  // and hidden status marks; the battle drives the parts named "xiakeimage",
  // "hpbarfront", "nuqibarfront", "zhongduicon" and "xuanyunicon".
  static eng::Sprite* getZhanDouCardImage(int cardId, int playerId);
  static eng::Sprite* getZhanDouEnemyCardImage(int cardId);
  static eng::Sprite* getRiChangZhanDouEnemyCardImage(int dailyLevel);
};
