#pragma once

// The kinds the whole game shares, as the database, the tables and the
// parameter globals store them: plain int values in named scopes, so that a
// global such as g_currentfubentype compares with LevelType::MainLine as it is.

// Kind of level: g_currentfubentype and the level records' "leveltype".
namespace LevelType {
enum : int {
  Elite = 1,
  MainLine = 2,
  Daily = 3,
  ChessFloor = 4,
  // Chest records of the chess tower, the main line and the elite line.
  ChessChest = 5,
  MainLineChest = 6,
  EliteChest = 7,
  Story = 8,
  Dungeon = 9,
  CityDefence = 10,
  SectConquest = 11,
};
}  // namespace LevelType

// An item or resource: the inventory's "itemid", and the kinds of a reward list.
namespace ResourceKind {
enum : int {
  Yuanbao = 1,
  Silver = 2,
  ExpPill = 3,
  GradePill = 4,
  AttackGem = 5,
  DefenceGem = 6,
  LifeGem = 7,
  AttackScroll = 8,
  DefenceScroll = 9,
  LifeScroll = 10,
  VipLevel = 11,
  VipExp = 12,
  UniversalFragment = 13,
  MembershipMonth = 14,
  MembershipYear = 15,
  MembershipLife = 16,
  Points = 17,
  Stamina = 18,
  HeroCard = 19,
  BookPieces = 20,
  Artifact = 21,
  Manual = 22,
  FortunePoints = 23,
  Fortune = 24,
  HeroFragments = 25,
};
inline constexpr int kYuanbaoCap = 100000;
// Told when the cap kept part of a yuanbao grant.
inline constexpr const char* kYuanbaoCapNotice = "元宝已达上限100000，超出的部分未能收下";
// Gems and scrolls: kinds whose level is a grade.
constexpr bool isGradedItem(int kind) { return kind >= AttackGem && kind <= LifeScroll; }
}  // namespace ResourceKind

// What the result layer shows: currentresulttype.
namespace ResultKind {
enum : int {
  Fought = 1,
  ChessSweep = 2,
  MainLineSweep = 3,
  EliteSweep = 4,
  DungeonSweep = 5,
  CityDefenceSweep = 6,
};
}  // namespace ResultKind

// Row kinds of the task table (TGggG "tasktype").
namespace TaskType {
enum : int {
  FirstDailyQuest = 1,
  LastDailyQuest = 10,
  ActivityPoints = 11,
  FirstAchievement = 12,
  LastAchievement = 17,
  BestChessFloor = 18,
  SignInDays = 19,
  Fund = 20,
  NewcomerGift = 21,
  BestDefenceWave = 24,
};
}  // namespace TaskType

// Row kinds of the daily counter table (TEeeE "activitytype"), 1 to 30.
namespace ActivityType {
enum : int {
  First = 1,
  Last = 30,
};
}  // namespace ActivityType

// The protagonist's sect, 1 to 4.
namespace PlayerSect {
enum : int { First = 1, Last = 4 };
}  // namespace PlayerSect

// Colour grade of artifacts, manuals and fortunes.
namespace ItemColour {
enum : int { Green = 1, Blue = 2, Purple = 3, Orange = 4, Red = 5 };
}  // namespace ItemColour

// The daily dungeon's beast, g_currentrichangflag: seven levels each.
namespace DailyBeast {
enum : int { BlackTortoise = 1, WhiteTiger = 2, VermilionBird = 3, AzureDragon = 4 };
}  // namespace DailyBeast

// The tab the draws and shops screen opens on.
namespace QiYuTab {
enum : int { HeroDraw = 1, Essentials = 2, Points = 3 };
}  // namespace QiYuTab

// A page of the events screen.
namespace EventPage {
enum : int { VipWelfare = 5 };
}  // namespace EventPage

// How the hero list opens.
namespace HeroListMode {
enum : int { Browse = 1, ChooseForPosition = 2 };
}  // namespace HeroListMode

// The phase of a data-server exchange, the object of
// "MSGNOTGAMESERVERSTATUSCHANGED" (as text).  Whoever posts Communicating
// must post Succeeded or Failed when the exchange ends; the overlay also
// ends itself after a time-out.
namespace ServerStatusPhase {
enum : int { Communicating = 1, Succeeded = 2, Failed = 3 };
}  // namespace ServerStatusPhase

// A hero draw of the draw screen: the tag of its go button.
namespace DrawKind {
enum : int { TenFold = 1, Single = 2, Free = 3 };
}  // namespace DrawKind
