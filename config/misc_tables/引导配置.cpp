/*
 * Looks up tutorial lines by step and passes them to the overlay window, which is fetched again
 * through a seam on each call and may be absent. Dialogues and fingers go through that window,
 * while two stored flags keep the progress between sessions. 开启解锁新功能引导 sets the first flag; 完成引导
 * clears it, sets the second and shows the closing dialogue. The table check requires a row for
 * each step in 代码步骤.
 */
#include "config/misc_tables/引导配置.h"

#include <set>

#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

CFG_REGISTER_TABLE(引导配置)

const std::vector<std::string>& 引导配置::代码步骤() {
  // CheckGuideTable compares the table with this list, so a step newly shown from code needs an
  // entry here to be covered by the check.
  static const std::vector<std::string> steps = {"步骤二",       "步骤三",         "步骤五",   "步骤六",
                                                 "步骤七",       "步骤八",         "升级等级对话", "引导武器对话",
                                                 "回到战场",     "一口气升级吧",   "太难了_困难", "太难了_升级",
                                                 "轩辕剑"};
  return steps;
}

引导界面接口* 引导配置::当前引导界面() { return eng::Seam<引导窗口接口>::Get().GetWindow(); }

引导对话内容* 引导配置::Find步骤(const std::string& 步骤) const {
  for (const auto& r : Datas)
    if (r->引导步骤 == 步骤) return r.get();
  return nullptr;
}

std::string 引导配置::换行(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound on i + 1 keeps a backslash at the very end as plain text. For the four characters
    // a, \, n, b the result is a, a line break, b: the extra ++i skips the n.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void 引导配置::设置对话(const std::string& 对话标题, int 蒙版状态, int 关闭时间, std::function<void()> 关闭后的事件,
                        std::function<void()> 需要同时执行的事件) {
  auto& windows = eng::Seam<引导窗口接口>::Get();
  if (对话标题.empty()) {
    // This path does not open a window. With no overlay the two actions are dropped without being
    // run.
    if (引导界面接口* overlay = 当前引导界面())
      overlay->SetUp("", "", "", 蒙版状态, 关闭时间, std::move(关闭后的事件), std::move(需要同时执行的事件));
    return;
  }
  // The row is looked up before the window is touched, so an unknown title leaves the overlay as
  // it was.
  const 引导对话内容* row = Find步骤(对话标题);
  if (!row) {
    eng::Log::Error("引导配置没有这个步骤: " + 对话标题);
    return;
  }
  引导界面接口* overlay = 当前引导界面();
  // A window that exists but is hidden is opened again, and the pointer OpenWindow returns
  // replaces the old one; it can be null too.
  if (!overlay || !overlay->显示中()) overlay = windows.OpenWindow();
  if (!overlay) return;
  overlay->SetUp(row->引导步骤, 换行(row->对话内容), row->说话的人, 蒙版状态, 关闭时间, std::move(关闭后的事件),
                 std::move(需要同时执行的事件));
}

void 引导配置::播放睁眼(std::function<void()> action) {
  if (引导界面接口* overlay = eng::Seam<引导窗口接口>::Get().GetWindow()) overlay->播放睁眼(std::move(action));
}

void 引导配置::设置弱引导手指(弱引导手指 引导类型, bool 状态) {
  if (引导界面接口* overlay = 当前引导界面()) {
    switch (引导类型) {
      case 弱引导手指::角色按钮弱引导手指: overlay->设置角色系统弱引导状态(状态); break;
      case 弱引导手指::角色装备弱引导手指: overlay->设置角色装备弱引导手指状态(状态); break;
      case 弱引导手指::角色穿上装备弱引导手指: overlay->设置角色穿上装备弱引导手指状态(状态); break;
      case 弱引导手指::武器升级弱引导手指: overlay->设置武器升级引导手指状态(状态); break;
      case 弱引导手指::主线任务引导手指: overlay->设置主线任务引导手指状态(状态); break;
      case 弱引导手指::升级专项天赋: overlay->设置角色升级天赋引导手指状态(状态); break;
      case 弱引导手指::战场五行弱引导: overlay->设置战场五行克制弱引导状态(状态); break;
      // Both 太难了 fingers share one overlay call; the second argument tells 困难 (true) from 升级
      // (false).
      case 弱引导手指::太难了_困难: overlay->设置太难了连续失败弱引导状态(状态, true); break;
      case 弱引导手指::太难了_升级: overlay->设置太难了连续失败弱引导状态(状态, false); break;
    }
  }
  // Opened in every case, also to hide a finger.
  eng::Seam<引导窗口接口>::Get().OpenWindow();
}

bool 引导配置::Get角色按钮弱引导手指状态() {
  引导界面接口* overlay = 当前引导界面();
  return overlay && overlay->角色系统弱引导显示中();
}

namespace {

// Used by the methods that write, so a missing store is logged. The 检测 methods read the settings
// directly and answer false without logging.
eng::SettingsStore* Store() {
  eng::SettingsStore* s = eng::Context::Current().settings();
  if (!s) eng::Log::Error("引导配置: 没有打开存档");
  return s;
}

}  // namespace

void 引导配置::开启解锁新功能引导() {
  if (eng::SettingsStore* s = Store()) {
    s->DeleteKey(k解锁新功能);
    s->SetInt(k解锁新功能, 1);
    s->Save();
  }
}

bool 引导配置::检测是否开启新功能引导() const {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return s && s->GetInt(k解锁新功能, 0) == 1;
}

bool 引导配置::检测是否开启武器升级引导() const {
  eng::SettingsStore* s = eng::Context::Current().settings();
  return s && s->GetInt(k武器升级引导, 0) == 1;
}

void 引导配置::完成引导(弱引导手指 finger) {
  // The finger is hidden first, whether or not a store is open; without a store only the flags
  // stay unwritten and the dialogue still follows.
  设置弱引导手指(finger, false);
  if (eng::SettingsStore* s = Store()) {
    s->SetInt(k解锁新功能, 0);
    s->SetInt(k武器升级引导, 1);
    s->Save();
  }
  设置对话(
      "步骤八", 1, 6,
      [this] {
        // The overlay is fetched when the dialogue closes, not captured earlier, since the window
        // may be gone by then. The captured this means the table object must still exist at that
        // time.
        if (引导界面接口* overlay = 当前引导界面()) overlay->设置蒙版状态(2);
      },
      [] { eng::Seam<引导窗口接口>::Get().设置顶栏武器升级引导手指状态(true); });
}

void 引导配置::完成了穿上装备引导() { 完成引导(弱引导手指::角色穿上装备弱引导手指); }

void 引导配置::完成了升级专项天赋引导() { 完成引导(弱引导手指::升级专项天赋); }

namespace {

void CheckGuideTable(const std::vector<引导对话内容>& rows, const std::vector<int>&, cfg::TableReport& rep) {
  std::set<std::string> steps;
  for (const auto& r : rows) steps.insert(r.引导步骤);
  for (const auto& step : 引导配置::代码步骤())
    if (!steps.count(step)) rep.Error(-1, "引导步骤", "no line for step \"" + step + "\", which the game shows");
}

}  // namespace

const cfg::TableSchema<引导配置, 引导对话内容>& 引导配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<引导配置, 引导对话内容>();
    s.rows()
        .Add("Id", &引导对话内容::Id)
        .Add("引导步骤", &引导对话内容::引导步骤).Key("引导步骤")
        .Add("对话内容", &引导对话内容::对话内容)
        .Add("说话的人", &引导对话内容::说话的人)
        .CheckAll(CheckGuideTable);
    return s;
  }();
  return schema;
}
