/*
 * Checks the design tables in two steps. Each document is first read through its catalog entry
 * into a TableReport, which gathers errors, provided keys and references; Finish then merges the
 * reports and resolves the references, which has to wait until every table's keys are known. The
 * catalog behind this is a set of process-wide lists that registrations fill, without locking, so
 * they must be complete before a check starts.
 */
#include "config/table_format/data_check.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/AppOptions.h"
#include "engine/core/Resources.h"

namespace cfg {

namespace {

// A function-local static is built on first use, so registrars in other source files can add to it
// during static initialisation in whatever order they run.
std::vector<TableEntry>& TableList() {
  static std::vector<TableEntry> list;
  return list;
}

std::vector<ResolverEntry>& ResolverList() {
  static std::vector<ResolverEntry> list;
  return list;
}

std::string TableFile(const std::string& name) { return "tables/" + name + ".json"; }

// No value means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps the bytes unchanged.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The keys of every key space the tables provide.
struct KeyIndex {
  std::unordered_map<std::string, std::unordered_set<std::string>> keys;
  std::unordered_map<std::string, std::string> what;  // space -> "龙配置 row with Id"
};

void ResolveReferences(const std::vector<TableReport>& reports, const std::filesystem::path& dataDir,
                       std::vector<DataError>& errors) {
  KeyIndex index;
  for (const auto& r : reports) {
    std::string table = std::filesystem::path(r.file).stem().string();
    for (const auto& [space, field] : r.spaces) {
      // Creates the space even when no row supplied a key, so a reference into an empty table is
      // an error instead of being skipped as unprovided.
      index.keys[space];
      // emplace keeps the first description when several tables provide the same space, while
      // their keys are pooled.
      index.what.emplace(space, table + " row with " + field);
    }
    for (const auto& [space, key] : r.keys) index.keys[space].insert(key);
  }
  std::unordered_map<std::string, std::pair<KeyResolver, std::string>> resolvers;
  for (const auto& e : TableCatalog::Resolvers()) resolvers[e.space] = {e.make(dataDir), e.what};

  for (const auto& r : reports) {
    for (const auto& ref : r.refs) {
      auto space = index.keys.find(ref.space);
      bool provided = space != index.keys.end();
      // A table key settles the reference at once. Otherwise a resolver for the space has the last
      // word, even if a table provides that space too.
      if (provided && space->second.count(ref.key)) continue;
      if (auto rv = resolvers.find(ref.space); rv != resolvers.end()) {
        if (!rv->second.first(ref.key))
          errors.push_back({r.file, ref.row, ref.field, "no " + rv->second.second + " " + ref.key});
        continue;
      }
      if (!provided) continue;  // nobody provides the space yet: not checked
      errors.push_back({r.file, ref.row, ref.field, "no " + index.what[ref.space] + " " + ref.key});
    }
  }
}

// Pictures: an art file data/sprites/<key>.png or an entry of the engine's
// placeholder list data/sprites/placeholders.json (the placeholder table's
// keys come in as the table's own keys).
KeyResolver SpriteResolver(const std::filesystem::path& dataDir) {
  // Shared because std::function copies its closure: the copies use one set, read once per check.
  // Without a readable list the set stays empty and only picture files count.
  auto listed = std::make_shared<std::unordered_set<std::string>>();
  if (auto text = ReadFile(dataDir / "sprites" / "placeholders.json"))
    if (auto j = eng::ParseJson(*text); j && j->is_object())
      for (auto it = j->begin(); it != j->end(); ++it) listed->insert(it.key());
  std::filesystem::path dir = dataDir / "sprites";
  return [listed, dir](std::string_view key) {
    if (listed->count(std::string(key))) return true;
    // The error_code overload turns a file system failure into "not found" instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / (std::string(key) + ".png"), ec);
  };
}

// The variable exists only so that its initialiser registers the resolver at start-up.
[[maybe_unused]] const bool kSpriteResolver = [] {
  TableCatalog::AddResolver({kSpriteSpace, "sprite", SpriteResolver});
  return true;
}();

// Dragon paths: a template whose root object carries the path-set component.
KeyResolver PathSetResolver(const std::filesystem::path& dataDir) {
  std::filesystem::path dir = dataDir / "templates";
  return [dir](std::string_view key) {
    const std::string k(key);
    // A key that climbs out of the templates is no path set.
    if (k.empty() || k.find("..") != std::string::npos || k.front() == '/') return false;
    // Nothing is cached: each reference reads and parses its template again. Only the root's own
    // components are examined, not those of nested objects.
    auto text = ReadFile(dir / (k + ".json"));
    if (!text) return false;
    auto j = eng::ParseJson(*text);
    if (!j || !j->is_object() || !j->contains("components") || !(*j)["components"].is_array()) return false;
    for (const auto& c : (*j)["components"])
      if (c.is_object() && c.value("type", "") == "龙路径集合") return true;
    return false;
  };
}

[[maybe_unused]] const bool kPathSetResolver = [] {
  TableCatalog::AddResolver({kPathSetSpace, "path set", PathSetResolver});
  return true;
}();

// Takes errors found outside the reports, such as missing files, and adds those of the reports and
// of the references.
CheckResult Finish(std::vector<TableReport>& reports, std::vector<DataError> errors,
                   const std::filesystem::path& dataDir) {
  CheckResult res;
  for (auto& r : reports) {
    res.rows += r.rowsRead;
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
  }
  ResolveReferences(reports, dataDir, errors);
  // Stable, so problems of one row keep the order in which they were found. File-level problems
  // have row -1 and come before row 0.
  std::stable_sort(errors.begin(), errors.end(), [](const DataError& a, const DataError& b) {
    return a.file != b.file ? a.file < b.file : a.row < b.row;
  });
  res.errors = std::move(errors);
  // Counts the documents that were read, so a missing or unparsable file is not included.
  res.tables = static_cast<int>(reports.size());
  return res;
}

}  // namespace

static std::vector<DataCheckEntry>& CheckList() {
  static std::vector<DataCheckEntry> list;
  return list;
}

// Appends without comparing names: a check added twice runs twice.
void TableCatalog::AddCheck(DataCheckEntry e) { CheckList().push_back(std::move(e)); }
const std::vector<DataCheckEntry>& TableCatalog::Checks() { return CheckList(); }

// Inserts at the sorted position, or replaces the entry of the same name. With A and C present, B
// goes before C. Either way, pointers from Find must not be kept across a call.
void TableCatalog::Add(TableEntry e) {
  auto& list = TableList();
  auto at = std::lower_bound(list.begin(), list.end(), e.name,
                             [](const TableEntry& t, const std::string& n) { return t.name < n; });
  if (at != list.end() && at->name == e.name) {
    *at = std::move(e);
    return;
  }
  list.insert(at, std::move(e));
}

// One resolver per space: a later registration replaces the earlier one in place.
void TableCatalog::AddResolver(ResolverEntry e) {
  auto& list = ResolverList();
  for (auto& r : list)
    if (r.space == e.space) {
      r = std::move(e);
      return;
    }
  list.push_back(std::move(e));
}

// Afterwards the space is checked against table keys alone, or not at all if no table provides it.
void TableCatalog::RemoveResolver(std::string_view space) {
  auto& list = ResolverList();
  std::erase_if(list, [&](const ResolverEntry& r) { return r.space == space; });
}

const std::vector<TableEntry>& TableCatalog::Tables() { return TableList(); }

const TableEntry* TableCatalog::Find(std::string_view name) {
  for (const auto& t : TableList())
    if (t.name == name) return &t;
  return nullptr;
}

const std::vector<ResolverEntry>& TableCatalog::Resolvers() { return ResolverList(); }

std::string CheckResult::Summary() const {
  std::string head = "design data: " + std::to_string(tables) + " tables, " + std::to_string(rows) + " rows";
  if (errors.empty()) return head + ", no errors";
  return head + ", " + std::to_string(errors.size()) + (errors.size() == 1 ? " error" : " errors");
}

// Registered tables absent from docs are no error here, and the added checks do not run. With the
// default empty dataDir, the resolvers look relative to the working directory.
CheckResult CheckDocuments(const std::vector<std::pair<std::string, Json>>& docs,
                           const std::filesystem::path& dataDir) {
  std::vector<TableReport> reports;
  std::vector<DataError> errors;
  for (const auto& [name, doc] : docs) {
    const TableEntry* entry = TableCatalog::Find(name);
    if (!entry) {
      errors.push_back({TableFile(name), -1, "", "no table of this name"});
      continue;
    }
    TableReport rep;
    rep.file = TableFile(name);
    // The returned table is dropped; the check needs only what the report collected.
    entry->read(doc, rep);
    reports.push_back(std::move(rep));
  }
  return Finish(reports, std::move(errors), dataDir);
}

CheckResult CheckDataDir(const std::filesystem::path& dataDir) {
  std::vector<TableReport> reports;
  std::vector<DataError> errors;
  std::set<std::string> known;
  for (const auto& entry : TableCatalog::Tables()) {
    // Noted before reading, so a file with broken JSON is not reported again below as an unknown
    // table.
    known.insert(entry.name);
    TableReport rep;
    rep.file = TableFile(entry.name);
    auto text = ReadFile(dataDir / rep.file);
    if (!text) {
      // Without a report the table provides no key space, so references to it go unchecked unless
      // another table or a resolver covers the space.
      errors.push_back({rep.file, -1, "", "missing table file"});
      continue;
    }
    std::string why;
    auto doc = eng::ParseJson(*text, &why);
    if (!doc) {
      errors.push_back({rep.file, -1, "", "not valid JSON: " + why});
      continue;
    }
    entry.read(*doc, rep);
    reports.push_back(std::move(rep));
  }
  std::error_code ec;
  // If the directory cannot be opened, ec is set and the loop runs zero times; the failure is
  // reported after it.
  for (const auto& f : std::filesystem::directory_iterator(dataDir / "tables", ec)) {
    if (f.path().extension() != ".json") continue;
    std::string stem = f.path().stem().string();
    if (!known.count(stem)) errors.push_back({TableFile(stem), -1, "", "no table of this name"});
  }
  if (ec) errors.push_back({"tables", -1, "", "cannot list the table directory: " + ec.message()});
  // Runs before Finish so that these problems are sorted and counted with the rest.
  for (const auto& check : TableCatalog::Checks()) check.run(dataDir, errors);
  return Finish(reports, std::move(errors), dataDir);
}

int RunCheckData(const eng::AppOptions&) {
  CheckResult res = CheckDataDir(eng::Resources::DataDir());
  for (const auto& e : res.errors) std::cout << e.Text() << "\n";
  std::cout << res.Summary() << std::endl;
  return res.ok() ? 0 : 1;
}

}  // namespace cfg
