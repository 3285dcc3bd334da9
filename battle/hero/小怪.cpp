/*
 * Prepares a carriage minion for each ride and drives it every frame. SetUp hides and silences it,
 * then starts 准备, which may wait for a skeleton, chooses the look, replaces the weapon and shows
 * the minion again. Each SetUp takes a new number in 准备代_, and a preparation that wakes to find
 * another number gives up.
 */
#include "battle/hero/小怪.h"

#include "battle/enemy/小怪直线.h"
#include "battle/enemy/小怪脉冲.h"
#include "battle/enemy/小怪跟踪.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/weapon/Base武器.h"
#include "config/misc_tables/小怪配置.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(小怪)

小怪::小怪(const 小怪& o)
    : Player(o),
      小怪形象1(场景引用<eng::SkeletonGraphic>::ForCopy(o.小怪形象1, o)),
      小怪形象2(场景引用<eng::SkeletonGraphic>::ForCopy(o.小怪形象2, o)),
      小怪1热更(场景引用<AssetBundle隐藏动效慢慢加载>::ForCopy(o.小怪1热更, o)),
      小怪2热更(场景引用<AssetBundle隐藏动效慢慢加载>::ForCopy(o.小怪2热更, o)) {}

void 小怪::SetUp(const 小怪Data* row) {
  gameObject()->SetActive(false);
  发射子弹 = false;
  死亡状态 = false;
  是否可以移动 = false;
  // The row is copied because the preparation may outlast the caller's. A null row counts as id 0:
  // no look, and the tracking weapon.
  准备(eng::Ref<小怪>(this), row ? std::make_shared<小怪Data>(*row) : nullptr, ++准备代_).Forget();
}

eng::Task<> 小怪::准备(eng::Ref<小怪> self, std::shared_ptr<小怪Data> row, int 代) {
  const int id = row ? row->Id : 0;
  if (id == 1000 || id == 2000) {
    const bool first = id == 1000;
    AssetBundle隐藏动效慢慢加载* loader = first ? self->小怪1热更.Get(self.Get()) : self->小怪2热更.Get(self.Get());
    eng::SkeletonDataAsset asset;
    if (loader) {
      eng::Task<eng::SkeletonDataAsset> load = loader->加载资源();
      asset = co_await load;
      // During the wait the minion may have been destroyed or set up again, so this check comes
      // before any use of self.
      if (!self || self->准备代_ != 代) co_return;
    }
    // A missing look is skipped: the minion still gets its weapon.
    if (eng::SkeletonGraphic* look = first ? self->小怪形象1.Get(self.Get()) : self->小怪形象2.Get(self.Get())) {
      if (loader) Common::动态加载骨骼(asset, *look);
      self->骨骼动画.Set(look);
    }
  }
  小怪* m = self.Get();
  if (eng::SkeletonGraphic* look = m->小怪形象1.Get(m)) look->gameObject()->SetActive(id == 1000);
  if (eng::SkeletonGraphic* look = m->小怪形象2.Get(m)) look->gameObject()->SetActive(id == 2000);
  m->curData = row;
  // The fallback for a missing row, an empty name or a name that doesn't parse.
  武器枚举 kind = 武器枚举::小怪跟踪;
  if (row && !row->武器名字.empty())
    if (auto parsed = cfg::ParseEnum<武器枚举>(row->武器名字)) kind = *parsed;
  m->属性加成集合.clear();
  // Comes before the store is cleared, since the equipped list holds bare pointers to weapons the
  // store owns.
  m->移除全部武器();
  m->敌人武器存放_.clear();
  m->加敌人武器(kind);
  m->发射子弹 = true;
  m->is恐惧 = false;
  m->gameObject()->SetActive(true);
}

Base武器* 小怪::加敌人武器(武器枚举 type) {
  std::shared_ptr<Base武器> w;
  switch (type) {
    case 武器枚举::小怪跟踪: w = std::make_shared<小怪跟踪>(); break;
    case 武器枚举::小怪脉冲: w = std::make_shared<小怪脉冲>(); break;
    case 武器枚举::小怪直线: w = std::make_shared<小怪直线>(); break;
    default:
      eng::Log::Error("没注册武器+" + std::string(cfg::EnumName(type)));
      return nullptr;
  }
  // The enum's own number serves as the weapon id.
  w->Init敌人子弹(this, static_cast<int>(type));
  敌人武器存放_.push_back(w);
  装备的武器.push_back(w.get());
  return w.get();
}

void 小怪::Update() {
  // A dead minion stands still until SetUp clears 死亡状态.
  if (!死亡状态) 每帧执行();
}
