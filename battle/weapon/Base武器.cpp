/*
 * Holds a weapon's stats and arms the bullets it puts out. Init or Init敌人子弹 has to run first: they
 * find the layer, read the table row and fold in the owner's bonuses. 创建并初始化子弹 returns a bullet
 * directly and 限制创建并初始化子弹 delivers it through a callback; an armed weapon passes both through
 * 准备子弹, which tracks them in 基类流落在外 until their destroy callback takes them out. Affixes add up in
 * 词条效果 and bonuses per source in Buff词条, and 简单处理子弹词条 turns both into a bullet's speed, damage,
 * size and crit.
 */
#include "battle/weapon/Base武器.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "battle/buff/发射触发Buff.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/hero/小怪.h"
#include "battle/战场管理.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/TrailRenderer.h"
#include "player/User.h"

namespace {

// The bonus of a source for a key, when it has one.
const float* 来源值(const std::map<词条枚举, float>& m, 词条枚举 k) {
  auto it = m.find(k);
  return it == m.end() ? nullptr : &it->second;
}

// The first pair of a stat in the owner's stats.
const float* 属性值(const std::vector<组合类<玩家常用属性, float>>& stats, 玩家常用属性 k) {
  for (const auto& e : stats)
    if (e.t1 == k) return &e.t2;
  return nullptr;
}

// Null without a window manager; the creating methods test the layer before they load anything.
M1::CompLayer* 层级(int n) {
  M1::Window管理器* w = M1::Window管理器::Instance();
  return w ? w->GetLayer(n) : nullptr;
}

}  // namespace

Base武器::~Base武器() {
  // Bullets still flying outlive their weapon: they must not call back.
  for (auto& r : 基类流落在外)
    if (子弹* b = r.Get()) {
      // The callback captured a plain this, which dangles once the weapon is gone.
      b->子弹基类销毁回调 = nullptr;
      if (b->我的武器 == this) b->我的武器 = nullptr;
    }
}

// ---- derived values ----

float Base武器::冷却() const { return std::max(0.1f, Self冷却 + Buff冷却); }

// Reading the count uses up the floating part: with 固定 1 and 浮动 2 the first call gives 3 and the
// next gives 1, so call it once per volley and keep the result.
int Base武器::一次发射数量() {
  const int n = 固定一次发射数量 + 浮动一次发射数量;
  浮动一次发射数量 = 0;
  return n;
}

int Base武器::Get流落在外() const {
  int n = 0;
  for (const auto& r : 基类流落在外) n += r.Get() != nullptr;
  return n;
}

// A weapon without its own row borrows that of 爷爷武器, one step up and no further; callers must
// expect null when neither has one.
武器Data* Base武器::MyData() const {
  if (myData) return myData.get();
  if (爷爷武器 && 爷爷武器->myData) return 爷爷武器->myData.get();
  eng::Log::Error("不正确mydata+" + 类型名());
  return nullptr;
}

float Base武器::Get冷却比例() const { return cur冷却 <= 0 ? 1.f : cur冷却 / 冷却(); }

std::string Base武器::类型名() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if it fails
  // the raw type name is returned.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(raw);
}

int Base武器::词条(词条枚举 k) const {
  auto it = 词条效果.find(k);
  return it == 词条效果.end() ? 0 : it->second;
}

const std::map<词条枚举, float>* Base武器::Buff词条Of(const std::string& key) const {
  for (const auto& [k, m] : Buff词条)
    if (k == key) return &m;
  return nullptr;
}

// ---- the tick ----

void Base武器::发射子弹() {
  const float dt = eng::Context::Current().time().deltaTime();
  if (!多重攻击冷却.空()) {
    for (auto& e : 多重攻击冷却) e.值 -= dt;
    多重攻击冷却.移除如果([](std::string_view, float v) { return v <= 0; });
  }
  if (冷却额外 > 0 && 冷却额外计时 < 冷却额外) 冷却额外计时 += dt;
}

// ---- bullets ----

void Base武器::准备子弹(子弹* b, const std::string& path) {
  b->我的武器 = this;
  // Tracked before its Init: a bullet that ends itself there (a homing
  // bullet whose dragon has no carriage left) leaves the list again at once
  // instead of counting as out for ever.
  登记流落在外(b);
  b->Init();
  // Pooled under its path already: renaming would copy the text again.
  if (b->gameObject()->name() != path) b->gameObject()->set_name(path);
}

