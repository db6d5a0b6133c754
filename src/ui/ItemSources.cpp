/*
 * Builds what the item source pop-up shows for one item and works out which campaign chapter a
 * gem's or scroll's source opens. An entry starts from the look of its kind and level; the branch
 * for the kind then adds words and sources, and takes name and icon from elsewhere where the item
 * is a config row. Source texts and chapter lookups read the same level ranges, so the levels
 * named and the chapter opened agree. The global table helpers must be set before an artifact,
 * manual or fortune is asked for.
 */
#include "src/ui/ItemSources.h"

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/FortuneText.h"
#include "src/ui/ItemLooks.h"

namespace ui {

namespace {

using P = SourcePlace;

// The order matters: pillSources picks entries of this list by index for the higher pills.
const std::vector<ItemSource> kLowPill = {{"主线副本关卡掉落", P::MainLineDrops},
                                          {"精英副本关卡掉落", P::EliteDrops},
                                          {"奇遇抽卡掉落", P::HeroDraws},
                                          {"侠客升级页面购买", P::HeroLevelPage}};

// The words of the experience pills of levels 1 to 4.
constexpr const char* kPillWords[] = {"经验丹，用于侠客升级，每颗经验丹增加3000经验", "经验丹，用于侠客升级，每颗经验丹增加5000经验",
                                      "经验丹，用于侠客升级，每颗经验丹增加10000经验",
                                      "经验丹，用于侠客升级，每颗经验丹增加30000经验"};

// Higher pills have fewer sources: levels 1 and 2 get all four, level 3 only the draws and the
// hero page, level 4 the hero page alone.
std::vector<ItemSource> pillSources(int level) {
  if (level <= 2) return kLowPill;
  if (level == 3) return {kLowPill[2], kLowPill[3]};
  return {kLowPill[3]};
}

// The words of gems (5 to 7) and scrolls (8 to 10), by kind.
constexpr const char* kGradeWords[] = {"攻击宝石，侠客升品、装备升品必备", "防御宝石，侠客升品、装备升品必备",
                                       "生命宝石，侠客升品、装备升品必备", "攻击卷轴，装备升品必备",
                                       "防御卷轴，装备升品必备",           "生命卷轴，装备升品必备"};

std::vector<ItemSource> gradeSources(int kind, int level) {
  // Only graded kinds get here, so whatever lies above the last gem is a scroll.
  if (kind <= ResourceKind::LifeGem) {
    const std::vector<int> range = GameDataHelper::getShengJieBaoShiLevelScope(level);
    return {{core::textf("主线副本%i-%i关掉落", range[0], range[1]), P::MainLineRange},
            {"主线副本宝箱奖励", P::MainLineRange}};
  }
  const std::vector<int> range = GameDataHelper::getShengJieJuanZhouLevelScope(level);
  return {{core::textf("精英副本%i-%i关掉落", range[0], range[1]), P::EliteRange}, {"精英副本宝箱奖励", P::EliteRange}};
}

// The first level of a range, and the chapter of `perChapter` levels it lies
// in, when the player has reached that far.
int sourceChapter(int first, const char* progressColumn, int perChapter, int playerId) {
  const int passed = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, progressColumn);
  // The range counts as reached once the level just before it is passed: for a range from 31, 30
  // passed is enough and 29 gives 0. A player who has passed nothing gets 0 even for a range that
  // starts at level 1.
  if (passed + 1 < first || passed < 1) return 0;
  // Levels count from 1, hence the shift before dividing: with 15 levels a chapter, level 30 gives
  // 29 / 15 + 1 = 2 and level 31 gives 30 / 15 + 1 = 3.
  return (first - 1) / perChapter + 1;
}

}  // namespace

