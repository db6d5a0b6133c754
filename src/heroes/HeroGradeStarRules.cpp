// A hero's grade and stars.
#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/heroes/HeroRules.h"
#include "src/heroes/HeroSql.h"
#include "src/rules/GameDataHelper.h"

using core::textf;
using namespace heroes::sql;

namespace GameDataHelper {

namespace {

constexpr int kStarUpAchievement = 15;  // TaskType
constexpr int kSilverPerFragment = 2000;

// Grade 0 pays 10000 and grade 4 pays 50000.
int gradeSilver(int grade) { return (grade + 1) * 10000; }

}  // namespace

// Below the top, the cost row and the gem level are both the next grade: a hero at grade 4 reads
// row 5 and needs gems of level 5. At the top the row stays at kTopGrade, so the lookup does not
// run past it.
GradeStep getGradeStep(const HeroRecord& hero, int playerId) {
  GradeStep s;
  s.atTop = hero.pinjie >= kTopGrade;
  s.row = s.atTop ? kTopGrade : hero.pinjie + 1;
  s.silver = gradeSilver(hero.pinjie);
  const int pills = g_cardpinjielevelupcostcsvhelper->getIntDataByIDandTitle(s.row, "CostDan");
  const int gems = g_cardpinjielevelupcostcsvhelper->getIntDataByIDandTitle(s.row, "CostBaoshi");
  s.materials[0] = {ResourceKind::GradePill, 0, static_cast<int>(held(ResourceKind::GradePill, playerId)), pills};
  const int gemKinds[3] = {ResourceKind::AttackGem, ResourceKind::DefenceGem, ResourceKind::LifeGem};
  for (int i = 0; i < 3; ++i)
    s.materials[i + 1] = {gemKinds[i], hero.pinjie + 1,
                          static_cast<int>(heldAt(gemKinds[i], s.row, playerId)), gems};
  // Silver is left out of this flag; raiseHeroGrade tests it separately and so can report which of
  // the two is lacking.
  s.materialsReady = std::none_of(s.materials.begin(), s.materials.end(), [](const Material& m) { return m.shortOf(); });
  return s;
}

// A guided call skips the opening level, the materials and the silver checks, but the top grade
// still stops it and the costs are still booked.
GradeUp raiseHeroGrade(int cardId, int playerId, bool guided) {
  const HeroRecord hero = getHeroRecord(cardId, playerId);
  if (!guided && !getStatusAccordingToPlayerLevel(kGradeUpOpens, playerId)) return GradeUp::FeatureClosed;
  if (hero.pinjie >= kTopGrade) return GradeUp::AtTop;
  const GradeStep step = getGradeStep(hero, playerId);
  if (!guided && !step.materialsReady) return GradeUp::MaterialsShort;
  if (!guided && held(ResourceKind::Silver, playerId) < step.silver) return GradeUp::NotEnoughSilver;
  // Silver, materials and the new grade share one transaction, so a failed commit does not leave a
  // hero paid for but not raised.
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-step.silver), playerId);
  for (const Material& m : step.materials) playerGetResource(m.kind, m.takenLevel, -m.needed, playerId);
  setCardInt(cardId, playerId, "pinjie", hero.pinjie + 1);
  return tx.commit() ? GradeUp::Raised : GradeUp::NotSaved;
}

// The table holds running totals, so one star costs the difference of two rows: totals of 30 and
// 80 make the step 50. The top star returns early because there is no further step to price.
int starFragmentsNeeded(int star, int colourId) {
  if (star >= kTopStar) return 0;
  const std::string column = textf("%i", colourId);
  return g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(star + 1, column) -
         g_cardstarlevelupcostcsvhelper->getIntDataByIDandTitle(star, column);
}

// The hero's own fragments go first and universal ones cover the rest: 30 own, 50 universal and a
// need of 45 leave 0 and 35. Shortfalls end at zero instead of going negative, which matters for
// guided calls that skip the check.
FragmentSplit payFragments(int own, int universal, int need) {
  need = std::max(0, need);
  FragmentSplit s;
  s.own = std::max(0, own - need);
  s.universal = std::max(0, universal - std::max(0, need - std::max(0, own)));
  return s;
}

StarStep getStarStep(const HeroRecord& hero) {
  StarStep s;
  s.atTop = hero.starlevel >= kTopStar;
  s.need = starFragmentsNeeded(hero.starlevel, hero.colourId);
  s.silver = static_cast<int64_t>(kSilverPerFragment) * s.need;
  // Added in 64 bits so that two large counts cannot overflow. With 30 held of 50 needed, the bar
  // shows 0.6.
  const int64_t have = static_cast<int64_t>(hero.suipian) + hero.universal;
  s.enough = have >= s.need;
  s.fill = s.enough ? 1.f : barFill(static_cast<double>(have), s.need);
  return s;
}

StarUp raiseHeroStar(int cardId, int playerId, bool guided) {
  const HeroRecord hero = getHeroRecord(cardId, playerId);
  if (!guided && !getStatusAccordingToPlayerLevel(kStarUpOpens, playerId)) return StarUp::FeatureClosed;
  if (hero.starlevel >= kTopStar) return StarUp::AtTop;
  const StarStep step = getStarStep(hero);
  if (!guided && !step.enough) return StarUp::FragmentsShort;
  if (!guided && held(ResourceKind::Silver, playerId) < step.silver) return StarUp::NotEnoughSilver;
  const FragmentSplit left = payFragments(hero.suipian, hero.universal, step.need);
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Silver, 0, static_cast<int>(-step.silver), playerId);
  setCardInt(cardId, playerId, "starlevel", hero.starlevel + 1);
  addOneTimeForChengJiuRenWu(kStarUpAchievement, 0, playerId);
  setCardInt(cardId, playerId, "suipian", left.own);
  // Own fragments are stored above as the new total, while universal ones are booked as a change:
  // going from 50 to 35 passes -15.
  if (left.universal != hero.universal)
    playerGetResource(ResourceKind::UniversalFragment, 0, left.universal - hero.universal, playerId);
  return tx.commit() ? StarUp::Raised : StarUp::NotSaved;
}

}  // namespace GameDataHelper
