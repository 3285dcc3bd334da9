/*
 * Plays a scripted test session in the live game. 检查 reads the file into the global g脚本 through
 * 解析; 开始 hooks the end of each frame and launches the coroutine 运行, which hands the steps one by
 * one to 执行; 结束 prints the JSON result line. A step reports failure as a non-empty string, which
 * 失败 records before it asks the application to quit. The calls must come in the order 检查, 开始, 结束,
 * because the latter two do nothing of their own until 检查 has set 启用.
 */
#include "app/界面脚本.h"
#include "app/战斗运行_混沌.h"
#include "app/战斗运行_结算.h"
#include "app/战斗运行_词条.h"
#include "app/战斗运行_走位.h"

#include <signal.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "core/buttons/单选按钮.h"
#include "core/window_manager/窗口入口.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/json/Json.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiQuery.h"
#include "net/neighbours/Top栏接口.h"
#include "player/User.h"
#include "player/UserHelp.h"

namespace {

// What the run saw, kept outside the world so it can be printed after the
// application has torn the world down.
struct 脚本结果 {
  // True from 检查 until 结束 has printed. While it is false, 开始 does nothing and 结束 passes the
  // application's status through.
  bool 启用 = false;
  std::string 文件;
  std::vector<界面脚本步骤> 步骤;
  // Leaves "running" once, for "ok" or "failed"; 失败 ignores calls after that, so the first reason
  // stands.
  std::string result = "running";
  int line = 0;
  long frames = 0;
  std::string scene;
  int hook = 0;
};
脚本结果 g脚本;

constexpr double kDefaultWait = 10.0;

// The battle runner's hands the script borrows (`policy`): each while it is
// switched on, ticked at the end of every frame as the runner ticks them.
struct 脚本之手 {
  std::unique_ptr<跟随走位> 走位;
  std::unique_ptr<战斗运行词条> 词条;
  std::unique_ptr<战斗运行混沌> 混沌;
  std::unique_ptr<战斗运行结算> 失败;

