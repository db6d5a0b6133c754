#include "src/ui/BonusRecords.h"

#include "src/core/GameKinds.h"
#include "src/core/TextNumbers.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/ColourTags.h"
#include "src/ui/GameDisplay.h"

namespace ui {

namespace {

int intOf(const eng::ValueMap& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? 0 : core::atoiLike(it->second);
}

struct Look {
  int kind;
  const char* picture;
  const char* name;
};
// Kinds drawn as a plain picture on the orange frame.
constexpr Look kPlain[] = {
    {ResourceKind::Yuanbao, "yuanbaobig.png", "元宝"},
    {ResourceKind::Silver, "yinbibig.png", "银两"},
    {ResourceKind::GradePill, "shenjiedan.png", "升阶丹"},
    {ResourceKind::VipExp, "vip.png", "VIP经验"},
    {ResourceKind::UniversalFragment, "wannengsuipian3.png", "万能碎片"},
    {ResourceKind::Stamina, "tiliiconbig.png", "体力"},
    {ResourceKind::FortunePoints, "qiyuanicon1-1.png", "奇缘点"},
};
// Gems and scrolls, from kind 5 on.
constexpr Look kGraded[] = {
    {ResourceKind::AttackGem, "shengjiebaoshi1.png", "攻击宝石"},
    {ResourceKind::DefenceGem, "shengjiebaoshi2.png", "防御宝石"},
    {ResourceKind::LifeGem, "shengjiebaoshi3.png", "生命宝石"},
    {ResourceKind::AttackScroll, "shengjiejuanzhou1.png", "攻击卷轴"},
    {ResourceKind::DefenceScroll, "shengjiejuanzhou2.png", "防御卷轴"},
    {ResourceKind::LifeScroll, "shengjiejuanzhou3.png", "生命卷轴"},
};
struct Pill {
  const char* frame;
  const char* name;
};
constexpr Pill kPills[] = {{"lvdaojunkuang.png", "一级经验丹"},
                           {"landaojunkuang.png", "二级经验丹"},
                           {"zidaojunkuang.png", "三级经验丹"},
                           {"chengdaojunkuang.png", "四级经验丹"}};

void fill(BonusShown& s) {
  s.countText = "x" + GameDataHelper::getWanFormatedNumberString(s.count);
  for (const Look& l : kPlain) {
    if (l.kind != s.kind) continue;
    s.picture = l.picture;
    s.name = l.name;
    s.fortuneMark = s.kind == ResourceKind::FortunePoints;
    return;
  }
  switch (s.kind) {
    case ResourceKind::ExpPill:
      if (s.level >= 1 && s.level <= 4) {
        s.frame = kPills[s.level - 1].frame;
        s.name = kPills[s.level - 1].name;
      }
      return;
    case ResourceKind::AttackGem:
    case ResourceKind::DefenceGem:
    case ResourceKind::LifeGem:
    case ResourceKind::AttackScroll:
    case ResourceKind::DefenceScroll:
    case ResourceKind::LifeScroll: {
      const Look& l = kGraded[s.kind - ResourceKind::AttackGem];
      s.picture = l.picture;
      s.name = l.name;
      s.frame = GameDataHelper::getIconBackBoardFileNameByPinJie(s.level);
      s.gradeGems = true;
      return;
    }
    case ResourceKind::HeroCard:
      s.icon = BonusShown::Icon::HeroCard;
      s.countText = "x1";
      return;
    case ResourceKind::HeroFragments:
      s.icon = BonusShown::Icon::HeroFragments;
      return;
    case ResourceKind::Artifact:
    case ResourceKind::Manual:
      s.icon = s.kind == ResourceKind::Artifact ? BonusShown::Icon::Artifact : BonusShown::Icon::Manual;
      s.countText = "x1";
      return;
    case ResourceKind::Fortune:
      s.icon = BonusShown::Icon::Fortune;
      s.frameHidden = true;
      return;
    default:
      return;
  }
}

}  // namespace

std::vector<BonusShown> bonusShownRecords(const eng::ValueMapList& records) {
  std::vector<BonusShown> shown;
  for (size_t i = 0; i < records.size(); ++i) {
    BonusShown s;
    s.index = static_cast<int>(i);
    s.kind = intOf(records[i], "itemid");
    s.level = intOf(records[i], "level");
    s.count = intOf(records[i], "count");
    if (s.count == 0) continue;
    fill(s);
    shown.push_back(std::move(s));
  }
  return shown;
}

float bonusFlightStart(int index) { return 0.4f + 0.2f * static_cast<float>(index); }

float bonusClosingStart(size_t records) { return 0.2f * static_cast<float>(records) + 1.6f; }

}  // namespace ui
