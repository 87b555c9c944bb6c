// Times FileMake (encodeImage) and FileCheck (checkImage + importImage) over a factory image,
// each as a ratio to one plain copy of the 175140-byte image, the two timed in alternating rounds
// of the same run.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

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

    // Each side counts its own calls across the rounds, as one long run of it would.
    unsigned sink = 0;
    int copies = 0, makes = 0;
    const auto copy = [&] {
        const int i = copies++;
        imageOut[i % image::kImageBytes] ^= 1; // a changed source every time
        std::memcpy(imageCopy, imageOut, sizeof imageCopy);
        imageOut[i % image::kImageBytes] ^= 1;
        sink += imageCopy[(i * 7919) % image::kImageBytes];
    };
    const auto fileMake = [&] {
        const int i = makes++;
        image::encodeImage(kData, kFrames, imageOut);
        sink += imageOut[(i * 7919) % image::kImageBytes];
    };
    const auto fileCheck = [&] {
        const image::CheckResult check = image::checkImage(imageOut);
        if (check.result == 0)
            image::importImage(imageOut, kData);
        sink += static_cast<unsigned>(check.result) + data.global[0];
    };
    const int rounds = 60, batch = 20;
    const auto copyBatch = [&] { return perCall(batch, copy); };
    const bench::Paired make = bench::paired(
        rounds, [&] { return perCall(batch, fileMake); }, copyBatch);
    const bench::Paired check = bench::paired(
        rounds, [&] { return perCall(batch, fileCheck); }, copyBatch);

    std::vector<double> copyTimes = make.b;
    copyTimes.insert(copyTimes.end(), check.b.begin(), check.b.end());
    std::printf("copy of %d bytes: %.2f us\n", image::kImageBytes, bench::median(copyTimes) * 1e6);
    std::printf("FileMake / copy: %.1f, %s\n", make.ratio, bench::spread(make, 1).c_str());
    std::printf("FileCheck / copy: %.1f, %s\n", check.ratio, bench::spread(check, 1).c_str());
    observed = sink;
    return 0;
}
