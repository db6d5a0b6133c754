#pragma once

// Which of the battle flow's buttons carry a red dot: a hero of the strip
// that can be improved, and the three ways to grow stronger after a loss
// (a free draw, the protagonist, the line-up).  No predicate lights a dot
// yet, so none is drawn.
namespace flow {

inline bool heroHasDot(int /*cardId*/, int /*playerId*/) { return false; }
inline bool freeDrawHasDot(int /*playerId*/) { return false; }
inline bool protagonistHasDot(int /*playerId*/) { return false; }
inline bool lineupHasDot(int /*playerId*/) { return false; }

}  // namespace flow
