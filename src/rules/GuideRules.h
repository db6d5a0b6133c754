#pragma once


// The new-player guide's rules: which guides are finished, who starts which
// guide, and the one-time grants the guide's screens make.  The running
// guide lives in the g_guide* globals (GameGlobals.h); a finished guide is a
// row of TKkkK, which belongs to the database, not to a player, and so do the
// markers of grants that must not be repeated when a step is drawn again.
namespace GuideMarker {
enum : int {
  GivenHeroes = 12,      // the two heroes at the start of guide 1
  DrawnHero = 13,        // the hero of the guided draw
  GivenStarHeroes = 14,  // the two heroes at the start of guide 7
};
}  // namespace GuideMarker

namespace GameDataHelper {

// ---- Finished guides and grant markers (rows of TKkkK) ----
bool isGuideFinished(int guide);
// False when the row could not be written: the guide then counts as unfinished.
bool markGuideFinished(int guide);

// ---- Starting a guide: g_guideindex = guide, step 0, in process ----
void startGuide(int guide);
// The home hub, every build: guide 1 from its first step while it is
// unfinished, whatever guide runs.  True when it started.
bool startHomeGuide();
// The protagonist's level-up pop-up: the first of guides 2, 4, 5, 8, 15, 9,
// 10, 16, 17 (levels 4, 6, 8, 15, 18, 25, 30, 40, 60) whose level the new
// level reached and which is unfinished; none while a guide runs.  Returns
// the guide started, or 0.
int startLevelTriggeredGuide(int toLevel);

// The next main-line level to play: the guided fights of guides 2, 3 and 4.
int nextMainLineLevel(int playerId);

// ---- One-time grants of the guide's screens ----
// The guided draw (guide 11): while guide 11 is unfinished, hero 1 at two
// stars, once (marker 13).  True when it was given now.
bool grantGuidedDrawHero(int playerId);

}  // namespace GameDataHelper
