/*
 * Offers one fixed affix on a card, plays an ad when the card is pressed and teaches the affix to
 * the running battle once the ad grants it. OpenWindow holds the battle's time under the window's
 * key and CloseWindow gives it back, so each way out must go through CloseWindow. SetUp fills the
 * card and allows a new grant, while 学会 teaches, closes and reports, in that order.
 */
#include "battle_ui/chaos_affix/永久云霄飞剑.h"

#include <vector>

#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/weapon_tables/武器配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/UserHelp.h"
#include "player/广告目的.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/widgets/Comp切换状态.h"

ENG_REGISTER_COMPONENT(永久云霄飞剑)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using ZanvLocalization::本地化组件txt;

// Null when the root, the child or the component is missing, so a card that lacks a part just
// leaves that part unfilled.
template <class T>
T* 部件(eng::GameObject* root, const char* path) {
  eng::GameObject* g = root ? root->FindChild(path) : nullptr;
  return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace

永久云霄飞剑::永久云霄飞剑(const 永久云霄飞剑& o)
    : BaseWindow(o), 顶级词条(物体引用::ForCopy(o.顶级词条, o)), 关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

void 永久云霄飞剑::Awake() {
  eng::GameObject* g = 关闭按钮.Get(this);
  if (!g) return;
  eng::Ref<永久云霄飞剑> self(this);
  auto close = [self] {
    if (self) self->CloseWindow();
  };
  if (auto* gb = g->GetComponent<M0::GameButton>()) {
    gb->GetEvent().AddListener(close);
  } else if (auto* b = g->GetComponent<eng::Button>()) {
    b->onClick.AddListener(close);
  }
}

void 永久云霄飞剑::OpenWindow() {
  BaseWindow::OpenWindow();
  // A second opening without a close in between does not set the key again; the flag pairs one
  // pause with one release.
  if (暂停中_) return;
  暂停中_ = true;
  M0::Boot::Instance()->SetTime0(暂停键, 0);
}

void 永久云霄飞剑::CloseWindow() {
  BaseWindow::CloseWindow();
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  // Resumes at the battle's chosen speed, for example 2 if that is set, or at 1 when no
  // battlefield is left.
  M0::Boot::Instance()->SetTime0(暂停键, b ? b->游戏倍数 : 1.f);
}

void 永久云霄飞剑::SetUp() {
  已学会_ = false;
  auto* affixes = 武器词条配置::Instance();
  顶级词条Data = affixes ? affixes->Get词条行(飞剑词条) : nullptr;
  词条处理(顶级词条.Get(this), 顶级词条Data, true);
}

// Sums up how the weapon's element stands against the dragons on the field. Relations of 1, 0, 1
// give "克制", -1 and 0 give "受制", and 1 with -1 gives "无". Neutral dragons do not count, and an
// empty field also gives "无".
std::string 永久云霄飞剑::五行状态(int 武器属性) {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return "无";
  int kept = 0;
  for (龙头* h : b->all龙头) {
    if (!h || !h->龙配置) continue;
    const int r = Common::属性克制(武器属性, static_cast<int>(h->龙配置->属性));
    if (r == 0) continue;
    // Dragons on both sides of the sword's element: no hint either way.
    if (kept != 0 && r == -kept) return "无";
    kept = r;
  }
  return kept == 0 ? "无" : kept > 0 ? "克制" : "受制";
}

void 永久云霄飞剑::词条处理(eng::GameObject* 模版, std::shared_ptr<武器词条Data> data, bool) {
  if (!模版 || !data) return;
  const int weapon = data->专属武器ID;
  const 武器单独配置* singles = 武器单独配置::Instance();
  const 武器单独Data* single = singles ? singles->Find(weapon) : nullptr;
  const 武器Data* level = nullptr;
  if (auto* levels = 武器配置::Instance())
    for (const auto& r : levels->GetData())
      if (r && r->武器ID == weapon) {
        // The first row of this weapon is enough; it only supplies the range text. The raw pointer
        // relies on the table keeping its rows while the card is filled.
        level = r.get();
        break;
      }
  if (auto* icon = 部件<eng::Image>(模版, "Image/Icon"); icon && single) icon->set_sprite(single->GetIcon.get());
  if (auto* t = 部件<本地化组件txt>(模版, "详情")) {
    const 多语言文本 text = data->Get详情多语言();
    t->Set词条ID(text.first);
    // The parameters are numbers: looking them up as text ids finds nothing.
    for (const std::string& p : text.second) t->Add参数(p, false);
    t->刷新();
  }
  if (auto* t = 部件<本地化组件txt>(模版, "name"); t && single) {
    t->Set词条ID(single->显示名称);
    t->刷新();
  }
  if (auto* t = 部件<eng::Text>(模版, "img/距离"); t && level) t->set_text(level->Get射程());
  for (const char* hide : {"学习词条引导手指", "引导选中框"})
    if (eng::GameObject* g = 模版->FindChild(hide)) g->SetActive(false);
  if (eng::GameObject* bg = 模版->FindChild("属性bg")) {
    // The two enums are matched by name, not by number. An element without an icon of the same
    // name yields nullopt, and the whole element badge is hidden below.
    const auto element = single ? cfg::ParseEnum<Icon枚举>(cfg::EnumName(single->属性)) : std::nullopt;
    const Icon数据* icons = Icon数据::Instance();
    if (element && icons) {
      if (auto* img = 部件<eng::Image>(模版, "属性bg/属性")) img->set_sprite(icons->GetIcon(*element));
      bg->SetActive(true);
    } else {
      bg->SetActive(false);
    }
  }
  auto* states = 模版->GetComponent<Comp切换状态>();
  if (states && single) states->SetUp("法宝", UserHelp::Instance().武器Get法宝的具体加成(*single).first ? "有法宝" : "无");
  if (auto* button = 模版->GetComponent<M0::GameButton>()) {
    eng::Ref<永久云霄飞剑> self(this);
    // Replace instead of AddListener: SetUp may run again on the same card, and one press must not
    // start several ads. The affix row is captured by shared pointer, so it stays valid until the
    // press.
    button->GetEvent().Replace([self, data] {
      if (self) self->点击(data);
    });
  }
  if (states && single) states->SetUp("五行", 五行状态(static_cast<int>(single->属性)));
}

void 永久云霄飞剑::点击(std::shared_ptr<武器词条Data> data) {
  if (!data || 已学会_) return;
  eng::Ref<永久云霄飞剑> self(this);
  // The ad may answer after the window is gone, so the grant checks the reference before it
  // teaches anything.
  auto granted = [self, data] {
    if (self) self->学会(data);
  };
  startup::广告Help::Instance().播放广告(广告目的::顶级词条武器, granted, nullptr, 广告时效::一局游戏);
}

void 永久云霄飞剑::学会(const std::shared_ptr<武器词条Data>& data) {
  // One sword per offer, however many answers come back.
  if (已学会_) return;
  已学会_ = true;
  战场管理* b = 战场管理::GetInstance();
  if (b) b->学习词条(data, false);
  // Runs even without a battlefield, so the pause is released in that case too; only the steps
  // after it need the battle.
  CloseWindow();
  if (!b) return;
  b->set整局飞剑(0);
  if (const 关卡Data* level = b->Cur关卡Data) {
    // Only normal levels up to chapter 25 count here, with a zero-based index: chapter 1 reports 0
    // and chapter 25 reports 24. The second report below is sent for every level.
    if (level->难度 == "普通" && level->章节 <= 25 && level->Id <= 9999)
      startup::JsHelp::Js打点(startup::龙打点::普通难度推送武器广告次数, level->章节 - 1);
    startup::JsHelp::Js打点呆参数(startup::龙打点::统计武器推送使用, 0, {{"Level", level->关卡序号}, {"From", "引导"}});
  }
}
