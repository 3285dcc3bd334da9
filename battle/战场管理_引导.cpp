// The first run's scripted tutorial battle: the eye-opening intro, the
// dialogue steps, the level start with the hero holding fire, the first
// dragon's one speed burst, the fifth step that lets the hero fire, the
// flying-sword rescue at the first hurt and the end of the tutorial when the
// first dragon has been pushed back; and the element-counter finger of a
// later level.
#include <string>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/startup/美术包接口.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/战场管理.h"
#include "battle/战场打点.h"
#include "battle/战斗日志.h"
#include "config/misc_tables/引导配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/widgets/F进度条.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

// The stored tutorial stage: 0 before, 1 during the tutorial battle, 2 done.
constexpr const char* k引导键 = "是否引导过";

// Without a settings store the stage reads as 0, so neither the speed burst (needs exactly 1) nor
// the tutorial's completion (needs above 0) goes ahead.
int 引导阶段() {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return s ? s->GetInt(k引导键, 0) : 0;
}

// The host's "user_guide" event of a finished step.
void 引导打点(int step) {
  // The number is not the dialogue's own: 步骤二 reports 3, 步骤三 reports 4, 步骤五 reports 5 and the
  // flying-sword rescue 7.
  eng::Seam<统计上报接口>::Get().GameApp自定义上报事件("user_guide", eng::Json{{"step_finish", step}});
}

void 记录(const std::string& step) {
  if (auto* log = 战斗日志::当前()) log->记录("tutorial", {{"step", step}});
}

// Without the tutorial table both callbacks are dropped unrun, so a step that is chained through
// them ends the sequence there.
void 对话(const std::string& step, int mask, int seconds, std::function<void()> closed, std::function<void()> now) {
  if (引导配置* t = 引导配置::Instance()) t->设置对话(step, mask, seconds, std::move(closed), std::move(now));
}

void 关闭引导窗口() {
  if (引导配置* t = 引导配置::Instance())
    if (引导界面接口* w = t->当前引导界面()) w->关闭窗口();
}

}  // namespace

// Only starts the chain: the end of the eye-opening intro opens 步骤二, and closing that dialogue
// leads to 引导第三步, then to 移除蒙版主角可以移动, where the level starts.
void 战场管理::执行首次引导() {
  记录("start");
  eng::Seam<统计上报接口>::Get().GameApp自定义上报事件(
      "start_game_level", eng::Json{{"enter_type", 1}, {"level_num", 10}, {"level_type", 1}});
  Common::控制时间倍数(1);
  if (Player* hero = 主角.Get(this)) {
    if (F进度条* bar = hero->血条.Get(hero)) bar->gameObject()->SetActive(false);
    if (F进度条* bar = hero->护盾.Get(hero)) bar->gameObject()->SetActive(false);
  }
  引导第一关 = true;
  // The callbacks run later, so they hold a Ref and test it first; the battlefield may be gone by
  // then.
  eng::Ref<战场管理> self(this);
  if (引导配置* t = 引导配置::Instance())
    t->播放睁眼([self] {
      if (!self) return;
      对话(
          "步骤二", 0, 6,
          [self] {
            if (self) self->引导第三步();
          },
          {});
      记录("步骤二");
      战场打点::发送("局内完成新手引导_系统对话欢迎", 0);
      引导打点(3);
    });
}

void 战场管理::引导第三步() {
  eng::Ref<战场管理> self(this);
  对话(
      "步骤三", 3, 6,
      [self] {
        if (self) self->移除蒙版主角可以移动();
      },
      {});
  记录("步骤三");
  战场打点::发送("局内完成新手引导_角色对话保安", 0);
  引导打点(4);
}

void 战场管理::移除蒙版主角可以移动() {
  eng::Ref<战场管理> self(this);
  // No text: the mask goes and the window stays (mask 2 never closes by itself).
  对话("", 2, 3, {}, [self] {
    if (!self) return;
    // Set before the level starts, so the hero holds fire from the first moment; closing 步骤五
    // clears it.
    if (Player* hero = self->主角.Get(self.Get())) hero->不要开枪 = true;
    self->开始战场(0).Forget();
    记录("出龙");
    战场打点::发送("局内完成新手引导_出龙", 0);
    if (self->all龙头.empty()) return;
    龙头* first = self->all龙头.front();
    first->龙头状态改变 = [self](龙头::龙头状态 type, float v) {
      if (self) self->暴怒后暂停游戏(static_cast<int>(type), v);
    };
    first->回退完成 = [self] {
      if (self) self->新手回退完成引导();
    };
  });
}

