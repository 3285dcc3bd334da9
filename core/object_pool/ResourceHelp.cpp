/*
 * Hands out pooled scene objects by key, takes them back and counts how many of each key are out.
 * 取出 removes an object from 加载缓存 and raises its count, F回收 puts it back and lowers it, so both
 * need the same key. Update runs queued loads, and LateUpdate resets the per-frame counters. The
 * scene-switch event destroys the pooled objects and clears the counts.
 */
#include "core/object_pool/ResourceHelp.h"

#include <algorithm>

#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(ResourceHelp)

namespace {

// Destroy() marks only the object it was called on; its subtree goes too.
bool 将被销毁(const eng::GameObject* g) {
  for (; g; g = g->parent())
    if (g->destroy_pending() || !g->alive()) return true;
  return false;
}
}  // namespace

// 等待执行 holds unique_ptr, so a defaulted copy constructor would be deleted. A new configuration
// field has to be added to this list by hand.
ResourceHelp::ResourceHelp(const ResourceHelp& o)
    : BaseSingleMono<ResourceHelp>(o),
      简单预制体(o.简单预制体),
      容身之地(场景引用<eng::GameObject>::ForCopy(o.容身之地, o)),
      资源在外上限(o.资源在外上限),
      限制同一时刻的加载(o.限制同一时刻的加载),
      打印回收日志(o.打印回收日志) {}

void ResourceHelp::AwakeInit() {
  BaseSingleMono::AwakeInit();
  M0::MyEvent::Instance().AddEvent(M0::EventKey_切换场景前, this, &ResourceHelp::切换场景前);
}

void ResourceHelp::OnDestroy() {
  if (eng::Context::Exists()) M0::MyEvent::Instance().RemoveEvent(M0::EventKey_切换场景前, this, &ResourceHelp::切换场景前);
}

eng::GameObject* ResourceHelp::取出(const std::string& key, eng::GameObject* tran, bool 等待显示) {
  auto it = 加载缓存.find(key);
  if (it == 加载缓存.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    eng::GameObject* g = list.front().Get();
    // Erased before the check, so stale entries leave the list as they are met. Objects come out
    // in the order they were returned.
    list.erase(list.begin());
    // Destroyed by others while pooled, or about to go at the end of this
    // frame: skipped.
    if (!g || 将被销毁(g)) continue;
    Show(key, g, tran, 等待显示);
    流落在外(key);
    return g;
  }
  return nullptr;
}

void ResourceHelp::Show(const std::string& key, eng::GameObject* o, eng::GameObject* tran, bool 等待显示) {
  if (!o) return;
  // A pooled object keeps its key as its name: no copy of the text.
  if (o->name() != key) o->set_name(key);
  if (tran && o->parent() != tran) o->SetParent(tran, false);
  // With 等待显示 a recycled object stays inactive, as F回收 left it, until the caller shows it.
  if (!等待显示) o->SetActive(true);
}

组合类<std::string, int>* ResourceHelp::找计数(const std::string& key) {
  for (auto& e : 监听缓存数)
    if (e.t1 == key) return &e;
  return nullptr;
}

void ResourceHelp::流落在外(const std::string& key) {
  if (打印回收日志) eng::Log::Info("流落在外：" + key);
  if (auto* e = 找计数(key)) {
    ++e->t2;
  } else {
    监听缓存数.push_back({key, 1});
  }
}

int ResourceHelp::在外数量(const std::string& key) const {
  for (const auto& e : 监听缓存数)
    if (e.t1 == key) return e.t2;
  return 0;
}

// Strictly above n: with n = 3, three out gives false and four gives true. A key without a count
// is never above.
bool ResourceHelp::流落在外上限(const std::string& key, int n) const {
  for (const auto& e : 监听缓存数)
    if (e.t1 == key) return e.t2 > n;
  return false;
}

bool ResourceHelp::查询缓存(const std::string& key) const {
  auto it = 加载缓存.find(key);
  return it != 加载缓存.end() && !it->second.empty();
}

void ResourceHelp::F回收(const std::string& key, eng::GameObject* o, bool 转移阵地) {
  if (!o) {
    eng::Log::Warning("回收了空对象: " + key);
    return;
  }
  if (打印回收日志)
    eng::Log::Info("[回收日志]:" + key + "=>" + o->name() + " " + (转移阵地 ? "True" : "False"));
  auto& list = 加载缓存[key];
  // Listed once per key even when returned twice; otherwise 取出 could hand the same object to two
  // takers.
  if (std::find_if(list.begin(), list.end(), [o](const eng::Ref<eng::GameObject>& r) { return r.Get() == o; }) ==
      list.end())
    list.emplace_back(o);
  o->SetActive(false);
  if (!容身之地.Get(this)) 容身之地.Set(gameObject());
  if (转移阵地) o->SetParent(容身之地.Get(this), false);

  auto* e = 找计数(key);
  // The object is already pooled and inactive here; only the counting is skipped. 切换场景前 clears the
  // counts, so an object taken before a switch and returned after it can end up here.
  if (!e) {
    const std::string msg = "记录不对， 有地方多删除了,无故删除" + key;
    eng::Log::Warning(msg);
    eng::Log::Error(msg);
    return;
  }
  // A count of 1 drops to 0 quietly; one more return makes -1, which is logged and set back to 0
  // so that the next take counts as 1.
  if (--e->t2 < 0) {
    const std::string msg = "记录不对， 有地方多删除了" + key;
    eng::Log::Warning(msg);
    eng::Log::Error(msg);
    e->t2 = 0;
  }
}

eng::GameObject* ResourceHelp::Get简单预制体(const std::string& s) {
  for (const auto& e : 简单预制体)
    if (e.t1 == s) return F创建<eng::GameObject>(s, eng::Resources::LoadTemplate(e.t2), nullptr, false);
  return nullptr;
}

const eng::Sprite* ResourceHelp::F加载图片(const std::string& path) {
  for (const auto& [p, sprite] : 加载图片)
    if (p == path) return sprite;
  if (!eng::Sprites::Exists(path)) return nullptr;
  const eng::Sprite* s = eng::Sprites::Get(path);
  // Only found sprites are remembered; a path that fails is looked up again on the next call.
  if (s) 加载图片.emplace_back(path, s);
  return s;
}

void ResourceHelp::Update() {
  if (!等待执行.empty()) {
    // With a limit of 3 and five requests waiting, three run now and two in the next frame.
    for (int i = 0; i < 限制同一时刻的加载 && !等待执行.empty(); ++i) {
      // Taken out first: a callback may queue new requests.
      std::unique_ptr<限制等待做什么<>> req = std::move(等待执行.front());
      等待执行.pop_front();
      req->轮到我();
    }
    等待执行数量 = static_cast<int>(等待执行.size());
  }
  int total = 0;
  for (const auto& [key, list] : 加载缓存) total += static_cast<int>(list.size());
  监听当前缓存数 = total;
}

void ResourceHelp::LateUpdate() {
  监听Instance的最大值 = std::max(监听Instance的最大值, 监听数量);
  监听数量 = 0;
  同一时刻的加载 = 0;
}

void ResourceHelp::切换场景前() {
  // Reaches pooled objects only; those still out and the requests in 等待执行 are left alone.
  for (auto& [key, list] : 加载缓存)
    for (auto& r : list)
      if (eng::GameObject* g = r.Get()) eng::Destroy(g);
  加载缓存.clear();
  监听缓存数.clear();
  资源在外上限.clear();
}
