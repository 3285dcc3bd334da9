/*
 * Drives a beast unit that walks, listens for heads and trains inside its own rectangle, and
 * breathes fire when its cooldown fills. Each 子弹运行 first acts on the near lists left by the
 * previous run, then refreshes them. Two rectangles matter: the bullet layer limits what may be
 * walked to, the unit's own decides what is near. 神兽喷火处理 waits in the middle of a breath and 销毁
 * waits for the death animation, so both hold a Ref to the unit and check it afterwards; 角色存活 is
 * what stops a dying unit from acting.
 */
#include "weapons/families2/神兽带人子弹.h"

#include <algorithm>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/神兽2代.h"
#include "weapons/families2/神兽喷火子弹.h"

ENG_REGISTER_COMPONENT(神兽带人子弹)

namespace {
bool 在内(eng::Image* img, eng::RectTransform* area) {
  eng::RectTransform* r = img ? img->rectTransform() : nullptr;
  return r && area && Common::是否在Image范围内(*r, *area);
}
}  // namespace

eng::RectTransform* 神兽带人子弹::区域() const {
  M1::CompLayer* l = 我的武器 ? 我的武器->子弹层级.Get() : nullptr;
  return l ? l->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

void 神兽带人子弹::循环(const std::string& name) {
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) Common::骨骼动画(*sk, name, 0, true);
}

void 神兽带人子弹::Init() {
  子弹::Init();
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) sk->ClearState();
  循环("move");
  爷爷武器 = 专属武器<神兽2代>();
  if (const 武器Data* row = 我的武器 ? 我的武器->MyData() : nullptr) {
    喷火时间 = static_cast<float>(row->参数3) / 100.f;
    // The timer restarts as a breath begins, so the flame's own time is added: a 参数1 of 300,
    // factor 1 and a 参数3 of 100 give 3 + 1 = 4, and the first count starts at 3.8.
    喷火冷却 = 我的武器->喷火间隔减速 * static_cast<float>(row->参数1) / 100.f + 喷火时间;
  }
  if (我的武器 && 我的武器->主人) lastPos = 我的武器->主人->transform().position();
  cur冷却 = 喷火冷却 - 0.2f;
  角色存活 = true;
  监听列车.clear();
  监听龙头 = {};
  小怪目标 = {};
  重新找目标();
}

void 神兽带人子弹::重新找目标() {
  目标 = {};
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  // Takes the first head in list order inside the bullet layer, not the nearest. Runs at Init and
  // again when a flame that has this unit as its 哥哥 ends.
  for (龙头* h : b->all龙头)
    if (在内(h->龙头形象.Get(h), 区域())) {
      目标 = eng::Ref<龙头>(h);
      return;
    }
}

void 神兽带人子弹::子弹运行() {
  if (!角色存活) return;
  战场管理* b = 战场管理::GetInstance();
  if (!b || !爷爷武器) return;
  eng::RectTransform* area = 区域();
  // While this holds, neither the walk nor the cooldown advances, but the near lists below are
  // still refreshed.
  if (!爷爷武器->正在喷火中()) {
    if (附近有人()) {
      if (cur冷却 < 喷火冷却 && state == "move") {
        循环("idle");
        state = "idle";
      }
      Common::冷却触发事件(喷火冷却, cur冷却, [this] { 神兽喷火处理().Forget(); }, false);
      // Giving up the head here means that the walk afterwards goes for trains until 重新找目标 finds a
      // head again.
      目标 = {};
    } else {
      const float f = 爷爷武器->Get移动距离();
      if (目标 && 在内(目标->龙头形象.Get(目标.Get()), area)) {
        小怪目标 = {};
        向目标移动(f);
      } else if (!目标 && !小怪目标) {
        // The nearest train is sought just when none is held; the one found is kept until it is
        // gone or its picture leaves the bullet layer.
        小怪目标 = eng::Ref<小怪列车>(b->找最近的目标(
            [area](小怪列车* s) { return 在内(s->动画形象.Get(s), area); }, &transform()));
        if (小怪目标) 向小怪列车移动(f);
      } else if (小怪目标) {
        向小怪列车移动(f);
      }
    }
  }
  eng::RectTransform* mine = 矩形();
  if (!监听龙头) {
    for (龙头* h : b->all龙头)
      if (在内(h->龙头形象.Get(h), mine)) {
        监听龙头 = eng::Ref<龙头>(h);
        break;
      }
  } else if (!在内(监听龙头->龙头形象.Get(监听龙头.Get()), mine)) {
    监听龙头 = {};
  }
  if (小怪目标 && !在内(小怪目标->动画形象.Get(小怪目标.Get()), area)) 小怪目标 = {};
  std::erase_if(监听列车, [mine](const eng::Ref<小怪列车>& s) { return !s || !在内(s->动画形象.Get(s.Get()), mine); });
  for (龙头* h : b->all龙头)
    for (小怪列车* s : h->all列车s)
      if (s->车厢归属 && 在内(s->动画形象.Get(s), mine) &&
          std::none_of(监听列车.begin(), 监听列车.end(), [s](const eng::Ref<小怪列车>& r) { return r.Get() == s; }))
        监听列车.emplace_back(s);
}

