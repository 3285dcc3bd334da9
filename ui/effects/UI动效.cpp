/*
 * Routes window open and close requests to the individual tween presets and holds the helpers
 * those presets share. A window call fades the mask, looks up the body's rectangle and hands it to
 * a dispatcher, which checks the 动效 switch and picks a preset by mode. The early exits of the
 * window calls and dispatchers still run the callback, so a caller waiting for completion is not
 * left hanging. Otherwise the callback moves down the chain and the preset's group runs it at its
 * end.
 */
#include "ui/effects/UI动效.h"

#include <set>
#include <string>

#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/effects/动效组.h"

namespace 动效细节 {

// Built once on first use and then shared by reference. The curves fill the table by position, so
// their order must match the order of its fields. Each key is (fraction of the duration, fraction
// of the way to the target): {0.3, 1.1} in a 0.8 s scale from 0 to 1 means 1.1 at 0.24 s. Each
// curve's last value is 1, which lands the element exactly on its target.
const 曲线表& 曲线表::Get() {
  auto c = [](std::initializer_list<std::pair<float, float>> keys) { return eng::AnimationCurve::ZeroTangents(keys); };
  static const 曲线表 t{
      c({{0, 0}, {0.3f, 1.1f}, {0.6f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}}),
      c({{0, 0}, {0.35f, 1.1f}, {0.65f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}}),
      c({{0, 0}, {0.5f, 1.08f}, {0.8f, 0.97f}, {1, 1}}),
      c({{0, 0}, {0.55f, 1.08f}, {0.85f, 0.97f}, {1, 1}}),
      c({{0, 0}, {0.2f, 1.05f}, {0.5f, 0.98f}, {1, 1}}),
      c({{0, 0}, {0.25f, 1.05f}, {0.55f, 0.98f}, {1, 1}}),
      c({{0, 0}, {0.15f, 1.05f}, {0.2f, 0.98f}, {0.3f, 1}}),
      c({{0, 0}, {0.2f, 1.2f}, {0.35f, 0.9f}, {0.5f, 1.05f}, {0.65f, 0.98f}, {1, 1}}),
      c({{0, 0}, {0.25f, 1.2f}, {0.4f, 0.9f}, {0.55f, 1.05f}, {0.7f, 0.98f}, {1, 1}}),
      c({{0, 0}, {0.2f, 1.3f}, {0.4f, 0.8f}, {0.6f, 1.1f}, {0.8f, 0.95f}, {1, 1}}),
      c({{0, 0}, {0.25f, 1.3f}, {0.45f, 0.8f}, {0.65f, 1.1f}, {0.85f, 0.95f}, {1, 1}}),
      c({{0, 0}, {0.5f, 1.1f}, {1, 1}}),
  };
  return t;
}

// The common start of the preset groups; callers add their tweens and completion step to the
// returned sequence.
eng::Sequence 新组(eng::GameObject* g) {
  eng::Sequence s = eng::Tweens::Sequence();
  s.SetUpdate(true).SetLink(g);
  return s;
}

bool 动效开() { return M1::Window管理器::动效(); }

// The given alpha applies just to a group created here; one already present keeps its own. A
// preset that needs a fixed start alpha must therefore set it itself afterwards. 新加 may be null,
// and is cleared first so that the early return reports false.
eng::CanvasGroup* 取画布组(eng::GameObject* g, float 新加透明度, bool* 新加) {
  if (新加) *新加 = false;
  if (auto* cg = g->GetComponent<eng::CanvasGroup>()) return cg;
  auto* cg = g->AddComponent<eng::CanvasGroup>();
  cg->set_alpha(新加透明度);
  if (新加) *新加 = true;
  return cg;
}

namespace {
// The values met so far in this world.
struct 未知值记录 {
  // Keyed by kind and value together: 99 as a 打开方式 and 99 as a 关闭方式 are two entries.
  std::set<std::pair<std::string, int>> 已警告;
};
}  // namespace

void 警告未知值(const char* 种类, int 值) {
  auto& seen = eng::Context::Current().Service<未知值记录>().已警告;
  // The insert doubles as the lookup: it reports false for a pair already present, which ends the
  // repeat silently.
  if (!seen.insert({种类, 值}).second) return;
  eng::Log::Warning(std::string("未知的") + 种类 + ": " + std::to_string(值) + "，改用默认");
}

}  // namespace 动效细节

using namespace 动效细节;

namespace {

eng::RectTransform* 矩形(eng::GameObject* g) { return g ? g->GetComponent<eng::RectTransform>() : nullptr; }
eng::Image* 遮罩图(eng::GameObject* g) { return g ? g->GetComponent<eng::Image>() : nullptr; }

}  // namespace

