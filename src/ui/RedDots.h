#pragma once

// Red dots: whether a button leads to something the player can do or claim
// now.  Plain predicates over the game database, the configuration tables and
// the clock; each takes the player id last (but the fortune-slot one), reads
// afresh at every call, keeps nothing and writes nothing.  A row that is
// missing never lights a dot.  Screens add "hongdian.png" to
// the button when one answers true; nothing here draws.
#include <set>
#include <vector>

namespace GameDataHelper {

// ---- Game modes, activities, quests, the protagonist and the line-up

// Daily beast 1 to 4 is open (player level above 24, 34, 49, 69, or reborn)
// and its attempts are not used up.
bool shenshouShoudHasHongDian(int beast, int playerId);
bool zhenlongQiJuShouldHasHongDian(int playerId);
bool dixiachengShouldHasHongDian(int playerId);
bool yitongjianghuShouldHasHongDian(int playerId);
bool shouweixiangyangShouldHasHongDian(int playerId);
bool yaoqianshuShouldHasHongDian(int playerId);
// A free draw can be taken now (none used today, or two minutes since the last).
bool freeqiyuShouldHasHongDian(int playerId);
// Achievement `taskType` has reached its next target and is not claimed.
bool chengjiurenwuShouldHasHongDian(int taskType, int playerId);
// The next target of an achievement (not a predicate).
int getChengJiuTarget(int taskType, int playerId);
// Daily quest 1 to 10 is done and not claimed.
bool meirirenwuShouldHasHongDian(int taskType, int playerId);
bool xinshoulibaoShouldHasHongDian(int playerId);
bool yongjiuhuiyuanShouldHasHongDian(int playerId);
bool meiriqiandaoShouldHasHongDian(int playerId);
bool vipfuliShouldHasHongDian(int playerId);
// A fund step is reached (by the progress below) and not claimed.
bool yuanbaojijinShouldHasHongDian(int playerId);
// The fund's progress: the player's fund level (the level, or 200 + the
// rebirths once reborn), or the stored progress when that is higher, so it
// never falls.  Only a claim stores it, in its own unit.
int fundProgress(int playerId);
// Sign-in, VIP welfare, fund, membership, newcomer gift, in that order.
bool richanghuodongShouldHasHongDian(int playerId);
// A rebirth is possible or a sect skill is affordable.
bool playerheadShouldHasHongDian(int playerId);
// A hero of the line-up in use has a dot, or a hero can be recruited.
bool zhenrongShouldHasHongDian(int playerId);
// The book pieces held pay for the next meridian level (off at the top).
bool tianshuShouldHasHongDian(int playerId);

// ---- Heroes (a card the player has no row for shows no dot)

bool cardShouldHasHongDian(int cardId, int playerId);
// The cards of `cardIds` whose whole-hero dot is lit, each as
// cardShouldHasHongDian answers, read together in one pass.
std::set<int> cardsWithHongDian(const std::vector<int>& cardIds, int playerId);
bool cardshengjiShouldHasHongDian(int cardId, int playerId);
// Off at grade 20 and above: there is no grade to reach.
bool cardshengpinShouldHasHongDian(int cardId, int playerId);
bool cardshengxingShouldHasHongDian(int cardId, int playerId);
// Skill 1 to 7.
bool cardjinengShouldHasHongDian(int cardId, int skill, int playerId);
// Equipment slot 1 to 4: enhancement, or else grade-up.
bool cardzhuangbeiShouldHasHongDian(int cardId, int slot, int playerId);
bool cardzhuangbeishengjiShouldHasHongDian(int cardId, int slot, int playerId);
bool cardzhuangbeishengpinShouldHasHongDian(int cardId, int slot, int playerId);
// Artifact: a free one, star-up, or a synthesis of five free ones.
bool cardshenqiShouldHasHongDian(int cardId, int playerId);
bool cardshenqiEmptyShouldHasHongDian(int playerId);
bool cardshenqishengxingShouldHasHongDian(int cardId, int playerId);
bool cardshenqihechengShouldHasHongDian(int playerId);
// Manual: the same with manuals.
bool cardmijiShouldHasHongDian(int cardId, int playerId);
bool cardmijiEmptyShouldHasHongDian(int playerId);
bool cardmijishengxingShouldHasHongDian(int cardId, int playerId);
bool cardmijihechengShouldHasHongDian(int playerId);
// Fortunes: an empty open slot can be filled, or a fortune below 10 raised.
bool cardqiyuanShouldHasHongDian(int cardId, int playerId);
// Slot 1 to 8 (its slot number after the player id).
bool cardqiyuanaddShouldHasHongDian(int cardId, int playerId, int slot);
// A fortune no hero holds exists; the card is not consulted.
bool cardqiyuanshengjiShouldHasHongDian(int cardId, int playerId);

}  // namespace GameDataHelper
