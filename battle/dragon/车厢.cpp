#include "battle/dragon/车厢.h"

#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/hero/小怪.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(车厢)

车厢::车厢(const 车厢& o)
    : eng::Component(o),
      容量(o.容量),
      Max碰撞(o.Max碰撞),
      爆炸(场景引用<eng::SkeletonGraphic>::ForCopy(o.爆炸, o)),
      爆炸间隔(o.爆炸间隔),
      受伤最大值(o.受伤最大值),
      池键(o.池键) {
  接口_.self = this;
}

void 车厢::Awake() { 接口_.self = this; }

// Effects still held when the scene goes must not reach back into it.
void 车厢::OnDestroy() { 收到的Buff.丢弃(); }

void 车厢::AddBuff(std::shared_ptr<BaseBuff> b) {
  if (!b) return;
  std::shared_ptr<BaseBuff> keep = b;
  收到的Buff.加入(std::move(b));
  keep->车 = this;
  keep->记日志("added");
  keep->处理特效();
}

int 车厢::剩余空位() const { return 死亡() ? 0 : 容量 - static_cast<int>(All小怪.size()); }

属性 车厢::Get属性() const {
  return 龙头老大 && 龙头老大->龙配置 ? 龙头老大->龙配置->属性 : 属性::普;
}

龙身外观 车厢::车身Icon() const { return curData ? curData->GetIcon(LoongState) : 龙身外观{nullptr, nullptr, -1}; }

小怪列车* 车厢::携带车() const {
  for (小怪列车* s : All小怪)
    if (s->是否有携带()) return s;
  return nullptr;
}

void 车厢::携带(std::shared_ptr<龙车厢Data> 车厢数据) {
  接口_.self = this;
  curData = std::move(车厢数据);
  战场管理* b = 战场管理::GetInstance();
  if (curData) 生命 = b && b->Cur关卡Data ? curData->Get血量(*b->Cur关卡Data) : curData->生命值;
  cur生命 = 生命;
  if (b)
    for (const auto& a : b->学习的开局词条)
      if (a && a->Get词条类型() == 词条类别::降低龙血量)
        cur生命 = static_cast<int>((1 - static_cast<float>(a->参数1) / 100.f) * static_cast<float>(cur生命));
  平均分配.clear();
  // A carriage of no places has no hit areas to spread.
  if (容量 <= 0) {
    eng::Log::Error("车厢容量必须大于0: " + std::to_string(容量));
    return;
  }
  平均分配 = Common::DistributeObjects_PingJunFeiPei(std::max(0, Max碰撞), 容量);
}

void 车厢::Add小怪(小怪列车* 怪) {
  if (!怪) return;
  const size_t index = All小怪.size();
  const bool on = index < 平均分配.size() && 平均分配[index] > 0;
  if (eng::GameObject* area = 怪->范围.Get(怪)) area->SetActive(on);
  All小怪.push_back(怪);
  if (eng::Image* image = 怪->形象()) 检测范围.push_back(image->rectTransform());
}

std::pair<bool, 小怪列车*> 车厢::可携带信息(bool 严查) const {
  const int free = 剩余空位();
  const int half = 容量 / 2;
  if (严查 ? free != half : free > half) return {false, nullptr};
  const int n = static_cast<int>(All小怪.size());
  if (容量 % 2 == 0) {
    if (half >= 1 && n >= half) return {true, All小怪[static_cast<size_t>(half - 1)]};
  } else if (n > half) {
    return {true, All小怪[static_cast<size_t>(half)]};
  }
  return {false, nullptr};
}

void 车厢::修改cur生命值(int vCur生命) {
  cur生命 = vCur生命;
  for (小怪列车* s : All小怪) {
    列车携带* rider = s->列车携带;
    if (!rider) continue;
    eng::Ref<列车携带> keep(rider);
    eng::Sequence pulse = eng::Sequence::Create();
    pulse.Append(eng::DOScale(rider->transform(), 0.f, 0.5f));
    pulse.AppendCallback([keep, vCur生命] {
      if (keep) keep->更新血量(vCur生命, false);
    });
    pulse.Append(eng::DOScale(rider->transform(), 1.f, 0.5f));
    break;
  }
}

int 车厢::处理属性(int 攻击, 属性 对方属性, float 属性攻击) const {
  const int k = Common::属性克制(对方属性, Get属性());
  if (k == 0) return 攻击;
  const float a = 属性攻击 / 1000.f;
  if (k > 0) return static_cast<int>((1.1f + a) * static_cast<float>(攻击));
  const float r = eng::Context::Current().random().Value();
  // The miss threshold takes the bonus divided once more, as the design has it.
  if (r <= 0.3f - a / 1000.f) return 0;
  return static_cast<int>((0.3f + a) * static_cast<float>(攻击));
}

