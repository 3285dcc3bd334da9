/*
 * Lends pooled visuals to effects and takes them back. A copy from 取 is offered to a carriage's
 * segment by 挂到车厢, which registers it in 特效s under the effect's key, and 收回 undoes both steps. The
 * key tables here live for the whole run.
 */
#include "battle/buff/Buff特效.h"

#include <map>
#include <set>

#include "battle/buff/BaseBuff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

eng::GameObject* Buff特效::取(const std::string& key, const eng::GameObject* 模板) {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !模板) return nullptr;
  战场管理* b = 战场管理::GetInstance();
  // With no battlefield the copy is still made, under a null parent.
  eng::GameObject* parent = b ? b->Get特效节点(key) : nullptr;
  return pool->F创建<eng::GameObject>(key, 模板, parent, false);
}

void Buff特效::还(const std::string& key, eng::GameObject* o, bool 转移阵地) {
  if (!o) return;
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(key, o, 转移阵地);
}

const eng::GameObject* Buff特效::模板(const std::string& key) { return eng::Resources::LoadTemplate("特效/" + key); }

const std::string& Buff特效::常驻(const std::string& key) {
  // Names only, the same in every world: never cleared.
  static std::set<std::string, std::less<>> kept;
  // Set nodes do not move on later inserts, so this reference stays valid and 特效键 can store its
  // address.
  return *kept.insert(key).first;
}

const std::string& Buff特效::特效键(const std::string& buff名) {
  static std::map<std::string, const std::string*, std::less<>> byKey;
  auto it = byKey.find(buff名);
  if (it == byKey.end()) it = byKey.emplace(buff名, &常驻(buff名 + "特效")).first;
  return *it->second;
}

void Buff特效::挂到车厢(const BaseBuff& b, eng::Ref<eng::GameObject>& 特效, const std::string& poolKey, bool 转移阵地,
                       小怪列车*& 目标小怪) {
  目标小怪 = b.车 ? b.车->携带车() : nullptr;
  if (!目标小怪 || !特效) return;
  auto& shown = 目标小怪->特效s;
  auto it = shown.find(b.buff名);
  // An entry whose reference is empty counts as free and is overwritten.
  if (it == shown.end() || !it->second) {
    shown[b.buff名] = 特效;
    特效->SetActive(true);
    return;
  }
  还(poolKey, 特效.Get(), 转移阵地);
  特效 = nullptr;
}

void Buff特效::收回(const BaseBuff& b, eng::Ref<eng::GameObject>& 特效, const std::string& poolKey, bool 转移阵地,
                   小怪列车* 目标小怪) {
  if (目标小怪) {
    auto it = 目标小怪->特效s.find(b.buff名);
    // Only its own: another effect of the key may be the one shown.
    if (it != 目标小怪->特效s.end() && (!it->second || it->second == 特效)) 目标小怪->特效s.erase(it);
  }
  if (特效) 还(poolKey, 特效.Get(), 转移阵地);
  // Emptying the caller's reference keeps a second call from returning the same copy twice.
  特效 = nullptr;
}
