#pragma once

namespace eng {
class Node;
}

namespace ui {

// The data-server status overlay: a shade that takes every touch, named
// "gameseverback", at depth 1 of `owner`, and a panel "gameseverproccessing"
// at depth 900 saying the server is being contacted (ServerStatusPhase 1,
// with a turning hourglass), or that the exchange succeeded (2) or failed
// (3).  Each phase replaces the overlay of the one before; phases 2 and 3
// fade out by themselves 1.7 s after they show.  Phase 1 stays until the
// next phase, but never longer than kServerStatusTimeout: then it turns to
// the failure phase, so a lost reply cannot leave the screen locked.  Any
// other phase is logged and clears the overlay.
void showServerStatus(eng::Node* owner, int phase);

// The HTTP client's connect and read time-outs together: a reply that has
// not come by then is not coming.
inline constexpr float kServerStatusTimeout = 40.f;

}  // namespace ui
