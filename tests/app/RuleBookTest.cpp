// The rule book is one namespace spread over the subsystems' rules headers:
// a name declared in two of them would keep any file from including both, so
// this file includes every one of them, and the test below keeps the list whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "src/battleflow/FormationRules.h"
#include "src/battleflow/PreBattleRules.h"
#include "src/campaign/CampaignRules.h"
#include "src/campaign/DailyDungeonRules.h"
#include "src/collections/BeiBaoRules.h"
#include "src/collections/HuiShouRules.h"
#include "src/collections/QiYuanRules.h"
#include "src/collections/ShenQiMiJiRules.h"
#include "src/collections/XunFangRules.h"
#include "src/draws/DrawRules.h"
#include "src/draws/MoneyTreeRules.h"
#include "src/draws/ShopRules.h"
#include "src/dungeon/CityRules.h"
#include "src/dungeon/EncounterRules.h"
#include "src/dungeon/FloorMapRules.h"
#include "src/dungeon/LootRules.h"
#include "src/dungeon/PathRules.h"
#include "src/events/AchievementRules.h"
#include "src/events/DailyQuestRules.h"
#include "src/events/FundRules.h"
#include "src/events/MembershipRules.h"
#include "src/events/NewbieGiftRules.h"
#include "src/events/SignInRules.h"
#include "src/events/VipWelfareRules.h"
#include "src/heroes/EquipmentRules.h"
#include "src/heroes/HeroListRules.h"
#include "src/heroes/HeroRules.h"
#include "src/home/GuideStepRules.h"
#include "src/home/HomeRules.h"
#include "src/player/ProgressionRules.h"
#include "src/player/TianShuRules.h"
#include "src/player/ZhuJueRules.h"
#include "src/rules/GuideRules.h"
#include "src/trials/BestStepRules.h"
#include "src/trials/ChessTowerRules.h"
#include "src/trials/CityDefenceRules.h"
#include "src/trials/LeaderboardRules.h"
#include "src/trials/SectConquestRules.h"
#include "src/ui/IconRules.h"

namespace {

// Reads its own source text at run time, collects the src paths it includes, then walks the src
// tree and expects each file whose name ends in Rules.h to be among them. A name declared twice
// already stops the compile; the run only catches a header left off the list.
TEST(RuleBook, EveryRulesHeaderIsIncludedTogetherHere) {
  namespace fs = std::filesystem;
  const fs::path root(WUXIA_SOURCE_DIR);
  // If the file can't be opened the set stays empty, so each rules header found is reported.
  std::ifstream self(root / "tests/app/RuleBookTest.cpp");
  std::set<std::string> included;
  for (std::string line; std::getline(self, line);) {
    // The prefix up to the opening quote is 10 characters, and the closing quote makes 11: a
    // 29-character line for src/ui/IconRules.h leaves its 18. Text after the closing quote would
    // spoil the path.
    if (line.rfind("#include \"src/", 0) == 0) included.insert(line.substr(10, line.size() - 11));
  }
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string name = entry.path().filename().string();
    // The length test keeps size() - 7 from wrapping around on short names.
    if (name.size() > 7 && name.compare(name.size() - 7, 7, "Rules.h") == 0) {
      // Relative to the root with forward slashes, the spelling the include lines use.
      const std::string path = fs::relative(entry.path(), root).generic_string();
      EXPECT_TRUE(included.count(path)) << path << " is not included with the others";
    }
  }
}

}  // namespace
