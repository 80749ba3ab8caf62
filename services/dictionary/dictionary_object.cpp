#include "services/dictionary/dictionary_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "runtime/log/log.h"
#include "runtime/text/json.h"
#include "runtime/text/number_text.h"
#include "services/reports/death_reports.h"

namespace {

// Results for missing keys; read, never written.
const Value missing_as_zero(0.0);
const Value missing_as_nan(std::numeric_limits<double>::quiet_NaN());

DictionaryReportHook report_hook = death_report_hook;

constexpr char json_opening[] = "{\"c2dictionary\":true,\"data\":{";
static_assert(sizeof(json_opening) - 1 == 29);

bool begins_with_version(const RuntimeString& key) {
  static constexpr char prefix[] = "version ";
  constexpr uint32_t n = sizeof(prefix) - 1;
  return key.length() >= n && std::memcmp(key.data(), prefix, n) == 0;
}

// A record whose entry went away with a clear or a load during its loop reads as an empty key
// holding the number 0.
void point_at_stand_ins(DictionarySnapshotRecord& record) {
  record.key = &empty_string;
  record.value = &missing_as_zero;
  record.deleted = 2;
}

void log_with_text(const char* message, const RuntimeString& text) {
  log_cstr(log_stream, message);
  log_string(log_stream, text);
  log_char(log_stream, '\n');
}

}  // namespace

DictionarySnapshot::~DictionarySnapshot() {
  if (owner_) owner_->end_for_each(*this);
}

DictionaryReportHook DictionaryObject::set_report_hook(DictionaryReportHook hook) {
  return std::exchange(report_hook, hook);
}

DictionaryObject::DictionaryObject(double x, double y, int32_t type_id) : FrameObject(x, y, type_id) {}

DictionaryObject::~DictionaryObject() {
  assert(active_.empty() && "dictionary destroyed during a for-each loop");
  detach_snapshots();
  for (DictionarySnapshot* s : active_) s->owner_ = nullptr;
  active_.clear();
}

void DictionaryObject::release() {
  this->~DictionaryObject();
  dictionary_pool().give_back(this);
}

Pool<DictionaryObject>& dictionary_pool() {
  static Pool<DictionaryObject> pool;
  return pool;
}

DictionaryObject* create_dictionary_object(double x, double y, int32_t type_id) {
  return new (dictionary_pool().take()) DictionaryObject(x, y, type_id);
}

DictionaryObject& dictionary_null_instance() {
  static DictionaryObject* instance = [] {
    static DictionaryObject null_dictionary(0.0, 0.0, -1);
    null_dictionary.make_null();
    return &null_dictionary;
  }();
  return *instance;
}

Value* DictionaryObject::find(const RuntimeString& key) {
  auto it = entries_.find(key, string_hash(key));
  return it == entries_.end() ? nullptr : &it->second;
}

const Value* DictionaryObject::find(const RuntimeString& key) const {
  auto it = entries_.find(key, string_hash(key));
  return it == entries_.end() ? nullptr : &it->second;
}

const Value* DictionaryObject::get(const RuntimeString& key) const {
  const Value* v = find(key);
  return v ? v : &missing_as_zero;
}

const Value* DictionaryObject::lookup(const RuntimeString& key) const {
  const Value* v = find(key);
  return v ? v : &missing_as_nan;
}

const Value* DictionaryObject::get_by_value(const Value& key) const {
  return key.is_text() ? get(key.text()) : &missing_as_zero;
}

const Value* DictionaryObject::lookup_by_value(const Value& key) const {
  return key.is_text() ? lookup(key.text()) : &missing_as_nan;
}

bool DictionaryObject::has_key(const RuntimeString& key) const { return find(key) != nullptr; }

Value& DictionaryObject::insert(const RuntimeString& key) {
  auto [it, inserted] = entries_.try_emplace(key);
  if (inserted && !active_.empty()) add_to_snapshot(it->first, it->second);
  return it->second;
}

void DictionaryObject::add_to_snapshot(const RuntimeString& key, const Value& value) {
  // Every running loop visits the new entry, so an outer loop's records stay in step with an
  // inner one's.
  for (DictionarySnapshot* s : active_) s->entries.push_back({&key, &value, 0});
}

void DictionaryObject::add_key_string(const RuntimeString& key, const RuntimeString& text) {
  if (report_hook && begins_with_version(key)) report_hook(key, text, entries_.size());
  insert(key).set_text(text);
}

void DictionaryObject::add_key_int(const RuntimeString& key, int32_t number) {
  insert(key).set_number(double(number));
}

void DictionaryObject::add_key_number(const RuntimeString& key, double number) {
  insert(key).set_number(number);
}

void DictionaryObject::set_value(const RuntimeString& key, const Value& value) {
  if (Value* v = find(key)) v->assign(value);
}

void DictionaryObject::set_int(const RuntimeString& key, int32_t number) {
  if (Value* v = find(key)) v->set_number(double(number));
}

void DictionaryObject::set_number(const RuntimeString& key, double number) {
  if (Value* v = find(key)) v->set_number(number);
}

