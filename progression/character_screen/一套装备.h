#pragma once

#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

class 装备界面;
class Comp装备;

// One set of the equipment overview: its name and its pieces in slot
// order, owned ones in colour and the others greyed; its button wears
// every owned piece of the set at once.
class 一套装备 : public eng::Component {
  ENG_COMPONENT(一套装备)

 public:
  一套装备() = default;
  一套装备(const 一套装备& o);

  std::vector<场景引用<Comp装备>> List装备;
  std::vector<场景引用<Comp装备>> List装备灰色;
  场景引用<ZanvLocalization::本地化组件txt> 装备套装;
  场景引用<eng::GameObject> 一键装备;

  // Runtime: the owned cards of the row.
  std::vector<Comp装备*> Get装备s;
  装备界面* win = nullptr;

  void SetUp(const std::vector<装备配置::行>& datas, 装备界面* w);
  void OnClick一键装备();

 protected:
  void Awake() override;
};

ENG_FIELDS(一套装备, List装备, List装备灰色, 装备套装, 一键装备)
