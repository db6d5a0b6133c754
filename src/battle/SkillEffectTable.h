#pragma once

// How a skill's effect is drawn: which effect sheet, how many frames, how
// wide, and where the effect starts.

namespace battle {

enum class EffectStart { FromCaster, FallsOnTarget, RisesUnderTarget };

struct SkillEffectLook {
  int sheet;
  int frames;
  int width;
  EffectStart start;
};

SkillEffectLook skillEffectLook(int skillId);

}  // namespace battle
