#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

/// Builds text that changes every frame in a buffer that is kept, so that it allocates only while it grows.
class StringFast {
public:
    explicit StringFast(size_t capacity = 32);

    StringFast& Clear();
    StringFast& Append(std::string_view text);
    StringFast& Append(int value);

    /// Changes with the builder: copy it to keep it.
    const std::string& ToString() const { return buffer_; }
    /// How many characters fit before the buffer grows again.
    size_t Capacity() const { return capacity_; }

private:
    void MakeRoom(size_t characters);

    std::string buffer_;
    size_t capacity_;
};

}  // namespace Tavrin
