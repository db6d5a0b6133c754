/*
 * Formats log lines and sends them to stderr and then to an optional sink. The three variadic
 * entry points only choose level and tag before handing their arguments to write(), where debug
 * filtering happens.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

bool initialDebug() {
  // Unset, empty and exactly "0" leave debug off; any other value, even "false", turns it on.
  const char* v = std::getenv("WUXIA_DEBUG_LOG");
  return v && *v && std::strcmp(v, "0") != 0;
}

bool g_debug = initialDebug();
LogSink g_sink;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}

void write(LogLevel level, const char* tag, const char* fmt, va_list ap) {
  // Checked before formatting, so a dropped line costs little.
  if (level == LogLevel::Debug && !g_debug) return;
  char buf[4096];
  // Longer messages are cut to 4095 characters plus the terminator.
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  std::string line(buf);
  while (!line.empty() && line.back() == '\n') line.pop_back();
  std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag, line.c_str());
  // The sink gets the trimmed text without the level and tag prefix.
  if (g_sink) g_sink(level, tag, line);
}

}  // namespace

void log(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  write(LogLevel::Info, "wuxia", fmt, ap);
  va_end(ap);
}

void logAt(LogLevel level, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  write(level, "wuxia", fmt, ap);
  va_end(ap);
}

void logTagged(LogLevel level, const char* tag, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  write(level, tag, fmt, ap);
  va_end(ap);
}

void setDebugLogging(bool on) { g_debug = on; }
bool debugLoggingEnabled() { return g_debug; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }

}  // namespace eng
