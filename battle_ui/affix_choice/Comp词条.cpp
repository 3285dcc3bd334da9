/*
 * Fills an affix card from a table row and carries out the tap on it. 词条处理 is the entry: it looks
 * up the weapon behind the row, sets icon and texts, then runs the corner mark, the button and the
 * counter bar in turn. The button's listener leads to 点击, which works from the row, top flag and
 * tutorial stage stored at fill time. The choice window decides whether a tap still counts, and
 * the battlefield learns the affix before the window closes.
 */
#include "battle_ui/affix_choice/Comp词条.h"

#include <string>
#include <vector>

#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "battle_ui/affix_choice/词条选择界面.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/引导配置.h"
#include "config/neighbours/引导界面接口.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "player/UserHelp.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/GameApp.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(Comp词条)

namespace {

using 物体引用 = 场景引用<eng::GameObject>;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// Shown with the card's gentle bounce, at once.
void 弹出(eng::GameObject* g) {
  if (g) UI动效::动效(g, 打开方式::轻微弹跳快, 0, nullptr);
}

int 引导阶段() {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return s ? s->GetInt("是否引导过", 0) : 0;
}

void 关闭引导() {
  if (auto* t = 引导配置::Instance())
    if (引导界面接口* w = t->当前引导界面()) w->关闭窗口();
}

int 关卡序号() {
  战场管理* b = 战场管理::GetInstance();
  return b && b->Cur关卡Data ? b->Cur关卡Data->关卡序号 : 0;
}

}  // namespace

// The row, the top flag and the tutorial stage are not copied, so a copy starts empty and does
// nothing on a tap until it is filled.
Comp词条::Comp词条(const Comp词条& o)
    : 卡片(o),
      发光(o.发光),
      外发光(物体引用::ForCopy(o.外发光, o)),
      引导框(物体引用::ForCopy(o.引导框, o)),
      引导指(物体引用::ForCopy(o.引导指, o)),
      角标(物体引用::ForCopy(o.角标, o)),
      五行属性(场景引用<eng::Image>::ForCopy(o.五行属性, o)),
      距离(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.距离, o)),
      克制加成栏(物体引用::ForCopy(o.克制加成栏, o)),
      五行克制(物体引用::ForCopy(o.五行克制, o)),
      五行受制(物体引用::ForCopy(o.五行受制, o)),
      法宝加成(物体引用::ForCopy(o.法宝加成, o)),
      按钮(场景引用<M0::GameButton>::ForCopy(o.按钮, o)),
      扫光Imag(场景引用<eng::Image>::ForCopy(o.扫光Imag, o)) {}

// Looks up two tables by the row's weapon id: one gives name, icon and element, the other, by its
// first matching row, the range. Either may find nothing, so each later step copes with a null. A
// null row ends the fill after the glow, and 点击 then ignores taps.
void Comp词条::词条处理(std::shared_ptr<武器词条Data> data, bool 顶级) {
  data_ = data;
  顶级_ = 顶级;
  显示(外发光.Get(this), 发光);
  if (!data) return;
  const 武器单独配置* singles = 武器单独配置::Instance();
  const 武器单独Data* weapon = singles ? singles->Find(data->专属武器ID) : nullptr;
  const 武器Data* level = nullptr;
  if (const 武器配置* levels = 武器配置::Instance())
    for (const auto& r : levels->GetData())
      if (r->武器ID == data->专属武器ID) {
        level = r.get();
        break;
      }
  if (auto* icon = 图标.Get(this)) icon->set_sprite(weapon ? weapon->GetIcon.get() : nullptr);
  if (auto* t = 描述.Get(this)) {
    const 多语言文本 text = data->Get详情多语言();
    t->Set词条ID(text.first);
    t->Clear参数();
    for (const auto& p : text.second) t->Add参数(p, false);
    t->刷新();
  }
  if (auto* t = 名称.Get(this)) {
    // A battle-wide affix has no weapon: it goes by its own name.
    t->Set词条ID(weapon ? weapon->显示名称 : data->词条名字);
    t->Clear参数();
    t->刷新();
  }
  if (auto* t = 距离.Get(this)) {
    t->gameObject()->SetActive(level != nullptr);
    if (level) {
      t->Set词条ID(level->Get射程());
      t->Clear参数();
      t->刷新();
    }
  }
  显示(引导指.Get(this), false);
  显示(引导框.Get(this), false);
  显示角标五行属性(weapon);
  添加按钮事件(data, 顶级);
  属性加成克制栏处理(weapon);
}

void Comp词条::显示角标五行属性(const 武器单独Data* 武器data) {
  eng::GameObject* corner = 角标.Get(this);
  eng::Image* element = 五行属性.Get(this);
  if (!corner) return;
  if (!element) {
    corner->SetActive(false);
    return;
  }
  // The element is matched to an icon by its enum name, not its number. If there is no weapon, or
  // the icon enum has no such name, the corner is hidden.
  const auto member =
      武器data ? cfg::ParseEnum<Icon枚举>(cfg::EnumName(武器data->属性)) : std::optional<Icon枚举>{};
  const Icon数据* icons = Icon数据::Instance();
  if (!member || !icons) {
    corner->SetActive(false);
    return;
  }
  element->set_sprite(icons->GetIcon(*member));
  弹出(element->gameObject());
  corner->SetActive(true);
}

