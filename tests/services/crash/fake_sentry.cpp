// A stand-in for the crash-reporting library: exports the functions the reporter looks up and
// records every call, one line each, for fake_calls(). Built once whole and once per variant
// without one function (FAKE_OMIT_<name>).
#include <cstdint>
#include <string>

namespace {

std::string calls;
int next_value = 1;
int init_result = 0;

void record(const std::string& line) { calls += line + "\n"; }

struct Value {
    std::uint64_t bits;
};

std::string text(const char* s) { return s == nullptr ? "(null)" : s; }

}  // namespace

extern "C" {

const char* fake_calls() { return calls.c_str(); }
void fake_set_init_result(int r) { init_result = r; }

void* sentry_options_new() {
    record("options_new");
    static int options;
    return &options;
}
void sentry_options_set_dsn(void*, const char* s) { record("set_dsn " + text(s)); }
void sentry_options_set_database_path(void*, const char* s) { record("set_database_path " + text(s)); }
void sentry_options_set_release(void*, const char* s) { record("set_release " + text(s)); }
void sentry_options_set_debug(void*, int d) { record("set_debug " + std::to_string(d)); }
void sentry_capture_event(Value) { record("capture_event"); }
Value sentry_value_new_message_event(int, const char*, const char*) {
    record("new_message_event");
    return {0};
}
int sentry_init(void*) {
    record("init");
    return init_result;
}
void sentry_options_set_logger(void*, void*, void*) { record("set_logger"); }
void sentry_options_set_handler_path(void*, const char* s) { record("set_handler_path " + text(s)); }
void sentry_options_set_before_send(void*, void*, void*) { record("set_before_send"); }
#ifndef FAKE_OMIT_sentry_options_set_auto_session_tracking
void sentry_options_set_auto_session_tracking(void*, int v) {
    record("set_auto_session_tracking " + std::to_string(v));
}
#endif
int sentry_value_set_by_key(Value object, const char* key, Value v) {
    record("value_set_by_key v" + std::to_string(object.bits) + " " + text(key) + " v" +
           std::to_string(v.bits));
    return 0;
}
Value sentry_value_new_string(const char* s) {
    Value v{static_cast<std::uint64_t>(next_value++)};
    record("value_new_string v" + std::to_string(v.bits) + " " + text(s));
    return v;
}
void sentry_set_user(Value v) { record("set_user v" + std::to_string(v.bits)); }
Value sentry_value_new_object() {
    Value v{static_cast<std::uint64_t>(next_value++)};
    record("value_new_object v" + std::to_string(v.bits));
    return v;
}

}  // extern "C"
