#pragma once

#include <memory>
#include <vector>

#include "battle/hero/Player.h"
#include "config/config_enums.h"

class 车厢;
struct 小怪Data;

// A minion riding a carriage: a unit with one enemy weapon that fires at
// the hero while its rider lets it, and reports nothing to the HUD.
class 小怪 : public Player {
  ENG_COMPONENT(小怪)

 public:
  车厢* 所属车厢 = nullptr;
  std::shared_ptr<小怪Data> curData;
  // The row by its older name (the rider's set-up reads it).
  std::shared_ptr<小怪Data>& 配置 = curData;

  小怪() = default;
  小怪(const 小怪& o);

  // Prepares a new ride: the row, the look and the one weapon of the row.
  void SetUp(const 小怪Data* row);
  const 小怪Data* GetData() const { return curData.get(); }
  // The minion's weapon factory: 10, 20 and 30; null (logged) otherwise.
  Base武器* 加敌人武器(武器枚举 type);

 protected:
  // A minion is its own driver: the battle ticks only the hero.
  void Update() override;

 private:
  std::vector<std::shared_ptr<Base武器>> 敌人武器存放_;
};