void Base武器::登记流落在外(子弹* b) {
  // Taken before the append, so the size is exactly the index the new entry gets.
  b->流落在外位置_ = static_cast<int>(基类流落在外.size());
  基类流落在外.emplace_back(b);
  // Leaves the list when it goes back to the pool, in constant time: the
  // last entry takes the freed place (the list's order is not kept).
  b->子弹基类销毁回调 = [this](子弹* gone) { 移出流落在外(gone); };
}

// Removing B from A, B, C, D moves D into its place and leaves A, D, C.
void Base武器::移出流落在外(子弹* gone) {
  const int i = gone->流落在外位置_;
  gone->流落在外位置_ = -1;
  size_t at = 基类流落在外.size();
  // The stored index counts only if that entry still refers to this bullet; otherwise the list is
  // searched.
  if (i >= 0 && static_cast<size_t>(i) < 基类流落在外.size() && 基类流落在外[static_cast<size_t>(i)].Get() == gone) {
    at = static_cast<size_t>(i);
  } else {
    for (size_t k = 0; k < 基类流落在外.size(); ++k)
      if (基类流落在外[k].Get() == gone) {
        at = k;
        break;
      }
  }
  // A bullet that is not in the list changes nothing.
  if (at == 基类流落在外.size()) return;
  if (at + 1 != 基类流落在外.size()) {
    基类流落在外[at] = std::move(基类流落在外.back());
    // The moved bullet has to learn its new index, or its own removal would fall back to the
    // search.
    if (子弹* moved = 基类流落在外[at].Get()) moved->流落在外位置_ = static_cast<int>(at);
  }
  基类流落在外.pop_back();
}

// Returns null when the layer is unresolved or the loader yields nothing, and logs which it was.
// If the weapon is disarmed the bullet is sent back at the end but its pointer is still returned.
子弹* Base武器::创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) {
  M1::CompLayer* layer = 子弹层级.Get();
  if (!layer) {
    eng::Log::Error("错误的层级" + std::to_string(子弹攻击范围) + ":" + 类型名());
    return nullptr;
  }
  子弹* b = 类型.创建或加载 ? 类型.创建或加载(path, layer->gameObject(), 显示等待) : nullptr;
  if (!b) {
    eng::Log::Error("错误的子弹加载：" + path);
    eng::Log::Error("错误的子弹加载：" + 类型.名字());
    return nullptr;
  }
  准备子弹(b, path);
  各类战场初始化角度(b);
  简单处理子弹词条(b);
  if (!武器状态) b->销毁();
  return b;
}

// Sets the starting rotation by battlefield kind: fixed for 副本2 and 以下克上, the owner's own for 环形.
// Other kinds keep the rotation the bullet already has.
void Base武器::各类战场初始化角度(子弹* b) {
  if (!b) return;
  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  switch (field->Type) {
    case 战场类型::副本2:
      b->transform().set_localRotation(-90);
      break;
    case 战场类型::环形:
      if (主人) b->transform().set_localRotation(主人->transform().localRotation());
      break;
    case 战场类型::以下克上:
      b->transform().set_localRotation(0);
      break;
    default:
      break;
  }
}

void Base武器::限制创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型,
                                    std::function<void(子弹*)> call) {
  M1::CompLayer* layer = 子弹层级.Get();
  if (!layer || !类型.限制加载) return;
  // The weapon may be gone by the time a later frame delivers: the
  // delivery checks the weapon's life through a shared flag.
  类型.限制加载(path, layer->gameObject(), 显示等待,
                [this, w = std::weak_ptr<char>(寿命_), path, call = std::move(call)](子弹* b) {
                  if (!b) return;
                  // The expired test has to come first, because 武器状态 is read through this. For the
                  // same reason this branch works on b alone.
                  if (w.expired() || !武器状态) {
                    // Neither armed nor tracked any more: back to the pool
                    // rather than flying on untracked.
                    b->我的武器 = nullptr;
                    b->已经销毁 = false;
                    b->子弹基类销毁回调 = nullptr;
                    b->销毁();
                    return;
                  }
                  准备子弹(b, path);
                  // The delivery can come later than the request, so the bullet starts from where
                  // the owner stands now.
                  if (主人) b->transform().set_position(主人->transform().position());
                  简单处理子弹词条(b);
                  各类战场初始化角度(b);
                  if (call) call(b);
                });
}