  void 每帧() {
    if (走位) 走位->每帧();
    if (词条) 词条->每帧();
    if (混沌) 混沌->每帧();
    if (失败) 失败->每帧();
  }
};

// The values each kind of policy takes: the runner's own, or "off".
const std::vector<std::string>* 策略取值(const std::string& kind) {
  static const std::vector<std::string> hero{"follow", "off"};
  static const std::vector<std::string> affix{"first", "random", "none", "off"};
  static const std::vector<std::string> defeat{"revive", "giveup", "off"};
  if (kind == "hero") return &hero;
  if (kind == "affix") return &affix;
  if (kind == "defeat") return &defeat;
  // 解析 refuses a kind that gives nullptr here, which is why 设定策略 can take whatever is neither hero
  // nor affix as defeat.
  return nullptr;
}

// The whole string must be a number that fits an int: "5x", "+5" and an empty string fail. A
// failed call may still have written out ("5x" stores 5), so the value counts only on true.
bool 整数(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "2.5s" → 2.5; false for anything else.
bool 秒数(const std::string& s, double& out) {
  if (s.size() < 2 || s.back() != 's') return false;
  const std::string n = s.substr(0, s.size() - 1);
  std::istringstream in(n);
  // The classic locale keeps the point as decimal separator whatever the global locale is.
  in.imbue(std::locale::classic());
  double v = 0;
  // Reaching eof proves that the number used up the whole text; "1.5x" stops at the x and is
  // refused. out is written only on success, so a failed try leaves a step's 秒 at -1.
  if (!(in >> v) || !in.eof() || v < 0 || v > 86400) return false;
  out = v;
  return true;
}

std::vector<std::string> 切分(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A line without its comment: "#" at its start or after a blank.
std::string 去注释(const std::string& line) {
  // A "#" inside a word is kept: "click A#1 # go" becomes "click A#1 ".
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

void 失败(int line, const std::string& why) {
  if (g脚本.result != "running") return;
  g脚本.result = "failed";
  g脚本.line = line;
  // 检查 can get here before there is a world and 结束 after it is gone; without a Context the scene
  // last recorded stays.
  if (eng::Context::Exists()) g脚本.scene = eng::Context::Current().scenes().activeSceneName();
  std::cerr << "ui-script:" << line << ": " << why << std::endl;
  eng::Application::RequestQuit();
}

std::string 场景名() {
  if (!eng::Context::Exists()) return g脚本.scene;
  return eng::Context::Current().scenes().activeSceneName();
}

// Until the condition holds, frames running; false after the time limit
// of unscaled time.
eng::Task<bool> 等到(std::function<bool()> cond, double seconds) {
  const double end = eng::Context::Current().time().unscaledTime() + seconds;
  // The condition is tested before the clock, so a limit of 0 still gives it one test. Unscaled
  // time lets the limit run out even while the game's time scale is 0.
  while (!cond()) {
    if (eng::Context::Current().time().unscaledTime() >= end) co_return false;
    co_await eng::NextFrame();
  }
  co_return true;
}

// Press and release at the element's centre, a frame each; the reason when
// nothing took it.
eng::Task<std::string> 点击(eng::GameObject* g, const std::string& path) {
  if (!eng::UiQuery::IsActive(g)) co_return "no active element at " + path;
  // The press goes to a point on the screen, not to the element, so something lying over the
  // centre would receive it. The step fails before pressing and names what is in the way.
  if (!eng::UiDriver::TakesOwnPress(g)) {
    eng::GameObject* h = eng::UiDriver::PressTarget(g);
    co_return "the press at " + path + "'s centre goes to " + (h ? eng::UiQuery::PathOf(h) : std::string("nothing"));
  }
  eng::UiDriver::Press(eng::UiDriver::ScreenCenter(g));
  co_await eng::NextFrame();
  eng::UiDriver::Release();
  co_await eng::NextFrame();
  co_return std::string();
}

// A finger put down at the element's centre and moved by (dx, dy) over ten
// frames, then lifted: a scroll view follows it as it follows a player.
eng::Task<std::string> 拖动(eng::GameObject* g, const std::string& path, int dx, int dy) {
  if (!eng::UiQuery::IsActive(g)) co_return "no active element at " + path;
  const eng::Vec2 from = eng::UiDriver::ScreenCenter(g);
  eng::UiDriver::Press(from);
  co_await eng::NextFrame();
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    // Each position is worked out from the start point, not from the previous one, so rounding
    // does not add up. With dx = 100 the finger moves about 10 pixels a frame, and at i = 10 f is
    // exactly 1, the full distance.
    const float f = static_cast<float>(i) / kSteps;
    eng::UiDriver::MoveTo({from.x + dx * f, from.y + dy * f});
    co_await eng::NextFrame();
  }
  eng::UiDriver::Release();
  co_await eng::NextFrame();
  co_return std::string();
}

eng::Task<std::string> 按键(const std::string& name) {
  if (!eng::UiDriver::Key(name, true)) co_return "unknown key " + name;
  // A frame has to run between down and up, or the game would get both within the same frame.
  co_await eng::NextFrame();
  eng::UiDriver::Key(name, false);
  co_await eng::NextFrame();
  co_return std::string();
}

eng::Task<std::string> 开发菜单按下(std::vector<std::string> labels) {
  auto& host = eng::Context::Current().Service<eng::DevMenuHost>();
  if (!host.visible()) co_return "the developer menu is closed";
  for (const std::string& label : labels) {
    host.PressScripted(label);
    // A panel may need a frame or two to lay itself out before it draws.
    auto taken = [&host] { return !host.scriptedPressPending(); };
    bool ok = co_await 等到(taken, 0.2);
    if (!ok) {
      // Without the cancel the press would stay pending, and a panel drawn later could still take
      // it after the step has failed.
      host.CancelScriptedPress();
      co_return "no developer panel shows the button " + label;
    }
    co_await eng::NextFrame();
  }
  co_return std::string();
}

std::string 截图(const std::string& file) {
  std::error_code ec;
  const std::filesystem::path p(file);
  // An error in making the folder is not reported from ec; the save below then fails and supplies
  // the reason.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
  // A window shows its frames: the picture is drawn again to be read.
  if (rs.window()) rs.RenderFrame();
  if (!rs.SaveScreenshot(p)) return "cannot write the screenshot " + file;
  return {};
}

// grant: a currency by its name, or a weapon's fragments, added to the
// player record and saved, as a reward would (a tester's shortcut to a state).
std::string 发放(const 界面脚本步骤& s) {
  if (!User::Instance().I) return "there is no player record yet";
  UserHelp& help = UserHelp::Instance();
  if (s.路径 == "碎片") {
    help.获得碎片(s.数, std::stoi(s.文本));
  } else {
    // 解析 does not look the currency up, so an unknown name fails only when the step runs.
    const auto kind = cfg::ParseEnum<货币枚举>(s.路径);
    if (!kind) return "no currency " + s.路径;
    help.获得货币(*kind, s.数);
  }
  User::Instance().及时保存数据(true);
  return {};
}

// policy KIND VALUE: the runner's hand of that kind takes over its part of
// the battle, or ("off") gives it back to the script's own steps.
void 设定策略(const 界面脚本步骤& s) {
  auto& hands = eng::Context::Current().Service<脚本之手>();
  const bool on = s.文本 != "off";
  if (s.路径 == "hero") {
    // The finger must come off before the reset: 跟随走位 has no destructor that lifts it, and the
    // injected pointer would stay down.
    if (hands.走位) hands.走位->放开();
    hands.走位.reset();
    if (on) hands.走位 = std::make_unique<跟随走位>();
  } else if (s.路径 == "affix") {
    // Resetting before make_unique matters: the old hand's destructor removes its event handler
    // before the new hand adds its own. Naming a value again therefore also starts a fresh hand,
    // without the state of the old one.
    hands.词条.reset();
    hands.混沌.reset();
    if (on) {
      hands.词条 = std::make_unique<战斗运行词条>(s.文本);
      hands.混沌 = std::make_unique<战斗运行混沌>(s.文本);
    }
  } else {
    // The settlement stays the script's to press.
    hands.失败.reset();
    if (on) hands.失败 = std::make_unique<战斗运行结算>(s.文本, "none");
  }
}

// One step; the reason when it failed.
eng::Task<std::string> 执行(const 界面脚本步骤& s) {
  const std::string& c = s.命令;
  // A step without a time carries -1 and gets the 10 s default; an explicit "0s" is kept and means
  // a single test.
  const double limit = s.秒 >= 0 ? s.秒 : kDefaultWait;
  if (c == "click" || c == "click?") {
    eng::GameObject* g = eng::UiQuery::Find(s.路径);
    // Only an inactive element is forgiven. One that is active but covered at its centre still
    // fails in 点击.
    if (c == "click?" && !eng::UiQuery::IsActive(g)) co_return std::string();
    co_return co_await 点击(g, s.路径);
  }
  if (c == "tab") {
    std::vector<单选按钮*> tabs = eng::Seam<Top栏接口>::Get().底部栏按钮列表();
    if (tabs.empty()) co_return std::string("there is no tab bar");
    // 解析 allows 1 to 5 without knowing the bar, so the number is checked here against the buttons
    // there are. Tab N is index N - 1.
    if (s.数 > static_cast<int>(tabs.size()) || !tabs[static_cast<size_t>(s.数 - 1)])
      co_return "the tab bar has no tab " + std::to_string(s.数);
    eng::GameObject* g = tabs[static_cast<size_t>(s.数 - 1)]->gameObject();
    // 点击 holds its path by reference across frames. The temporary string lives long enough only
    // because the task is awaited in this same expression; a task stored and awaited later would
    // be left with a dangling reference.
    co_return co_await 点击(g, "tab " + std::to_string(s.数));
  }
  if (c == "open") {
    // A window neither registered nor made from a template is the script's
    // mistake, not the game's: nothing is asked of the window manager.
    if (!M1::窗口入口::有入口(s.路径) && !eng::Resources::LoadTemplate("Window/" + s.路径))
      co_return "no window " + s.路径;
    if (!M1::窗口入口::打开(s.路径)) co_return "no window " + s.路径;
    co_await eng::NextFrame();
    co_return std::string();
  }
  if (c == "key") co_return co_await 按键(s.路径);
  if (c == "wait") {
    // "wait 0s" sets 秒 to 0 and comes this way, while "wait 30" leaves it at -1 and waits 30
    // frames.
    if (s.秒 >= 0) {
      co_await eng::WaitSeconds(s.秒);
    } else {
      co_await eng::WaitFrames(s.数);
    }
    co_return std::string();
  }
  if (c == "wait-real") {
    // The steady clock follows neither the game's time nor changes to the system clock. It is read
    // once a frame, so the wait can overrun by about a frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(s.秒));
    while (std::chrono::steady_clock::now() < end) co_await eng::NextFrame();
    co_return std::string();
  }
  if (c == "wait-for" || c == "wait-gone") {
    const bool want = c == "wait-for";
    const std::string path = s.路径;
    // wait-gone makes want false, so the same test passes as soon as IsActive gives false.
    auto cond = [path, want] { return eng::UiDriver::IsActive(path) == want; };
    const bool ok = co_await 等到(cond, limit);
    if (!ok) co_return path + (want ? " is not active" : " is still active") + " after " + std::to_string(limit) + " s";
    co_return std::string();
  }
  if (c == "wait-scene") {
    const std::string name = s.路径;
    auto cond = [name] { return 场景名() == name; };
    const bool ok = co_await 等到(cond, limit);
    if (!ok) co_return "the scene is \"" + 场景名() + "\", not \"" + name + "\", after " + std::to_string(limit) + " s";
    co_return std::string();
  }
  if (c == "expect-text") {
    // The element only has to exist here; a hidden one is not refused, unlike with expect-active.
    eng::GameObject* g = eng::UiQuery::Find(s.路径);
    if (!g) co_return "no element at " + s.路径;
    const std::string shown = eng::UiQuery::TextOf(g);
    if (shown.find(s.文本) == std::string::npos)
      co_return s.路径 + " shows \"" + shown + "\", not \"" + s.文本 + "\"";
    co_return std::string();
  }
  if (c == "expect-active") {
    if (!eng::UiDriver::IsActive(s.路径))
      co_return s.路径 + (eng::UiDriver::Exists(s.路径) ? " is not active" : " does not exist");
    co_return std::string();
  }
  if (c == "devmenu") {
    eng::Context::Current().Service<eng::DevMenuHost>().SetVisible(s.路径 == "open");
    co_await eng::NextFrame();
    co_return std::string();
  }
  if (c == "devmenu-press") co_return co_await 开发菜单按下(s.标签);
  if (c == "expect-devmenu") {
    // Open means shown with a panel in it: the engine's menu alone holds nothing.
    auto& host = eng::Context::Current().Service<eng::DevMenuHost>();
    const bool open = host.visible() && !host.panelNames().empty();
    if (open != (s.路径 == "open")) co_return std::string("the developer menu is ") + (open ? "open" : "closed");
    co_return std::string();
  }
  if (c == "kill") {
    // As a kill would: nothing more is written, nothing is torn down.
    ::raise(SIGKILL);
    co_return std::string();
  }
  if (c == "screenshot") co_return 截图(s.路径);
  if (c == "drag") co_return co_await 拖动(eng::UiQuery::Find(s.路径), s.路径, s.横, s.纵);
  if (c == "grant") co_return 发放(s);
  if (c == "policy") {
    设定策略(s);
    co_return std::string();
  }
  co_return "unknown step " + c;
}

eng::Task<> 运行() {
  co_await eng::NextFrame();
  // 执行 and the tasks it awaits keep references into these steps across frames, so g脚本.步骤 must not
  // change while the script runs.
  for (const 界面脚本步骤& s : g脚本.步骤) {
    // Set before the step runs, so that 结束 can name the step that was under way if the game ends
    // in the middle of it.
    g脚本.line = s.行;
    const std::string why = co_await 执行(s);
    if (!why.empty()) {
      失败(s.行, why);
      co_return;
    }
  }
  g脚本.result = "ok";
  eng::Application::RequestQuit();
}

}  // namespace

// Collects the other arguments in rest and replaces args only on success; after an error args is
// unchanged. If the option is given twice, the last file counts.
bool 界面脚本::取出(std::vector<std::string>& args, std::string& file, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    const bool inlineValue = eng::SplitInlineOption(a, value);
    if (a != "--ui-script") {
      // The untouched args[i] is passed on, not a, because SplitInlineOption works on a and may
      // have changed it.
      rest.push_back(args[i]);
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = "--ui-script needs a file";
        return false;
      }
      // The next argument is taken as the file whatever it looks like, even if it is another
      // option; the increment keeps it out of rest.
      value = args[++i];
    }
    if (value.empty()) {
      error = "--ui-script needs a file, got an empty value";
      return false;
    }
    file = value;
  }
  args = std::move(rest);
  return true;
}

