#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace eng {
class Node;
}

// Where a screen can lead.  One function per destination, named after the
// destination's factory; each writes the parameter globals its screen reads,
// then replaces the running scene (full screens) or adds the pop-up to
// `parent` at its depth and returns it (pop-ups).  Screens reach each other
// only through here, so none includes another; the definitions live in
// src/app, the one place that knows every screen.  A destination not built
// yet is a stand-in scene that names it and leads back home.
namespace go {

// ---- start, home and opening
void loadingScene();
void homeScene();
void storyScene();
// `charge`: the yuanbao its start button takes with the sect (a change of sect).
void menPaiSelectScene(int charge = 0);
// The help text; no menu opens it.
eng::Node* xinShouHelpLayer(eng::Node* parent);
// The new-player guide's overlay, added to the bottom menu at its depth
// within it while the guide runs; null when none runs or the guide ended as
// it was drawn.
eng::Node* xinShouGuideLayer(eng::Node* bottomMenu);

// ---- campaign
void jiangHuScene();
// The campaign hub on the tab of that LevelType (2 main line, 1 elite, 3 daily dungeons).
void jiangHuSceneAt(int levelType);
// The hub on the daily dungeons' tab, at that beast (DailyBeast).
void jiangHuSceneAtBeast(int beast);
// The level maps of the main line and the elite line, at g_currentchapter.
void zhuXianFuBenListScene();
void jingYingFuBenListScene();
// The level map of that line (LevelType::MainLine or Elite) opened afresh at
// that chapter, with no sweep pending.
void levelMapAt(int levelType, int chapter);
void liLianScene();
// The trial screen of that LevelType (chess floor, dungeon, city defence,
// sect conquest), entered afresh from the trials hub.
void trialScene(int levelType);

// ---- battle flow
// What a fight or a sweep is of: the level type (LevelType), the chapter (or
// dungeon city) and the level (or wave, floor, sect).  A chapter or level of
// 0 keeps the one the last screen named, for kinds that have none.
struct Fight {
  int levelType = 0;
  int chapter = 0;
  int level = 0;
};
// The pre-battle screen for that fight.
eng::Node* startLevelGameLayer(eng::Node* parent, const Fight& fight);
// The battle of that fight, at once (the kinds with no pre-battle screen).
eng::Node* battleLayer(eng::Node* parent, const Fight& fight);
// A sweep's result of that fight, over a screen (resultKind: ResultKind).
eng::Node* sweepResultLayer(eng::Node* parent, const Fight& fight, int resultKind, int value);
// The pre-battle screen for the level the globals describe.
eng::Node* startLevelGameLayer(eng::Node* parent);
// The quick formation of g_currentzhenrong.
eng::Node* rapidBuZhenLayer(eng::Node* parent);
// The line-up strip of the hero screens, with that hero (0: none) selected.
eng::Node* topZhenRongLayer(eng::Node* parent, int cardId);
// The battle of the level the globals describe, over `parent`.
eng::Node* battleLayer(eng::Node* parent);
// A fought battle's result (inside the battle) or a sweep's (over a screen).
eng::Node* battleResultLayer(eng::Node* parent, bool win, int value, int resultKind);

// ---- shared pop-ups
eng::Node* getBonusLayer(eng::Node* parent, const eng::ValueMapList& records);
eng::Node* getResourceLayer(eng::Node* parent, int resourceKind, int itemLevel, int itemId);
eng::Node* vipTeQuanLayer(eng::Node* parent);
eng::Node* zhuJueLevelUpLayer(eng::Node* parent, int fromLevel, int toLevel);

// ---- heroes
void allXiaKeScene(int mode, int data);
// The same, on line-up `lineup` (1 to 3; 4 the chess line-up).
void allXiaKeSceneOfLineup(int lineup, int mode, int data);
void xiaKeDetailScene(int cardId);
eng::Node* xiaKeDetailLayer(eng::Node* parent, int cardId);

// ---- player
void zhuJueScene();
void tianShuScene();

// ---- collections
void beiBaoScene();
eng::Node* shenQiMiJiListLayer(eng::Node* parent, int kind, int page, int data);
eng::Node* qiYuanListLayer(eng::Node* parent, int page, int cardId, int slot);
eng::Node* qiYuanXunFangLayer(eng::Node* parent);
eng::Node* yiJianHuiShouLayer(eng::Node* parent, int itemType);

// ---- trials
void yiTongJiangHuScene();
// The chess-floor tower; its fights take the chess line-up.
void zhenLongQiJuLevelScene();
void zhanXiangYangScene();
void leadboardScene(int board);

// ---- dungeon
void diXiaChengScene();
// A run of that dungeon city from its first floor (its attempt already spent).
void diXiaChengScene(int city);
void diXiaChengLevelScene();

// ---- draws and shops
void qiYuScene(int tab);
void qiYuYuLanScene();
void yaoQianShuScene();

// ---- events and quests
void huoDongScene(int page);
void renWuScene();

// Every destination by name, opened with default arguments: the table the
// every-screen test walks.  Pop-ups are added over a fresh scene.
struct Destination {
  const char* name;
  void (*open)();
};
const std::vector<Destination>& allDestinations();
// Opens the destination of that name with its defaults; false when none has it.
bool openByName(const std::string& name);

}  // namespace go
