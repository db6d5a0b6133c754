#pragma once

#include <vector>

#include "src/campaign/CampaignRules.h"
#include "src/ui/Screen.h"

namespace eng {
class Scene;
class Sprite;
}
namespace ui {
class ScrollArea;
}

// What the main-line and elite level maps share: a chapter's levels on a
// winding path dragged up and down, their stars and attempts, the star
// chests and the ten-fold sweep.  A drag that starts anywhere, on a button
// too, moves the path; a touch that moved is no tap.
class LevelMapScene : public ui::Screen {
 public:
  // Rebuilds the star panel and the chests.
  void updateBaoXiang();
  // Puts one level button where the path rule says for its height.
  void updateSpriteScaleAndPos(eng::Node* button) const;
  void keepCaptionsClear(eng::Node* button) const;
  // Grants and records a chest, and shows what it paid.
  void showBaoXiangJiangLi(int chestId, bool anyStars = false);
  const GameDataHelper::ChapterMap& chapterMap() const { return _map; }

 protected:
  explicit LevelMapScene(int levelType) : _levelType(levelType) {}
  bool prepare() override;
  void build() override;

  // The level a button shows and where its parts stand.
  struct Style {
    const char* title;
    float peak;            // the scale at the focus
    float nameSize, nameY;
    float attemptsSize, attemptsY;
    float starWidth, starsY;
    float markerY, markerScale, sweepScale;
    bool fromTop;          // heights above the button's top, else from its foot
  };
  virtual const Style& style() const = 0;
  virtual eng::Sprite* levelButton(const GameDataHelper::MapLevel& level) const = 0;
  virtual std::string levelName(const GameDataHelper::MapLevel& level) const = 0;
  virtual void lockLook(eng::Sprite* button) const = 0;
  virtual int sweepKind() const = 0;
  virtual const char* sweepVipText() const = 0;   // with the lowest VIP level
  virtual const char* sweepNoVipText() const = 0; // when no VIP level allows it

  // The pre-battle screen for a level of this chapter (1-based within it).
  void openLevel(int indexInChapter);
  // The level's number along its line.
  int levelNumber(int indexInChapter) const;
  void guidedFight();
  int levelType() const { return _levelType; }

 private:
  void buildLevel(int index);
  void dragBy(float dy);
  void tenSweep(int indexInChapter);

  int _levelType;
  GameDataHelper::ChapterMap _map;
  std::vector<eng::Node*> _levels;
  eng::Node* _chestPanel = nullptr;
  ui::ScrollArea* _path = nullptr;
  float _pathOffset = 0;
};