// 执行开启加速 is raised before the burst is requested, so a further 加速 report, even one caused by that
// request, stops at the guard. The reported speed is not used.
void 战场管理::暴怒后暂停游戏(int type, float) {
  if (type != static_cast<int>(龙头::龙头状态::加速) || 引导阶段() != 1 || 执行开启加速 != 0) return;
  if (all龙头.empty()) return;
  执行开启加速 = 1;
  记录("加速");
  all龙头.front()->龙头加速("龙技能狂暴加速", 5, 引导加速时间);
}

eng::Task<> 战场管理::延迟播放引导() {
  eng::Ref<战场管理> self(this);
  co_await eng::BindOwner(this);
  eng::Task<> wait = Common::异步等待(引导加速时间延迟引导);
  co_await wait;
  if (!self) co_return;
  // Time stands still from here until the closing callback of 步骤五 sets the multiplier back to 1.
  Common::控制时间倍数(0);
  self->引导步骤第五步();
}

void 战场管理::引导步骤第五步() {
  // The delayed call may arrive after the player has gone back to the main screen, where the step
  // must not open.
  if (M1::Window管理器* windows = M1::Window管理器::Instance(); windows && windows->cur场景 == "主界面") return;
  eng::Log::Info("准备搞第五步咯,准备移除监听");
  记录("步骤五");
  eng::Ref<战场管理> self(this);
  对话(
      "步骤五", 1, 6,
      [self] {
        if (!self) return;
        记录("开枪");
        Player* hero = self->主角.Get(self.Get());
        if (hero) hero->不要开枪 = false;
        // Restored whether or not the hero still exists, so a missing hero cannot leave the battle
        // frozen.
        Common::控制时间倍数(1);
        if (hero) hero->发射子弹 = true;
        关闭引导窗口();
      },
      [self] {
        if (!self) return;
        // From now on the head's state changes no longer reach 暴怒后暂停游戏; its 回退完成 hook stays, as
        // the tutorial's end depends on it.
        if (!self->all龙头.empty()) self->all龙头.front()->龙头状态改变 = nullptr;
        if (引导配置* t = 引导配置::Instance())
          if (引导界面接口* w = t->当前引导界面()) w->设置左右滑动引导(true);
        战场打点::发送("局内完成新手引导_系统对话左右划", 0);
        引导打点(5);
      });
}

void 战场管理::触发引导云霄飞剑() {
  记录("轩辕剑");
  eng::Ref<战场管理> self(this);
  // The second callback runs first: it sets the time entry "引导云霄" to 0 as the dialogue opens, and
  // the closing callback sets the same key back to 1. The two keys must match.
  对话(
      "轩辕剑", 2, 0,
      [self] {
        if (!self) return;
        记录("轩辕剑关闭");
        M0::Boot::Instance()->SetTime0("引导云霄", 1);
        self->学习轩辕剑(2);
        if (Player* hero = self->主角.Get(self.Get())) hero->满血();
        auto& hud = eng::Seam<战场Ui接口>::Get();
        hud.显示引导轩辕飞剑图标();
        hud.显示引导轩辕飞剑图标高亮();
        self->整局轩辕剑 = true;
        self->整局轩辕剑飞剑次数 = 2;
        关闭引导窗口();
      },
      [] { M0::Boot::Instance()->SetTime0("引导云霄", 0); });
  战场打点::发送("局内完成新手引导_引导使用飞剑", 0);
  引导打点(7);
}

void 战场管理::新手回退完成引导() {
  if (引导阶段() <= 0) return;
  // The hook works once; a later retreat of this head no longer comes back here.
  if (!all龙头.empty()) all龙头.front()->回退完成 = nullptr;
  if (eng::SettingsStore* s = eng::Context::Current().settings()) {
    s->SetInt(k引导键, 2);
    s->Save();
  }
  记录("完成");
}

eng::Task<> 战场管理::等待资源加载播放引导() {
  eng::Ref<战场管理> self(this);
  co_await eng::BindOwner(this);
  eng::Task<> load = eng::Seam<美术包接口>::Get().加载并预加载("wuXing");
  co_await load;
  // The battle may have ended during the load; the finger is then not shown.
  if (!self) co_return;
  if (引导配置* t = 引导配置::Instance()) t->设置弱引导手指(弱引导手指::战场五行弱引导, true);
}
