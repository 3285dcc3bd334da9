#pragma once

// The design-data checker: reads every table file under <data>/tables/ with
// its schema and resolves every reference between tables. The game runs it
// for --check-data; tests run it on the shipped data and on broken fixtures.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_format/table_schema.h"
#include "core/config_registry/BaseModel基类.h"

namespace eng {
struct AppOptions;
}

namespace cfg {

// One table kind known to the checker and the start-up load.
struct TableEntry {
  std::string name;  // the table's name; its file is tables/<name>.json
  // Reads a table document, reporting into `report`; returns the table
  // object (null when the document is not a table at all).
  std::function<std::shared_ptr<M1::BaseModel<>>(const Json& doc, TableReport& report)> read;
};

// A key space checked by a function instead of by the keys of a table
// (picture keys). Made once per check for the data directory checked.
using KeyResolver = std::function<bool(std::string_view key)>;
struct ResolverEntry {
  std::string space;
  std::string what;  // how the problem names a key: "sprite" gives "no sprite Icons/金币"
  std::function<KeyResolver(const std::filesystem::path& dataDir)> make;
};

// A check of data beside the tables that a later layer adds (the
// translation tables): it appends its problems for the data directory
// checked.
struct DataCheckEntry {
  std::string name;
  std::function<void(const std::filesystem::path& dataDir, std::vector<DataError>& out)> run;
};

class TableCatalog {
 public:
  // Tables register themselves at start-up (CFG_REGISTER_TABLE); the list
  // is kept sorted by name so that checks report in a stable order.
  static void Add(TableEntry e);
  static void AddResolver(ResolverEntry e);
  static void RemoveResolver(std::string_view space);
  static const std::vector<TableEntry>& Tables();
  static const TableEntry* Find(std::string_view name);
  static const std::vector<ResolverEntry>& Resolvers();
  static void AddCheck(DataCheckEntry e);
  static const std::vector<DataCheckEntry>& Checks();
};

struct CheckResult {
  std::vector<DataError> errors;  // by file, then row
  int tables = 0;
  int rows = 0;
  bool ok() const { return errors.empty(); }
  std::string Summary() const;
};

// Checks the tables under dataDir/tables/: every registered table must have
// its file, every file must be a registered table, every row must read
// cleanly and every reference must name a key that exists. A key space that
// no table provides (its table left out of the documents checked) is not checked.
// The added checks (TableCatalog::AddCheck) run on the directory too.
CheckResult CheckDataDir(const std::filesystem::path& dataDir);

// Checks already parsed documents (table name to document), for tests.
CheckResult CheckDocuments(const std::vector<std::pair<std::string, Json>>& docs,
                           const std::filesystem::path& dataDir = {});

// --check-data: checks the data directory of the run, prints each error on
// its own line as "file:row: field: problem" and a one-line summary;
// returns 0 when clean, 1 otherwise.
int RunCheckData(const eng::AppOptions& options);

}  // namespace cfg
