#include "runtime/log/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Capture {
    std::mutex lock;
    std::string text;
    std::vector<size_t> block_sizes;
};

void capture_sink(void* user, const char* bytes, size_t count)
{
    auto* c = static_cast<Capture*>(user);
    std::lock_guard<std::mutex> lk(c->lock);
    c->text.append(bytes, count);
    c->block_sizes.push_back(count);
}

class Log : public ::testing::Test {
protected:
    void SetUp() override
    {
        log_set_enabled(true);
        log_set_sink(capture_sink, &capture_);
    }
    void TearDown() override
    {
        log_flush();
        log_set_sink(nullptr, nullptr);
    }
    std::string written()
    {
        log_flush();
        std::lock_guard<std::mutex> lk(capture_.lock);
        return capture_.text;
    }
    Capture capture_;
};

TEST_F(Log, EachPrintFormatsItsValue)
{
    struct Case {
        std::function<void()> print;
        const char* want;
    } cases[] = {
        {[] { log_int(log_stream, -2); }, "-2"},
        {[] { log_int(log_stream, std::numeric_limits<int32_t>::min()); }, "-2147483648"},
        {[] { log_uint(log_stream, 4294967295u); }, "4294967295"},
        {[] { log_long(log_stream, -1); }, "-1"},
        {[] { log_u16(log_stream, 65535); }, "65535"},
        {[] { log_int64(log_stream, std::numeric_limits<int64_t>::min()); }, "-9223372036854775808"},
        {[] { log_float(log_stream, 0.1f); }, "0.10000000149011612"},
        {[] { log_double(log_stream, 0.1); }, "0.1"},
        {[] { log_double(log_stream, std::nan("")); }, "nan"},
        {[] { log_double(log_stream, -std::numeric_limits<double>::infinity()); }, "-inf"},
        {[] { log_float(log_stream, std::numeric_limits<float>::infinity()); }, "inf"},
        {[] { log_double(log_stream, -0.0); }, "-0"},
        {[] { log_bool(log_stream, true); }, "true"},
        {[] { log_bool(log_stream, false); }, "false"},
        {[] { log_char(log_stream, 'Q'); }, "Q"},
        {[] { log_cstr(log_stream, "Setting frame: "); }, "Setting frame: "},
        {[] { log_string(log_stream, RuntimeString(std::string(100, 'n'))); }, nullptr},
        {[] { log_stream.put_cstr("x=").put_char('7'); }, "x=7"},
        {[] { sdl_log_output(nullptr, 3, 5, "oops"); }, "SDL log (3, 5): oops\n"},
    };
    std::string want;
    for (const Case& c : cases) {
        c.print();
        if (c.want != nullptr && c.want[std::strlen(c.want) - 1] == '\n') {
            want += c.want;
            continue;
        }
        log_char(log_stream, '\n');
        want += c.want != nullptr ? c.want : std::string(100, 'n');
        want += '\n';
    }
    EXPECT_EQ(written(), want);
}

TEST_F(Log, TextAfterTheNewlineGoesOutWithTheLine)
{
    log_cstr(log_stream, "a");
    EXPECT_EQ(written(), "") << "no newline yet: the line stays with its thread";
    log_cstr(log_stream, "b\nc");
    EXPECT_EQ(written(), "ab\nc");
    log_char(log_stream, '\n');
    EXPECT_EQ(written(), "ab\nc\n");
}

TEST_F(Log, TheWriterDeliversWithoutBeingFlushed)
{
    log_cstr(log_stream, "by the writer\n");
    EXPECT_TRUE(log_writer_started());
    // The writer wakes on the signal or within 100 ms; allow a generous bound for slow CI.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            std::lock_guard<std::mutex> lk(capture_.lock);
            if (!capture_.text.empty()) {
                break;
            }
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(written(), "by the writer\n");
}

TEST_F(Log, LinesFromSeveralThreadsArriveWholeAndInThreadOrder)
{
    constexpr int threads = 8;
    constexpr int lines = 300;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([t] {
            for (int i = 0; i < lines; ++i) {
                // A line built from several prints: only whole lines may be handed over.
                log_cstr(log_stream, "thread ");
                log_int(log_stream, t);
                log_cstr(log_stream, " line ");
                log_int(log_stream, i);
                log_char(log_stream, '\n');
            }
        });
    }
    for (auto& th : pool) {
        th.join();
    }
    std::istringstream in(written());
    std::vector<int> next(threads, 0);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        int t = -1;
        int i = -1;
        char tail = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d%c", &t, &i, &tail), 2) << line;
        ASSERT_GE(t, 0);
        ASSERT_LT(t, threads);
        EXPECT_EQ(i, next[t]) << "thread " << t;
        next[t] = i + 1;
        ++count;
    }
    EXPECT_EQ(count, threads * lines);
}

// A slow console: the first block takes a while, so the later lines are still waiting in the
// shared buffer when the process exits.
void slow_stderr_sink(void*, const char* bytes, size_t count)
{
    static bool first = true;
    if (first) {
        first = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fwrite(bytes, 1, count, stderr);
    std::fflush(stderr);
}

TEST(LogAtExit, LinesHandedOverBeforeExitAreWritten)
{
    // In a child process: many lines, then exit at once while the writer is still busy with
    // the first block. Every line must still come out, and the exit must not crash.
    // A fresh process (not a fork of one whose writer is already running).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            log_set_enabled(true);
            log_set_sink(slow_stderr_sink, nullptr);
            for (int i = 0; i < 1000; ++i) {
                log_cstr(log_stream, "line ");
                log_int(log_stream, i);
                log_char(log_stream, '\n');
            }
            log_cstr(log_stream, "last line\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "line 999\nlast line\n");
}

} // namespace