ItemSourceEntry itemSourceEntry(int kind, int level, int itemId) {
  ItemSourceEntry e;
  const ItemLook look = itemLook(kind, level);
  e.frame = look.frame;
  e.picture = look.picture;
  e.name = look.name;
  if (ResourceKind::isGradedItem(kind)) {
    e.name = core::textf("%i级", level) + look.name;
    // The index needs the three gem kinds and three scroll kinds to follow one another in the
    // order of kGradeWords.
    e.description = kGradeWords[kind - ResourceKind::AttackGem];
    e.gradeGems = true;
    e.sources = gradeSources(kind, level);
    return e;
  }
  switch (kind) {
    case ResourceKind::ExpPill:
      // A pill without a known look leaves for the blank entry before its level is used as an
      // index into the four texts.
      if (!look.known) break;
      e.description = kPillWords[level - 1];
      e.sources = pillSources(level);
      return e;
    case ResourceKind::GradePill:
      e.description = "升阶丹，侠客升品必备";
      e.sources = {{"主线副本关卡掉落", P::MainLineDrops},   {"四神兽-朱雀掉落", P::VermilionBird},
                   {"珍珑棋局宝箱掉落", P::ChessChests},     {"日常活动-VIP福利领取", P::EventVipWelfare},
                   {"奇遇抽卡掉落", P::HeroDraws},           {"奇遇江湖必备购买", P::EssentialsShop},
                   {"奇遇江湖积分兑换", P::PointsShop}};
      return e;
    case ResourceKind::UniversalFragment:
      e.description = "可用于所有侠客升星的碎片";
      e.sources = {{"奇遇江湖必备购买", P::EssentialsShop},
                   {"奇遇江湖积分兑换", P::PointsShop},
                   {"VIP每日福利领取", P::VipDailyWelfare}};
      return e;
    case ResourceKind::Artifact: {
      e.icon = ItemSourceEntry::Icon::Artifact;
      e.name = g_shenqicsvhelper->getDataByIDandTitle(itemId, "Name");
      e.nameItemColour = g_shenqicsvhelper->getIntDataByIDandTitle(itemId, "Color");
      // Joins the description lines into one string; the last line gets the separator too.
      for (const std::string& line : GameDataHelper::getZhuangBeiDescription(itemId, level)) e.description += line + ";  ";
      e.sources = {{"江湖地下城掉落", P::Dungeon}};
      return e;
    }
    case ResourceKind::Manual: {
      e.icon = ItemSourceEntry::Icon::Manual;
      e.name = g_mijicsvhelper->getDataByIDandTitle(itemId, "Name");
      e.nameItemColour = g_mijicsvhelper->getIntDataByIDandTitle(itemId, "Color");
      // The chance grows by one step a star level above the first.
      const double chance = g_mijicsvhelper->getFloatDataByIDandTitle(itemId, "ChuFaBu") + (level - 1);
      // The table text has a place for the chance: a base of 20 at star level 3 is filled in as
      // 22.
      e.description = core::fillTableText(g_mijicsvhelper->getDataByIDandTitle(itemId, "SkillDes0"), chance);
      e.sources = {{"江湖地下城掉落", P::Dungeon}};
      return e;
    }
    case ResourceKind::Fortune:
      e.icon = ItemSourceEntry::Icon::Fortune;
      e.frameHidden = true;
      e.name = g_qiyuanbasecsvhelper->getDataByIDandTitle(itemId, "QiName") + core::textf("  Lv.%i", level);
      e.nameItemColour = g_qiyuanbasecsvhelper->getIntDataByIDandTitle(itemId, "QiColor");
      e.description = GameDataHelper::getQiYuanXiaoGuoDesString(itemId, level);
      e.sources = {{"一统江湖副本掉落", P::SectConquest}};
      return e;
    default:
      break;
  }
  // A kind without an entry: the pill on an orange frame, and no words.
  ItemSourceEntry blank;
  // By now e carries the frame, picture and name of the look, so a fresh entry is returned to get
  // the defaults back.
  blank.sources = {{"", P::None}, {"", P::None}};
  return blank;
}

int mainLineSourceChapter(int gemLevel, int playerId) {
  return sourceChapter(GameDataHelper::getShengJieBaoShiLevelScope(gemLevel)[0], "lastpastlevel", 15, playerId);
}

int eliteSourceChapter(int scrollLevel, int playerId) {
  return sourceChapter(GameDataHelper::getShengJieJuanZhouLevelScope(scrollLevel)[0], "lastpassleveljingying", 5,
                       playerId);
}

}  // namespace ui
