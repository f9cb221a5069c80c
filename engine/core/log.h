#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// Development log: stderr by default. Tests may install a sink to assert on messages.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, const std::string& text);
  static void SetSink(Sink sink);  // empty sink restores stderr

  template <typename... Args>
  static void Message(const Args&... args) { Write(LogLevel::Message, Join(args...)); }
  template <typename... Args>
  static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
  template <typename... Args>
  static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

 private:
  template <typename... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
