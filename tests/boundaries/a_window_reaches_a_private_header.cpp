#include "controls/scroll_bar_style.h"
