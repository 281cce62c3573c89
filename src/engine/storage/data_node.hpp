#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace Engine {

/// A mistake in a data file. The message names the file and the place in it: "cars.json: [12].price: ...".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked, read-only view of one value in a JSON data file. Anything missing or of the wrong type throws a
/// `DataError`. It keeps its document alive, and keeps the JSON library out of its readers.
class DataNode {
public:
    /// Reads a file under `assets`.
    static DataNode Load(const std::string& assetPath);
    static DataNode Parse(std::string_view json, std::string sourceName);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<DataNode> Rows() const;
    /// The keys of an object, in the file's order.
    std::vector<std::string> Keys() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    /// For bool, int, float, double, std::string, Vec2, Vec3, Vec4 (arrays of numbers) and Color ("#RRGGBB[AA]").
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].template As<T>();
    }
    /// `fallback` when the key is absent.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const DataNode& row : Rows()) list.push_back(row.As<T>());
        return list;
    }
    /// What `read` makes of each element of an array.
    template <class Read>
    auto ReadRows(Read read) const {
        std::vector<decltype(read(*this))> list;
        for (const DataNode& row : Rows()) list.push_back(read(row));
        return list;
    }
    /// The enumerator whose value is this text's place among `names`.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    /// Reports a value that breaks one of the reader's own rules.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Place;
    explicit DataNode(std::shared_ptr<const Place> place) : place_(std::move(place)) {}
    int IndexAmong(std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const Place> place_;
};

}  // namespace Engine
