#include "engine/storage/files.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* what, const fs::path& file) {
    throw fs::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

void WriteAndSync(const fs::path& file, std::string_view contents) {
    const Stream stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    if (!stream) Fail("cannot create", file);
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1;
    if (!written || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) Fail("cannot write", file);
}

}  // namespace

std::string Read(const fs::path& file) {
    const Stream stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) Fail("cannot open", file);
    std::string contents;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream.get())) contents.append(buffer, count);
    if (std::ferror(stream.get())) Fail("cannot read", file);
    return contents;
}

void Replace(const fs::path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteAndSync(temporary, contents);
        fs::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

fs::path SetAside(const fs::path& file) {
    fs::path target = file.string() + ".damaged";
    for (int number = 2; fs::exists(target); ++number) target = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, target);
    return target;
}

fs::path ProgramDirectory() {
    static const fs::path directory = fs::read_symlink("/proc/self/exe").parent_path();
    return directory;
}

fs::path AssetDirectory() { return ProgramDirectory() / "assets"; }

std::string ReadAsset(const fs::path& relativePath) { return Read(AssetDirectory() / relativePath); }

}  // namespace Engine::Files
