#include "gen_data.h"
