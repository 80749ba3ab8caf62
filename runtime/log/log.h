// Debug log: whole lines to standard output through one writer thread.
//
// Off until the program's main switches it on (TARVOKIN_SHOW_DEBUGGER); while off, every print
// returns after one test of a flag. Each thread assembles its line in its own buffer; a text
// that brings a newline hands the whole buffer over, under the log lock, to the writer thread,
// which wakes when signalled (and at the latest every 100 ms) and writes and flushes everything
// waiting in one block. Lines never interleave, and no caller waits for the console.
//
// The writer starts with the first text written while logging is on. At process exit the lines
// already handed over are written and the writer is stopped before any static is destroyed;
// text logged after that is written directly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/text/runtime_string.h"

// The handle every print takes first; it selects nothing (always 0).
struct LogStream {
    uint32_t id = 0;

    // Same as log_char and log_cstr; return the stream so prints can be chained.
    LogStream put_char(char c) const;
    LogStream put_cstr(const char* text) const;
};

inline constexpr LogStream log_stream{};

// Logging is off at start; the program's main switches it on. (Tests may switch it off again.)
void log_set_enabled(bool on);
bool log_enabled();

// The operation every print ends in: appends text to the calling thread's line and hands the
// line over when it holds a newline.
void log_write(LogStream stream, const RuntimeString& text);
void log_write(LogStream stream, const char* bytes, uint32_t count);

void log_string(LogStream stream, const RuntimeString& text);
void log_cstr(LogStream stream, const char* text);
void log_char(LogStream stream, char c);
void log_bool(LogStream stream, bool value);          // "true" / "false"
void log_u16(LogStream stream, uint16_t value);
void log_int(LogStream stream, int32_t value);
void log_uint(LogStream stream, uint32_t value);
void log_long(LogStream stream, int32_t value);       // widened to 64 bits with its sign
void log_int64(LogStream stream, int64_t value);
void log_float(LogStream stream, float value);        // widened to double, shortest text
void log_double(LogStream stream, double value);      // shortest text that reads back the same

// SDL's log output function: "SDL log (<category>, <priority>): <message>\n".
void sdl_log_output(void* userdata, int category, int priority, const char* message);

// Where the writer sends its blocks; the default writes to standard output and flushes it.
// Passing nullptr restores the default. Meant for tests.
using LogSink = void (*)(void* user, const char* bytes, size_t count);
void log_set_sink(LogSink sink, void* user);
// Writes every line handed over so far before returning (in order with the writer's blocks).
void log_flush();
// True once the writer thread has been started.
bool log_writer_started();