const char* 界面脚本::帮助() {
  return "UI script (a test tool):\n"
         "  --ui-script FILE    run the steps of FILE from the first frame, one a line: click PATH, click? PATH,\n"
         "                      tab N, open WINDOW, key NAME, wait N, wait Ns, wait-real Ns, wait-for PATH [Ns],\n"
         "                      wait-gone PATH [Ns], wait-scene NAME [Ns], expect-text PATH TEXT,\n"
         "                      expect-active PATH, devmenu open|closed, devmenu-press LABEL[|LABEL...], kill,\n"
         "                      expect-devmenu open|closed (shown with a panel in it, or not),\n"
         "                      drag PATH DX DY (a finger moved from PATH's centre by DX, DY screen pixels, y up),\n"
         "                      grant CURRENCY N | grant 碎片 WEAPON N (a test record's money or fragments),\n"
         "                      policy hero follow|off, policy affix first|random|none|off,\n"
         "                      policy defeat revive|giveup|off (the battle runner's hands for the hero, the\n"
         "                      affix windows, the defeat window from then on; off hands them back),\n"
         "                      screenshot FILE; # starts a comment. Exit 0 after the last step, 4 when a step\n"
         "                      fails (\"ui-script:LINE: ...\" on stderr); the last stdout line is the result.\n";
}

