// Dictionary reads on the event sheets' hot path, found and missing keys, beside a to_json of a
// save-sized dictionary. Compare the read figures with each other: a miss should cost about
// what a hit costs (one hash, one probe, no allocation).
#include <benchmark/benchmark.h>

#include <string>

#include "services/dictionary/dictionary_object.h"

namespace {

DictionaryObject& save_sized_dictionary() {
  static DictionaryObject d(0, 0, 0);
  if (d.is_empty()) {
    for (int i = 0; i < 400; ++i) d.add_key_number(RuntimeString("Level" + std::to_string(i) + "Best"), i * 1.5);
  }
  return d;
}

void BM_DictionaryGetFound(benchmark::State& state) {
  DictionaryObject& d = save_sized_dictionary();
  const RuntimeString key("Level123Best");
  for (auto _ : state) benchmark::DoNotOptimize(d.get(key));
}
BENCHMARK(BM_DictionaryGetFound);

void BM_DictionaryGetMissing(benchmark::State& state) {
  DictionaryObject& d = save_sized_dictionary();
  const RuntimeString key("Level999Best");
  for (auto _ : state) benchmark::DoNotOptimize(d.get(key));
}
BENCHMARK(BM_DictionaryGetMissing);

void BM_DictionaryToJson(benchmark::State& state) {
  DictionaryObject& d = save_sized_dictionary();
  for (auto _ : state) benchmark::DoNotOptimize(d.to_json());
}
BENCHMARK(BM_DictionaryToJson);

}  // namespace
