#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/storage/key_value_store.hpp"

struct sqlite3;

namespace Engine {

/// The SQLite file under the key-value store. Every failure is an exception.
class StoreDatabase {
public:
    using Value = KeyValueStore::Value;
    /// A key with its new value, or with none when it was deleted.
    using Change = std::pair<std::string, std::optional<Value>>;

    /// The file itself is at fault, rather than the disk or its permissions.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// `mustHoldStore` when a file without the store's table would be one that lost it, rather than a new one.
    StoreDatabase(const std::filesystem::path& file, bool mustHoldStore);

    /// An integer that 32 bits don't hold is logged and left out, with its key in `refused`.
    std::map<std::string, Value, std::less<>> ReadAll(std::vector<std::string>& refused);
    /// All or nothing.
    void Write(const std::vector<Change>& changes);
    /// Moves what the log holds into the file and empties the log. It waits for the disk.
    void FoldLog();
    /// Makes the first write into an emptied log, which waits for the disk to hold the log's new header, so that the
    /// next `Write` doesn't. It leaves a page in the log.
    void PrimeLog();

private:
    class Statement;

    int Check(int result) const;
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Engine