// Checks the form of each line only; whether an element, window or key exists shows when the step
// runs. On failure steps still holds the good steps before the bad line, and line is its number,
// counted from 1 with blank and comment lines included.
bool 界面脚本::解析(const std::string& text, std::vector<界面脚本步骤>& steps, int& line, std::string& why) {
  steps.clear();
  std::istringstream in(text);
  std::string raw;
  line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // getline leaves the \r of a CRLF line in place. 切分 would drop it as a blank, but expect-text
    // and devmenu-press cut their text from body, where it would become part of the text or the
    // last label.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string body = 去注释(raw);
    std::vector<std::string> w = 切分(body);
    if (w.empty()) continue;
    界面脚本步骤 s;
    s.行 = line;
    s.命令 = w[0];
    const std::string& c = s.命令;
    const size_t n = w.size();
    auto bad = [&](const std::string& usage) {
      // Lines without words were skipped above, so a non-blank character is sure to be found. "tab
      // 9" gives: expected "tab N (1 to 5)", got "tab 9".
      why = "expected \"" + usage + "\", got \"" + body.substr(body.find_first_not_of(" \t")) + "\"";
      return false;
    };
    if (c == "click" || c == "click?" || c == "expect-active") {
      if (n != 2) return bad(c + " PATH");
      s.路径 = w[1];
    } else if (c == "tab") {
      if (n != 2 || !整数(w[1], s.数) || s.数 < 1 || s.数 > 5) return bad("tab N (1 to 5)");
    } else if (c == "open" || c == "wait-scene" || c == "wait-for" || c == "wait-gone") {
      const bool timed = c != "open";
      if (n != 2 && !(timed && n == 3)) return bad(c + (c == "open" ? " WINDOW" : c == "wait-scene" ? " NAME [Ns]" : " PATH [Ns]"));
      s.路径 = w[1];
      if (n == 3 && !秒数(w[2], s.秒)) return bad(c + " " + w[1] + " Ns");
    } else if (c == "key") {
      if (n != 2) return bad("key NAME");
      s.路径 = w[1];
    } else if (c == "wait") {
      if (n != 2) return bad("wait N | wait Ns");
      // Seconds are tried first: "2s" sets 秒 and is done. "30" fails there, leaves 秒 at -1 and is
      // read as a frame count.
      if (!秒数(w[1], s.秒) && (!整数(w[1], s.数) || s.数 < 0)) return bad("wait N | wait Ns");
    } else if (c == "wait-real") {
      if (n != 2 || !秒数(w[1], s.秒)) return bad("wait-real Ns");
    } else if (c == "expect-text") {
      if (n < 3) return bad("expect-text PATH TEXT");
      s.路径 = w[1];
      // TEXT is the rest of the line, inner blanks kept.
      const size_t at = body.find(w[1], body.find(w[0]) + w[0].size()) + w[1].size();
      // The search for PATH starts after the command word, because a PATH of "text" would
      // otherwise match inside "expect-text". At least three words mean that something follows
      // PATH, so from is valid. "expect-text //A  Hi  you" gives "Hi  you".
      const size_t from = body.find_first_not_of(" \t", at);
      const size_t to = body.find_last_not_of(" \t");
      s.文本 = body.substr(from, to - from + 1);
    } else if (c == "devmenu") {
      if (n != 2 || (w[1] != "open" && w[1] != "closed")) return bad("devmenu open|closed");
      s.路径 = w[1];
    } else if (c == "expect-devmenu") {
      if (n != 2 || (w[1] != "open" && w[1] != "closed")) return bad("expect-devmenu open|closed");
      s.路径 = w[1];
    } else if (c == "devmenu-press") {
      if (n < 2) return bad("devmenu-press LABEL[|LABEL...]");
      // Labels may hold blanks; "|" parts them.
      const size_t from = body.find_first_not_of(" \t", body.find(w[0]) + w[0].size());
      std::string rest = body.substr(from);
      rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
      std::stringstream parts(rest);
      for (std::string l; std::getline(parts, l, '|');) {
        // Blanks beside a bar stay in the labels: "A | B" gives "A " and " B". An empty label, as
        // in "A||B", is refused.
        if (l.empty()) return bad("devmenu-press LABEL[|LABEL...]");
        s.标签.push_back(l);
      }
      // getline yields no empty last label for "A|", so a bar at the end needs its own test.
      if (s.标签.empty() || rest.back() == '|') return bad("devmenu-press LABEL[|LABEL...]");
    } else if (c == "kill") {
      if (n != 1) return bad("kill");
    } else if (c == "screenshot") {
      if (n != 2) return bad("screenshot FILE");
      s.路径 = w[1];
    } else if (c == "drag") {
      if (n != 4 || !整数(w[2], s.横) || !整数(w[3], s.纵)) return bad("drag PATH DX DY");
      s.路径 = w[1];
    } else if (c == "grant") {
      // grant CURRENCY N | grant 碎片 WEAPON N
      int count = 0;
      const bool fragments = n == 4 && w[1] == "碎片";
      if (!(n == 3 || fragments) || !整数(w[n - 1], count) || count < 0 || (fragments && !整数(w[2], s.数)))
        return bad("grant CURRENCY N | grant 碎片 WEAPON N");
      s.路径 = w[1];
      // The two forms use the fields differently: "grant 碎片 7 20" puts the weapon 7 in 数 and the
      // count "20" in 文本, while for a currency 数 is the count itself. 发放 reads them back the same
      // way.
      if (fragments) {
        s.文本 = w[3];
      } else {
        s.数 = count;
      }
    } else if (c == "policy") {
      const auto* values = n == 3 ? 策略取值(w[1]) : nullptr;
      if (!values || std::find(values->begin(), values->end(), w[2]) == values->end())
        return bad("policy hero follow|off | policy affix first|random|none|off | policy defeat revive|giveup|off");
      s.路径 = w[1];
      s.文本 = w[2];
    } else {
      why = "unknown step \"" + c + "\"";
      return false;
    }
    steps.push_back(std::move(s));
  }
  return true;
}

