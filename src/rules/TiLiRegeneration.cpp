#include "src/rules/TiLiRegeneration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"

namespace {

constexpr const char* kStamp = "lastaddtilitime";

// The stored stamina and what regrowth makes of it now.
struct Regrowth {
  int stored = 0;
  int stamina = 0;
  std::string now, stamp;
  std::string newStamp;  // empty: the stamp stays as it is
};

Regrowth regrowth(int playerId) {
  Regrowth r;
  r.stored = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  r.stamina = r.stored;
  r.now = TimeHelper::getnowtimeToStringEX();
  r.stamp = DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, kStamp);
  if (r.stored >= GameDataHelper::kTiLiCeiling) {
    if (r.stamp != r.now) r.newStamp = r.now;
    return r;
  }
  // A stamp that is no date reads as lying far back: a full bar is due.
  const double elapsed =
      std::min(TimeHelper::getTimeIntervalFromNow(r.stamp), double(GameDataHelper::kTiLiMostSecondsCredited));
  const int points = static_cast<int>(std::trunc(elapsed / GameDataHelper::kTiLiSecondsPerPoint));
  if (points < 1) return r;  // a stamp in the future credits nothing until the clock passes it
  r.stamina = std::min(r.stored + points, GameDataHelper::kTiLiCeiling);
  const int carried = static_cast<int>(std::trunc(elapsed - double(GameDataHelper::kTiLiSecondsPerPoint) * points));
  r.newStamp = TimeHelper::gettimeStringExbyTimeInterval(-carried, r.now);
  return r;
}

}  // namespace

int GameDataHelper::currentTiLi(int playerId) { return regrowth(playerId).stamina; }

int GameDataHelper::applyTiLiRegeneration(int playerId) {
  const Regrowth r = regrowth(playerId);
  if (r.newStamp.empty()) return r.stamina;
  // Both or neither: the points without the moved stamp would be credited again.
  DataBaseHelper::ScopedTransaction tx;
  if (r.stamina != r.stored)
    DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "tili", core::textf("%i", r.stamina));
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, kStamp, DataBaseHelper::quoted(r.newStamp));
  if (!tx.commit()) {
    eng::logTagged(eng::LogLevel::Error, "rules", "stamina regrowth of player %i could not be stored", playerId);
    return r.stored;
  }
  return r.stamina;
}
