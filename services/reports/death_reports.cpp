#include "services/reports/death_reports.h"

#include <cstdlib>
#include <mutex>

#include "services/dictionary/dictionary_object.h"
#include "services/reports/death_report_log.h"
#include "services/reports/death_report_sender.h"

#ifndef TARVOKIN_REPORT_ENDPOINT
#define TARVOKIN_REPORT_ENDPOINT ""
#endif

namespace {

struct EndpointSetting {
  std::mutex mutex;
  bool loaded = false;
  std::string endpoint;
};

EndpointSetting& endpoint_setting() {
  static EndpointSetting s;
  return s;
}

}  // namespace

std::string death_reports_endpoint() {
  EndpointSetting& s = endpoint_setting();
  std::lock_guard lock(s.mutex);
  if (!s.loaded) {
    const char* env = std::getenv("TARVOKIN_REPORT_ENDPOINT");
    s.endpoint = env ? env : TARVOKIN_REPORT_ENDPOINT;
    s.loaded = true;
  }
  return s.endpoint;
}

void death_reports_set_endpoint(const std::string& endpoint) {
  death_report_sender_stop();
  EndpointSetting& s = endpoint_setting();
  std::lock_guard lock(s.mutex);
  s.endpoint = endpoint;
  s.loaded = true;
}

void death_report_hook(const RuntimeString& key, const RuntimeString& text, std::size_t entries_before) {
  if (!key.view().starts_with("version ")) return;
  if (death_reports_endpoint().empty()) return;  // reporting is off: no record, no thread
  std::string record = death_report_record(key.view(), text.view(), entries_before);
  death_report_log("reporting: ", record);
  DeathReport report;
  report.data = RuntimeString(base64_encode(record));
  death_report_queue(report);
}

void death_reports_install() { DictionaryObject::set_report_hook(death_report_hook); }

void death_report_queue(const DeathReport& report) {
  std::string endpoint = death_reports_endpoint();
  if (endpoint.empty()) return;
  death_report_sender_enqueue(endpoint, std::string(report.data.view()));
}

void death_reports_shutdown() { death_report_sender_stop(); }
