#pragma once

#include <string>

// Quality shown by colour: the palette's tags, and how a hero's grade, a
// hero's aptitude and an item's colour choose a tag and a frame.  Plain
// rules: no table, no database, no state.  The tags' colours themselves are
// display builders (src/ui/GameDisplay.h).

// A colour of the palette; any value outside 1..6 is drawn orange.
namespace ColourTag {
enum : int { White = 1, Green = 2, Blue = 3, Purple = 4, Gold = 5, Red = 6, Orange = 7 };
}  // namespace ColourTag

namespace ui {

// The band 0..5 of a hero or equipment grade, also used for the level of a
// gem or scroll: 0 or less, 1-2, 3-5, 6-9, 10-14, 15 and above.
int gradeBand(int grade);
// The name colour of a grade: white, green, blue, purple, gold, red by band.
int colourTagOfGrade(int grade);
// The colour of an aptitude (CardColorID 80, 85, 90, 95, 100: green to red;
// any other value white).
int colourTagOfAptitude(int cardColorId);
// The colour of an ItemColour 1..5 (green to red); any other value green.
int colourTagOfItemColour(int itemColour);
// The coloured frame of an ItemColour 1..5, or `otherwise` for any other.
std::string frameOfItemColour(int itemColour, const char* otherwise);

}  // namespace ui

namespace GameDataHelper {

// The frame picture under an icon of that grade (or gem or scroll level).
std::string getIconBackBoardFileNameByPinJie(int grade);

}  // namespace GameDataHelper
