#pragma once

#include <optional>
#include <string>
#include <vector>

// What the item source pop-up tells of one item and where its sources lead,
// as plain rules over the configuration tables and the player's row.
namespace ui {

// The place one source text stands for; its go button leads there.
enum class SourcePlace {
  None,              // a row without text: its button does nothing
  MainLineDrops,     // "主线副本关卡掉落"
  EliteDrops,        // "精英副本关卡掉落"
  HeroDraws,         // "奇遇抽卡掉落"
  HeroLevelPage,     // "侠客升级页面购买": the first hero of the line-up
  VermilionBird,     // "四神兽-朱雀掉落"
  ChessChests,       // "珍珑棋局宝箱掉落"
  EventVipWelfare,   // "日常活动-VIP福利领取"
  EssentialsShop,    // "奇遇江湖必备购买"
  PointsShop,        // "奇遇江湖积分兑换"
  VipDailyWelfare,   // "VIP每日福利领取"
  MainLineRange,     // a gem's main-line levels and chests
  EliteRange,        // a scroll's elite levels and chests
  Dungeon,           // "江湖地下城掉落"
  SectConquest,      // "一统江湖副本掉落"
};

struct ItemSource {
  std::string text;
  SourcePlace place = SourcePlace::None;
};

// One item as the pop-up describes it.
struct ItemSourceEntry {
  // The picture in the frame, or the icon builder that replaces it.
  enum class Icon { Picture, Artifact, Manual, Fortune };
  Icon icon = Icon::Picture;
  std::string frame = "chengdaojunkuang.png";
  bool frameHidden = false;  // a fortune's icon brings its own frame
  std::string picture = "expdan.png";
  std::string name;
  // The ItemColour the name is drawn in; none: yellow.
  std::optional<int> nameItemColour;
  std::string description;
  bool gradeGems = false;  // gems and scrolls show their grade over the frame
  std::vector<ItemSource> sources;
};

// The entry of a ResourceKind at an item level; `itemId` is the config row of
// an artifact, manual or fortune.  A kind without an entry gets the pill
// picture on an orange frame, no name and two rows without text.
ItemSourceEntry itemSourceEntry(int kind, int level, int itemId);

// The main-line chapter that a gem's source opens: that of the first level
// of the gem level's range, or 0 when the player's progress falls short of
// the range (the campaign hub opens instead).
int mainLineSourceChapter(int gemLevel, int playerId);
// The same for a scroll's elite range.
int eliteSourceChapter(int scrollLevel, int playerId);

}  // namespace ui
