#pragma once

#include <functional>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// The battle roulette: a pointer turns several full turns and stops inside
// one sector, then tells the sector's index. The spin advances a fixed
// number of degrees per frame, so it does not stop during a pause.
class wheel : public eng::Component {
  ENG_COMPONENT(wheel)

 public:
  wheel() = default;
  wheel(const wheel& o);

  场景引用<eng::Image> zhiZhen;
  // Per sector, in order: the pointer angles [t1, t2) that land in it.
  std::vector<组合类<int, int>> angles;
  int quanCount = 5;
  float initial_speed = 0.f;
  // Degrees still to turn; the spin runs while above 0.
  float targetAngle = 0.f;
  std::function<void(int)> call;
  int CurTarget = 0;

  // Every sector equally likely.
  void SetUp(std::function<void(int)> 回调);
  // Sector k with weight k (missing weights are 0; all 0 stops in sector 0).
  void SetUpRandom(const std::vector<int>& weights, std::function<void(int)> 回调);

 protected:
  void Update() override;

 private:
  void 准备(int 扇区);
};

ENG_FIELDS(wheel, zhiZhen, angles, quanCount, initial_speed)
