/*
 * Fills a small widget with a dragon's portrait, element text and attack, either at once or after
 * loading the portrait, and swaps the element text in a scale animation. The asynchronous path
 * ends in the same SetUp as the direct one. A part that is not set is skipped.
 */
#include "battle/dragon/龙头像和属性.h"

#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(龙头像和属性)

龙头像和属性::龙头像和属性(const 龙头像和属性& o)
    : eng::Component(o),
      龙头图标(场景引用<eng::Image>::ForCopy(o.龙头图标, o)),
      龙当前属性(场景引用<eng::Text>::ForCopy(o.龙当前属性, o)),
      attack(场景引用<eng::Text>::ForCopy(o.attack, o)),
      ShowAttack(场景引用<eng::GameObject>::ForCopy(o.ShowAttack, o)) {}

void 龙头像和属性::SetUp(const eng::Sprite* 头像, const std::string& 属性, int atk) {
  if (eng::Image* icon = 龙头图标.Get(this)) icon->set_sprite(头像);
  if (eng::Text* t = 龙当前属性.Get(this)) t->set_text(属性);
  if (eng::Text* a = attack.Get(this)) a->set_text(std::to_string(atk));
  if (eng::GameObject* show = ShowAttack.Get(this))
    if (战场管理* b = 战场管理::GetInstance()) show->SetActive(b->CurLevel < 10000);
}

eng::Task<> 龙头像和属性::asyncSetUp(std::shared_ptr<龙Data> d) {
  // An inactive widget is left alone, since the end of the load would otherwise switch it on.
  if (!d || !gameObject()->activeInHierarchy()) co_return;
  eng::Ref<龙头像和属性> self(this);
  gameObject()->SetActive(false);
  eng::Task<const eng::Sprite*> load = d->Get龙头Icon();
  const eng::Sprite* icon = co_await load;
  // The widget may have been destroyed during the load.
  if (!self) co_return;
  gameObject()->SetActive(true);
  SetUp(icon, std::string(cfg::EnumName(d->属性)), d->攻击力);
}

void 龙头像和属性::动画换属性(const std::string& 属性) {
  eng::Ref<龙头像和属性> self(this);
  eng::Sequence s = eng::Sequence::Create();
  s.Append(eng::DOScale(transform(), 0.f, 0.5f));
  // The text changes while the scale is 0, so the swap is not seen.
  s.AppendCallback([self, 属性] {
    if (!self) return;
    if (eng::Text* t = self->龙当前属性.Get(self.Get())) t->set_text(属性);
  });
  s.Append(eng::DOScale(transform(), 1.f, 0.5f));
}
