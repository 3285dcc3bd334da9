#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"
#include "tests/config/support/TestPlayer.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "tests/support/FixtureTables.h"
#include "tests/core/support/CoreTest.h"

namespace test {

// Art loads the test answers by hand when it sets 加载图片; else the built-in
// lookup, as with no art-bundle manager.
class 测试美术 : public 美术资源接口 {
 public:
  std::function<eng::Task<const eng::Sprite*>(std::string, std::string)> 加载图片钩子;
  eng::Task<const eng::Sprite*> 加载图片(std::string bundle, std::string asset) override {
    if (加载图片钩子) return 加载图片钩子(std::move(bundle), std::move(asset));
    return 美术资源接口::加载图片(std::move(bundle), std::move(asset));
  }
};

// A world with small fixture tables in the registry and a player whose
// cleared levels, chapter, ads and collected tasks the test sets.
class ConfigTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    player_ = eng::Seam<玩家记录接口>::Install(player);
    art_ = eng::Seam<美术资源接口>::Install(art);
    auto& record = player.on;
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

  // The player's answers to the tables; the test sets what it needs.
  测试玩家::钩子& 玩家() { return player.on; }

  测试玩家 player;
  eng::Seam<玩家记录接口>::Registration player_;
  测试美术 art;
  eng::Seam<美术资源接口>::Registration art_;
  std::set<int> cleared;
  int chapter = 1;
  int ads = 0;
  std::set<int> collected;
};

}  // namespace test
