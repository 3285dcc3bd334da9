/*
 * Fills the popup for a newly unlocked system and runs the follow-up when it closes. 设置功能解锁数据
 * picks a name and icon by enum value, and Awake ties the close button to CloseWindow. Opening
 * removes the main screen's main-task finger. Closing goes on to the next step of the new-feature
 * guide only while the guide config reports it on.
 */
#include "lobby/feature_unlock/新功能解锁界面.h"

#include "config/misc_tables/引导配置.h"
#include "core/buttons/GameButton.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"

ENG_REGISTER_COMPONENT(新功能解锁界面)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
}  // namespace

新功能解锁界面::新功能解锁界面(const 新功能解锁界面& o)
    : BaseWindow(o),
      新功能说明文本(文本引用::ForCopy(o.新功能说明文本, o)),
      新功能文本(文本引用::ForCopy(o.新功能文本, o)),
      功能图标(场景引用<eng::Image>::ForCopy(o.功能图标, o)),
      图标列表(o.图标列表),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 新功能解锁界面::Awake() {
  BaseWindow::Awake();
  eng::Ref<新功能解锁界面> self(this);
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
}

void 新功能解锁界面::设置功能解锁数据(功能列表 功能) {
  std::string name;
  size_t icon = 0;
  switch (功能) {
    case 功能列表::解锁角色系统:
      name = "角色系统";
      icon = 0;
      break;
    case 功能列表::解锁小师妹系统:
      name = "小师妹系统";
      icon = 1;
      break;
    default:
      return;
  }
  if (auto* t = 新功能文本.Get(this)) {
    t->Set词条ID(name);
    t->刷新();
  }
  if (auto* t = 新功能说明文本.Get(this)) {
    t->Set词条ID("解锁功能:{0}");
    // The name goes in as the {0} of the text set just above, so the id must be set first and 刷新
    // called last.
    t->Add参数(name, true);
    t->刷新();
  }
  if (auto* img = 功能图标.Get(this); img && icon < 图标列表.size()) img->set_sprite(图标列表[icon]);
}

void 新功能解锁界面::OpenWindow() {
  BaseWindow::OpenWindow();
  eng::Seam<主界面接口>::Get().关闭主线任务引导();
}

void 新功能解锁界面::CloseWindow() {
  BaseWindow::CloseWindow();
  引导配置* guide = 引导配置::Instance();
  // With no guide config, or with the guide off, closing ends here: nothing is stored and the main
  // screen is not opened.
  if (!guide || !guide->检测是否开启新功能引导()) return;
  if (eng::SettingsStore* s = eng::Context::Current().settings()) {
    s->SetInt(关闭了解锁新功能界面Key, 1);
    s->Save();
  }
  eng::Seam<Top栏接口>::Get().设置角色系统弱引导状态(true);
  eng::Seam<主界面接口>::Get().打开();
}
