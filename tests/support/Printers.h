#pragma once

#include <ostream>

#include "series/SeriesSetting.h"
#include "storage/ListOptions.h"
#include "storage/ListPreset.h"
#include "storage/ScreenValues.h"
#include "storage/WindowStateFile.h"

// Readable records in failure output.
// In the records' own namespaces, where GoogleTest looks for them.
namespace series {
void PrintTo(const SERIES_SETTING& s, std::ostream* os);
}  // namespace series

namespace storage {
void PrintTo(const SCREEN_VALUES& v, std::ostream* os);
void PrintTo(const WindowState& state, std::ostream* os);
void PrintTo(const ListPreset& preset, std::ostream* os);
void PrintTo(const ListOptions& options, std::ostream* os);
}  // namespace storage
