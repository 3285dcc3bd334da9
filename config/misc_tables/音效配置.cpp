/*
 * Declares the columns of the sound table and checks each row's first clip path, volume and delay.
 */
#include "config/misc_tables/音效配置.h"

CFG_REGISTER_TABLE(音效配置)

namespace {

void CheckSoundRow(const 音效Data& r, cfg::RowContext& ctx) {
  // Only Path1 is required; Path2 and Path3 may stay empty without a report.
  if (r.Path1.empty()) ctx.Error("Path1", "empty: the entry has no clip");
  // Both ends are allowed, so 0 and 1 pass.
  if (r.音量 < 0 || r.音量 > 1) ctx.Error("音量", "expected a volume from 0 to 1");
  if (r.音量延迟 < 0) ctx.Error("音量延迟", "cannot be negative");
}

}  // namespace

const cfg::TableSchema<音效配置, 音效Data>& 音效配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<音效配置, 音效Data>();
    s.rows()
        .Add("Id", &音效Data::Id).Key("音效")
        .Add("Name", &音效Data::Name)
        .Add("音量", &音效Data::音量)
        .Add("音量延迟", &音效Data::音量延迟)
        .Add("Path1", &音效Data::Path1)
        .Add("Path2", &音效Data::Path2)
        .Add("Path3", &音效Data::Path3)
        .Add("key", &音效Data::key)
        .Add("循环", &音效Data::循环)
        .Check(CheckSoundRow);
    return s;
  }();
  return schema;
}
