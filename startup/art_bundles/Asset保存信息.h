#pragma once

#include <string>
#include <vector>

#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"

// The versions of the art bundles saved to this device, one pair (bundle
// name, version) per name in the order they were first saved. Stored under
// "Asset保存信息Hc"; saved at once by every TraAdd; a name is never removed.
class Asset保存信息 : public M1::Base数据缓存<Asset保存信息> {
 public:
  std::vector<组合类<std::string, int>> SavePath;
  bool I = false;

  // The stored version of the bundle; -1 when none is stored.
  int Get版本号(const std::string& bundleName) const;
  // Records the bundle's version (replacing the one stored, else appending)
  // and saves the record.
  void TraAdd(const std::string& bundlename, int vesion);

  void Init() override;
  Asset保存信息& GetData() override;
};

ENG_FIELDS(Asset保存信息, SavePath, I)