// Zeros are skipped, so a neutral dragon neither sets nor cancels the value. Results 0, 1, 1 give
// 1; results 1, 0, -1 give none, because kept is still 1 when -1 arrives. An empty list gives 0.
std::optional<int> Comp词条::克制值(int 武器属性, const std::vector<int>& 龙属性) {
  int kept = 0;
  for (int dragon : 龙属性) {
    const int c = Common::属性克制(武器属性, dragon);
    if (c == 0) continue;
    if (kept != 0 && c == -kept) return std::nullopt;
    kept = c;
  }
  return kept;
}

void Comp词条::属性加成克制栏处理(const 武器单独Data* 武器data) {
  eng::GameObject* beats = 五行克制.Get(this);
  eng::GameObject* suffers = 五行受制.Get(this);
  eng::GameObject* treasureMark = 法宝加成.Get(this);
  eng::GameObject* bar = 克制加成栏.Get(this);
  // All four marks go off first, so each early return below leaves a reused card without marks
  // from its last row.
  显示(beats, false);
  显示(suffers, false);
  显示(treasureMark, false);
  显示(bar, false);
  if (!武器data) return;
  const bool treasure = UserHelp::Instance().武器Get法宝的具体加成(*武器data).first;
  std::vector<int> dragons;
  if (战场管理* b = 战场管理::GetInstance())
    for (龙头* h : b->all龙头)
      if (h && h->龙配置) dragons.push_back(static_cast<int>(h->龙配置->属性));
  const std::optional<int> value = 克制值(static_cast<int>(武器data->属性), dragons);
  // Mixed dragons show nothing at all, not even the treasure mark.
  if (!value) return;
  const int kept = *value;
  // With no dragons on the field the value is 0, so the bar then appears only for a treasure
  // bonus.
  显示(bar, treasure || kept != 0);
  if (treasure) 弹出(treasureMark);
  if (kept == -1) 弹出(suffers);
  if (kept == 1) 弹出(beats);
}

void Comp词条::添加按钮事件(std::shared_ptr<武器词条Data> data, bool 顶级) {
  data_ = std::move(data);
  顶级_ = 顶级;
  // Read at fill time on purpose: the window moves the stored stage from 1 to 2 once its cards are
  // filled, so reading it at the tap would miss the tutorial.
  引导阶段_ = 引导阶段();
  M0::GameButton* button = 按钮.Get(this);
  if (!button) return;
  eng::Ref<Comp词条> self(this);
  button->GetEvent().RemoveAllListeners();
  button->GetEvent().AddListener([self] {
    if (self) self->点击();
  });
}

void Comp词条::点击() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  eng::Ref<词条选择界面> window(wm ? wm->getWindow<词条选择界面>("词条选择界面") : nullptr);
  std::shared_ptr<武器词条Data> data = data_;
  if (!data) return;
  const int stage = 引导阶段_;
  // An ordinary card takes the window's one choice at once. Without a window the affix is still
  // learned.
  if (!顶级_) {
    // A window takes one choice: a second tap while it closes does nothing.
    if (window && !window->接受选择()) return;
    if (战场管理* b = 战场管理::GetInstance()) b->学习词条(data, false);
    if (stage == 1) {
      关闭引导();
      startup::JsHelp::Js打点(startup::龙打点::第一关选择词条, 0);
      if (auto* app = startup::GameApp::Instance()) app->GameApp自定义上报事件("user_guide", {{"step_finish", 6}});
    }
    if (window) window->CloseWindow();
    return;
  }
  // Only a check here: the choice is taken in granted, so an ad that ends without a grant leaves
  // the other cards open to a tap.
  if (window && !window->可以选择()) return;
  // Row ids that are multiples of 100 count as weapon rows: 200000 is one, 200003 is not. This
  // picks the ad purpose and, in granted, exempts the row from the daily count.
  const bool weaponRow = data->Id % 100 == 0;
  // Holds the row and stage by value rather than the card, so a card refilled while the ad plays
  // does not change what is granted.
  auto granted = [window, data, stage, weaponRow] {
    if (window && !window->接受选择()) return;
    if (战场管理* b = 战场管理::GetInstance()) b->学习词条(data, true);
    if (stage == 1) 关闭引导();
    if (window) window->CloseWindow();
    if (data->Id == 200000) {
      startup::JsHelp::Js打点呆参数(startup::龙打点::统计武器推送使用, 0, {{"Level", 关卡序号()}, {"From", "词条"}});
    } else {
      startup::JsHelp::Js打点呆参数(startup::龙打点::统计词条推送使用, 0, {{"Level", 关卡序号()}});
    }
    if (!weaponRow) UserHelp::Instance().当日保存限次("每日顶级词条");
  };
  startup::广告Help::Instance().播放广告(weaponRow ? 广告目的::顶级词条武器 : 广告目的::顶级词条, granted, nullptr,
                                      广告时效::一局游戏);
}
