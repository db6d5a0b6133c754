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

// ---- The palette (tags and bands: src/ui/ColourTags.h) ----
// The colour of a ColourTag; any other value is orange.
eng::Color4B getColorByColorTag(int tag);
// A hero name's colour by grade band (0 or less white ... 15 and above red).
eng::Color4B getCardNameColorByPinJie(int grade);
// An aptitude's colour by CardColorID (80..100 green to red; else white).
eng::Color4B getCardZiZhiColorByColorID(int cardColorId);
// An artifact's, manual's or fortune's name colour by ItemColour (else green).
eng::Color4B getZhuangBeiMiJiNameColor(int itemColour);
// A new, unattached selection frame already running its eight-frame loop.
eng::Sprite* getBoardSelectTeXiao();

// ---- Icons: new unattached trees centred on their origin ----
// A hero: back and board of the grade's band, head, gems from grade 1,
// and on request the name, `stars` stars and the red "碎片" mark.  The last
// argument is ignored (callers pass the player id).
eng::Sprite* getCardIconImage(int cardId, int grade, int stars, bool withName, bool withStars, bool fragment,
                              int unused);
// An enemy of the pre-battle screen, with its name in white on request.
eng::Sprite* getEnemyCardIconImage(int cardId, bool withName);
// A fortune, its picture animated; the label shows the name, or "Lv.<level>"
// when `withLevel` (never both).  `plainBack` keeps the neutral back.
eng::Sprite* getQiYuanIcon(int qiyuanId, bool withName, int level, bool withLevel, bool plainBack);
// An artifact (or a manual) on the frame of its colour, with its name and
// the stars of a star level 0..50 on request.
eng::Sprite* getShenQiMiJiIconImage(int itemId, bool artifact, bool withName, int starLevel, bool withStars);

}  // namespace GameDataHelper
