/*
 * Works out where a game object lies on the screen, as whole-number left, top, width and height
 * counted from the upper-left corner, and calls Show按钮 or Hide按钮 to match. 设置 finds the canvas,
 * moves the pivot to the upper-left corner and computes the rectangle. Update then compares the
 * wanted state isShow with cur按钮状态 and hides the button while something else covers the object.
 * 分享截图大小 reuses the same rectangle and limits its width.
 */
#include "startup/minigame_host/微信按钮.h"

#include <imgui.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace 微信组件 {

ENG_REGISTER_COMPONENT(微信按钮)
ENG_REGISTER_COMPONENT(分享截图大小)

namespace {

int 截(double v) { return static_cast<int>(std::trunc(v)); }

std::string 文本(eng::Vec2 v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ")";
  return s.str();
}

}  // namespace

void 微信按钮::IsShow(bool v) {
  if (v == isShow) return;
  isShow = v;
  if (v) {
    // Start may not have run yet, and the coordinates have to be worked out before showing.
    if (!is初始化) 设置();
    Show按钮();
  } else {
    Hide按钮();
  }
}

void 微信按钮::Hide按钮公共() {
  if (!isShow) return;
  isShow = false;
  Hide按钮();
}

void 微信按钮::Start() { 设置(); }

void 微信按钮::设置() {
  eng::GameObject* c = eng::GameObject::FindWithTag("Canvas");
  画布 = c ? eng::Ref<eng::Canvas>(c->GetComponent<eng::Canvas>()) : eng::Ref<eng::Canvas>();
  if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) {
    const eng::Vec2 p0 = rect->pivot();
    const eng::Vec2 a = rect->anchoredPosition();
    const eng::Vec2 s = rect->sizeDelta();
    // The formula keeps the object in place while its pivot moves: size 100 by 40 with a centred
    // pivot at (0, 0) ends at (-50, 20). The coordinate steps rely on the position being the
    // upper-left corner.
    rect->set_pivot({0, 1});
    rect->set_anchoredPosition({a.x + s.x * (0 - p0.x), a.y + s.y * (1 - p0.y)});
    对象大小 = {rect->rect().width, rect->rect().height};
  }
  计算坐标();
  历史坐标 = 最新坐标 = gameObject()->transform().position();
}

void 微信按钮::计算坐标() {
  计算微信需要坐标();
  is初始化 = true;
}

void 微信按钮::计算微信需要坐标() {
  eng::Canvas* canvas = 画布.Get();
  auto* rect = gameObject()->GetComponent<eng::RectTransform>();
  if (!canvas || !rect) return;
  const double bw = 截(对象大小.x);
  const double bh = 截(对象大小.y);
  const double W = eng::Screen::width();
  const double H = eng::Screen::height();
  const eng::Vec2 world = rect->position();
  const bool camera = canvas->renderMode == eng::RenderMode::ScreenSpaceCamera && canvas->worldCamera();
  // Without a canvas camera the position is taken as screen pixels, and y flips because the result
  // counts down from the top. On a 1080 by 1920 screen with reference width 720, k is 1.5: width
  // 100 becomes 150, and y 1800 becomes 120.
  if (!camera) {
    对象屏幕坐标 = world;
    auto* scaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>();
    const double ref = scaler && scaler->referenceResolution.x > 0 ? scaler->referenceResolution.x : W;
    const double k = W / ref;
    微信需要的坐标 = {截(world.x), 截(H - world.y), 截(bw * k), 截(bh * k)};
    微信需要的坐标_像素比 = 微信需要的坐标;
    if (显示微信按钮位置) guiRect = 微信需要的坐标;
    return;
  }
  eng::RectTransform* canvasRect = canvas->rectTransform();
  const double cw = canvasRect ? canvasRect->rect().width : W;
  const double ch = canvasRect ? canvasRect->rect().height : H;
  const double ls = canvasRect && canvasRect->localScale().x != 0 ? canvasRect->localScale().x : 1.0;
  // Dividing by the canvas scale gives canvas units; the steps below take them as measured from
  // the canvas centre.
  const double px = world.x / ls;
  const double py = world.y / ls;
  // Places below the upper edge have a negative top. On a 720 by 1280 canvas, px -260 gives left
  // 100 and py 540 gives top -100; a 1080 by 1920 screen turns these into 150 and 150.
  const double left = cw / 2 + px;
  const double top = py - ch / 2;
  // This is the object's centre with y counting up, the point 遮挡判断 probes.
  对象屏幕坐标 = {static_cast<float>((left + bw / 2) / cw * W), static_cast<float>((ch / 2 + py - bh / 2) / ch * H)};
  微信需要的坐标 = {截(left / cw * W), -截(top / ch * H), 截(bw / cw * W), 截(bh / ch * H)};
  if (显示微信按钮位置) guiRect = {微信需要的坐标[0], 微信需要的坐标[1], 截(bw), 截(bh)};
  eng::Log::Info("微信坐标：pc=" + 文本({static_cast<float>(left), static_cast<float>(top)}));
  eng::Log::Info("微信坐标：对象屏幕坐标=" + 文本({static_cast<float>(px), static_cast<float>(py)}) + "=>画布:" +
                 文本({static_cast<float>(cw), static_cast<float>(ch)}) + "=" + 文本(对象屏幕坐标));
  const std::string 屏幕 = std::to_string(static_cast<int>(W)) + "-" + std::to_string(static_cast<int>(H));
  eng::Log::Info("微信坐标：target=" + 文本({static_cast<float>(left), static_cast<float>(top)}) + "=>比例:" +
                 文本({static_cast<float>(cw), static_cast<float>(ch)}) + "/" + 屏幕 + "=" +
                 文本({static_cast<float>(left / cw * W), static_cast<float>(-top / ch * H)}));
  auto* scaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>();
  const double ref = scaler && scaler->referenceResolution.x > 0 ? scaler->referenceResolution.x : W;
  eng::Log::Info("微信坐标：像素比=" + std::to_string(W > 0 ? ref / W : 0.0));
}

