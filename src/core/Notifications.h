#pragma once

// Every notification the game posts or observes, by the name it travels
// under.  Names are the protocol between screens: keep them exactly, odd
// spellings included.
namespace Notify {

inline constexpr const char* kBattleResultClosed = "MSGNOTBATTLERESULTCLOSED";
inline constexpr const char* kCardLevelUp = "MSGNOTCARDLEVELUP";
inline constexpr const char* kDialogClose = "MSGNOTDIALOGCLOSE";
inline constexpr const char* kGameServerStatusChanged = "MSGNOTGAMESERVERSTATUSCHANGED";
inline constexpr const char* kGameCenterGotTopScores = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORES";
inline constexpr const char* kGameCenterGotTopScoresError = "MSGNOTIFICATIONGAMECENTERGOTTOPSCORESERRO";
inline constexpr const char* kPlayerLevelUp = "MSGNOTPLAYERLEVELUP";
inline constexpr const char* kPlayerLevelUpLayerClose = "MSGNOTPLAYERLEVELUPLAYERCLOSE";
inline constexpr const char* kQiYuanListClosed = "MSGNOTQIYUANLISTCLOSED";
inline constexpr const char* kRapidZhenRongClose = "MSGNOTRAPIDZHENRONGCLOSE";
inline constexpr const char* kRewardAdViewed = "MSGNOTREWARDADVIEWED";
inline constexpr const char* kStartLevelClosed = "MSGNOTSARTLEVELCLOSED";
inline constexpr const char* kStartLevelTiaoZhan = "MSGNOTSARTLEVELTIAOZHAN";
inline constexpr const char* kShenQiHuiShouClosed = "MSGNOTSHENQIHUISHOUCLOSED";
inline constexpr const char* kShenQiListClosed = "MSGNOTSHENQILISTCLOSED";
inline constexpr const char* kShowAlertMessage = "MSGNOTSHOWALERTMESSAGE";
inline constexpr const char* kUpdateBottomMenu = "MSGNOTUPDATEBOTTOMMENU";
inline constexpr const char* kUpdateTopInfo = "MSGNOTUPDATETOPINFO";
inline constexpr const char* kUpdateTopZhenRong = "MSGNOTUPDATETOPZHENRONG";
inline constexpr const char* kXinShouGuideTapped = "MSGNOTXINSHOUGUIDETAPPED";
// Posted by a screen, while it answers the guide's tap, when the step's work
// could not be stored: the overlay draws the same step again.
inline constexpr const char* kXinShouGuideRefused = "MSGNOTXINSHOUGUIDEREFUSED";

}  // namespace Notify
