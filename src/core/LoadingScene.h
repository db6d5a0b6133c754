#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "src/core/FirstRun.h"
#include "src/core/FirstScreenArt.h"

namespace eng {
class Scene;
class Sprite;
class Label;
class Texture2D;
}  // namespace eng

// The loading screen: the long-lived tables and the database are ready before
// its first frame; then the 84 sprite sheets load one at a time behind a
// progress bar, and the first real scene is chosen.
class LoadingScene : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static LoadingScene* create();
  // What a new player's rows get from the rules before they are committed
  // (the application installs the rule book's refresh; none by default).
  static void setNewPlayerRules(FirstRun::PlayerHook rules);
  bool init() override;
  // Once the scene is taken down, late completions of its loads are ignored.
  void cleanup() override;
  // Readies a few of the first screen's pictures and faces each frame.
  void update(float dt) override;

  // Fills the 24 long-lived tables and opens the database.
  bool initCSVHelpersAndOpenDB();
  // Asks for the textures of the sheets not yet asked for, in loading order.
  void loadImage();
  // Completion of that request; a null texture (a sheet that failed to load)
  // still counts, so the bar always fills and the game goes on.
  void plistImageAsyncCallback(eng::Texture2D* texture);
  // The one line a start writes about the art and sound the install lacks.
  static void logMissingAssets();
  // Checks the tables, completes the database when needed and replaces this
  // scene with the first one; when that cannot be done, the loading screen
  // stays with a message (creation is tried again a moment later, a few
  // times, while the connection is open).
  void startGame();
  // Writes the first player's rows (the new player's transaction).
  void insertData();

  // Sheet n of the loading order: effect sheets 0-43, then image sheets 0-39
  // (base name, without ".png" / ".plist").
  static std::string sheetBaseName(int n);
  static constexpr int kEffectSheetCount = 44;
  static constexpr int kImageSheetCount = 40;

  int getLoadedCount() const { return _loadedCount; }
  eng::Sprite* getBarFill() const { return _barFill; }
  eng::Sprite* getRunner() const { return _runner; }
  float getBarWidth() const { return _barWidth; }
  // The message shown when the game cannot go on ("" otherwise).
  std::string getFailureMessage() const;

 private:
  eng::Size _visibleSize;
  bool _soundOn = true;
  bool _language = true;
  int _loadedCount = 0;
  int _requestedCount = 0;
  int _imageSheetCount = kImageSheetCount;
  int _effectSheetCount = kEffectSheetCount;
  eng::Sprite* _barFill = nullptr;
  eng::Sprite* _runner = nullptr;
  float _barWidth = 0;
  void showFailure(const std::string& message);

  eng::Label* _hint = nullptr;
  eng::Label* _failureLabel = nullptr;
  bool _abandoned = false;
  bool _tablesChecked = false;
  int _creationAttempts = 0;
  FirstScreenArt _firstScreenArt;
};
