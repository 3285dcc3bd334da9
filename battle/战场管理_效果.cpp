// Battle-wide services that act on every dragon at once: the freeze
// overlay, the random rage burst, the element change, the queue of big
// explosions and the floating damage numbers.

#include <algorithm>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "core/common/Common.h"
#include "core/base_window/动态加载Window组件.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/util/Random.h"

eng::Task<> 战场管理::Set龙减速(bool b) {
  eng::Ref<战场管理> self(this);
  // The flag changes before the art is awaited, so code reading it sees the new state at once,
  // while the overlay follows after loading.
  龙减速 = b;
  if (动态加载Window组件* art = 龙冰冻特效资源.Get(this)) {
    eng::Task<bool> load = art->依次加载资源();
    co_await load;
    if (!self) co_return;
  }
  if (eng::Animator* overlay = 冰冻特效.Get(this)) overlay->SetBool("冰冻", b);
}

eng::Task<> 战场管理::Set龙减速并还原(float time) {
  eng::Ref<战场管理> self(this);
  Set龙减速(true).Forget();
  eng::Task<> wait = Common::异步等待(time);
  co_await wait;
  if (self) Set龙减速(false).Forget();
}

void 战场管理::一头龙申请状态(int type, int 第几条) {
  using S = 龙头::龙头状态;
  const S state = static_cast<S>(type);
  if (state == S::减速) {
    // A head in 加速 other than the asking one blocks the freeze; the asking head's own state is not
    // tested.
    for (龙头* h : all龙头)
      if (h->第n条龙 != 第几条 && h->cur状态 == S::加速) return;
    Set龙减速(true).Forget();
    return;
  }
  bool rage = false, slow = false;
  for (龙头* h : all龙头) {
    rage = rage || h->cur状态 == S::加速;
    slow = slow || h->cur状态 == S::减速;
  }
  // Other requests recompute the overlay from all heads: one in 减速 and none in 加速 turns it on,
  // while one of each turns it off.
  Set龙减速(!rage && slow).Forget();
}

void 战场管理::随机加速() {
  const int r = eng::Context::Current().random().Range(0, 100);
  // Draws 0 to 50 do nothing and 51 to 99 rage, a 49 in 100 chance. One draw decides for all
  // dragons together.
  if (r < 51) return;
  for (龙头* h : all龙头) h->龙头加速("暴怒", 1, 1);
}

void 战场管理::修改龙头属性(属性 对应) {
  for (龙头* h : all龙头)
    if (h->龙配置) h->龙配置->属性 = 对应;
  auto& ui = eng::Seam<战场Ui接口>::Get();
  ui.动画改属性(std::string(cfg::EnumName(对应)));
  ui.更新一次数据();
}

eng::Task<> 战场管理::排队大爆炸(eng::Vec2 携带pos, int key) {
  eng::Ref<战场管理> self(this);
  // emplace leaves an existing entry alone, so a key that is already busy stays true and the
  // request joins its queue. Three requests at once with one key play one after another, 大爆炸间隔
  // apart.
  正在大爆炸.emplace(key, false);
  if (正在大爆炸[key]) {
    大爆炸排全队[key].push_back(携带pos);
    co_return;
  }
  正在大爆炸[key] = true;
  AssetBundle隐藏动效慢慢加载* big = 大爆炸.Get(this);
  eng::SkeletonGraphic* tpl = big ? big->骨骼() : nullptr;
  if (tpl) {
    M1::CompLayer* layer = M1::Window管理器::Instance()->GetLayer(10);
    auto* boom = ResourceHelp::Instance()->F创建<eng::SkeletonGraphic>("专属大爆炸", tpl,
                                                                      layer ? layer->gameObject() : nullptr, false);
    if (boom) {
      boom->transform().set_position(携带pos);
      eng::Ref<eng::GameObject> obj(boom->gameObject());
      // The callback holds a Ref, because the explosion object or the pool may be gone when the
      // animation ends.
      auto back = [obj] {
        if (obj)
          if (ResourceHelp* p = ResourceHelp::Instance()) p->F回收("专属大爆炸", obj.Get(), false);
      };
      Common::骨骼动画完成回调2(*boom, 0, "bao_zha", back, false).Forget();
    }
  }
  eng::Task<> wait = Common::异步等待(大爆炸间隔);
  co_await wait;
  if (!self) co_return;
  // The key must be free before the next request starts, or that request would queue itself again
  // instead of playing.
  正在大爆炸[key] = false;
  auto& queue = 大爆炸排全队[key];
  if (!queue.empty()) {
    // The position is copied before erase, which would invalidate a reference to the front
    // element.
    const eng::Vec2 next = queue.front();
    queue.erase(queue.begin());
    排队大爆炸(next, key).Forget();
  }
}

void 战场管理::车厢爆血(eng::Transform* 车, 车厢* 车厢, int 攻击力, bool 暴击, int 克制) {
  // Both sides name a string, so the carriage's key is passed, not copied.
  static const std::string 无;
  eng::Seam<爆血管理器接口>::Get().GetOne爆血(车, 攻击力, 车厢 ? 车厢->唯一ID : 无, 暴击, 克制, false, 0);
}

// The two unnamed parameters are ignored: the hero's number is passed with false and 0 in their
// places.
void 战场管理::主角爆血(eng::Transform* 车, int 攻击力, bool, int) {
  eng::Seam<爆血管理器接口>::Get().GetOne爆血(车, 攻击力, "主角", false, 0, true, -1);
}
