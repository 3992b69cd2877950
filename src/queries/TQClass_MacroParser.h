// The macro parser lives with the macro model in queries/macros/.
#pragma once

#include "queries/macros/TQClass_MacroParser.h"
