#include "core/neighbours/startup/数据包接口.h"

#include <stdexcept>

eng::Task<std::shared_ptr<std::string>> 数据包接口::读取资源文本(std::string bundleName, std::string assetName) {
  (void)assetName;
  throw std::runtime_error("数据包不可用: " + bundleName);
  co_return nullptr;
}
