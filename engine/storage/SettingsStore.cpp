/*
 * Keeps typed key-value settings in one SQLite table, with a kind number beside each value so that
 * reads can refuse a value of another type. Opening checks an existing file before writing to it,
 * moves a damaged one aside and starts a new one, but leaves a file that merely fails to open
 * where it is. A successful open prepares four statements that later calls share, so each call
 * binds, steps and then resets its statement. On a closed store reads give the default, and writes
 * are logged and dropped.
 */
#include "engine/storage/SettingsStore.h"

#include <ctime>
#include <functional>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/log/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The stored kind of a value; part of the file format, so never renumber.
enum Kind : int { kString = 0, kInt = 1, kFloat = 2 };

// Another process holding the file (a second game instance) gets this long before a write fails.
constexpr int kBusyTimeoutMs = 500;

// The value column has no declared type, so SQLite keeps each value in the type it was bound with;
// the getters test for that type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Clears a cached statement after use so it holds no read lock and no dangling bindings.
struct StmtUse {
  sqlite3_stmt* stmt;
  ~StmtUse() {
    // Null when a getter runs on a closed store.
    if (!stmt) return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

// SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must outlive the step
// and stay unchanged until the bindings are cleared.
int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs sql, calling onRow for every result row. Returns SQLITE_OK or the failing code.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  // A failed prepare leaves stmt null, so there is nothing to finalize.
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The text is fetched before its byte count because fetching may convert the value and change its
// length. NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Local time to the second, so two calls can give the same text; MoveAside adds a counter for
// that.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Looks at the link itself, so a dangling symlink also counts as a taken name.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Appends to the file name itself; the / operator would add a new path component.
fs::path WithSuffix(const fs::path& p, const char* suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

}  // namespace

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(const fs::path& dbFile) {
  Close();
  file_ = dbFile;
  std::error_code ec;
  // The error is not checked here: if the folder is missing, creating the database below fails and
  // is logged.
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);

  std::string why;
  const fs::file_status status = fs::status(file_, ec);
  if (fs::exists(status)) {
    // A directory or device is refused outright, never moved aside.
    if (!fs::is_regular_file(status)) {
      Log::Error("设置存储路径不是普通文件: " + file_.string());
      return false;
    }
    switch (Connect(true, why)) {
      case Outcome::Ok:
        return true;
      case Outcome::Failed:
        // Locked or unreadable is not damage: leave the file alone for the next run.
        Log::Error("无法打开设置存储 " + file_.string() + ": " + why);
        return false;
      case Outcome::Corrupt: {
        Log::Error("设置存储无法使用 " + file_.string() + ": " + why);
        fs::path moved;
        // Without the move the damaged file still holds the name, so creating a new store must not
        // go ahead.
        if (!MoveAside(moved)) return false;
        Log::Error("设置存储损坏，已移到 " + moved.string());
        break;
      }
    }
  }
  // Reached when no file existed or the damaged one has been moved away.
  if (Connect(false, why) != Outcome::Ok) {
    Log::Error("无法创建设置存储 " + file_.string() + ": " + why);
    return false;
  }
  return true;
}

// Opens the file and makes it ready for use. Any failure fills why and closes the connection, so
// db_ and the statements are null unless the result is Ok.
SettingsStore::Outcome SettingsStore::Connect(bool existing, std::string& why) {
  auto fail = [&](int rc) {
    // The message belongs to the connection, so it is copied before Disconnect closes it.
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Disconnect();
    // Extended codes carry the primary one in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Corrupt
                                                                  : Outcome::Failed;
  };
  // Without the create flag, a file that vanishes after Open's check is reported as a failure
  // instead of becoming an empty store.
  const int flags = SQLITE_OPEN_READWRITE | (existing ? 0 : SQLITE_OPEN_CREATE);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  if (existing) {
    // Checked before anything writes to the file, so a damaged file is moved aside as found.
    // Closing normally would checkpoint and delete the -wal file, which may hold the only good
    // copy of the data, so that is held off until the file has passed.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Outcome o = CheckExisting(why);
    if (o != Outcome::Ok) {
      Disconnect();
      return o;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // WAL with FULL sync: each commit is one appended, synced frame, so a kill or power loss
  // keeps every returned write and a torn write is discarded on the next open.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
    rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  // Prepared after the table exists, since SQLite resolves table names at prepare time. The upsert
  // replaces kind together with value, so a key can change type.
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"SELECT kind, value FROM prefs WHERE key = ?1", &get_},
      {"INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &set_},
      {"DELETE FROM prefs WHERE key = ?1", &delete_},
      {"DELETE FROM prefs", &deleteAll_},
  };
  for (const auto& [sql, stmt] : statements) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  return Outcome::Ok;
}

// Judges the file by reading only, in three steps: page integrity, presence of the table, then its
// columns. Read errors such as a lock count as Failed, so that only real damage or a foreign
// layout leads to a move.
SettingsStore::Outcome SettingsStore::CheckExisting(std::string& why) {
  auto failed = [&](int rc) {
    why = sqlite3_errmsg(db_);
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Corrupt
                                                                  : Outcome::Failed;
  };

  std::string check;
  // A sound file gives the single row "ok"; otherwise each row names a problem and the first one
  // is kept for the log.
  int rc = Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    why = "完整性检查失败: " + check;
    return Outcome::Corrupt;
  }

  std::string prefsType;
  int otherTables = 0;
  // The underscore is escaped because it is a wildcard in LIKE; only SQLite's own sqlite_ names
  // are left out.
  rc = Query(db_,
             "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
             [&](sqlite3_stmt* s) {
               if (ColumnText(s, 0) == "prefs") {
                 prefsType = ColumnText(s, 1);
               } else {
                 ++otherTables;
               }
             });
  if (rc != SQLITE_OK) return failed(rc);
  if (prefsType.empty()) {
    // An empty database is ours to fill; one holding only other tables belongs to something else.
    if (otherTables == 0) return Outcome::Ok;
    why = "没有 prefs 表";
    return Outcome::Corrupt;
  }
  if (prefsType != "table") {
    why = "prefs 不是表";
    return Outcome::Corrupt;
  }

  struct Column {
    std::string name, type;
    int pk;
  };
  std::vector<Column> columns;
  // Ordering by cid gives declaration order, which the index-based test below relies on; upper
  // makes the type comparison ignore case.
  rc = Query(db_, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid",
             [&](sqlite3_stmt* s) {
               columns.push_back({ColumnText(s, 0), ColumnText(s, 1), sqlite3_column_int(s, 2)});
             });
  if (rc != SQLITE_OK) return failed(rc);
  // pk is the column's 1-based place in the primary key, or 0 outside it. The declared type of
  // value is left unchecked.
  const bool shapeOk = columns.size() == 3 &&                                    //
                       columns[0].name == "key" && columns[0].type == "TEXT" &&  //
                       columns[0].pk == 1 &&                                     //
                       columns[1].name == "kind" && columns[1].type == "INTEGER" &&
                       columns[1].pk == 0 &&  //
                       columns[2].name == "value" && columns[2].pk == 0;
  if (!shapeOk) {
    why = "prefs 表结构不对";
    return Outcome::Corrupt;
  }
  return Outcome::Ok;
}

bool SettingsStore::MoveAside(fs::path& moved) {
  const fs::path base = WithSuffix(file_, (".corrupt-" + Timestamp()).c_str());
  moved = base;
  // Tries the plain name, then -2, -3 and so on. A leftover -wal also rules a name out, as SQLite
  // would take it for the moved database's own.
  for (int n = 2; Exists(moved) || Exists(WithSuffix(moved, "-wal")); ++n) {
    // Built with append: gcc 12 warns falsely on `"-" + std::to_string(n)` at -O2.
    std::string counter = "-";
    counter.append(std::to_string(n));
    moved = WithSuffix(base, counter.c_str());
  }
  std::error_code ec;
  fs::rename(file_, moved, ec);
  if (ec) {
    Log::Error("无法移走损坏的设置存储 " + file_.string() + ": " + ec.message());
    return false;
  }
  // Side files travel with the database: a stale -wal left behind would be replayed into the
  // fresh store, and next to the moved copy SQLite can still read it.
  for (const char* suffix : kSideFiles) {
    const fs::path side = WithSuffix(file_, suffix);
    if (!Exists(side)) continue;
    fs::rename(side, WithSuffix(moved, suffix), ec);
    if (ec) {
      Log::Error("无法移走损坏的设置存储附属文件 " + side.string() + ": " + ec.message());
      return false;
    }
  }
  return true;
}

// Statements go first because sqlite3_close refuses to close while any remain. Finalizing null
// does nothing, so this also works after a partial Connect or a second Close.
void SettingsStore::Disconnect() {
  for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SettingsStore::Close() { Disconnect(); }

bool SettingsStore::IsOpen() const { return db_ != nullptr; }

namespace {

// Steps the lookup for key; true when stmt is on the key's row.
bool Lookup(sqlite3* db, sqlite3_stmt* get, const std::string& key) {
  if (!get) return false;
  // The key is bound without a copy; the StmtUse in each caller clears it before the key can go
  // away.
  BindText(get, 1, key);
  const int rc = sqlite3_step(get);
  if (rc == SQLITE_ROW) return true;
  // A failed read is logged and then looks like a missing key, so callers get their default.
  if (rc != SQLITE_DONE) Log::Error("读取设置失败（" + key + "）: " + sqlite3_errmsg(db));
  return false;
}

}  // namespace

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
  StmtUse use{get_};
  // No conversion between kinds: a key stored with SetInt as 5 reads here as the default, not as
  // "5".
  if (!Lookup(db_, get_, key) || sqlite3_column_int(get_, 0) != kString ||
      sqlite3_column_type(get_, 1) != SQLITE_TEXT) {
    return def;
  }
  return ColumnText(get_, 1);
}

int SettingsStore::GetInt(const std::string& key, int def) const {
  StmtUse use{get_};
  if (!Lookup(db_, get_, key) || sqlite3_column_int(get_, 0) != kInt ||
      sqlite3_column_type(get_, 1) != SQLITE_INTEGER) {
    return def;
  }
  const sqlite3_int64 v = sqlite3_column_int64(get_, 1);
  // The column holds 64 bits; a stored 3000000000 gives the default instead of being cut to a
  // wrong int.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(v);
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
  StmtUse use{get_};
  if (!Lookup(db_, get_, key) || sqlite3_column_int(get_, 0) != kFloat) return def;
  switch (sqlite3_column_type(get_, 1)) {
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(get_, 1));
    case SQLITE_NULL:
      // SQLite stores NaN as NULL.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return def;
  }
}

