#pragma once

#include <ostream>

#include "ScreenValues.h"
#include "SeriesSetting.h"

// Readable records in failure output.
void PrintTo(const SCREEN_VALUES& v, std::ostream* os);
void PrintTo(const SERIES_SETTING& s, std::ostream* os);
