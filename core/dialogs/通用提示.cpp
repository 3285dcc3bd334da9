/*
 * Opens the toast window, picks its icon, writes its message and schedules its closing. Each
 * static call opens the window, sets the icon and then runs one SetUp variant, or returns null
 * when no window came back. The variants differ only in how the text is produced.
 */
#include "core/dialogs/通用提示.h"

#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprites.h"

ENG_REGISTER_COMPONENT(通用提示)

通用提示::通用提示(const 通用提示& o)
    : BaseWindow(o),
      说明(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.说明, o)),
      图标(场景引用<eng::Image>::ForCopy(o.图标, o)),
      展示延迟(o.展示延迟),
      类型配置(o.类型配置) {}

void 通用提示::OnDestroy() { 等待.Kill(false); }

通用提示* 通用提示::打开() { return M1::Window管理器::Instance()->OpenWindow<通用提示>(); }

通用提示* 通用提示::Play(const std::string& s, 提示类型 类型) {
  通用提示* t = 打开();
  if (!t) return nullptr;
  t->设置图标(类型);
  t->SetUp(s);
  return t;
}

通用提示* 通用提示::Play(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps, 提示类型 类型) {
  通用提示* t = 打开();
  if (!t) return nullptr;
  t->设置图标(类型);
  t->SetUp(s, ps);
  return t;
}

通用提示* 通用提示::Play2(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps, 提示类型 类型) {
  通用提示* t = 打开();
  if (!t) return nullptr;
  t->设置图标(类型);
  t->SetUp2(s, ps);
  return t;
}

通用提示* 通用提示::Play3(const std::string& s, 提示类型 类型) {
  通用提示* t = 打开();
  if (!t) return nullptr;
  t->设置图标(类型);
  t->SetUp3(s);
  return t;
}

void 通用提示::设置图标(提示类型 类型) {
  eng::Image* icon = 图标.Get(this);
  const eng::Sprite* sprite = nullptr;
  // The first entry for the kind decides, even when its sprite key does not exist. With no sprite
  // found the icon is disabled, so the previous message's icon does not stay on screen.
  for (const auto& e : 类型配置)
    if (e.t1 == 类型) {
      if (eng::Sprites::Exists(e.t2)) sprite = eng::Sprites::Get(e.t2);
      break;
    }
  if (!icon) return;
  if (sprite) {
    icon->set_sprite(sprite);
    icon->set_enabled(true);
  } else {
    icon->set_enabled(false);
  }
}

void 通用提示::SetUp(const std::string& s) { SetUp(s, {}); }

void 通用提示::SetUp(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps) {
  // The earlier timer has to go first, or it would close the window under the new message.
  等待.Kill(false);
  if (ZanvLocalization::本地化组件txt* t = 文本()) {
    t->Set词条ID(s);
    for (const auto& p : ps) t->Add参数(p, false);
    t->刷新();
  }
  关闭();
}

void 通用提示::SetUp2(const std::string& s, const std::vector<ZanvLocalization::参数值>& ps) {
  等待.Kill(false);
  if (ZanvLocalization::本地化组件txt* t = 文本()) {
    t->Set词条ID(s);
    for (const auto& p : ps) t->Add参数(p, true);
    t->刷新();
  }
  关闭();
}

void 通用提示::SetUp3(const std::string& s) {
  等待.Kill(false);
  if (ZanvLocalization::本地化组件txt* t = 文本()) t->Text(s);
  关闭();
}

void 通用提示::关闭() {
  // The callback tests this handle when the delay ends, because the window may be gone by then.
  eng::Ref<通用提示> self(this);
  等待 = eng::Tweens::DelayedCall(
      展示延迟,
      [self] {
        if (self) self->CloseWindow();
      },
      true);
}
