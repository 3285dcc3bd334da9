/*
 * Sums up the lit talents in a popup: stat bonuses go to fixed attribute lines, the other talents
 * to pooled text lines, one per group. Opening the window fills nothing by itself; the caller runs
 * SetUp or 主角属性Show afterwards. Both write the attribute lines through 显示属性, but only SetUp
 * rebuilds the special lines.
 */
#include "progression/talents/天赋说明.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "config/growth_tables/天赋配置.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/User.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(天赋说明)

namespace {
// Lines are created and returned under this one key, so the two calls must keep using the same.
constexpr const char* k特殊Key = "obj特殊天赋";
}

天赋说明::天赋说明(const 天赋说明& o)
    : BaseWindow(o),
      obj特殊天赋(场景引用<eng::GameObject>::ForCopy(o.obj特殊天赋, o)),
      特殊天赋Tran(场景引用<eng::GameObject>::ForCopy(o.特殊天赋Tran, o)),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {
  for (const auto& e : o.属性详情) 属性详情.push_back({e.t1, 场景引用<Comp属性>::ForCopy(e.t2, o)});
}

void 天赋说明::Awake() {
  BaseWindow::Awake();
  if (eng::GameObject* g = 关闭按钮.Get(this))
    if (auto* b = g->GetComponent<M0::GameButton>()) {
      eng::Ref<天赋说明> self(this);
      b->GetEvent().AddListener([self] {
        if (self) self->CloseWindow();
      });
    }
}

void 天赋说明::显示属性(const std::map<玩家常用属性, float>& 加成) {
  // The map may lack some stats, so every line is zeroed first; otherwise a line would keep the
  // number from an earlier call.
  for (auto& e : 属性详情)
    if (Comp属性* c = e.t2.Get(this)) c->归0();
  for (const auto& [key, value] : 加成)
    for (auto& e : 属性详情)
      if (e.t1 == key) {
        if (Comp属性* c = e.t2.Get(this)) c->SetUp(value);
        // The first line with the stat takes the value, and a stat that has no line is not shown.
        break;
      }
}

void 天赋说明::SetUp() {
  const 天赋配置* table = 天赋配置::Instance();
  if (!table) return;
  auto [加成, others] = table->GetAll天赋获得(User::Instance().Light);
  显示属性(加成);

  ResourceHelp* pool = ResourceHelp::Instance();
  // Old lines go back to the pool before new ones are made, so repeated calls do not pile up
  // lines.
  for (eng::GameObject* g : List特殊天赋Copy)
    if (pool && g) pool->F回收(k特殊Key, g, false);
  List特殊天赋Copy.clear();

  // Groups in order of first appearance; fragment talents per quality.
  std::vector<std::pair<std::string, std::vector<天赋配置::行>>> groups;
  // A vector with a linear search keeps the order of appearance, which a map would lose. Fragment
  // rows with 参数2 of 1, 2, 1 make two groups, the first holding two rows.
  for (const auto& r : others) {
    std::string key = cfg::EnumText(r->Type);
    if (r->Type == 天赋类型::关卡产出碎片) key += std::to_string(r->参数2);
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) {
      groups.push_back({key, {r}});
    } else {
      it->second.push_back(r);
    }
  }
  eng::GameObject* tpl = obj特殊天赋.Get(this);
  eng::GameObject* parent = 特殊天赋Tran.Get(this);
  if (!pool || !tpl || !parent) return;
  for (const auto& [key, rows] : groups) {
    eng::GameObject* line = pool->F创建<eng::GameObject>(k特殊Key, tpl, parent, false);
    if (!line) continue;
    line->SetActive(true);
    if (eng::GameObject* c = line->FindChild("Content"))
      if (auto* t = c->GetComponent<ZanvLocalization::本地化组件txt>()) {
        auto [id, args] = 天赋配置::Get内容合成(rows);
        t->Set词条ID(id);
        // A pooled line can still hold the arguments of its last group, so they are cleared before
        // the new ones are added.
        t->Clear参数();
        for (const auto& a : args) t->Add参数(a, false);
        t->刷新();
      }
    List特殊天赋Copy.push_back(line);
  }
}

void 天赋说明::主角属性Show() { 显示属性(UserHelp::Instance().GetAll加成()); }
