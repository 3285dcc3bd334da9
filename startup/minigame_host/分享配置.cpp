/*
 * Describes the share-card table and composes cards from it. Schema maps the columns and has
 * CheckShareRow report rows without a title or category. 随机组合 filters the loaded rows by category
 * before drawing.
 */
#include "startup/minigame_host/分享配置.h"

#include "engine/core/Context.h"
#include "engine/util/Random.h"

CFG_REGISTER_TABLE(startup::分享配置)

namespace startup {

namespace {

void CheckShareRow(const 分享Data& r, cfg::RowContext& ctx) {
  if (r.title.empty()) ctx.Error("title", "empty: a share card needs a title");
  if (r.分类.empty()) ctx.Error("分类", "empty: the card belongs to no category");
}

}  // namespace

const cfg::TableSchema<分享配置, 分享Data>& 分享配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<分享配置, 分享Data>();
    s.rows()
        .Add("Id", &分享Data::Id).Key("分享")
        .Add("title", &分享Data::title)
        .Add("Type", &分享Data::Type)
        .Add("url", &分享Data::url)
        .Add("sId", &分享Data::sId)
        .Add("分类", &分享Data::分类)
        .Check(CheckShareRow);
    return s;
  }();
  return schema;
}

std::shared_ptr<分享Data> 分享配置::随机组合(const std::string& 分) const {
  if (Datas.empty()) return nullptr;
  std::vector<std::shared_ptr<分享Data>> pool;
  for (const auto& r : Datas)
    if (r->分类 == 分) pool.push_back(r);
  // This is the table's own shared row, not a copy, so a caller that changes it changes the table.
  if (pool.empty()) return Datas.front();
  auto card = std::make_shared<分享Data>();
  card->title = 随机data(pool)->title;
  // Address and share id come from one row, so they stay a pair.
  const auto second = 随机data(pool);
  card->url = second->url;
  card->sId = second->sId;
  return card;
}

std::shared_ptr<分享Data> 分享配置::随机data(const std::vector<std::shared_ptr<分享Data>>& pool) {
  if (pool.empty()) return nullptr;
  // Row indexes run from 0 to size - 1, so the draw relies on the upper bound being left out.
  const int i = eng::Context::Current().random().Range(0, static_cast<int>(pool.size()));
  return pool[static_cast<size_t>(i)];
}

}  // namespace startup
