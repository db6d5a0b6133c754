#pragma once

// The pieces the event pages and the quest lists repeat: the row board, a
// reward cell (a frame holding a picture or a hero's head, with its amount),
// the gold button with its caption, and the reward records of the pop-up.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "src/events/EventRows.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace eventcells {

inline constexpr eng::Color3B kYellow{255, 255, 0};
inline constexpr eng::Color3B kWhite{255, 255, 255};
inline constexpr eng::Color3B kGreen{0, 255, 0};
inline constexpr eng::Color3B kBlack{0, 0, 0};
inline constexpr eng::Color3B kCaption{44, 10, 3};
inline constexpr eng::Color3B kCaptionOutline{250, 210, 117};

// The picture of a reward kind in a cell ("yinbibig.png" for silver …).
const char* rewardPicture(int resourceKind);

// A reward cell at `at` (anchor left-middle) in `parent`: the frame with the
// picture scaled into it and the amount label.
eng::Sprite* rewardCell(eng::Node* parent, const eng::Vec2& at, const char* picture, const std::string& amount,
                        float amountSize = 28, const char* frame = "chengdaojunkuang.png");
// Replaces the cell's picture by a hero's head: the frame turns clear and
// becomes the "xiakehead" button tagged with the card id.
eng::Node* heroCell(eng::Sprite* cell, int cardId, int stars, bool fragmentMark);

// The gold button "tongyongbutton1.png" named `name`, tagged, with its caption.
eng::Sprite* goldButton(eng::Node* parent, const eng::Vec2& at, const char* name, int tag, const char* caption);
// Turns the button into a stamp ("qijuyilingqu.png" …) without a caption.
void stampButton(eng::Sprite* button, const char* name, const char* frame);

// A one-line label of the game's font; `outline` 0 for none.
eng::Label* textAt(eng::Node* parent, const std::string& text, float size, eng::Color3B colour, int outline,
                   const eng::Vec2& at, const eng::Vec2& anchor, int depth = 2);

// The records of the reward pop-up.
eng::ValueMapList records(const std::vector<GameDataHelper::EventReward>& rewards);

}  // namespace eventcells
