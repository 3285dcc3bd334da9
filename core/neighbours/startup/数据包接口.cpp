/*
 * Fallback table load: a coroutine that ends with null without waiting on anything.
 */
#include "core/neighbours/startup/数据包接口.h"

eng::Task<std::shared_ptr<M1::BaseModel<>>> 数据包接口::加载表格(std::string bundleName, std::string tableName) {
  (void)bundleName;
  (void)tableName;
  co_return nullptr;
}
