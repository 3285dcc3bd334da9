/*
 * Moves a dragon's head along the list of positions 丧心病狂所有坐标 and pulls its train behind it. SetUp
 * loads the row, hit points and look, 出发 puts the head at the first point and starts it, and 每帧执行
 * then drives each frame. A step asks Get龙头加速 for the speed, advances 龙头Index, and derives every
 * segment's Index from it before the smoothing and placing run. Speed effects are entries of key,
 * seconds left and a pair of mode and strength: mode 1 adds, -1 subtracts, 0 overrides. The same
 * speed calculation also switches the head's state, which picks animation, frost and train colour.
 */
#include "battle/dragon/龙头.h"

#include <algorithm>
#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙尾.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/dragon/路径.h"
#include "battle/enemy/龙头武器.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "core/window_manager/Window管理器.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/table_format/sprite_ref.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(龙头)

namespace {
template <class T>
场景引用<T> 复制(const 场景引用<T>& r, const eng::Component& owner) {
  return 场景引用<T>::ForCopy(r, owner);
}

float 帧时间() { return eng::Context::Current().time().deltaTime(); }

void 播放音效(const std::string& name) {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
}  // namespace

// Copies the set-up fields listed here; running state such as the train, the speed entries and the
// indexes is not carried over.
龙头::龙头(const 龙头& o)
    : eng::Component(o),
      龙头形象(复制(o.龙头形象, o)),
      龙头动作2d(复制(o.龙头动作2d, o)),
      眩晕动画(复制(o.眩晕动画, o)),
      冻结动画(复制(o.冻结动画, o)),
      动画形象(复制(o.动画形象, o)),
      枪口(复制(o.枪口, o)),
      龙头携带列车(o.龙头携带列车),
      列车隔几帧(o.列车隔几帧),
      测试龙行为(o.测试龙行为),
      time(o.time),
      保护时间(o.保护时间),
      转圈圈保护(o.转圈圈保护),
      起伏分段(o.起伏分段),
      上偏移(o.上偏移),
      下偏移(o.下偏移),
      转向偏移(o.转向偏移),
      巨龙转弯速度(o.巨龙转弯速度),
      区间转速(o.区间转速),
      使用区间转速(o.使用区间转速),
      龙测试Data(o.龙测试Data),
      龙车厢配置Test(o.龙车厢配置Test),
      测试龙ID(o.测试龙ID),
      龙路径集合Test(o.龙路径集合Test),
      显示长度(o.显示长度),
      车厢长度(o.车厢长度),
      渐变消失时间(o.渐变消失时间),
      龙尾消失(o.龙尾消失),
      龙缩回时间(o.龙缩回时间) {
  // The copy's interface has to act on the copy, not on the head it was made from.
  接口_.self = this;
  回退单位List = o.回退单位List;
}

战场管理* 龙头::战场() const {
  if (战场管理* b = 战场_.Get()) return b;
  return 战场管理::GetInstance();
}

// Play动画 and Set龙头状态 dereference 龙头动作2d on the strength of this check alone, so the null test must
// stay part of it.
bool 龙头::有动画形象() const {
  eng::SkeletonGraphic* v = 龙头动作2d.Get(this);
  return v && v->gameObject()->activeInHierarchy() && v->IsValid();
}

// ---- set-up and departure ----

void 龙头::SetUp(const 龙Data& 龙data, int) {
  战场管理* b = 战场();
  战场_ = b;
  const 关卡Data* L = b ? b->Cur关卡Data : nullptr;
  龙车厢配置* cars = 龙车厢配置::Instance();
  总血量 = cars && L ? cars->Get总血量(*L, 龙data.Id) : 0;
  龙头配置 = cars ? cars->Get龙配置(龙data.Id) : std::vector<std::shared_ptr<龙车厢Data>>{};

  const int g = L ? L->金色宝箱数量() : 0;
  if (g > 0) {
    // The head's own copies are rewritten, never the table's rows: the next
    // battle of the session starts from the rows as designed.
    std::vector<size_t> basic;
    for (size_t i = 0; i < 龙头配置.size(); ++i)
      if (龙头配置[i]->宝箱ID == "初级宝箱") basic.push_back(i);
    basic = Common::Order随机排序(basic);
    // The order of the shuffled indices decides which rows change. With 5 basic rows, g = 2
    // rewrites two of them and g = 7 all five.
    for (size_t k = 0; k < basic.size() && k < static_cast<size_t>(g); ++k) {
      auto own = std::make_shared<龙车厢Data>(*龙头配置[basic[k]]);
      own->宝箱ID = "保底宝箱";
      龙头配置[basic[k]] = std::move(own);
    }
  }
  总车厢 = static_cast<int>(龙头配置.size());
  总箱子 = static_cast<int>(std::count_if(龙头配置.begin(), 龙头配置.end(), [](const auto& r) { return !r->宝箱ID.empty(); }));
  龙配置 = 龙data.手动Copy();

  eng::Image* image = 龙头形象.Get(this);
  eng::SkeletonGraphic* view = 龙头动作2d.Get(this);
  if (龙配置->龙头动作.empty()) {
    Set2d龙头();
  } else {
    if (view) view->gameObject()->SetActive(true);
    if (image) image->set_enabled(false);
    // The placeholder art of the skeleton stand-in: the head of its kind.
    if (view)
      if (eng::GameObject* face = view->gameObject()->FindChild("头像"))
        if (auto* faceImage = face->GetComponent<eng::Image>()) {
          const std::string key = "龙头/" + 龙配置->龙头动作;
          faceImage->set_sprite(cfg::查找图片(eng::Sprites::Exists(key) ? key : std::string("龙头")));
        }
    if (view) {
      if (!龙配置->龙头动作文件) {
        // The row's skeleton has not been fetched yet: fetch it now (the
        // built-in art answers at once).
        eng::Task<eng::SkeletonDataAsset> load = 龙配置->动态Set动作();
        load.Forget();
      }
      // Tested again rather than in an else, because the load started above may already have
      // filled the file.
      if (龙配置->龙头动作文件) Common::动态加载骨骼(龙配置->龙头动作文件, *view);
    }
    Play动画("idle", true);
  }
  if (eng::GameObject* stun = 眩晕动画.Get(this)) stun->SetActive(false);
  if (view) view->transform().set_localScale({1, 1});

  武器 = std::make_shared<龙头武器>();
  第一帧移动 = 龙data.龙移速;
  Cur血量 = 总血量;
  列车隔几帧 = 龙data.龙间隔几帧;
  回收武器();
  技能参数 = 龙配置->Get随机参数();
  // A learned 降低龙初速 entry replaces this factor: 参数1 = 20 gives 0.8. Several such entries do not
  // multiply; the last one counts.
  龙的初速度 = 1;
  if (b)
    for (const auto& a : b->学习的开局词条)
      if (a && a->Get词条类型() == 词条类别::降低龙初速) 龙的初速度 = 1 - static_cast<float>(a->参数1) / 100.f;
}

void 龙头::Set2d龙头() {
  struct 加载 {
    // Static, with a Ref and its own share of the row, so that the head may be destroyed while the
    // picture is still loading.
    static eng::Task<> Run(eng::Ref<龙头> self, std::shared_ptr<龙Data> row) {
      eng::Task<const eng::Sprite*> icon = row->Get龙头Icon();
      const eng::Sprite* s = co_await icon;
      // By now the head may be gone or set up with another row; a late picture must not overwrite
      // the newer look.
      if (!self || self->龙配置 != row) co_return;
      if (eng::Image* image = self->龙头形象.Get(self.Get())) {
        image->set_sprite(s);
        image->set_enabled(true);
      }
      if (eng::SkeletonGraphic* view = self->龙头动作2d.Get(self.Get())) view->gameObject()->SetActive(false);
    }
  };
  加载::Run(eng::Ref<龙头>(this), 龙配置).Forget();
}

void 龙头::Init() {
  全部生成 = false;
  禁止狂暴 = false;
  到达地点miss攻击待在原地 = false;
  last = 位置(gameObject());
  龙头加速2 = 1;
  // Effects of an earlier run would otherwise still change the speed after a new departure.
  龙头速度计算.clear();
}

void 龙头::出发() {
  Init();
  龙路径集合* set = 路径详情Obj.Get();
  if (!set) return;
  if (!战场_) 战场_ = 战场管理::GetInstance();
  下个目标路径 = set->Get坐标(0);
  记录点();
  开始移动 = true;
  // With this set, 每帧执行 follows the positions already in the list and skips the Rotate and 向前移动
  // steps.
  龙头已到底 = true;
  if (路径* first = set->坐标(0)) 放置头(位置(first->gameObject()));
  gameObject()->SetActive(true);
  if (!丧心病狂所有坐标.empty()) 头像到(0);
}

eng::Vec2 龙头::位置(const eng::GameObject* g) { return 战场坐标::位置(g); }

void 龙头::放置头(eng::Vec2 arena) { 战场坐标::放置(gameObject(), arena); }

void 龙头::头像到(int k) {
  if (k < 0 || static_cast<size_t>(k) >= 丧心病狂所有坐标.size()) return;
  头像坐标_ = 丧心病狂所有坐标[static_cast<size_t>(k)].Pos;
  if (eng::Image* image = 龙头形象.Get(this)) {
    战场坐标::放置(image->gameObject(), 头像坐标_);
    image->transform().set_rotation(0);
  }
}

// ---- per frame ----

void 龙头::执行Buff() {
  // No copy of the carriage list: a tick that kills its carriage takes it
  // out of the list, and the next carriage then stands where it stood.
  for (size_t k = 0; k < 龙龙车厢.size();) {
    // Hints for the carriages ahead: the list of the one after next, the
    // effects of the next (their lists were asked for a step before).
    if (k + 2 < 龙龙车厢.size()) 龙龙车厢[k + 2]->收到的Buff.预取列表();
    if (k + 1 < 龙龙车厢.size()) 龙龙车厢[k + 1]->收到的Buff.预取效果();
    车厢* c = 龙龙车厢[k];
    c->收到的Buff.每帧执行();
    // The size is tested first because the tick may have removed the last carriage, leaving k past
    // the end. c is only compared here, not dereferenced.
    if (k < 龙龙车厢.size() && 龙龙车厢[k] == c) ++k;
  }
  收到的Buff.每帧执行();
}

void 龙头::AddBuff(std::shared_ptr<BaseBuff> b) {
  if (!b) return;
  std::shared_ptr<BaseBuff> keep = b;
  收到的Buff.加入(std::move(b));
  keep->龙 = this;
  keep->记日志("added");
  keep->处理特效();
}

// Gathers the effects held by the carriages, in carriage order; those on the head itself are not
// included.
std::vector<std::shared_ptr<BaseBuff>> 龙头::检查Buff(const std::string& key) const {
  std::vector<std::shared_ptr<BaseBuff>> out;
  for (const 车厢* c : 龙龙车厢)
    for (auto& e : c->检查Buff(key)) out.push_back(std::move(e));
  return out;
}

void 龙头::OnDestroy() { 收到的Buff.丢弃(); }

void 龙头::每帧执行() {
  if (开始移动) {
    战场管理* b = 战场();
    if (b && b->Type == 战场类型::副本2) {
      // In this mode the head moves only while cur龙头Index is more than half a step away from
      // 龙头Index. The return below also leaves out the speed timers, effects, skills and
      // recolouring.
      if (std::fabs(cur龙头Index - 龙头Index) > 0.5f) {
        龙头缓慢同步();
        更新坐标();
      }
      return;
    }
    // More than a query: it may also change the head's state and start an animation. 列车移动 calls it
    // again for the actual step.
    const float s = Get龙头加速().second;
    if (eng::Context::Current().time().timeScale() != 0 && s != 0) {
      if (龙头已到底) {
        if (!all列车s.empty()) {
          // With 100 positions m is 98: the train keeps moving while either index is below 98, and
          // arrival is reported once both have reached it.
          const float m = static_cast<float>(丧心病狂所有坐标.size()) - 2;
          if (cur龙头Index < m || 龙头Index < m) {
            列车移动();
          } else {
            开始移动 = false;
            eng::Log::Info("====================游戏应该输了");
            if (b) b->龙头到位(this);
          }
        } else if (!全部生成) {
          // A head without segments must still step, since 列车移动 is also what fetches the first
          // one.
          列车移动();
        }
      } else {
        if (!已有坐标)
          for (int k = 0; k < 4; ++k) {
            Rotate();
            向前移动();
          }
        列车移动();
      }
    }

    // Timers run down after the move, so a new entry acts for at least one step, and they go on
    // while the head stands still; a hold at speed 0 would otherwise not end.
    const float dt = 帧时间();
    for (auto& e : 龙头速度计算) e.t2 -= dt;
    龙头速度计算.erase(std::remove_if(龙头速度计算.begin(), 龙头速度计算.end(), [](const 速度项& e) { return e.t2 <= 0; }),
                       龙头速度计算.end());
    const bool overrideLeft =
        std::any_of(龙头速度计算.begin(), 龙头速度计算.end(), [](const 速度项& e) { return e.t3.first == 0 && e.t2 > 0; });
    // Protection is counted down only once no override is left, so a head held for 2 seconds is
    // not open to the next hold the moment it is released.
    if (!overrideLeft) {
      if (冻结击退保护) Common::冷却触发事件(保护时间, cur保护时间, [this] { 冻结击退保护 = false; }, true);
      if (冻结保护) Common::冷却触发事件(保护时间, cur保护时间, [this] { 冻结保护 = false; }, true);
    }
    执行Buff();
    // The ring battlefield marks a head whose picture left the visible
    // area (interface layer 10) at the edge, pointing toward it.
    if (b && b->Type == 战场类型::环形)
      if (eng::Image* look = 龙头形象.Get(this)) {
        M1::CompLayer* layer = M1::Window管理器::Instance()->GetLayer(10);
        const auto* area = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
        const bool inside = area && look->rectTransform() && Common::判断图片有重叠(*look->rectTransform(), *area);
        const eng::Vec2 p = look->transform().position();
        b->告诉我在哪里({p.x, p.y}, this, 第n条龙, !inside);
      }
  }
  技能每帧();
  // Run after the movement, so the walk along 下辆车 also reaches segments that joined in this frame.
  for (size_t k = 变身任务.size(); k-- > 0;) 变身任务[k].一口气();
  变身任务.clear();
}

小怪列车* 龙头::收下一节(小怪列车* got) {
  战场管理* b = 战场();
  if (auto* tail = dynamic_cast<龙尾*>(got)) {
    // The tail itself stays out of the train list: it is kept in 跟着龙尾, and the segment from
    // Get透明龙尾 takes its place in the chain. Other segments, and null, pass through unchanged.
    跟着龙尾 = tail;
    if (不是屎壳郎) tail->Set龙尾(龙配置);
    if (!龙龙车厢.empty() && !龙龙车厢.front()->All小怪.empty())
      if (eng::RectTransform* fix = tail->修正车厢.Get(tail))
        if (eng::Image* first = 龙龙车厢.front()->All小怪.front()->形象())
          fix->set_sizeDelta(first->rectTransform()->sizeDelta());
    got = b ? b->Get透明龙尾(this) : nullptr;
    if (!got) return nullptr;
  }
  return got;
}

void 龙头::列车移动() {
  ++位移次数;
  if (!全部生成) {
    const int a = 最新一辆车();
    战场管理* b = 战场();
    // At most one segment joins per step, once the last one is far enough along. With a gap of 10,
    // a last segment at 23 lets the next join at 13; at 9 nothing joins yet.
    if (a >= 列车隔几帧 && b) {
      if (小怪列车* seg = 收下一节(b->Get小怪列车(this, 第n条龙, 有传送))) {
        // A joining segment takes the colour of what it follows, the head or the segment before
        // it, so it matches a train that is already angry.
        if (all列车s.empty()) {
          seg->IamAngery(龙Id, curState);
        } else {
          小怪列车* back = all列车s.back();
          back->下辆车 = seg;
          seg->上辆车 = back;
          if (!dynamic_cast<龙尾*>(seg)) seg->IamAngery(龙Id, back->curState);
        }
        // curIndex is set too, so the segment starts at its place instead of sliding there from an
        // old value.
        seg->Index = seg->curIndex = static_cast<float>(a - 列车隔几帧);
        all列车s.push_back(seg);
      }
    }
  }
  const float s = Get龙头加速().second;
  // Negative speed from a knockback moves the index back; the upper clamp keeps it on the last
  // position.
  龙头Index = std::min(龙头Index + 龙的初速度 * s, static_cast<float>(丧心病狂所有坐标.size()) - 1);
  // Truncated so that segments stay whole steps apart: a head at 41.4 with a gap of 10 puts them
  // at 31, 21 and 11.
  const int head = static_cast<int>(std::trunc(龙头Index));
  for (size_t c = 0; c < all列车s.size(); ++c)
    all列车s[c]->Index = static_cast<float>(head - static_cast<int>(c + 1) * 列车隔几帧);
  检查路径加速事件();
  龙头缓慢同步();
  更新坐标();
}

// One step on demand. False means the head has just been reported as arrived; true also covers a
// finished dragon with no segments left. The end is judged by cur龙头Index alone, at the very last
// position (99 of 100).
bool 龙头::手动控制移动() {
  if (!龙头已到底) {
    for (int k = 0; k < 5; ++k) {
      Rotate();
      向前移动();
    }
    列车移动();
    return true;
  }
  if (all列车s.empty()) {
    if (全部生成) return true;
    列车移动();
    return true;
  }
  if (cur龙头Index >= static_cast<float>(丧心病狂所有坐标.size()) - 1) {
    开始移动 = false;
    eng::Log::Info("====================游戏应该输了");
    if (战场管理* b = 战场()) b->龙头到位(this);
    return false;
  }
  列车移动();
  return true;
}

// ---- speed ----

std::pair<std::string, float> 龙头::Get龙头加速() {
  const float dt = 帧时间();
  if (龙头速度计算.empty()) {
    Set龙头状态(龙头状态::正常, 1);
    // Speed is measured in steps of length time: with time 0.02, a frame of 0.04 seconds moves the
    // head 2 steps.
    实际速度 = 龙头加速2 * dt / time;
    return {"", 实际速度};
  }
  // The loop keeps overwriting winner, so of several live overrides the one added last decides.
  const 速度项* winner = nullptr;
  for (const auto& e : 龙头速度计算)
    if (e.t2 > 0 && e.t3.first == 0) winner = &e;
  if (!winner) {
    // Without an override the modifiers sum up around 1: boosts of 0.5 and 0.5 with a slow of 0.3
    // give 1.7. While 恐惧 is set boosts are ignored but slows still count, and the sum cannot fall
    // below 0.
    float f = 1;
    for (const auto& e : 龙头速度计算) {
      if (e.t3.first == 1 && !恐惧) f += e.t3.second;
      if (e.t3.first == -1) f -= e.t3.second;
    }
    f = std::max(0.f, f);
    Set龙头状态(f > 1 ? 龙头状态::加速 : f < 1 ? 龙头状态::减速 : 龙头状态::正常, f);
    实际速度 = dt / time * f * 龙头加速2;
    return {"", 实际速度};
  }
  const float v = winner->t3.second;
  const std::string key = winner->t1;
  if (v < 0) {
    Set龙头状态(龙头状态::击退, v);
  } else if (v > 1) {
    Set龙头状态(龙头状态::加速, v);
  } else if (v > 0 && v < 1) {
    Set龙头状态(龙头状态::减速, v);
  } else if (v == 1) {
    Set龙头状态(龙头状态::正常, v);
  } else if (key != "释放技能") {
    Set龙头状态(龙头状态::眩晕, v);
  }
  实际速度 = v * 龙头加速2;
  return {key, 实际速度};
}

// An entry with the same key is replaced, so repeating a boost renews its time and strength rather
// than stacking.
void 龙头::龙头加速(const std::string& key, float 寒冰之力, float 寒冰时间) {
  for (size_t k = 龙头速度计算.size(); k-- > 0;)
    if (龙头速度计算[k].t1 == key) 龙头速度计算.erase(龙头速度计算.begin() + static_cast<long>(k));
  龙头速度计算.push_back({key, 寒冰时间, {1, 寒冰之力}});
}

// Slows the head for 寒冰时间 seconds: 寒冰之力 is subtracted from the factor, so 0.4 alone leaves 0.6.
void 龙头::set几秒后恢复加速(const std::string& key, float 寒冰之力, float 寒冰时间) {
  for (size_t k = 龙头速度计算.size(); k-- > 0;)
    if (龙头速度计算[k].t1 == key) 龙头速度计算.erase(龙头速度计算.begin() + static_cast<long>(k));
  龙头速度计算.push_back({key, 寒冰时间, {-1, 寒冰之力}});
}

// Holds the head at speed 0. Under protection the call does nothing; a key already present keeps
// its remaining time and is not extended.
void 龙头::紧固(const std::string& key, float t) {
  if (冻结保护) return;
  冻结保护 = true;
  for (const auto& e : 龙头速度计算)
    if (e.t1 == key) return;
  龙头速度计算.push_back({key, t, {0, 0}});
}

// Works like 紧固 with its own protection flag; a negative 击退之力 drives the head backwards along the
// positions.
void 龙头::龙头击退(const std::string& key, float 击退之力, float 击退时间) {
  if (冻结击退保护) return;
  冻结击退保护 = true;
  for (const auto& e : 龙头速度计算)
    if (e.t1 == key) return;
  龙头速度计算.push_back({key, 击退时间, {0, 击退之力}});
}

void 龙头::清除加速() {
  for (auto& e : 龙头速度计算)
    if (e.t3.first == 1) {
      // The entry stays until its time is up but adds nothing; slows and overrides are untouched.
      e.t3.second = 0;
      if (cur状态 == 龙头状态::加速) Set龙头状态(龙头状态::正常, 1);
    }
}

void 龙头::排队变色(LoongState state) {
  if (all列车s.empty()) return;
  ChangeColorClass c;
  c.身体 = all列车s.front();
  c.LoongId = 龙Id;
  c.needstate = state;
  变身任务.push_back(c);
}

void 龙头::Set龙头状态(龙头状态 type, float 速度) {
  // The speed calculation calls this several times a frame; without the early return animation and
  // sound would restart each time.
  if (type == cur状态) return;
  if (eng::GameObject* frost = 冻结动画.Get(this)) frost->SetActive(false);
  cur状态 = type;
  switch (type) {
    case 龙头状态::正常:
      Play动画("idle", true);
      curState = LoongState::普通;
      排队变色(LoongState::普通);
      break;
    case 龙头状态::加速:
      if (有动画形象()) {
        eng::SkeletonGraphic* view = 龙头动作2d.Get(this);
        const eng::SkeletonData* data = view->skeletonDataAsset.get();
        if (data && data->HasAnimation("fennu")) {
          Play动画("fennu", true);
        } else if (data && data->HasAnimation("fennu_2doing")) {
          Play动画("fennu_2doing", true);
        } else {
          eng::Log::Error("什么都没有+" + std::to_string(龙Id));
        }
      }
      播放音效("龙暴怒");
      curState = LoongState::生气;
      排队变色(LoongState::生气);
      break;
    case 龙头状态::减速:
      Play动画("idle", true);
      if (eng::GameObject* frost = 冻结动画.Get(this)) frost->SetActive(true);
      break;
    case 龙头状态::眩晕:
      Play动画("xuanyun", true);
      break;
    case 龙头状态::击退:
      Play动画("jitui", false);
      break;
  }
  // Called last, when the new state is in place. A change of strength within the same state is not
  // reported.
  if (龙头状态改变) 龙头状态改变(type, 速度);
}

void 龙头::Play动画(const std::string& name, bool loop) {
  if (!有动画形象()) return;
  if (eng::GameObject* stun = 眩晕动画.Get(this)) stun->SetActive(name == "xuanyun");
  std::string play = name;
  // For this kind of head two names are swapped for its own animations; other names are played as
  // given.
  if (!不是屎壳郎) {
    if (name == "idle") play = "tui_qiu";
    if (name == "die") play = "zha_qiu";
  }
  Common::骨骼动画(*龙头动作2d.Get(this), play, 0, loop);
}

void 龙头::ChangeColorClass::一口气() {
  for (小怪列车* s = 身体; s && !dynamic_cast<龙尾*>(s); s = s->下辆车) s->IamAngery(LoongId, needstate);
}

// Spreads the recolouring over calls: with speed 3 every third call colours one segment. True
// means the tail or the end of the train is reached.
bool 龙头::ChangeColorClass::动态U() {
  if (++curspeed < speed) return false;
  curspeed = 0;
  if (!身体 || dynamic_cast<龙尾*>(身体)) return true;
  身体->IamAngery(LoongId, needstate);
  身体 = 身体->下辆车;
  return !身体 || dynamic_cast<龙尾*>(身体);
}

// ---- read-only values ----

float 龙头::攻击力() const {
  战场管理* b = 战场();
  if (!龙配置) {
    eng::Log::Error("请配置龙攻击");
    return 0;
  }
  const 关卡Data* L = b ? b->Cur关卡Data : nullptr;
  return L ? L->攻击力加倍(龙配置->攻击力) : static_cast<float>(龙配置->攻击力);
}

int 龙头::Get容量() const {
  if (!龙配置) {
    eng::Log::Error("龙配置为空");
    return 0;
  }
  return 龙配置->小怪容量;
}

eng::Vec2 龙头::下个目标() const {
  路径* w = 下个目标路径.Get();
  return w ? 位置(w->gameObject()) : eng::Vec2{};
}

int 龙头::最新一辆车() const {
  // Before the first segment the head's own index counts, so the first one waits until the head
  // has gone 列车隔几帧 steps.
  const float i = all列车s.empty() ? 龙头Index : all列车s.back()->Index;
  return static_cast<int>(std::trunc(i));
}

int 龙头::小怪数量() const {
  int n = 0;
  for (const 小怪列车* s : all列车s)
    if (s->车厢归属 && !dynamic_cast<const 龙尾*>(s)) ++n;
  return n;
}

void 龙头::设大小(float x, float y) {
  V3big = {x, y};
  transform().set_localScale(V3big);
}

// ---- train and recycling ----

void 龙头::Play动画攻击(std::function<void()> call) {
  eng::SkeletonGraphic* view = 龙头动作2d.Get(this);
  const eng::SkeletonData* data = view ? view->skeletonDataAsset.get() : nullptr;
  // Nothing to wait for without an animation: the strike is over at once.
  if (!有动画形象() || !data || !data->HasAnimation("attack")) {
    if (call) call();
    return;
  }
  if (eng::GameObject* stun = 眩晕动画.Get(this)) stun->SetActive(false);
  播放音效("龙怒吼");
  eng::Ref<龙头> self(this);
  Common::骨骼动画完成回调2(*view, 0, "attack",
                            [self, call] {
                              if (call) call();
                              // call may destroy the head, so self is tested only after it has
                              // run.
                              if (self) self->Play动画("idle", true);
                            },
                            false)
      .Forget();
}

