#pragma once

#include <functional>
#include <string>

// What the loading scene shows once its sheets are loaded.
enum class FirstScene { Story, SectChoice, Home, Failed };

// Brings the game database to a playable state and says which scene comes
// first.  Safe to interrupt at any moment: the tables and the new player are
// each written all or nothing, and what a killed first run left undone is done
// on the next start, so the game never starts without a player.
class FirstRun {
 public:
  // Runs inside the new player's transaction, after the rows are written and
  // before they are committed (the loading scene passes the rules' refresh of
  // combat power and the daily reset).
  using PlayerHook = std::function<void(int playerId, const std::string& now)>;

  // Attempts at each creation step before giving up with a message.
  static constexpr int kAttempts = 3;
  static constexpr const char* kFailureMessage = "游戏数据创建失败，请确认存储空间充足后重新启动游戏";

  // Tables, then the player when missing, then the choice of scene.  On
  // Failed, `message` (when given) receives the text for the loading screen.
  static FirstScene prepare(const PlayerHook& afterRows, std::string* message = nullptr);

  // The steps, for tests and the benchmark.
  static bool createTables();
  // The player whose rows exist: "PLAYERIDKEY" when that row exists, else the
  // newest player row (stored under the key), else 0.
  static int existingPlayer();
  // Writes a new player and stores its id under "PLAYERIDKEY"; returns the id
  // or 0 when the rows could not be written.
  static int createPlayer(const PlayerHook& afterRows);
  static FirstScene chooseScene();
};
