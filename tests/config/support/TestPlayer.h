/*
 * Stands in for the player in table tests by turning questions into calls to replaceable
 * functions. A hook is looked up at the moment of the call, so a test can set, change or clear it
 * at any point, and lambdas can read state that changes later. ConfigTest fills four of the hooks
 * this way from its own members.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/neighbours/玩家记录接口.h"

namespace test {

// A player whose answers the test sets one by one: each question of
// 玩家记录接口 is answered by its hook in `on` when set, else by the seam's
// default.
class 测试玩家 : public 玩家记录接口 {
 public:
  using 槽位 = std::vector<std::pair<int, int>>;
  struct 钩子 {
    std::function<bool(int)> Is完成第几关;
    // The optional lets a hook tell "no value" apart from a value of 0.
    std::function<std::optional<int>(int)> 关卡进度;
    std::function<int()> Level进度1;
    std::function<bool(int)> 关卡宝箱已领取;
    std::function<bool(int)> 收集完成含有;
    std::function<int()> 侧边栏;
    std::function<int()> Get广告总次数;
    std::function<int()> allQ;
    std::function<int(const std::string&)> Get当日限次;
    std::function<int(货币枚举)> 货币;
    std::function<bool(货币枚举, int)> 消耗货币;
    std::function<int(int)> 物品数量;
    std::function<bool(int)> 有货币条目;
    std::function<void(int, int)> 追加货币条目;
    std::function<bool(int)> 拥有武器;
    std::function<std::optional<int>(int)> 武器等级;
    std::function<int(int)> 拥有碎片;
    // The 槽位 alias is needed by the macro below: written out, the comma in the pair's type would
    // split the macro argument.
    std::function<槽位()> 已装备;
    std::function<int(int, int, bool)> Get拥有装备数量;
    std::function<int(int)> Get主角等级;
    std::function<int()> 经验;
    std::function<int()> 天赋等级;
    std::function<int(int)> 专项等级;
    std::function<void(int, int)> 设置专项等级;
    std::function<int()> exp2;
    std::function<void(int, int)> 消耗灵气获得宝箱;
    // A hook that is set replaces the default entirely, so with this one set the seam's own 保存
    // does not run as well.
    std::function<void()> 保存;
    std::function<void(const std::string&, const std::string&, int)> 提示;
  } on;

// Hook and method share one name, so 专项等级 with (int t) and (t) becomes a test of on.专项等级, then
// either on.专项等级(t) or 玩家记录接口::专项等级(t). The qualified name skips virtual dispatch; without it the
// method would call itself forever. Parameters and arguments come in parentheses to keep their
// commas together. Returning a void expression is legal in a void method.
#define TEST_PLAYER_ANSWER(R, name, params, args) \
  R name params override { return on.name ? on.name args : 玩家记录接口::name args; }
  // Signatures must match the interface exactly, or override stops the build. A hook without a
  // line here would never be called.
  TEST_PLAYER_ANSWER(bool, Is完成第几关, (int k), (k))
  TEST_PLAYER_ANSWER(std::optional<int>, 关卡进度, (int k), (k))
  TEST_PLAYER_ANSWER(int, Level进度1, (), ())
  TEST_PLAYER_ANSWER(bool, 关卡宝箱已领取, (int t), (t))
  TEST_PLAYER_ANSWER(bool, 收集完成含有, (int id), (id))
  TEST_PLAYER_ANSWER(int, 侧边栏, (), ())
  TEST_PLAYER_ANSWER(int, Get广告总次数, (), ())
  TEST_PLAYER_ANSWER(int, allQ, (), ())
  TEST_PLAYER_ANSWER(int, Get当日限次, (const std::string& k), (k))
  TEST_PLAYER_ANSWER(int, 货币, (货币枚举 c), (c))
  TEST_PLAYER_ANSWER(bool, 消耗货币, (货币枚举 c, int n), (c, n))
  TEST_PLAYER_ANSWER(int, 物品数量, (int k), (k))
  TEST_PLAYER_ANSWER(bool, 有货币条目, (int k), (k))
  TEST_PLAYER_ANSWER(void, 追加货币条目, (int k, int n), (k, n))
  TEST_PLAYER_ANSWER(bool, 拥有武器, (int id), (id))
  TEST_PLAYER_ANSWER(std::optional<int>, 武器等级, (int id), (id))
  TEST_PLAYER_ANSWER(int, 拥有碎片, (int id), (id))
  TEST_PLAYER_ANSWER(槽位, 已装备, (), ())
  TEST_PLAYER_ANSWER(int, Get拥有装备数量, (int id, int level, bool worn), (id, level, worn))
  TEST_PLAYER_ANSWER(int, Get主角等级, (int id), (id))
  TEST_PLAYER_ANSWER(int, 经验, (), ())
  TEST_PLAYER_ANSWER(int, 天赋等级, (), ())
  TEST_PLAYER_ANSWER(int, 专项等级, (int t), (t))
  TEST_PLAYER_ANSWER(void, 设置专项等级, (int t, int l), (t, l))
  TEST_PLAYER_ANSWER(int, exp2, (), ())
  TEST_PLAYER_ANSWER(void, 消耗灵气获得宝箱, (int id, int cost), (id, cost))
  TEST_PLAYER_ANSWER(void, 保存, (), ())
  TEST_PLAYER_ANSWER(void, 提示, (const std::string& f, const std::string& a, int i), (f, a, i))
#undef TEST_PLAYER_ANSWER
};

}  // namespace test
