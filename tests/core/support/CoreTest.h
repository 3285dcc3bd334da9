#pragma once

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "tests/support/EngineFixture.h"

namespace test {

// An empty world with stored settings in a fresh directory and a manual
// device clock (2026-03-05 10:00 local, UTC+8).
class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenStore();
    auto c = std::make_unique<eng::ManualClock>();
    c->SetLocal(2026, 3, 5, 10, 0, 0);
    clock_ = c.get();
    ctx().SetClock(std::move(c));
  }

  // Stored settings survive a world reset when reopened from the same file.
  void OpenStore() {
    auto s = std::make_unique<eng::SettingsStore>();
    ASSERT_TRUE(s->Open(dir_ / "settings.db"));
    store_ = s.get();
    ctx().SetSettings(std::move(s));
  }
  // A new world on the same stored settings and clock time: a restart.
  void Restart() {
    int64_t now = clock_->UnixSeconds();
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(1.f / 60.f);
    OpenStore();
    auto c = std::make_unique<eng::ManualClock>(now);
    clock_ = c.get();
    ctx().SetClock(std::move(c));
  }

  eng::SettingsStore& store() { return *store_; }
  eng::ManualClock& clock() { return *clock_; }

  TempDir dir_;
  eng::SettingsStore* store_ = nullptr;
  eng::ManualClock* clock_ = nullptr;
};

}  // namespace test
