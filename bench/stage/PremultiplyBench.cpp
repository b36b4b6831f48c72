// The premultiply and unpremultiply kernels over a whole 720 x 1180 image, the canvas's size;
// read each against BM_Memcpy of the same run. Argument 0 gives every pixel a partial alpha
// (the slow path of each pixel), argument 1 a coloured page: bands of blank and of opaque
// paint, with one partial pixel in eight where soft edges would be; argument 2 the bands alone,
// as a filled page mostly is.
#include "stage/pixels/Premultiply.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using stage::Argb;

constexpr int width = 720;
constexpr int height = 1180;

std::vector<Argb> pixels(int page)
{
    std::vector<Argb> image(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Argb colour = static_cast<Argb>(x * 7 + y * 13) & 0x00FFFFFF;
            Argb alpha = 1 + static_cast<Argb>(x + y) % 254;
            if (page == 2 || (page && x % 8 != 0))
                alpha = (y / 100) % 2 == 0 ? 0 : 255;
            image[static_cast<std::size_t>(y) * width + x] = alpha << 24 | colour;
        }
    }
    return image;
}

template <void (*convert)(const Argb*, Argb*, int)> void convertWhole(benchmark::State& state)
{
    const std::vector<Argb> from = pixels(int(state.range(0)));
    std::vector<Argb> to(from.size());
    for (auto _ : state) {
        for (int y = 0; y < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            convert(from.data() + row, to.data() + row, width);
        }
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * from.size() * 4));
}

void BM_Premultiply(benchmark::State& state)
{
    convertWhole<stage::premultiplyRow>(state);
}
BENCHMARK(BM_Premultiply)->Arg(0)->Arg(1)->Arg(2);

void BM_Unpremultiply(benchmark::State& state)
{
    convertWhole<stage::unpremultiplyRow>(state);
}
BENCHMARK(BM_Unpremultiply)->Arg(0)->Arg(1);

} // namespace
