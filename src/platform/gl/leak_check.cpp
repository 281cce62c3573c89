#include "platform/gl/leak_check.hpp"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>

/// SDL leaves its connection to the desktop's bus open on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
/// Nor does the list of what was suppressed belong in what the program says at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

void Platform::KeepDriverForLeakCheck() {
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void Platform::KeepDriverForLeakCheck() {}

#endif
