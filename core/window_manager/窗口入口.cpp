/*
 * Looks up a window's opening function in a per-world table, runs it or falls back to the window
 * manager's open by name, and reports whether the window is then cached.
 */
#include "core/window_manager/窗口入口.h"

#include <map>

#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"

namespace M1 {

namespace {
struct 入口表 {
  std::map<std::string, std::function<void()>> 入口;
};
入口表& 表() { return eng::Context::Current().Service<入口表>(); }
}  // namespace

void 窗口入口::登记(const std::string& 窗口名, std::function<void()> 打开) { 表().入口[窗口名] = std::move(打开); }

bool 窗口入口::有入口(const std::string& 窗口名) { return 表().入口.count(窗口名) > 0; }

bool 窗口入口::打开(const std::string& 窗口名) {
  auto it = 表().入口.find(窗口名);
  if (it != 表().入口.end()) {
    // A copy: the entry may register entries while it opens.
    auto fn = it->second;
    if (fn) fn();
  } else if (Window管理器* wm = Window管理器::Instance()) {
    wm->OpenWindow(窗口名);
  }
  Window管理器* wm = Window管理器::Instance();
  // An entry returns nothing, so success is read from the cache: a window cached earlier also
  // gives true.
  return wm && wm->缓存窗口(窗口名) != nullptr;
}

}  // namespace M1
