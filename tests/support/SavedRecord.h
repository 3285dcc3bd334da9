#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"

namespace test {

// The player record and the task record a (killed) process left in its
// settings file, read straight from the file; the file is removed so the next
// round starts from nothing. Empty when either is missing or unreadable.
struct SavedRecord {
  eng::Json user;
  eng::Json tasks;

  // The amount of currency `kind` in the stored player record (0 when absent).
  int Currency(int kind) const {
    const auto d = user.find("D");
    if (d == user.end()) return 0;
    for (const auto& e : *d)
      if (e["t1"].get<int>() == kind) return e["t2"].get<int>();
    return 0;
  }
};

inline std::optional<SavedRecord> TakeSavedRecord(const std::filesystem::path& db) {
  std::string u, t;
  {
    eng::SettingsStore saved;
    if (!saved.Open(db)) return std::nullopt;
    u = saved.GetString("UserHc");
    t = saved.GetString("Task数据Hc");
  }
  std::filesystem::remove(db);
  auto uj = eng::ParseJson(u);
  auto tj = eng::ParseJson(t);
  if (!uj || !tj) return std::nullopt;
  return SavedRecord{std::move(*uj), std::move(*tj)};
}

}  // namespace test
