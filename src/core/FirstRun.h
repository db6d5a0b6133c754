#pragma once

#include <functional>
#include <string>

// What the loading scene shows once its sheets are loaded.
enum class FirstScene { Story, SectChoice, Home, Failed };

// Brings the game database to a playable state and says which scene comes
// first.  Safe to interrupt at any moment: the tables and the new player are
// each written all or nothing, and what a killed first run left undone is done
// on the next start, so the game never starts without a player.  What the
// database holds decides; the settings' marks only follow it.
class FirstRun {
 public:
  // Runs inside the new player's transaction, after the rows are written and
  // before they are committed (the loading scene passes the rules' refresh of
  // combat power and the daily reset).
  using PlayerHook = std::function<void(int playerId, const std::string& now)>;

  // Why the game cannot go on, for the loading screen.
  struct Problem {
    // Plain words for the player.
    std::string message;
    // The connection is open and creating failed: another try, a moment
    // later, may succeed.  A save that cannot be read, or no connection at
    // all, is never retried.
    bool retryable = false;
  };

  // Tries of the creation before the loading screen gives up, and the pause
  // between two of them.
  static constexpr int kAttempts = 3;
  static constexpr float kRetryPause = 0.5f;
  static constexpr const char* kFailureMessage = "游戏数据创建失败，请确认存储空间充足后重新启动游戏";
  static constexpr const char* kUnreadableMessage =
      "游戏存档无法读取：文件已损坏或不是本游戏的存档。存档已原样保留，没有被改动。";

  // Said on the first scene when the settings knew a player but the save
  // held none (deleted or emptied): the new game does not start unannounced.
  static constexpr const char* kNewSaveMessage = "没有找到原有存档，已新建存档";

  // One attempt: the tables the database lacks, the settings' marks when
  // they were lost, the player when missing, then the choice of scene.  On
  // Failed, `problem` (when given) says what to show and whether to retry.
  // `madeOverLostSave` (when given) is set when this attempt made a new
  // player where the settings knew one.
  static FirstScene prepare(const PlayerHook& afterRows, Problem* problem = nullptr,
                            bool* madeOverLostSave = nullptr);

  // The steps, for tests and the benchmark.
  // The tables and their indexes, in one transaction.
  static bool createTables();
  // Every table of the game is in the database (read from the database,
  // never from the settings).
  static bool tablesExist();
  // The indexes a save made before them lacks.
  static void createMissingIndexes();
  // The player whose rows exist: "PLAYERIDKEY" when that row exists, else the
  // newest player row (stored under the key), else 0.
  static int existingPlayer();
  // Writes a new player and stores its id under "PLAYERIDKEY"; returns the id
  // or 0 when the rows could not be written.
  static int createPlayer(const PlayerHook& afterRows);
  // Settings that do not know the save (lost, damaged, or from before it)
  // while the database holds a player: the player key, the first-run mark,
  // the story mark and the sect's scene are taken from the database, so an
  // existing player goes on where it was.  True when marks were restored.
  static bool restoreMarksFromSave();
  static FirstScene chooseScene();
};
