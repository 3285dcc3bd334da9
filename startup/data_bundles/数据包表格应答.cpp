#include "startup/data_bundles/数据包表格应答.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "config/table_format/data_check.h"
#include "config/table_format/全部表格.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "startup/data_bundles/KABManager.h"

namespace 启动::kAB {

namespace {

// The design data the checks compare against: every table's document (the
// shipped file, or the bundle copy that replaced it in this run) and the
// problems those documents have among themselves.
struct 表格文档 {
  bool loaded = false;
  std::map<std::string, eng::Json> docs;
  std::optional<std::vector<cfg::DataError>> baseline;

  void Load() {
    if (loaded) return;
    loaded = true;
    for (const std::string& name : cfg::全部表格名()) {
      auto text = eng::Resources::LoadText("tables/" + name + ".json");
      if (!text) continue;
      if (auto j = eng::ParseJson(*text)) docs.emplace(name, std::move(*j));
    }
  }
  std::vector<std::pair<std::string, eng::Json>> With(const std::string& name, const eng::Json* doc) const {
    std::vector<std::pair<std::string, eng::Json>> out;
    for (const auto& [n, d] : docs)
      if (n != name) out.emplace_back(n, d);
    if (doc) out.emplace_back(name, *doc);
    return out;
  }
  const std::vector<cfg::DataError>& Baseline() {
    if (!baseline) baseline = cfg::CheckDocuments(With("", nullptr), eng::Resources::DataDir()).errors;
    return *baseline;
  }
};

表格文档& Docs() {
  auto& d = eng::Context::Current().Service<表格文档>();
  d.Load();
  return d;
}

}  // namespace

std::pair<bool, int> 数据包表格应答::CheckVesion(const std::string& bundleName) {
  // Offered whenever the server lists a version, also when the device holds
  // it already: the table base compares it with its own version, and a copy
  // downloaded on an earlier launch must replace the built-in table again.
  auto [need, version] = KABManager::Instance().CheckVesion(bundleName);
  (void)need;
  return {version >= 0, version};
}

std::shared_ptr<M1::BaseModel<>> 数据包表格应答::检查表格(const eng::Json& doc, const std::string& tableName,
                                                          const std::string& where) {
  const cfg::TableEntry* entry = cfg::TableCatalog::Find(tableName);
  if (!entry) {
    eng::Log::Error(where + ": 没有这个表格 " + tableName);
    return nullptr;
  }
  表格文档& data = Docs();
  std::vector<cfg::DataError> known = data.Baseline();
  cfg::CheckResult result = cfg::CheckDocuments(data.With(tableName, &doc), eng::Resources::DataDir());
  // Problems the design data had before are not this table's.
  std::vector<cfg::DataError> fresh;
  for (const auto& e : result.errors) {
    auto at = std::find(known.begin(), known.end(), e);
    if (at != known.end()) {
      known.erase(at);
    } else {
      fresh.push_back(e);
    }
  }
  if (!fresh.empty()) {
    for (const auto& e : fresh) eng::Log::Error(where + ": " + e.Text());
    eng::Log::Error(where + ": " + std::to_string(fresh.size()) + " 个问题" +
                    "，继续使用现有表格 " + tableName);
    return nullptr;
  }
  cfg::TableReport report;
  report.file = "tables/" + tableName + ".json";
  std::shared_ptr<M1::BaseModel<>> table = entry->read(doc, report);
  if (!table || !report.errors.empty()) {
    eng::Log::Error(where + ": 表格无法读取 " + tableName);
    return nullptr;
  }
  data.docs[tableName] = doc;
  data.baseline.reset();
  return table;
}

eng::Task<std::shared_ptr<M1::BaseModel<>>> 数据包表格应答::加载表格(std::string bundleName, std::string tableName) {
  const std::string where = "数据包 " + bundleName;
  eng::BundlePtr b = co_await KABManager::Instance().LoadAssetBundle(bundleName);
  if (!b) {
    eng::Log::Error(where + ": 不可用，继续使用现有表格 " + tableName);
    co_return nullptr;
  }
  if (!b->Has(tableName)) {
    eng::Log::Error(where + ": 中没有表格 " + tableName);
    co_return nullptr;
  }
  std::optional<eng::Json> doc = b->LoadJson(tableName);
  if (!doc) {
    eng::Log::Error(where + ": 表格不是 JSON " + tableName);
    co_return nullptr;
  }
  co_return 检查表格(*doc, tableName, where);
}

eng::Seam<数据包接口>::Registration 数据包表格应答::安装() {
  return eng::Seam<数据包接口>::Install(std::make_unique<数据包表格应答>());
}

}  // namespace 启动::kAB
