#pragma once

#include <vector>

// The rewards of a best record (the tower's best floor, the city's best
// wave): a step every five above the last one claimed, worth
// `perStep` x step + 100 yuanbao, claimable once the record reaches it.  Any
// claimable step may be claimed; the steps below it are then gone.
namespace GameDataHelper {

struct StepRow {
  int step = 0;
  int yuanbao = 0;
  bool claimable = false;
};
// The five steps above the last claimed of achievement `taskType`.
std::vector<StepRow> bestStepRows(int taskType, int perStep, int playerId);

enum class StepOutcome { Claimed, NotReached, NotSaved };
struct StepResult {
  StepOutcome outcome = StepOutcome::Claimed;
  int yuanbao = 0;      // as stored: the yuanbao cap may keep part or all of the step's
  bool capped = false;  // the step is claimed all the same
};
// Pays the step and moves the claimed step to it, as one unit.
StepResult claimBestStep(int taskType, int perStep, int step, int playerId);

}  // namespace GameDataHelper
