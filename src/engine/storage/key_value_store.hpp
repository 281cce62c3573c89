#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class StoreDatabase;

/// The device's store of integers, floats and strings. Main thread only.
///
/// Reads come from memory. The writes of a frame reach the disk together when it ends. Reading a key as another type
/// than it holds gives the fallback.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// An empty path keeps the store in memory. A damaged file is logged and set aside, and so is an empty one beside a
    /// played game. An integer beyond 32 bits, which this store never writes, is logged and removed. Throws a one-line
    /// reason when the file can't be opened: a session that can't save must not start.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    std::optional<Value> Get(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;

    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes what has changed, in one transaction. A failure is logged once, and the changes stay pending, as they
    /// do while a fold asked for with `FoldLogAside` is under way. The runtime calls this; a call in mid-frame would
    /// let a kill split that frame's writes.
    void Flush();
    /// Writes what is pending, then moves the log into the file, which waits for the disk: for when the game is out of
    /// sight. A failure is logged, and the log keeps them.
    void FoldLog();
    /// The same on a worker, after this frame's writes, so that no frame waits for the disk; the database is the
    /// worker's alone meanwhile. A log that is lost after it costs only what was written since.
    void FoldLogAside() { foldAsked_ = true; }

    const std::map<std::string, Value, std::less<>>& All() const { return values_; }

private:
    template <class T>
    T GetAs(std::string_view key, T fallback) const;

    /// Whether a fold holds the database; collects its outcome once it has ended.
    bool IsFolding();
    void WaitForFold();

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<StoreDatabase> database_;
    bool failing_ = false;
    bool foldAsked_ = false;
    std::future<void> folding_;  ///< Of the fold aside; the database is the worker's until it is ready.
};

/// The running application's store.
KeyValueStore& Store();

}  // namespace Engine
