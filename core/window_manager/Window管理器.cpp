#include "core/window_manager/Window管理器.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/neighbours/startup/转场接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/singleton/场景查找.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Seam.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace M1 {

ENG_REGISTER_COMPONENT(CompLayer)
ENG_REGISTER_COMPONENT(Window管理器)

namespace {
struct 动效开关状态 {
  bool on = true;
};

// Where an object lies in the loaded scenes: its scene's place, then the
// sibling index of each object from the root down.
std::vector<int> 树中位置(const eng::GameObject* g, const std::vector<eng::Scene*>& scenes) {
  std::vector<int> key;
  const eng::GameObject* root = g;
  for (const eng::GameObject* p = g; p; p = p->parent()) {
    key.push_back(p->GetSiblingIndex());
    root = p;
  }
  int scene = static_cast<int>(scenes.size());
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == root->scene()) scene = static_cast<int>(i);
  key.push_back(scene);
  std::reverse(key.begin(), key.end());
  return key;
}

// Destroy() marks only the object it was called on; its subtree goes too.
bool 正在销毁(const eng::GameObject* g) {
  for (; g; g = g->parent())
    if (g->destroy_pending() || !g->alive()) return true;
  return false;
}
}  // namespace

eng::GameObject* CompLayer::放标记(eng::Vec2 world) {
  eng::GameObject* parent = gameObject()->parent();
  if (!parent) return nullptr;
  const eng::Sprite* dot = eng::Sprites::Exists("测试标记")
                               ? eng::Sprites::Get("测试标记")
                               : eng::Sprites::RegisterPlaceholder("测试标记", eng::Color(1, 0, 0, 1), {10, 10});
  eng::GameObject* t = eng::GameObject::Create("t", parent);
  t->AddComponent<eng::RectTransform>()->set_sizeDelta({10, 10});
  t->AddComponent<eng::Image>()->set_sprite(dot);
  t->transform().set_position(world);
  return t;
}

void CompLayer::测试四边角() {
  auto* rect = GetComponent<eng::RectTransform>();
  if (!rect) return;
  rect->SyncUpward();
  for (eng::Vec2 corner : rect->GetWorldCorners()) 放标记(corner);
}

void CompLayer::测试随机坐标() {
  auto* rect = GetComponent<eng::RectTransform>();
  if (!rect) return;
  rect->SyncUpward();
  放标记(Common::获得范围内的随机坐标(rect));
}

void CompLayer::分割随机() {
  auto* rect = GetComponent<eng::RectTransform>();
  if (!rect) return;
  rect->SyncUpward();
  放标记(Common::获得范围内的随机坐标区块随机(rect, x分割, y分割, {1}, false).second);
}

bool& Window管理器::动效() { return eng::Context::Current().Service<动效开关状态>().on; }

void Window管理器::AwakeInit() {
  BaseSingleMono::AwakeInit();
  底部栏窗口 = {{1, "商店界面"}, {2, "装备界面"}, {3, "主界面"}, {4, "上阵武器界面"}, {5, "挑战界面"}};
  M0::MyEvent::Instance().AddEvent(M0::EventKey_切换场景前, this, &Window管理器::切换场景前);
}

void Window管理器::OnDestroy() {
  if (eng::Context::Exists()) M0::MyEvent::Instance().RemoveEvent(M0::EventKey_切换场景前, this, &Window管理器::切换场景前);
}

void Window管理器::Update() {
  if (点击事件 && eng::Input::GetMouseButtonDown(0)) 点击事件();
}

BaseWindow* Window管理器::缓存窗口(const std::string& name) const {
  for (const auto& [n, w] : allWin)
    if (n == name) return w.Get();
  return nullptr;
}

std::string Window管理器::缓存名(const BaseWindow* w) const {
  for (const auto& [n, r] : allWin)
    if (r.Get() == w) return n;
  return "";
}

void Window管理器::检查场景() {
  cur场景 = eng::Context::Current().scenes().activeSceneName();
  // The walk finds the same layers while no layer turned on or off in the
  // same scenes: the battle asks for every bullet it makes.
  const uint64_t clock = CompLayer::变化次数();
  // The loaded scenes compared in place: a ring battle asks every frame for
  // every head, and a list made for each ask allocates.
  const eng::SceneManager& sm = eng::Context::Current().scenes();
  eng::Scene* const scenes[] = {sm.activeScene(), sm.persistentScene()};
  if (层表已查 && clock == 层表时钟 && std::equal(层表场景.begin(), 层表场景.end(), std::begin(scenes), std::end(scenes)))
    return;
  层表已查 = true;
  层表时钟 = clock;
  层表场景.assign(std::begin(scenes), std::end(scenes));
  allLayer.clear();
  M0::查找场景组件([this](eng::Component* c) {
    if (auto* l = dynamic_cast<CompLayer*>(c)) allLayer.emplace_back(l);
    return false;
  });
}

void Window管理器::记下场景名() { cur场景 = eng::Context::Current().scenes().activeSceneName(); }

void Window管理器::EventKey_切换场景(const std::string& s) {
  检查场景();
  cur场景 = s;
}

void Window管理器::切换场景后(const std::string& s) {
  (void)s;
  检查场景();
}

