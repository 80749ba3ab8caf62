// The report written when a wait table is full.
#pragma once

#include <string>

class Frames;

// The report file, relative to the working directory.
constexpr const char* wait_report_file = "./waitlog.txt";

// Writes the per-continuation counts to file_path and shows the "Internal error" box. When the
// file cannot be written the box says so instead of asking for the file.
void report_wait_overflow(Frames& frames, const char* message, const char* file_path);
// The absolute form of a path relative to the working directory, of any length.
std::string wait_report_path(const char* relative);
