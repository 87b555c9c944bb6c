#pragma once
// Data areas and frame arrays of the program's shapes (one larger in each dimension than used),
// for code that needs its own copy: tests, the fuzz target, benchmarks.
#include "core/areas.h"

namespace image {

struct DataArrays {
    Byte preset[642][129];
    Byte song[481][65];
    Byte set[61][129];
    Byte sw[61][65];
    Byte pageTitle[129];
    Byte global[129];

    AreaSet areas()
    {
        return {{{&preset[0][0], 129},
                 {&song[0][0], 65},
                 {&set[0][0], 129},
                 {&sw[0][0], 65},
                 {&pageTitle[0], 129},
                 {&global[0], 129}}};
    }
};

struct FrameArrays {
    Byte preset[642][181];
    Byte song[481][91];
    Byte set[61][181];
    Byte sw[61][91];
    Byte pageTitle[181];
    Byte global[181];

    AreaSet areas()
    {
        return {{{&preset[0][0], 181},
                 {&song[0][0], 91},
                 {&set[0][0], 181},
                 {&sw[0][0], 91},
                 {&pageTitle[0], 181},
                 {&global[0], 181}}};
    }
};

} // namespace image