int 车厢::处理属性(int 攻击, const Base武器* 对方) const {
  if (!对方) return 攻击;
  float bonus = 0;
  if (对方->主人)
    for (const auto& e : 对方->主人->属性攻击力加成)
      if (e.t1 == 对方->属性) {
        bonus = e.t2;
        break;
      }
  return 处理属性(攻击, 对方->属性, bonus);
}

void 车厢::受伤(子弹* 子弹, int 攻击力, bool 暴击, bool 允许宝箱, bool 使用大爆炸, int 克制) {
  // A carriage that is already dead takes no more damage: a stale blow
  // must not reach the dragon's total.
  if (死亡()) return;
  战场管理* b = 战场管理::GetInstance();
  // Vulnerabilities first, in the order they were applied, each result
  // truncated.
  收到的Buff.遍历类型(影响类型::易伤, [&](BaseBuff& e) {
    攻击力 = static_cast<int>(e.处理属性(static_cast<float>(攻击力), 子弹));
  });
  const Base武器* weapon = 子弹 ? 子弹->我的武器 : nullptr;
  if (weapon) 攻击力 = 处理属性(攻击力, weapon);
  小怪列车* carrier = 携带车();
  auto* log = 战斗日志::当前();
  if (攻击力 == 0) {
    if (carrier && b) b->车厢爆血(&carrier->transform(), this, 0, 暴击, -1);
    if (log)
      log->记录("hit", {{"dragon", 龙头老大 ? 龙头老大->龙Id : 0},
                        {"carriage", Index},
                        {"amount", 0},
                        {"crit", 暴击},
                        {"miss", true}});
    return;
  }
  const int d = std::max(1, 攻击力);
  const int old = cur生命;
  cur生命 -= d;
  if (carrier) {
    if (克制 == 0 && weapon) 克制 = Common::属性克制(weapon->属性, Get属性());
    if (b) b->车厢爆血(&carrier->transform(), this, d, 暴击, 克制);
    carrier->更新血量(cur生命, 暴击);
    if (cur生命 <= 0 && carrier->列车携带)
      if (::小怪* m = carrier->列车携带->小怪.Get(carrier->列车携带); m && m->gameObject()->activeInHierarchy())
        m->主角死亡();
  }
  if (log) {
    eng::Json hit = {{"dragon", 龙头老大 ? 龙头老大->龙Id : 0},
                     {"carriage", Index},
                     {"amount", d},
                     {"crit", 暴击},
                     {"miss", false},
                     {"left", cur生命},
                     {"bullet", 子弹 != nullptr}};
    // Which bullet: its template (the pool key its object is named after).
    if (子弹) hit["by"] = 子弹->gameObject()->name();
    log->记录("hit", std::move(hit));
  }
  eng::Ref<车厢> self(this);
  血量变化(cur生命);
  if (!self) return;
  龙头* head = 龙头老大;
  if (cur生命 <= 0 && !All小怪.empty()) {
    Test动画(使用大爆炸).Forget();
    eng::Log::Info("车厢死亡");
    if (b) ++b->车厢击杀数量;
    if (log)
      log->记录("death", {{"what", "carriage"},
                          {"dragon", head ? head->龙Id : 0},
                          {"carriage", Index},
                          {"kills", b ? b->车厢击杀数量 : 0}});
    if (carrier && carrier->列车携带 && carrier->列车携带->有宝箱) {
      const ::宝箱类型 kind = carrier->列车携带->宝箱类型;
      if (kind == ::宝箱类型::同色宝箱 && curData && !curData->龙身1.empty()) {
        诛九族();
      } else if (允许宝箱 && b) {
        b->Show词条面板(kind);
      }
    }
    if (head && b) {
      b->车厢死亡之后(head, this);
      if (self) gameObject()->SetActive(false);
    }
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("龙身体消除");
    if (self) 清除所有buff();
    if (b)
      eng::Log::Info("打印进度====" + std::to_string(b->车厢击杀数量) + "/" + std::to_string(b->all车厢总数) + " = " +
                     std::to_string(b->get进度().second));
  }
  if (!self) return;
  // A carriage this blow killed has gone back to the pool: no flash to carry
  // into its next life.
  if (!受伤动画中 && !死亡()) 播放受伤动画();
  if (head && 子弹) head->实际扣血(std::min(old, d), nullptr);
}

