#pragma once

// The battle screen: reads the battle globals, builds the scene and its
// controls, and draws what the battle model's steps do.  The rules live in
// BattleModel; its clock follows this layer's frames.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "src/battle/BattleModel.h"
#include "src/battle/BattleSetup.h"

namespace eng {
class Touch;
class Event;
class Label;
class Sprite;
class EventListenerTouchOneByOne;
}  // namespace eng

class BattleLayer : public eng::Layer, public battle::BattleObserver {
 public:
  static BattleLayer* create();
  static BattleLayer* createBattleLayer();
  ~BattleLayer() override;
  bool init() override;
  void update(float dt) override;

  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchMoved(eng::Touch* touch, eng::Event* event);
  void onTouchEnded(eng::Touch* touch, eng::Event* event);

  void setAniSpeed();
  void setUpBattleContent();
  void setUpTeamData();
  void setUpEnemyData();
  void runVsImage();
  void runZhanXiangYangNewBattle();
  void runTheBattleNewTurn();
  void showBattleResult(bool win);
  void updateDiaInBattle();
  void dialogLayerClose();
  void setupStoryBattleContent();
  void battleResultLayerClose();
  void showXiangYangFuHuo();
  void showXiangYangTuiChu();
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
  int storyStep() const { return _storyStep; }
  bool storyTapEnabled() const { return _storyTapEnabled; }
  eng::Node* figure(int pos, bool isMine) const;
  eng::Node* toastNode() const { return _toastNode; }
  eng::Node* revivePanel() const { return _revivePanel; }
  eng::Node* quitPanel() const { return _quitPanel; }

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

 private:
  BattleLayer();
  void listen(eng::Node* node, eng::EventListenerTouchOneByOne* listener);
  void addControls();
  eng::Node* makePrompt(eng::Node*& holder, const std::string& message, const char* leftName,
                        const std::string& leftCaption, int leftSize, const char* rightName,
                        const std::string& rightCaption, int rightSize);
  void endStory();
  void tapSpeed(eng::Node* button);
  void tapSkip();
  void tapRevive();
  void refreshLootLabels();
  void removeFigure(int pos, bool isMine);
  float f() const { return _model->aniFactor(); }

  eng::Size _visibleSize;
  bool _soundOn = true;
  int _playerId = 1;
  int _vipLevel = 0;
  int _battleSpeed = 1;
  int _levelType = LevelType::MainLine;
  bool _isStoryBattle = false;
  int _storyStep = 0;
  bool _storyTapEnabled = false;
  eng::Node* _storyNode = nullptr;
  eng::Label* _roundLabel = nullptr;
  eng::Label* _waveLabel = nullptr;
  eng::Label* _silverLabel = nullptr;
  eng::Label* _yuanbaoLabel = nullptr;
  eng::Label* _expLabel = nullptr;
  eng::Node* _toastNode = nullptr;
  eng::Node* _revivePanel = nullptr;
  eng::Node* _quitPanel = nullptr;
  eng::EventListenerTouchOneByOne* _listener = nullptr;  // the template every node gets a copy of
  eng::Node* _figures[2][10] = {};
  battle::BattleParams _params;
  std::unique_ptr<battle::GameBattleServices> _services;
  std::unique_ptr<battle::BattleModel> _model;
};
