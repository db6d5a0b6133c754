#pragma once

#include "src/campaign/LevelMapScene.h"

// The map of one elite chapter: five levels shown by a hero of each, and
// one chest of fifteen stars.
class JingYingFuBenListScene : public LevelMapScene {
 public:
  JingYingFuBenListScene();
  static eng::Scene* createScene();
  static JingYingFuBenListScene* create();

 protected:
  const Style& style() const override;
  eng::Sprite* levelButton(const GameDataHelper::MapLevel& level) const override;
  std::string levelName(const GameDataHelper::MapLevel& level) const override;
  void lockLook(eng::Sprite* button) const override;
  int sweepKind() const override;
  const char* sweepVipText() const override { return "VIP%i及以上才可以一键扫荡十次精英副本"; }
  const char* sweepNoVipText() const override { return "VIP等级不足，无法一键扫荡十次精英副本"; }
};
