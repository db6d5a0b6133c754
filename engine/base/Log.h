#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// printf-style log lines.  Debug lines are dropped unless enabled, so chatty
// traces (every cell read, every frame) cost nothing in a normal run.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logTagged(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

void setDebugLogging(bool on);
bool debugLoggingEnabled();

// Every line that is written also reaches the sink, if one is set (the
// headless host keeps them so tests can read the log).
using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace eng
