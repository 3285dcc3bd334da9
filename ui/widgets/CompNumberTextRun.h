#pragma once

#include <string>

#include "ui/widgets/CompNumberRun.h"

// A rolling number that may be written with a format ("0.0"): figures
// roll, other characters (the point, a sign) stand still on their strips.
class CompNumberTextRun : public CompNumberRun {
  ENG_COMPONENT(CompNumberTextRun)

 public:
  using CompNumberRun::Run;
  using CompNumberRun::SetUp;

  void SetUp(float value, const std::string& format);
  void Run(float value, const std::string& format);
};

// The base's fields; it adds none.
template <class V>
void EngVisitFields(CompNumberTextRun& o, V&& v) {
  EngVisitFields(static_cast<CompNumberRun&>(o), v);
}
