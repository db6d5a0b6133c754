#pragma once

#include <string>

namespace app {

class StandInScene;

// What a stand-in does while the new-player guide runs, so the guide's road
// never locks on a screen that is not built yet: it lays the guide over
// itself (it has no bottom menu to do it) and does the least of its screen's
// answer to a tap on the guide's spot that lets the guide go on.
void layGuideOver(StandInScene& screen);
void answerGuideTap(StandInScene& screen);

}  // namespace app
