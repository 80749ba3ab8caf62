// Death reports: text entries stored under dictionary keys that begin with "version " become short
// Base64 records, queued on the main thread and sent one HTTPS GET each by a background sender.
// Fire-and-forget: nothing comes back into the game; a failed send is only logged.
//
// Settings: the reporting endpoint (an https base address such as "https://host/prod") is the
// build setting TARVOKIN_REPORT_ENDPOINT (a macro, empty by default), overridden by the environment
// variable of the same name. Empty means no reports are made and no sender thread is started.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/text/runtime_string.h"

// Called by DictionaryObject::add_key_string before it stores the entry, when the key begins with
// "version " (byte compare, case matters). entries_before: the dictionary's entry count before
// this call; its decimal digit count (of entries_before + 1) is cut from the key's end.
void death_report_hook(const RuntimeString& key, const RuntimeString& text, std::size_t entries_before);

// Makes DictionaryObject::add_key_string hand its "version " entries to death_report_hook. Called
// once at start-up, on the main thread.
void death_reports_install();

// One queued report: the Base64 text of its record.
struct DeathReport {
  RuntimeString data;
};

// Appends a report and wakes the sender (starting it on the first call). Does nothing while no
// endpoint is set.
void death_report_queue(const DeathReport& report);

// Stops the sender and joins it. Reports not yet taken are dropped; a send in flight is abandoned
// within one read wait. Safe to call when no sender runs, and more than once.
void death_reports_shutdown();

// The endpoint in force ("" when reporting is off), read from the settings on first use.
std::string death_reports_endpoint();

// Replaces the endpoint (tests, tools). Stops a running sender first.
void death_reports_set_endpoint(const std::string& endpoint);
