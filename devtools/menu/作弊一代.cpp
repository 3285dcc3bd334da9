#include "devtools/menu/作弊一代.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "devtools/panels/z清除缓存.h"
#include "devtools/panels/广告作弊.h"
#include "devtools/panels/资源作弊.h"
#include "devtools/panels/资源作弊武器.h"
#include "devtools/panels/资源作弊装备.h"
#include "devtools/panels/路径作弊.h"
#include "devtools/panels/通关作弊.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

ENG_REGISTER_COMPONENT(作弊一代)

namespace {

constexpr const char* kPanelName = "开发菜单";

// The world's menu state: the open flag and the host.
struct 菜单状态 {
  bool showMenu = false;
  eng::Ref<作弊一代> host;
};
菜单状态& 状态() { return eng::Context::Current().Service<菜单状态>(); }

}  // namespace

作弊一代::作弊一代(const 作弊一代& o)
    : eng::Component(o), 一页几个按钮(o.一页几个按钮), 间隔(o.间隔), 字体大小(o.字体大小), 检查圈数(o.检查圈数) {}

bool 作弊一代::showMenu() { return 状态().showMenu; }

void 作弊一代::SetShowMenu(bool b) {
  状态().showMenu = b;
  eng::Context::Current().Service<eng::DevMenuHost>().SetVisible(b && 当前() != nullptr);
}

作弊一代* 作弊一代::当前() {
  作弊一代* h = 状态().host.Get();
  return h && h->gameObject()->activeInHierarchy() ? h : nullptr;
}

std::vector<std::pair<std::string, std::unique_ptr<base作弊>>> 作弊一代::注册列表() {
  // In place of a search of every class: the panels with a menu path, in order.
  std::vector<std::pair<std::string, std::unique_ptr<base作弊>>> out;
  auto add = [&](const char* name, std::unique_ptr<base作弊> p, const char* path) {
    p->Keys = base作弊::拆分(path);
    out.emplace_back(name, std::move(p));
  };
  add("z清除缓存", std::make_unique<z清除缓存>(), "清除缓存");
  add("广告作弊", std::make_unique<广告作弊>(), "广告作弊/广告");
  add("资源作弊", std::make_unique<资源作弊>(), "资源作弊/货币");
  add("资源作弊武器", std::make_unique<资源作弊武器>(), "资源作弊/武器");
  add("资源作弊装备", std::make_unique<资源作弊装备>(), "资源作弊/装备");
  add("路径作弊", std::make_unique<路径作弊>(), "其他作弊/其他");
  add("通关作弊", std::make_unique<通关作弊>(), "关卡/通关");
  return out;
}

void 作弊一代::Awake() {
  合适的W = eng::Screen::width();
  合适的H = eng::Screen::height() / static_cast<float>(一页几个按钮) - 间隔;
  for (auto& [name, panel] : 注册列表()) {
    名字.push_back(name);
    List作弊类.push_back(std::move(panel));
  }
  状态().host = eng::Ref<作弊一代>(this);
}

void 作弊一代::OnEnable() {
  eng::Ref<作弊一代> self(this);
  eng::Context::Current().Service<eng::DevMenuHost>().AddPanel(kPanelName, [self] {
    if (self) self->绘制();
  });
  eng::Context::Current().Service<eng::DevMenuHost>().SetVisible(showMenu());
}

void 作弊一代::OnDisable() {
  auto& host = eng::Context::Current().Service<eng::DevMenuHost>();
  host.RemovePanel(kPanelName);
  host.SetVisible(false);
}

void 作弊一代::OnDestroy() {
  if (eng::Context::Exists()) {
    if (auto* host = eng::Context::Current().FindService<eng::DevMenuHost>()) {
      host->RemovePanel(kPanelName);
      host->SetVisible(false);
    }
  }
}

base作弊* 作弊一代::面板(const std::string& name) {
  for (size_t i = 0; i < 名字.size(); ++i)
    if (名字[i] == name) return List作弊类[i].get();
  return nullptr;
}

void 作弊一代::触发作弊() {
  for (auto& p : List作弊类) p->触发作弊();
}

void 作弊一代::静态开启() {
  作弊一代* h = 当前();
  if (!h) return;
  SetShowMenu(true);
  h->触发作弊();
}

void 作弊一代::隐藏作弊() { SetShowMenu(false); }

void 作弊一代::切换() {
  const bool on = !showMenu();
  SetShowMenu(on);
  if (on) 触发作弊();
}

