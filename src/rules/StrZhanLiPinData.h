#pragma once

#include <string>

// The spoils of one kind that a won battle or sweep pays: the base amount and
// the two bonuses kept apart so the result screen can show each, plus the text
// naming both bonus percentages.
struct StrZhanLiPinData {
  int baseCount = 0;
  int menpaiBonus = 0;
  int xiakeBonus = 0;
  std::string bonusText;

  // What is actually paid.  Summed in 64 bits so a large base never wraps.
  long long total() const {
    return static_cast<long long>(baseCount) + xiakeBonus + menpaiBonus;
  }
};
