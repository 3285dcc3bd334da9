/*
 * Checks how structs registered with ENG_FIELDS or ENG_FIELDS_DERIVED are written as JSON, read
 * back and visited field by field. The fixture types cover numbers, text, an enum, nested structs,
 * containers and a base class. Most tests go through eng::ToJsonText and eng::FromJsonText and
 * compare exact text, so key order and number format are fixed too. Refused input must return
 * false, and a refused record must stay as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

namespace {

namespace fixture {

enum class Kind { A = 0, B = 1, C = 2 };

struct Item {
  int id = 0;
  float weight = 1.5f;
};
ENG_FIELDS(Item, id, weight)

struct Record {
  // The defaults are not all empty or zero, so a key that is absent from the input can be told
  // apart from a field that was reset.
  std::string 名字 = "修士";
  int 等级 = 1;
  bool 已引导 = false;
  double 金币 = 0;
  Kind kind = Kind::B;
  std::vector<Item> items;
  std::vector<std::string> tags;
  std::map<std::string, int> counters;
  int64_t stamp = 0;
};
ENG_FIELDS(Record, 名字, 等级, 已引导, 金币, kind, items, tags, counters, stamp)

struct Derived : Item {
  std::string extra = "x";
};
ENG_FIELDS_DERIVED(Derived, Item, extra)

}  // namespace fixture

TEST(FieldTableTest, WritesFieldsInDeclarationOrder) {
  fixture::Record r;
  r.items.push_back({7, 2.f});
  r.counters["每日"] = 3;
  eng::Json j = eng::ToJson(r);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"名字", "等级", "已引导", "金币", "kind", "items", "tags", "counters", "stamp"}));
  // Floating-point fields keep a decimal point even for whole values (0.0, 2.0), integers have
  // none, and the enum is written as its number, 1 for Kind::B.
  EXPECT_EQ(eng::ToJsonText(r),
            R"({"名字":"修士","等级":1,"已引导":false,"金币":0.0,"kind":1,"items":[{"id":7,"weight":2.0}],"tags":[],"counters":{"每日":3},"stamp":0})");
  EXPECT_EQ(eng::ToJsonText(fixture::Derived{}), R"({"id":0,"weight":1.5,"extra":"x"})");
}

TEST(FieldTableTest, RoundTripMissingAndUnknownKeys) {
  fixture::Record r;
  r.名字 = "修士123456";
  r.等级 = 9;
  r.kind = fixture::Kind::C;
  r.items = {{1, 0.5f}, {2, 3.f}};
  // Needs more than 32 bits, so a round trip through int would change it.
  r.stamp = 1767225600123;
  fixture::Record back;
  ASSERT_TRUE(eng::FromJsonText(eng::ToJsonText(r), back));
  EXPECT_EQ(eng::ToJsonText(back), eng::ToJsonText(r));

  fixture::Record partial;
  std::string err;
  ASSERT_TRUE(eng::FromJsonText(R"({"等级":5,"未知":{"x":[1,2]}})", partial, &err)) << err;
  EXPECT_EQ(partial.等级, 5);
  EXPECT_EQ(partial.名字, "修士") << "missing keys keep their defaults";
}

TEST(FieldTableTest, WrongKindFailsWholeParse) {
  struct Case {
    const char* text;
    const char* where;
  };
  // The second text is looked for inside the error, which gives the path to the bad value:
  // items[1].id is the id of the second item, counted from zero. 99999999999 is a whole number but
  // does not fit the int field.
  const Case cases[] = {
      {R"({"等级":"5"})", "等级"},
      {R"({"等级":1.5})", "等级"},
      {R"({"已引导":1})", "已引导"},
      {R"({"名字":3})", "名字"},
      {R"({"kind":"B"})", "kind"},
      {R"({"items":[{"id":1},{"id":"x"}]})", "items[1].id"},
      {R"({"tags":{}})", "tags"},
      {R"({"counters":{"a":true}})", "counters.a"},
      {R"({"等级":99999999999})", "等级"},
      {R"([1,2])", "object"},
  };
  for (const Case& c : cases) {
    fixture::Record r;
    // 42 is neither the default 1 nor a value from any case, so both a partial write and a reset
    // to defaults would show.
    r.等级 = 42;
    std::string err;
    EXPECT_FALSE(eng::FromJsonText(c.text, r, &err)) << c.text;
    EXPECT_NE(err.find(c.where), std::string::npos) << c.text << " -> " << err;
    EXPECT_EQ(r.等级, 42) << "nothing is taken from a failed parse: " << c.text;
  }
  fixture::Record r;
  EXPECT_TRUE(eng::FromJsonText(R"({"金币":3})", r)) << "an integer is a valid number";
  EXPECT_EQ(r.金币, 3.0);
}

TEST(FieldTableTest, NestingLimitRefusesDeepInput) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string err;
  // 64 open brackets are the deepest input accepted and 65 the first refused.
  EXPECT_TRUE(eng::ParseJson(nested(64), &err)) << err;
  EXPECT_FALSE(eng::ParseJson(nested(65), &err));
  EXPECT_FALSE(eng::ParseJson(nested(100000), &err)) << "deep input must not crash";
  EXPECT_FALSE(eng::ParseJson("{\"a\":", &err));
}

TEST(FieldTableTest, ForEachFieldVisitsInOrder) {
  fixture::Item it{3, 4.f};
  std::vector<std::string> names;
  eng::ForEachField(it, [&](const char* n, auto&) { names.push_back(n); });
  EXPECT_EQ(names, (std::vector<std::string>{"id", "weight"}));
}

}  // namespace
