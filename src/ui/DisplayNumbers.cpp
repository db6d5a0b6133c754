/*
 * Turns rule data into what the screens show: counts shortened to 万 and 亿, VIP digits as sprites,
 * player titles with their colours, and the anchor that holds a battle number on the screen.
 * Nothing is kept between calls. A player's title is found by reducing the stored level to an
 * index, which then goes through the same lookup as an index given directly.
 */
#include "src/ui/GameDisplay.h"
#include "src/core/GameSchema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Sprite.h"
#include "src/ui/DisplayNumbers.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"

namespace {
constexpr const char* kTitles[14] = {"江湖小虾米", "江湖少侠", "门派精英", "武林高手", "门派长老",
                                     "副帮主",     "门派宗主", "绝顶高手", "武林盟主", "绝世高手",
                                     "一代宗师",   "绝代武圣", "绝世神侠", "天下第一"};
}

std::string GameDataHelper::getWanFormatedNumberString(int64_t n) {
  std::string out;
  // The magnitude of the most negative count does not fit; it is shown as
  // the largest one instead of wrapping.
  uint64_t m = n < 0 ? uint64_t(0) - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (n < 0) out = "-";
  char buf[64];
  if (m < 10000) {
    std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(m));
  } else if (m < 100000000) {
    // Whole multiples drop the decimal: 20000 gives 2万, 12345 gives 1.2万, and 19999 rounds up to
    // 2.0万.
    if (m % 10000 == 0) {
      std::snprintf(buf, sizeof buf, "%llu万", static_cast<unsigned long long>(m / 10000));
    } else {
      std::snprintf(buf, sizeof buf, "%.1f万", static_cast<double>(m) / 10000.0);
    }
  } else if (m % 100000000 == 0) {
    std::snprintf(buf, sizeof buf, "%llu亿", static_cast<unsigned long long>(m / 100000000));
  } else {
    std::snprintf(buf, sizeof buf, "%.1f亿", static_cast<double>(m) / 100000000.0);
  }
  return out + buf;
}

eng::Sprite* GameDataHelper::getVIPNumberSprite(int v) {
  eng::Sprite* box = eng::Sprite::create();
  float w = 0;
  if (v < 0) v = 0;
  // Digits come off the low end and run leftwards: for 12, the 2 ends at x = 0 and the 1 ends
  // where the 2 begins. The body runs before the test, so level 0 still shows one digit.
  do {
    char name[32];
    std::snprintf(name, sizeof name, "vip%i.png", v % 10);
    eng::Sprite* d = eng::Sprite::createWithSpriteFrameName(name);
    d->setAnchorPoint({1.f, 0.5f});
    d->setPosition(-w, 0);
    box->addChild(d);
    w += d->getContentSize().width;
    v /= 10;
  } while (v > 0);
  return box;
}

std::string GameDataHelper::getChengHaoStringByChengHao(int i) {
  return (i >= 0 && i <= 13) ? kTitles[i] : kTitles[0];
}

std::string GameDataHelper::getChengHaoString(int playerId) {
  const int m = DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "jingmailevel");
  // Eight levels make a title: 0 to 7 give index 0, 8 to 15 give 1, and 104 and above stay at 13,
  // the last entry.
  int index = m < 0 ? 0 : m / 8;
  if (index > 13) index = 13;
  return getChengHaoStringByChengHao(index);
}

eng::Color4B GameDataHelper::getChengHaoStringColorByChengHao(int n) {
  const int tag = n <= 1 ? 1 : n == 2 ? 2 : n <= 4 ? 3 : n <= 6 ? 4 : n <= 8 ? 5 : n <= 11 ? 6 : 7;
  return getColorByColorTag(tag);
}

eng::Vec2 DisplayNumbers::floatingNumberAnchor(int column, float x, float restWidth, float popWidth,
                                               float screenWidth) {
  constexpr float kMargin = 4;
  const float ay = column == 1 ? 1.f : 0.f;
  const float width = popWidth <= screenWidth - 2 * kMargin ? popWidth : restWidth;
  if (width <= 0) return {0.5f, ay};
  // The share of the number left of x that keeps both ends on the screen;
  // one wider than the screen keeps its start.
  const float most = (x - kMargin) / width;
  // With a screen of 640, x at 30 and a width of 100, most is 0.26, so the anchor moves from 0.5
  // to 0.26 and the left end stands at 4. The min keeps least from passing most, as std::clamp
  // requires.
  const float least = std::min(most, 1.f - (screenWidth - kMargin - x) / width);
  return {std::clamp(0.5f, least, most), ay};
}
