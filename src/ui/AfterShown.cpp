/*
 * Passes the work on by move; the scheduler runs it later.
 */
#include "src/ui/AfterShown.h"

#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"

void ui::afterShown(std::function<void()> work) {
  eng::Director::getInstance()->getScheduler()->performAfterFrameShown(std::move(work));
}
