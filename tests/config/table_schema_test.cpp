/*
 * Checks that a table schema reads JSON into typed rows and reports bad data precisely. Schema
 * describes a made-up table, Doc wraps row text in a valid table head, and Read fills the table,
 * the rows and a TableReport holding errors, keys and references. The tests then compare the
 * report entry by entry, so the wording of messages and the numbering of rows are part of what is
 * fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_format/table_schema.h"

namespace {

// A small row type with one field of every kind the reader knows.
struct 试验Data {
  int Id = 0;
  float 速度 = 0;
  bool 开启 = false;
  std::string 名字;
  std::vector<int> 龙Ids;
  难度枚举 难度 = 难度枚举::普通;
  cfg::SpriteRef 图片;
};

struct 试验表 {
  int AbVesion = 0;
  std::vector<试验Data> rows;
};

// Key, Optional and Ref apply to the field added just before them, so moving one in the chain
// changes its meaning: Id is the key, 名字 may be absent, and 龙Ids holds references. 图片 needs no
// Ref, as its type alone makes it a reference.
cfg::TableSchema<试验表, 试验Data> Schema() {
  cfg::TableSchema<试验表, 试验Data> s("试验表");
  s.Field("AbVesion", &试验表::AbVesion);
  s.rows()
      .Add("Id", &试验Data::Id)
      .Key("试验")
      .Add("速度", &试验Data::速度)
      .Add("开启", &试验Data::开启)
      .Add("名字", &试验Data::名字)
      .Optional()
      .Add("龙Ids", &试验Data::龙Ids)
      .Ref("龙")
      .Add("难度", &试验Data::难度)
      .Add("图片", &试验Data::图片);
  return s;
}

// Takes the rows as comma-separated text without brackets. The head is valid, so errors in the
// report can only come from the rows.
eng::Json Doc(const std::string& rows) {
  return eng::Json::parse(R"({"类型": "试验表", "AbVesion": 3, "Datas": [)" + rows + "]}");
}

// Valid in every field. Used twice in one document, it also provokes the duplicate key error.
const char* kGood = R"({"Id": 1, "速度": 1.5, "开启": true, "名字": "a", "龙Ids": [1, 2], "难度": "困难", "图片": "x"})";

TEST(TableSchemaTest, ReadsEveryKindAndRecordsKeysAndReferences) {
  cfg::TableReport rep;
  rep.file = "tables/试验表.json";
  试验表 t;
  std::vector<试验Data> rows;
  ASSERT_TRUE(Schema().Read(Doc(kGood), t, rows, rep));
  // The message is evaluated only on failure, so errors[0] is not touched when the list is empty.
  ASSERT_TRUE(rep.errors.empty()) << rep.errors[0].Text();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(t.AbVesion, 3);
  EXPECT_EQ(rows[0].Id, 1);
  EXPECT_FLOAT_EQ(rows[0].速度, 1.5f);
  EXPECT_TRUE(rows[0].开启);
  EXPECT_EQ(rows[0].龙Ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(rows[0].难度, 难度枚举::困难);
  EXPECT_EQ(rows[0].图片.key(), "x");
  // Key of its own space; each list element and the picture become references.
  ASSERT_EQ(rep.keys.size(), 1u);
  EXPECT_EQ(rep.keys[0], (std::pair<std::string, std::string>{"试验", "1"}));
  // Two come from 龙Ids in list order, then one from 图片. Keys are recorded as text, so the number 2
  // becomes "2".
  ASSERT_EQ(rep.refs.size(), 3u);
  EXPECT_EQ(rep.refs[0].field, "龙Ids[0]");
  EXPECT_EQ(rep.refs[1].key, "2");
  EXPECT_EQ(rep.refs[2].space, cfg::kSpriteSpace);
}

// Each broken row is left out and named by position and field; the good
// rows around it are kept.
TEST(TableSchemaTest, BrokenRowsAreReportedAndLeftOut) {
  struct Case {
    const char* row;
    const char* field;
    const char* problem;
  };
  // Each row has one fault, so one error is expected for it. The rows without 名字 show that its
  // absence is no error, though null is. A whole number is accepted for 速度, but 1 is not accepted
  // for 开启. 3000000000 is above the int maximum of 2147483647. A row that is no object has no
  // field to name, hence the empty one.
  const Case cases[] = {
      {R"({"Id": "1", "速度": 1, "开启": true, "龙Ids": [], "难度": "普通", "图片": ""})", "Id",
       "expected integer, got string \"1\""},
      {R"({"Id": 2, "速度": 1, "开启": 1, "龙Ids": [], "难度": "普通", "图片": ""})", "开启",
       "expected true or false, got integer 1"},
      {R"({"Id": 3, "速度": 1, "开启": true, "龙Ids": [1, 2.5], "难度": "普通", "图片": ""})", "龙Ids[1]",
       "expected integer, got number 2.5"},
      {R"({"Id": 4, "速度": 1, "开启": true, "龙Ids": [], "难度": "简单", "图片": ""})", "难度",
       "\"简单\" is no 难度枚举 member"},
      {R"({"Id": 5, "开启": true, "龙Ids": [], "难度": "普通", "图片": ""})", "速度", "missing"},
      {R"({"Id": 6, "速度": 1, "开启": true, "龙Ids": [], "难度": "普通", "图片": "", "龙id": 3})", "龙id",
       "unknown field"},
      {R"({"Id": 7, "速度": 1, "开启": true, "龙Ids": [], "难度": "普通", "图片": 5})", "图片",
       "expected sprite key (string), got integer 5"},
      {R"({"Id": 8, "速度": 1, "开启": true, "龙Ids": [], "难度": "普通", "图片": "", "名字": null})", "名字",
       "expected string, got null"},
      {R"({"Id": 3000000000, "速度": 1, "开启": true, "龙Ids": [], "难度": "普通", "图片": ""})", "Id",
       "integer out of range: 3000000000"},
      {R"([1, 2])", "", "expected object, got array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    cfg::TableReport rep;
    rep.file = "tables/试验表.json";
    试验表 t;
    std::vector<试验Data> rows;
    // Read returns true despite the errors, so callers must look at the report as well. Rows are
    // numbered by their place in the document, counting from 0: the broken one is 1, and the
    // repeat stays 2 even though row 1 was dropped.
    EXPECT_TRUE(Schema().Read(Doc(std::string(kGood) + "," + c.row + "," + kGood), t, rows, rep));
    ASSERT_EQ(rep.errors.size(), 2u) << "the bad row, and the third row repeating the first one's key";
    EXPECT_EQ(rep.errors[0], (cfg::DataError{"tables/试验表.json", 1, c.field, c.problem}));
    EXPECT_EQ(rep.errors[1], (cfg::DataError{"tables/试验表.json", 2, "Id", "duplicate key 1 (also row 0)"}));
    // The row with the duplicate key is reported but still kept, which makes two.
    EXPECT_EQ(rows.size(), 2u);
  }
}

TEST(TableSchemaTest, TableFieldsAndShapeAreChecked) {
  struct Case {
    const char* doc;
    cfg::DataError error;
  };
  // Faults of the table itself carry row -1. Each document must give exactly one error; the bare
  // array is reported once, with no further "missing" errors for its fields.
  const Case cases[] = {
      {R"({"类型": "试验表", "Datas": []})", {"f", -1, "AbVesion", "missing"}},
      {R"({"类型": "试验表", "AbVesion": 1})", {"f", -1, "Datas", "missing"}},
      {R"({"类型": "试验表", "AbVesion": 1, "Datas": {}})", {"f", -1, "Datas", "expected array, got object"}},
      {R"({"类型": "试验表", "AbVesion": 1, "Ab": true, "Datas": []})", {"f", -1, "Ab", "unknown field"}},
      {R"({"类型": "关卡配置", "AbVesion": 1, "Datas": []})", {"f", -1, "类型", "expected \"试验表\", got string \"关卡配置\""}},
      {R"({"AbVesion": 1, "Datas": []})", {"f", -1, "类型", "missing"}},
      {R"([])", {"f", -1, "", "expected a JSON object, got array"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    cfg::TableReport rep;
    rep.file = "f";
    试验表 t;
    std::vector<试验Data> rows;
    // The result is ignored here, since the check is on the errors.
    Schema().Read(eng::Json::parse(c.doc), t, rows, rep);
    ASSERT_EQ(rep.errors.size(), 1u);
    EXPECT_EQ(rep.errors[0], c.error);
  }
}

TEST(TableSchemaTest, ErrorTextNamesFileRowAndField) {
  EXPECT_EQ((cfg::DataError{"tables/关卡配置.json", 3, "龙Ids[1]", "no 龙配置 row with Id 7"}).Text(),
            "tables/关卡配置.json:3: 龙Ids[1]: no 龙配置 row with Id 7");
  // Row -1 is printed as "-", and an empty field is left out together with its colon.
  EXPECT_EQ((cfg::DataError{"tables/关卡配置.json", -1, "", "missing table file"}).Text(),
            "tables/关卡配置.json:-: missing table file");
}

}  // namespace
