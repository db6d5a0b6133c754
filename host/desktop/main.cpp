// The desktop host: plays the part of the phone's activity.  It opens a
// window showing the 640 x 1136 design scaled to fit, or runs the game
// without a display from a script.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "host/desktop/DesktopWindow.h"
#include "host/desktop/GameLauncher.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/HeadlessScript.h"
#include "src/core/LoopbackGameServer.h"
#include "src/core/Navigation.h"

namespace {

const char* kUsage =
    "usage: wuxia [options]\n"
    "\n"
    "Plays the game in a window (mouse press, drag and release are touches,\n"
    "the wheel scrolls the list under the pointer; minimising the window sends\n"
    "the game to the background).\n"
    "\n"
    "options:\n"
    "  --writable-dir DIR   keep the settings and the game database in DIR\n"
    "                       (default: $WUXIA_WRITABLE_DIR, else ~/.local/share/wuxia)\n"
    "  --scale S            window size = S x 640 by S x 1136 (default: fit the screen)\n"
    "  --headless SCRIPT    run without a window, driven by SCRIPT ('-' reads stdin);\n"
    "                       one command a line:\n"
    "                         advance <seconds>        run frames for that long\n"
    "                         step <frames>            run that many frames\n"
    "                         tap <name> [tag]         tap the front-most node so named\n"
    "                         tap-point <x> <y>        tap a design point (origin bottom left)\n"
    "                         drag <x1> <y1> <x2> <y2> [moves]\n"
    "                         wheel <x> <y> <notches>  turn the wheel there (up > 0)\n"
    "                         screenshot <file.png>    save the current frame\n"
    "                         open <place>             open a place of the game by name\n"
    "                         quit\n"
    "  --report-events      print every touch the window sends to the game, each\n"
    "                       move to the background and back, and each new scene\n"
    "                       once it is on the screen (scene 1, scene 2, ...)\n"
    "  --quit-after S       close the window after S seconds (for automated checks)\n"
    "  --help               show this text\n";

// Accepts a string only when strtof uses all of it: "1.5" gives 1.5, while "1.5x" stops at the x
// and "" moves nowhere, so both are refused. The output is written even then, so callers must
// check the result.
bool parseFloat(const char* s, float& out) {
  char* end = nullptr;
  out = std::strtof(s, &end);
  return end && *end == '\0' && end != s;
}

// Runs the game from a script and returns the exit status: 2 when the script cannot be opened, 1
// when the game does not start or a line fails, 0 otherwise.
int runHeadless(const std::string& writableDir, const std::string& scriptPath) {
  std::ifstream file;
  // Standard input is the default. The file is declared outside the branch because this pointer
  // may refer to it until the script ends.
  std::istream* in = &std::cin;
  if (scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::fprintf(stderr, "wuxia: cannot read the script %s\n", scriptPath.c_str());
      return 2;
    }
    in = &file;
  }
  eng::headless::HeadlessHost::Options opts;
  // Left empty, this makes the host create a temporary folder and remove it afterwards, so
  // settings do not carry over between such runs.
  opts.writableDir = writableDir;
  // The order of declaration matters: the host sets the design size that the canvas reads, and on
  // return the game is destroyed before the canvas, and the canvas before the host, which resets
  // the engine.
  eng::headless::HeadlessHost host(opts);
  // Frames are drawn only for screenshots: a scripted run goes as fast as
  // the game's logic allows.
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  GameLauncher game;
  if (!game.launch()) {
    std::fprintf(stderr, "wuxia: the game did not start\n");
    return 1;
  }
  eng::headless::HeadlessScript::setOpenHook(go::openByName);
  eng::headless::HeadlessScript script(host);
  const auto result = script.run(*in);
  if (!result.ok) {
    std::fprintf(stderr, "wuxia: script line %d: %s\n", result.line, result.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  DesktopOptions desktop;
  std::string script;
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the word after the current option and moves i onto it, so the loop does not read it as
    // an option: for "--scale 2", i goes from 1 to 2 and the loop goes on at 3. The next word is
    // taken even if it starts with dashes; if there is none, the program ends with status 2.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "wuxia: %s needs %s\n%s", a.c_str(), what, kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--writable-dir") {
      desktop.writableDir = value("a directory");
    } else if (a == "--scale") {
      // 0 is refused because in DesktopOptions it means fit the display; 8 itself is allowed.
      if (!parseFloat(value("a number"), desktop.windowScale) || desktop.windowScale <= 0 || desktop.windowScale > 8) {
        std::fprintf(stderr, "wuxia: --scale takes a number between 0 and 8\n");
        return 2;
      }
    } else if (a == "--headless") {
      headless = true;
      script = value("a script file");
    } else if (a == "--report-events") {
      desktop.reportEvents = true;
    } else if (a == "--quit-after") {
      if (!parseFloat(value("a number of seconds"), desktop.quitAfterSeconds) || desktop.quitAfterSeconds <= 0) {
        std::fprintf(stderr, "wuxia: --quit-after takes a positive number of seconds\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "wuxia: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // Stands in for the game time server and the app-status server, so the game
  // runs with no outside server; the system settings "time_server" and
  // "status_server" name real ones instead.
  LoopbackGameServer timeServer;
  // Started only after the options are read, so --help and usage errors return without it. A
  // failed start is reported but does not stop the game. The object lives in main, so it outlasts
  // either kind of run.
  if (!timeServer.start()) std::fprintf(stderr, "wuxia: the loopback time server did not start\n");
  // Of the desktop options, a headless run receives just the writable folder.
  if (headless) return runHeadless(desktop.writableDir, script);
  return runDesktopWindow(desktop);
}
