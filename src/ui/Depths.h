#pragma once

// Depths at which screens add their pop-ups and shared bars, so that every
// screen stacks them the same way.
namespace Depth {

inline constexpr int kBackground = 0;
inline constexpr int kContent = 10;
inline constexpr int kPreBattle = 100;        // the pre-battle screen and the quick formation
inline constexpr int kQuickFormation = 100;
inline constexpr int kGuideInBottomMenu = 100;  // the guide, inside the bottom menu
inline constexpr int kHelp = 100;             // the beginner's help over the home hub
inline constexpr int kListDialog = 500;       // the artifact, manual and fortune dialogs
inline constexpr int kItemSource = 500;       // the item source pop-up
inline constexpr int kVipPanel = 900;
inline constexpr int kBars = 1000;            // the top bars, and the bottom menu of most screens
inline constexpr int kResultInBattle = 1000;  // the result, inside the battle layer
inline constexpr int kPromptInBattle = 6000;  // questions and toasts inside the battle layer, over all its drawing
inline constexpr int kBottomMenu = 1001;      // the bottom menu of the home hub
inline constexpr int kGameTime = 1002;
inline constexpr int kReward = 2000;          // reward and level-up pop-ups, sweep results
inline constexpr int kToast = 3000;
inline constexpr int kBattle = 5000;

}  // namespace Depth
