#include "child_control.h"