int 界面脚本::检查(const std::string& file) {
  // Drops what an earlier run left. 启用 is false again, so after an unreadable file 开始 and 结束 stay
  // idle.
  g脚本 = 脚本结果{};
  g脚本.文件 = file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "dragon: --ui-script: cannot read " << file << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  int line = 0;
  std::string why;
  if (!解析(text.str(), g脚本.步骤, line, why)) {
    // 启用 must be true before 结束 is called, which would otherwise return the 0 it was given and
    // print nothing. 失败 has set the result by then, so 结束 returns 4 and clears 启用 again.
    g脚本.启用 = true;
    失败(line, why);
    return 结束(0);
  }
  g脚本.启用 = true;
  return 0;
}

void 界面脚本::开始() {
  if (!g脚本.启用) return;
  eng::Context& ctx = eng::Context::Current();
  g脚本.hook = ctx.AddFrameHook(eng::FramePhase::EndOfFrame, [] {
    ++g脚本.frames;
    // Noted every frame, since 结束 may run when there is no Context left to ask.
    g脚本.scene = 场景名();
    if (auto* hands = eng::Context::Current().FindService<脚本之手>()) hands->每帧();
  });
  运行().Forget();
}

int 界面脚本::结束(int appStatus) {
  if (!g脚本.启用) return appStatus;
  if (g脚本.result == "running") {
    // A line of 0 means that no step had begun, so the first step's line is named, or 0 for a
    // script without steps.
    const int line = g脚本.line > 0 ? g脚本.line : (g脚本.步骤.empty() ? 0 : g脚本.步骤.front().行);
    失败(line, "the game ended before this step was done");
  }
  eng::Json j = eng::Json::object();
  j["script"] = g脚本.文件;
  j["result"] = g脚本.result;
  j["line"] = g脚本.line;
  j["frames"] = g脚本.frames;
  j["scene"] = g脚本.scene;
  std::cout << eng::DumpJson(j) << std::endl;
  g脚本.启用 = false;
  // A failed script replaces the application's status with 4; after "ok" a non-zero appStatus
  // still comes through.
  if (g脚本.result != "ok") return 4;
  return appStatus;
}
