#include "runtime/log/log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/text/number_text.h"

namespace {

void stdout_sink(void*, const char* bytes, size_t count)
{
    std::fwrite(bytes, 1, count, stdout);
    std::fflush(stdout);
}

// Created on first use and never destroyed, so that a line logged from a static destructor
// still finds a working log. Lock order: output, then lock.
struct LogState {
    std::mutex lock;               // guards shared and stop
    std::condition_variable signal;
    RuntimeString shared;          // whole lines waiting for the writer
    bool stop = false;             // set at exit; from then on lines are written by their caller
    std::mutex output;             // held while a block goes to the sink: keeps blocks in order
    LogSink sink = stdout_sink;    // guarded by output
    void* sink_user = nullptr;
    std::thread writer;
};

LogState& state()
{
    static LogState* const s = new LogState;
    return *s;
}

std::atomic<bool> g_enabled{false};
std::atomic<bool> g_started{false};
std::once_flag g_start_once;

constinit const RuntimeString true_text = RuntimeString::short_literal("true", 4);
constinit const RuntimeString false_text = RuntimeString::short_literal("false", 5);

// Takes everything handed over so far and writes it. Returns whether the log is stopping.
bool drain(RuntimeString& local)
{
    LogState& s = state();
    std::lock_guard<std::mutex> out(s.output);
    bool stopping;
    {
        std::lock_guard<std::mutex> lk(s.lock);
        std::swap(local, s.shared);
        stopping = s.stop;
    }
    if (!local.empty()) {
        s.sink(s.sink_user, local.data(), local.length());
        local.clear();
    }
    return stopping;
}

void writer_main()
{
    LogState& s = state();
    RuntimeString local;  // swapped with the shared buffer, so both keep their capacity
    for (;;) {
        {
            std::unique_lock<std::mutex> lk(s.lock);
            if (s.shared.empty() && !s.stop) {
                s.signal.wait_for(lk, std::chrono::milliseconds(100));
            }
        }
        if (drain(local)) {
            return;
        }
    }
}

// Runs at exit, before the statics that existed when the writer started are destroyed.
void stop_writer()
{
    LogState& s = state();
    {
        std::lock_guard<std::mutex> lk(s.lock);
        s.stop = true;
    }
    s.signal.notify_one();
    if (s.writer.joinable()) {
        s.writer.join();
    }
    RuntimeString rest;
    drain(rest);
}

void start_writer()
{
    std::call_once(g_start_once, [] {
        try {
            state().writer = std::thread(writer_main);
        } catch (const std::system_error& e) {
            std::fprintf(stderr, "Could not start the log writer thread: %s\n", e.what());
            std::abort();
        }
        std::atexit(stop_writer);
        g_started.store(true, std::memory_order_release);
    });
}

void hand_over(const char* bytes, uint32_t count)
{
    LogState& s = state();
    bool stopped;
    {
        std::lock_guard<std::mutex> lk(s.lock);
        s.shared.append(bytes, count);
        stopped = s.stop;
    }
    if (stopped) {
        RuntimeString local;
        drain(local);
    } else {
        s.signal.notify_one();
    }
}

// The calling thread's line. Kept in trivially destructible storage so that a print made
// while the thread's other thread-locals are being destroyed never touches a dead object:
// after the guard has run, text goes straight to the shared buffer.
struct LineSlot {
    alignas(RuntimeString) unsigned char raw[sizeof(RuntimeString)];
    int state;  // 0 not built yet, 1 live, 2 destroyed
};
thread_local LineSlot t_line;

struct LineGuard {
    ~LineGuard()
    {
        if (t_line.state == 1) {
            std::launder(reinterpret_cast<RuntimeString*>(t_line.raw))->~RuntimeString();
            t_line.state = 2;
        }
    }
};
thread_local LineGuard t_line_guard;

RuntimeString* line_buffer()
{
    if (t_line.state == 1) {
        return std::launder(reinterpret_cast<RuntimeString*>(t_line.raw));
    }
    if (t_line.state == 2) {
        return nullptr;
    }
    (void)&t_line_guard;  // registers the guard's destructor for this thread
    auto* line = new (t_line.raw) RuntimeString();
    t_line.state = 1;
    return line;
}

void write_number_text(LogStream stream, const RuntimeString& text)
{
    log_write(stream, text);
}

} // namespace

