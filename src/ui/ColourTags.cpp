/*
 * Turns grades, aptitudes and item colours into palette tags, and tags into colours. Name colours
 * take two steps, first a tag from the ui functions, then getColorByColorTag(), so a shade is
 * changed in one place. Grade colours and grade frames both go through gradeBand() and so change
 * at the same grades. The selection effect at the end stands apart from these rules.
 */
#include "src/ui/ColourTags.h"

#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"
#include "src/core/TextFormat.h"
#include "src/ui/GameDisplay.h"

namespace ui {

int gradeBand(int g) { return g <= 0 ? 0 : g <= 2 ? 1 : g <= 5 ? 2 : g <= 9 ? 3 : g <= 14 ? 4 : 5; }

// Bands count from 0 and tags from 1. Grade 7 is band 3, so tag 4, purple, and its frame is the
// fourth in the list of grade frames.
int colourTagOfGrade(int grade) { return gradeBand(grade) + 1; }

// Only exact values match: 87 is white, not blue.
int colourTagOfAptitude(int id) {
  switch (id) {
    case 80: return ColourTag::Green;
    case 85: return ColourTag::Blue;
    case 90: return ColourTag::Purple;
    case 95: return ColourTag::Gold;
    case 100: return ColourTag::Red;
    default: return ColourTag::White;
  }
}

// Item colours have no white, so 1 is already green, tag 2; hence the shift by one.
int colourTagOfItemColour(int c) { return c >= 1 && c <= 5 ? c + 1 : ColourTag::Green; }

std::string frameOfItemColour(int c, const char* otherwise) {
  static constexpr const char* kFrames[] = {"lvdaojunkuang.png", "landaojunkuang.png", "zidaojunkuang.png",
                                            "chengdaojunkuang.png", "hongdaojunkuang.png"};
  return c >= 1 && c <= 5 ? kFrames[c - 1] : otherwise;
}

}  // namespace ui

// Needs one frame for each of the six bands; gradeBand() never leaves 0 to 5, so any grade, even a
// negative one, finds its frame.
std::string GameDataHelper::getIconBackBoardFileNameByPinJie(int grade) {
  static constexpr const char* kFrames[] = {"baidaojunkuang.png",  "lvdaojunkuang.png",    "landaojunkuang.png",
                                            "zidaojunkuang.png",   "chengdaojunkuang.png", "hongdaojunkuang.png"};
  return kFrames[ui::gradeBand(grade)];
}

eng::Color4B GameDataHelper::getColorByColorTag(int tag) {
  switch (tag) {
    case ColourTag::White: return {255, 255, 255, 255};
    case ColourTag::Green: return {83, 255, 119, 255};
    case ColourTag::Blue: return {69, 235, 255, 255};
    case ColourTag::Purple: return {231, 69, 255, 255};
    case ColourTag::Gold: return {255, 209, 69, 255};
    case ColourTag::Red: return {255, 35, 87, 255};
    default: return {255, 156, 0, 255};
  }
}

eng::Color4B GameDataHelper::getCardNameColorByPinJie(int grade) {
  return getColorByColorTag(ui::colourTagOfGrade(grade));
}

eng::Color4B GameDataHelper::getCardZiZhiColorByColorID(int id) {
  return getColorByColorTag(ui::colourTagOfAptitude(id));
}

eng::Color4B GameDataHelper::getZhuangBeiMiJiNameColor(int itemColour) {
  return getColorByColorTag(ui::colourTagOfItemColour(itemColour));
}

// Eight pictures of 0.2 s each make a loop of 1.6 s. The sprite starts on the first of them and is
// already animated when returned; the caller only places it.
eng::Sprite* GameDataHelper::getBoardSelectTeXiao() {
  std::vector<std::string> frames;
  for (int i = 1; i <= 8; ++i) frames.push_back(core::textf("selectedboardani%i.png", i));
  eng::Animation* animation = eng::Animation::createWithFrameNames(frames, 0.2f);
  animation->setRestoreOriginalFrame(false);
  eng::Sprite* board = eng::Sprite::createWithSpriteFrameName(frames.front());
  board->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
  return board;
}
