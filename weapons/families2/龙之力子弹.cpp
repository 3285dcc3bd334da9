/*
 * Flies a dragon whose body pieces belong to its own prefab and follow its recorded path. While it
 * is live, each run moves it, places the pieces, finds a target and turns toward it; once 已经销毁 is
 * set, the same entry point makes it circle the hero instead. Reaching the end of the flight time
 * does not end it here but calls 回收重创建. Small dragons skip that clock and end with their parent.
 */
#include "weapons/families2/龙之力子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/燃烧助手.h"
#include "weapons/families2/龙之力.h"

ENG_REGISTER_COMPONENT(龙之力子弹)

namespace {
constexpr const char* k黑炎 = "龙之力黑炎";
}  // namespace

// CopyRefs and ForCopy get the source object along with its references to pieces, effect and
// picture; target, path and small dragons are left out.
龙之力子弹::龙之力子弹(const 龙之力子弹& o)
    : 子弹(o),
      子龙a(eng::CopyRefs(o.子龙a, o)),
      跟随间隔(o.跟随间隔),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)),
      内8Size(o.内8Size),
      内8X(o.内8X),
      内8Y(o.内8Y),
      转向偏移(o.转向偏移),
      动画形象(场景引用<eng::RectTransform>::ForCopy(o.动画形象, o)) {}

void 龙之力子弹::Init() {
  子弹::Init();
  穿透 = 999999;
  触发分裂 = false;
  // Small dragons of an earlier flight are not ended here.
  子龙.clear();
  V3s.clear();
  小龙 = false;
  cur转弯时间 = 0;
  目标 = nullptr;
  // Pieces stay hidden until the new path is long enough, so none shows at a place from the last
  // flight.
  for (auto& r : 子龙a)
    if (eng::RectTransform* p = r.Get(this)) p->gameObject()->SetActive(false);
}

void 龙之力子弹::寻找目标() {
  战场管理* field = 战场管理::GetInstance();
  龙头* head = field ? field->随机一个头() : nullptr;
  if (!head) return;
  std::vector<小怪列车*> hits;
  // Takes the segments of one random head, without tails and without those whose 范围 is missing or
  // inactive. When none is left, 目标 keeps its value and the next run can try again.
  for (小怪列车* s : head->all列车s) {
    if (!s || dynamic_cast<龙尾*>(s)) continue;
    const eng::GameObject* area = s->范围.Get(s);
    if (area && area->activeInHierarchy()) hits.push_back(s);
  }
  if (hits.empty()) return;
  目标 = hits[static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(hits.size())))];
}

void 龙之力子弹::Rotate() {
  if (小怪列车* t = 目标.Get(); t && eng::Context::Current().time().timeScale() > 0) {
    const auto [reached, left] = Common::旋转找目标换方向百分比(t->transform().position(), transform(), 转弯时间1,
                                                                转弯时间2, 转弯相反, 满转弯时间, cur转弯时间);
    (void)left;
    if (reached) 转弯相反 = 2;
  }
  // Runs without a target and during a pause too, so the picture keeps matching the rotation.
  检查动画形象方向(transform().localRotation());
}

// Mirrors the picture with a margin around the turning points, so small swings do not flip it back
// and forth. With 转向偏移 10, a mirrored picture turns back at angles from 10 up to 170, an
// unmirrored one flips above -170 up to -10, and between -10 and 10 both stay. The other ranges
// cover angles given a full turn away.
void 龙之力子弹::检查动画形象方向(float z) {
  eng::RectTransform* pic = 动画形象.Get(this);
  const float a = 转向偏移;
  if (cur向左) {
    if ((z < -180 - a && z >= a - 360) || (z >= a && z < 180 - a)) {
      // Only the sign of x is meant to vary, so x becomes exactly 1 or -1 and y is kept.
      if (pic) pic->set_localScale({1, pic->localScale().y});
      cur向左 = false;
    }
  } else if ((z > a - 180 && z <= -a) || (z > 180 + a && z < 360)) {
    if (pic) pic->set_localScale({-1, pic->localScale().y});
    cur向左 = true;
  }
}

