/*
 * Keeps two objects in step with one flag: a click or 更新状态 changes 选中, then 显示 applies it to both.
 */
#include "ui/widgets/切换按钮.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

ENG_REGISTER_COMPONENT(切换按钮)

切换按钮::切换按钮(const 切换按钮& o)
    : M0::GameButton(o),
      选中(o.选中),
      selectObj(场景引用<eng::GameObject>::ForCopy(o.selectObj, o)),
      unSelectObj(场景引用<eng::GameObject>::ForCopy(o.unSelectObj, o)) {}

void 切换按钮::Start() {
  eng::Ref<切换按钮> self(this);
  OnClickEvent.AddListener([self] {
    if (self) self->单选OnClick();
  });
  // Applies the configured state, so the objects match 选中 before the first click.
  显示();
}

void 切换按钮::单选OnClick() {
  选中 = !选中;
  显示();
}

void 切换按钮::更新状态(bool b) {
  选中 = b;
  显示();
}

void 切换按钮::显示() {
  if (eng::GameObject* g = selectObj.Get(this)) g->SetActive(选中);
  if (eng::GameObject* g = unSelectObj.Get(this)) g->SetActive(!选中);
}
