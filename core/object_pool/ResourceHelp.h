#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

class ResourceHelp;

namespace 资源细节 {
// Scene objects and their components are copied from templates and pooled;
// other resources (sprites) are handed out as they are.
template <class T>
constexpr bool 是场景对象 = std::is_same_v<T, eng::GameObject> || std::is_base_of_v<eng::Component, T>;
template <class T>
using 结果 = std::conditional_t<是场景对象<T>, T*, const T*>;
}  // namespace 资源细节

// A load request waiting for its frame.
template <class T = void>
class 限制等待做什么;

template <>
class 限制等待做什么<void> {
 public:
  virtual ~限制等待做什么() = default;
  virtual void 轮到我() {}
};

template <class T>
class 限制等待做什么 : public 限制等待做什么<> {
 public:
  std::string key;
  std::string path;
  eng::Ref<eng::GameObject> tran;
  std::function<void(资源细节::结果<T>)> call;
  资源细节::结果<T> obj = nullptr;

  void Init(std::string k, std::string p, eng::GameObject* t, std::function<void(资源细节::结果<T>)> c) {
    key = std::move(k);
    path = std::move(p);
    tran = t;
    call = std::move(c);
  }
  void 轮到我() override;
};

// The single object pool and template loader of the game. Repeatedly
// created scene objects are taken by a text key and returned under the same
// key; templates are loaded by path ("Window/设置界面" is
// data/templates/Window/设置界面.json); bursts of throttled loads are spread
// over frames; counters show what is out, pooled and made per frame. Before
// every scene switch it destroys what it holds.
//
// T of the generic operations: GameObject, a component type (the object's
// component is handed out; the whole object is pooled), or Sprite for
// F创建或加载 and F限制加载. The parent `tran` is a scene object.
class ResourceHelp : public M0::BaseSingleMono<ResourceHelp> {
  ENG_COMPONENT(ResourceHelp)

 public:
  ResourceHelp() = default;
  // Copies the configuration only.
  ResourceHelp(const ResourceHelp& o);

  int 监听当前缓存数 = 0;
  // Scene data: (name, template path) for Get简单预制体.
  std::vector<组合类<std::string, std::string>> 简单预制体;
  std::map<std::string, std::vector<eng::Ref<eng::GameObject>>> 加载缓存;
  std::vector<std::pair<std::string, const eng::Sprite*>> 加载图片;
  场景引用<eng::GameObject> 容身之地;
  // Scene data: per key, the count out above which 动态创建 waits.
  std::vector<组合类<std::string, int>> 资源在外上限;
  std::vector<组合类<std::string, int>> 监听缓存数;
  int 监听Instance的最大值 = 0;
  int 监听数量 = 0;
  // Scene data: each frame allows this many + 1 direct throttled loads,
  // and runs this many waiting ones.
  int 限制同一时刻的加载 = 3;
  int 同一时刻的加载 = 0;
  int 等待执行数量 = 0;
  std::deque<std::unique_ptr<限制等待做什么<>>> 等待执行;
  bool 打印回收日志 = false;

  // From the pool, else a copy of the template; null (logged) without one.
  template <class T>
  T* F创建(const std::string& key, const T* 模板, eng::GameObject* tran, bool 等待显示);

  // From the pool, else a copy of the template at path (or the sprite
  // itself); null (logged) when the path loads nothing.
  template <class T>
  资源细节::结果<T> F创建或加载(const std::string& key, const std::string& path, eng::GameObject* tran,
                               bool 等待显示);

  // The throttled load: call receives the object now, or from a later
  // frame's step when this frame's direct loads are used up.
  template <class T>
  void F限制加载(const std::string& key, const std::string& path, eng::GameObject* tran, bool 等待显示,
                 std::function<void(资源细节::结果<T>)> call);

  // Waits (up to 10 s of game time) while too many objects of key are out,
  // then as F创建或加载.
  template <class T>
  eng::Task<资源细节::结果<T>> 动态创建(std::string key, std::string path, eng::GameObject* tran, bool 等待显示);

