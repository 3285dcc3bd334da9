#pragma once

#include <string>

namespace M1 {

// The interface of every stored record; D is the record class.
template <class D>
class I缓存 {
 public:
  virtual ~I缓存() = default;
  // Start-of-run work, once, right after the record was first loaded.
  virtual void Init() = 0;
  // The object whose public fields are written.
  virtual D& GetData() = 0;
  virtual void 及时保存数据(bool 同时保存服务端) = 0;
  virtual bool 处理读取缓存(const std::string& s, bool p) = 0;
};

}  // namespace M1
