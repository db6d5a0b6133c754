#pragma once

// Keys of the settings store.  Every write of one is followed at once by a
// flush, so a value survives the app being killed right after the change.
namespace SettingsKeys {

// bool, default true: sound and music on.
inline constexpr const char* kSound = "SOUNDKEY";
// int, default 1: TAaaA.id of the player.
inline constexpr const char* kPlayerId = "PLAYERIDKEY";
// bool, default false: the database tables have been created.
inline constexpr const char* kNewDatabaseInit = "NEWDATABASEINITKEY";
// bool, default false: the opening story has been shown.
inline constexpr const char* kShowedStory = "SHOWEDSTORYKEY";
// int, default 1: battle speed 1, 2 or 3.
inline constexpr const char* kBattleSpeed = "BATTLESPEEDKEY";
// int, default 0: single and ten-fold yuanbao draws made today.
inline constexpr const char* kSingleDrawsToday = "YICHOUCISHUKEY";
inline constexpr const char* kTenfoldDrawsToday = "SHICHOUCISHUKEY";
// text, default "": the date ("2017-11-01") the two draw counts belong to.
inline constexpr const char* kDrawCountsDay = "CHOUCISHURIQIKEY";

inline constexpr bool kSoundDefault = true;
inline constexpr int kPlayerIdDefault = 1;
inline constexpr int kBattleSpeedDefault = 1;

}  // namespace SettingsKeys

// The settings every screen reads when it is built.
namespace Settings {

bool soundOn();
int playerId();
// The stored battle speed; a value other than 1, 2 or 3 is replaced by 1,
// which is stored.
int battleSpeed();
// Writes and flushes at once.
void setSoundOn(bool on);
void setBattleSpeed(int speed);
// The opening story has been shown: start-up skips it from now on.
void setStoryShown();

}  // namespace Settings
