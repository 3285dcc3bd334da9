#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/neighbours/玩家记录接口.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "tests/support/FixtureTables.h"
#include "tests/core/support/CoreTest.h"

namespace test {

// A world with small fixture tables in the registry and a player whose
// cleared levels, chapter, ads and collected tasks the test sets.
class ConfigTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& record = 玩家记录接口::Current();
    record.Is完成第几关 = [this](int key) { return cleared.count(key) > 0; };
    record.Level进度1 = [this] { return chapter; };
    record.Get广告总次数 = [this] { return ads; };
    record.收集完成含有 = [this](int id) { return collected.count(id) > 0; };
  }

  // A table of these rows, as its asset would hold them.
  template <class M>
  static std::shared_ptr<M> Table(std::vector<typename M::行> rows) {
    return FixtureTable<M>(std::move(rows));
  }
  template <class Row>
  static std::shared_ptr<Row> Row_(Row r) {
    return std::make_shared<Row>(std::move(r));
  }
  // Puts the tables in the registry, replacing what was there.
  static void Use(std::vector<std::shared_ptr<M1::BaseModel<>>> tables) { UseTables(std::move(tables)); }

  std::set<int> cleared;
  int chapter = 1;
  int ads = 0;
  std::set<int> collected;
};

}  // namespace test
