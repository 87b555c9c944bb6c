// Times FileMake (encodeImage) and FileCheck (checkImage + importImage) over a factory image,
// each as a ratio to one plain copy of the 175140-byte image measured in the same run.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench_support.h"
#include "core/areas.h"
#include "image/area_arrays.h"
#include "image/data_image.h"
#include "image/factory_defaults.h"

namespace {

using bench::perCall;
using image::Byte;

image::DataArrays data;
image::FrameArrays frames;
Byte imageOut[image::kImageBytes];
Byte imageCopy[image::kImageBytes];
volatile unsigned observed; // where the timed results end up, so none is optimised away

const image::AreaSet kData = data.areas();
const image::AreaSet kFrames = frames.areas();

} // namespace

int main()
{
    image::loadFactoryDefaults(kData);
    image::encodeImage(kData, kFrames, imageOut);

    unsigned sink = 0;
    const double copy = perCall(20000, [&](int i) {
        imageOut[i % image::kImageBytes] ^= 1; // a changed source every time
        std::memcpy(imageCopy, imageOut, sizeof imageCopy);
        imageOut[i % image::kImageBytes] ^= 1;
        sink += imageCopy[(i * 7919) % image::kImageBytes];
    });
    const double fileMake = perCall(500, [&](int i) {
        image::encodeImage(kData, kFrames, imageOut);
        sink += imageOut[(i * 7919) % image::kImageBytes];
    });
    const double fileCheck = perCall(500, [&](int) {
        const image::CheckResult check = image::checkImage(imageOut);
        if (check.result == 0)
            image::importImage(imageOut, kData);
        sink += static_cast<unsigned>(check.result) + data.global[0];
    });

    std::printf("copy of %d bytes: %.2f us\n", image::kImageBytes, copy * 1e6);
    std::printf("FileMake / copy: %.1f\n", fileMake / copy);
    std::printf("FileCheck / copy: %.1f\n", fileCheck / copy);
    observed = sink;
    return 0;
}
