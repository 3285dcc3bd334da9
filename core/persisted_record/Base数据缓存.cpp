#include "core/persisted_record/Base数据缓存.h"

#include <cstdio>

#include "core/common/Common.h"
#include "core/persisted_record/存档合并.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"

namespace M1::detail {

// Records read and write through the static utilities' stored-settings
// layer, the one way the game touches the store.
std::string 读取存储(const std::string& key) {
  std::string gathered;
  if (合并读取(key, gathered)) return gathered;
  return Common::GetS缓存(key);
}

void 写入存储(const std::string& key, const std::string& text) {
  // Inside a change that must reach storage whole, the save waits for it.
  if (合并写入(key, text)) return;
  Common::保存缓存(key, text);
}

std::string 备份损坏文本(const std::string& key, const std::string& text, const std::string& why) {
  eng::LocalDateTime t = eng::Context::Current().clock().Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  std::string backup = key + ".bad" + stamp;
  eng::SettingsStore* store = eng::Context::Current().settings();
  if (store) {
    for (int n = 2; store->HasKey(backup); ++n) backup = key + ".bad" + stamp + "-" + std::to_string(n);
    store->SetString(backup, text);
  }
  eng::Log::Error("存档无法读取，原文已备份到 " + backup + "，本次使用新数据: " + why);
  return backup;
}

void 记录已读取缓存() { eng::Log::Info("============================有缓存了========================="); }

}  // namespace M1::detail
