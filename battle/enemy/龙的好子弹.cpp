#include "battle/enemy/龙的好子弹.h"

#include <algorithm>

#include "battle/enemy/词条子弹.h"
#include "battle/weapon/Base武器.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(龙的好子弹)

龙的好子弹::龙的好子弹() { 主角子弹 = false; }

龙的好子弹::龙的好子弹(const 龙的好子弹& o)
    : 子弹(o),
      移动时间(o.移动时间),
      左子弹(eng::CopyRefs(o.左子弹, o)),
      随机武器(o.随机武器),
      固定武器(o.固定武器) {}

void 龙的好子弹::Init() {
  子弹::Init();
  // A pooled bullet must not be pulled on by the glide of its last flight.
  if (移动.IsActive()) 移动.Kill(false);
  M1::CompLayer* layer = 我的武器 ? 我的武器->子弹层级.Get() : nullptr;
  auto* area = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  if (!area) return;
  // Corners: lower-left, upper-left, upper-right, lower-right.
  const auto c = area->GetWorldCorners();
  transform().set_position((c[1] + c[2]) * 0.5f);
  const float bottom = (c[0].y + c[3].y) * 0.5f;
  eng::Ref<龙的好子弹> self(this);
  移动 = eng::DOMoveY(transform(), bottom, 移动时间).OnComplete([self] {
    if (self) self->销毁();
  });
}

void 龙的好子弹::销毁() {
  子弹::销毁();
  // Ended some other way than its glide (its weapon let go, the hero took
  // one): the glide stops where it is.
  if (移动.IsActive() && !移动.IsComplete()) 移动.Kill(false);
}

void 龙的好子弹::处理宝箱(宝箱类型 宝箱) {
  准备的词条.clear();
  if (auto* table = 武器词条配置::Instance())
    for (const auto& r : table->GetData()) {
      if (!r) continue;
      const bool listed = std::find(随机武器.begin(), 随机武器.end(), static_cast<武器枚举>(r->专属武器ID)) != 随机武器.end();
      if (r->专属武器ID == 固定武器 || listed) 准备的词条.push_back(r);
    }
  for (auto& ref : 左子弹)
    if (词条子弹* b = ref.Get(this)) b->随机词条(宝箱, 准备的词条);
}

void 龙的好子弹::提前销毁() {
  for (auto& ref : 左子弹)
    if (词条子弹* b = ref.Get(this)) b->禁止触发 = true;
  if (移动.IsActive()) 移动.Kill(false);
  销毁();
}
