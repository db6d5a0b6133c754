/*
 * Gives the guided draw's hero behind two finished-guide checks, and writes the hero and the
 * marker that blocks a repeat in one transaction.
 */
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"

namespace {

constexpr int kGuidedDrawGuide = 11;
constexpr int kGuidedDrawCard = 1;
constexpr int kGuidedDrawStars = 2;

}  // namespace

bool GameDataHelper::grantGuidedDrawHero(int playerId) {
  if (isGuideFinished(kGuidedDrawGuide) || isGuideFinished(GuideMarker::DrawnHero)) return false;
  DataBaseHelper::ScopedTransaction tx;
  playerGetCard(kGuidedDrawCard, kGuidedDrawStars, playerId);
  markGuideFinished(GuideMarker::DrawnHero);
  return tx.commit();
}
