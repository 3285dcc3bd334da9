#include "core/persisted_record/存档合并.h"

#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace M1 {

namespace {
// The open scopes of one world and what they gathered, in first-save order.
struct 合并状态 {
  int 层数 = 0;
  std::vector<std::pair<std::string, std::string>> 待写;
};
合并状态& 状态() { return eng::Context::Current().Service<合并状态>(); }
}  // namespace

存档合并::存档合并() { ++状态().层数; }

存档合并::~存档合并() {
  合并状态& s = 状态();
  if (--s.层数 > 0) return;
  s.层数 = 0;
  std::vector<std::pair<std::string, std::string>> rows = std::move(s.待写);
  s.待写.clear();
  if (rows.empty()) return;
  eng::SettingsStore* store = eng::Context::Current().settings();
  if (!store) {
    eng::Log::Error("没有打开存储，未能保存: " + rows.front().first);
    return;
  }
  store->SetStrings(rows);
}

bool 存档合并::进行中() { return 状态().层数 > 0; }

namespace detail {

bool 合并写入(const std::string& key, const std::string& text) {
  合并状态& s = 状态();
  if (s.层数 <= 0) return false;
  for (auto& [k, v] : s.待写)
    if (k == key) {
      v = text;
      return true;
    }
  s.待写.emplace_back(key, text);
  return true;
}

bool 合并读取(const std::string& key, std::string& text) {
  合并状态& s = 状态();
  if (s.层数 <= 0) return false;
  for (const auto& [k, v] : s.待写)
    if (k == key) {
      text = v;
      return true;
    }
  return false;
}

}  // namespace detail
}  // namespace M1
