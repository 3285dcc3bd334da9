#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The player's stored settings: a key-value store in one SQLite file.
//
// Keys are UTF-8 texts. Each value keeps the kind it was last written with (string, int or
// float). Reading a key as a different kind returns the default, exactly as if the key were
// missing: a string stored under "音量" read with GetInt gives GetInt's default, never a
// conversion. Writing a key with another kind replaces the value and its kind.
//
// Every Set/Delete is committed and synced when the call returns, so a killed process keeps it,
// and an interrupted write leaves either the old or the new value. Failures are logged with
// Log::Error and never thrown; on a closed store reads return the default and writes are lost
// (logged).
class SettingsStore {
public:
  SettingsStore() = default;
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens or creates the store, creating missing parent directories. A file that exists but is
  // not a usable store (not a database, damaged, or holding other tables) is never overwritten:
  // it and its -wal/-shm/-journal side files are renamed to "<name>.corrupt-YYYYMMDD-HHMMSS"
  // (plus "-N" if taken) in the same directory, an error is logged, and a fresh store is created.
  // Returns false, logged, if no store could be opened (e.g. unwritable directory, the path is a
  // directory, the file is locked, or the damaged file could not be moved aside).
  bool Open(const std::filesystem::path& dbFile);
  void Close();
  bool IsOpen() const;

  std::string GetString(const std::string& key, const std::string& def = "") const;
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  // Writes several string keys in one transaction: after a kill at any moment the store holds
  // either all of them or none (each key its old value). False, logged and nothing written, when
  // the transaction could not be committed.
  bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values);

  // True if the key holds a value of any kind.
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Nothing to do: every write is already durable. Kept for callers that flush by habit.
  void Save();

  // The file passed to the last Open.
  const std::filesystem::path& File() const;

private:
  enum class Outcome { Ok, Corrupt, Failed };

  Outcome Connect(bool existing, std::string& why);
  Outcome CheckExisting(std::string& why);
  bool MoveAside(std::filesystem::path& moved);
  void Disconnect();
  // Runs a prepared write whose parameters are bound; logs on failure.
  void RunWrite(sqlite3_stmt* stmt, const char* what, const std::string& key);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace eng
