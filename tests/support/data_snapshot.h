#pragma once
// The six data areas, byte for byte, to show that an action left them as they were.
#include <cstdint>
#include <vector>

#include "core/module1.h"

inline std::vector<std::uint8_t> dataSnapshot()
{
    using namespace Module1;
    std::vector<std::uint8_t> all;
    auto add = [&all](const void* area, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(area);
        all.insert(all.end(), bytes, bytes + size);
    };
    add(DataPreset, sizeof DataPreset);
    add(DataSong, sizeof DataSong);
    add(DataSet, sizeof DataSet);
    add(DataSwitch, sizeof DataSwitch);
    add(DataPageTitle, sizeof DataPageTitle);
    add(DataGlobal, sizeof DataGlobal);
    return all;
}
