/*
 * Writes a float through its format and passes the text to the base's display and roll, with
 * non-figure characters let through.
 */
#include "ui/widgets/CompNumberTextRun.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/widgets/数字格式.h"

ENG_REGISTER_COMPONENT(CompNumberTextRun)

void CompNumberTextRun::SetUp(float value, const std::string& format) { 显示(格式化数字(value, format), true); }

void CompNumberTextRun::Run(float value, const std::string& format) {
  滚动(eng::Ref<CompNumberRun>(this), 格式化数字(value, format), true).BindOwner(this);
}
