/*
 * Sells stamina for jade or for a watched advert, then runs the action that was waiting for it.
 * 体力弹窗应答 opens the window and passes the action to SetUp; both purchase paths end in 购买完成, which
 * hands it back. The daily counts are not kept here: they come from UserHelp for jade and from
 * User for adverts, and are read again at each press. SetUp has to follow the opening, since it
 * also fills in the price and the button states.
 */
#include "lobby/stamina/体力弹窗.h"

#include <string>

#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"

ENG_REGISTER_COMPONENT(体力弹窗)

namespace {
// The count read in 钻石剩余 and the one written on purchase both go by this key, so a changed text
// would start a new count.
constexpr const char* k钻石次数键 = "钻石购买体力";

void 剩余(eng::GameObject* g, int n) {
  if (!g) return;
  if (auto* t = g->GetComponent<ZanvLocalization::本地化组件txt>()) {
    t->Set词条ID("今日剩余{0}次");
    t->Clear参数();
    t->Add参数(n);
    t->刷新();
  }
}

// The button's look and whether it can be pressed.
void 可按(eng::GameObject* g, bool on) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->SetEnable(on);
  if (auto* img = g->GetComponent<eng::Image>()) img->set_color(img->color().WithAlpha(on ? 1.f : 0.35f));
}
}  // namespace

void 体力弹窗::Awake() {
  eng::Ref<体力弹窗> self(this);
  auto wire = [&](const char* path, void (体力弹窗::*fn)()) {
    eng::GameObject* g = gameObject()->FindChild(path);
    if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr)
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire("主体/钻石按钮", &体力弹窗::钻石购买体力);
  wire("主体/视频按钮", &体力弹窗::视频买体力);
  wire("主体/关闭", &体力弹窗::CloseWindow);
}

// Limit minus today's count: with 10 allowed and 3 bought, 7 are left.
int 体力弹窗::钻石剩余() const { return 每日钻石购买次数 - UserHelp::Instance().Get当日限次(k钻石次数键); }
int 体力弹窗::视频剩余() const {
  return 每日视频购买次数 - User::Instance().Get当日广告已播放次数(cfg::EnumText(广告目的::加体力));
}

void 体力弹窗::SetUp(std::function<void()> 消耗体力做什么) {
  Call = std::move(消耗体力做什么);
  if (eng::GameObject* g = gameObject()->FindChild("主体/钻石按钮/价格"))
    if (auto* t = g->GetComponent<eng::Text>()) t->set_text(std::to_string(钻石价格));
  刷新按钮();
}

void 体力弹窗::刷新按钮() {
  剩余(gameObject()->FindChild("主体/钻石剩余"), 钻石剩余());
  剩余(gameObject()->FindChild("主体/视频剩余"), 视频剩余());
  可按(gameObject()->FindChild("主体/钻石按钮"), 钻石剩余() > 0);
  可按(gameObject()->FindChild("主体/视频按钮"), 视频剩余() > 0);
}

// The action is taken out before anything runs, so it cannot run twice, and a SetUp made from
// inside it keeps its own action.
void 体力弹窗::购买完成() {
  auto call = std::move(Call);
  Call = nullptr;
  CloseWindow();
  if (call) call();
}

void 体力弹窗::钻石购买体力() {
  // The limit holds whatever the button shows.
  if (钻石剩余() <= 0) {
    eng::Log::Info("今日钻石购买体力次数已用完");
    return;
  }
  UserHelp& help = UserHelp::Instance();
  int before = 0, after = 0;
  {
    // The payment, the count and the stamina reach storage together.
    M1::存档合并 once;
    // A refused payment leaves before the count and the stamina are touched.
    if (!help.消耗货币(货币枚举::灵玉, 钻石价格)) return;
    before = help.Get货币(货币枚举::体力);
    help.当日保存限次(k钻石次数键);
    help.获得货币(货币枚举::体力, k钻石体力);
    after = help.Get货币(货币枚举::体力);
  }
  if (auto* app = startup::GameApp::Instance())
    app->自定义资源变化(3, startup::资源变化原因::Jade_Redeem, after - before, before, after, 0, 0);
  购买完成();
}

void 体力弹窗::视频买体力() {
  if (视频剩余() <= 0) {
    eng::Log::Info("今日视频购买体力次数已用完");
    return;
  }
  eng::Ref<体力弹窗> self(this);
  // The advert may end after the popup is gone. The stamina is still granted then; only closing
  // and the waiting action need the window.
  auto done = [self] {
    UserHelp& help = UserHelp::Instance();
    const int before = help.Get货币(货币枚举::体力);
    help.获得货币(货币枚举::体力, k视频体力);
    const int after = help.Get货币(货币枚举::体力);
    if (self) self->购买完成();
    startup::JsHelp::Js打点(startup::龙打点::商店_体力广告次数, 0);
    if (auto* app = startup::GameApp::Instance())
      app->自定义资源变化(3, startup::资源变化原因::ad_stamina, after - before, before, after, 0, 0);
  };
  startup::广告Help::Instance().播放广告(广告目的::加体力, done, nullptr, 广告时效::每日);
}

// False means no window was opened, and the action is dropped without running.
bool 体力弹窗应答::SetUp(std::function<void()> 消耗体力做什么) {
  auto* w = M1::Window管理器::Instance()->OpenWindow<体力弹窗>();
  if (!w) return false;
  w->SetUp(std::move(消耗体力做什么));
  return true;
}
