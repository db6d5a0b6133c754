#pragma once

#include <string>

namespace support {

// Where a test writes a screenshot named `file`: the folder of the
// WUXIA_SCREENSHOT_DIR variable when it is set (to look at the pictures),
// else `fallbackDir` (a test's temporary folder).
std::string screenshotPath(const std::string& file, const std::string& fallbackDir);

}  // namespace support
