/*
 * Appends to a `std::string` whose room `MakeRoom` secures before each write, so that `capacity_`
 * tells when it grows.
 */
#include "sdk/services/utility/string_fast.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace Tavrin {

StringFast::StringFast(size_t capacity) : capacity_(capacity) { buffer_.reserve(capacity_); }

StringFast& StringFast::Clear() {
    buffer_.clear();
    return *this;
}

StringFast& StringFast::Append(std::string_view text) {
    MakeRoom(text.size());
    buffer_.append(text);
    return *this;
}

StringFast& StringFast::Append(int value) {
    // The longest int, -2147483648, takes 11 characters, so `to_chars` can't run out of room.
    std::array<char, 16> digits;
    MakeRoom(digits.size());
    buffer_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    return *this;
}

void StringFast::MakeRoom(size_t characters) {
    if (buffer_.size() + characters <= capacity_) return;
    // At least doubles: with 30 of 32 characters used, 5 more give max(37, 64) = 64.
    capacity_ = std::max(capacity_ + characters, 2 * capacity_);
    buffer_.reserve(capacity_);
}

}  // namespace Tavrin
