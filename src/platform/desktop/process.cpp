/*
 * Small services from the operating system and glibc: the user's locale, restarting the program,
 * and measuring and tuning memory.
 */
#include "platform/desktop/process.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

namespace Platform {

std::string SystemLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with a null language, so an empty list gives the default too.
    if (!preferred || !preferred->language) return "en_US";
    std::string tag = preferred->language;
    if (preferred->country) tag.append("_").append(preferred->country);
    return tag == "C" || tag == "POSIX" ? "en_US" : tag;
}

void RestartProcess(char** arguments) {
    // execv returns only when it fails.
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments);
    throw std::system_error(errno, std::generic_category(), "Cannot restart");
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // statm counts pages: 25600 of 4096 bytes make 100.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    // Blocks below this size come from the heap, where freed memory can be kept, instead of a
    // mapping that is unmapped on free.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    // Else each thread keeps its own megabytes.
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreedMemory() { malloc_trim(0); }

std::size_t FreeHeapBytes() { return mallinfo2().fordblks; }

}  // namespace Platform
