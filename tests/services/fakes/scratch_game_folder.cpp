#include "services/fakes/scratch_game_folder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/store/platform_library.h"
#include "services/store/service_log.h"

namespace tarvokin::testing {

namespace fs = std::filesystem;

ScratchGameFolder::ScratchGameFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarvokin-game-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    path_ = pattern + "/";
}

ScratchGameFolder::~ScratchGameFolder() {
    for (void* handle : held_) dlclose(handle);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchGameFolder::install(const std::string& fake_file, const std::string& installed_name) const {
    fs::copy_file(executable_folder() + fake_file, path_ + installed_name,
                  fs::copy_options::overwrite_existing);
}

std::string ScratchGameFolder::make_folder(const std::string& name) const {
    fs::create_directories(path_ + name);
    return path_ + name + "/";
}

void* ScratchGameFolder::fake_function(const std::string& installed_name, const char* function) {
    std::string full = path_ + installed_name;
    void* handle = dlopen(full.c_str(), RTLD_NOW);
    if (handle == nullptr) return nullptr;
    held_.push_back(handle);
    return dlsym(handle, function);
}

void ScratchGameFolder::set_knob(const std::string& installed_name, const char* key, const char* value) {
    auto set = reinterpret_cast<void (*)(const char*, const char*)>(fake_function(installed_name, "fake_set"));
    ASSERT_NE(set, nullptr) << installed_name;
    set(key, value);
}

std::string ScratchGameFolder::fake_calls(const std::string& installed_name) const {
    std::string full = path_ + installed_name;
    void* handle = dlopen(full.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return "(not loaded)";
    auto calls = reinterpret_cast<const char* (*)()>(dlsym(handle, "fake_calls"));
    std::string text = calls != nullptr ? calls() : "(no fake_calls)";
    dlclose(handle);
    return text;
}

std::string read_text_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

namespace {
std::string captured;
void capture(std::string_view text) { captured += text; }
}  // namespace

LogCapture::LogCapture() {
    captured.clear();
    set_service_log_sink(&capture);
}
LogCapture::~LogCapture() { set_service_log_sink(nullptr); }
const std::string& LogCapture::text() const { return captured; }
void LogCapture::clear() { captured.clear(); }

}  // namespace tarvokin::testing
