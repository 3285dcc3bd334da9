#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

// How the log file is kept from growing without end: when a line would take it past maxBytes
// (or it is that full already when opened) the file becomes "<file>.1", older ones move up to
// "<file>.<keptFiles>", the oldest is deleted, and a new file is started. keptFiles 0 keeps no
// old file; maxBytes 0 lets the file grow.
struct LogRotation {
  uint64_t maxBytes = 4u << 20;
  int keptFiles = 3;
};

// Process-wide log. Each line of a message becomes a line "[I] text", "[W] text" or "[E] text"
// ending in a newline on stderr and in the log file (a line break at the end of the text adds no
// empty line), flushed immediately so a crash keeps everything written before it. Safe to call
// from any thread.
class Log {
public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // Messages below the minimum level are dropped everywhere; Off as a message level is never written.
  static void Write(LogLevel level, std::string_view text);

  // Default Info. Off silences everything.
  static void SetLevel(LogLevel min);
  static LogLevel GetLevel();
  // Accepts "info", "warning", "error", "off" in any letter case; leaves out untouched otherwise.
  static bool ParseLevel(std::string_view text, LogLevel& out);

  // Appends to the file, creating missing parent directories, and rotates it as given. On
  // failure writes an error line to stderr, keeps any previously open file and returns false.
  static bool OpenFile(const std::filesystem::path& file, LogRotation rotation = {});
  static void CloseFile();
  // Default on.
  static void SetStderr(bool on);
};

// Collects every message that passes the level filter while it is alive, for tests.
// Captures may nest; all live captures receive each message.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Message texts without the level prefix, in order.
  std::vector<std::string> Lines() const;
  std::vector<std::pair<LogLevel, std::string>> Entries() const;
  // True if some message text equals exact_line.
  bool Contains(std::string_view exact_line) const;
  bool ContainsSubstring(std::string_view part) const;
  void Clear();

private:
  friend class Log;
  std::vector<std::pair<LogLevel, std::string>> entries_;
};

}  // namespace eng