bool 微信按钮::遮挡判断() const {
  const auto hits = eng::EventSystem::Get().RaycastAll(对象屏幕坐标);
  // Only the front hit counts: the object itself or a child doesn't cover it, and no hit means
  // uncovered.
  if (hits.empty() || !hits.front().gameObject) return false;
  const eng::GameObject* first = hits.front().gameObject.Get();
  return first != gameObject() && !first->IsChildOf(gameObject());
}

eng::Vec2 微信按钮::GetRelativePos(const eng::Transform& img1, const eng::RectTransform& img2) const {
  const eng::Canvas* canvas = 画布.Get();
  eng::Vec2 local;
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(&img2, img1.position(),
                                                               canvas ? canvas->eventCamera() : nullptr, local);
  return local;
}

void 微信按钮::Update() {
  if (isShow) {
    // isShow stays true while the object is covered, so the button comes back once it is free.
    const bool covered = 遮挡判断();
    if (covered && cur按钮状态) {
      Hide按钮();
    } else if (!covered && !cur按钮状态) {
      Show按钮();
    }
  }
  // After cur延迟 reaches 延时检测 the test no longer passes, so the recomputation runs once; a delay of
  // 0 turns it off.
  if (延时检测 > 0 && cur延迟 < 延时检测) {
    cur延迟 += eng::Context::Current().time().deltaTime();
    if (cur延迟 >= 延时检测) {
      计算坐标();
      坐标修改();
    }
  }
  调试层(显示微信按钮位置 && cur按钮状态);
}

// The debug overlay: the host button's place drawn over the game while the
// developer menu shows.
void 微信按钮::调试层(bool on) {
  if (!eng::Context::Exists()) return;
  auto& host = eng::Context::Current().Service<eng::DevMenuHost>();
  if (!on) {
    if (!调试面板.empty()) host.RemovePanel(调试面板);
    调试面板.clear();
    return;
  }
  // The stored name doubles as the sign that the panel exists, so the call made every frame adds
  // it once.
  if (!调试面板.empty()) return;
  调试面板 = "微信按钮 " + gameObject()->name();
  eng::Ref<微信按钮> self(this);
  host.AddPanel(调试面板, [self] {
    if (!self) return;
    const 矩形 r = self->guiRect;
    ImGui::Text("%d, %d, %d, %d", r[0], r[1], r[2], r[3]);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRect(ImVec2(static_cast<float>(r[0]), static_cast<float>(r[1])),
                  ImVec2(static_cast<float>(r[0] + r[2]), static_cast<float>(r[1] + r[3])), IM_COL32(255, 80, 80, 255),
                  0.f, 0, 2.f);
    draw->AddRect(ImVec2(100, 200), ImVec2(200, 300), IM_COL32(80, 200, 255, 255), 0.f, 0, 2.f);
  });
}

void 微信按钮::OnDisable() {
  Hide按钮();
  调试层(false);
}

void 微信按钮::OnDestroy() {
  Hide按钮();
  调试层(false);
}

void 分享截图大小::计算坐标() {
  // The base step fills 微信需要的坐标, which the crop reads, so it has to run first.
  微信按钮::计算坐标();
  guiRect = Get分享截图大小();
}

分享截图大小::矩形 分享截图大小::Get分享截图大小() const { return 裁剪(微信需要的坐标); }

分享截图大小::矩形 分享截图大小::裁剪(const 矩形& r) {
  const double w = r[2];
  const double h = r[3];
  // Rectangles up to 5:4 pass unchanged, and the height test also guards the division. Wider ones
  // lose the same amount on both sides: {0, 10, 500, 200} becomes {125, 10, 250, 200}.
  if (h <= 0 || w / h <= 1.25) return r;
  return {截(r[0] + (w - h * 1.25) * 0.5), r[1], 截(h * 1.25), r[3]};
}

}  // namespace 微信组件
