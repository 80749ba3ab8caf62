// Fuzz target: a dictionary loaded from arbitrary text, written back with to_json and loaded
// again, holds the same entries (NaN read back as 0, as the writer puts it).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "services/dictionary/dictionary_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  DictionaryObject first(0, 0, 0);
  first.load_json(RuntimeString(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size)));
  DictionaryObject second(0, 0, 0);
  second.load_json(*first.to_json());
  if (first.size() != second.size()) std::abort();

  DictionarySnapshot loop;
  first.begin_for_each(loop);
  for (; loop.position < loop.count(); ++loop.position) {
    const DictionarySnapshotRecord& r = loop.entries[loop.position];
    if (!second.has_key(*r.key)) std::abort();
    const Value* back = second.get(*r.key);
    if (r.value->is_text() != back->is_text()) std::abort();
    if (back->is_text()) {
      if (!(back->text() == r.value->text())) std::abort();
    } else {
      const double want = std::isnan(r.value->number()) ? 0.0 : r.value->number();
      if (!(want == back->number()) || std::signbit(want) != std::signbit(back->number())) std::abort();
    }
  }
  first.end_for_each(loop);
  return 0;
}
