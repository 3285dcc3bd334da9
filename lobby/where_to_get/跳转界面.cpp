/*
 * Turns a shortage into a popup whose buttons lead to places where the item can be had. 打开 opens
 * the window and SetUp picks the texts and the reward cell by item name; 来源 then filters the
 * configured kinds through 解锁来源 and builds one pooled row for each that passes. A row's click
 * reaches 前往跳转, which closes popups and drives the tab bar and main screen through their seams.
 * SetUp stores Id before it builds the rows, because the 副本 check reads it.
 */
#include "lobby/where_to_get/跳转界面.h"

#include <algorithm>

#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(跳转界面)

namespace {

using ZanvLocalization::本地化组件txt;

// A null text is skipped, so a template lacking that part still works. Old parameters are cleared
// first; otherwise a reused text would keep the values of its last use.
void 文字(本地化组件txt* t, const std::string& id, const std::vector<std::string>& ps = {}) {
  if (!t) return;
  t->Set词条ID(id);
  t->Clear参数();
  for (const auto& p : ps) t->Add参数(p, true);
  t->刷新();
}

bool 已领取(int guard) {
  const auto& claimed = User::Instance().Reward序号;
  return std::find(claimed.begin(), claimed.end(), guard) != claimed.end();
}

// The first reached but unclaimed stage reward: its level, or none.
const 关卡Data* 未领阶段(bool 按章节查) {
  // Walks the player's Finish entries in order and returns the level of the first with a stage
  // threshold at or below t2 whose reward is unclaimed. The claim key is t1 * 10 plus the stage
  // index, so stage 2 of entry 123 is looked up as 1232.
  const 关卡配置* levels = 关卡配置::Instance();
  if (!levels) return nullptr;
  for (const auto& e : User::Instance().Finish) {
    if (e.t1 > 9999) continue;
    const 关卡Data* row = nullptr;
    if (按章节查) {
      // Splits t1 into two lookup numbers by its last digit: 123 gives 12 and 3.
      row = levels->Get关卡(e.t1 / 10, e.t1 % 10);
    } else {
      for (const auto& r : levels->GetData())
        if (r->关卡序号 == e.t1) {
          row = r.get();
          break;
        }
    }
    if (!row) continue;
    for (size_t i = 0; i < row->奖励阶段.size(); ++i)
      if (row->奖励阶段[i] <= e.t2 && !已领取(e.t1 * 10 + static_cast<int>(i))) return row;
  }
  return nullptr;
}

// Cuts the name at "(Clone)", so that an instantiated window compares equal to its plain name in
// 前往跳转.
std::string 窗口名(const BaseWindow* w) {
  std::string n = w->gameObject()->name();
  if (const auto at = n.find("(Clone)"); at != std::string::npos) n.erase(at);
  return n;
}

}  // namespace

// Scene references are rebound for the copy through ForCopy. Id, 来源Obj and 来源类型 are left at their
// defaults, so a copy never returns the source's rows to the pool.
跳转界面::跳转界面(const 跳转界面& o)
    : BaseWindow(o),
      跳转配置s(o.跳转配置s),
      目标(场景引用<Comp奖励Icon>::ForCopy(o.目标, o)),
      Text名字(场景引用<本地化组件txt>::ForCopy(o.Text名字, o)),
      Text目的(场景引用<本地化组件txt>::ForCopy(o.Text目的, o)),
      TextTitle(场景引用<本地化组件txt>::ForCopy(o.TextTitle, o)),
      跳转Tran(场景引用<eng::GameObject>::ForCopy(o.跳转Tran, o)),
      Base跳转(场景引用<eng::GameObject>::ForCopy(o.Base跳转, o)),
      来源配置(o.来源配置) {}

void 跳转界面::Awake() {
  eng::Ref<跳转界面> self(this);
  if (eng::GameObject* g = gameObject()->FindChild("主体/关闭"))
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self] {
        if (self) self.Get()->CloseWindow();
      });
}

void 跳转界面::SetUp(const std::string& 名字, const std::string& 目的, int id) {
  Id = id;
  // This purpose text stays for gold; the jade and fragment branches below replace it.
  文字(Text目的.Get(this), 目的);
  奖励类型 kind = 奖励类型::货币;
  int item = 0;
  if (名字 == "金币") {
    文字(TextTitle.Get(this), "金币不足");
  } else if (名字 == "灵玉" || 名字 == "钻石") {
    item = 1;
    文字(TextTitle.Get(this), "灵玉不足");
    文字(Text目的.Get(this), "必须的资源");
  } else if (名字 == "武器碎片") {
    kind = 奖励类型::选定武器碎片;
    item = id;
    文字(TextTitle.Get(this), "武器碎片不足");
    文字(Text目的.Get(this), "升级武器{0}", {目的});
  } else if (名字 == "装备碎片") {
    kind = 奖励类型::装备碎片;
    item = id;
    文字(TextTitle.Get(this), "装备碎片不足");
    文字(Text目的.Get(this), "升级装备{0}", {目的});
  } else {
    // An unknown item name closes the popup before any cell or row is built.
    CloseWindow();
    return;
  }
  文字(Text名字.Get(this), 名字 == "钻石" ? "灵玉" : 名字);
  if (奖励Help* help = 奖励Help::Instance()) help->修改奖励Comp(目标.Get(this), kind, nullptr, 1, item, 1);
  来源(名字 == "钻石" ? "灵玉" : 名字);
}

