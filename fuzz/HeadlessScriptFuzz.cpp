// The headless host's scripts over any bytes: each line parsed and carried
// out on an empty scene, as a scripted run would.
#include <sstream>
#include <string>

#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessScript.h"

namespace {

// Enough lines to reach every command; the waits are bounded per line.
constexpr int kMostLines = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No picture is ever written from a fuzzed name.
  eng::headless::HeadlessHost::setScreenshotHook(nullptr);
  eng::headless::HeadlessHost::Options options;
  options.searchPaths = {};
  options.frameDt = 0.5f;  // long frames keep the bounded waits short
  eng::headless::HeadlessHost host(options);
  host.runScene(eng::Scene::create());
  eng::headless::HeadlessScript script(host);
  std::istringstream in(fuzz::text(data, size));
  std::string line;
  for (int n = 1; n <= kMostLines && std::getline(in, line); ++n) {
    const eng::headless::HeadlessScript::Result r = script.runLine(line, n);
    if (!r.ok || r.quit) break;
  }
  return 0;
}
