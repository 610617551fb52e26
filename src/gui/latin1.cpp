#include "gui/latin1.h"
