#include "config/config层.h"

#include "config/level_tables/关卡配置.h"
#include "core/neighbours/config/关卡名字查询.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"

namespace {

// Reads the level table in the registry at the time of the question, so a
// table brought up to date from its bundle answers.
struct 关卡名字应答 : 关卡名字查询 {
  std::optional<std::string> 按关卡序号(int 关卡序号) override {
    关卡配置* table = 关卡配置::Instance();
    const 关卡Data* row = table ? table->Find序号(关卡序号) : nullptr;
    if (!row) return std::nullopt;
    return row->关卡名字;
  }
};

struct config层注册 {
  eng::Seam<关卡名字查询>::Registration 关卡名字 = eng::Seam<关卡名字查询>::Install(std::make_unique<关卡名字应答>());
};

}  // namespace

void config层::安装() { eng::Context::Current().Service<config层注册>(); }
