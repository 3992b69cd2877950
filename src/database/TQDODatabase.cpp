#include "database/TQDODatabase.h"
