/*
 * Runs one battle, or lays one dragon over a path, as the command line asks, and prints the
 * outcome as JSON. The calls come in a fixed order: 取出 parses the options, 检查 tests them against
 * the tables in a temporary context, 开始 sets up the run inside the application, and 结束 reports
 * once the application has ended. In between, the coroutine 运行 or 预览 drives the scene while an
 * end-of-frame hook works the policies and copies figures into g结果. That global and g日志 live
 * outside the engine context, which is why 结束 can still read them.
 */
#include "app/战斗运行.h"
#include "app/战斗运行_走位.h"
#include "app/战斗运行_副本2.h"
#include "app/战斗运行_技能.h"
#include "app/战斗运行_引导.h"
#include "app/战斗运行_词条.h"
#include "app/战斗运行_混沌.h"
#include "app/战斗运行_结算.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/武器工厂.h"
#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "battle_ui/hud/战场Ui.h"
#include "config/dragon_tables/龙配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/neighbours/引导界面接口.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/config_registry/Model管理器.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/UserDir.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "player/User.h"

namespace {

// The whole string must be a number: "12a" stops at the letter and fails, as do an empty string, a
// leading space and a value too large for int. After "12a" out already holds 12, so callers must
// not use it when this returns false.
bool 整数(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Replaces what out held, so a repeated option does not add up. "1,,2" fails on its empty part,
// while "1,2," passes because getline yields nothing after the last comma. An empty string fails,
// since no number was read.
bool 整数表(const std::string& s, std::vector<int>& out) {
  out.clear();
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, ',')) {
    int v = 0;
    if (part.empty() || !整数(part, v)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

// What the run saw, kept outside the world so it can be printed after the
// application has torn the world down.
struct 结果 {
  // False means no battle or preview was started; 结束 then prints nothing and passes the status
  // through.
  bool 启用 = false;
  int 关卡 = 0;
  uint64_t seed = 0;
  long frames = 0;
  // Stays "running" until a settlement is seen, so a run whose frames end first reports just that.
  std::string result = "running";
  int progress = 0;
  int heads = 0;
  int carriages = 0;
  int segments = 0;
  long events = 0;
  std::map<std::string, long> kinds;
  std::map<std::string, long> effects;
  std::vector<int> learn;
  std::vector<int> weapons;
  std::string affixPolicy;
  std::string defeatPolicy;
  std::string settlePolicy;
  // The cells the last settlement granted.
  eng::Json rewards = eng::Json::array();
  std::string heroPolicy = "still";
  // For this and the next two fields, -1 means the option was not given, and 结束 leaves the key out
  // of its output.
  int weaponLevel = -1;
  int growthLevel = -1;
  int stamina = -1;
  int deaths = 0;
  int revives = 0;
  int panels = 0;
  int windows = 0;
  std::vector<int> chosen;
  // What the settlement wrote into the player record.
  eng::Json record;
  // Null until a path preview has finished; 结束 uses that to choose which JSON to print.
  eng::Json preview;
};
结果 g结果;

// Opened by 检查 before the application starts and closed by 结束. Null means that no event lines are
// written.
std::unique_ptr<std::ofstream> g日志;

// The weapons of --weapons join the hero as a chest's new-weapon affix
// brings one: the weapon's own affix row (专属武器ID the weapon, an id
// ending in 00) learned through the battlefield, which adds the weapon and
// counts the affix; a weapon the hero already holds is left as it is.
void 装备命令行武器(战场管理& b, const std::vector<int>& ids) {
  Player* hero = b.主角.Get(&b);
  auto* affixes = 武器词条配置::Instance();
  if (!hero || !affixes) return;
  for (int id : ids) {
    bool held = false;
    for (Base武器* w : hero->装备的武器) held = held || static_cast<int>(w->ID) == id;
    if (held) continue;
    std::shared_ptr<武器词条Data> own;
    for (const auto& r : affixes->GetData())
      if (r && r->专属武器ID == id && r->Id % 100 == 0) {
        own = r;
        break;
      }
    if (own) {
      b.学习词条(own, false);
    } else {
      // A weapon without an affix row of its own is added directly, so it joins the hero without
      // going through 学习词条.
      hero->加武器(id, nullptr);
    }
  }
}

// The window manager's opens and closes, as event lines, by window name.
std::string 窗口名(BaseWindow* w) {
  std::string n = w->gameObject()->name();
  // rfind with position 0 is a prefix test; "Window/" is 7 characters long, so "Window/战场Ui"
  // becomes "战场Ui".
  if (n.rfind("Window/", 0) == 0) n = n.substr(7);
  return n;
}
// Opens are counted even when there is no battle log; closes only appear as log lines.
void 窗口事件(const char* what, BaseWindow* w) {
  if (!w) return;
  if (std::string(what) == "open") ++g结果.windows;
  if (auto* log = 战斗日志::当前()) log->记录("window", {{"what", what}, {"name", 窗口名(w)}});
}
void 窗口打开(BaseWindow* w) { 窗口事件("open", w); }
void 窗口关闭(BaseWindow* w) { 窗口事件("close", w); }

// Lives in the world: the runner's policies and the frame count.
struct 运行状态 {
  std::unique_ptr<战斗运行词条> affix;
  // Null unless --hero-policy is follow; likewise skills is null without --skills. The frame hook
  // tests each pointer before using it.
  std::unique_ptr<跟随走位> 走位;
  std::unique_ptr<战斗运行技能> skills;
  std::unique_ptr<战斗运行混沌> chaos;
  std::unique_ptr<战斗运行结算> 结算;
  int hook = 0;
};

// The end-of-level windows as the run's hands saw them.
void 记下结算(战斗运行结算& s) {
  // The helper acts first, so the values copied below include this frame. Deaths and revives can
  // change before any settlement and are copied every time; the rest waits for the first
  // settlement, which keeps "running" and the record noted by 运行 in place until then.
  s.每帧();
  g结果.deaths = s.deaths;
  g结果.revives = s.revives;
  if (s.settlements == 0) return;
  g结果.result = s.result;
  g结果.progress = s.progress;
  g结果.record = s.record;
  g结果.rewards = s.rewards;
}

void 记下(战场管理* b) {
  // Without a battlefield the last figures stay, so the report shows the last frame that had one.
  // While there is one, its live progress replaces what 记下结算 wrote earlier in the same frame.
  if (!b) return;
  g结果.progress = b->get进度().second;
  g结果.heads = static_cast<int>(b->all龙头.size());
  // Sums over all dragon heads: two heads with 10 and 6 segments give 16.
  int segments = 0, carriages = 0;
  for (龙头* h : b->all龙头) {
    segments += static_cast<int>(h->all列车s.size());
    carriages += static_cast<int>(h->龙龙车厢.size());
  }
  g结果.segments = segments;
  g结果.carriages = carriages;
}

// The record a balance run plays with: the deployed weapons at one level
// (none above the last level the weapon table has), the growth tracks at
// another. Only this run's copy of the record changes until a settlement
// saves it.
void 设定等级(const 战斗运行选项& o) {
  User& u = User::Instance();
  if (o.武器等级 >= 0) {
    const 武器配置* levels = 武器配置::Instance();
    // A fresh record deploys the new player's weapons once its defaults run;
    // the hero's own weapon is its hero id + 900.
    std::vector<int> ids = u.L.empty() ? User::默认武器() : u.L;
    // The hero's own weapon is added to the local list only; the deployed list in the record stays
    // as it was.
    ids.push_back(u.CurUser + 900);
    for (int id : ids) {
      if (id <= 0) continue;
      int top = 0;
      if (levels)
        for (const auto& r : levels->GetData())
          if (r->武器ID == id) top = std::max(top, r->等级);
      // The level is capped per weapon: --weapon-level 30 gives 20 to a weapon whose rows end at
      // 20, and 0 to one without rows.
      const int level = std::min(o.武器等级, top);
      auto it = std::find_if(u.L2.begin(), u.L2.end(), [id](const auto& e) { return e.t1 == id; });
      // An existing entry is changed in place, so this adds no second entry for a weapon id.
      if (it == u.L2.end()) {
        u.L2.push_back({id, level});
      } else {
        it->t2 = level;
      }
    }
  }
  // All three tracks get the same level, and unlike the weapon levels it is not capped by a table
  // here.
  if (o.成长等级 >= 0) u.Level进度2 = {o.成长等级, o.成长等级, o.成长等级};
  if (auto* log = 战斗日志::当前(); log && (o.武器等级 >= 0 || o.成长等级 >= 0))
    log->记录("record", {{"weapon_level", o.武器等级}, {"growth_level", o.成长等级}});
}

// The options are taken by value because the coroutine goes on after 开始 has returned and needs its
// own copy across each await. The order matters: first the scene, then the changes to the player
// record, then the hook for the command line's weapons, and the start of the level after that.
eng::Task<> 运行(战斗运行选项 o) {
  关卡配置* levels = 关卡配置::Instance();
  关卡Data* row = levels ? levels->FindId(o.关卡) : nullptr;
  // 检查 has already refused an unknown level with a message, so this only guards the pointer.
  if (!row) co_return;
  co_await Common::切换场景(row->场景名);
  // The weapons deployed for this run only.
  if (!o.武器.empty()) User::Instance().L = o.武器;
  // Must follow the assignment above, since it reads the deployed list to know which weapons get
  // the level.
  设定等级(o);
  if (o.体力 >= 0) {
    // A fresh record holds none: the launch that would give it some is not run.
    User::Instance().保存D(static_cast<int>(货币枚举::体力), o.体力);
    if (auto* log = 战斗日志::当前()) log->记录("record", {{"stamina", o.体力}});
  }
  // Fetched only after the scene switch, as the battlefield belongs to the loaded scene.
  战场管理* b = 战场管理::GetInstance();
  if (!b) {
    eng::Log::Error("战斗场景没有战场管理: " + row->场景名);
    co_return;
  }
  {
    // What the record held for this level before the run.
    const int key = row->Id > 9999 ? row->Id : row->关卡序号;
    // Levels with an id above 9999 are filed under the id itself, the others under 关卡序号: id 10001
    // gives 10001, while id 12 with 关卡序号 5 gives 5. A settlement later replaces this whole object.
    g结果.record = {{"level_key", key}, {"progress_before", User::Instance().Get关卡进度(key)}};
  }
  // This branch returns early, so the hook for --weapons and --learn and the 开始战场 call further
  // down apply to the other levels only.
  if (row->Id == 0) {
    // The first run's tutorial battle, as the launch starts it: the stage
    // "during the tutorial", then the scripted steps, which start the level.
    if (eng::SettingsStore* store = eng::Context::Current().settings()) store->SetInt("是否引导过", 1);
    b->执行首次引导();
    // A new player reads the dialogues and taps them.
    战斗运行引导::开始();
    co_return;
  }
  // A dungeon is entered through its challenge, which names it first.
  if (row->Id > 9999) b->副本Id = row->Id;
  // The weapons and affixes of the command line join the hero once the
  // HUD's intro handed the start to the battlefield, as a chest's choice
  // would bring them.
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (战场Ui* hud = wm->getWindow<战场Ui>("战场Ui"))
      hud->开场结束后 = [weapons = o.武器, learn = o.词条] {
        // Looked up again when the hook fires, not captured, because the intro lies between
        // setting the hook and running it. The id lists are copied into the lambda for the same
        // reason.
        战场管理* bf = 战场管理::GetInstance();
        auto* affixes = 武器词条配置::Instance();
        if (!bf || !affixes) return;
        装备命令行武器(*bf, weapons);
        for (int id : learn)
          if (auto r = affixes->Get词条行(id)) bf->学习词条(r, false);
      };
  // The hook above has to be set by now, since this call begins the level. Forget lets the battle
  // go on by itself while this coroutine finishes.
  b->开始战场(o.关卡).Forget();
  // The second dungeon is played by presses, turn by turn.
  战斗运行副本2::开始();
}

// Lays out a single dragon without starting a level: it creates a head in the battle scene, gives
// it a test table and the path, waits for the layout and records the sample and segment counts.
eng::Task<> 预览(战斗运行选项 o) {
  co_await Common::切换场景("战斗");
  战场管理* b = 战场管理::GetInstance();
  龙配置* dragons = 龙配置::Instance();
  if (!b || !dragons) co_return;
  const 龙Data* dragon = o.预览龙 ? dragons->GetOneData(o.预览龙) : nullptr;
  // The dragon is chosen in three steps: the one named by --dragon, else the first whose 路径详情
  // equals the path, else the first row of the table. The !dragon test is what keeps the first
  // match.
  for (const auto& r : dragons->GetData())
    if (!dragon && r->路径详情 == o.路径预览) dragon = r.get();
  if (!dragon) dragon = dragons->GetData().front().get();
  龙头* head = ResourceHelp::Instance()->F创建<龙头>("龙头", b->base车头.Get(b), b->龙节点(0), false);
  if (!head) co_return;
  // The head gets a table of its own with a copy of the one row, so the shared dragon table is not
  // touched.
  auto table = std::make_shared<龙配置>();
  table->设置Datas({std::make_shared<龙Data>(*dragon)});
  head->龙测试Data = table;
  head->测试龙ID = dragon->Id;
  head->龙Id = 0;
  head->龙路径集合Test = o.路径预览;
  eng::Task<> lay = head->测试路径开始();
  co_await lay;
  const std::string dump = head->保存坐标信息(eng::UserDir::Get().string());
  if (auto* log = 战斗日志::当前())
    log->记录("preview", {{"path", o.路径预览},
                          {"dragon", dragon->Id},
                          {"samples", static_cast<int>(head->丧心病狂所有坐标.size())},
                          {"segments", static_cast<int>(head->all列车s.size())},
                          {"dump", dump}});
  // Set at the very end, so a preview that returned early leaves it null and 结束 prints the
  // ordinary result object instead.
  g结果.preview = {{"path", o.路径预览},
                   {"dragon", dragon->Id},
                   {"samples", static_cast<int>(head->丧心病狂所有坐标.size())},
                   {"segments", static_cast<int>(head->all列车s.size())},
                   {"head_index", 战斗日志::数(head->龙头Index)},
                   {"dump", dump}};
}

}  // namespace

// Sorts the arguments into its own options and the rest. args is replaced only on success, so a
// failed call leaves it whole, though out may be partly filled by then.
bool 战斗运行选项::取出(std::vector<std::string>& args, 战斗运行选项& out, std::string& error) {
  std::vector<std::string> rest;
  bool policies = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    const bool inlineValue = eng::SplitInlineOption(a, value);
    // An option must be listed here and also have a branch below; one that is only listed would
    // end up in the last else and be taken as the event log.
    const bool ours = a == "--battle" || a == "--weapons" || a == "--learn" || a == "--event-log" ||
                      a == "--path-preview" || a == "--dragon" || a == "--affix-policy" || a == "--defeat-policy" ||
                      a == "--settle-policy" ||
                      a == "--hero-policy" || a == "--weapon-level" || a == "--growth-level" ||
                      a == "--skills" ||
                      a == "--stamina";
    if (!ours) {
      // The original argument is kept, not a, because a may have lost its inline value in the
      // split.
      rest.push_back(args[i]);
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i on here keeps the value from being read as an argument of its own. Whatever comes
      // next is taken, so "--battle --weapons" fails as a level id.
      value = args[++i];
    }
    if (a == "--battle") {
      if (!整数(value, out.关卡)) {
        error = "--battle needs a level id, got \"" + value + "\"";
        return false;
      }
      out.启用 = true;
    } else if (a == "--weapons") {
      if (!整数表(value, out.武器)) {
        error = "--weapons needs weapon ids separated by commas, got \"" + value + "\"";
        return false;
      }
    } else if (a == "--learn") {
      if (!整数表(value, out.词条)) {
        error = "--learn needs affix ids separated by commas, got \"" + value + "\"";
        return false;
      }
    } else if (a == "--affix-policy") {
      if (value != "first" && value != "random" && value != "none") {
        error = "--affix-policy needs first, random or none, got \"" + value + "\"";
        return false;
      }
      out.词条策略 = value;
      policies = true;
    } else if (a == "--defeat-policy") {
      if (value != "revive" && value != "giveup") {
        error = "--defeat-policy needs revive or giveup, got \"" + value + "\"";
        return false;
      }
      out.失败策略 = value;
      policies = true;
    } else if (a == "--settle-policy") {
      if (value != "quit" && value != "next" && value != "retry" && value != "replay" && value != "home") {
        error = "--settle-policy needs quit, next, retry, replay or home, got \"" + value + "\"";
        return false;
      }
      out.结算策略 = value;
      policies = true;
    } else if (a == "--hero-policy") {
      if (value != "still" && value != "follow") {
        error = "--hero-policy needs still or follow, got \"" + value + "\"";
        return false;
      }
      out.主角策略 = value;
      policies = true;
    } else if (a == "--weapon-level" || a == "--growth-level") {
      // Parsed into a local first, so a refused value never reaches the option, where -1 stands
      // for not given.
      int n = 0;
      if (!整数(value, n) || n < 0 || n > 1000) {
        error = a + " needs a level from 0 to 1000, got \"" + value + "\"";
        return false;
      }
      (a == "--weapon-level" ? out.武器等级 : out.成长等级) = n;
      policies = true;
    } else if (a == "--stamina") {
      if (!整数(value, out.体力) || out.体力 < 0 || out.体力 > 100000) {
        error = "--stamina needs an amount from 0 to 100000, got \"" + value + "\"";
        return false;
      }
      policies = true;
    } else if (a == "--skills") {
      std::stringstream in(value);
      // Names are appended, so a repeated --skills adds to the list, whereas --weapons and --learn
      // replace theirs.
      for (std::string part; std::getline(in, part, ',');) out.技能.push_back(part);
      for (const std::string& n : out.技能)
        if (!战斗运行技能::已知(n)) {
          error = "--skills needs guard skills (全屏伤害, 冻结, 击退) separated by commas, got \"" + value + "\"";
          return false;
        }
      policies = true;
    } else if (a == "--path-preview") {
      out.路径预览 = value;
    } else if (a == "--dragon") {
      if (!整数(value, out.预览龙)) {
        error = "--dragon needs a dragon id, got \"" + value + "\"";
        return false;
      }
    } else {
      if (value.empty()) {
        error = "--event-log needs a file, got an empty value";
        return false;
      }
      out.事件日志 = value;
    }
  }
  // Has to come after the loop and before the checks below: up to here 启用 means that --battle was
  // given, which is how the clash is found. From here on it stands for either kind of run.
  if (!out.路径预览.empty()) {
    if (out.启用) {
      error = "--path-preview and --battle are separate runs";
      return false;
    }
    out.启用 = true;
  }
  // As 启用 now covers a path preview too, --event-log is accepted with one; the policies are
  // refused by the next check.
  if (!out.启用 && (!out.武器.empty() || !out.词条.empty() || !out.事件日志.empty() || policies)) {
    error = "--weapons, --learn, --event-log and the policies go with --battle";
    return false;
  }
  if (policies && !out.路径预览.empty()) {
    error = "the policies go with --battle";
    return false;
  }
  args = std::move(rest);
  return true;
}

const char* 战斗运行选项::帮助() {
  return "Battle runner:\n"
         "  --battle LEVEL_ID   start that level (after the usual boot) and print one JSON line of results\n"
         "  --weapons ID,...    deploy these weapons for the run and equip them on the hero at the start,\n"
         "                      as a chest's new-weapon affix would (one already held stays as it is)\n"
         "  --learn ID,...      affixes to learn at the start\n"
         "  --event-log FILE    write one JSON line per battle event\n"
         "  --affix-policy P    a chest's affix window: its first card pressed, a seeded random one, or none\n"
         "                      (default): the window closed unchosen\n"
         "                      (the chaos and opening windows too, by presses on their cards; none closes\n"
         "                      them; a rolling slot machine is pressed to skip its roll, then to apply it)\n"
         "  --defeat-policy P   the defeat window's buttons: revive (the rewarded ad, answered by the host\n"
         "                      script) while revives are left, or give up (default)\n"
         "  --settle-policy P   once a settlement's reward cells have come in: quit ends the run (default);\n"
         "                      next presses the next level after a win (retry after a loss), retry the\n"
         "                      retry after a loss, and the run ends at the following settlement; replay\n"
         "                      presses as next does at every settlement, so the run plays on until its\n"
         "                      --frames run out (or the window closes; 3 stamina a press, see --stamina);\n"
         "                      home goes home and ends on the main screen (the launch scene while there\n"
         "                      is none)\n"
         "  --hero-policy P     the hero stands still (default), or follows: a finger drags it along the\n"
         "                      bottom under the nearest carriage or head in front of it\n"
         "  --weapon-level N    for this run, every deployed weapon at level N (capped at its last level)\n"
         "  --growth-level N    for this run, the hero's three growth tracks at level N\n"
         "  --stamina N         for this run, the record holds N stamina (a next level or retry spends 3)\n"
         "  --skills NAME,...   use these guard skills, free, one every 5 s of game time after the intro\n"
         "  (the settlement writes the result and progress into the player record and grants the reward:\n"
         "   \"record\" reads it back, \"rewards\" lists the cells granted; exit status 3 when the level was lost)\n"
         "  (headless runs step 1/60 s per frame: with --frames as fast as the machine goes, without it\n"
         "   at 60 frames a second; --seed defaults to 1)\n"
         "Path tool:\n"
         "  --path-preview KEY  lay a whole dragon over the path set KEY (\"path/第1章_1\"), waypoints shown;\n"
         "                      the samples go to 龙路径坐标信息.json in the user directory\n"
         "  --dragon ID         the dragon to lay over it (default: the first that uses the path)\n";
}

// Returns 0 when the run may start, 2 for a wrong value or data directory and 1 when the event log
// cannot be written; main exits at once on anything but 0. It runs before the application exists,
// so it sets up an engine context of its own, loads a few tables and takes it all down again.
int 战斗运行::检查(const 战斗运行选项& o, const eng::AppOptions& app, const char* argv0) {
  std::error_code ec;
  // The link /proc/self/exe exists on Linux; where it cannot be read, the folder is worked out
  // from argv0, which for a relative path depends on the current directory.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  auto exeDir = !ec ? exe.parent_path() : std::filesystem::absolute(argv0, ec).parent_path();
  if (std::string why = app.DataDirProblem(); !why.empty()) {
    std::cerr << "dragon: " << why << "\n";
    return 2;
  }
  auto dataDir = eng::Resources::Locate(app.dataDir, exeDir);
  if (!dataDir) {
    std::cerr << "dragon: data directory not found\n";
    return 2;
  }
  const eng::LogLevel was = eng::Log::GetLevel();
  // Engine logging is off during the check, so a wrong value yields one message on stderr. The old
  // level comes back only after the shutdown, which keeps the teardown quiet as well.
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::Context::Reset();
  eng::Resources::SetDataDir(*dataDir);
  // Only the tables the check reads: the boot that follows loads them all.
  std::vector<std::string> tables = {"关卡配置", "龙配置"};
  // A table is loaded only if its option was given; the matching loop below runs over the same
  // list, so it needs the table in no other case. A new check has to add its table here.
  if (!o.武器.empty()) tables.push_back("武器单独配置");
  if (!o.词条.empty()) tables.push_back("武器词条配置");
  M1::Model管理器::Instance()->加载表格(tables);
  // The message names the flag whose value is wrong.
  std::string problem;
  关卡配置* levels = 关卡配置::Instance();
  关卡Data* row = levels ? levels->FindId(o.关卡) : nullptr;
  if (!o.路径预览.empty()) {
    if (!eng::Resources::LoadTemplate(o.路径预览)) problem = "--path-preview: no path set " + o.路径预览;
    龙配置* dragons = 龙配置::Instance();
    // 0 means that --dragon was not given, and 预览 then picks a dragon itself.
    if (problem.empty() && o.预览龙 != 0 && (!dragons || !dragons->GetOneData(o.预览龙)))
      problem = "--dragon: no dragon " + std::to_string(o.预览龙) + " in 龙配置";
  } else if (!row) {
    problem = "--battle: no level " + std::to_string(o.关卡) + " in 关卡配置";
  } else {
    龙配置* dragons = 龙配置::Instance();
    // Each dragon the level names must have a row; the first one without it is reported.
    for (int id : row->龙Ids) {
      const 龙Data* d = dragons ? dragons->GetOneData(id) : nullptr;
      if (!d) {
        problem = "--battle: level " + std::to_string(o.关卡) + ": no dragon " + std::to_string(id) + " in 龙配置";
        break;
      }
    }
  }
  // Every further check starts only while problem is empty, so the user sees the first fault
  // alone.
  if (problem.empty()) {
    auto* singles = 武器单独配置::Instance();
    for (int id : o.武器) {
      bool found = false;
      if (singles)
        for (const auto& r : singles->GetData()) found = found || r->武器ID == id;
      if (!found) {
        problem = "--weapons: no weapon " + std::to_string(id) + " in 武器单独配置";
        break;
      }
      // A weapon of the table the hero cannot hold yet would be left out.
      if (!武器工厂::已注册(id)) {
        problem = "--weapons: weapon " + std::to_string(id) + " has no class in this build";
        break;
      }
    }
  }
  if (problem.empty()) {
    auto* affixes = 武器词条配置::Instance();
    for (int id : o.词条) {
      bool found = false;
      if (affixes)
        for (const auto& r : affixes->GetData()) found = found || r->Id == id;
      if (!found) {
        problem = "--learn: no affix " + std::to_string(id) + " in 武器词条配置";
        break;
      }
    }
  }
  // Table pointers such as levels and row must not be used after this. What is still needed is
  // held in problem, a plain string.
  eng::Context::Shutdown();
  eng::Log::SetLevel(was);
  if (!problem.empty()) {
    std::cerr << "dragon: " << problem << "\n";
    return 2;
  }
  // The event log is opened now, its folder made as --screenshot's is: a
  // run that cannot write it must not pass for one that logged nothing.
  if (!o.事件日志.empty()) {
    const std::filesystem::path file(o.事件日志);
    // An error in making the folder is not reported here; it shows up as the failed open just
    // below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    g日志 = std::make_unique<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    if (!*g日志) {
      g日志.reset();
      std::cerr << "dragon: --event-log: cannot write " << o.事件日志 << "\n";
      return 1;
    }
  }
  return 0;
}

