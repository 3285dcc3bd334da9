#pragma once

#include <memory>
#include <vector>

#include "battle/hero/Player.h"
#include "config/config_enums.h"

class 车厢;
class AssetBundle隐藏动效慢慢加载;
struct 小怪Data;

// A minion riding a carriage: a unit with one enemy weapon that fires at
// the hero while its rider lets it, and reports nothing to the HUD.
class 小怪 : public Player {
  ENG_COMPONENT(小怪)

 public:
  车厢* 所属车厢 = nullptr;
  // The two looks (minion kinds 1000 and 2000) and the loaders of their
  // skeletons, set on the template.
  场景引用<eng::SkeletonGraphic> 小怪形象1;
  场景引用<eng::SkeletonGraphic> 小怪形象2;
  场景引用<AssetBundle隐藏动效慢慢加载> 小怪1热更;
  场景引用<AssetBundle隐藏动效慢慢加载> 小怪2热更;
  std::shared_ptr<小怪Data> curData;
  // The row by its older name (the rider's set-up reads it).
  std::shared_ptr<小怪Data>& 配置 = curData;

  小怪() = default;
  小怪(const 小怪& o);

  // Prepares a new ride: the row, the look and the one weapon of the row.
  // The minion stays hidden while its look's skeleton loads (at once for
  // the built-in art); a later SetUp supersedes one still loading.
  void SetUp(const 小怪Data* row);
  const 小怪Data* GetData() const { return curData.get(); }
  // The minion's weapon factory: 10, 20 and 30; null (logged) otherwise.
  Base武器* 加敌人武器(武器枚举 type);

 protected:
  // A minion is its own driver: the battle ticks only the hero.
  void Update() override;

 private:
  static eng::Task<> 准备(eng::Ref<小怪> self, std::shared_ptr<小怪Data> row, int 代);
  std::vector<std::shared_ptr<Base武器>> 敌人武器存放_;
  int 准备代_ = 0;
};

ENG_FIELDS_DERIVED(小怪, Player, 小怪形象1, 小怪形象2, 小怪1热更, 小怪2热更)
