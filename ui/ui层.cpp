/*
 * Connects the presets and the translation lookup to the interfaces through which the lower layers
 * call them. The two answer types keep no state and pass each call straight on; one service object
 * per world holds their registrations.
 */
#include "ui/ui层.h"

#include "core/neighbours/ui/文本翻译接口.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "ui/effects/UI动效.h"
#include "ui/localization/本地化管理器.h"

namespace {

struct 动效应答 : 界面动效接口 {
  动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调) override {
    return UI动效::打开界面(主体, 遮罩, 方式, std::move(完成回调));
  }
  // In UI动效 this is the 打开界面 overload with an offset; the interface gives it a name of its own.
  动效对 点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量,
                        回调 完成回调) override {
    return UI动效::打开界面(主体, 遮罩, 方式, 偏移量, std::move(完成回调));
  }
  动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调) override {
    return UI动效::关闭界面(主体, 遮罩, 方式, std::move(完成回调));
  }
  动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件) override {
    return UI动效::动效(主体, 方式, 延迟, std::move(完成事件));
  }
  eng::Tween 强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀) override {
    return UI动效::强烈弹动核心(uiElement, std::move(action), 自杀);
  }
  void 遮罩出现(eng::GameObject* 对象) override { UI动效::遮罩出现(对象); }
  void 遮罩消失(eng::GameObject* 对象) override { UI动效::遮罩消失(对象); }
};

struct 翻译应答 : 文本翻译接口 {
  std::string 获取文本(const std::string& 词条ID) override { return ZanvLocalization::本地化管理器::获取文本(词条ID); }
  std::string 获取当前语言() override { return ZanvLocalization::本地化管理器::获取当前语言(); }
};

// The registrations of one world.
struct ui层注册 {
  eng::Seam<界面动效接口>::Registration 动效 = eng::Seam<界面动效接口>::Install(std::make_unique<动效应答>());
  eng::Seam<文本翻译接口>::Registration 翻译 = eng::Seam<文本翻译接口>::Install(std::make_unique<翻译应答>());
};

}  // namespace

// Asking for the service is what installs: constructing ui层注册 runs its member initialisers, and
// the context keeps the object and with it both registrations.
void ui层::安装() { eng::Context::Current().Service<ui层注册>(); }
