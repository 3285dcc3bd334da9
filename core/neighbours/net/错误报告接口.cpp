/*
 * Puts the index before the text in one warning line and returns.
 */
#include "core/neighbours/net/错误报告接口.h"

#include "engine/log/Log.h"

void 错误报告接口::CallErrorVesion(const std::string& 内容, int index) {
  eng::Log::Warning("错误报告未发送(" + std::to_string(index) + "): " + 内容);
}
