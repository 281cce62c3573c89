/*
 * Writes a shell script; the temporary stream closes the file before it becomes executable and is
 * returned.
 */
#include "support/script.hpp"

#include <fstream>

namespace Testing {

std::filesystem::path WriteScript(const std::filesystem::path& path, std::string_view body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

}  // namespace Testing
