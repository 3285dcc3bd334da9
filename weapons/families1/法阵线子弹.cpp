/*
 * Stretches a laser between two stakes, then switches on a hit box over its length and deals
 * damage that can grow with each hit. Init leaves the line flat and harmless, 设连节点 places it and
 * starts the stretch, and 拉伸完成 arms it. The line is recorded by both stakes and by the weapon, so
 * 销毁 has to take it out of all three. Width and length run along local x and y, with the origin at
 * the first stake.
 */
#include "weapons/families1/法阵线子弹.h"

#include <algorithm>
#include <memory>

#include "battle/buff/紧固Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families1/场地守护.h"
#include "weapons/families1/法阵.h"
#include "weapons/families1/法阵桩子弹.h"

ENG_REGISTER_COMPONENT(法阵线子弹)

namespace {
const std::string k受击光效 = "特效/Hit";
const std::string k地网紧固 = "地网紧固";
}  // namespace

法阵线子弹::法阵线子弹(const 法阵线子弹& o)
    : 子弹(o),
      线(场景引用<eng::Image>::ForCopy(o.线, o)),
      激光(场景引用<eng::LineRenderer>::ForCopy(o.激光, o)),
      线宽(o.线宽),
      线连接速度(o.线连接速度),
      to光点(场景引用<eng::GameObject>::ForCopy(o.to光点, o)),
      攻击目标上限(o.攻击目标上限),
      触发范围(场景引用<eng::BoxCollider2D>::ForCopy(o.触发范围, o)),
      地网缠绕冷却时间(o.地网缠绕冷却时间),
      n特效上限(o.n特效上限) {}

void 法阵线子弹::Init() {
  子弹::Init();
  // A reused line may still own a running stretch, which would go on changing its size.
  if (拉伸_) 拉伸_.Kill();
  拉伸_ = eng::Tween();
  cur叠加 = 0;
  const 法阵* w = 专属武器<法阵>();
  // The ramp settings are copied here, so upgrading them later does not change a line that is
  // already laid.
  可叠加 = w && w->伤害递增;
  cur叠加上限 = 可叠加 ? w->伤害递增次数 : 0;
  叠加幅度 = 可叠加 ? w->伤害递增幅度 : 0.f;
  穿透 = 999999999;
  长度 = 0;
  链接1Id.clear();
  链接2Id.clear();
  发1 = eng::Ref<法阵桩子弹>();
  发2 = eng::Ref<法阵桩子弹>();
  if (eng::LineRenderer* l = 激光.Get(this)) {
    if (l->positionCount() < 2) l->set_positionCount(2);
    l->SetPosition(0, {0, 0});
    l->SetPosition(1, {0, 0});
  }
  // Nothing is hit until the line has stretched to its partner.
  if (eng::BoxCollider2D* box = 触发范围.Get(this)) {
    box->size = {线宽, 0};
    box->offset = {0, 0};
    box->set_enabled(false);
  }
  if (eng::Image* img = 线.Get(this))
    if (eng::RectTransform* r = img->rectTransform()) r->set_sizeDelta({线宽, 0});
}

void 法阵线子弹::激活激光(bool b) {
  eng::LineRenderer* l = 激光.Get(this);
  if (!l) return;
  if (l->positionCount() < 2) l->set_positionCount(2);
  if (!b) {
    l->SetPosition(0, {0, 0});
    l->SetPosition(1, {0, 0});
  }
  l->set_enabled(b);
}

void 法阵线子弹::设连节点(法阵桩子弹* 子弹1, 法阵桩子弹* 子弹2) {
  if (!子弹1 || !子弹2 || 已经销毁) return;
  激活激光(true);
  if (eng::GameObject* glow = to光点.Get(this)) glow->SetActive(false);
  const eng::Vec2 a = 子弹1->transform().position(), b = 子弹2->transform().position();
  // Placed on the first stake and turned to the second, so everything below can treat the line as
  // running from 0 up local y.
  transform().set_position(a);
  transform().set_localRotation(Common::朝向目标的角度(b, a));
  // The length in the layer's own units: the stakes share the layer.
  const eng::RectTransform* ra = 子弹1->GetComponent<eng::RectTransform>();
  const eng::RectTransform* rb = 子弹2->GetComponent<eng::RectTransform>();
  // Without a RectTransform on both stakes, the distance is measured in the line's own space.
  长度 = ra && rb ? eng::Vec2::Distance(ra->anchoredPosition(), rb->anchoredPosition())
                  : eng::Vec2::Distance(transform().InverseTransformPoint(a), transform().InverseTransformPoint(b));
  eng::Image* img = 线.Get(this);
  eng::RectTransform* r = img ? img->rectTransform() : nullptr;
  if (r) {
    r->set_anchoredPosition({0, 0});
    r->set_sizeDelta({线宽, 0});
  }
  // The ids are kept beside the Refs so that 连到 can match a stake without reaching the object.
  链接1Id = 子弹1->唯一ID;
  发1 = eng::Ref<法阵桩子弹>(子弹1);
  链接2Id = 子弹2->唯一ID;
  发2 = eng::Ref<法阵桩子弹>(子弹2);
  子弹1->记下线(this);
  子弹2->记下线(this);
  if (拉伸_) 拉伸_.Kill();
  // With no stretch time the line is armed at once, without a tween.
  if (线连接速度 <= 0) {
    拉伸完成();
    return;
  }
  eng::Ref<法阵线子弹> self(this);
  const float w = 线宽;
  eng::Ref<eng::RectTransform> rect(r);
  // The getter and the setter of the tween share this height, which lives as long as they do.
  auto height = std::make_shared<float>(0.f);
  拉伸_ = eng::Tweens::To([height] { return *height; },
                          [self, rect, height, w](float h) {
                            *height = h;
                            if (eng::RectTransform* rr = rect.Get()) rr->set_sizeDelta({w, h});
                            if (self)
                              if (eng::LineRenderer* l = self->激光.Get(self.Get())) l->SetPosition(1, {0, h});
                          },
                          长度, 线连接速度)
               .SetEase(eng::Ease::Linear)
               .SetTarget(gameObject())
               .OnComplete([self] {
                 // The Ref and the flag keep a stretch that ends late from arming a line that is
                 // gone or destroyed.
                 if (self && !self->已经销毁) self->拉伸完成();
               });
}

