/*
 * Forwards the framework's error reports to the Server component: installing creates one per-world
 * service whose member holds the seam registration, and reports arrive at Server::Instance().
 */
#include "net/net层.h"

#include "core/neighbours/net/错误报告接口.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "net/Server.h"

namespace {

struct 报告应答 : 错误报告接口 {
  void CallErrorVesion(const std::string& 内容, int index) override { Server::Instance()->CallErrorVesion(内容, index); }
};

struct net层注册 {
  eng::Seam<错误报告接口>::Registration 报告 = eng::Seam<错误报告接口>::Install(std::make_unique<报告应答>());
};

}  // namespace

void net层::安装() { eng::Context::Current().Service<net层注册>(); }
