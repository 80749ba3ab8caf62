#include "services/store/platform_library.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_stdinc.h>


namespace tarvokin {

std::string executable_folder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::string folder = base;
    SDL_free(base);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

PlatformLibrary::~PlatformLibrary() {
    if (handle_ != nullptr) SDL_UnloadObject(handle_);
}

bool PlatformLibrary::open(const std::string& folder, const char* file_name) {
    if (handle_ != nullptr) return true;
    if (folder.empty() || folder.front() != '/') {
        // Without an absolute folder the loader would search: refuse instead.
        error_ = "the game folder is unknown";
        return false;
    }
    std::string path = folder;
    if (path.back() != '/') path += '/';
    path += file_name;
    handle_ = SDL_LoadObject(path.c_str());
    if (handle_ != nullptr) return true;
    error_ = SDL_GetError();
    return false;
}

void* PlatformLibrary::find(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return SDL_LoadFunction(handle_, name);
}

}  // namespace tarvokin