bool SettingsStore::HasKey(const std::string& key) const {
  StmtUse use{get_};
  // True for any kind, so a typed getter may still return its default for this key.
  return Lookup(db_, get_, key);
}

// Expects the parameters to be bound already and clears them on return. Failure is only logged, so
// setters have no result to report.
void SettingsStore::RunWrite(sqlite3_stmt* stmt, const char* what, const std::string& key) {
  StmtUse use{stmt};
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    Log::Error(std::string("写入设置失败（") + what + " " + key + "）: " + sqlite3_errmsg(db_));
  }
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  if (!set_) {
    Log::Error("设置存储未打开，丢失写入: " + key);
    return;
  }
  BindText(set_, 1, key);
  sqlite3_bind_int(set_, 2, kString);
  BindText(set_, 3, value);
  RunWrite(set_, "SetString", key);
}

void SettingsStore::SetInt(const std::string& key, int value) {
  if (!set_) {
    Log::Error("设置存储未打开，丢失写入: " + key);
    return;
  }
  BindText(set_, 1, key);
  sqlite3_bind_int(set_, 2, kInt);
  sqlite3_bind_int64(set_, 3, value);
  RunWrite(set_, "SetInt", key);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  if (!set_) {
    Log::Error("设置存储未打开，丢失写入: " + key);
    return;
  }
  BindText(set_, 1, key);
  sqlite3_bind_int(set_, 2, kFloat);
  // Widening to double is exact, so GetFloat returns the very same float for any finite value.
  sqlite3_bind_double(set_, 3, static_cast<double>(value));
  RunWrite(set_, "SetFloat", key);
}

