#include "battle_ui/hud/主动技能.h"

#include <algorithm>

#include "battle/weapon/保安武器.h"
#include "battle/战场管理.h"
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
  Order = i + 10 * a;
  for (文本* t : {详情.Get(this), 详情灰色.Get(this)})
    if (t) {
      t->Set词条ID(row.详情);
      t->Add参数(row.参数);
      t->刷新();
    }
  if (auto* g = 灰色.Get(this)) g->SetActive(!w->有效);
  if (auto* g = 亮色.Get(this)) g->SetActive(w->有效);
  免费标识 = -(i + 1);
  const auto& marks = User::Instance().Reward序号;
  bool free = std::find(marks.begin(), marks.end(), 免费标识) == marks.end();
  if (学了再一次免费() && UserHelp::Instance().Get每局限次("再一次免费") == 0) free = true;
  if (auto* g = 视频图标.Get(this)) g->SetActive(!free);
  免费 = free;
}

void 主动技能::OnClick使用技能() {
  保安武器* w = cur武器;
  if (!w) return;
  eng::Ref<主动技能> self(this);
  const bool free = 免费;
  w->动画执行(
      [self, free](bool ok) {
        if (!ok || !self) return;
        User& u = User::Instance();
        if (std::find(u.Reward序号.begin(), u.Reward序号.end(), self->免费标识) == u.Reward序号.end()) {
          u.Reward序号.push_back(self->免费标识);
          // Kept at once, so a restart or a kill does not give the free use again.
          u.及时保存数据(false);
        }
        if (学了再一次免费()) UserHelp::Instance().每局保存限次("再一次免费");
        (void)free;
        self->SetUp(self->index, self->cur武器);
      },
      free);
}
