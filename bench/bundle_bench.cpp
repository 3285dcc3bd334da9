#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/Crc32.h"
#include "engine/log/Log.h"
#include "engine/net/Url.h"

namespace {

std::vector<uint8_t> MakeBundle(size_t assets, size_t assetBytes) {
  eng::BundleWriter w("bench", 1);
  std::string error;
  std::vector<uint8_t> bytes(assetBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
  for (size_t i = 0; i < assets; ++i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'a');  // "a" + to_string trips a false -Wrestrict in g++ 12 -O2
    w.AddAsset(name, eng::AssetType::Bytes, bytes, error);
  }
  return *w.Build(error);
}

// Checksums run over every byte at load.
void BM_BundleCrc32(benchmark::State& state) {
  std::vector<uint8_t> data(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  for (auto _ : state) benchmark::DoNotOptimize(eng::Crc32(data));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BundleCrc32)->Arg(1 << 20)->Arg(32 << 20)->Unit(benchmark::kMillisecond);

// Whole load of a bundle from memory: header, manifest, every range and CRC.
void BM_BundleLoadFromMemory(benchmark::State& state) {
  const size_t assets = static_cast<size_t>(state.range(0));
  const std::vector<uint8_t> bytes = MakeBundle(assets, (32u << 20) / assets);
  for (auto _ : state) {
    auto b = eng::Bundle::LoadFromMemory(bytes);
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  state.counters["assets"] = double(assets);
}
BENCHMARK(BM_BundleLoadFromMemory)->Arg(16)->Arg(4096)->Unit(benchmark::kMillisecond);

// A save upload's form: a large JSON record, mostly bytes to escape.
void BM_WebEncodeForm(benchmark::State& state) {
  std::string record;
  while (record.size() < 256 * 1024) record += R"({"名字":"龙之战士","D":[[0,500],[1,20]],"op":12},)";
  eng::FormFields form = {{"data_type", "user"}, {"json_string", record}};
  for (auto _ : state) benchmark::DoNotOptimize(eng::EncodeForm(form));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(record.size()));
}
BENCHMARK(BM_WebEncodeForm)->Unit(benchmark::kMicrosecond);

}  // namespace