  void F回收(const std::string& key, eng::GameObject* o, bool 转移阵地);
  void F回收(const std::string& key, eng::Component* o, bool 转移阵地) {
    F回收(key, o ? o->gameObject() : nullptr, 转移阵地);
  }
  void Show(const std::string& key, eng::GameObject* o, eng::GameObject* tran, bool 等待显示);
  void Show(const std::string& key, eng::Component* o, eng::GameObject* tran, bool 等待显示) {
    Show(key, o ? o->gameObject() : nullptr, tran, 等待显示);
  }
  void 流落在外(const std::string& key);
  bool 流落在外上限(const std::string& key, int n) const;
  bool 查询缓存(const std::string& key) const;
  eng::GameObject* Get简单预制体(const std::string& s);
  const eng::Sprite* F加载图片(const std::string& path);

  // The outstanding count of key; 0 when it has none.
  int 在外数量(const std::string& key) const;
  // Handler of "EventKey_切换场景前".
  void 切换场景前();

 protected:
  void AwakeInit() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // First live, not departing object of the key's pool list, prepared and
  // counted out; null when the list has none.
  eng::GameObject* 取出(const std::string& key, eng::GameObject* tran, bool 等待显示);
  template <class T>
  static 资源细节::结果<T> 组件(eng::GameObject* g);
  template <class T>
  static eng::Task<资源细节::结果<T>> 等待再创建(eng::Ref<ResourceHelp> self, std::string key, std::string path,
                                            eng::Ref<eng::GameObject> tran, bool 等待显示, int limit);
  组合类<std::string, int>* 找计数(const std::string& key);
};

ENG_FIELDS(ResourceHelp, 简单预制体, 容身之地, 资源在外上限, 限制同一时刻的加载, 打印回收日志)

// ---- templates ----

template <class T>
资源细节::结果<T> ResourceHelp::组件(eng::GameObject* g) {
  if (!g) return nullptr;
  if constexpr (std::is_same_v<T, eng::GameObject>) {
    return g;
  } else {
    return g->GetComponent<T>();
  }
}

template <class T>
T* ResourceHelp::F创建(const std::string& key, const T* 模板, eng::GameObject* tran, bool 等待显示) {
  static_assert(资源细节::是场景对象<T>, "only scene objects are copied from templates");
  if (eng::GameObject* g = 取出(key, tran, 等待显示)) return 组件<T>(g);
  const eng::GameObject* src = nullptr;
  if constexpr (std::is_same_v<T, eng::GameObject>) {
    src = 模板;
  } else {
    src = 模板 ? 模板->gameObject() : nullptr;
  }
  if (!src) {
    eng::Log::Error("空模版+" + key + "=>" + (tran ? tran->name() : std::string()));
    return nullptr;
  }
  ++监听数量;
  eng::GameObject* copy = eng::GameObject::Instantiate(*src, tran);
  Show(key, copy, tran, 等待显示);
  流落在外(key);
  return 组件<T>(copy);
}

template <class T>
资源细节::结果<T> ResourceHelp::F创建或加载(const std::string& key, const std::string& path, eng::GameObject* tran,
                                         bool 等待显示) {
  if constexpr (资源细节::是场景对象<T>) {
    if (eng::GameObject* g = 取出(key, tran, 等待显示)) return 组件<T>(g);
    const eng::GameObject* tpl = eng::Resources::LoadTemplate(path);
    bool fits = tpl != nullptr;
    if constexpr (!std::is_same_v<T, eng::GameObject>) fits = fits && tpl->GetComponent<T>() != nullptr;
    if (!fits) {
      eng::Log::Error("错误的路径：+" + key + "_" + path);
      return nullptr;
    }
    流落在外(key);
    ++监听数量;
    eng::GameObject* copy = eng::GameObject::Instantiate(*tpl);
    Show(key, copy, tran, 等待显示);
    return 组件<T>(copy);
  } else {
    // Sprites are shared, not pooled: there is nothing to take back.
    static_assert(std::is_same_v<T, eng::Sprite>, "loadable resources: scene objects and sprites");
    (void)tran;
    (void)等待显示;
    const eng::Sprite* s = eng::Sprites::Exists(path) ? eng::Sprites::Get(path) : nullptr;
    if (!s) {
      eng::Log::Error("错误的路径：+" + key + "_" + path);
      return nullptr;
    }
    流落在外(key);
    ++监听数量;
    return s;
  }
}

