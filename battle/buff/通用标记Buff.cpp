#include "battle/buff/通用标记Buff.h"
