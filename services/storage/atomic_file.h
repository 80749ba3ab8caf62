// Whole-file replacement that survives a crash or a kill at any moment: the new bytes go to a
// temporary file beside the target, are flushed to disk, renamed over the target, and the
// folder is flushed. Readers see either the old file or the new one, never a mix. Each write
// has a temporary file of its own (`path` followed by "." and six random characters), so two
// processes saving at once never write into one file: each rename installs a whole save.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Replaces `path` with `bytes`. On failure the old file is left as it was, the temporary file
// is removed, `error` (when given) names the failed step and the system's reason, and the
// result is false.
bool write_file_atomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

enum class FileReadStatus { ok, missing, failed, too_large };

// Reads the whole file. The buffer never grows past the size the file had when opened (a file
// that grows meanwhile is read up to that size); a file larger than max_bytes is not read.
FileReadStatus read_whole_file_bounded(const std::string& path, std::string& out, std::string* error = nullptr,
                                       uint64_t max_bytes = UINT64_MAX);
