/*
 * Serves dragon rows by id, turns a dragon's skill groups into triggers, loads its pictures and
 * skeleton on demand, and checks the table. Loaded art is stored in the row it was asked on, so
 * later reads of that row find it there. The row check follows the same choice of head that the
 * data makes: a skeleton, 2D sprites from a bundle, or sprites held in the table.
 */
#include "config/dragon_tables/龙配置.h"

#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(龙配置)

std::shared_ptr<龙Data> 龙Data::手动Copy() const {
  // Copying the whole row first carries over a field added later without a change here; only the
  // two body lists are then emptied.
  auto copy = std::make_shared<龙Data>(*this);
  copy->Bodys.clear();
  copy->BodysWhite.clear();
  return copy;
}

std::vector<龙技能随机参数> 龙Data::Get随机参数() const {
  std::vector<龙技能随机参数> out;
  // The leading :: is needed: inside this struct the plain name means the member list of skill
  // groups, not the table class.
  const ::龙技能* skills = ::龙技能::Instance();
  if (!skills) return out;
  for (int group : 龙技能)
    for (const auto& row : skills->Get龙技能s(group)) {
      龙技能随机参数 t;
      t.触发概率 = row->触发概率;
      t.Set武器(row);
      out.push_back(std::move(t));
    }
  return out;
}

// A picture already present is returned without loading; without AB2d the table's own is returned,
// which may be null. The row must outlive the task, since the result is written into it after the
// wait.
eng::Task<const eng::Sprite*> 龙Data::Get龙头Icon() {
  if (AB2d && !龙头Icon.get()) 龙头Icon.Set(co_await eng::Seam<美术资源接口>::Get().加载图片(assetbundle + "2", 龙头));
  co_return 龙头Icon.get();
}

eng::Task<const eng::Sprite*> 龙Data::Get龙尾Icon() {
  if (AB2d && !龙尾Icon.get()) 龙尾Icon.Set(co_await eng::Seam<美术资源接口>::Get().加载图片(assetbundle + "2", 龙尾));
  co_return 龙尾Icon.get();
}

// Only this row receives the skeleton; a copy made earlier by 手动Copy keeps the one it had.
eng::Task<eng::SkeletonDataAsset> 龙Data::动态Set动作(bool) {
  龙头动作文件 = co_await eng::Seam<美术资源接口>::Get().加载骨骼(assetbundle, assetName);
  co_return 龙头动作文件;
}

// The pointer belongs to the table and is not const, so a write through it changes the row for
// every reader; 手动Copy gives a separate one.
龙Data* 龙配置::GetOneData(int id) const {
  for (const auto& r : Datas)
    if (r->Id == id) return r.get();
  return nullptr;
}

namespace {

void CheckDragonRow(const 龙Data& r, cfg::RowContext& ctx) {
  if (r.路径详情.empty()) {
    ctx.Error("路径详情", "empty: the dragon has no path");
  } else {
    ctx.Ref("路径详情", cfg::kPathSetSpace, r.路径详情);
  }
  if (r.龙移速 <= 0) ctx.Error("龙移速", "must be above 0");
  if (r.龙间隔几帧 <= 0) ctx.Error("龙间隔几帧", "must be above 0");
  if (r.攻击力 < 0) ctx.Error("攻击力", "cannot be negative");
  // Each carriage holds this many segments; none leaves no place for a hit.
  if (r.小怪容量 <= 0) ctx.Error("小怪容量", "must be above 0");
  // The order of the branches is the priority: a named skeleton wins over AB2d, so a row with both
  // needs no 2D sprite names.
  if (!r.龙头动作.empty()) {
    if (r.assetbundle.empty()) ctx.Error("assetbundle", "empty: no bundle for the head's skeleton");
    if (r.assetName.empty()) ctx.Error("assetName", "empty: no skeleton for the head");
  } else if (r.AB2d) {
    if (r.assetbundle.empty()) ctx.Error("assetbundle", "empty: no bundle for the 2D head and tail");
    if (r.龙头.empty()) ctx.Error("龙头", "empty: no 2D head sprite in the bundle");
    if (r.龙尾.empty()) ctx.Error("龙尾", "empty: no 2D tail sprite in the bundle");
  } else {
    if (r.龙头Icon.empty()) ctx.Error("龙头Icon", "empty: a 2D head needs its sprite");
    if (r.龙尾Icon.empty()) ctx.Error("龙尾Icon", "empty: a 2D tail needs its sprite");
  }
  // A dragon without carriages would be dead on arrival.
  ctx.Ref("Id", "有车厢的龙", std::to_string(r.Id));
  // Carriages take their looks from the bodies of the dragon's kind.
  ctx.Ref("龙头动作", "龙身类", r.龙头动作);
}

}  // namespace

const cfg::TableSchema<龙配置, 龙Data>& 龙配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<龙配置, 龙Data>();
    s.rows()
        .Add("Id", &龙Data::Id).Key("龙")
        .Add("攻击力", &龙Data::攻击力)
        .Add("路径详情", &龙Data::路径详情)
        .Add("龙头动作", &龙Data::龙头动作)
        .Add("龙头", &龙Data::龙头)
        .Add("龙尾", &龙Data::龙尾)
        .Add("龙头Icon", &龙Data::龙头Icon)
        .Add("龙尾Icon", &龙Data::龙尾Icon)
        .Add("龙间隔几帧", &龙Data::龙间隔几帧)
        .Add("龙移速", &龙Data::龙移速)
        .Add("小怪容量", &龙Data::小怪容量)
        .Add("子弹攻击", &龙Data::子弹攻击)
        .Add("属性", &龙Data::属性)
        .Add("龙特点", &龙Data::龙特点)
        .Add("龙技能", &龙Data::龙技能).Ref("龙技能")
        .Add("AB2d", &龙Data::AB2d)
        .Add("assetbundle", &龙Data::assetbundle)
        .Add("assetName", &龙Data::assetName)
        .Check(CheckDragonRow);
    return s;
  }();
  return schema;
}
