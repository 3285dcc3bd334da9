#include "net/Server.h"

#include "player/User.h"
#include "core/neighbours/startup/AssetBundle管理器.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(Server)

void Server::CallErrorVesion(const std::string& error, int index) {
  if (!AssetBundle管理器::Instance()->开启服务端日志(index)) return;
  allError += "," + error;
  已发出报告.push_back(
      {报告地址, {{"p", allError}, {"id", User::Instance().唯一ID.value_or("")}, {"Vesion", VServer + 手机环境()}}});
  // The reply is not read; the accumulated text goes once the report is out.
  allError.clear();
  errorIng = false;
}