std::vector<车厢*> 车厢::牵连(bool 向上) const {
  std::vector<车厢*> out;
  const std::string key = curData ? curData->龙身1 : std::string();
  const 车厢* c = this;
  while (c) {
    小怪列车* edge = 向上 ? (c->All小怪.empty() ? nullptr : c->All小怪.front()) : c->最后一辆车();
    小怪列车* next = edge ? (向上 ? edge->上辆车 : edge->下辆车) : nullptr;
    车厢* n = next ? next->车厢归属 : nullptr;
    if (!n || !n->curData || n->curData->龙身1.empty() || n->curData->龙身1 != key) break;
    if (n == this) {
      eng::Log::Error("出现四循环！！！！");
      break;
    }
    out.push_back(n);
    c = n;
  }
  return out;
}

void 车厢::诛九族() {
  for (bool up : {true, false}) {
    std::vector<std::pair<std::string, eng::Ref<车厢>>> queue;
    for (车厢* c : 牵连(up)) queue.emplace_back(c->唯一ID, eng::Ref<车厢>(c));
    if (auto* log = 战斗日志::当前())
      log->记录("chain", {{"dragon", 龙头老大 ? 龙头老大->龙Id : 0},
                          {"carriage", Index},
                          {"side", up ? "head" : "tail"},
                          {"count", static_cast<int>(queue.size())}});
    慢慢执行诛九族(std::move(queue)).Forget();
  }
}

eng::Task<> 车厢::慢慢执行诛九族(std::vector<std::pair<std::string, eng::Ref<车厢>>> 队) {
  for (auto& [id, car] : 队) {
    // Gone, reused for another carriage, or dead meanwhile: skipped.
    if (!car || car->唯一ID != id || car->死亡()) continue;
    car->受伤(nullptr, car->cur生命, false, true, true, 0);
    co_await Common::异步等待(0.2f);
  }
}

eng::Task<> 车厢::Test动画(bool 使用大爆炸) {
  战场管理* b = 战场管理::GetInstance();
  if (!b) co_return;
  M1::CompLayer* layer = M1::Window管理器::Instance()->GetLayer(10);
  eng::GameObject* parent = layer ? layer->gameObject() : nullptr;
  AssetBundle隐藏动效慢慢加载* big = b->大爆炸.Get(b);
  if (使用大爆炸 && big && big->有资源) {
    小怪列车* carrier = 携带车();
    eng::Vec2 at{};
    if (carrier) at = carrier->形象() ? carrier->形象()->transform().position() : carrier->transform().position();
    b->排队大爆炸(at, 0).Forget();
    co_return;
  }
  std::vector<eng::Vec2> places;
  for (小怪列车* s : All小怪)
    if (eng::GameObject* area = s->范围.Get(s); area && area->activeSelf()) places.push_back(s->transform().position());
  eng::SkeletonGraphic* tpl = 爆炸.Get(this);
  eng::Ref<车厢> self(this);
  ResourceHelp* pool = ResourceHelp::Instance();
  for (size_t k = 0; k < places.size(); ++k) {
    if (!tpl) break;
    auto* boom = pool->F创建<eng::SkeletonGraphic>("专属爆炸", tpl, parent, false);
    if (!boom) break;
    boom->transform().set_position(places[k]);
    eng::Ref<eng::GameObject> obj(boom->gameObject());
    auto back = [obj] {
      if (obj)
        if (ResourceHelp* p = ResourceHelp::Instance()) p->F回收("专属爆炸", obj.Get(), false);
    };
    Common::骨骼动画完成回调2(*boom, 0, "shouji", back, false).Forget();
    if (k + 1 < places.size()) {
      eng::Task<> wait = Common::异步等待(爆炸间隔);
      co_await wait;
      if (!self) co_return;
      tpl = 爆炸.Get(this);
    }
  }
}

namespace {
// A flash lasts this long in game time.
constexpr float k受伤动画时长 = 0.5f;

// A flash loop: the carriage and life it advances, its suspended frame and
// the world's spare list it belongs to (null once that list is gone).
struct 受伤动画槽 {
  eng::Ref<车厢> car;
  int 代 = 0;
  std::coroutine_handle<> handle;
  车厢::受伤动画池* pool = nullptr;
};
}  // namespace

// The flash loops that wait for a flash to advance. A loop is resumed by the
// frame loop from the point a hit handed it its flash, as a task of its own
// would be, so the flashes keep their places among the frame's other tasks;
// a loop back here is reused rather than a task made for every hit. It lives
// in the engine context: a reset world starts with none, and no loop of a
// world before reaches the next.
struct 车厢::受伤动画池 {
  std::vector<受伤动画槽*> idle;
  // Every loop of this world, waiting here or running in the frame loop.
  std::vector<受伤动画槽*> all;
  受伤动画池() = default;
  受伤动画池(const 受伤动画池&) = delete;
  ~受伤动画池() {
    // A running loop the frame loop ends later must not reach back here.
    for (受伤动画槽* s : std::exchange(all, {})) s->pool = nullptr;
    for (受伤动画槽* s : std::exchange(idle, {})) s->handle.destroy();
  }
};

