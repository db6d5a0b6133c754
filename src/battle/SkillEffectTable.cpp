/*
 * Finds a skill's drawing data in two independent lookups: the groups give sheet, frame count and
 * width, and two id lists give the starting place. Both are keyed by the skill id, and an id found
 * in neither still gets a usable default.
 */
#include "src/battle/SkillEffectTable.h"

#include <algorithm>
#include <initializer_list>

namespace battle {

namespace {

// Skills that share one effect sheet, and so its frame count and width.
struct Group {
  std::initializer_list<int> ids;
  int sheet, frames, width;
};

// Skills 6, 36, 68 and 112 all draw sheet 68 with 19 frames at width 240. No id stands in two
// groups; as the search stops at the first match, a repeated id would be ignored in the later one.
const Group kGroups[] = {
    {{1, 40, 50, 63, 73, 81, 109}, 1, 7, 330},   {{2, 44}, 2, 5, 380},
    {{3, 57}, 3, 27, 560},                       {{4, 12, 78, 79, 97}, 4, 9, 420},
    {{5, 19, 22}, 5, 9, 320},                    {{6, 36, 68, 112}, 68, 19, 240},
    {{7, 37}, 7, 18, 540},                       {{8, 91, 111}, 8, 9, 540},
    {{9, 83, 88}, 9, 5, 350},                    {{10, 18, 54, 98, 104}, 10, 18, 360},
    {{11, 115}, 11, 9, 360},                     {{13, 70, 105}, 70, 9, 420},
    {{14}, 14, 14, 500},                         {{15, 76, 77, 87, 92, 95, 96, 108, 114, 118, 121}, 15, 13, 250},
    {{16}, 16, 13, 280},                         {{17, 48}, 48, 16, 570},
    {{20, 38, 103, 119}, 38, 16, 490},           {{21}, 22, 8, 350},
    {{23, 89}, 23, 8, 390},                      {{24, 32}, 24, 4, 220},
    {{25}, 25, 13, 330},                         {{26, 30, 85, 101}, 26, 15, 330},
    {{27}, 27, 19, 430},                         {{28, 90, 113}, 28, 7, 360},
    {{29, 93}, 29, 10, 540},                     {{31, 51}, 51, 8, 540},
    {{33}, 33, 13, 360},                         {{34, 102}, 34, 14, 590},
    {{35}, 35, 15, 320},                         {{39, 107}, 39, 6, 330},
    {{41, 86}, 41, 18, 320},                     {{42, 82}, 42, 7, 220},
    {{43}, 43, 11, 300},                         {{45}, 45, 13, 470},
    {{46}, 46, 19, 480},                         {{47, 49, 53, 99}, 47, 13, 130},
    {{52}, 52, 16, 360},                         {{55, 106}, 55, 14, 510},
    {{56, 84}, 56, 8, 360},                      {{58, 59, 66, 74}, 58, 5, 440},
    {{60, 75}, 60, 7, 110},                      {{61}, 61, 8, 660},
    {{62, 64, 67}, 62, 7, 370},                  {{65}, 65, 14, 580},
    {{69}, 69, 6, 380},                          {{71}, 71, 14, 370},
    {{72, 80}, 72, 10, 300},                     {{94, 100}, 94, 10, 320},
    {{110}, 110, 19, 640},                       {{116}, 116, 14, 370},
    {{117}, 117, 21, 370},                       {{120}, 120, 19, 370},
};

// These lists hold skill ids, not sheets: 10, 18 and 54 share sheet 10, yet 10 falls, 18 rises and
// 54 starts from the caster.
constexpr std::initializer_list<int> kFalls = {10, 14, 15, 16, 41, 43, 45, 47, 51, 89, 91, 92, 96};
constexpr std::initializer_list<int> kRises = {12, 18, 23, 27, 29, 30, 36, 38, 40, 42, 46, 49, 55, 67, 82};

bool in(std::initializer_list<int> list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

SkillEffectLook skillEffectLook(int id) {
  // The default for an id without a group uses the id as its own sheet: 130 gives sheet 130, 7
  // frames, width 280.
  SkillEffectLook look{id, 7, 280, EffectStart::FromCaster};
  for (const Group& g : kGroups) {
    if (in(g.ids, id)) {
      look = {g.sheet, g.frames, g.width, EffectStart::FromCaster};
      break;
    }
  }
  // Must follow the group search, which resets the start to FromCaster. An id put in both lists
  // would rise, since that test comes last.
  if (in(kFalls, id)) look.start = EffectStart::FallsOnTarget;
  if (in(kRises, id)) look.start = EffectStart::RisesUnderTarget;
  return look;
}

}  // namespace battle