void DictionaryObject::erase(const RuntimeString& key) {
  auto it = entries_.find(key, string_hash(key));
  if (it != entries_.end()) entries_.erase(it);
}

void DictionaryObject::delete_key(const RuntimeString& key) {
  if (active_.empty()) {
    erase(key);
    return;
  }
  DictionarySnapshot& s = *active_.back();
  auto live_match = [&key](const DictionarySnapshotRecord& r) { return r.deleted != 2 && *r.key == key; };
  if (s.position < s.entries.size() && live_match(s.entries[s.position])) {
    s.entries[s.position].deleted = 1;
    return;
  }
  auto it = std::find_if(s.entries.begin(), s.entries.end(), live_match);
  if (it == s.entries.end()) {
    log_with_text("DictionaryObject: key not found in current_it: ", key);
    return;
  }
  it->deleted = 1;
}

void DictionaryObject::detach_snapshots() {
  for (DictionarySnapshot* s : active_) {
    for (DictionarySnapshotRecord& r : s->entries) point_at_stand_ins(r);
    // The loop ends after the record it is on.
    if (s->entries.size() > s->position + 1) s->entries.resize(s->position + 1);
  }
}

void DictionaryObject::clear() {
  assert(active_.empty() && "dictionary cleared during a for-each loop");
  detach_snapshots();
  entries_.clear();
}

void DictionaryObject::begin_for_each(DictionarySnapshot& snapshot) {
  assert(snapshot.owner_ == nullptr && "snapshot already in a loop");
  if (snapshot.owner_) snapshot.owner_->end_for_each(snapshot);
  snapshot.position = 0;
  snapshot.entries.clear();
  snapshot.entries.reserve(entries_.size());
  for (const auto& [key, value] : entries_) snapshot.entries.push_back({&key, &value, 0});
  snapshot.owner_ = this;
  active_.push_back(&snapshot);
}

void DictionaryObject::end_for_each(DictionarySnapshot& snapshot) {
  if (snapshot.owner_ != this) return;
  snapshot.owner_ = nullptr;
  auto it = std::find(active_.begin(), active_.end(), &snapshot);
  assert(it != active_.end());
  if (it == active_.end()) return;
  active_.erase(it);
  if (!active_.empty()) {
    // An outer loop still holds pointers to these entries: hand the marks on to it, and let
    // the outermost loop erase.
    for (const DictionarySnapshotRecord& r : snapshot.entries) {
      if (r.deleted != 1) continue;
      for (DictionarySnapshot* outer : active_) {
        for (DictionarySnapshotRecord& o : outer->entries) {
          if (o.key == r.key && o.deleted == 0) o.deleted = 1;
        }
      }
    }
    return;
  }
  for (const DictionarySnapshotRecord& r : snapshot.entries) {
    if (r.deleted == 1) erase(*r.key);
  }
}

const RuntimeString* DictionaryObject::to_json() {
  json_text_.assign(json_opening, sizeof(json_opening) - 1);
  RuntimeString number;
  bool first = true;
  for (const auto& [key, value] : entries_) {
    if (!first) json_text_.push_back(',');
    first = false;
    json_write_string(key, json_text_);
    json_text_.push_back(':');
    if (value.is_text()) {
      json_write_string(value.text(), json_text_);
      continue;
    }
    const double d = value.number();
    if (std::isnan(d)) {
      json_text_.push_back('0');
    } else if (std::isinf(d)) {
      // JSON has no infinity; an exponent beyond any double reads back as one.
      json_text_.append_cstr(d > 0 ? "1e999" : "-1e999");
    } else {
      number_to_string(number, d);
      json_text_.append(number);
    }
  }
  json_text_.append_cstr("}}\n");
  return &json_text_;
}

void DictionaryObject::load_json(const RuntimeString& text) {
  clear();
  if (text.empty() || (text.length() == 1 && text[0] == '0')) {
    log_cstr(log_stream, "DictionaryObject: could not load empty JSON\n");
    return;
  }
  JsonValue* root = json_parse(text.data(), text.length());
  if (!root) {
    log_with_text("DictionaryObject: could not load JSON: ", text);
    return;
  }
  const JsonObject* data = nullptr;
  if (const JsonObject* top = json_as_object(root)) {
    for (const JsonMember* m = top->first; m; m = m->next) {
      if (m->name->length == 4 && std::memcmp(m->name->text, "data", 4) == 0) data = json_as_object(m->value);
    }
  }
  if (!data) {
    log_with_text("DictionaryObject: not a dict: ", text);
    std::free(root);
    return;
  }
  RuntimeString key;
  for (const JsonMember* m = data->first; m; m = m->next) {
    key.assign(m->name->text, RuntimeString::checked_count(m->name->length));
    Value& v = entries_.try_emplace(key).first->second;
    v.set_number(0.0);
    if (const JsonString* s = json_as_string(m->value)) {
      v.set_text(s->text, RuntimeString::checked_count(s->length));
    } else if (const JsonNumber* n = json_as_number(m->value)) {
      v.set_number(parse_number(n->text, n->text + n->length));
    }
  }
  std::free(root);
}
