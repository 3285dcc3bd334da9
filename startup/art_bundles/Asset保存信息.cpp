/*
 * Finds and updates saved bundle versions by a linear scan of one list, in which TraAdd keeps each
 * name unique.
 */
#include "startup/art_bundles/Asset保存信息.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

int Asset保存信息::Get版本号(const std::string& bundleName) const {
  for (const auto& p : SavePath)
    if (p.t1 == bundleName) return p.t2;
  return -1;
}

void Asset保存信息::TraAdd(const std::string& bundlename, int vesion) {
  bool found = false;
  for (auto& p : SavePath)
    if (p.t1 == bundlename) {
      p.t2 = vesion;
      found = true;
      break;
    }
  // Reached without a match only for a new name; a repeated name has already overwritten its
  // version in place.
  if (!found) SavePath.push_back({bundlename, vesion});
  及时保存数据(false);
}

void Asset保存信息::Init() {
  eng::Json list = eng::Json::array();
  for (const auto& p : SavePath) list.push_back(eng::Json{{"t1", p.t1}, {"t2", p.t2}});
  eng::Log::Info("现在保存的文件有：" + eng::DumpJson(list));
}

Asset保存信息& Asset保存信息::GetData() { return Instance(); }
