/*
 * Times two passes over the shipped table files: building the tables one by one, and checking the
 * whole data directory. Each benchmark resets the engine context first and reports counts beside
 * its time, so a timing can be read against the amount of data behind it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/table_format/data_check.h"
#include "config/table_format/全部表格.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"

namespace {

// Start-up: every shipped table read from its file, checked strictly and
// built, as the table registry loads them.
void BM_ConfigLoadAllTables(benchmark::State& state) {
  eng::Context::Reset();
  eng::Resources::SetDataDir(DRAGON_SOURCE_DATA_DIR);
  const std::vector<std::string> names = cfg::全部表格名();
  for (auto _ : state) {
    for (const auto& name : names) {
      auto text = eng::Resources::LoadText("tables/" + name + ".json");
      std::string why;
      // A failure at either step falls through to the one null test below: no text gives no
      // document, and no document gives no table. `why` is new for each table, so the message
      // never carries over from an earlier one.
      auto doc = text ? eng::ParseJson(*text, &why) : std::nullopt;
      auto table = doc ? cfg::读取表格(*doc, name, why) : nullptr;
      if (!table) {
        state.SkipWithError(("table " + name + " did not load: " + why).c_str());
        return;
      }
      benchmark::DoNotOptimize(table);
    }
  }
  state.counters["tables"] = static_cast<double>(names.size());
  eng::Context::Shutdown();
}
BENCHMARK(BM_ConfigLoadAllTables)->Unit(benchmark::kMillisecond);

// --check-data: every table read and every reference between tables resolved.
void BM_ConfigCheckAllData(benchmark::State& state) {
  eng::Context::Reset();
  // Overwritten by each pass, so the counters show the last pass, not a sum.
  int errors = 0, rows = 0;
  for (auto _ : state) {
    cfg::CheckResult r = cfg::CheckDataDir(DRAGON_SOURCE_DATA_DIR);
    errors = static_cast<int>(r.errors.size());
    rows = r.rows;
  }
  state.counters["rows"] = rows;
  state.counters["errors"] = errors;
  eng::Context::Shutdown();
}
BENCHMARK(BM_ConfigCheckAllData)->Unit(benchmark::kMillisecond);

}  // namespace
