// The item lists' add: one amount poured into a food list that already holds some open stacks of
// the item, for growing amounts. The time grows with the stacks the add creates, not their square.
#include <benchmark/benchmark.h>

#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"

namespace {

void BM_AddAmount(benchmark::State& state) {
    const int amount = int(state.range(0));
    const game::ItemStack carp = game::catalogue_stack(game::FoodId::RawCarp, amount);
    for (auto _ : state) {
        state.PauseTiming();
        game::ItemStacks food(game::kFoodList);
        for (int i = 0; i < 10; ++i) food.place(game::catalogue_stack(game::FoodId::RawCarp, 3));
        state.ResumeTiming();
        food.add(carp);
        benchmark::DoNotOptimize(food.size());
    }
    state.SetComplexityN(state.range(0));
}
// Up to 150,000 units: 7,500 stacks, within the most a list holds.
BENCHMARK(BM_AddAmount)->RangeMultiplier(4)->Range(1'000, 150'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
