#include "core/persisted_record/设置缓存.h"

namespace {
template <class V>
void SetFirst(std::vector<组合类<std::string, V>>& list, const std::string& key, V value) {
  for (auto& e : list)
    if (e.t1 == key) {
      e.t2 = value;
      return;
    }
  list.push_back({key, value});
}
}  // namespace

void 设置缓存::默认数据(const std::vector<int>& p) {
  (void)p;
  if (I) return;
  SetFirst(ListB, "震动", true);
  SetFirst(ListB, "性能", false);
  SetFirst(ListB, "b音乐", true);
  SetFirst(ListB, "b音效", true);
  SetFirst(ListF, "音效", 1.0f);
  SetFirst(ListF, "音乐", 1.0f);
  I = true;
}

void 设置缓存::Init() { 默认数据({}); }

设置缓存& 设置缓存::GetData() { return Instance(); }

bool 设置缓存::允许震动() const {
  for (const auto& e : ListB)
    if (e.t1 == "震动") return e.t2;
  return false;
}
