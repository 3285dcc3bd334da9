#include "config/misc_tables/LevelBgModel.h"

CFG_REGISTER_TABLE(LevelBgModel)

const cfg::TableSchema<LevelBgModel, LevelBgData>& LevelBgModel::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<LevelBgModel, LevelBgData>();
    s.rows()
        .Add("Id", &LevelBgData::Id)
        .Add("key", &LevelBgData::key).Key("关卡背景")
        .Add("Bg", &LevelBgData::Bg)
        .Add("LanG", &LevelBgData::LanG)
        .Add("背景", &LevelBgData::背景)
        .Add("栏杆", &LevelBgData::栏杆);
    return s;
  }();
  return schema;
}
