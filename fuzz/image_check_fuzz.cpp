// Fuzz target: any input is a candidate data file. An image that passes the check must import
// and re-encode to itself, byte for byte, except the never-tested bytes 0 and 44 of each frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/areas.h"
#include "image/area_arrays.h"
#include "image/data_image.h"

namespace {

using image::Byte;

using Areas = image::DataArrays;
using Frames = image::FrameArrays;

[[noreturn]] void fail(const char* what, long at)
{
    std::fprintf(stderr, "image_check_fuzz: %s at byte %ld\n", what, at);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != static_cast<std::size_t>(image::kImageBytes))
        return -1; // not a data file: refused, kept out of the corpus

    // The check reads exactly the image, so an exact-size copy lets the sanitizer see overreads.
    std::vector<Byte> input(data, data + size);
    const image::CheckResult check = image::checkImage(input.data());
    if (check.result != 0) {
        if (check.result != 1 || check.message.empty())
            fail("failure without a message", 0);
        return 0;
    }

    static Areas areas;
    static Frames frames;
    std::memset(&areas, 0x5A, sizeof areas);
    image::importImage(input.data(), areas.areas());

    std::vector<Byte> rebuilt(size);
    image::encodeImage(areas.areas(), frames.areas(), rebuilt.data());
    for (long i = 0; i < image::kImageBytes; ++i) {
        const long b = i % image::kFrameBytes;
        if (b != 0 && b != image::kFrameBytes - 1 && rebuilt[i] != input[i])
            fail("re-encoded image differs", i);
    }
    return 0;
}
