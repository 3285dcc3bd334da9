#include "weapons/families1/来回伸缩剑子弹.h"

#include <algorithm>
#include <cmath>

#include "battle/buff/Buff特效.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/来回伸缩剑.h"

ENG_REGISTER_COMPONENT(来回伸缩剑子弹)

namespace {
constexpr const char* k火焰 = "火剑火焰";
constexpr const char* k易伤 = "火剑易伤";
}  // namespace

来回伸缩剑子弹::来回伸缩剑子弹(const 来回伸缩剑子弹& o)
    : 子弹(o),
      最远滞留(o.最远滞留),
      范围(场景引用<eng::BoxCollider2D>::ForCopy(o.范围, o)),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)),
      剑头火焰(场景引用<eng::GameObject>::ForCopy(o.剑头火焰, o)) {}

void 来回伸缩剑子弹::Init() {
  if (eng::GameObject* fire = 剑头火焰.Get(this)) {
    auto* w = dynamic_cast<来回伸缩剑*>(我的武器);
    fire->SetActive(w && w->攻击带火焰);
  }
  子弹::Init();
  if (eng::RectTransform* r = 矩形()) 控制大小 = r->sizeDelta();
  状态 = 0;
  cur最远滞留 = 0;
}

void 来回伸缩剑子弹::Set目标() {
  auto* w = dynamic_cast<来回伸缩剑*>(我的武器);
  最远距离 = 射程() * (w ? w->攻击范围 : 1.f);
  战场管理* field = 战场管理::GetInstance();
  目标Editor = field ? field->找目标() : nullptr;
  if (目标Editor && w && w->主人) {
    transform().set_rotation(Common::朝向目标的角度(目标Editor->transform().position(), w->主人->transform().position()));
  } else {
    transform().set_rotation(0);
  }
  const float a = transform().localRotation() * static_cast<float>(M_PI) / 180.f;
  固定顶部Local = transform().localPosition() + eng::Vec2{-std::sin(a), std::cos(a)} * 最远距离;
  状态 = 0;
  修改RectY(0);
}

void 来回伸缩剑子弹::修改RectY(float y) {
  控制大小.y = y;
  if (eng::RectTransform* r = 矩形()) r->set_sizeDelta({控制大小.x, y});
  if (eng::BoxCollider2D* box = 范围.Get(this)) {
    box->size = {控制大小.x, y};
    box->offset = {0, y / 2};
  }
}

void 来回伸缩剑子弹::状态增加() {
  ++状态;
  if (状态 >= 5) 销毁();
}

eng::Task<> 来回伸缩剑子弹::变长(eng::Ref<来回伸缩剑子弹> self, std::string flight, bool 伸出) {
  const float full = self->最远距离;
  auto alive = [self, flight] { return self && !self->已经销毁 && self->唯一ID == flight; };
  auto set = [self, alive, full, 伸出](float t) {
    if (!alive()) return;
    const float k = std::clamp(t, 0.f, 1.f);
    self->修改RectY(伸出 ? k * full : full * (1 - k));
  };
  auto end = [self, alive] {
    if (alive()) self->状态增加();
  };
  eng::Task<> anim = Common::异步动画by时间(self->速度, set, end);
  co_await anim;
}

void 来回伸缩剑子弹::子弹运行() {
  auto* w = dynamic_cast<来回伸缩剑*>(我的武器);
  if (!w) return;
  switch (状态) {
    case 0:
      状态 = 1;
      变长(eng::Ref<来回伸缩剑子弹>(this), 唯一ID, true).Forget();
      break;
    case 2: {
      Common::冷却触发事件(最远滞留, cur最远滞留, [this] { 状态增加(); }, true);
      const eng::Vec2 d = 固定顶部Local - transform().localPosition();
      最远距离 = std::sqrt(d.x * d.x + d.y * d.y);
      修改RectY(最远距离);
      break;
    }
    case 3:
      状态 = 4;
      变长(eng::Ref<来回伸缩剑子弹>(this), 唯一ID, false).Forget();
      break;
    default:
      break;
  }
  if (已经销毁) return;
  if (w->主人) transform().set_position(w->主人->transform().position());
  transform().set_localRotation(Common::朝向目标的角度(固定顶部Local, transform().localPosition()));
}

void 来回伸缩剑子弹::子弹打中我(小怪列车* 小怪, 车厢* 车) {
  auto* w = dynamic_cast<来回伸缩剑*>(我的武器);
  if (!w) return;
  eng::Ref<来回伸缩剑子弹> self(this);
  子弹::子弹打中我(小怪, 车);
  if (!self) return;
  火剑命中(*this, 车,
           {w->攻击带火焰, w->火焰伤害百分比, w->火焰伤害持续时间, w->火焰伤害间隔, w->攻击带重伤, w->重伤幅度,
            w->重伤时间, w->重伤层数},
           火焰模型(*this, 携带火焰特效));
}

const eng::GameObject* 来回伸缩剑子弹::火焰模型(const 子弹& b, const 场景引用<eng::GameObject>& ref) {
  if (const eng::GameObject* g = ref.Get(&b)) return g;
  return Buff特效::模板(std::string(k火焰) + "特效");
}

void 来回伸缩剑子弹::火剑命中(子弹& b, 车厢* 车, const 火剑效果& e, const eng::GameObject* 特效) {
  if (!车) return;
  if (e.火焰 && !车->死亡()) {
    int 克制 = 0;
    const int d = b.检查属性克制(e.火焰百分比 * static_cast<float>(b.攻击), 车, 克制);
    if (!车->收到的Buff.有Buff(k火焰)) {
      auto burn = BaseBuff::新<火焰Buff>(k火焰);
      burn->SetUp(e.火焰持续, d, e.火焰间隔, 车->check特效s(k火焰) ? nullptr : 特效);
      burn->克制 = 克制;
      车->AddBuff(burn);
    } else {
      车->重置Buff<火焰Buff>(k火焰, [&](火焰Buff& f) {
        f.持续几秒 = e.火焰持续;
        f.克制 = 克制;
        f.伤害 = d;
        f.间隔伤害 = e.火焰间隔;
        f.冷却重置();
      });
    }
  }
  if (e.重伤 && !车->死亡()) {
    auto v = BaseBuff::新<易伤Buff>(e.重伤幅度, k易伤);
    v->增伤 = e.重伤幅度;
    v->持续几秒 = e.重伤时间;
    v->可叠加次数 = e.重伤层数;
    车->AddBuff(v);
  }
}
