#include "engine/storage/key_value_store.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/async/workers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/store_database.hpp"

namespace Engine {

namespace {

/// Whether the store's file is there, beside what only a played game leaves: a folder, or a file with something in it,
/// such as the store's log. A new player's directory holds at most empty files besides the store.
bool SavedBeside(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (entry.path() == file) continue;
        if (entry.is_directory(error) || (entry.is_regular_file(error) && entry.file_size(error) > 0)) return true;
    }
    return false;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
    if (file.empty()) return;
    const auto open = [&](bool played) {
        auto database = std::make_unique<StoreDatabase>(file, played);
        std::vector<std::string> refused;
        values_ = database->ReadAll(refused);
        // Removed like any bad value that a reader finds, so that it is said once.
        changed_.insert(refused.begin(), refused.end());
        database_ = std::move(database);
    };
    try {
        try {
            open(SavedBeside(file));
        } catch (const StoreDatabase::Damaged& damage) {
            const std::filesystem::path kept = Files::SetAside(file);
            std::error_code absent;
            std::filesystem::rename(file.string() + "-wal", kept.string() + "-wal", absent);
            Log::Error("The key-value store is damaged ({}). It was set aside as {}.", damage.what(), kept.string());
            open(false);
        }
    } catch (const std::exception& error) {
        // A session that saves nothing would lose all of its play without a word.
        throw std::runtime_error(fmt::format("Cannot open the key-value store {}: {}", file.string(), error.what()));
    }
}

KeyValueStore::~KeyValueStore() {
    // Closing folds the log anyway.
    WaitForFold();
    foldAsked_ = false;
    Flush();
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

template <class T>
T KeyValueStore::GetAs(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return GetAs(key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return GetAs(key, fallback); }

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
    return GetAs(key, std::move(fallback));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& entry : std::exchange(values_, {})) changed_.insert(entry.first);
}

void KeyValueStore::Flush() {
    // The database is the fold's until it ends; what changed meanwhile waits in memory, and only a kill in those few
    // milliseconds loses it.
    if (IsFolding()) return;
    try {
        if (!changed_.empty()) {
            std::vector<StoreDatabase::Change> changes;
            for (const std::string& key : changed_) changes.emplace_back(key, Get(key));
            if (database_) database_->Write(changes);
            changed_.clear();
            failing_ = false;
        }
    } catch (const std::exception& error) {
        if (!std::exchange(failing_, true)) Log::Error("The key-value store can't be saved: {}", error.what());
    }
    if (!std::exchange(foldAsked_, false) || !database_ || failing_) return;
    // On the pool, so that a virtual clock waits for it. Dropped at quit, it ends the task unfinished.
    auto fold = std::make_shared<std::packaged_task<void()>>([database = database_.get()] {
        database->FoldLog();
        database->PrimeLog();
    });
    folding_ = fold->get_future();
    Workers::Submit([fold] { (*fold)(); });
}

void KeyValueStore::FoldLog() {
    WaitForFold();
    foldAsked_ = false;
    // What waited for a fold aside is written first.
    Flush();
    if (!database_ || failing_) return;
    try {
        database_->FoldLog();
    } catch (const std::exception& error) {
        Log::Warning("The key-value store's log can't be folded into it: {}", error.what());
    }
}

bool KeyValueStore::IsFolding() {
    using namespace std::chrono_literals;
    if (!folding_.valid()) return false;
    if (folding_.wait_for(0s) != std::future_status::ready) return true;
    try {
        folding_.get();
    } catch (const std::future_error&) {
        // The pool had stopped; closing folds the log instead.
    } catch (const std::exception& error) {
        Log::Warning("The key-value store's log can't be folded into it: {}", error.what());
    }
    return false;
}

void KeyValueStore::WaitForFold() {
    if (folding_.valid()) folding_.wait();
    IsFolding();
}

KeyValueStore& Store() { return Service<KeyValueStore>(); }

}  // namespace Engine
