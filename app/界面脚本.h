#pragma once

#include <string>
#include <vector>

// The UI script, a test tool: `dragon [--headless] --ui-script FILE` runs
// the game and, from the first frame, one step a line of FILE, as a player
// (or a tester at the keyboard) would:
//
//   click PATH              press and release at the element's centre; fails
//                           when no active element there takes the press
//   click? PATH             the same when the element is active, else skipped
//   tab N                   a tap on the bottom tab bar's tab N (1 shop … 5
//                           challenges)
//   open WINDOW             opens the window as its way in does
//   key NAME                presses and releases a key (SDL key names)
//   wait N | wait Ns        N frames | N seconds of game time
//   wait-real Ns            N seconds of real time, frames running
//   wait-for PATH [Ns]      until the element is active (10 s by default)
//   wait-gone PATH [Ns]     until it is not (missing or hidden)
//   wait-scene NAME [Ns]    until the scene of that name is the active one
//   expect-text PATH TEXT   the element's text contains TEXT
//   expect-active PATH
//   devmenu open|closed     shows or hides the developer menu (as its key)
//   devmenu-press L[|L…]    presses the developer panels' buttons in turn
//   expect-devmenu open|closed  the developer menu shows with a panel in it,
//                           or does not
//   kill                    the process ends at once, as if killed
//   screenshot FILE         a PNG of the frame as it stands
//   grant CURRENCY N        adds N of a currency (金币, 灵玉 …) to the
//                           player record and saves it
//   grant 碎片 WEAPON N      adds N fragments of that weapon, the same way
//   policy hero follow|off  from now on the battle runner's hands play that
//   policy affix first|random|none|off   part of a battle as its flags say
//   policy defeat revive|giveup|off      (--hero-policy, --affix-policy,
//                           --defeat-policy); off hands it back to the
//                           script's own steps (the default); the settlement
//                           is always the script's to press
//
// `#` starts a comment; PATH is an eng::UiQuery path ("//" any depth).
// Waits count unscaled time. After the last step the game exits 0; a failed
// step (or a game that ended first) exits 4 with "ui-script:LINE: …" on
// stderr. The last stdout line is
// {"script":…,"result":"ok"|"failed","line":N,"frames":N,"scene":…}.
struct 界面脚本步骤 {
  int 行 = 0;
  std::string 命令;
  std::string 路径;  // PATH, WINDOW, NAME, FILE, the menu's state or policy's KIND
  std::string 文本;  // expect-text's TEXT, policy's VALUE
  std::vector<std::string> 标签;  // devmenu-press
  int 数 = 0;        // frames, tab
  double 秒 = -1;    // seconds (-1: in frames / the default)
  int 横 = 0, 纵 = 0;  // drag's DX and DY, screen pixels (y up)
};

class 界面脚本 {
 public:
  // Takes --ui-script FILE out of args; false with the reason on a bad value.
  static bool 取出(std::vector<std::string>& args, std::string& file, std::string& error);
  static const char* 帮助();
  // Reads the steps; false with the line and the reason of the first bad one.
  static bool 解析(const std::string& text, std::vector<界面脚本步骤>& steps, int& line, std::string& why);
  // Reads and checks the file before the game starts: 0, or the exit status
  // (2 unreadable, 4 a bad step, with its line on stderr and the result line).
  static int 检查(const std::string& file);
  // Called while the application sets up the world: the steps start with
  // the first frame.
  static void 开始();
  // After the application ended: prints the result line; the exit status.
  static int 结束(int appStatus);
};
