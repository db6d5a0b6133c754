#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Stand-in pictures for art that is not there.  Sizes and kinds come from a
// manifest ("placeholders/manifest.txt" in the assets), one entry a line:
//
//   <name or pattern> <kind> <width> <height> [glyphs=<text>] [tint=RRGGBB]
//       [caption=<text>] [locked]
//
// A pattern may use '*' for any run of characters; the first entry that
// matches wins, so exact names go above the patterns that would cover them.
// '#' starts a comment.  The kind is the picture's part on screen, and says
// how it is drawn: a background or board is an opaque, muted panel; a button
// an opaque plate carrying the caption its art would carry; an icon a plate
// with a small round mark and a short caption; a portrait a silhouette in a
// frame (its caption, when given, along the bottom); a frame or cover only
// its rim; a decoration (the assistant, glows, stamps) an outline that never
// hides what lies beneath, with its caption in the middle; a text (title
// art) its caption, outlined, on nothing; an effect a translucent panel; a
// mark a small round dot, or a padlock when locked; barback, bar, shade and
// charmap as below.  `tint` replaces the kind's colour.  `caption` (spaces
// written as '_') is the wording of the art; the file name still shows in
// small print so an artist can find the file.  `locked` draws the picture
// greyed with a padlock, as locked and disabled art looks.  A charmap strip draws each
// character of `glyphs` in its own cell, the cells being width / (number of
// glyphs) wide, so character-map labels show readable numbers.  Pictures
// laid over others (frame, cover) draw only their rim, and effects are
// translucent, so what lies beneath stays visible; a bar's back (barback)
// is dark beneath its bright fill (bar).  A name the manifest does not know
// becomes a 100 x 100 grey panel and is logged once.
class PlaceholderArt {
 public:
  struct Entry {
    std::string pattern;
    std::string kind = "default";
    Size size{100, 100};
    std::string glyphs;  // charmap only
    bool tinted = false;  // `tint` given: it replaces the kind's colour
    Color4B tint;
    std::string caption;  // what the art's own lettering says
    bool locked = false;   // greyed with a padlock
  };

  static PlaceholderArt& instance();

  // Reads the manifest text (replacing what was loaded).
  void loadManifestText(const std::string& text);
  // Loads the manifest from the assets, once; later calls do nothing.
  void ensureLoaded();

  // The entry for a name (a default one for an unknown name).
  Entry lookup(const std::string& name);
  bool isKnown(const std::string& name);
  // The panel picture for a name, made once and kept until released.
  Texture2D* textureFor(const std::string& name);
  // Bytes of the pictures held.
  std::size_t bytesHeld() const { return _bytesHeld; }
  // Lets go of the pictures nothing else holds; each is made again, the
  // same, when next asked for.  What is let go lives to the end of the frame.
  void releaseUnheld();
  // Colour of a kind's panel.
  static Color4B tintOf(const std::string& kind);

  void reset();

 private:
  PlaceholderArt() = default;
  Texture2D* draw(const std::string& name, const Entry& e);

  bool _loaded = false;
  std::vector<Entry> _entries;
  std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
  std::size_t _bytesHeld = 0;
  std::unordered_set<std::string> _reportedUnknown;
};

// Glob match with '*' only.
bool placeholderPatternMatches(const std::string& pattern, const std::string& name);

}  // namespace eng
