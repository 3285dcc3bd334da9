/*
 * Fills the widgets a window hands over from one talent row and the lit level. It keeps no state
 * between calls, and a null widget is skipped, so a window may leave out parts it lacks.
 */
#include "progression/talents/天赋详情面板.h"

#include "config/misc_tables/Icon数据.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Text货币.h"

namespace {
void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void 天赋详情面板::写效果(ZanvLocalization::本地化组件txt* t, const 天赋Data& data) {
  if (!t) return;
  auto [id, args] = data.Get多语言内容();
  t->Set词条ID(id);
  // The flag is true for the first argument of a fragment talent and false for the rest.
  for (size_t i = 0; i < args.size(); ++i) t->Add参数(args[i], data.Type == 天赋类型::关卡产出碎片 && i == 0);
  t->刷新();
}

void 天赋详情面板::填写(const 天赋Data& data, int light, bool 本地化效果) const {
  if (标题) {
    标题->Set词条ID(data.标题);
    标题->刷新();
  }
  if (效果) {
    if (本地化效果) {
      写效果(效果, data);
    } else {
      效果->Text(data.Get内容());
    }
  }
  if (消耗) 消耗->SetValue(data.所需金币, "0.00");
  const Icon数据* table = Icon数据::Instance();
  const eng::Sprite* icon = table ? table->get天赋Icon(data.Type, data.参数2).first : nullptr;
  for (eng::Image* i : icons)
    if (i) i->set_sprite(icon);
  // At most one of the four frames shows: with level 5, a big talent of Id 5 gets 大天赋 and one of
  // Id 6 gets 大天赋灰色.
  const bool lit = light >= data.Id;
  显示(大天赋, lit && data.大加成);
  显示(大天赋灰色, !lit && data.大加成);
  显示(小天赋, lit && !data.大加成);
  显示(小天赋灰色, !lit && !data.大加成);
  显示(升级按钮, data.Id == light + 1 && data.货币类型 != "等级");
  显示(销毁金币, data.货币类型 == "金币");
  显示(销毁钻石, data.货币类型 == "钻石");
}
