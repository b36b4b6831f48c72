// The yardstick of every benchmark program: copying the bytes of one 720 x 1180 ARGB image.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void BM_Memcpy(benchmark::State& state)
{
    constexpr std::size_t bytes = 720u * 1180u * 4u;
    std::vector<std::uint8_t> from(bytes, 0x5a);
    std::vector<std::uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy);

} // namespace
