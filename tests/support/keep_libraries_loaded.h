// SDL and the GL loader open the X client and the GL driver with dlopen and close them again
// at shut-down. Leak reports about their allocations then carry no module name and escape the
// suppressions for those libraries. Including this header in a test keeps them mapped for the
// life of the process, so the reports name the library and the suppressions apply.
#pragma once

#include <dlfcn.h>

namespace keep_libraries_loaded {

inline const bool kept = [] {
    for (const char* name : {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6",
                             "libXrandr.so.2", "libXss.so.1", "libXfixes.so.3", "libGL.so.1",
                             "libGLX_mesa.so.0", "libEGL.so.1",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(name, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

}  // namespace keep_libraries_loaded
