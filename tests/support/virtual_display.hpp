#pragma once

#include <optional>
#include <string>

#include "support/child_process.hpp"
#include "support/engine_test.hpp"

namespace Testing {

/// An X server of the test's own, with a mouse. It becomes the display of this process and of those it starts.
/// Having no window manager, it puts a window of its own size at its top left corner.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Runs xdotool with these words, such as "mousemove 10 20 click 1".
    void Xdotool(const std::string& words) const;

private:
    TemporaryDirectory directory_;
    ChildProcess server_;
};

}  // namespace Testing