// Affixes are whole percentages and set the base; source bonuses are fractions applied on top.
// Damage multiplies per source, size adds: attack 200 with a 50 affix gives 300, a 0.5 source
// makes it 450, while a size affix of 50 and a 0.25 source give scale 1.75.
void Base武器::简单处理子弹词条(子弹* b) const {
  if (!b) return;
  b->基础速度 = 基础速度;
  if (auto it = 词条效果.find(词条枚举::飞行速度); it != 词条效果.end()) {
    b->加速度(it->second);
  } else {
    b->速度 = 基础速度;
  }
  if (b->速度 == 0) eng::Log::Error("速度=0");
  float d = static_cast<float>(攻击力);
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    d = (1 + static_cast<float>(it->second) / 100.f) * static_cast<float>(攻击力);
  float s = 1;
  if (auto it = 词条效果.find(词条枚举::真气体积); it != 词条效果.end()) s = 1 + static_cast<float>(it->second) / 100.f;
  // The affix replaces the bullet's own crit chance, while the sources below add to it: an affix
  // of 50 and a source of 0.25 give 0.75.
  if (auto it = 词条效果.find(词条枚举::真气暴击); it != 词条效果.end()) b->暴击 = static_cast<float>(it->second) / 100.f;
  if (auto it = 词条效果.find(词条枚举::真气暴击伤害); it != 词条效果.end())
    b->暴击伤害 += static_cast<float>(it->second) / 100.f;
  if (auto it = 词条效果.find(词条枚举::真气穿透); it != 词条效果.end()) b->穿透 = it->second;
  for (const auto& [key, m] : Buff词条) {
    if (const float* f = 来源值(m, 词条枚举::飞行速度)) b->速度 *= 1 + *f;
    if (const float* f = 来源值(m, 词条枚举::真气伤害)) d *= 1 + *f;
    if (const float* f = 来源值(m, 词条枚举::真气体积)) s += *f;
    if (const float* f = 来源值(m, 词条枚举::真气暴击)) b->暴击 += *f;
    if (const float* f = 来源值(m, 词条枚举::真气暴击伤害)) b->暴击伤害 += *f;
    // The cast drops the fraction, so a bonus of 1.5 adds one pierce.
    if (const float* f = 来源值(m, 词条枚举::真气穿透)) b->穿透 += static_cast<int>(*f);
  }
  // Opening affixes and fruits multiply one after another, on top of the sources. A damage of 450
  // with one 25 percent affix becomes 562.5, which the cast below cuts to 562.
  if (战场管理* field = 战场管理::GetInstance()) {
    for (const auto& a : field->学习的开局词条)
      if (a && a->Get词条类型() == 词条类别::全局伤害) d *= 1 + static_cast<float>(a->参数1) / 100.f;
    for (const auto& f : field->学习的开局果实buff)
      if (f && f->BuffType == 1) d *= 1 + static_cast<float>(f->Buffnum) / 100.f;
  }
  b->攻击 = static_cast<int>(d);
  b->transform().set_localScale({s, s});
  if (eng::TrailRenderer* trail = b->拖尾.Get(b)) trail->startWidth = s * b->Get拖尾大小();
}

// ---- set-up ----

void Base武器::武器攻击距离(float f) { eng::Log::Info("提高攻击距离！========" + std::to_string(f)); }

// The order matters: table values first, then the opening affixes, then the owner's bonuses, since
// the later steps scale what the earlier ones wrote. A row cooldown of 2 with a 50 affix and a
// 技能CD of 0.25 ends at 0.75. 子弹攻击范围 must be set beforehand, as it picks the layer.
void Base武器::Init(Player* p, int 武器ID) {
  子弹层级 = 层级(子弹攻击范围);
  主人 = p;
  ID = static_cast<武器枚举>(武器ID);
  const int level = User::Instance().Get武器等级(武器ID);
  武器配置* rows = 武器配置::Instance();
  std::shared_ptr<武器Data> row = rows ? rows->get武器Data(武器ID, level).first : nullptr;
  if (武器单独配置* kinds = 武器单独配置::Instance()) {
    if (const 武器单独Data* one = kinds->Find(武器ID)) {
      套装类型 = one->套装;
    } else {
      // A weapon missing from the weapon list keeps the default class.
      eng::Log::Error("找不到武器单独Data " + std::to_string(武器ID));
    }
  }
  if (row) {
    攻击力 = row->攻击;
    Self冷却 = row->冷却;
    基础速度 = row->基础速度;
    基础射程 = static_cast<float>(row->射程);
    属性 = row->属性;
  } else {
    Self冷却 = 0.1f;
    eng::Log::Error("找不到Data" + std::to_string(武器ID));
    eng::Log::Error("找不到Data 等级" + std::to_string(level));
    if (rows)
      for (const auto& r : rows->GetData())
        if (r && r->武器ID == 武器ID) eng::Log::Error("现在有的武器=" + std::to_string(r->Id));
  }
  bool range = false;
  if (战场管理* field = 战场管理::GetInstance())
    for (const auto& a : field->学习的开局词条) {
      if (!a) continue;
      const 词条类别 k = a->Get词条类型();
      if (k == 词条类别::开局减冷却) Self冷却 *= 1 - static_cast<float>(a->参数1) / 100.f;
      if (k == 词条类别::加攻击距离) {
        武器攻击距离(static_cast<float>(a->参数1) / 100.f);
        range = true;
      }
    }
  // 武器攻击距离 is called even without a range affix, so an override still gets its call, with 0.
  if (!range) 武器攻击距离(0);
  已学习词条.clear();
  基类流落在外.clear();
  myData = row;
  主人属性加成(主人);
  累计伤害 = 0;
  // Read after every cut to Self冷却, so the weapon starts with its full final cooldown to wait.
  cur冷却 = 冷却();
  武器状态 = true;
}

