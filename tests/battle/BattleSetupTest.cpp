// The battle's services keep what a fight records until its unit is stored.
#include "src/battle/BattleSetup.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "src/core/DataBaseHelper.h"

namespace battle {
namespace {

class FightRecords : public test::GameFixture {
 protected:
  // Reads the stored count straight from the database, so the checks see what a save has written
  // and not what the services still hold.
  int kills() {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TGggG", "finishnumber", "playerid=" + std::to_string(playerId) + " and type=16");
  }
};

TEST_F(FightRecords, KillsRefusedByTheSaveAreWrittenByTheNextTry) {
  BattleParams prm;
  prm.playerId = playerId;
  GameBattleServices services(prm);
  for (int k = 0; k < 3; ++k) services.enemyKilled();
  const int before = kills();
  // The trigger aborts an update of finishnumber, so the save fails while kills() can still read
  // the row.
  exec("create trigger nokills before update of finishnumber on TGggG begin select raise(abort, 'full'); end");
  services.writeFightRecordsWith([] {});
  EXPECT_EQ(kills(), before);
  EXPECT_TRUE(services.hasFightRecords()) << "the refused kills are still held";
  exec("drop trigger nokills");
  services.writeFightRecords();
  EXPECT_EQ(kills(), before + 3);
  EXPECT_FALSE(services.hasFightRecords());
  // Nothing is held after the good write; were the three kills kept, this call would bring the
  // count to before + 6.
  services.writeFightRecords();
  EXPECT_EQ(kills(), before + 3) << "written once";
}

}  // namespace
}  // namespace battle