// Runs from the application's scene registration, before the first scene. It resets the results,
// connects the log, creates the helpers and the frame hook, and starts the coroutine last, so that
// nothing happens in the battle unseen.
void 战斗运行::开始(const 战斗运行选项& o, const eng::AppOptions& app) {
  eng::Context& ctx = eng::Context::Current();
  g结果 = 结果{};
  g结果.启用 = true;
  g结果.关卡 = o.关卡;
  g结果.seed = app.seed.value_or(0);
  g结果.learn = o.词条;
  g结果.weapons = o.武器;
  g结果.affixPolicy = o.词条策略;
  g结果.defeatPolicy = o.失败策略;
  g结果.settlePolicy = o.结算策略;
  g结果.heroPolicy = o.主角策略;
  g结果.weaponLevel = o.武器等级;
  g结果.growthLevel = o.成长等级;
  g结果.stamina = o.体力;
  // Headless frames are fixed: no reason to wait for the wall clock.
  if (ctx.time().fixedFrameStep() > 0) ctx.time().set_targetFrameRate(-1);

  // 检查 normally has the file open already; opening it again would truncate it, hence the test for
  // null.
  if (!o.事件日志.empty() && !g日志) {
    g日志 = std::make_unique<std::ofstream>(o.事件日志, std::ios::binary | std::ios::trunc);
    if (!*g日志) {
      eng::Log::Error("无法写入事件日志: " + o.事件日志);
      g日志.reset();
    }
  }
  // g日志 is looked at for every line, so the listener works with or without --event-log and writes
  // nothing once 结束 has closed the file.
  战斗日志::监听([](const std::string& line) {
    if (g日志) *g日志 << line << '\n';
  });

  // The layers answer their seams and the tables are loaded before this runs (游戏装配::启动).
  M0::Boot::Instance();
  // The frame hook keeps a reference to this state, so the state has to live as long as the hook;
  // both belong to the same context.
  auto& state = ctx.Service<运行状态>();
  M0::MyEvent::Instance().AddEvent(M0::EventKey_OpenWindow, &窗口打开);
  M0::MyEvent::Instance().AddEvent(M0::EventKey_CloseWindow, &窗口关闭);
  state.affix = std::make_unique<战斗运行词条>(o.词条策略);
  state.结算 = std::make_unique<战斗运行结算>(o.失败策略, o.结算策略);
  if (o.主角策略 == "follow") state.走位 = std::make_unique<跟随走位>();
  if (!o.技能.empty()) state.skills = std::make_unique<战斗运行技能>(o.技能);
  // The chaos windows follow the same --affix-policy as the chest windows.
  state.chaos = std::make_unique<战斗运行混沌>(o.词条策略);
  // The helpers act before the figures are copied, so each frame's numbers include what they just
  // did. Copying every frame is needed because the battle log and the battlefield are gone by the
  // time 结束 runs.
  state.hook = ctx.AddFrameHook(eng::FramePhase::EndOfFrame, [&state] {
    ++g结果.frames;
    if (state.走位) state.走位->每帧();
    if (state.skills) state.skills->每帧();
    if (state.affix) {
      state.affix->每帧();
      g结果.panels = state.affix->panels();
      g结果.chosen = state.affix->chosen();
    }
    if (state.chaos) state.chaos->每帧();
    if (state.结算) 记下结算(*state.结算);
    if (auto* log = 战斗日志::当前()) {
      g结果.events = log->数量();
      g结果.kinds = log->各类数量();
      g结果.effects = log->效果数量();
    }
    记下(战场管理::GetInstance());
  });
  // Both coroutines return at their first wait and carry on over the following frames; Forget
  // means that nobody waits for their end.
  if (o.路径预览.empty()) {
    运行(o).Forget();
  } else {
    预览(o).Forget();
  }
}

