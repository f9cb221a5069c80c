/*
 * Passes each message to the installed sink, or prints it to stderr with a level prefix when there
 * is none.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
  // Built on first use, so logging during static initialisation finds it ready.
  static Log::Sink sink;
  return sink;
}
}  // namespace

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(LogLevel level, const std::string& text) {
  if (CurrentSink()) {
    CurrentSink()(level, text);
    return;
  }
  const char* prefix = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "log";
  std::fprintf(stderr, "[%s] %s\n", prefix, text.c_str());
}

}  // namespace engine
