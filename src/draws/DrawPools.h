#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The three pools of heroes the draws take from, one configuration table
// each, opened when used, and what the pool preview shows of them.
namespace GameDataHelper {

// The pool file of a DrawKind ("" for another value).
const char* drawPoolFile(int drawKind);
// The hero ids of a pool file in row order; empty, with a log line, for a
// missing file or one without data rows.
std::vector<int> getDrawPool(int drawKind);

struct PoolPreviewCard {
  int cardId = 0;
  std::string name;
  int64_t zhanli = 0;  // stored for the player's row of the hero; 0 without one
};
struct PoolPreviewSection {
  std::string header;
  std::vector<PoolPreviewCard> cards;
};
// The ten-fold, the single and the free pool, in that order.
std::vector<PoolPreviewSection> getDrawPoolPreview(int playerId);

}  // namespace GameDataHelper