void log_set_enabled(bool on)
{
    g_enabled.store(on, std::memory_order_relaxed);
}

bool log_enabled()
{
    return g_enabled.load(std::memory_order_relaxed);
}

bool log_writer_started()
{
    return g_started.load(std::memory_order_acquire);
}

void log_set_sink(LogSink sink, void* user)
{
    LogState& s = state();
    std::lock_guard<std::mutex> out(s.output);
    s.sink = sink != nullptr ? sink : stdout_sink;
    s.sink_user = sink != nullptr ? user : nullptr;
}

void log_flush()
{
    RuntimeString local;
    drain(local);
}

void log_write(LogStream, const char* bytes, uint32_t count)
{
    if (!g_enabled.load(std::memory_order_relaxed)) {
        return;
    }
    if (!g_started.load(std::memory_order_acquire)) {
        start_writer();
    }
    RuntimeString* line = line_buffer();
    if (line == nullptr) {
        hand_over(bytes, count);
        return;
    }
    line->append(bytes, count);
    if (count != 0 && std::memchr(bytes, '\n', count) != nullptr) {
        hand_over(line->data(), line->length());
        line->clear();
    }
}

void log_write(LogStream stream, const RuntimeString& text)
{
    log_write(stream, text.data(), text.length());
}

void log_string(LogStream stream, const RuntimeString& text)
{
    log_write(stream, text);
}

void log_cstr(LogStream stream, const char* text)
{
    if (!log_enabled()) {
        return;
    }
    log_write(stream, text, RuntimeString::checked_count(std::strlen(text)));
}

void log_char(LogStream stream, char c)
{
    log_write(stream, &c, 1);
}

LogStream LogStream::put_char(char c) const
{
    log_char(*this, c);
    return *this;
}

LogStream LogStream::put_cstr(const char* text) const
{
    log_cstr(*this, text);
    return *this;
}

void log_bool(LogStream stream, bool value)
{
    log_write(stream, value ? true_text : false_text);
}

void log_u16(LogStream stream, uint16_t value)
{
    log_int64(stream, value);
}

void log_int(LogStream stream, int32_t value)
{
    if (!log_enabled()) {
        return;
    }
    RuntimeString text;
    int_to_string(text, value);
    write_number_text(stream, text);
}

void log_uint(LogStream stream, uint32_t value)
{
    log_int64(stream, value);
}

void log_long(LogStream stream, int32_t value)
{
    log_int64(stream, static_cast<int64_t>(value));
}

void log_int64(LogStream stream, int64_t value)
{
    if (!log_enabled()) {
        return;
    }
    RuntimeString text;
    int64_to_string(text, value);
    write_number_text(stream, text);
}

void log_float(LogStream stream, float value)
{
    log_double(stream, static_cast<double>(value));
}

void log_double(LogStream stream, double value)
{
    if (!log_enabled()) {
        return;
    }
    RuntimeString text;
    number_to_string(text, value);
    write_number_text(stream, text);
}

void sdl_log_output(void*, int category, int priority, const char* message)
{
    if (!log_enabled()) {
        return;
    }
    RuntimeString line("SDL log (", 9);
    RuntimeString number;
    int_to_string(number, category);
    line.append(number);
    line.append(", ", 2);
    int_to_string(number, priority);
    line.append(number);
    line.append("): ", 3);
    line.append_cstr(message != nullptr ? message : "");
    line.push_back('\n');
    log_write(log_stream, line);
}
