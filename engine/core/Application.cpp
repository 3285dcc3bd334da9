#include "engine/core/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/host/DesktopHost.h"
#include "engine/log/Log.h"
#include "engine/net/WebClient.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/UserDir.h"
#include "engine/util/Random.h"

namespace eng {

namespace {
std::atomic<bool> g_quit{false};

void OnSignal(int) { g_quit = true; }

std::filesystem::path ExeDir(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
  return std::filesystem::absolute(argv0, ec).parent_path();
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

void Application::RequestQuit() { g_quit = true; }

int Application::Run(int argc, char** argv, const AppSetup& setup) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = AppOptions::Parse(args, error);
  if (!parsed) {
    std::cerr << "dragon: " << error << "\n";
    return 2;
  }
  AppOptions opt = *parsed;
  if (opt.help) {
    std::cout << AppOptions::HelpText();
    return 0;
  }
  if (opt.version) {
    std::cout << "dragon " << DRAGON_VERSION << "\n";
    return 0;
  }
  if (!opt.logLevel.empty()) {
    LogLevel lvl;
    if (!Log::ParseLevel(opt.logLevel, lvl)) {
      std::cerr << "dragon: unknown log level \"" << opt.logLevel << "\" (info, warning, error, off)\n";
      return 2;
    }
    Log::SetLevel(lvl);
  }
  if (std::string why = opt.DataDirProblem(); !why.empty()) {
    std::cerr << "dragon: " << why << "\n";
    return 2;
  }
  auto dataDir = Resources::Locate(opt.dataDir, ExeDir(argv[0]));
  if (!dataDir) {
    std::cerr << "dragon: data directory not found"
              << (opt.dataDir.empty() ? std::string() : ": " + opt.dataDir) << "\n";
    return 2;
  }
  Resources::SetDataDir(*dataDir);

  std::filesystem::path userDir = UserDir::Resolve(opt.userDir);
  if (userDir.empty()) {
    std::cerr << "dragon: cannot create the user directory\n";
    return 2;
  }
  UserDir::Set(userDir);
  Log::OpenFile(userDir / "logs" / "dragon.log");

  // A script asked for by name must be usable: a typo would otherwise play
  // with the default answers unnoticed.
  std::string script = opt.hostScript;
  std::string scriptFrom = "--host-script";
  if (const char* env = std::getenv("DRAGON_HOST_SCRIPT"); script.empty() && env && *env) {
    script = env;
    scriptFrom = "DRAGON_HOST_SCRIPT";
  }
  DesktopHost::SetScriptFile({});
  if (!script.empty()) {
    DesktopHostOptions probe;
    std::string why;
    if (!DesktopHost::ApplyScriptFile(script, probe, why)) {
      std::cerr << "dragon: " << scriptFrom << " " << script << ": " << why << "\n";
      return 2;
    }
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(script, ec);
    DesktopHost::SetScriptFile(ec ? std::filesystem::path(script) : abs);
  }

  Context& ctx = Context::Reset();
  auto store = std::make_unique<SettingsStore>();
  if (!store->Open(userDir / "settings.db")) {
    std::cerr << "dragon: cannot open the stored settings in " << userDir << "\n";
    return 1;
  }
  ctx.SetSettings(std::move(store));
  uint64_t seed = opt.seed ? *opt.seed
                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  ctx.random().InitState(seed);

  if (opt.checkData) {
    int rc = setup.checkData ? setup.checkData(opt) : 0;
    Context::Shutdown();
    return rc;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  g_quit = false;

  // A lost display ends the run in order: the game keeps what it must, the
  // stored settings and the log are closed, one line says why, and the
  // process ends without tearing down a world that still stands.
  DisplayLoss::SetHandler([&setup] {
    Log::SetStderr(false);
    if (setup.displayLost) setup.displayLost();
    if (SettingsStore* store = Context::Current().settings()) store->Close();
    Log::Error("显示连接断开，游戏结束");
    Log::CloseFile();
    std::fputs("dragon: the display connection was lost\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
  });
  Window window;
  bool headless = opt.headless || !HasDisplay();
  if (!headless) {
    std::string why;
    if (!window.Open(setup.title, 720, 1280, why)) {
      Log::Warning("无法打开窗口，改为无界面运行: " + why);
      headless = true;
    }
  }
  Log::Info(std::string(headless ? "无界面运行" : "窗口运行") + ", 数据目录 " + dataDir->string() + ", 用户目录 " +
            userDir.string());
  // A headless run with --frames steps as fast as the machine goes: the
  // built-in content's files then arrive after however many frames the disk
  // took, and what waits for them (a dragon's art, the companion) would start
  // at a different frame from run to run. Each frame waits for them instead.
  if (headless && opt.frames >= 0) ctx.Service<WebClient>().set_lockstepFiles(true);

  // Drawing goes to the window, or headless into an offscreen picture of the
  // game's design size, drawn only for --screenshot.
  RenderSystem& render = ctx.Service<RenderSystem>();
  if (window.isOpen()) {
    render.UseWindow(window);
  } else {
    render.UseOffscreen({720, 1280});
  }
  ctx.Service<DevMenuHost>();

  if (setup.registerScenes) setup.registerScenes();
  if (!setup.firstScene.empty()) ctx.scenes().LoadSceneAsync(setup.firstScene);

  FrameLoop loop({opt.frames, opt.screenshot, opt.screenshotFrame}, window.isOpen() ? &window : nullptr);
  int rc = loop.Run([] { return g_quit.load(); });
  if (setup.beforeExit) setup.beforeExit();
  if (rc != 0) std::cerr << "dragon: " << loop.error() << "\n";
  char summary[160];
  auto* rs = ctx.FindService<RenderSystem>();
  std::snprintf(summary, sizeof summary, "退出: %d 帧, 游戏时间 %.6f 秒, 绘制 %lld 帧", loop.framesRun(),
                ctx.time().time(), static_cast<long long>(rs ? rs->framesDrawn() : 0));
  Log::Info(summary);
  Log::Info(loop.frameTimeSummary());
  Context::Shutdown();
  window.Close();
  SDL_Quit();
  Log::CloseFile();
  return rc;
}

}  // namespace eng
