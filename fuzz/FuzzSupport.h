/*
 * Copies raw fuzz input into a string.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The explicit size keeps embedded zero bytes.
inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
