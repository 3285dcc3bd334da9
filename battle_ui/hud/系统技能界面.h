#pragma once

#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

class 主动技能;

// The guard-skill window of the HUD: one card per skill of the hero (the
// inactive ones in their grey look), each used by a press as the HUD's
// buttons are. While it is open the battle stands still under "系统技能";
// closing resumes at the battle's speed and hides the HUD buttons whose
// skill took an ad in this battle.
class 系统技能界面 : public BaseWindow {
  ENG_COMPONENT(系统技能界面)

 public:
  系统技能界面() = default;
  系统技能界面(const 系统技能界面& o);

  std::vector<场景引用<主动技能>> 技能1;
  场景引用<eng::GameObject> 关闭按钮;
  场景引用<eng::GameObject> 解锁按钮;

  void SetUp();
  void 只显示某技能(int index);
  void 前往解锁();
  void OpenWindow() override;
  void CloseWindow() override;

  static constexpr const char* 暂停键 = "系统技能";

 protected:
  void Awake() override;

 private:
  bool 暂停中_ = false;
};

ENG_FIELDS_DERIVED(系统技能界面, BaseWindow, 技能1, 关闭按钮, 解锁按钮)
