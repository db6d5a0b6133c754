#pragma once

#include <cstdint>
#include <string>

#include "src/rules/GameDataHelper.h"

namespace eng {
class Sprite;
struct Color4B;
}  // namespace eng

// The rule book's display builders: what the rules know, made into text and
// pictures for the screens.
namespace GameDataHelper {

// A count in units of 万 and 亿: "9999", "1万", "1.5万", "-2.5万", "1亿".
std::string getWanFormatedNumberString(int64_t count);
// The VIP level as digit images, right to left from the origin.
eng::Sprite* getVIPNumberSprite(int vipLevel);
// The title of a player by its meridian level, and by title index.
std::string getChengHaoString(int playerId);
std::string getChengHaoStringByChengHao(int index);
eng::Color4B getChengHaoStringColorByChengHao(int index);
// Battle figures: pedestal, breathing portrait, name, life and rage bars
// and hidden status marks; the battle drives the parts named "xiakeimage",
// "hpbarfront", "nuqibarfront", "zhongduicon" and "xuanyunicon".
eng::Sprite* getZhanDouCardImage(int cardId, int playerId);
eng::Sprite* getZhanDouEnemyCardImage(int cardId);
eng::Sprite* getRiChangZhanDouEnemyCardImage(int dailyLevel);

}  // namespace GameDataHelper