CompLayer* Window管理器::GetLayer(int 名片层级) {
  检查场景();
  // The kept list may be out of tree order (an object moved among its
  // siblings turns nothing on or off): of several with the number, the first
  // in tree order now.
  auto fits = [&](const eng::Ref<CompLayer>& l) {
    return l && l->Layer == 名片层级 && l->isActiveAndEnabled() && !正在销毁(l->gameObject());
  };
  // Nearly always one layer has the number: no positions to compare.
  CompLayer* only = nullptr;
  size_t found = 0;
  for (const auto& l : allLayer)
    if (fits(l) && ++found == 1) only = l.Get();
  if (found < 2) return only;
  CompLayer* best = nullptr;
  std::vector<int> bestKey;
  for (const auto& l : allLayer) {
    if (!fits(l)) continue;
    std::vector<int> key = 树中位置(l->gameObject(), 层表场景);
    if (!best || key < bestKey) {
      best = l.Get();
      bestKey = std::move(key);
    }
  }
  return best;
}

BaseWindow* Window管理器::GetWindow(const std::string& name) {
  检查场景();
  if (BaseWindow* w = 缓存窗口(name)) return w;
  return initWindow(name, "");
}

BaseWindow* Window管理器::initWindow(const std::string& name, std::string p) {
  if (p.empty()) p = name;
  const std::string path = "Window/" + p;
  BaseWindow* w = ResourceHelp::Instance()->F创建或加载<BaseWindow>(path, path, nullptr, false);
  if (!w) return nullptr;
  eng::GameObject* g = w->gameObject();
  if (CompLayer* layer = GetLayer(w->Layer)) {
    g->SetParent(layer->gameObject(), false);
  } else if (auto* scaler = M0::FindObjectOfType<eng::CanvasScaler>()) {
    g->SetParent(scaler->gameObject(), false);
  }
  if (!缓存窗口(p)) {
    // A destroyed entry of the name makes room for the new window.
    std::erase_if(allWin, [&p](const auto& e) { return e.first == p; });
    allWin.emplace_back(p, eng::Ref<BaseWindow>(w));
  }
  return w;
}

std::vector<BaseWindow*> Window管理器::Get激活的弹窗() {
  std::vector<BaseWindow*> out;
  for (const auto& [n, w] : allWin)
    if (w && w->is弹窗 && w->gameObject()->activeSelf()) out.push_back(w.Get());
  return out;
}

void Window管理器::OpenWindow(const std::string& win) {
  if (BaseWindow* w = GetWindow(win)) 按名打开(w);
}

void Window管理器::按名打开(BaseWindow* w) {
  if (动态加载Window组件* ab = w->动态加载组件(); ab && !ab->已加载) {
    动态开OpenWindow(w);
    return;
  }
  w->OpenWindow();
  关闭非弹窗(w);
}

void Window管理器::关闭非弹窗(BaseWindow* 排除) {
  if (排除 && 排除->is弹窗) return;
  // A copy: closing may change the cache.
  auto all = allWin;
  for (const auto& [n, r] : all) {
    BaseWindow* w = r.Get();
    if (w && w != 排除 && !w->is弹窗) w->CloseWindow();
  }
}

void Window管理器::关闭非界面(BaseWindow* 排除, const std::string& 自己, const std::string& 滚动区域跳转目标名称) {
  if (!排除) return;
  if (排除->is弹窗) {
    if (BaseWindow* self = 缓存窗口(自己)) self->CloseWindow();
    return;
  }
  auto all = allWin;
  for (const auto& [n, r] : all) {
    BaseWindow* w = r.Get();
    if (!w) continue;
    if ((w != 排除 && !w->is弹窗) || n == 自己) w->CloseWindow();
  }
  const std::string name = 缓存名(排除);
  if (BaseWindow* bar = 缓存窗口("Top栏")) {
    for (const auto& [tab, winName] : 底部栏窗口)
      if (winName == name) {
        bar->切换底部栏Toggle(tab);
        break;
      }
  }
  if (!滚动区域跳转目标名称.empty()) 排除->跳转目标滚动区域(滚动区域跳转目标名称);
}

void Window管理器::动态开OpenWindow(BaseWindow* w) {
  if (!w) return;
  动态打开过程(eng::Ref<Window管理器>(this), eng::Ref<BaseWindow>(w)).Forget();
}

eng::Task<> Window管理器::动态打开过程(eng::Ref<Window管理器> self, eng::Ref<BaseWindow> w) {
  std::optional<std::string> id;
  if (w->动态加载打开转场) {
    转场接口& loading = eng::Seam<转场接口>::Get();
    loading.转场1(true);
    id = loading.唯一ID();
  }
  const bool ok = co_await w->动态打开();
  if (!ok) co_return;
  // Another transition started meanwhile: it is not ours to hide.
  if (id && eng::Seam<转场接口>::Get().唯一ID() != *id) co_return;
  if (!w) co_return;
  if (w->动态加载打开转场) eng::Seam<转场接口>::Get().转场1(false);
  if (self) self->关闭非弹窗(w.Get());
}

void Window管理器::切换场景前() {
  for (const auto& [n, w] : allWin)
    if (w) eng::Destroy(w->gameObject());
  allWin.clear();
  auto& bus = M0::MyEvent::Instance();
  bus.RemoveEvent(M0::EventKey_OpenWindow);
  bus.RemoveEvent(M0::EventKey_CloseWindow);
  bus.RemoveEvent(M0::EventKey_红点更新);
}

}  // namespace M1
