#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace standin {

// One SQLite database shared by a server's handler threads. Statements are
// always prepared with bound parameters; no request text is ever pasted
// into SQL.
class Db {
 public:
  using Value = std::variant<std::nullptr_t, int64_t, std::string>;
  using Row = std::vector<Value>;

  // ":memory:" or a file path; throws std::runtime_error when it cannot be
  // opened.
  explicit Db(const std::string& path);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // Runs one statement with its parameters and returns every row. Throws
  // std::runtime_error on an SQL error.
  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params = {});
  void Exec(const std::string& sql, const std::vector<Value>& params = {}) { Query(sql, params); }
  // Several statements without parameters (the schema).
  void ExecScript(const std::string& sql);

  static int64_t Int(const Value& v);
  static std::string Text(const Value& v);

 private:
  sqlite3* db_ = nullptr;
  std::mutex m_;
};

}  // namespace standin
