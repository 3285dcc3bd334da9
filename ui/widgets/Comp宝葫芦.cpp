/*
 * Shows one gourd kind in its held or not-held look and switches its selection parts. SetUp stores
 * the held count in cur拥有, and 选中葫芦 reads it to decide on the animator and the not-held part.
 * SetUp writes that part without regard to selection, so the selection has to be applied after it.
 */
#include "ui/widgets/Comp宝葫芦.h"

#include <algorithm>
#include <string>

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp宝葫芦)

Comp宝葫芦::Comp宝葫芦(const Comp宝葫芦& o)
    : eng::Component(o),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      Icon灰色(场景引用<eng::Image>::ForCopy(o.Icon灰色, o)),
      数量(场景引用<eng::Text>::ForCopy(o.数量, o)),
      NameText(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.NameText, o)),
      葫芦Ani(场景引用<eng::Animator>::ForCopy(o.葫芦Ani, o)),
      没葫芦(场景引用<eng::GameObject>::ForCopy(o.没葫芦, o)),
      有葫芦(场景引用<eng::GameObject>::ForCopy(o.有葫芦, o)),
      葫芦动画(场景引用<eng::SkeletonGraphic>::ForCopy(o.葫芦动画, o)),
      葫芦动画加载(场景引用<AssetBundle隐藏动效慢慢加载>::ForCopy(o.葫芦动画加载, o)),
      选中(eng::CopyRefs(o.选中, o)),
      cur拥有(o.cur拥有) {}

void Comp宝葫芦::SetUp(const 葫芦Data& variable, int 拥有) {
  cur拥有 = 拥有;
  const eng::Sprite* pic = variable.Icon.get();
  if (eng::Image* i = Icon.Get(this); i && pic) i->set_sprite(pic);
  if (eng::Image* i = Icon灰色.Get(this); i && pic) i->set_sprite(pic);
  eng::Image* icon = Icon.Get(this);
  if (AssetBundle隐藏动效慢慢加载* loader = 葫芦动画加载.Get(this)) {
    // The idle animation is named after the skeleton: "abc" gives "abc_idle".
    const std::string anim = variable.骨骼 + "_idle";
    if (loader->有资源) {
      if (eng::SkeletonGraphic* sk = loader->骨骼()) Common::骨骼动画(*sk, anim, 0, true);
    } else {
      eng::Ref<AssetBundle隐藏动效慢慢加载> ref(loader);
      // Set before the check starts, so the callback is in place even if the resource turns up at
      // once. It holds a Ref because the loader may be gone when the load ends.
      loader->检查资源后 = [ref, anim] {
        if (!ref) return;
        if (eng::SkeletonGraphic* sk = ref->骨骼()) Common::骨骼动画(*sk, anim, 0, true);
      };
      loader->检查资源();
    }
    // With a loader the flat picture stays hidden, also while the skeleton is still loading.
    if (icon) icon->gameObject()->SetActive(false);
  } else if (icon) {
    icon->gameObject()->SetActive(true);
  }
  // With a limit of 5 and 8 held the label reads 5, while cur拥有 keeps 8.
  if (eng::Text* t = 数量.Get(this)) t->set_text(std::to_string(std::min(variable.数量上限, 拥有)));
  if (auto* name = NameText.Get(this)) {
    name->Set词条ID(variable.名字);
    name->刷新();
  }
  if (eng::GameObject* g = 没葫芦.Get(this)) g->SetActive(拥有 == 0);
  if (eng::GameObject* g = 有葫芦.Get(this)) g->SetActive(拥有 > 0);
  if (eng::Image* grey = Icon灰色.Get(this)) grey->gameObject()->SetActive(拥有 <= 0);
}

void Comp宝葫芦::选中葫芦(bool b) {
  for (auto& s : 选中)
    if (eng::GameObject* g = s.Get(this)) g->SetActive(b);
  eng::Animator* ani = 葫芦Ani.Get(this);
  eng::GameObject* none = 没葫芦.Get(this);
  // Selecting hides the not-held part even for a gourd the player lacks; deselecting brings it
  // back when cur拥有 is 0 or less.
  if (b) {
    if (none) none->SetActive(false);
    if (ani) ani->set_enabled(cur拥有 > 0);
  } else {
    if (none) none->SetActive(cur拥有 <= 0);
    if (ani) ani->set_enabled(false);
  }
}
