/*
 * Holds the equipment items, checks how their ids, slots, sets and upgrade lines fit together, and
 * loads their icons. The icon name is derived from path by 图标名: editor检查数据 writes it into IconGui,
 * CheckRow compares the two, and both 等待加载装备 coroutines pass it to the art bundle. Lookups scan
 * the rows, and a loaded icon stays on its row, so later loads skip it.
 */
#include "config/equipment_tables/装备配置.h"

#include <algorithm>

#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

CFG_REGISTER_TABLE(装备配置)

namespace {

constexpr int kEquipmentIdLimit = 1000;  // equipment fragments share User.D2 with weapons (ids 1000 and up)

// By the slot rule 100 and 200 must be 法宝 while 101 must not be, and Id 0 also counts as a
// multiple of 100. The set and the upgrade line must exist in their own tables.
void CheckRow(const 装备配置Data& r, cfg::RowContext& ctx) {
  if (r.Id < 0 || r.Id >= kEquipmentIdLimit) ctx.Error("Id", std::to_string(r.Id) + " is not below 1000");
  // Treasures stand on multiples of 100, the other slots between them.
  if ((r.位置 == 装备位置::法宝) != (r.Id % 100 == 0))
    ctx.Error("位置", r.位置 == 装备位置::法宝 ? "a treasure's Id must be a multiple of 100"
                                              : "only treasures have an Id that is a multiple of 100");
  if (r.名字.empty()) ctx.Error("名字", "empty");
  if (r.套装.empty()) ctx.Error("套装", "empty: every item belongs to a set");
  else ctx.Ref("套装", "装备套装", r.套装);
  ctx.Ref("养成", "装备养成线", std::to_string(r.养成));
  if (r.IconGui != 装备配置::图标名(r.path))
    ctx.Error("IconGui", "\"" + r.IconGui + "\" is not the three characters after the last / of path");
}

}  // namespace

std::string 装备配置::图标名(const std::string& path) {
  // Without a slash the name starts at the first byte; with a slash at the very end the result is
  // empty.
  size_t slash = path.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  // Three characters, not bytes: the names are Chinese.
  size_t end = start;
  // Each round takes one lead byte, then the UTF-8 continuation bytes (binary 10xxxxxx) after it,
  // so no character is cut. For "a/金剑甲乙" it stops after nine bytes and gives "金剑甲"; a shorter name
  // is returned whole.
  for (int n = 0; n < 3 && end < path.size(); ++n) {
    ++end;
    while (end < path.size() && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80) ++end;
  }
  return path.substr(start, end - start);
}

// The coroutine writes to this row after the wait, so the row must stay alive until it finishes.
// If the load gives null, icon stays empty and the next call tries again.
eng::Task<> 装备配置Data::等待加载装备() {
  if (icon) co_return;
  icon = co_await eng::Seam<美术资源接口>::Get().加载图片(图标包, IconGui);
}

// The table keeps ownership of the row, so don't hold the pointer beyond the table's life; null
// means an unknown id.
const 装备配置Data* 装备配置::Get装备(int id) const {
  for (const auto& r : Datas)
    if (r->Id == id) return r.get();
  return nullptr;
}

武器品质枚举 装备配置::Get装备品质(int id) const {
  if (const 装备配置Data* r = Get装备(id)) return r->品质;
  eng::Log::Error("错误的装备Id" + std::to_string(id));
  return 武器品质枚举::绿色;
}

std::vector<std::pair<std::string, std::vector<装备配置::行>>> 装备配置::Get分类的装备() const {
  std::vector<std::pair<std::string, std::vector<行>>> out;
  for (const auto& r : Datas) {
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == r->套装; });
    // The iterator is taken anew from insert, because growing the vector may invalidate the old
    // one, and the next line writes through it.
    if (it == out.end()) it = out.insert(out.end(), {r->套装, {}});
    it->second.push_back(r);
  }
  return out;
}

eng::Task<> 装备配置::等待加载装备() {
  // The rows are held while they load, even if the table is replaced meanwhile.
  std::vector<行> rows = Datas;
  for (const auto& r : rows)
    if (!r->icon) r->icon = co_await eng::Seam<美术资源接口>::Get().加载图片(装备配置Data::图标包, r->IconGui);
}

// Runs the base check first, then repairs the rows in place: 无 becomes 普, and IconGui is rebuilt
// from path, so a changed path cannot leave an old name that CheckRow would reject.
void 装备配置::editor检查数据() {
  M1::BaseModel<>::editor检查数据();
  for (auto& r : Datas) {
    if (r->属性 == ::属性::无) r->属性 = ::属性::普;
    r->IconGui = 图标名(r->path);
  }
}

const cfg::TableSchema<装备配置, 装备配置Data>& 装备配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<装备配置, 装备配置Data>();
    s.rows()
        .Add("Id", &装备配置Data::Id).Key("装备")
        .Add("位置", &装备配置Data::位置)
        .Add("养成", &装备配置Data::养成)
        .Add("名字", &装备配置Data::名字)
        .Add("套装", &装备配置Data::套装)
        .Add("属性", &装备配置Data::属性)
        .Add("品质", &装备配置Data::品质)
        .Add("path", &装备配置Data::path)
        .Add("IconGui", &装备配置Data::IconGui)
        .Check(CheckRow);
    return s;
  }();
  return schema;
}
