#include "core/singleton/BaseSingleMono.h"

#include "core/log/BDebug.h"
#include "core/singleton/CompNoDestory.h"

namespace M0::detail {

eng::GameObject* 永不删除对象() {
  if (auto* keep = FindObjectOfType<CompNoDestory>()) return keep->gameObject();
  eng::GameObject* root = eng::Context::Current().scenes().PersistentRoot();
  if (!root->GetComponent<CompNoDestory>()) root->AddComponent<CompNoDestory>();
  return root;
}

void 记录单例初始化(const std::string& 类型名) { BDebug::Log("Mono单例初始化" + 类型名); }

}  // namespace M0::detail
