#include "src/sim/SimEliteSweeps.h"

#include <map>
#include <utility>
#include <vector>

#include "src/sim/SimFight.h"
#include "src/sim/SimModes.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/battleflow/ResultDice.h"
#include "src/battleflow/SweepResult.h"
#include "src/campaign/CampaignRules.h"
#include "src/core/GameKinds.h"
#include "src/heroes/EquipmentRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

namespace sim {

namespace {

// Fights a day that fail to three-star a level the scrolls drop on.
constexpr int kStarTriesPerDay = 3;

// A piece's grading materials, as the equipment rule lists them.
constexpr int kScroll = 0, kGem = 1;

// The lowest item level of a material (kScroll or kGem) that the
// line-up's next equipment grades need more of than the player holds, 0 for
// none.  Pieces of one grade share the stock, so the needs are summed.
int lowestLackingLevel(int lineup, int material, int playerId) {
  std::map<std::pair<int, int>, long long> need, held;  // by (level, kind)
  for (int id : GameDataHelper::getZhenRongCardIds(lineup, playerId)) {
    if (id <= 0) continue;
    for (int slot = 1; slot <= GameDataHelper::kEquipmentSlots; ++slot) {
      const GameDataHelper::EquipmentPiece p = GameDataHelper::getEquipmentPiece(id, slot, playerId);
      if (p.grade >= GameDataHelper::kTopEquipmentGrade) continue;
      const GameDataHelper::Material& m = p.grading[material];
      const std::pair<int, int> key{m.takenLevel, m.kind};
      need[key] += m.needed;
      held[key] = m.held;
    }
  }
  for (const auto& [key, n] : need) {
    if (n > held[key]) return key.first;
  }
  return 0;
}

enum class Pick { Sweepable, ShortOfStars };

// The highest level of the line within the band that can be swept today
// (won with three stars, attempts left) or, for ShortOfStars, that was won
// with fewer stars and can be fought again today.
int highestInBand(int levelType, const std::vector<int>& band, Pick pick, int playerId) {
  const int perChapter = GameDataHelper::campaignLine(levelType).levelsPerChapter;
  for (int chapter = (band[1] - 1) / perChapter + 1; chapter >= (band[0] - 1) / perChapter + 1; --chapter) {
    const GameDataHelper::ChapterMap map = GameDataHelper::getChapterMap(levelType, chapter, playerId);
    for (auto it = map.levels.rbegin(); it != map.levels.rend(); ++it) {
      if (it->level < band[0] || it->level > band[1] || it->exhausted) continue;
      if (pick == Pick::Sweepable ? it->sweepable : !it->locked && !it->next && it->stars > 0 && it->stars < 3)
        return it->level;
    }
  }
  return 0;
}

int eliteChapter(int level) {
  return (level - 1) / GameDataHelper::campaignLine(LevelType::Elite).levelsPerChapter + 1;
}

// The highest level of the line to take the material the line-up lacks
// most from (the lowest grade first), 0 for none.
int levelFor(int levelType, int material, Pick pick, int lineup, int playerId) {
  const int grade = lowestLackingLevel(lineup, material, playerId);
  if (grade == 0) return 0;
  const std::vector<int> band = material == kScroll ? rules::scrollLevelBand(grade) : rules::gemLevelBand(grade);
  return highestInBand(levelType, band, pick, playerId);
}

}  // namespace

int eliteLevelForScrolls(int lineup, int playerId) {
  return levelFor(LevelType::Elite, kScroll, Pick::Sweepable, lineup, playerId);
}

int mainLevelForGems(int lineup, int playerId) {
  return levelFor(LevelType::MainLine, kGem, Pick::Sweepable, lineup, playerId);
}

void sweepEliteForScrolls(int playerId, ResultDice& dice, ModeTally& tally) {
  const ModeGains gains(playerId, tally, Mode::Elite);
  for (int shortFights = 0;;) {
    const int level = eliteLevelForScrolls(kLineup, playerId);
    if (level == 0) {
      // None of the levels that drop the scroll was won with three stars:
      // one is fought again for them, a few times a day.
      const int again = levelFor(LevelType::Elite, kScroll, Pick::ShortOfStars, kLineup, playerId);
      if (again == 0 || shortFights >= kStarTriesPerDay) return;
      if (GameDataHelper::startLevelChallenge(LevelType::Elite, playerId) != GameDataHelper::LevelStart::Started)
        return;
      ++tally.eliteFights;
      const battle::BattleResult r =
          playAndSettle(LevelType::Elite, again, eliteChapter(again), kLineup, playerId, dice).result;
      tally.eliteWins += r.win;
      if (!r.win || r.value < 3) ++shortFights;
      continue;
    }
    const GameDataHelper::SweepTally t =
        GameDataHelper::computeSweep(ResultKind::EliteSweep, level, eliteChapter(level), kLineup, dice, playerId);
    if (GameDataHelper::claimSweep(t, playerId).outcome != GameDataHelper::SweepClaim::Outcome::Claimed) return;
    tally.eliteSweeps += t.count;
  }
}

}  // namespace sim
