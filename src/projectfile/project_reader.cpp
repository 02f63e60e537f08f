#include "project_reader.h"
