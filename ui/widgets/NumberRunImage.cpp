/*
 * Looks up a key's number in the list and puts the strip back at its origin.
 */
#include "ui/widgets/NumberRunImage.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(NumberRunImage)

NumberRunImage::NumberRunImage(const NumberRunImage& o)
    : eng::Component(o),
      PerMove(o.PerMove),
      moveTime(o.moveTime),
      Rect(场景引用<eng::RectTransform>::ForCopy(o.Rect, o)),
      cur(o.cur),
      Target(o.Target) {
  // Object references are rebuilt for the copy; key and value are taken as they are.
  for (const auto& e : o.ListZi) ListZi.push_back({e.t1, 场景引用<eng::GameObject>::ForCopy(e.t2, o), e.t3});
}

void NumberRunImage::SetUp(const std::string& key) {
  cur = Target = 0;
  for (const auto& e : ListZi) {
    if (e.t1 != key) continue;
    cur = Target = e.t3;
    // With duplicate keys the first entry wins.
    break;
  }
  pos = {0, 0};
  if (eng::RectTransform* r = Rect.Get(this)) r->set_anchoredPosition({0, 0});
}
