#pragma once

#include <string>

namespace Platform {

/// The user's language and region, such as "de_DE"; "en_US" when the system names none.
std::string SystemLocale();

/// Replaces this process with a fresh run of the same program. Throws if that fails.
[[noreturn]] void RestartProcess(char** arguments);

/// The memory that this process holds in RAM.
double ResidentMegabytes();

}  // namespace Platform
