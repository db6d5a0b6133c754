/*
 * Looks an item up in one of two constant tables and fills an ItemLook that starts from the
 * struct's defaults. A field that a branch does not set keeps its default, so a pill changes the
 * frame and name but not the picture.
 */
#include "src/ui/ItemLooks.h"

#include "src/core/GameKinds.h"
#include "src/ui/ColourTags.h"

namespace ui {

namespace {

struct Look {
  int kind;
  const char* picture;
  const char* name;
};
constexpr Look kLooks[] = {
    {ResourceKind::Yuanbao, "yuanbaobig.png", "元宝"},
    {ResourceKind::Silver, "yinbibig.png", "银两"},
    {ResourceKind::GradePill, "shenjiedan.png", "升阶丹"},
    {ResourceKind::AttackGem, "shengjiebaoshi1.png", "攻击宝石"},
    {ResourceKind::DefenceGem, "shengjiebaoshi2.png", "防御宝石"},
    {ResourceKind::LifeGem, "shengjiebaoshi3.png", "生命宝石"},
    {ResourceKind::AttackScroll, "shengjiejuanzhou1.png", "攻击卷轴"},
    {ResourceKind::DefenceScroll, "shengjiejuanzhou2.png", "防御卷轴"},
    {ResourceKind::LifeScroll, "shengjiejuanzhou3.png", "生命卷轴"},
    {ResourceKind::VipExp, "vip.png", "VIP经验"},
    {ResourceKind::UniversalFragment, "wannengsuipian3.png", "万能碎片"},
    {ResourceKind::Stamina, "tiliiconbig.png", "体力"},
    {ResourceKind::FortunePoints, "qiyuanicon1-1.png", "奇缘点"},
};

struct Pill {
  const char* frame;
  const char* name;
};
constexpr Pill kPills[] = {{"lvdaojunkuang.png", "一级经验丹"},
                           {"landaojunkuang.png", "二级经验丹"},
                           {"zidaojunkuang.png", "三级经验丹"},
                           {"chengdaojunkuang.png", "四级经验丹"}};

}  // namespace

ItemLook itemLook(int kind, int level) {
  ItemLook look;
  if (kind == ResourceKind::ExpPill) {
    // Guards the index below: level 4 reads kPills[3], while 0 or 5 returns the defaults with
    // `known` still false.
    if (level < 1 || level > 4) return look;
    look.known = true;
    look.frame = kPills[level - 1].frame;
    look.name = kPills[level - 1].name;
    return look;
  }
  for (const Look& l : kLooks) {
    if (l.kind != kind) continue;
    look.known = true;
    look.picture = l.picture;
    look.name = l.name;
    // The level counts as a grade here and matters to graded kinds alone; for the others it is
    // ignored and the default frame stays.
    if (ResourceKind::isGradedItem(kind)) look.frame = GameDataHelper::getIconBackBoardFileNameByPinJie(level);
    return look;
  }
  return look;
}

}  // namespace ui
