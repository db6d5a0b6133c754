#pragma once

namespace eng {

// Forgets every texture, frame, placeholder, recorded sound and swapped
// platform service, so that a test (or a headless run) starts as a fresh
// process would.  Requests already sent to a worker still end normally.
void resetDrawingLayerForTests();

}  // namespace eng
