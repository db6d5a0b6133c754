#pragma once

namespace support {

// The key of every test's game database ("gamedata.db" in the host's
// writable folder), for a test that opens a copy of it elsewhere.
inline constexpr const char* kDatabaseKey = "abcdefg12345678";

}  // namespace support
