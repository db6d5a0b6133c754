#pragma once

#include <functional>
#include <istream>
#include <string>

#include "host/headless/HeadlessHost.h"

namespace eng::headless {

// Drives a headless run from a text script, one command a line, so that the
// real game can be played end to end without a display:
//
//   advance <seconds>          run frames for that long
//   step <frames>              run that many frames
//   tap <name> [tag]           press and release on the front-most node so named,
//                              at its centre; an error when another node lies
//                              on top there and takes the touch
//   tap-point <x> <y>          press and release at a design point
//   drag <x1> <y1> <x2> <y2> [moves]
//   wheel <x> <y> <notches>    the mouse wheel at a design point (up > 0)
//   screenshot <file.png>      draw the current frame and save it
//   wait <name> <seconds>      run frames until a node so named shows up
//   wait-gone <name> <seconds> run frames until no node so named is left;
//                              while a web request is under way the frames
//                              are paced in real time and not counted, so a
//                              reply arrives however fast frames run (up to
//                              that many real seconds)
//   expect <name>              a node so named is in the running scene
//   expect-no <name>           no node so named is in the running scene
//   expect-text <name> <text>  that node is a label showing the text (the
//                              rest of the line, spaces included)
//   open <place>               opens a place of the game by the name its
//                              navigation gives it, with default arguments
//   quit                       stop here
//
// Blank lines and lines starting with '#' are skipped.  The first line that
// cannot be carried out (unknown command, bad number, no such node, a node
// covered where it is tapped, a screenshot that cannot be written, an
// expectation that does not hold) stops the script with an error.
class HeadlessScript {
 public:
  struct Result {
    bool ok = true;
    bool quit = false;
    int line = 0;       // of the error
    std::string error;  // empty when ok
  };

  explicit HeadlessScript(HeadlessHost& host) : _host(host) {}

  // How "open" reaches a place of the game; false when none is so named.
  // Without one, "open" is an error.
  using OpenHook = std::function<bool(const std::string& place)>;
  static void setOpenHook(OpenHook hook);
  Result run(std::istream& in);
  // One command; `lineNo` only labels errors.
  Result runLine(const std::string& line, int lineNo = 0);

 private:
  // Lets requests still out finish before the run ends.
  void settle();
  HeadlessHost& _host;
};

}  // namespace eng::headless