void 跳转界面::来源(const std::string& s) {
  ResourceHelp* pool = ResourceHelp::Instance();
  // The rows of the previous item go back to the pool first, even when the new item turns out to
  // have no sources.
  for (eng::GameObject* g : 来源Obj)
    if (pool && g) pool->F回收("来源", g, false);
  来源Obj.clear();
  来源类型.clear();
  auto pair = std::find_if(来源配置.begin(), 来源配置.end(), [&](const 来源项& p) { return p.名字 == s; });
  if (pair == 来源配置.end()) return;
  std::vector<跳转配置> taken;
  for (Enum跳转 kind : pair->来源) {
    auto it = std::find_if(跳转配置s.begin(), 跳转配置s.end(), [&](const 跳转配置& c) { return c.Type == kind; });
    if (it != 跳转配置s.end() && 解锁来源(*it)) taken.push_back(*it);
  }
  // Equal Order values keep the sequence given in 来源配置.
  std::stable_sort(taken.begin(), taken.end(), [](const 跳转配置& a, const 跳转配置& b) { return a.Order < b.Order; });
  eng::GameObject* tpl = Base跳转.Get(this);
  eng::GameObject* parent = 跳转Tran.Get(this);
  if (!pool || !tpl || !parent) return;
  for (const 跳转配置& c : taken) {
    eng::GameObject* row = pool->F创建<eng::GameObject>("来源", tpl, parent, false);
    if (!row) continue;
    row->SetActive(true);
    row->SetAsLastSibling();
    if (eng::GameObject* content = row->FindChild("content"))
      文字(content->GetComponent<本地化组件txt>(), c.Content);
    if (eng::GameObject* button = row->FindChild("button"))
      if (auto* b = button->GetComponent<M0::GameButton>()) {
        // A pooled row may still carry the listener of its earlier use; without this, one click
        // would also run the old jump.
        b->GetEvent().RemoveAllListeners();
        eng::Ref<跳转界面> self(this);
        const Enum跳转 type = c.Type;
        b->GetEvent().AddListener([self, type] {
          if (self) self.Get()->前往跳转(type);
        });
      }
    来源Obj.push_back(row);
    来源类型.push_back(c.Type);
  }
}

bool 跳转界面::解锁来源(const 跳转配置& pe) const {
  switch (pe.Type) {
    case Enum跳转::商店:
    case Enum跳转::关卡:
      return true;
    case Enum跳转::副本: {
      const 关卡配置* levels = 关卡配置::Instance();
      const 关卡Data* dungeon = levels ? levels->FindId(10000) : nullptr;
      const 武器单独配置* weapons = 武器单独配置::Instance();
      // The dungeon is offered only when Id names a gold-quality weapon and level 10000 is
      // unlocked, so an Id of 0 rules it out.
      const 武器单独Data* w = weapons && Id > 0 ? weapons->Find(Id) : nullptr;
      return dungeon && dungeon->bIs解锁() && w && w->Get品质() == 武器品质枚举::金色;
    }
    case Enum跳转::关卡进度:
      return 未领阶段(false) != nullptr;
  }
  return false;
}

void 跳转界面::前往跳转(Enum跳转 Type) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (wm)
    for (BaseWindow* w : wm->Get激活的弹窗()) {
      const std::string n = 窗口名(w);
      if (n != "Top栏" && n != "云移动") w->CloseWindow();
    }
  // By now the popups are already closed; without the tab bar window the jump ends here.
  if (!wm || !wm->缓存窗口("Top栏")) return;
  auto& bar = eng::Seam<Top栏接口>::Get();
  switch (Type) {
    case Enum跳转::关卡进度:
      // The stage is looked up again at click time. If none is left, the tab stays as it is and
      // just the log line is written.
      if (const 关卡Data* row = 未领阶段(true)) {
        bar.底部栏切换(2);
        eng::Seam<主界面接口>::Get().跳转章节(*row);
        return;
      }
      break;
    case Enum跳转::商店:
      bar.底部栏切换(0);
      break;
    case Enum跳转::关卡:
      bar.底部栏切换(2);
      break;
    case Enum跳转::副本:
      bar.底部栏切换(4);
      break;
  }
  eng::Log::Info("跳转T" + cfg::EnumText(Type));
}

void 跳转界面应答::打开(const std::string& 名字, const std::string& 目的, int id) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  跳转界面* w = wm ? wm->OpenWindow<跳转界面>() : nullptr;
  if (w) w->SetUp(名字, 目的, id);
}
