/*
 * Turns raw reward records into entries ready to draw, and times their flight. bonusShownRecords()
 * reads the numbers and drops empty records, then fill() derives pictures, texts and marks from
 * kind, level and count, which must be set first. Nothing is kept between calls.
 */
#include "src/ui/BonusRecords.h"

#include "src/core/GameKinds.h"
#include "src/core/TextNumbers.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/ItemLooks.h"

namespace ui {

namespace {

int intOf(const eng::ValueMap& record, const char* key) {
  auto it = record.find(key);
  return it == record.end() ? 0 : core::atoiLike(it->second);
}

void fill(BonusShown& s) {
  s.countText = "x" + GameDataHelper::getWanFormatedNumberString(s.count);
  const ItemLook look = itemLook(s.kind, s.level);
  s.picture = look.picture;
  s.name = look.name;
  s.frame = look.frame;
  s.gradeGems = ResourceKind::isGradedItem(s.kind);
  s.fortuneMark = s.kind == ResourceKind::FortunePoints;
  switch (s.kind) {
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
    // The index is already taken here, so counts 5, 0, 3 give entries 0 and 2, and the second one
    // leaves at 0.8 s, not 0.6.
    if (s.count == 0) continue;
    fill(s);
    shown.push_back(std::move(s));
  }
  return shown;
}

float bonusFlightStart(int index) { return 0.4f + 0.2f * static_cast<float>(index); }

// Leaves 1.2 s after the last landing: of four records the last starts at 1.0 s and lands at 1.2,
// and fading begins at 2.4.
float bonusClosingStart(size_t records) { return 0.2f * static_cast<float>(records) + 1.6f; }

}  // namespace ui