// Writes all pairs in one transaction: either every one is kept or none. A key listed twice ends
// with its later value.
bool SettingsStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  if (!set_) {
    Log::Error("设置存储未打开，丢失写入: " + std::to_string(values.size()) + " 个键");
    return false;
  }
  if (values.empty()) return true;
  char* err = nullptr;
  // IMMEDIATE takes the write lock now, so waiting for another process happens here and not
  // halfway through the rows.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error(std::string("写入设置失败（SetStrings BEGIN）: ") + (err ? err : ""));
    sqlite3_free(err);
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : values) {
    // Scoped to one round, so the statement is reset before the next bind and before COMMIT or
    // ROLLBACK.
    StmtUse use{set_};
    BindText(set_, 1, key);
    sqlite3_bind_int(set_, 2, kString);
    BindText(set_, 3, value);
    if (sqlite3_step(set_) != SQLITE_DONE) {
      Log::Error("写入设置失败（SetStrings " + key + "）: " + sqlite3_errmsg(db_));
      ok = false;
      break;
    }
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error(std::string("写入设置失败（SetStrings COMMIT）: ") + (err ? err : ""));
    sqlite3_free(err);
    err = nullptr;
    ok = false;
  }
  // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail. The
  // result is ignored, as SQLite may already have rolled back by itself.
  if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

// Deleting a key that is not there changes nothing and logs no error.
void SettingsStore::DeleteKey(const std::string& key) {
  if (!delete_) {
    Log::Error("设置存储未打开，丢失删除: " + key);
    return;
  }
  BindText(delete_, 1, key);
  RunWrite(delete_, "DeleteKey", key);
}

// Removes the rows but keeps the table, so the prepared statements go on working.
void SettingsStore::DeleteAll() {
  if (!deleteAll_) {
    Log::Error("设置存储未打开，丢失删除");
    return;
  }
  RunWrite(deleteAll_, "DeleteAll", "");
}

// Nothing is buffered: writes commit as they are made, so there is nothing to flush.
void SettingsStore::Save() {}

// The path last given to Open, kept after Close or a failed Open.
const fs::path& SettingsStore::File() const { return file_; }

}  // namespace eng
