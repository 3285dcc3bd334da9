/*
 * Reads and saves string-keyed settings through the current engine context, and builds small texts
 * such as split rows, dot padding and sprite tags. The store is looked up on every call, so no
 * pointer to it is kept here. While there is none, reads give an empty string or 0 and saves log
 * an error.
 */
#include <algorithm>

#include "core/common/Common.h"
#include "core/persisted_record/设置缓存.h"
#include "engine/storage/SettingsStore.h"

std::string Common::GetS缓存(const std::string& key) {
  eng::SettingsStore* store = eng::Context::Current().settings();
  return store ? store->GetString(key) : std::string();
}

int Common::GetN缓存(const std::string& key) {
  eng::SettingsStore* store = eng::Context::Current().settings();
  return store ? store->GetInt(key) : 0;
}

void Common::保存缓存(const std::string& key, const std::string& serializeObject) {
  eng::SettingsStore* store = eng::Context::Current().settings();
  if (!store) {
    // Never silent: a save that went nowhere would otherwise pass for one
    // that worked.
    eng::Log::Error("没有打开存储，未能保存: " + key);
    return;
  }
  store->SetString(key, serializeObject);
}

std::string Common::Get唯一ID() { return Rng().NewGuid(); }

std::vector<std::string> Common::解析CSV行(const std::string& p0) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t comma = p0.find(',', start);
    if (comma == std::string::npos) {
      // The rest after the last comma is a field too: "a," gives "a" and an empty field, and empty
      // input gives one empty field.
      out.push_back(p0.substr(start));
      return out;
    }
    out.push_back(p0.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string Common::GetString_0_0_0(int count, int max) {
  if (max <= 0) return {};
  // The clamp keeps both lengths from going negative: count 2 of max 3 gives two dots and a space.
  const int dots = std::clamp(count, 0, max);
  return std::string(static_cast<size_t>(dots), '.') + std::string(static_cast<size_t>(max - dots), ' ');
}

std::string Common::TextProHelp(const std::string& s, bool missanle) {
  if (s == "0" && missanle) return "<sprite=10>";
  std::string out;
  // Whole UTF-8 characters, so a stray non-ASCII character stays one tag.
  for (size_t i = 0; i < s.size();) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell the length: 0xE4 is 1110 0100, so 3 bytes. A stray
    // continuation byte counts as 1.
    size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    len = std::min(len, s.size() - i);
    out += "<sprite=" + s.substr(i, len) + ">";
    i += len;
  }
  return out;
}

void Common::Set震动(bool b) {
  if (设置缓存::Instance().允许震动()) eng::Log::Info(std::string("震动") + (b ? "True" : "False"));
}
