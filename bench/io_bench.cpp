// Reading JSON: a save-sized document, and an object of many keys (an ordered dictionary that
// stays linear to build).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/json.h"

namespace {

std::string object_of(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        text += (i ? ",\"k" : "\"k") + n + "\":" + n;
    }
    return text + "}";
}

void BM_ParseObject(benchmark::State& state) {
    const std::string text = object_of(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(bc::parse_json(text));
}
BENCHMARK(BM_ParseObject)->Arg(100)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
