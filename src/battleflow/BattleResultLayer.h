#pragma once

// The pop-up that closes every battle and every sweep.  For a fought battle
// (ResultKind 1) it writes, as it opens, everything the fight earned, shows
// the victory or defeat with its rating, base rewards, experience bar, drops
// and, after a loss, the ways to grow stronger; a tap then leaves for the
// screen the battle was started from.  For a sweep (2 to 6) it draws the
// whole yield at once and writes nothing until the claim, which grants
// exactly that and returns to the sweep's screen.

#include <string>

#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/SweepResult.h"
#include "src/ui/Screen.h"

extern bool currentiswin;
extern int currentstargot;
extern int currentresulttype;
// Puts the arguments above back as a fresh start has them.
void resetBattleResultArguments();

class BattleResultLayer : public ui::Popup {
 public:
  static BattleResultLayer* createBattleResultLayer(bool win, int value, int resultKind);
  static BattleResultLayer* create();

  // Taps are taken one second after the pop-up opened.
  bool touchReady() const { return tapsEnabled(); }
  const GameDataHelper::FoughtResult& foughtResult() const { return _fought; }
  const GameDataHelper::SweepTally& sweepTally() const { return _tally; }
  eng::Node* saoDangContentNode() const { return _saoDangContentNode; }
  bool tianShuShown() const { return _tianShuShown; }

  // The layer's own toast: toasts still showing stack downwards.
  void showAlerMessage(const std::string& text);

 protected:
  bool prepare() override;
  void build() override;

 private:
  bool fought() const { return currentresulttype == 1; }
  // The fought battle's panel.
  void showLevelBattleResult();
  void addBanner();
  void addRating();
  void addBaseRewards();
  void addLevelBar();
  void addDrops();
  void addBeastResult();
  void addHints();
  void addBookPieces();
  void addSpoilsRow(const char* key, const char* icon, float y, int64_t base, int64_t bonus, const std::string& text);
  void addHeading(const char* key, const char* text, float y, eng::Node* parent);
  // The sweep's panel.
  void showSaoDangResult();
  void addSweepCells(float ruleY);

  // Touches: the whole page and each button share the drag of the sweep list.
  void bindTouch(eng::Node* node, std::function<void()> action);
  void pageTapped();
  void hintTapped(int tag);
  void leaveFought();
  void claim();
  void returnByKind();

  GameDataHelper::FoughtResult _fought;
  GameDataHelper::SweepTally _tally;
  bool _listDragged = false;
  bool _tianShuShown = false;
  eng::Node* _tianShuNode = nullptr;
  eng::Node* _saoDangContentNode = nullptr;
  int _alertCount = 0;
};
