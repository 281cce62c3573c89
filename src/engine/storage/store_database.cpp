#include "engine/storage/store_database.hpp"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/log.hpp"

namespace Engine {

class StoreDatabase::Statement {
public:
    Statement(const StoreDatabase& database, const char* sql) : database_(database) {
        database.Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }

    /// Whether a row came. After the last, the statement is ready to run again.
    bool Step() {
        if (database_.Check(sqlite3_step(statement_)) == SQLITE_ROW) return true;
        sqlite3_reset(statement_);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
    }

    /// None for an integer beyond 32 bits, which no reader could take whole.
    std::optional<Value> Column(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(statement_, column);
            return std::in_range<int>(value) ? std::optional<Value>(static_cast<int>(value)) : std::nullopt;
        }
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement_, column));
        return Text(column);
    }

private:
    const StoreDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

StoreDatabase::StoreDatabase(const std::filesystem::path& file, bool mustHoldStore)
    : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(result);
    // Until the file has passed its check, closing must not fold the log into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    {
        Statement check(*this, "PRAGMA quick_check(1)");
        if (!check.Step() || check.Text(0) != "ok") throw Damaged("it fails its integrity check");
    }
    if (mustHoldStore) {
        // SQLite takes an empty or cut-off file for a new database, so nothing else would say that it was lost.
        Statement tables(*this, "SELECT count(*) FROM sqlite_master");
        if (!tables.Step() || tables.Column(0) == Value(0)) throw Damaged("it holds no store");
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // With a write-ahead log, a commit survives the end of the process without waiting for the disk. Folding the log
    // into the file waits for the disk, so it is left for a worker (`FoldLogAside`), for when the game is out of sight
    // (`FoldLog`), or for a log that has grown very long.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("PRAGMA wal_autocheckpoint = 8000; PRAGMA journal_size_limit = 1048576");
    Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

std::map<std::string, StoreDatabase::Value, std::less<>> StoreDatabase::ReadAll(std::vector<std::string>& refused) {
    std::map<std::string, Value, std::less<>> values;
    for (Statement select(*this, "SELECT key, value FROM entries"); select.Step();) {
        if (auto value = select.Column(1)) {
            values.emplace(select.Text(0), std::move(*value));
        } else {
            refused.push_back(select.Text(0));
            Log::Error("The stored value of \"{}\", {}, is not a 32-bit integer; it is removed.",
                       Log::Outside(refused.back()), select.Text(1));
        }
    }
    return values;
}

void StoreDatabase::Write(const std::vector<Change>& changes) {
    Execute("BEGIN");
    try {
        Statement replace(*this, "REPLACE INTO entries VALUES (?, ?)");
        Statement remove(*this, "DELETE FROM entries WHERE key = ?");
        for (const auto& [key, value] : changes) {
            Statement& statement = value ? replace : remove;
            statement.Bind(1, key);
            if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
            statement.Step();
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::FoldLog() {
    Check(sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

void StoreDatabase::PrimeLog() {
    // Rewriting the file's own version number with itself changes nothing that the store holds.
    std::string version = "0";
    for (Statement read(*this, "PRAGMA user_version"); read.Step();) version = read.Text(0);
    Execute(("PRAGMA user_version = " + version).c_str());
}

int StoreDatabase::Check(int result) const {
    // As the library itself takes the system's reason for an input or output error: the last one of this thread.
    const int lastSystemError = errno;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* reason = sqlite3_errmsg(connection_.get());
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(reason);
    // Its "disk I/O error" says nothing of why.
    const int primary = result & 0xff;
    if ((primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) || lastSystemError == 0) {
        throw std::runtime_error(reason);
    }
    throw std::runtime_error(fmt::format("{} ({})", reason, std::strerror(lastSystemError)));
}

void StoreDatabase::Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

}  // namespace Engine
