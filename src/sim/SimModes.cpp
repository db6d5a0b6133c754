/*
 * Plays the day's side modes in a fixed order, from the tower to the shops, and records what each
 * brought in. Each mode runs inside a ModeGains, which notes the silver and yuanbao held at its
 * start and adds the difference to the tally when it is destroyed. DaySessions moves the game
 * clock through the day and applies the stamina regrowth at each step. The day tallies are finally
 * printed as one table.
 */
#include "src/sim/SimModes.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "src/sim/SimFight.h"
#include "src/sim/SimDailyChores.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/draws/ShopRules.h"
#include "src/dungeon/CityRules.h"
#include "src/dungeon/EncounterRules.h"
#include "src/dungeon/FloorMapRules.h"
#include "src/events/AchievementRules.h"
#include "src/events/EventRows.h"
#include "src/events/NewbieGiftRules.h"
#include "src/events/VipWelfareRules.h"
#include "src/heroes/HeroListRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/trials/ChessTowerRules.h"
#include "src/trials/CityDefenceRules.h"
#include "src/trials/SectConquestRules.h"
#include "src/rules/TiLiRegeneration.h"

namespace sim {

namespace {

constexpr int kChessLineup = 4;
// Quests that point at a mode open with it: their level is the mode's gate.
constexpr int kTowerQuest = 3, kDungeonQuest = 6, kDefenceQuest = 9;
// The stamina row of the essentials shop.
constexpr int kStaminaRow = 2;

// Reads the player's row at each call, so two readings around a rule call show what that call
// added.
int64_t stamina(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
}

// ---- the chess tower: floors up to the best cleared at a tap, then fought
// with the chess line-up (line-up 1's heroes) until one is lost.
void fillChessLineup(int playerId) {
  for (int id : GameDataHelper::getZhenRongCardIds(kLineup, playerId)) {
    // Position 0 means the hero is not in the chess line-up yet, so the daily call adds only
    // newcomers.
    if (id > 0 && GameDataHelper::lineupPosition(id, kChessLineup, playerId) == 0)
      GameDataHelper::joinLineup(id, kChessLineup, playerId);
  }
}

void playTower(int playerId, ResultDice& dice, ModeTally& tally) {
  if (!dailyQuestOpen(kTowerQuest, playerId)) return;
  fillChessLineup(playerId);
  // A pass clears a floor or claims a chest, with one chest to three floors: 30 floors would need
  // at most 30 + 10 passes, and 2 are spare. The bound also ends the loop if a call reports
  // success without moving the progress on.
  for (int guard = 0; guard < GameDataHelper::kTowerFloors + GameDataHelper::kTowerFloors / 3 + 2; ++guard) {
    const GameDataHelper::TowerProgress p = GameDataHelper::getTowerView(playerId).progress;
    if (p.floor > GameDataHelper::kTowerFloors) break;
    // On the third floor of a group the chest is tried before the floor itself. With group 2 and
    // two chests taken, chest 3 is asked for; once it is claimed the counts differ and the next
    // pass goes on to the floor. A refused claim falls through to the tap.
    if (p.floor == p.firstFloor + 2 && p.chests == p.group &&
        GameDataHelper::claimTowerChest(p.group + 1, playerId).outcome == GameDataHelper::TowerChestOutcome::Claimed) {
      continue;
    }
    const GameDataHelper::FloorResult r = GameDataHelper::tapTowerFloor(p.floor, playerId);
    if (r.outcome == GameDataHelper::FloorOutcome::InstantClear) continue;
    if (r.outcome != GameDataHelper::FloorOutcome::PreBattle) break;
    if (GameDataHelper::startLevelChallenge(LevelType::ChessFloor, playerId) != GameDataHelper::LevelStart::Started)
      break;
    if (!playAndSettle(LevelType::ChessFloor, p.floor, 1, kChessLineup, playerId, dice).result.win) break;
  }
  const GameDataHelper::TowerView v = GameDataHelper::getTowerView(playerId);
  // The progress names the floor to climb next, so standing before floor 8 records 7.
  tally.towerFloor = v.progress.floor - 1;
  tally.towerBest = v.best;
}

// ---- the dungeon crawl: the next city's five floors, every object on the
// way (the merchant passed by), until a fight is lost.
bool crawlFloor(int city, int floor, ResultDice& dice, int playerId, ModeTally& tally) {
  // The layout draws from the engine's generator while the results draw from `dice`, so a
  // repeatable crawl depends on the state of both.
  const dungeon::FloorMap map = dungeon::generateFloorMap([](int a, int b) { return eng::random(a, b); });
  for (const dungeon::PlacedObject& o : map.objects) {
    switch (o.kind) {
      case dungeon::kEnemy:
      case dungeon::kBoss: {
        // The meeting sets the dungeon globals that playAndSettle reads, so it must come directly
        // before the fight. Its spoils travel in the extras to the settlement.
        const std::vector<BonusEntry> loot =
            GameDataHelper::meetEnemy(o.kind == dungeon::kBoss, map.bossLineupId, city, floor, playerId);
        ++tally.dungeonFights;
        FightExtras extras;
        extras.dungeonLoot = loot;
        if (!playAndSettle(LevelType::Dungeon, floor, city, kLineup, playerId, dice, 1, extras).result.win)
          return false;
        ++tally.dungeonWins;
        break;
      }
      case dungeon::kMoneyBag: GameDataHelper::openMoneyBag(city, floor, playerId); break;
      case dungeon::kChest: GameDataHelper::openChest(city, floor, playerId); break;
      default: break;
    }
  }
  return true;
}

void playDungeon(int playerId, ResultDice& dice, ModeTally& tally) {
  if (!dailyQuestOpen(kDungeonQuest, playerId)) return;
  // City after city while each is cleared and has an attempt left today.
  for (int city = GameDataHelper::bestDungeonCity(playerId) + 1; city <= GameDataHelper::kDungeonCities; ++city) {
    if (GameDataHelper::enterCity(city, playerId) != GameDataHelper::EnterOutcome::Entered) break;
    bool cleared = true;
    for (int floor = 1; floor <= GameDataHelper::kDungeonFloors && cleared; ++floor)
      cleared = crawlFloor(city, floor, dice, playerId, tally);
    // A lost fight also stops the floor loop through `cleared`; leaving here skips finishCity and
    // every later city.
    if (!cleared) break;
    GameDataHelper::finishCity(city, playerId);
  }
  tally.dungeonCity = GameDataHelper::bestDungeonCity(playerId);
}

// ---- the city defence: today's tries, each run fought until a wave is lost.
void playCityDefence(int playerId, ResultDice& dice, ModeTally& tally) {
  if (!dailyQuestOpen(kDefenceQuest, playerId)) return;
  // The tries left are read again before each run. A refused start has to break out, since a count
  // that stays above 0 would keep the loop going forever.
  while (GameDataHelper::getCityDefence(playerId).tries.left() > 0) {
    if (GameDataHelper::startCityDefence(playerId) != GameDataHelper::DefenceOutcome::Started) break;
    // Level 1 only opens the run; the settlement takes the wave reached.
    playAndSettle(LevelType::CityDefence, 1, 1, kLineup, playerId, dice);
  }
  tally.defenceBest = GameDataHelper::getCityDefence(playerId).bestWave;
}

// ---- the sect conquest: loot collected where its wait is over (a revolt
// fought at once), then the next sect attacked once.
bool fightSect(int sect, ResultDice& dice, int playerId) {
  if (GameDataHelper::startLevelChallenge(LevelType::SectConquest, playerId) != GameDataHelper::LevelStart::Started)
    return false;
  FightExtras extras;
  extras.now = TimeHelper::getnowtimeToStringEX();
  return playAndSettle(LevelType::SectConquest, sect, 1, kLineup, playerId, dice, 1, extras).result.win;
}

void playSects(int playerId, ResultDice& dice, ModeTally& tally) {
  // 0 stands for no target yet. The first unheld sect in page order is remembered here and
  // attacked only after all pages have been gone through for loot.
  int next = 0;
  for (int page = 1; page <= GameDataHelper::kSectPages; ++page) {
    for (const GameDataHelper::SectView& s : GameDataHelper::getSectPage(page, playerId)) {
      if (s.lootDue()) {
        const GameDataHelper::LootResult r = GameDataHelper::collectSectLoot(s.sect, playerId);
        if (r.outcome == GameDataHelper::LootOutcome::Collected) ++tally.sectLoot;
        // The revolt is tested whatever the loot's outcome was, and it must be started before its
        // fight. The fight's result is not read here; the count at the end picks up its effect.
        if (r.revolts) {
          GameDataHelper::startSectRevolt(s.sect, playerId);
          fightSect(s.sect, dice, playerId);
        }
      }
      if (next == 0 && s.status == GameDataHelper::SectStatus::None) next = s.sect;
    }
  }
  if (next > 0 && GameDataHelper::tapSect(next, playerId) == GameDataHelper::SectTap::PreBattle)
    fightSect(next, dice, playerId);
  // Counts over freshly read pages, because the fights above can change which sects are held. The
  // count is added to the tally, so it expects sectsHeld to start at 0.
  for (int page = 1; page <= GameDataHelper::kSectPages; ++page) {
    for (const GameDataHelper::SectView& s : GameDataHelper::getSectPage(page, playerId))
      tally.sectsHeld += s.status != GameDataHelper::SectStatus::None;
  }
}

// ---- events: every gift the player may claim today.
void claimEvents(int playerId, ModeTally& tally) {
  if (GameDataHelper::getNewbieGift(playerId).claimable &&
      GameDataHelper::claimNewbieGift(playerId).outcome == GameDataHelper::NewbieGiftClaim::Claimed) {
    ++tally.eventClaims;
  }
  for (const GameDataHelper::VipWelfareRow& row : GameDataHelper::getVipWelfare(playerId).rows) {
    if (row.state == GameDataHelper::VipWelfareState::Claimable &&
        GameDataHelper::claimVipWelfare(row.vipLevel, playerId).outcome == GameDataHelper::VipWelfareClaim::Claimed) {
      ++tally.eventClaims;
    }
  }
  for (const GameDataHelper::Achievement& a : GameDataHelper::getAchievements(playerId)) {
    if (a.claimable() &&
        GameDataHelper::claimAchievement(a.kind, playerId).outcome == GameDataHelper::AchievementClaim::Claimed)
      ++tally.eventClaims;
  }
}

// ---- the shops, by a plain priority: the day's first stamina (it pays for
// six more main-line fights), then each points-shop row once, in the shop's
// order, while the points pay for it.
void shop(int playerId, ModeTally& tally) {
  for (const GameDataHelper::EssentialsRow& row : GameDataHelper::getEssentialsRows(playerId)) {
    // A row already used is passed over, which limits this to one purchase; a price equal to the
    // yuanbao held still buys.
    if (row.row != kStaminaRow || row.used > 0 || events::held(ResourceKind::Yuanbao, playerId) < row.price) continue;
    const int64_t before = stamina(playerId);
    if (GameDataHelper::buyEssential(kStaminaRow, playerId).outcome != GameDataHelper::ShopPurchase::Bought) break;
    // The amount is measured rather than assumed: 40 before and 100 after counts as 60.
    tally.staminaBought += static_cast<int>(stamina(playerId) - before);
    ++tally.shopBuys;
  }
  const GameDataHelper::PointsShop points = GameDataHelper::getPointsShop(playerId);
  // A running balance, since `points` was read before any exchange. With 100 points and costs of
  // 60, 50 and 30, the first row leaves 40, the second is skipped and the third leaves 10.
  int64_t balance = points.balance;
  for (const GameDataHelper::PointsRow& row : points.rows) {
    if (row.cost > balance) continue;
    if (GameDataHelper::exchangePoints(row.row, playerId).outcome != GameDataHelper::PointsExchange::Exchanged)
      continue;
    balance -= row.cost;
    ++tally.shopBuys;
  }
}

}  // namespace

// Takes the opening reading of both currencies. The tally has to outlive this object, whose
// destructor writes to it.
ModeGains::ModeGains(int playerId, ModeTally& tally, Mode mode)
    : _playerId(playerId),
      _tally(tally),
      _mode(static_cast<int>(mode)),
      _silver(events::held(ResourceKind::Silver, playerId)),
      _yuanbao(events::held(ResourceKind::Yuanbao, playerId)) {}

ModeGains::~ModeGains() {
  // The figure is net, so a mode that spends more than it earns goes negative: 500 silver at the
  // start and 420 at the end add -80. Two of these open at once would both count the same change.
  _tally.silver[_mode] += events::held(ResourceKind::Silver, _playerId) - _silver;
  _tally.yuanbao[_mode] += events::held(ResourceKind::Yuanbao, _playerId) - _yuanbao;
}

// Puts the clock at the day's start and applies the night's regrowth, which is not counted in
// staminaRegrown. With `several` off the clock is left alone.
DaySessions::DaySessions(int playerId, const std::string& start, ModeTally& tally, bool several)
    : _playerId(playerId), _start(TimeHelper::getstringToTimeEX(start)), _several(several), _tally(tally) {
  if (!_several) return;
  const long long at = _start;
  // `at` is in seconds and the clock reports microseconds. The lambda holds its own copy, so time
  // stands still until the next session sets a new clock.
  TimeHelper::setClock([at] { return static_cast<int64_t>(at) * 1000000; });
  GameDataHelper::applyTiLiRegeneration(playerId);  // the night's regrowth, up to the bar
}

DaySessions::~DaySessions() {
  // Only a clock installed by this object is removed.
  if (_several) TimeHelper::setClock(nullptr);
}

bool DaySessions::next() {
  constexpr int kSessions = static_cast<int>(std::size(kSessionHours));
  // Tested before the index is raised, so kSessionHours is not read past its end: with three
  // entries, index 2 gives 2 + 1 >= 3 and the day is over.
  if (!_several || _session + 1 >= kSessions) return false;
  ++_session;
  // The hours count from the day's start, not from the session before: an entry of 6 sets the
  // clock 21600 seconds after `_start`.
  const long long at = _start + 3600LL * kSessionHours[_session];
  TimeHelper::setClock([at] { return static_cast<int64_t>(at) * 1000000; });
  // The clock is moved first, so that the regrowth covers the hours since the last session. The
  // rule's return value is taken as the new stamina: 30 before and 90 returned adds 60.
  const int64_t before = stamina(_playerId);
  _tally.staminaRegrown += static_cast<int>(GameDataHelper::applyTiLiRegeneration(_playerId) - before);
  ++_tally.sessions;
  return true;
}

// Each block destroys its ModeGains before the next one takes its opening reading, which keeps one
// mode's earnings out of another's. The shops come last and can spend what the other modes brought
// in.
void playOtherModes(int playerId, ResultDice& dice, ModeTally& tally) {
  {
    const ModeGains gains(playerId, tally, Mode::Tower);
    playTower(playerId, dice, tally);
  }
  {
    const ModeGains gains(playerId, tally, Mode::Dungeon);
    playDungeon(playerId, dice, tally);
  }
  {
    const ModeGains gains(playerId, tally, Mode::Sects);
    playSects(playerId, dice, tally);
  }
  {
    const ModeGains gains(playerId, tally, Mode::Defence);
    playCityDefence(playerId, dice, tally);
  }
  {
    const ModeGains gains(playerId, tally, Mode::Events);
    claimEvents(playerId, tally);
  }
  const ModeGains gains(playerId, tally, Mode::Shops);
  shop(playerId, tally);
}

// Writes a header and then one row for each tally, numbered from 1 by its place in the vector. The
// column widths are repeated in the header text, so the two must change together.
std::string modesText(const std::vector<ModeTally>& days) {
  std::string out =
      "day  sessions  regrown  bought  elite  tower  best  city  crawl    waves  sects  loot  events  shop"
      "   silver: elite   quests    tower  dungeon    sects  defence   events    shops   yuanbao\n";
  int day = 0;
  for (const ModeTally& t : days) {
    out += core::textf("%3d  %8d  %7d  %6d  %2d/%-2d  %5d  %4d  %4d  %3d/%-3d  %5d  %5d  %4d  %6d  %4d  ", ++day,
                       t.sessions, t.staminaRegrown, t.staminaBought, t.eliteWins, t.eliteFights, t.towerFloor,
                       t.towerBest, t.dungeonCity, t.dungeonWins, t.dungeonFights, t.defenceBest, t.sectsHeld,
                       t.sectLoot, t.eventClaims, t.shopBuys);
    long long yuanbao = 0;
    for (int m = 0; m < kModes; ++m) {
      // The first silver column is wider to fit under its longer heading. Columns follow the
      // numeric order of the modes, which the header names must match.
      out += core::textf(m == 0 ? "%14lld" : "%9lld", t.silver[static_cast<size_t>(m)]);
      yuanbao += t.yuanbao[static_cast<size_t>(m)];
    }
    out += core::textf("  %8lld\n", yuanbao);
  }
  return out;
}

}  // namespace sim
