#pragma once

// In a sanitized build, checks for leaks now instead of at exit; does nothing
// in other builds.  The window calls it once the game is gone but before the
// display is closed: closing it unloads the graphics driver, and the driver's
// blocks, whose only pointers lived in the driver, would then be reported as
// leaks.  Leaks of the system's libraries themselves are suppressed by
// scripts/lsan-system.supp.
void checkLeaksBeforeTheDisplayCloses();
