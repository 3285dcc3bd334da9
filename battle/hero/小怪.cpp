#include "battle/hero/小怪.h"

#include "battle/enemy/小怪直线.h"
#include "battle/enemy/小怪脉冲.h"
#include "battle/enemy/小怪跟踪.h"
#include "battle/weapon/Base武器.h"
#include "config/misc_tables/小怪配置.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(小怪)

小怪::小怪(const 小怪& o) : Player(o) {}

void 小怪::SetUp(const 小怪Data* row) {
  gameObject()->SetActive(false);
  发射子弹 = false;
  curData = row ? std::make_shared<小怪Data>(*row) : nullptr;
  死亡状态 = false;
  是否可以移动 = false;
  武器枚举 kind = 武器枚举::小怪跟踪;
  if (row && !row->武器名字.empty())
    if (auto parsed = cfg::ParseEnum<武器枚举>(row->武器名字)) kind = *parsed;
  属性加成集合.clear();
  移除全部武器();
  敌人武器存放_.clear();
  加敌人武器(kind);
  发射子弹 = true;
  is恐惧 = false;
  gameObject()->SetActive(true);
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
  w->Init敌人子弹(this, static_cast<int>(type));
  敌人武器存放_.push_back(w);
  装备的武器.push_back(w.get());
  return w.get();
}

void 小怪::Update() {
  if (!死亡状态) 每帧执行();
}
