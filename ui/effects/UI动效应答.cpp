/*
 * Passes the framework's virtual preset calls on to the static functions of UI动效 and returns the
 * tween handles they give back. The answering object has no fields of its own. The registration is
 * a service of the current context, so 安装 has to run once in each world that is to use these
 * presets.
 */
#include "ui/effects/UI动效应答.h"

#include <memory>

#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "ui/effects/UI动效.h"

namespace {

// Lives as long as the world: its registration uninstalls with it.
struct 应答登记 {
  eng::Seam<界面动效接口>::Registration 登记;
};

}  // namespace

void UI动效应答::安装() {
  auto& held = eng::Context::Current().Service<应答登记>();
  // While the registration is active, a repeated call leaves the installed object in place.
  if (held.登记.active()) return;
  held.登记 = eng::Seam<界面动效接口>::Install(std::make_unique<UI动效应答>());
}

动效对 UI动效应答::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调) {
  return UI动效::打开界面(主体, 遮罩, 方式, std::move(完成回调));
}

动效对 UI动效应答::点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量,
                                   回调 完成回调) {
  // The offset selects the five-argument overload of the same name.
  return UI动效::打开界面(主体, 遮罩, 方式, 偏移量, std::move(完成回调));
}

动效对 UI动效应答::关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调) {
  return UI动效::关闭界面(主体, 遮罩, 方式, std::move(完成回调));
}

动效对 UI动效应答::动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件) {
  return UI动效::动效(主体, 方式, 延迟, std::move(完成事件));
}

void UI动效应答::遮罩出现(eng::GameObject* 遮罩) { UI动效::遮罩出现(遮罩); }
void UI动效应答::遮罩消失(eng::GameObject* 遮罩) { UI动效::遮罩消失(遮罩); }

eng::Tween UI动效应答::强烈弹动核心(eng::RectTransform* 对象, 回调 结束, bool 自杀) {
  // A null target still runs 结束, so a caller waiting for it can go on; the tween returned is
  // empty.
  if (!对象) {
    if (结束) 结束();
    return {};
  }
  return UI动效::强烈弹动核心(对象, std::move(结束), 自杀);
}