void 作弊一代::Update() {
  eng::DevMenuHost& host = eng::Context::Current().Service<eng::DevMenuHost>();
  // The engine's own key (or a script) may have shown or hidden the menu.
  if (host.visible() != showMenu()) {
    状态().showMenu = host.visible();
    if (host.visible()) 触发作弊();
  }
  if (eng::Input::GetKeyDown("k")) 切换();
  if (eng::Input::touchCount() == 4 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began) 切换();
  if (检查圈数 > 0 && 检查圆圈(检查圈数)) {
    if (!showMenu()) 触发作弊();
    SetShowMenu(true);
  }
}

bool 作弊一代::检查圆圈(int n) {
  // The mouse stands for the finger: the first touch drives it.
  if (eng::Input::GetMouseButtonUp(0)) {
    gestureDetector.clear();
    gestureCount = 0;
  } else if (eng::Input::GetMouseButton(0)) {
    const eng::Vec2 p = eng::Input::mousePosition();
    if (gestureDetector.empty() || (p - gestureDetector.back()).Length() > 10.f) gestureDetector.push_back(p);
  }
  if (gestureDetector.size() <= 9) return false;
  gestureSum = {0, 0};
  gestureLength = 0;
  eng::Vec2 prev{0, 0};
  for (size_t i = 0; i + 2 < gestureDetector.size(); ++i) {
    const eng::Vec2 d = gestureDetector[i + 1] - gestureDetector[i];
    gestureSum = gestureSum + d;
    gestureLength += d.Length();
    if (d.x * prev.x + d.y * prev.y < 0) {
      gestureDetector.clear();
      gestureCount = 0;
      return false;
    }
    prev = d;
  }
  const int s = static_cast<int>(eng::Screen::width() + eng::Screen::height());
  if (!(gestureLength > static_cast<float>(s / 4) && gestureSum.Length() < static_cast<float>(s / 8))) return false;
  gestureDetector.clear();
  ++gestureCount;
  return gestureCount >= n;
}

std::vector<std::vector<作弊项>> 作弊一代::菜单() {
  std::vector<std::vector<作弊项>> rows;
  历史级别.clear();
  eng::Ref<作弊一代> self(this);
  if (!Cur级别.empty())
    rows.push_back({作弊项{"返回", [self] {
                     if (self) self->Cur级别.clear();
                   }}});
  auto open = [self](const std::string& level) {
    if (self) self->Cur级别 = level;
  };
  for (auto& p : List作弊类)
    for (auto& r : p->级别内容(历史级别, Cur级别, open)) rows.push_back(std::move(r));
  rows.push_back({作弊项{"关闭菜单", [] { SetShowMenu(false); }}});
  return rows;
}

bool 作弊一代::按下(const std::string& label) {
  for (auto& row : 菜单())
    for (auto& item : row)
      if (item.按钮() && item.文字 == label) {
        item.动作();
        return true;
      }
  return false;
}

void 作弊一代::绘制() {
  if (!showMenu()) return;
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(合适的W, eng::Screen::height()), ImGuiCond_Always);
  ImGui::Begin("##作弊一代", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
  ImGui::SetWindowFontScale(字体大小 / 40.f);
  // Actions run after the drawing: they may change the menu itself.
  std::function<void()> pressed;
  int id = 0;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  for (auto& row : 菜单()) {
    // Rows one H high; the labels keep their text's width and the buttons
    // share the rest of the row.
    float rest = ImGui::GetContentRegionAvail().x;
    int buttons = 0;
    for (auto& item : row) {
      if (item.按钮()) {
        ++buttons;
      } else if (row.size() > 1) {
        rest -= ImGui::CalcTextSize(item.文字.c_str()).x;
      }
    }
    rest -= gap * static_cast<float>(row.size() > 0 ? row.size() - 1 : 0);
    const float w = buttons ? std::max(rest / static_cast<float>(buttons), 40.f) : 0.f;
    bool first = true;
    for (auto& item : row) {
      if (!first) ImGui::SameLine();
      first = false;
      ImGui::PushID(id++);
      if (item.按钮()) {
        if (eng::DevMenuHost::Button(item.文字, w, 合适的H) && !pressed) pressed = item.动作;
      } else {
        ImGui::TextUnformatted(item.文字.c_str());
      }
      ImGui::PopID();
    }
  }
  ImGui::End();
  if (pressed) pressed();
}
