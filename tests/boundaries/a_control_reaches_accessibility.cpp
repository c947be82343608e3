#include "accessibility/accessibility.h"
