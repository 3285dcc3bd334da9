#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/singleton/BaseSingleMono.h"
#include "core/singleton/类型名.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Scene;
}

namespace M1 {

// Marks an interface layer: the object under which the windows and battle
// visuals of one drawing layer are parented, found by its number.
class CompLayer : public eng::Component {
  ENG_COMPONENT(CompLayer)

 public:
  int Layer = 0;
  int x分割 = 1;
  int y分割 = 1;
  bool 向左 = false;

  // Layout checks by hand: each places small images named "t" under the
  // layer's parent: at the four world corners of the layer's rectangle, at
  // a random point of it, and at a random point of a random cell of its
  // x分割 × y分割 grid other than cell 1.
  void 测试四边角();
  void 测试随机坐标();
  void 分割随机();

  // Advances whenever a layer turns on or off (made, shown, hidden,
  // destroyed): the manager's list of layers holds while it stands still.
  static uint64_t 变化次数() { return 变化_; }

 protected:
  void OnEnable() override { ++变化_; }
  void OnDisable() override { ++变化_; }

 private:
  eng::GameObject* 放标记(eng::Vec2 world);
  static inline uint64_t 变化_ = 0;
};

ENG_FIELDS(CompLayer, Layer, x分割, y分割, 向左)

// Creates, caches, opens, closes and switches every window. One window per
// name for the life of a scene, built from the template "Window/" + name
// through the object pool and parented under the layer it asks for.
// Opening a full screen closes every other full screen; popups stack.
// Before a scene switch every window is destroyed.
class Window管理器 : public M0::BaseSingleMono<Window管理器> {
  ENG_COMPONENT(Window管理器)

 public:
  Window管理器() = default;
  Window管理器(const Window管理器& o) : BaseSingleMono<Window管理器>(o) {}

  // The window cache by name, in the order the windows were created.
  std::vector<std::pair<std::string, eng::Ref<BaseWindow>>> allWin;
  std::vector<eng::Ref<CompLayer>> allLayer;
  // When allLayer was last walked for (the layers' count of changes and the scenes).
  bool 层表已查 = false;
  uint64_t 层表时钟 = 0;
  std::vector<eng::Scene*> 层表场景;
  std::map<int, std::string> 底部栏窗口;
  std::string cur场景;
  // Called when the primary pointer button goes down.
  std::function<void()> 点击事件;

  // The global switch of window, card and button animations (default on;
  // one per world).
  static bool& 动效();
  void 动效开关(bool 开关) { 动效() = 开关; }

  // Lookup and creation.
  BaseWindow* GetWindow(const std::string& name);
  template <class T>
  T* GetWindow(const std::string& p = "");
  template <class T>
  T* InitWindow(const std::string& p = "");
  template <class T>
  T* getWindow(const std::string& name);
  BaseWindow* initWindow(const std::string& name, std::string p);
  CompLayer* GetLayer(int 名片层级);
  std::vector<BaseWindow*> Get激活的弹窗();

  // Opening.
  void OpenWindow(const std::string& win);
  template <class T>
  T* OpenWindow();
  // The window named path, opened at once (never waits for bundle parts).
  template <class T>
  T* OpenWindow(const std::string& path);
  template <class T>
  T* JumpWindow(const std::string& 自己, const std::string& 滚动区域跳转目标名称);
  // The bundle-backed open; runs on by itself.
  void 动态开OpenWindow(BaseWindow* w);
  void 关闭非弹窗(BaseWindow* 排除);
  void 关闭非界面(BaseWindow* 排除, const std::string& 自己, const std::string& 滚动区域跳转目标名称);

  void 检查场景();
  // The active scene's name into cur场景 (检查场景 without the layer walk).
  void 记下场景名();
  void EventKey_切换场景(const std::string& s);
  void 切换场景后(const std::string& s);
  // Handler of "EventKey_切换场景前".
  void 切换场景前();

  // The cached window of that name (null when none or destroyed).
  BaseWindow* 缓存窗口(const std::string& name) const;

 protected:
  void AwakeInit() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void 按名打开(BaseWindow* w);
  std::string 缓存名(const BaseWindow* w) const;
  static eng::Task<> 动态打开过程(eng::Ref<Window管理器> self, eng::Ref<BaseWindow> w);
};

template <class T>
T* Window管理器::GetWindow(const std::string& p) {
  检查场景();
  const std::string name = p.empty() ? M0::简单类型名<T>() : p;
  if (auto* t = dynamic_cast<T*>(缓存窗口(name))) return t;
  return InitWindow<T>(p);
}

template <class T>
T* Window管理器::InitWindow(const std::string& p) {
  return dynamic_cast<T*>(initWindow(M0::简单类型名<T>(), p));
}

template <class T>
T* Window管理器::getWindow(const std::string& name) {
  // A cached lookup needs only the scene's name, not the walk over every
  // object for the layers (GetLayer walks when it needs them); the HUD
  // asks for itself every frame.
  记下场景名();
  return dynamic_cast<T*>(缓存窗口(name));
}

template <class T>
T* Window管理器::OpenWindow() {
  T* w = GetWindow<T>();
  if (w) 按名打开(w);
  return w;
}

template <class T>
T* Window管理器::OpenWindow(const std::string& path) {
  T* w = dynamic_cast<T*>(GetWindow(path));
  if (!w) return nullptr;
  w->OpenWindow();
  关闭非弹窗(w);
  return w;
}

template <class T>
T* Window管理器::JumpWindow(const std::string& 自己, const std::string& 滚动区域跳转目标名称) {
  T* w = GetWindow<T>();
  if (!w) return nullptr;
  w->OpenWindow();
  关闭非界面(w, 自己, 滚动区域跳转目标名称);
  return w;
}

}  // namespace M1
