#include "simulation_window/form2.h"
