#pragma once

#include <string>
#include <vector>

class 车厢接口;

// A living dragon head of the running battle as the tables act on it (the
// battle core's 龙头 implements it).
class 龙头接口 {
 public:
  virtual ~龙头接口() = default;
  // 龙的初速度: the head's initial speed.
  virtual float 龙的初速度() const = 0;
  virtual void Set龙的初速度(float v) = 0;
  // 龙龙车厢: the head's carriages, in order. Callers that damage them work
  // on this copy, since a dying carriage leaves the head's own list.
  virtual std::vector<车厢接口*> 龙龙车厢() const = 0;
  // 龙头.紧固: holds the head still for `time` seconds under the key.
  virtual void 紧固(const std::string& key, float time) = 0;
};
