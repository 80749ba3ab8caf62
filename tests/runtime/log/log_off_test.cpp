#include "runtime/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

void capture_sink(void* user, const char* bytes, size_t count)
{
    static_cast<std::string*>(user)->append(bytes, count);
}

TEST(LogOff, PrintsNothingAndStartsNoThread)
{
    std::string captured;
    log_set_sink(capture_sink, &captured);
    ASSERT_FALSE(log_enabled());
    std::thread other([] { log_cstr(log_stream, "from another thread\n"); });
    other.join();
    log_cstr(log_stream, "text\n");
    log_int(log_stream, 5);
    log_double(log_stream, 1.5);
    log_bool(log_stream, true);
    log_string(log_stream, line_feed_string);
    log_stream.put_cstr("chained").put_char('\n');
    sdl_log_output(nullptr, 0, 0, "sdl\n");
    log_flush();
    EXPECT_FALSE(log_writer_started());
    EXPECT_EQ(captured, "");
    log_set_sink(nullptr, nullptr);
}

} // namespace
