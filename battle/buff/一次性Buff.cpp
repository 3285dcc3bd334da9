#include "battle/buff/一次性Buff.h"