// Called after the application has returned, so it reads only g结果 and g日志. It prints one line of
// JSON to stdout and gives back the exit status.
int 战斗运行::结束(int appStatus) {
  if (!g结果.启用) return appStatus;
  // A finished preview prints its own object in place of the battle results.
  if (!g结果.preview.is_null()) {
    std::cout << eng::DumpJson(g结果.preview) << std::endl;
    return appStatus;
  }
  eng::Json j = eng::Json::object();
  j["level"] = g结果.关卡;
  j["seed"] = g结果.seed;
  j["frames"] = g结果.frames;
  j["result"] = g结果.result;
  j["progress"] = g结果.progress;
  j["heads"] = g结果.heads;
  j["carriages"] = g结果.carriages;
  j["segments"] = g结果.segments;
  j["events"] = g结果.events;
  eng::Json kinds = eng::Json::object();
  for (const auto& [k, n] : g结果.kinds) kinds[k] = n;
  j["event_counts"] = kinds;
  // Status effects by what happened to them (added, refreshed, recycled,
  // ticked, ended).
  eng::Json effects = eng::Json::object();
  for (const auto& [k, n] : g结果.effects) effects[k] = n;
  j["effect_counts"] = effects;
  j["weapons"] = g结果.weapons;
  j["learn"] = g结果.learn;
  j["affix_policy"] = g结果.affixPolicy;
  j["defeat_policy"] = g结果.defeatPolicy;
  j["settle_policy"] = g结果.settlePolicy;
  // Keys for options left at their defaults are omitted: no hero_policy for "still", no level or
  // stamina for -1. A given 0 is printed, as the tests are >= 0.
  if (g结果.heroPolicy != "still") j["hero_policy"] = g结果.heroPolicy;
  if (g结果.weaponLevel >= 0) j["weapon_level"] = g结果.weaponLevel;
  if (g结果.growthLevel >= 0) j["growth_level"] = g结果.growthLevel;
  if (g结果.stamina >= 0) j["stamina"] = g结果.stamina;
  j["panels"] = g结果.panels;
  j["windows"] = g结果.windows;
  j["chosen"] = g结果.chosen;
  j["deaths"] = g结果.deaths;
  j["revives"] = g结果.revives;
  // A null record is printed as {}, so a reader of the output finds an object here in either case.
  j["record"] = g结果.record.is_null() ? eng::Json::object() : g结果.record;
  j["rewards"] = g结果.rewards;
  if (g日志) {
    // The log's last line, of type "end", carries the final result, so a log without it was cut
    // short. Resetting the pointer then closes the file.
    eng::Json end = {{"frame", g结果.frames}, {"type", "end"}, {"result", g结果.result}, {"progress", g结果.progress}};
    *g日志 << eng::DumpJson(end) << '\n';
    g日志->flush();
    g日志.reset();
  }
  std::cout << eng::DumpJson(j) << std::endl;
  // A lost level says so in the exit status too.
  if (appStatus == 0 && g结果.result == "loss") return 3;
  // A failure of the application itself keeps its own status; the 3 for a lost level only ever
  // replaces a 0.
  return appStatus;
}