void 神兽带人子弹::走向(eng::Vec2 to, float f, bool head) {
  const eng::Vec2 at = transform().position();
  const eng::Vec2 d = to - at;
  // Less than a step away is arrival: the unit stays put, and a head walked to is noted as near,
  // to be checked against the unit's rectangle later in the same run.
  if (f > d.Length()) {
    这次不移动了 = true;
    if (head && !监听龙头) 监听龙头 = 目标;
    return;
  }
  transform().set_position(at + d * (f / d.Length()));
  确认方向();
}

void 神兽带人子弹::向目标移动(float f) {
  if (龙头* h = 目标.Get()) {
    eng::Image* img = h->龙头形象.Get(h);
    走向(img ? img->transform().position() : h->transform().position(), f, true);
  }
}

void 神兽带人子弹::向小怪列车移动(float f) {
  if (小怪列车* s = 小怪目标.Get()) 走向(s->transform().position(), f, false);
}

void 神兽带人子弹::确认方向() {
  const eng::Vec2 at = transform().position();
  const eng::Vec2 s = transform().localScale();
  transform().set_localScale({(at.x > lastPos.x ? -1.f : 1.f) * std::abs(s.x), s.y});
  // The squared limit 1e-10 means a move of 0.00001. The animation is restarted on a change of
  // state alone, so a steady walk keeps its loop running.
  const bool moved = (at - lastPos).SqrLength() >= 1e-10f;
  if (state == "idle" && moved) {
    循环("move");
    state = "move";
  } else if (state == "move" && !moved) {
    循环("idle");
    state = "idle";
  }
  lastPos = at;
}

eng::Task<> 神兽带人子弹::神兽喷火处理() {
  if (!爷爷武器) co_return;
  const int count = 爷爷武器->火焰数量;
  喷火目标 = 监听列车.empty() ? eng::Ref<小怪列车>() : 监听列车.front();
  if (!喷火目标) co_return;
  // Cleared before the wait, so the delay counts toward the next cooldown and the breath is not
  // started twice.
  cur冷却 = 0;
  eng::Ref<神兽带人子弹> self(this);
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this))
    Common::骨骼动画完成回调2(*sk, 1, "attack", [self] {
      if (!self) return;
      self->state = "idle";
      self->循环("idle");
    }, false).Forget();
  co_await eng::WaitSeconds(f喷火延迟);
  // The unit may have died or gone during the delay, so from here on it is reached through self.
  if (!self || !self->角色存活) co_return;
  for (int i = 0; i < count; ++i) self->喷火3(i);
}

void 神兽带人子弹::喷火3(int index) {
  eng::GameObject* muzzle = gameObject()->FindChild("枪口" + std::to_string(index));
  if (!muzzle) {
    eng::Log::Error("枪口数量不够==" + std::to_string(index));
    return;
  }
  神兽喷火子弹* f = 爷爷武器 ? 爷爷武器->发射一把剑(this) : nullptr;
  if (!f) return;
  f->穿透 = 999999;
  f->喷火时长 = 喷火时间;
  f->开始喷火();
  // Parented to the muzzle, the flame moves and turns with the unit; the zeroed local position and
  // rotation line it up.
  f->gameObject()->SetParent(muzzle, false);
  f->transform().set_localPosition({0, 0});
  f->transform().set_localRotation(0);
}

void 神兽带人子弹::销毁() {
  if (!角色存活 || 已经销毁) return;
  // Set at once, while 子弹::销毁 waits for the end of "die": it blocks a second call, ends 子弹运行 and
  // cancels a breath still in its delay.
  角色存活 = false;
  eng::Ref<神兽带人子弹> self(this);
  auto end = [self] {
    if (!self) return;
    if (self->爷爷武器) self->爷爷武器->一起销毁();
    self->子弹::销毁();
  };
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  if (!sk) {
    end();
    return;
  }
  Common::骨骼动画完成回调2(*sk, 1, "die", end, false).Forget();
  // Starts "die" at 死亡跳帧 seconds in, skipping its opening.
  if (eng::AnimationState* st = sk->AnimationState())
    if (auto e = st->GetCurrent(1)) e->set_trackTime(死亡跳帧);
}