// The mask fades in even when the body has no rectangle, because it is started before that check.
动效对 UI动效::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调) {
  遮罩出现(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    调用(完成回调);
    return {};
  }
  return {eng::Tween(), 出现(r, 方式, std::move(完成回调))};
}

动效对 UI动效::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量, 回调 完成回调) {
  遮罩出现(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    调用(完成回调);
    return {};
  }
  // The 0.3 s reaches 点击处放大慢 alone; the other modes bring their own durations in the dispatcher.
  return {eng::Tween(), 出现(r, 方式, 偏移量, std::move(完成回调), 0.3f)};
}

动效对 UI动效::关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调) {
  遮罩消失(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    调用(完成回调);
    return {};
  }
  return {eng::Tween(), 关闭(r, 方式, std::move(完成回调))};
}

void UI动效::遮罩出现(eng::GameObject* 对象) {
  eng::Image* img = 遮罩图(对象);
  if (!img) return;
  // Drops the alpha to 0 first and keeps the colour, so a mask used before starts from invisible
  // again.
  img->set_color(img->color().WithAlpha(0.f));
  eng::DOFade(*img, 0.8f, 0.2f).SetEase(eng::Ease::Linear).SetUpdate(true);
}

void UI动效::遮罩消失(eng::GameObject* 对象) {
  eng::Image* img = 遮罩图(对象);
  if (!img) return;
  eng::DOFade(*img, 0.f, 0.2f).SetEase(eng::Ease::Linear).SetUpdate(true);
}

eng::Tween UI动效::出现(eng::RectTransform* 对象, 打开方式 方式, 回调 Act) {
  // The switch is tested here and not inside the presets, so calling a preset directly plays it
  // regardless.
  if (!动效开() || !对象) {
    调用(Act);
    return {};
  }
  switch (方式) {
    case 打开方式::无:
      // A close may have left the scale at 0, so showing without animation has to restore it.
      对象->set_localScale({1, 1});
      调用(Act);
      return {};
    case 打开方式::快速弹出收尾微弹动:
      return 快速弹出收尾微弹动(对象, std::move(Act));
    case 打开方式::快速弹出收尾微下降:
      return 快速弹出收尾微下降(对象, std::move(Act));
    case 打开方式::硬弹动:
      return 硬弹动(对象, std::move(Act));
    case 打开方式::强烈弹动:
      return 强烈弹动(对象, std::move(Act));
    case 打开方式::扭动:
      return 扭动(对象, std::move(Act));
    case 打开方式::从顶部落下并轻微弹跳:
      return 从顶部落下并轻微弹跳(对象, std::move(Act));
    case 打开方式::点击处为轴心放大:
      // With the move flag false the element keeps its anchored position and just its pivot goes
      // to the tap.
      return 点击处为轴心放大(对象, 0.3f, false, {0, 0}, std::move(Act));
    case 打开方式::点击处旋转放大:
      return 点击处旋转放大(对象, std::move(Act));
    case 打开方式::旋转放大:
      return 旋转放大(对象, std::move(Act));
    case 打开方式::上飞入:
      return 上飞入(对象, std::move(Act));
    case 打开方式::下飞入:
      return 下飞入(对象, std::move(Act));
    case 打开方式::左飞入:
      return 左飞入(对象, std::move(Act));
    case 打开方式::右飞入:
      return 右飞入(对象, std::move(Act));
    case 打开方式::上飞入渐显:
      return 上飞入渐显(对象, std::move(Act));
    case 打开方式::下飞入渐显:
      return 下飞入渐显(对象, std::move(Act));
    case 打开方式::左飞入渐显:
      return 左飞入渐显(对象, std::move(Act));
    case 打开方式::右飞入渐显:
      return 右飞入渐显(对象, std::move(Act));
    case 打开方式::上飞入短距:
      return 上飞入短距(对象, std::move(Act));
    case 打开方式::下飞入短距:
      return 下飞入短距(对象, std::move(Act));
    case 打开方式::左飞入短距:
      return 左飞入短距(对象, std::move(Act));
    case 打开方式::右飞入短距:
      return 右飞入短距(对象, std::move(Act));
    case 打开方式::上飞入短距渐显:
      return 上飞入短距渐显(对象, std::move(Act));
    case 打开方式::下飞入短距渐显:
      return 下飞入短距渐显(对象, std::move(Act));
    case 打开方式::左飞入短距渐显:
      return 左飞入短距渐显(对象, std::move(Act));
    case 打开方式::右飞入短距渐显:
      return 右飞入短距渐显(对象, std::move(Act));
    case 打开方式::渐显:
      return 渐显(对象, std::move(Act));
    case 打开方式::轻微弹跳快:
      return 轻微弹跳快(对象, std::move(Act));
    case 打开方式::强烈弹动加旋转:
      return 强烈弹动加旋转(对象, std::move(Act));
    case 打开方式::从左侧横向放大:
      return 从左侧横向放大(对象, std::move(Act));
    case 打开方式::从右侧横向放大:
      return 从右侧横向放大(对象, std::move(Act));
    case 打开方式::从顶部纵向放大:
      return 从顶部纵向放大(对象, std::move(Act));
    case 打开方式::从底部纵向放大:
      return 从底部纵向放大(对象, std::move(Act));
    // Known modes that share the default bounce without a warning. The two click-point modes get
    // their zoom from the overload that takes an offset.
    case 打开方式::播放动画:
    case 打开方式::轻微弹跳:
    case 打开方式::点击处放大:
    case 打开方式::点击处放大慢:
      break;
    default:
      警告未知值("打开方式", static_cast<int>(方式));
      break;
  }
  return 轻微弹跳(对象, std::move(Act), 0.8f);
}

