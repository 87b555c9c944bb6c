// Fuzz target: any input is a candidate data file. An image that passes the check must import
// and re-encode to itself, byte for byte, except the never-tested bytes 0 and 44 of each frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/areas.h"
#include "image/data_image.h"

namespace {

using image::Byte;

struct Areas {
    Byte preset[642][129];
    Byte song[481][65];
    Byte set[61][129];
    Byte sw[61][65];
    Byte pageTitle[129];
    Byte global[129];
    image::AreaSet rows()
    {
        return {{{&preset[0][0], 129},
                 {&song[0][0], 65},
                 {&set[0][0], 129},
                 {&sw[0][0], 65},
                 {&pageTitle[0], 129},
                 {&global[0], 129}}};
    }
};

struct Frames {
    Byte preset[642][181];
    Byte song[481][91];
    Byte set[61][181];
    Byte sw[61][91];
    Byte pageTitle[181];
    Byte global[181];
    image::AreaSet rows()
    {
        return {{{&preset[0][0], 181},
                 {&song[0][0], 91},
                 {&set[0][0], 181},
                 {&sw[0][0], 91},
                 {&pageTitle[0], 181},
                 {&global[0], 181}}};
    }
};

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
    image::importImage(input.data(), areas.rows());

    std::vector<Byte> rebuilt(size);
    image::encodeImage(areas.rows(), frames.rows(), rebuilt.data());
    for (long i = 0; i < image::kImageBytes; ++i) {
        const long b = i % image::kFrameBytes;
        if (b != 0 && b != image::kFrameBytes - 1 && rebuilt[i] != input[i])
            fail("re-encoded image differs", i);
    }
    return 0;
}
