/*
 * Keeps one best score per board as text in the settings store, beside the day it was set. A
 * submission is compared with the kept score and written only when it improves on it. Both request
 * paths meet in answer(), which reads the store at once but posts the reply notification later on
 * the frame thread.
 */
#include "src/trials/LocalLeaderboards.h"

#include <memory>

#include "engine/base/Value.h"
#include "engine/platform/Director.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/Scheduler.h"
#include "engine/platform/UserDefault.h"
#include "src/core/SettingsKeys.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/trials/LeaderboardRules.h"

namespace trials {

namespace {

std::string scoreKey(const std::string& boardId) { return "LOCALBOARDSCORE." + boardId; }
std::string dateKey(const std::string& boardId) { return "LOCALBOARDDATE." + boardId; }

// The kept best, or nothing.
bool kept(const std::string& boardId, int64_t& score) {
  const std::string text = eng::UserDefault::getInstance()->getStringForKey(scoreKey(boardId));
  if (text.empty()) return false;
  try {
    // stoll throws for text that does not start with a number and for a number beyond 64 bits;
    // both exceptions derive from std::exception.
    score = std::stoll(text);
  } catch (const std::exception&) {
    return false;  // a damaged entry counts as none: the next submission replaces it
  }
  return true;
}

}  // namespace

void LocalLeaderboards::submitScore(const std::string& boardId, int64_t score) {
  int64_t best = 0;
  // A tie returns here too, so the date stays that of the first time: with 500 kept, another 500
  // changes nothing, while 501 replaces score and date. The result of kept() is tested first so
  // that a first score of -5 is stored although `best` starts at 0.
  if (kept(boardId, best) && best >= score) return;
  auto* store = eng::UserDefault::getInstance();
  store->setStringForKey(scoreKey(boardId), std::to_string(score));
  // The date part of the local date-time text.
  store->setStringForKey(dateKey(boardId), TimeHelper::stampToString(TimeHelper::nowSeconds()).substr(0, 10));
  store->flush();
}

void LocalLeaderboards::requestTopScores(const std::string& boardId, int count, int) { answer(boardId, count); }

void LocalLeaderboards::showBoard(const std::string& boardId) { answer(boardId, 1); }

void LocalLeaderboards::answer(const std::string& boardId, int count) {
  eng::ValueMapList records;
  int64_t score = 0;
  // A count below 1, or a board without a score, still gets its reply, with an empty list.
  if (count >= 1 && kept(boardId, score)) {
    records.push_back({{"playerid", core::textf("%i", Settings::playerId())},
                       {"playername", kPlayerName},
                       {"scorevalue", std::to_string(score)},
                       {"scorerank", "1"},
                       {"scorecontext", "0"},
                       {"date", eng::UserDefault::getInstance()->getStringForKey(dateKey(boardId))}});
  }
  // Later, on the frame thread, as a platform service answers.
  eng::Director::getInstance()->getScheduler()->performFunctionInFrameThread([records = std::move(records)] {
    // The list was filled when the request came in, so a score submitted in between is not in it.
    eng::NotificationCenter::getInstance()->postNotification(GameDataHelper::kGotTopScores, eng::Value(records));
  });
}

void installLocalLeaderboards() { eng::PlatformServices::instance().setLeaderboards(std::make_unique<LocalLeaderboards>()); }

}  // namespace trials
