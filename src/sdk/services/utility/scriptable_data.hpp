#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/runtime.hpp"

namespace Tavrin {

/// Where a value lies in the data bank: under a name, or under the number of one asset.
using DataKey = std::variant<std::string, std::uint64_t>;
/// A value of any type the bank holds, for listeners that don't know which.
using BoxedValue = std::variant<int, float, bool, std::string>;

/// Corrects a value on its way into the bank.
template <class T>
class DataPreprocessor {
public:
    virtual ~DataPreprocessor() = default;
    virtual T OnValueChange(T value) = 0;
};

/// The bank's tables for one type of value. They last as long as the application, across scenes. Main thread only.
template <class T>
class DataProvider {
public:
    using Preprocessor = std::shared_ptr<DataPreprocessor<T>>;

    static std::optional<T> TryGetValue(const DataKey& key) { return SlotOf(key).value; }
    static Engine::Signal<T>& OnValueChange(const DataKey& key) { return SlotOf(key).changed; }

    /// Passes the value through the key's preprocessors, and announces it unless it is the one already held.
    static void SetValue(const DataKey& key, T value) {
        Slot& slot = SlotOf(key);
        for (const Preprocessor& preprocessor : slot.preprocessors) value = preprocessor->OnValueChange(value);
        if (slot.value == value) return;
        slot.value = value;
        if constexpr (!std::same_as<T, BoxedValue>) {
            if (slot.mirrored) DataProvider<BoxedValue>::SetValue(key, value);
        }
        slot.changed.Emit(value);
    }

    /// One that is already there moves to the end.
    static void AddPreprocessor(const DataKey& key, const Preprocessor& preprocessor) {
        std::erase(SlotOf(key).preprocessors, preprocessor);
        SlotOf(key).preprocessors.push_back(preprocessor);
    }
    /// From now on every change under the key is written to the boxed table too.
    static void Mirror(const DataKey& key) { SlotOf(key).mirrored = true; }

private:
    struct Slot {
        std::optional<T> value;
        Engine::Signal<T> changed;
        std::vector<Preprocessor> preprocessors;
        bool mirrored = false;
    };

    static Slot& SlotOf(const DataKey& key) { return Engine::Service<DataProvider>().slots_[key]; }

    std::map<DataKey, Slot> slots_;
};

/// Names a place in the data bank. It holds no value itself, so a copy refers to the same one.
class ReferenceBase {
public:
    explicit ReferenceBase(std::string name);

    /// Assets of one name share their value while this is set.
    bool UseNameAsKey = true;

    DataKey Key() const { return UseNameAsKey ? DataKey(name_) : DataKey(serial_); }
    const std::string& KeyName() const { return name_; }

private:
    std::string name_;
    std::uint64_t serial_;
};

/// A named value that announces its changes.
template <class T>
class ScriptableData : public ReferenceBase {
public:
    using ReferenceBase::ReferenceBase;

    std::vector<std::shared_ptr<DataPreprocessor<T>>> Preprocessors;
    /// The value that `Load` starts it with.
    std::optional<T> Initialisation;

    /// Puts the preprocessors and the start value into force, and shows the value to boxed listeners.
    void Load() const {
        DataProvider<T>::Mirror(Key());
        for (const auto& preprocessor : Preprocessors) DataProvider<T>::AddPreprocessor(Key(), preprocessor);
        if (Initialisation) SetValue(*Initialisation);
    }

    T Value() const { return TryGetValue().value_or(T{}); }
    std::optional<T> TryGetValue() const { return DataProvider<T>::TryGetValue(Key()); }
    void SetValue(T value) const { DataProvider<T>::SetValue(Key(), std::move(value)); }
    Engine::Signal<T>& OnValueChange() const { return DataProvider<T>::OnValueChange(Key()); }
};

class IntScriptableData : public ScriptableData<int> {
public:
    using ScriptableData::ScriptableData;

    /// Stops at the ends of the 32-bit range.
    void Add(int amount) const;
};

namespace SaveData {

/// Reads the value from the key-value store under its name, and writes every later change back.
void RegisterSavedDataBank(const ScriptableData<int>& data, int defaultValue);

}  // namespace SaveData
}  // namespace Tavrin
