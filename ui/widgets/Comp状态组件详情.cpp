/*
 * Applies a named state to one UI element, with Type choosing which target and fields are used.
 */
#include "ui/widgets/Comp状态组件详情.h"

#include "engine/core/GameObject.h"

void Comp状态组件详情::SetUp(const std::string& key, const eng::Component* owner) {
  switch (Type) {
    case Enum状态组件::Obj:
      // Runs for every key, so a different key hides the object.
      if (eng::GameObject* g = TargetObj.Get(owner)) g->SetActive(key == Key);
      return;
    case Enum状态组件::Image:
      if (key != Key) return;
      if (eng::Image* img = TargetImage.Get(owner)) img->set_sprite(Sprite);
      return;
    case Enum状态组件::Text:
      if (key != Key || !bOutLine) return;
      // Looked up once, then reused while the reference holds.
      if (!outline)
        if (eng::Text* t = Target.Get(owner)) outline = eng::Ref<eng::Outline>(t->GetComponent<eng::Outline>());
      if (outline) outline->effectColor = colorOutLine;
      return;
  }
}

Comp状态组件详情 Comp状态组件详情::ForCopy(const eng::Component& owner) const {
  Comp状态组件详情 c = *this;
  c.Target = 场景引用<eng::Text>::ForCopy(Target, owner);
  c.TargetImage = 场景引用<eng::Image>::ForCopy(TargetImage, owner);
  c.TargetObj = 场景引用<eng::GameObject>::ForCopy(TargetObj, owner);
  // The cached outline belongs to the source's text; keeping it would make the copy recolour the
  // original.
  c.outline = eng::Ref<eng::Outline>();
  return c;
}
