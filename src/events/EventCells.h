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
#include "src/ui/TextColours.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace eventcells {

using ui::colour::kBlack;
using ui::colour::kCaptionOutline;
using ui::colour::kGreen;
using ui::colour::kWhite;
using ui::colour::kYellow;
// The events' buttons are all row buttons.
inline constexpr eng::Color3B kCaption = ui::colour::kRowCaption;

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

// A page row's title along its board's top, named "huodongrowtitle"; the
// row's cells stand below it, their middles this far under the board's top.
eng::Label* rowTitle(eng::Sprite* board, const std::string& title);
inline float rowCellsY(const eng::Size& board) { return board.height - 100; }

// "进度:%i/%i" of a quest or an achievement: the count held past the goal
// reads as the goal reached.
std::string progressText(int progress, int target);

// The records of the reward pop-up.
eng::ValueMapList records(const std::vector<GameDataHelper::EventReward>& rewards);

// What a claim stored, over `parent`: the reward pop-up of what was received
// (none when the cap kept everything) and the cap's notice when it kept any.
void showGranted(eng::Node* parent, const std::vector<GameDataHelper::EventReward>& rewards, bool capped);
// A claim or purchase the save refused: nothing changed, the button stays for another try.
inline constexpr const char* kClaimNotSaved = "领取未能保存，请再试一次";

}  // namespace eventcells
