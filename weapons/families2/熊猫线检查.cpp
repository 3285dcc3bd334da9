#include "weapons/families2/熊猫线检查.h"

#include <algorithm>
#include <string>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/weapon/子弹.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(熊猫线检查)

熊猫线检查::熊猫线检查(const 熊猫线检查& o)
    : Component(o),
      触发(场景引用<eng::BoxCollider2D>::ForCopy(o.触发, o)),
      原点(场景引用<eng::GameObject>::ForCopy(o.原点, o)) {}

void 熊猫线检查::Setup(float dis, std::function<void(std::vector<车厢*>)> call) {
  车s.clear();
  const eng::GameObject* o = 原点.Get(this);
  pos = o ? o->transform().position() : transform().position();
  if (eng::BoxCollider2D* box = 触发.Get(this)) {
    box->size = {10, dis};
    box->offset = {0, dis * 0.5f};
  }
  gameObject()->SetActive(true);
  检查(eng::Ref<熊猫线检查>(this), std::move(call), ++代_).Forget();
}

eng::Task<> 熊猫线检查::检查(eng::Ref<熊猫线检查> self, std::function<void(std::vector<车厢*>)> call, uint32_t 代) {
  eng::Task<> w = Common::异步等待(0.1f);
  co_await w;
  if (!self || self->代_ != 代) co_return;
  if (eng::Log::GetLevel() <= eng::LogLevel::Info) eng::Log::Info("检查到车厢 = " + std::to_string(self->车s.size()));
  // Nearest first, ties in the order they were met: sorted where they stand
  // (the next Setup starts the list afresh), by insertion, as a line crosses
  // a few dozen carriages at most and a stable sort would take a buffer.
  auto& seen = self->车s;
  for (size_t i = 1; i < seen.size(); ++i)
    for (size_t j = i; j > 0 && seen[j].second < seen[j - 1].second; --j) std::swap(seen[j], seen[j - 1]);
  std::vector<车厢*> out;
  out.reserve(seen.size());
  // Carriages that are gone by now are left out.
  for (const auto& [h, d] : seen)
    if (车厢* c = h.Get()) out.push_back(c);
  if (call) call(std::move(out));
}

void 熊猫线检查::OnTriggerEnter2D(eng::Collider2D* other) {
  小怪列车* s = 子弹::ChangeTo车厢(other);
  if (!s) return;
  const eng::Image* look = s->动画形象.Get(s);
  车厢* c = s->车厢归属;
  if (!look || !c) return;
  if (std::any_of(车s.begin(), 车s.end(), [c](const auto& e) { return e.first.Is(c); })) return;
  车s.emplace_back(车厢句柄(c), (look->transform().position() - pos).Length());
}
