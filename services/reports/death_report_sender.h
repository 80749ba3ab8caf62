// The parts of death reporting below the dictionary hook: the record text, its Base64 and URL
// forms, and the background sender that sends each queued report as one HTTPS GET.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The record of one entry: the key without as many trailing characters as (entries_before + 1)
// has decimal digits (the whole key when it is shorter), then "|", then the text.
std::string death_report_record(std::string_view key, std::string_view text, std::size_t entries_before);

// RFC 4648 Base64 with "=" padding and no line breaks.
std::string base64_encode(std::string_view bytes);

// Percent-encodes everything but the unreserved characters A-Z a-z 0-9 - . _ ~ (so Base64's "+",
// "/" and "=" arrive as sent).
std::string percent_encode(std::string_view text);

// Longest URL sent: longer ones are dropped and logged, never cut.
inline constexpr std::size_t kDeathReportMaxUrl = 4095;
// Largest answer read from the reporting service.
inline constexpr std::size_t kDeathReportMaxAnswer = 64 * 1024;

// "<endpoint>/report?session=<run id>&build=1&data=<data>", values percent-encoded; false (and
// `out` empty) when longer than kDeathReportMaxUrl.
bool death_report_url(std::string_view endpoint, std::string_view run_id, std::string_view data, std::string& out);

// The sender thread: started by the first report, stopped and joined by death_report_sender_stop.
// Reports are sent in queue order; all reports queued before one wake-up go out in that wake-up.
void death_report_sender_enqueue(const std::string& endpoint, std::string base64_record);
void death_report_sender_stop();
bool death_report_sender_running();
// The run id of the running sender ("" when none): a signed 64-bit number in decimal.
std::string death_report_sender_run_id();
