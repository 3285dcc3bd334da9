#include "battle/buff/八卦阵Buff.h"
