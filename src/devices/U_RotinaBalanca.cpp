#include "devices/U_RotinaBalanca.h"