namespace {
struct 等待受伤动画 {
  受伤动画槽* slot;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    slot->handle = h;
    slot->pool->idle.push_back(slot);
  }
  void await_resume() const noexcept {}
};
// A loop ended while it waits for work or runs (the frame loop ending every
// task, or its world's spare list going) leaves its world's lists.
struct 离开受伤动画池 {
  受伤动画槽* slot;
  ~离开受伤动画池() {
    if (车厢::受伤动画池* pool = slot->pool) {
      std::erase(pool->idle, slot);
      std::erase(pool->all, slot);
    }
  }
};
}  // namespace

eng::Task<> 车厢::受伤动画循环(受伤动画池* pool) {
  受伤动画槽 slot;
  slot.pool = pool;
  pool->all.push_back(&slot);
  离开受伤动画池 leave{&slot};
  // Its world's list gone, a loop that finished its flash ends.
  while (slot.pool) {
    co_await 等待受伤动画{&slot};
    while (true) {
      co_await eng::NextFrame();
      车厢* car = slot.car.Get();
      if (!car || !car->推进受伤动画(slot.代)) break;
    }
    slot.car = nullptr;
  }
}

size_t 车厢::空闲受伤动画数() {
  if (!eng::Context::Exists()) return 0;
  const 受伤动画池* pool = eng::Context::Current().FindService<受伤动画池>();
  return pool ? pool->idle.size() : 0;
}

void 车厢::播放受伤动画() {
  受伤动画中 = true;
  受伤动画时间_ = 0;
  受伤动画峰值_ = 受伤最大值;
  受伤动画一步(0);
  受伤动画池& pool = eng::Context::Current().Service<受伤动画池>();
  if (pool.idle.empty()) 受伤动画循环(&pool).Forget();
  受伤动画槽* slot = pool.idle.back();
  pool.idle.pop_back();
  slot->car = eng::Ref<车厢>(this);
  slot->代 = 受伤动画代_;
  // It runs to its wait for the next frame, as the flash's first frame did.
  slot->handle.resume();
}

bool 车厢::受伤动画一步(float f) {
  if (!战场管理::GetInstance() || 死亡()) return false;
  const float peak = 受伤动画峰值_;
  float white, scale;
  if (f < 0.5f) {
    const float t = std::clamp(2 * f, 0.f, 1.f);
    white = t;
    scale = 1 + t * (peak - 1);
  } else {
    const float t = std::clamp(2 * (f - 0.5f), 0.f, 1.f);
    white = 1 - t;
    scale = peak + t * (1 - peak);
  }
  const bool 缩放 = !UserHelp::Instance().频繁Get性能;
  for (小怪列车* s : All小怪) s->受伤白光(white, scale, 缩放);
  return white == 0 && scale == 1;
}

bool 车厢::推进受伤动画(int 代) {
  // A recycled carriage's flash stays with its last life.
  if (代 != 受伤动画代_) return false;
  受伤动画时间_ += eng::Context::Current().time().deltaTime();
  if (受伤动画时间_ < k受伤动画时长) {
    受伤动画一步(受伤动画时间_ / k受伤动画时长);
    return true;
  }
  const bool 已复原 = 受伤动画一步(1.f);
  受伤动画中 = false;
  // The last step already left every segment at rest (nothing runs between
  // the two): writing the rest again would change nothing.
  if (已复原) return false;
  const bool 缩放 = !UserHelp::Instance().频繁Get性能;
  for (小怪列车* s : All小怪) s->受伤白光(0, 1, 缩放);
  return false;
}

bool 车厢::check特效s(const std::string& key) const {
  for (const 小怪列车* s : All小怪)
    if (s->特效s.count(key)) return true;
  return false;
}

void 车厢::处理易伤特效(bool b) {
  for (小怪列车* s : All小怪)
    if (s->是否有携带())
      if (eng::GameObject* mark = s->列车携带->易伤.Get(s->列车携带)) mark->SetActive(b);
}

void 车厢::每帧执行(float dt) {
  for (auto& [key, left] : 车厢判断攻击间隔)
    if (left > 0) left -= dt;
}

void 车厢::回收车厢() {
  std::vector<小怪列车*> segments;
  segments.swap(All小怪);
  for (小怪列车* s : segments) s->回收();
  检测范围.clear();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(池键, gameObject(), false);
  清除所有buff();
  车厢判断攻击间隔.clear();
  LoongState = ::LoongState::普通;
  // The next life starts without a flash; the running one stops acting.
  受伤动画中 = false;
  ++受伤动画代_;
}

void 车厢::回收车厢龙头发起() {
  All小怪.clear();
  检测范围.clear();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(池键, gameObject(), false);
  清除所有buff();
  受伤动画中 = false;
  ++受伤动画代_;
}