// The enemy variant fixes the range at 10 before looking up the layer, reads the level 0 row and
// skips the opening affixes. The element comes from the enemy's carriage when it has one.
void Base武器::Init敌人子弹(小怪* p, int 武器ID) {
  子弹攻击范围 = 10;
  子弹层级 = 层级(子弹攻击范围);
  主人 = p;
  ID = static_cast<武器枚举>(武器ID);
  武器配置* rows = 武器配置::Instance();
  std::shared_ptr<武器Data> row = rows ? rows->get武器Data(武器ID, 0).first : nullptr;
  if (row) {
    攻击力 = row->攻击;
    Self冷却 = row->冷却;
    基础速度 = row->基础速度;
    基础射程 = static_cast<float>(row->射程);
  }
  已学习词条.clear();
  myData = row;
  if (p) {
    主人属性加成(p);
    if (p->所属车厢) 属性 = p->所属车厢->Get属性();
  }
  武器状态 = true;
}

// Attack and cooldown change in place, so each call stacks on the last; both Init methods write
// the row's values before calling it. The crit bonuses are instead replaced as a whole under the
// key 养成.
void Base武器::主人属性加成(Player* p) {
  if (!p) return;
  const auto& stats = p->属性加成集合;
  if (const float* v = 属性值(stats, 玩家常用属性::攻击))
    攻击力 = static_cast<int>(static_cast<float>(攻击力) + *v);
  if (const float* v = 属性值(stats, 玩家常用属性::技能CD)) {
    // The stat is a fraction: 0.25 leaves three quarters of the cooldown. A value of 1 or more
    // would leave none, so 0.1 takes over and the stats are logged.
    Self冷却 *= 1 - *v;
    if (Self冷却 <= 0) {
      Self冷却 = 0.1f;
      eng::Json j = eng::Json::array();
      for (const auto& e : stats) j.push_back({{"t1", static_cast<int>(e.t1)}, {"t2", e.t2}});
      eng::Log::Error("出现了冷却0");
      eng::Log::Error(j.dump());
    }
  }
  std::map<词条枚举, float> bonus;
  if (const float* v = 属性值(stats, 玩家常用属性::暴击率)) Common::字典添加或叠加F(bonus, 词条枚举::真气暴击, *v);
  if (const float* v = 属性值(stats, 玩家常用属性::暴击伤害))
    Common::字典添加或叠加F(bonus, 词条枚举::真气暴击伤害, *v);
  for (auto& [k, m] : Buff词条)
    if (k == "养成") {
      m = std::move(bonus);
      return;
    }
  Buff词条.emplace_back("养成", std::move(bonus));
}

// ---- affixes ----

void Base武器::添加词条(const 武器词条Data& data) {
  已学习词条.push_back(data.Id);
  // 参数1 carries percentages and 参数3 counts. The sums in 词条效果 do not reach bullets already out; 数量
  // and 冷却 change the weapon directly.
  switch (data.Get词条类型()) {
    case 词条类别::飞行速度:
      Common::字典添加或叠加(词条效果, 词条枚举::飞行速度, data.参数1);
      break;
    case 词条类别::伤害:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      break;
    case 词条类别::数量:
      固定一次发射数量 += data.参数3;
      break;
    case 词条类别::分裂:
      Common::字典添加或叠加(词条效果, 词条枚举::真气分裂, data.参数3);
      break;
    case 词条类别::体积:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      break;
    case 词条类别::暴击率:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击, data.参数1);
      break;
    case 词条类别::暴击伤害:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数1);
      break;
    case 词条类别::穿透:
      Common::字典添加或叠加(词条效果, 词条枚举::真气穿透, data.参数3);
      break;
    case 词条类别::冷却:
      // Cuts compound: 10 seconds with a 50 and then another 50 affix gives 2.5, not 0.
      Self冷却 *= 1 - static_cast<float>(data.参数1) / 100.f;
      break;
    case 词条类别::主动技能:
      if (主人) 主人->技能动画();
      break;
    default:
      break;
  }
}

