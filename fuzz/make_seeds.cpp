// Writes the fuzz seed corpus into the folder given as argv[1]: the encoded all-zero and
// factory images, one-byte corruptions of them, and files of the wrong length.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/areas.h"
#include "image/area_arrays.h"
#include "image/data_image.h"
#include "image/factory_defaults.h"

namespace {

using image::Byte;

using Areas = image::DataArrays;
using Frames = image::FrameArrays;

std::vector<Byte> encode(bool factory)
{
    auto areas = std::make_unique<Areas>();
    auto frames = std::make_unique<Frames>();
    if (factory)
        image::loadFactoryDefaults(areas->areas());
    std::vector<Byte> img(image::kImageBytes);
    image::encodeImage(areas->areas(), frames->areas(), img.data());
    return img;
}

bool write(const std::string& folder, const char* name, const std::vector<Byte>& bytes)
{
    const std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// A copy of `img` with byte `at` set to `value`.
std::vector<Byte> with(std::vector<Byte> img, long at, Byte value)
{
    img[at] = value;
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Byte> zero = encode(false);
    const std::vector<Byte> factory = encode(true);
    const long song5 = 115380 + 90 * 5;   // a frame inside the song area
    const long global3 = 174960 + 3 * 45; // the last frame of the image

    struct Seed {
        const char* name;
        std::vector<Byte> bytes;
    };
    const Seed seeds[] = {
        {"zero.syx", zero},
        {"factory.syx", factory},
        {"factory_checksum.syx", with(factory, song5 + 20, factory[song5 + 20] ^ 1)},
        {"factory_high_value.syx", with(factory, song5 + 11, 0x80)},
        {"factory_counter.syx", with(factory, global3 + 10, 2)},
        {"factory_start_byte.syx", with(factory, 0, 0x00)},
        {"zero_header.syx", with(zero, 45 * 100 + 2, 0x2C)},
        {"zero_end_byte.syx", with(zero, global3 + 44, 0x00)},
        {"zero_checksum_high.syx", with(zero, 43, 0x80)},
        {"short.syx", std::vector<Byte>(factory.begin(), factory.begin() + 1000)},
        {"one_short.syx", std::vector<Byte>(factory.begin(), factory.end() - 1)},
    };
    for (const Seed& s : seeds) {
        if (!write(folder, s.name, s.bytes)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), s.name);
            return 1;
        }
    }
    return 0;
}
