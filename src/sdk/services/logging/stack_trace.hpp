#pragma once

#include <string>
#include <vector>

namespace Tavrin::Sdk::Logging {

/// The return addresses of one thread. Capturing is cheap; names are looked up when it is printed.
class StackTrace {
public:
    static StackTrace Capture(bool withFileInfo);

    /// One frame a line, without the logger's own. File information is the binary and the offset in it, which
    /// `addr2line` turns into a source line.
    std::string ToString() const;

private:
    std::vector<void*> frames_;
    bool withFileInfo_ = false;
};

}  // namespace Tavrin::Sdk::Logging
