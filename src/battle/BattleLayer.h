#pragma once

// The battle screen: reads the battle globals, builds the scene and its
// controls, and draws what the battle model's steps do.  The rules live in
// BattleModel and the button gates in BattleGates; its clock follows this
// layer's frames.
//
// The battle draws in the layer itself rather than in the screen's root:
// its figures, effects, controls, prompts, toast and result share the one set
// of depths of the battle layer.  It is built once and never rebuilt.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "src/battle/BattleLootDisplay.h"
#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"
#include "src/battle/BattleStory.h"
#include "src/ui/Screen.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class BattleLayer : public ui::Screen, public battle::BattleObserver {
 public:
  static BattleLayer* create();
  static BattleLayer* createBattleLayer();
  ~BattleLayer() override;
  bool init() override;
  void update(float dt) override;
  void cleanup() override;

  void setAniSpeed();
  void setUpBattleContent();
  void setUpTeamData();
  void setUpEnemyData();
  void runVsImage();
  void runZhanXiangYangNewBattle();
  void runTheBattleNewTurn();
  void showBattleResult(bool win);
  void battleResultLayerClose();
  void showXiangYangFuHuo();
  void showXiangYangTuiChu();
  // The battle's own toast, drawn over the battle.
  void showAlerMessage(const std::string& text);
  eng::Vec2 getTargetPosPointPos(int position, bool isMine) const;
  int64_t getMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key) const;
  void setMapKeyValueForTargetPos(int pos, bool isMine, const std::string& key, int64_t value);

  // The picture behind a battle of a level type.
  static std::string backgroundPictureFor(int levelType, int level, int chapter, int dailyBeast);

  // For tests and the host.
  battle::BattleModel& model() { return *_model; }
  int battleSpeed() const { return _battleSpeed; }
  float aniFactor() const { return _model->aniFactor(); }
  bool isSkipping() const { return _model->isSkipping(); }
  int storyStep() const { return _story ? _story->step() : 0; }
  bool storyTapEnabled() const { return _story && _story->tapEnabled(); }
  eng::Node* figure(int pos, bool isMine) const;
  eng::Node* toastNode() const;
  eng::Node* revivePanel() const;
  eng::Node* quitPanel() const;

  // ---- what the model's steps did, drawn
  void unitPlaced(int pos, bool isMine, const battle::UnitSetup& unit) override;
  void roundLabelChanged(int round) override;
  void sideReset(bool isMine) override;
  void normalAttackStarted(int attacker, int target, bool isMine) override;
  void normalAttackLanded(int attacker, int target, bool isMine) override;
  void reductionShown(int pos, bool isMine, int64_t reduction) override;
  void hpChanged(int pos, bool isMine, int64_t delta, int64_t hp, int64_t hpmax, bool crit) override;
  void unitFell(int pos, bool isMine) override;
  void figureRemoved(int pos, bool isMine) override;
  void rageChanged(int pos, bool isMine, int rage, int change, bool board) override;
  void attributeChanged(int pos, bool isMine, battle::UnitKey key, int64_t change) override;
  void stunned(int pos, bool isMine) override;
  void poisoned(int pos, bool isMine) override;
  void skillEffectShown(int skill, int caster, int target, bool targetIsMine, bool casterIsMine) override;
  void manualShown(int manualRow, int pos, bool isMine) override;
  void waveBanner(int wave) override;
  void waveLabelChanged(int wave) override;
  void survivorsCleared(const std::vector<int>& positions) override;
  void spoilsGained(const battle::KillSpoils& spoils) override;
  void reviveOffered() override;
  void storyStepDue() override;
  void battleOver(const battle::BattleResult& result) override;

 protected:
  // Reads the globals and the settings and makes the model.
  bool prepare() override;
  // The background, the top band and the round counter.
  void build() override;

 private:
  void addControls();
  void showResultPage(bool win, int value, int resultKind);
  void tapSpeed();
  void tapSkip();
  void tapRevive();
  void removeFigure(int pos, bool isMine);
  float f() const { return _model->aniFactor(); }

  int _vipLevel = 0;
  int _battleSpeed = 1;
  int _levelType = LevelType::MainLine;
  eng::Label* _roundLabel = nullptr;
  eng::Sprite* _speedButton = nullptr;
  eng::Node* _figures[2][10] = {};
  // The damage and heal numbers still on the field, so that numbers landing
  // on one unit at once stack instead of covering each other.
  std::vector<eng::RefPtr<eng::Node>> _floatingNumbers;
  battle::BattleLootDisplay _loot;
  battle::BattleParams _params;
  std::unique_ptr<battle::GameBattleServices> _services;
  std::unique_ptr<battle::BattleModel> _model;
  std::unique_ptr<battle::BattleStory> _story;  // the opening story battle only
};
