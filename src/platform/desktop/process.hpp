#pragma once

#include <cstddef>
#include <string>

namespace Platform {

/// The user's language and region, such as "de_DE"; "en_US" when the system names none.
std::string SystemLocale();

/// Replaces this process with a fresh run of the same program. Throws if that fails.
[[noreturn]] void RestartProcess(char** arguments);

/// The memory that this process holds in RAM.
double ResidentMegabytes();

/// Lets the heap keep what is freed, for a software rasteriser that takes and returns megabytes every frame: handing
/// them back to the system each time doubles the cost of a frame.
void KeepFreedMemory();
/// Hands the heap's free pages back to the system, at a moment when much has been freed for good. Takes about a
/// millisecond.
void ReturnFreedMemory();
/// What the heap holds free, whether or not its pages have been handed back.
std::size_t FreeHeapBytes();

}  // namespace Platform
