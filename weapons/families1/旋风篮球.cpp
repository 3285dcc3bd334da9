#include "weapons/families1/旋风篮球.h"

#include "battle/hero/Player.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/篮球.h"

ENG_REGISTER_COMPONENT(旋风篮球)

旋风篮球::旋风篮球(const 旋风篮球& o)
    : 子弹(o),
      持续时间(o.持续时间),
      冷却时间(o.冷却时间),
      火焰特效(场景引用<eng::GameObject>::ForCopy(o.火焰特效, o)),
      火焰伤害间隔(o.火焰伤害间隔),
      all篮球(eng::CopyRefs(o.all篮球, o)) {}

void 旋风篮球::Init() {
  子弹::Init();
  球 = dynamic_cast<篮球*>(我的武器);
  cur允许 = 0;
  for (auto& r : all篮球)
    if (AssetBundle隐藏动效慢慢加载* art = r.Get(this); art && !art->有资源) art->检查资源();
}

void 旋风篮球::子弹运行() {
  Common::冷却触发事件(持续时间, cur允许, [this] { 销毁(); }, true);
  if (已经销毁) {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    return;
  }
  if (球 && 球->主人) transform().set_position(球->主人->transform().position());
}

void 旋风篮球::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<旋风篮球> self(this);
  子弹::子弹打中我(怪, 车);
  if (self && 球) 球->灼烧(this, 车, 火焰特效.Get(this), 火焰伤害间隔);
}
