#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

// Starts this test executable again, running only the tests matching
// `gtestFilter`, with `extraEnvironment` ("NAME=value") added to this
// process's environment and its output thrown away.  Returns the child's
// pid, or -1 when it could not be started.
pid_t spawnTestChild(const std::string& gtestFilter, const std::vector<std::string>& extraEnvironment);
// Waits for the child to end; its wait status.
int waitForChild(pid_t pid);
// Whether a wait status says the child was ended by SIGKILL.
bool killedBySigkill(int status);

}  // namespace support
