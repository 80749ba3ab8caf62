// DictionaryObject: an instance kind holding a table of Values keyed by text, with for-each
// loops over a snapshot of its entries and a JSON form that the save slots keep.
//
// Loops: begin_for_each fills a snapshot with pointers into the map; while any loop runs,
// deletes only mark records and new keys are appended to every running snapshot, so the
// pointers stay valid until the outermost loop ends and erases what was marked. A clear or a
// load during a loop (a misuse) points the snapshots' records at shared empty stand-ins and
// ends the loops after their current record, so no snapshot ever holds a freed entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/objects/frame_object.h"
#include "runtime/objects/pool.h"
#include "runtime/text/runtime_string.h"
#include "runtime/text/string_map.h"
#include "runtime/text/value.h"

class DictionaryObject;

struct DictionarySnapshotRecord {
  const RuntimeString* key;
  const Value* value;
  // 0 live, 1 deleted during the loop; 2 gone with a clear or load during the loop.
  uint8_t deleted;
};

// The state of one for-each loop, owned by the loop's caller (on its stack). Records are
// visited from position up to entries.size(), which may grow while the loop runs; the loop
// body reads the current key and value through entries[position] each time (a grown array
// moves its records).
struct DictionarySnapshot {
  uint64_t position = 0;
  std::vector<DictionarySnapshotRecord> entries;

  DictionarySnapshot() = default;
  DictionarySnapshot(const DictionarySnapshot&) = delete;
  DictionarySnapshot& operator=(const DictionarySnapshot&) = delete;
  // A loop left without end_for_each is ended here, so the dictionary never keeps a pointer
  // to a snapshot that is gone.
  ~DictionarySnapshot();

  uint64_t count() const { return entries.size(); }

 private:
  friend class DictionaryObject;
  DictionaryObject* owner_ = nullptr;
};

// Receives (key, text, entries before the call) for text entries whose key begins with
// "version ".
using DictionaryReportHook = void (*)(const RuntimeString& key, const RuntimeString& text,
                                      std::size_t entries_before);

// Draws nothing; its instances come from dictionary_pool() through create_dictionary_object.
class DictionaryObject : public FrameObject {
 public:
  DictionaryObject(double x, double y, int32_t type_id);
  ~DictionaryObject() override;
  // Runs the destructor and gives the slot back to dictionary_pool().
  void release() override;
  DictionaryObject(const DictionaryObject&) = delete;
  DictionaryObject& operator=(const DictionaryObject&) = delete;

  // Reads never insert. Missing keys give shared constants: the number 0 for get, NaN for
  // lookup. The pointers stay valid until the entry is erased or the dictionary is cleared,
  // loaded or destroyed.
  const Value* get(const RuntimeString& key) const;
  const Value* lookup(const RuntimeString& key) const;
  const Value* get_by_value(const Value& key) const;
  const Value* lookup_by_value(const Value& key) const;
  bool has_key(const RuntimeString& key) const;
  bool is_empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  // Insert when absent, then assign. add_key_string hands "version " keys to the report hook
  // first.
  void add_key_string(const RuntimeString& key, const RuntimeString& text);
  void add_key_int(const RuntimeString& key, int32_t number);
  void add_key_number(const RuntimeString& key, double number);
  // Only for present keys; missing keys are ignored.
  void set_value(const RuntimeString& key, const Value& value);
  void set_int(const RuntimeString& key, int32_t number);
  void set_number(const RuntimeString& key, double number);
  // Erases at once outside a loop; marks the key's record inside one.
  void delete_key(const RuntimeString& key);
  void clear();
  void erase(const RuntimeString& key);

  void begin_for_each(DictionarySnapshot& snapshot);
  void end_for_each(DictionarySnapshot& snapshot);
  // The innermost running loop, or null.
  DictionarySnapshot* active_snapshot() const {
    return active_.empty() ? nullptr : active_.back();
  }

  // {"c2dictionary":true,"data":{...}} and a line feed. NaN is written as 0; infinities as
  // 1e999 and -1e999, which read back as infinities. Valid until the next call.
  const RuntimeString* to_json();
  // Replaces the whole content. Empty text, "0", malformed JSON, a root that is not an object
  // and a "data" member that is missing or not an object leave the dictionary empty (logged).
  void load_json(const RuntimeString& text);

  // Where "version " entries go (the death reports unless replaced; null for nowhere).
  // Returns the hook it replaces.
  static DictionaryReportHook set_report_hook(DictionaryReportHook hook);

 private:
  friend struct DictionarySnapshot;
  using Map = StringMap<Value>;

  Value& insert(const RuntimeString& key);
  Value* find(const RuntimeString& key);
  const Value* find(const RuntimeString& key) const;
  void add_to_snapshot(const RuntimeString& key, const Value& value);
  void detach_snapshots();

  Map entries_;
  RuntimeString json_text_;
  std::vector<DictionarySnapshot*> active_;  // running loops, innermost last
};

Pool<DictionaryObject>& dictionary_pool();

// A new dictionary in a pool slot, for the creators of the dictionary configurations.
DictionaryObject* create_dictionary_object(double x, double y, int32_t type_id);

// The dictionary kind's null instance: empty, made null, built on first use and kept for the
// whole run. The type's instance list takes it as its null instance.
DictionaryObject& dictionary_null_instance();
