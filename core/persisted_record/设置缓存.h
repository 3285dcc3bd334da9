#pragma once

#include <string>
#include <vector>

#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"

// The player's settings: named switches and volumes, stored under
// "设置缓存Hc". Readers take the first entry with a key; a missing key reads
// as false or 0.
class 设置缓存 : public M1::Base数据缓存<设置缓存> {
 public:
  bool I = false;
  std::vector<组合类<std::string, bool>> ListB;
  std::vector<组合类<std::string, float>> ListF;

  // Applies the defaults once (while I is false); does not save.
  void 默认数据(const std::vector<int>& p) override;
  void Init() override;
  设置缓存& GetData() override;
  bool 允许震动() const;
};

ENG_FIELDS(设置缓存, I, ListB, ListF)