template <class T>
void ResourceHelp::F限制加载(const std::string& key, const std::string& path, eng::GameObject* tran, bool 等待显示,
                            std::function<void(资源细节::结果<T>)> call) {
  if (!tran && 查询缓存(key)) return;
  if constexpr (资源细节::是场景对象<T>) {
    if (eng::GameObject* g = 取出(key, tran, 等待显示)) {
      if (call) call(组件<T>(g));
      return;
    }
  }
  if (同一时刻的加载 > 限制同一时刻的加载) {
    auto wait = std::make_unique<限制等待做什么<T>>();
    wait->Init(key, path, tran, std::move(call));
    等待执行.push_back(std::move(wait));
    return;
  }
  ++同一时刻的加载;
  资源细节::结果<T> made = nullptr;
  if constexpr (资源细节::是场景对象<T>) {
    const eng::GameObject* tpl = eng::Resources::LoadTemplate(path);
    bool fits = tpl != nullptr;
    if constexpr (!std::is_same_v<T, eng::GameObject>) fits = fits && tpl->GetComponent<T>() != nullptr;
    // Nothing to hand out: the caller is not called back and nothing counts.
    if (!fits) {
      eng::Log::Error("错误的路径：+" + key + "_" + path);
      return;
    }
    流落在外(key);
    ++监听数量;
    // Objects are always copies: the template itself is never handed out.
    eng::GameObject* copy = eng::GameObject::Instantiate(*tpl);
    Show(key, copy, tran, 等待显示);
    made = 组件<T>(copy);
  } else {
    static_assert(std::is_same_v<T, eng::Sprite>, "loadable resources: scene objects and sprites");
    made = eng::Sprites::Exists(path) ? eng::Sprites::Get(path) : nullptr;
    if (!made) {
      eng::Log::Error("错误的路径：+" + key + "_" + path);
      return;
    }
    流落在外(key);
    ++监听数量;
  }
  if (call) call(made);
}

template <class T>
eng::Task<资源细节::结果<T>> ResourceHelp::动态创建(std::string key, std::string path, eng::GameObject* tran,
                                                 bool 等待显示) {
  int limit = -1;
  for (const auto& e : 资源在外上限)
    if (e.t1 == key) {
      limit = e.t2;
      break;
    }
  return 等待再创建<T>(eng::Ref<ResourceHelp>(this), std::move(key), std::move(path), eng::Ref<eng::GameObject>(tran),
                      等待显示, limit);
}

template <class T>
eng::Task<资源细节::结果<T>> ResourceHelp::等待再创建(eng::Ref<ResourceHelp> self, std::string key, std::string path,
                                                   eng::Ref<eng::GameObject> tran, bool 等待显示, int limit) {
  // The wait's state lives outside the coroutine frame: the condition is
  // kept by the scheduler and must not refer into the frame.
  struct 等待 {
    eng::Ref<ResourceHelp> self;
    std::string key;
    int limit;
    double start;
    bool 计数中() const {
      for (const auto& e : self->监听缓存数)
        if (e.t1 == key) return true;
      return false;
    }
  };
  auto w = std::make_shared<等待>(等待{self, key, limit, eng::Context::Current().time().time()});
  if (self && limit >= 0 && w->计数中() && self->在外数量(key) >= limit) {
    // Named first: g++ 12 mishandles capturing lambdas inside co_await.
    auto 可以了 = [w] {
      if (!w->self) return true;
      return w->self->在外数量(w->key) < w->limit || eng::Context::Current().time().time() - w->start >= 10.0;
    };
    auto wait = eng::WaitUntil(可以了);
    co_await wait;
  }
  if (!self) co_return nullptr;
  co_return self->template F创建或加载<T>(key, path, tran.Get(), 等待显示);
}

template <class T>
void 限制等待做什么<T>::轮到我() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool) return;
  obj = pool->template F创建或加载<T>(key, path, tran.Get(), false);
  // A path that loads nothing was logged; there is nothing to hand over.
  if (call && obj) call(obj);
}
