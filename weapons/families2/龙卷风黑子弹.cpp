/*
 * Moves a black whirlwind itself, frame by frame, toward either a segment or a field point. 更换目标
 * chooses the goal when the timer runs out, when the goal is lost or when it is about to be
 * reached. Hits split the bullet into 龙卷风子弹 pieces and may call lightning, with 雷电冷却 shared
 * between the hit, which sets it, and 子弹运行, which clears it.
 */
#include "weapons/families2/龙卷风黑子弹.h"

#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/雷霆之力子弹.h"
#include "weapons/families2/龙卷风.h"
#include "weapons/families2/龙卷风子弹.h"

ENG_REGISTER_COMPONENT(龙卷风黑子弹)

龙卷风黑子弹::龙卷风黑子弹(const 龙卷风黑子弹& o)
    : 子弹(o),
      雷霆巨力速度(o.雷霆巨力速度),
      呆多久(o.呆多久),
      形象(场景引用<eng::RectTransform>::ForCopy(o.形象, o)),
      出现雷霆间隔(o.出现雷霆间隔),
      几秒跟换目标(o.几秒跟换目标),
      找小怪权重(o.找小怪权重),
      找空地权重(o.找空地权重) {}

void 龙卷风黑子弹::Init() {
  子弹::Init();
  穿透 = 999999;
  cur运行 = 0;
  cur存活 = 0;
  cur几秒 = 0;
  cur出现雷霆间隔 = 0;
  雷电冷却 = false;
  目标 = nullptr;
  空地目标.reset();
}

void 龙卷风黑子弹::扶正形象() {
  if (eng::RectTransform* look = 形象.Get(this)) Common::抵消父节点角度(look->transform());
}

小怪列车* 龙卷风黑子弹::活目标() const {
  小怪列车* m = 目标.Get();
  // An inactive segment counts as no target, so the next frame finds no goal and picks again.
  return m && m->gameObject()->activeInHierarchy() ? m : nullptr;
}

void 龙卷风黑子弹::子弹运行() {
  Common::冷却触发事件(几秒跟换目标, cur几秒, [this] { 更换目标(); }, true);
  // The step is a distance per call, not per second: speed 0.1 at time scale 2 moves 0.2, and at
  // scale 0 the bullet stands still.
  const float step = 雷霆巨力速度 * eng::Context::Current().time().timeScale();
  const eng::Vec2 at = transform().position();
  auto goal = [this]() -> std::optional<eng::Vec2> {
    if (小怪列车* m = 活目标()) return m->transform().position();
    return 空地目标;
  };
  std::optional<eng::Vec2> g = goal();
  if (!g) {
    更换目标();
  } else if (step >= (*g - at).Length()) {
    // Picking again one step before arrival keeps the bullet from stopping there; the move below
    // already heads for the new goal.
    更换目标();
  }
  if (std::optional<eng::Vec2> to = goal()) {
    const eng::Vec2 d = *to - at;
    const float len = d.Length();
    // Lands exactly on a goal nearer than one step, so it cannot overshoot and swing back.
    if (step >= len) transform().set_position(*to);
    else if (len > 0) transform().set_position(at + d * (step / len));
  }
  Common::冷却触发事件(呆多久, cur存活, [this] { 销毁(); }, true);
  // The lifetime callback may just have destroyed the bullet; its lightning timer must not run on.
  if (已经销毁) return;
  if (雷电冷却) Common::冷却触发事件(出现雷霆间隔, cur出现雷霆间隔, [this] { 雷电冷却 = false; }, true);
}

void 龙卷风黑子弹::更换目标() {
  auto& rnd = eng::Context::Current().random();
  if (转弯相反 != -1) 转弯相反 = 转弯相反 == 2 ? -1 : rnd.Range(0, 2);
  // A goal chosen early, on arrival, still gets the full 几秒跟换目标. Clearing both goals below keeps a
  // segment and a point from being set together.
  cur几秒 = 0;
  目标 = nullptr;
  空地目标.reset();
  const int total = 找小怪权重 + 找空地权重;
  const int r = total > 0 ? rnd.Range(0, total) : 0;
  // With weights 50 and 50, r below 50 takes a segment and the rest a field point. With both 0, r
  // is 0 and the test fails, so a point is taken.
  if (r < 找小怪权重) {
    寻找目标();
  } else if (我的武器 && 我的武器->子弹层级) {
    空地目标 = Common::获得范围内的随机坐标(我的武器->子弹层级->gameObject()->GetComponent<eng::RectTransform>());
  }
}

void 龙卷风黑子弹::寻找目标() {
  战场管理* b = 战场管理::GetInstance();
  // The head is drawn first and the segment second, so a segment of a short dragon is likelier to
  // be picked than one of a long dragon.
  龙头* head = b ? b->随机一个头() : nullptr;
  if (!head) return;
  // The bullet's own list, kept for its capacity: it picks again every few seconds.
  std::vector<小怪列车*>& live = 候选_;
  // The raw pointers hold only within one pick, so leftovers are dropped before anything is read.
  live.clear();
  for (小怪列车* s : head->all列车s) {
    if (!s || dynamic_cast<龙尾*>(s)) continue;
    const eng::GameObject* area = s->范围.Get(s);
    if (area && area->activeSelf()) live.push_back(s);
  }
  if (!live.empty()) 目标 = live[static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(live.size())))];
}

void 龙卷风黑子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<龙卷风黑子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self) return;
  子弹触发分裂<龙卷风子弹>(龙卷风::Get反射黑子弹路径(), 怪, 车, 0);
  // The split can end the bullet as well, hence the second test of self before its members are
  // used.
  if (!self || 雷电冷却) return;
  出现雷霆处理(怪);
  雷电冷却 = true;
  cur出现雷霆间隔 = 0;
}

子弹* 龙卷风黑子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  if (auto* w = 专属武器<龙卷风>()) b->攻击 = w->Get龙卷小风攻击力();
  b->反弹次数 = 0;
  if (auto* small = dynamic_cast<龙卷风子弹*>(b)) small->扶正形象();
  return b;
}

void 龙卷风黑子弹::出现雷霆处理(小怪列车* 怪) {
  auto* w = 专属武器<龙卷风>();
  if (!w || !怪) return;
  auto* s = w->创建并初始化子弹<雷霆之力子弹>(龙卷风::Get雷霆之力子弹路径(), false);
  // A strike already destroyed on creation is left alone.
  if (!s || s->已经销毁) return;
  s->攻击 = w->Get雷霆之力攻击();
  const eng::Image* look = 怪->动画形象.Get(怪);
  s->transform().set_position(look && look->rectTransform() ? Common::获得范围内的随机坐标(look->rectTransform())
                                                            : 怪->transform().position());
  s->transform().set_rotation(0);
}