void 龙之力子弹::绕主角() {
  const 战场管理* field = 战场管理::GetInstance();
  const Player* hero = field ? field->主角.Get(field) : nullptr;
  if (!hero) return;
  const eng::Vec2 p = Common::内8运动坐标(销毁时间, hero->transform().position(), 内8Size, 内8X, 内8Y, 1);
  Common::旋转找目标换方向Local(p, transform(), 360, 360, 0, 1, cur转弯时间);
  检查动画形象方向(transform().localRotation());
  // The step is per run and scaled by the time scale alone, so a pause gives 0 and the dragon
  // stands still.
  const float step = 速度 * eng::Context::Current().time().timeScale();
  const eng::Vec2 d = p - transform().position();
  const float len = d.Length();
  // Moves at most one step toward the curve point: with a step of 5 and a distance of 20 it covers
  // a quarter, with a distance of 3 it lands on the point.
  transform().set_position(len > step && len > 0 ? transform().position() + d * (step / len) : p);
}

void 龙之力子弹::子弹运行() {
  if (已经销毁) {
    绕主角();
    return;
  }
  eng::Ref<龙之力子弹> self(this);
  子弹::子弹运行();
  if (!self || 已经销毁) return;
  V3s.push_back(transform().position());
  int idx = static_cast<int>(V3s.size()) - 1;
  for (auto& r : 子龙a) {
    // A piece needs more than one full gap of records before it: with a gap of 20 the first
    // appears at the 22nd record.
    if (跟随间隔 >= idx) break;
    idx -= 跟随间隔;
    if (eng::RectTransform* p = r.Get(this)) {
      p->gameObject()->transform().set_position(V3s[static_cast<size_t>(idx)]);
      if (!p->gameObject()->activeSelf()) p->gameObject()->SetActive(true);
    }
    if (idx <= 0) break;
  }
  // Trimming has to follow the placing. With three pieces and a gap of 20 the last one needs 62
  // records, while 61 are kept between runs.
  if (V3s.size() > static_cast<size_t>(跟随间隔) * 子龙a.size() + 1) V3s.pop_front();
  小怪列车* t = 目标.Get();
  if (!t || !t->gameObject()->activeInHierarchy()) {
    cur转弯时间 = 0;
    if (转弯相反 != -1) 转弯相反 = 转弯相反 == 2 ? -1 : eng::Context::Current().random().Range(0, 2);
    寻找目标();
  }
  Rotate();
  if (小龙) return;
  if (cur运行 < 冷却时间) {
    cur运行 += eng::Context::Current().time().deltaTime();
    // Without a callback the clock ends nothing here.
    if (cur运行 >= 冷却时间 && 回收重创建) 回收重创建(this);
  }
}

void 龙之力子弹::放下目标() {
  目标 = nullptr;
  cur转弯时间 = 0;
  转弯相反 = eng::Context::Current().random().Range(0, 2);
}

void 龙之力子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<龙之力子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  // Dropping the target lets the next run choose another one instead of turning back to the same
  // segment.
  if (小怪列车* t = 目标.Get(); t && t->车厢归属 == 车) 放下目标();
  龙之力* w = 专属武器<龙之力>();
  if (w && w->黑龙 && 携带火焰特效.Get(this))
    燃烧助手::灼烧(*this, 车, k黑炎, static_cast<float>(w->Get黑龙灼烧伤害()), w->黑龙灼烧时间, 攻击间隔,
                   携带火焰特效.Get(this), false);
  if (!self || 已经销毁 || !w) return;
  子弹触发分裂<龙之力子弹>(w->Get子弹路径(), 怪, 车);
}

void 龙之力子弹::子弹触发但冷却没打中(小怪列车* 小怪) {
  子弹::子弹触发但冷却没打中(小怪);
  小怪列车* t = 目标.Get();
  // A touch that did not count as a hit also drops the target if it was on the target's carriage.
  // The null test keeps two segments without a carriage from matching.
  if (t && 小怪 && t->车厢归属 && t->车厢归属 == 小怪->车厢归属) 放下目标();
}

子弹* 龙之力子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  auto* d = dynamic_cast<龙之力子弹*>(b);
  if (!d) return b;
  d->攻击 = 分裂数量 > 0 ? 攻击 / 分裂数量 : 攻击;
  d->transform().set_localScale(transform().localScale() * 0.7f);
  // Has to follow the base call, since Init clears the flag.
  d->小龙 = true;
  子龙.emplace_back(eng::Ref<龙之力子弹>(d), d->唯一ID);
  return b;
}

void 龙之力子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  // The id check spares a pooled dragon that has since started another flight. The list itself is
  // emptied by the next Init.
  for (auto& [ref, id] : 子龙)
    if (龙之力子弹* d = ref.Get(); d && d->唯一ID == id && !d->已经销毁) d->销毁();
}
