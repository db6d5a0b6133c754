#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/core/TextFormat.h"

// Helpers the rule files share to build statement text from the game's own
// numbers and to read the two wide rows (player and hero) by column position.
namespace rules::sql {

using core::textf;

// A cell of a selected row read as atoi reads it; 0 past the row's end.
int cellInt(const std::vector<std::string>& row, int column);
int64_t cellInt64(const std::vector<std::string>& row, int column);

// Column positions of "select *" on the player table, in schema order.
enum PlayerColumn {
  kPlayerMenpai = 2,
  kPlayerLevel = 3,
  kPlayerExpsum = 4,
  kPlayerSkillpoint = 5,
  kPlayerSkillpointsum = 6,
  kPlayerTili = 7,
  kPlayerZhenrong = 10,
  kPlayerZhuansheng = 11,
  kPlayerSkill1level = 14,  // to skill5level at 18
  kPlayerJingmailevel = 23,
};

// Column positions of "select *" on the hero table, in schema order.
enum CardColumn {
  kCardCardid = 2,
  kCardLevel = 3,
  kCardStarlevel = 4,
  kCardLevelexpsum = 5,
  kCardPinjie = 6,
  kCardCompanyno1 = 7,  // companyno2 8, companyno3 9
  kCardZhanli = 10,
  kCardSuipian = 11,
  kCardOsts = 12,
  kCardStar1level = 13,  // to star7level at 19
  kCardCompanyqiju = 20,
  kCardQijudead = 21,
  kCardShenqiid = 22,
  kCardMijiid = 23,
  kCardQiyuan1 = 24,  // to qiyuan8 at 31
};

// The hero-table column of a line-up's positions, or nullptr outside 1..4.
const char* lineupColumnName(int zhenrong);
// Position of that column in a hero row, or -1 outside 1..4.
int lineupColumnIndex(int zhenrong);

// The VIP level: the count of the player's inventory row of kind 11 (0 without).
int vipLevel(int playerId);
// The player id stored in the settings ("PLAYERIDKEY", 1 when absent).
int storedPlayerId();

}  // namespace rules::sql
