#include "sdk/services/foundation/json.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tavrin {
namespace {

void CheckLimits(std::string_view text, std::size_t mostMembers) {
    int depth = 0;
    std::size_t members = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) {
                throw std::runtime_error("JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels.");
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ':' && ++members > mostMembers) {
            throw std::runtime_error("JSON has more than " + std::to_string(mostMembers) + " members.");
        }
    }
}

/// Builds the tree as the library's own reader does, a repeated member keeping its first place and its last value, but
/// in time linear in the members: the library's reader looks every new member up among those of an ordered object
/// before it, which takes time by the square of the object's size.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }  ///< Only binary formats have these.

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(std::string& name) {
        Container& object = open_.back();
        auto& members = static_cast<std::vector<Json::object_t::value_type>&>(*object.node->get_ptr<Json::object_t*>());
        const auto [place, added] = object.places.try_emplace(name, members.size());
        if (added) members.emplace_back(std::move(name), nullptr);
        next_ = &members[place->second].second;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return end_object(); }

    /// Throws what the library's own reader throws.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Container {
        Json* node;
        std::unordered_map<std::string, std::size_t> places;  ///< Of an object's members, by name.
    };

    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        Json& place = Place();
        place = std::move(container);
        open_.push_back({&place, {}});
        return true;
    }

    /// Where the next value goes. It stays put while it is the innermost container open, since only that grows.
    Json& Place() {
        Json* place = nullptr;
        if (open_.empty()) {
            place = &root_;
        } else if (open_.back().node->is_array()) {
            place = &open_.back().node->get_ptr<Json::array_t*>()->emplace_back();
        } else {
            place = next_;
        }
        return *place;
    }

    Json& root_;
    std::vector<Container> open_;
    Json* next_ = nullptr;  ///< The member that the last key named.
};

}  // namespace

Json ParseJson(std::string_view text, std::size_t mostMembers) {
    CheckLimits(text, mostMembers);
    Json root;
    TreeBuilder builder(root);
    Json::sax_parse(text, &builder);
    return root;
}

}  // namespace Tavrin
