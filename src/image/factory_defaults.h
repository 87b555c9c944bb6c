#pragma once
// Factory defaults of the six data areas (LoadNewCv). Pure function over byte arrays.
#include "core/areas.h"

namespace image {

// LoadNewCv: writes every used byte of presets, songs, set lists, switch records, page
// titles and global settings with its factory value, in that order. Whatever the areas held
// before is gone; the spare rows and bytes are not touched.
void loadFactoryDefaults(const AreaSet& data);

} // namespace image
