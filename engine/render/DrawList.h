#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace eng {

// One drawing asked of the renderer in a frame, kept so that the next frame
// can tell what changed.
struct DrawCommand {
  bool fill = false;  // a coloured rectangle, not a picture
  RefPtr<Texture2D> texture;
  uint64_t serial = 0;
  Rect src;
  bool srcRotated = false;
  AffineTransform world;
  Size size;
  Color4B color;
  bool flipX = false, flipY = false;
  bool additive = false;
  int clip = -1;  // the frame's clip region it is drawn in; -1: none but the design area
  // The output pixels it may touch, cut to its clip.
  SDL_Rect bounds{0, 0, 0, 0};
  // Whether, cut by a rectangle, it draws exactly the pixels it draws uncut
  // inside that rectangle (the one-to-one blits and fills do; SDL's own
  // stretching and turning do not promise it).
  bool exactWhenCut = true;
};

// A frame's drawings in order, with the clip regions they were drawn in.
class DrawList {
 public:
  void clear();
  // Keeps a clip region (pixel rectangles that never overlap); returns its
  // number.
  int addClip(const std::vector<SDL_Rect>& pieces);
  const std::vector<SDL_Rect>& clip(int index) const { return _clips[static_cast<std::size_t>(index)]; }
  void add(DrawCommand command) { _commands.push_back(std::move(command)); }
  const std::vector<DrawCommand>& commands() const { return _commands; }

  // The pixels where this frame may differ from `before`, as rectangles
  // that never overlap: every drawing that is not the same in both, where
  // it was and where it is, grown until each drawing that is not exact when
  // cut lies wholly inside a rectangle or outside them all.  Outside them,
  // the two frames draw the same pixels.  Empty when nothing differs.
  std::vector<SDL_Rect> damageSince(const DrawList& before) const;

 private:
  bool sameAs(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const;

  std::vector<DrawCommand> _commands;
  std::vector<std::vector<SDL_Rect>> _clips;
};

// The smallest rectangle holding both (an empty one holds nothing).
SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace eng
