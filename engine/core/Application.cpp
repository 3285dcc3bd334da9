#include "engine/core/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/host/DesktopHost.h"
#include "engine/log/Log.h"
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

  Window window;
  bool headless = opt.headless || !HasDisplay();
  if (!headless) {
    std::string why;
    if (!window.Open(setup.title, 720, 1280, why)) {
      Log::Warning("无法打开窗口，改为无界面运行: " + why);
      headless = true;
    }
  }
  // Headless runs are deterministic: every frame lasts 1/60 s.
  if (headless) ctx.time().set_fixedFrameStep(1.f / 60.f);
  if (ctx.time().targetFrameRate() <= 0) ctx.time().set_targetFrameRate(60);
  Log::Info(std::string(headless ? "无界面运行" : "窗口运行") + ", 数据目录 " + dataDir->string() + ", 用户目录 " +
            userDir.string());

  // Drawing goes to the window, or headless into an offscreen picture of the
  // game's design size (what --screenshot saves).
  RenderSystem& render = ctx.Service<RenderSystem>();
  if (window.isOpen()) {
    render.UseWindow(window);
  } else {
    render.UseOffscreen({720, 1280});
  }
  ctx.Service<DevMenuHost>();

  if (setup.registerScenes) setup.registerScenes();
  if (!setup.firstScene.empty()) ctx.scenes().LoadSceneAsync(setup.firstScene);

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  int frame = 0;
  bool pace = !headless || opt.frames < 0;
  while (!g_quit) {
    if (opt.frames >= 0 && frame >= opt.frames) break;
    if (window.isOpen() && !window.PumpEvents()) break;
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    ctx.RunFrame(dt);
    if (auto* rs = ctx.FindService<RenderSystem>()) rs->Present();
    ++frame;
    if (pace) {
      int fps = ctx.time().targetFrameRate();
      if (fps > 0) {
        auto frameEnd = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
      }
    }
  }
  if (setup.beforeExit) setup.beforeExit();
  int rc = 0;
  if (!opt.screenshot.empty()) {
    auto* rs = ctx.FindService<RenderSystem>();
    // A shown window frame cannot be read back: draw the last state again.
    if (rs && rs->backend() == RenderBackend::Window) rs->RenderFrame();
    if (rs && rs->SaveScreenshot(opt.screenshot)) {
      Log::Info("截图已保存: " + opt.screenshot);
    } else {
      std::cerr << "dragon: cannot write the screenshot " << opt.screenshot << "\n";
      rc = 1;
    }
  }
  Log::Info("退出");
  Context::Shutdown();
  window.Close();
  SDL_Quit();
  Log::CloseFile();
  return rc;
}

}  // namespace eng