void Base武器::忘记词条(const 武器词条Data& data) {
  // Removes one entry only, so an affix learned twice stays listed once.
  if (auto it = std::find(已学习词条.begin(), 已学习词条.end(), data.Id); it != 已学习词条.end()) 已学习词条.erase(it);
  auto 减 = [this](词条枚举 k, int v) {
    // The entry stays in the map even when it falls to 0, and a missing one is not created.
    if (auto it = 词条效果.find(k); it != 词条效果.end()) it->second -= v;
  };
  switch (data.Get词条类型()) {
    case 词条类别::飞行速度:
      减(词条枚举::飞行速度, data.参数1);
      break;
    case 词条类别::伤害:
      减(词条枚举::真气伤害, data.参数1);
      break;
    case 词条类别::数量:
      固定一次发射数量 -= data.参数3;
      break;
    case 词条类别::分裂:
      减(词条枚举::真气分裂, data.参数3);
      break;
    case 词条类别::体积:
      减(词条枚举::真气体积, data.参数1);
      break;
    case 词条类别::暴击率:
      减(词条枚举::真气暴击, data.参数1);
      break;
    case 词条类别::暴击伤害:
      减(词条枚举::真气暴击伤害, data.参数1);
      break;
    case 词条类别::穿透:
      减(词条枚举::真气穿透, data.参数3);
      break;
    case 词条类别::冷却: {
      const float f = 1 - static_cast<float>(data.参数1) / 100.f;
      // Dividing reverses the multiplication in 添加词条, whatever the order of the cuts: 2.5 / 0.5
      // gives 5 again. The test keeps a 100 percent cut from dividing by zero.
      if (f > 0) Self冷却 /= f;
      break;
    }
    default:
      break;
  }
}

void Base武器::解除武器() {
  // Iterates over a copy, because a returning bullet's callback shrinks and reorders 基类流落在外.
  std::vector<eng::Ref<子弹>> live = 基类流落在外;
  for (auto& r : live)
    if (子弹* b = r.Get()) b->销毁();
  // From here on, late deliveries from 限制创建并初始化子弹 go straight back to the pool.
  武器状态 = false;
}

// ---- effects ----

void Base武器::发射子弹触发逻辑() {
  if (!主人) return;
  // Only the owner's launch-triggered buffs are visited, and each one that really is a 发射触发Buff
  // gets this weapon to act on.
  主人->收到的Buff.遍历类型(影响类型::发射触发, [this](BaseBuff& e) {
    if (auto* t = dynamic_cast<发射触发Buff*>(&e)) t->触发逻辑(this);
  });
}

// The key decides how damage bonuses combine: within one key they add, across keys they multiply.
// Two bonuses of 0.5 give a factor of 2 under one key but 2.25 under two.
void Base武器::Addbuff词条(const std::string& key, 词条枚举 k, float value) {
  for (auto& [name, m] : Buff词条)
    if (name == key) {
      m[k] += value;
      return;
    }
  Buff词条.emplace_back(key, std::map<词条枚举, float>{{k, value}});
}

void Base武器::排成一排(const std::vector<eng::Transform*>& 子弹集合, float 间距) const {
  if (!主人) return;
  eng::GameObject* hero = 主人->gameObject();
  eng::GameObject* layer = 子弹层级 ? 子弹层级->gameObject() : nullptr;
  const float n = static_cast<float>(子弹集合.size());
  for (size_t i = 0; i < 子弹集合.size(); ++i) {
    eng::Transform* t = 子弹集合[i];
    if (!t) continue;
    // The row is laid out in the hero's local space, so it follows the hero's placement, and only
    // then handed to the bullet layer.
    t->gameObject()->SetParent(hero, false);
    t->set_localRotation(0);
    // Centres the row on the hero: three bullets 10 apart land at -10, 0 and 10. A null entry
    // still counts and leaves a gap.
    t->set_localPosition({static_cast<float>(i) * 间距 - (n - 1) * 间距 / 2, 0});
    if (layer) t->gameObject()->SetParent(layer, true);
  }
}
