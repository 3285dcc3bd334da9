#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// What the two ladder rungs (the scene rung and the list-cell rung) share;
// R has the rung's fields.
namespace 爬云细节 {

template <class R>
void 点亮(R& r, float fill, bool lit) {
  for (auto& ref : r.装饰组件)
    if (eng::Image* img = ref.Get(&r)) img->set_fillAmount(fill);
  if (eng::Slider* s = r.主进度.Get(&r)) s->set_value(fill);
  if (eng::GameObject* g = r.最终激活灰色.Get(&r)) g->SetActive(!lit);
  if (eng::GameObject* g = r.最终激活.Get(&r)) g->SetActive(lit);
}

template <class R>
void 写号码(R& r, int i) {
  for (auto* ref : {&r.text1, &r.text2})
    if (eng::Text* t = ref->Get(&r)) t->set_text(std::to_string(i));
}

template <class R>
void 换图标(R& r, const eng::Sprite* icon) {
  for (auto& ref : r.Icon)
    if (eng::Image* img = ref.Get(&r)) img->set_sprite(icon);
}

// The decoration images fill from the bottom of the rung's area to its top
// over 完成时间: each image fills while the sweep is inside its own band.
template <class R>
eng::Tween 开始直到完成(R& r) {
  eng::RectTransform* area = r.整体.Get(&r);
  const float H = area ? area->rect().size().y : 0.f;
  struct 段 {
    eng::Ref<eng::Image> image;
    float start, end;
  };
  std::vector<段> bands;
  for (auto& ref : r.装饰组件) {
    eng::Image* img = ref.Get(&r);
    if (!img || H <= 0) continue;
    auto* rt = img->gameObject()->template GetComponent<eng::RectTransform>();
    const float y = rt ? rt->anchoredPosition().y : 0.f;
    const float h = rt ? rt->rect().size().y : 0.f;
    bands.push_back({eng::Ref<eng::Image>(img), std::max(0.f, y / H), std::min((y + h) / H, 1.f)});
  }
  return eng::Tweens::Float(0.f, 1.f, r.完成时间,
                            [bands](float f) {
                              for (const 段& b : bands) {
                                if (!b.image || f < b.start || f > b.end) continue;
                                // A band of no height is full once reached.
                                const float span = b.end - b.start;
                                b.image->set_fillAmount(span > 0 ? (f - b.start) / span : 1.f);
                              }
                            })
      .SetEase(eng::Ease::Linear)
      .SetUpdate(true);
}

}  // namespace 爬云细节
