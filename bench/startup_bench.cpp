#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "engine/bundle/BundleStore.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/data_bundles/数据包表格应答.h"
#include "tools/content_server/ContentPacker.h"

namespace {

namespace fs = std::filesystem;

// The shipped data packed once, and copied into a user directory as the
// game saves downloaded bundles.
struct Packed {
  fs::path root;
  std::vector<std::string> art, data;

  Packed() {
    std::random_device rd;
    root = fs::temp_directory_path() / ("dragon-bench-content-" + std::to_string(rd()));
    std::string error;
    if (!content::PackContent({DRAGON_BENCH_DATA_DIR, root / "content"}, error)) std::abort();
    fs::create_directories(root / "user/persistent/art");
    fs::create_directories(root / "user/persistent/data");
    for (const auto& f : fs::directory_iterator(root / "content/CDN")) {
      // The manifest bundle sits in the folder of its own name.
      fs::path file = f.is_directory() ? f.path() / f.path().filename() : f.path();
      if (!fs::is_regular_file(file)) continue;
      fs::copy_file(file, root / "user/persistent/art" / f.path().filename());
      art.push_back(f.path().filename().string());
    }
    for (const auto& f : fs::directory_iterator(root / "content/AB")) {
      std::string name = f.path().filename().string();
      name = name.substr(0, name.rfind("_v"));
      fs::copy_file(f.path(), root / "user/persistent/data" / name);
      data.push_back(name);
    }
  }
  ~Packed() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Packed& Content() {
  static Packed p;
  return p;
}

void Quiet() { eng::Log::SetLevel(eng::LogLevel::Off); }

// Every shipped art bundle and data bundle loaded from the user directory:
// read, header, manifest and every asset's checksum.
void BM_LoadEveryShippedBundleFromTheUserDirectory(benchmark::State& state) {
  Quiet();
  Packed& p = Content();
  eng::Context::Reset();
  auto& store = eng::Context::Current().Service<eng::BundleStore>();
  store.SetUserDir(p.root / "user");
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& n : p.art) {
      auto b = store.Load(eng::BundleKind::Art, n);
      if (!b) state.SkipWithError("art bundle did not load");
      bytes += b ? b->size() : 0;
    }
    for (const auto& n : p.data) {
      auto b = store.Load(eng::BundleKind::Data, n);
      if (!b) state.SkipWithError("data bundle did not load");
      bytes += b ? b->size() : 0;
    }
  }
  state.counters["bundles"] = double(p.art.size() + p.data.size());
  state.counters["MiB"] = double(bytes) / (1 << 20);
  eng::Context::Shutdown();
}
BENCHMARK(BM_LoadEveryShippedBundleFromTheUserDirectory)->Unit(benchmark::kMillisecond);

// An art-bundle cache hit: no queue, no frame, the cached sprite.
void BM_ArtBundleCacheHit(benchmark::State& state) {
  Quiet();
  eng::Context::Reset();
  auto* m = 启动::AssetBundle管理器::Instance();
  启动::美术缓存项 item;
  item.类型 = eng::AssetType::Sprite;
  item.sprite = eng::Sprites::RegisterPlaceholder("AB/zhuanbei青锋宝", eng::Color(1, 1, 1, 1), {8, 8});
  m->缓存["zhuanbei青锋宝"] = item;
  for (auto _ : state) {
    auto t = m->AssetBundle加载<eng::Sprite>("zhuanbei", "青锋宝");
    if (!t.IsDone()) state.SkipWithError("a hit waited");
    benchmark::DoNotOptimize(t.Result());
  }
  eng::Context::Shutdown();
}
BENCHMARK(BM_ArtBundleCacheHit)->Unit(benchmark::kMicrosecond);

// The design-data check a downloaded table passes before it replaces the
// built-in one (the level table against all the others).
void BM_DownloadedTableCheck(benchmark::State& state) {
  Quiet();
  eng::Context::Reset();
  eng::Resources::SetDataDir(DRAGON_BENCH_DATA_DIR);
  auto text = eng::Resources::LoadText("tables/关卡配置.json");
  auto doc = eng::ParseJson(*text);
  // The first check also reads the shipped documents once per run.
  benchmark::DoNotOptimize(启动::kAB::数据包表格应答::检查表格(*doc, "关卡配置", "bench"));
  for (auto _ : state) benchmark::DoNotOptimize(启动::kAB::数据包表格应答::检查表格(*doc, "关卡配置", "bench"));
  eng::Context::Shutdown();
}
BENCHMARK(BM_DownloadedTableCheck)->Unit(benchmark::kMillisecond);

}  // namespace
