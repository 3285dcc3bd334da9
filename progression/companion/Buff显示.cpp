/*
 * Turns a fruit id into a visible line, the sprite through the icon table and the text through the
 * localisation component. Each lookup may come back null, and then only its own part is skipped.
 */
#include "progression/companion/Buff显示.h"

#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/果实配置.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(Buff显示)

Buff显示::Buff显示(const Buff显示& o)
    : eng::Component(o),
      天赋说明文字(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.天赋说明文字, o)),
      天赋图标(场景引用<eng::Image>::ForCopy(o.天赋图标, o)) {}

void Buff显示::设置buff数据(int id) {
  const 果实配置* table = 果实配置::Instance();
  const 果实配置Data* fruit = table ? table->根据果实Id获取数据(id) : nullptr;
  auto* text = 天赋说明文字.Get(this);
  if (!fruit) {
    if (text) text->Text("");
    return;
  }
  if (eng::Image* icon = 天赋图标.Get(this))
    if (const Icon数据* icons = Icon数据::Instance())
      if (const eng::Sprite* s = icons->GetIcon(fruit->Icon)) icon->set_sprite(s);
  // table needs no test here, because a non-null fruit can only have come from it.
  if (text) {
    const 多语言文本 t = table->根据果实获取buff说明多语言(id);
    text->Set词条ID(t.first);
    for (const auto& p : t.second) text->Add参数(p, false);
    text->刷新();
  }
}
