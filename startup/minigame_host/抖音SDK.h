#pragma once

#include "core/boot/场景事件.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace 启动 {

// The other mini-game host's SDK holder on a scene object: its launch
// event (bound in the scene to what should run once the host is ready) and
// its cheat switch. This platform has no such host, so nothing raises the
// event; the component keeps the place a host integration would fill.
class 抖音SDK : public eng::Component {
  ENG_COMPONENT(抖音SDK)

 public:
  // The live holder of this world, null when none is placed.
  static 抖音SDK* Instance();

  M0::场景事件 抖音流程;
  bool 作弊模式 = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace 启动

namespace 启动 {
ENG_FIELDS(抖音SDK, 作弊模式)
}  // namespace 启动