void 法阵线子弹::拉伸完成() {
  拉伸_ = eng::Tween();
  if (eng::Image* img = 线.Get(this))
    if (eng::RectTransform* r = img->rectTransform()) r->set_sizeDelta({线宽, 长度});
  if (eng::BoxCollider2D* box = 触发范围.Get(this)) {
    box->size = {线宽, 长度};
    // The box is centred on its offset: a length of 400 puts the centre at 200, so it covers 0 to
    // 400.
    box->offset = {0, 长度 / 2};
    box->set_enabled(true);
  }
  if (eng::LineRenderer* l = 激光.Get(this)) l->SetPosition(1, {0, 长度});
  if (eng::GameObject* glow = to光点.Get(this)) {
    glow->transform().set_localPosition({0, 长度});
    glow->SetActive(true);
  }
}

void 法阵线子弹::子弹运行() {
  // A line neither moves nor expires; it only goes with its weapon.
  if (!已经销毁 && !场地守护::武器在场(我的武器)) 销毁();
}

void 法阵线子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  激活激光(false);
  if (拉伸_) 拉伸_.Kill();
  拉伸_ = eng::Tween();
  if (eng::BoxCollider2D* box = 触发范围.Get(this)) box->set_enabled(false);
  // Both stakes are told before 发1 and 发2 are cleared below; otherwise they would keep listing a
  // dead line.
  if (法阵桩子弹* s = 发1.Get()) s->忘记线(this);
  if (法阵桩子弹* s = 发2.Get()) s->忘记线(this);
  if (auto* w = 专属武器<法阵>()) {
    auto& lines = w->存在的线子弹;
    // When 法阵桩移除 started this, the line is already off the list and nothing is erased; on other
    // paths this is what removes it.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [this](const auto& r) { return r.Get() == this; }),
                lines.end());
  }
  发1 = eng::Ref<法阵桩子弹>();
  发2 = eng::Ref<法阵桩子弹>();
}

void 法阵线子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // Raising a negative limit to 0 keeps the cast from turning it into a huge size_t.
  if (多重攻击冷却.数量() > static_cast<size_t>(std::max(0, 攻击目标上限))) return;
  eng::Ref<法阵线子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self) return;
  // The flash is skipped when the pool reports too many of them in use, so a line hitting often
  // does not flood the screen.
  if (ResourceHelp* pool = ResourceHelp::Instance(); pool && 怪 && !pool->流落在外上限(k受击光效, n特效上限))
    播放受击光效(怪, k受击光效, 0.5f).Forget();
  if (可叠加) {
    if (cur叠加 < cur叠加上限) ++cur叠加;
    // Worked out from 原始攻击, so steps add up rather than multiply. With 100 base damage, a step of
    // 0.25 and a limit of 4, the first hit deals with 100, the next with 125, and from the fifth
    // on it stays at 200, because the raise comes after the base hit.
    攻击 = static_cast<int>((叠加幅度 * static_cast<float>(cur叠加) + 1) * static_cast<float>(原始攻击));
  }
  const 法阵* w = 专属武器<法阵>();
  if (!w || !w->地网缠绕 || !车) return;
  // A chance of 0 never passes; a chance of 0.25 passes for rolls below 0.25.
  if (eng::Context::Current().random().Range(0.f, 1.f) >= w->地网缠绕概率) return;
  // One hold a dragon at a time: none while any of its carriages has one
  // (asked without gathering the effects: a line hits often).
  if (龙头* head = 车->龙头老大) {
    // One held carriage is enough to refuse the whole dragon; a carriage without a head is asked
    // only about itself.
    for (const 车厢* c : head->龙龙车厢)
      if (c && c->收到的Buff.有(k地网紧固)) return;
  } else if (车->收到的Buff.有(k地网紧固)) {
    return;
  }
  auto hold = BaseBuff::新<紧固Buff>(k地网紧固);
  hold->击退时间 = w->地网缠绕时间;
  hold->紧固冷却时间 = 地网缠绕冷却时间;
  车->AddBuff(hold);
}
