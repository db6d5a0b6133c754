#pragma once

#include "src/campaign/LevelMapScene.h"

// The map of one main-line chapter: fifteen levels, three star chests, and
// the guides that start here or play a level here.
class ZhuXianFuBenListScene : public LevelMapScene {
 public:
  ZhuXianFuBenListScene();
  static eng::Scene* createScene();
  static ZhuXianFuBenListScene* create();

  // The guide's tap on this map: plays a level or opens the first chest.
  void xinShouGuideTapped();

 protected:
  bool prepare() override;
  const Style& style() const override;
  eng::Sprite* levelButton(const GameDataHelper::MapLevel& level) const override;
  std::string levelName(const GameDataHelper::MapLevel& level) const override;
  void lockLook(eng::Sprite* button) const override;
  int sweepKind() const override;
  const char* sweepVipText() const override { return "VIP%i及以上才可以一键扫荡十次主线副本"; }
  const char* sweepNoVipText() const override { return "VIP等级不足，无法一键扫荡十次主线副本"; }
};
