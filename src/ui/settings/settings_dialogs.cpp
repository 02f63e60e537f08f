#include "settings_dialogs.h"
