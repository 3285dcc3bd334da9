/*
 * Runs one guard-skill button from display to use. SetUp binds a weapon to a position, paints it
 * and works out whether the next use is free; a press passes that answer to the weapon's 动画执行.
 * When that reports success, the callback stores the position's marker, reports the use and calls
 * SetUp again, so the button shows the terms of the following use. The markers live in the
 * player's Reward序号, which outlasts the button.
 */
#include "battle_ui/hud/主动技能.h"

#include <algorithm>

#include "battle/weapon/保安武器.h"
#include "battle/战场管理.h"
#include "battle_ui/hud/系统技能界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/window_manager/Window管理器.h"
#include "startup/host_bridge/JsHelp.h"
#include "config/misc_tables/保安技能配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/User.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(主动技能)

namespace {
using 文本 = ZanvLocalization::本地化组件txt;

bool 学了再一次免费() {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return false;
  for (const auto& r : b->学习的开局词条)
    if (r && r->Get词条类型() == 词条类别::再一次免费) return true;
  return false;
}
}  // namespace

主动技能::主动技能(const 主动技能& o)
    : eng::Component(o),
      Icon(eng::CopyRefs(o.Icon, o)),
      Name(场景引用<文本>::ForCopy(o.Name, o)),
      详情(场景引用<文本>::ForCopy(o.详情, o)),
      详情灰色(场景引用<文本>::ForCopy(o.详情灰色, o)),
      掩码(场景引用<eng::GameObject>::ForCopy(o.掩码, o)),
      灰色(场景引用<eng::GameObject>::ForCopy(o.灰色, o)),
      亮色(场景引用<eng::GameObject>::ForCopy(o.亮色, o)),
      视频图标(场景引用<eng::GameObject>::ForCopy(o.视频图标, o)) {}

void 主动技能::Awake() {
  eng::Ref<主动技能> self(this);
  auto press = [self] {
    if (self) self->OnClick使用技能();
  };
  // The plain Button is only a fallback, so an object carrying both components does not get the
  // listener twice.
  if (auto* gb = gameObject()->GetComponent<M0::GameButton>()) {
    gb->GetEvent().AddListener(press);
  } else if (auto* b = gameObject()->GetComponent<eng::Button>()) {
    b->onClick.AddListener(press);
  }
}

std::string 主动技能::GetCur武器Type() const { return cur武器 ? cur武器->技能名() : std::string(); }

void 主动技能::SetUp(int i, 保安武器* w) {
  cur武器 = w;
  index = i;
  if (!w || !w->技能Data) return;
  const 保安技能Data& row = *w->技能Data;
  for (const auto& r : Icon)
    if (eng::Image* img = r.Get(this)) img->set_sprite(row.Icon.get());
  if (文本* t = Name.Get(this)) {
    t->Set词条ID(row.标题);
    t->刷新();
  }
  const int a = User::Instance().Get一局广告已播放次数(w->目的());
  if (auto* g = 掩码.Get(this)) g->SetActive(a > 0);
  // Each ad use adds ten, which puts used skills behind unused ones while positions stay below
  // ten: position 2 gives 2 before an ad and 12 after one.
  Order = i + 10 * a;
  for (文本* t : {详情.Get(this), 详情灰色.Get(this)})
    if (t) {
      t->Set词条ID(row.详情);
      t->Add参数(row.参数);
      t->刷新();
    }
  if (auto* g = 灰色.Get(this)) g->SetActive(!w->有效);
  if (auto* g = 亮色.Get(this)) g->SetActive(w->有效);
  // Markers are negative and start at -1: position 0 gives -1, position 2 gives -3. 战场Ui::系统技能红点判断
  // builds the same numbers, so both must change together.
  免费标识 = -(i + 1);
  const auto& marks = User::Instance().Reward序号;
  bool free = std::find(marks.begin(), marks.end(), 免费标识) == marks.end();
  // The affix makes the use free only while its per-battle count is still 0, even if the marker is
  // already stored.
  if (学了再一次免费() && UserHelp::Instance().Get每局限次("再一次免费") == 0) free = true;
  if (auto* g = 视频图标.Get(this)) g->SetActive(!free);
  免费 = free;
}

namespace {
// A use on a normal level of the first chapters reports its kind with the
// chapter; every use reports the level and whether it was free.
void 报告使用(bool free) {
  战场管理* b = 战场管理::GetInstance();
  const 关卡Data* level = b ? b->Cur关卡Data : nullptr;
  if (!level) return;
  using startup::JsHelp;
  if (level->Id <= 9999 && level->章节 <= 25 && level->难度 == "普通")
    JsHelp::Js打点(free ? JsHelp::龙打点::普通难度系统技能免费使用 : JsHelp::龙打点::普通难度系统技能广告次数,
                   level->章节 - 1);
  JsHelp::Js打点呆参数(JsHelp::龙打点::统计系统技能使用, 0, {{"Level", level->关卡序号}, {"Free", free}});
}
}  // namespace

void 主动技能::OnClick使用技能() {
  保安武器* w = cur武器;
  if (!w) return;
  eng::Ref<主动技能> self(this);
  // Taken at the press, because the SetUp in the callback recomputes 免费 for the next use and the
  // report needs the terms of this one.
  const bool free = 免费;
  w->动画执行(
      [self, free](bool ok) {
        // A failed or abandoned use leaves marker, count and report untouched.
        if (!ok || !self) return;
        User& u = User::Instance();
        if (std::find(u.Reward序号.begin(), u.Reward序号.end(), self->免费标识) == u.Reward序号.end()) {
          u.Reward序号.push_back(self->免费标识);
          // Kept at once, so a restart or a kill does not give the free use again.
          u.及时保存数据(false);
        }
        if (学了再一次免费()) UserHelp::Instance().每局保存限次("再一次免费");
        报告使用(free);
        // Has to follow the marker and the count, since SetUp reads both to decide the next use.
        self->SetUp(self->index, self->cur武器);
        if (M1::Window管理器* wm = M1::Window管理器::Instance())
          if (auto* w = wm->getWindow<系统技能界面>("系统技能界面"); w && w->isOpen) w->CloseWindow();
      },
      free);
}