eng::Tween UI动效::出现(eng::RectTransform* 对象, 打开方式 方式, eng::Vec2 偏移量, 回调 Act, float 时长) {
  if (!动效开() || !对象) {
    调用(Act);
    return {};
  }
  // The offset is not used here: the element goes to the tap itself.
  if (方式 == 打开方式::点击处放大慢) return 点击处为轴心放大(对象, 时长, true, {0, 0}, std::move(Act));
  if (方式 == 打开方式::点击处放大) return 点击处为轴心放大(对象, 0.3f, true, 偏移量, std::move(Act));
  const int v = static_cast<int>(方式);
  // Takes 点击处放大慢 as the highest value, so an enumerator above it would be reported as unknown.
  // Other known modes bounce without a warning, whatever preset they have in the overload without
  // an offset.
  if (v < 0 || v > static_cast<int>(打开方式::点击处放大慢)) 警告未知值("打开方式", v);
  return 轻微弹跳(对象, std::move(Act), 0.8f);
}

eng::Tween UI动效::关闭(eng::RectTransform* 对象, 关闭方式 方式, 回调 Act) {
  if (!动效开() || !对象) {
    调用(Act);
    return {};
  }
  switch (方式) {
    case 关闭方式::无:
      // Hides by scale and leaves the object active; deactivating it is up to the callback.
      对象->set_localScale({0, 0});
      调用(Act);
      return {};
    case 关闭方式::渐隐:
      return 渐隐(对象, std::move(Act));
    case 关闭方式::点击处缩小:
      return 点击处缩小(对象, std::move(Act));
    case 关闭方式::上移关闭:
      return 上移关闭(对象, std::move(Act));
    case 关闭方式::下移关闭:
      return 下移关闭(对象, std::move(Act));
    case 关闭方式::左移关闭:
      return 左移关闭(对象, std::move(Act));
    case 关闭方式::右移关闭:
      return 右移关闭(对象, std::move(Act));
    case 关闭方式::放大缩小:
      return 放大缩小(对象, std::move(Act));
    case 关闭方式::播放动画:
    case 关闭方式::中心缩小:
      break;
    default:
      警告未知值("关闭方式", static_cast<int>(方式));
      break;
  }
  return 中心缩小(对象, std::move(Act));
}

// Reads the pointer at the moment of the call, so a preset started after a delay uses where the
// pointer is by then.
eng::Vec2 UI动效::获取屏幕点击坐标(eng::RectTransform* uiElement) {
  if (!uiElement) return {};
  eng::RectTransform* parent = uiElement->parentRect();
  if (!parent) return {};
  eng::Canvas* canvas = eng::Canvas::Of(uiElement->gameObject());
  // An overlay canvas is drawn straight in screen space, so the conversion gets no camera for it.
  const eng::Camera* cam =
      canvas && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
  eng::Vec2 local;
  if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eng::Input::mousePosition(), cam, local))
    return {};
  return local;
}

eng::Vec2 UI动效::获取画布尺寸(const eng::Canvas* canvas) {
  // The rectangle is in canvas units and the scale factor turns it into pixels: 1920 x 1080 at
  // factor 0.5 gives 960 x 540. A null canvas falls through to the screen size.
  if (canvas && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay && canvas->rectTransform())
    return canvas->rectTransform()->rect().size() * canvas->scaleFactor();
  return eng::Screen::size();
}

