#include "sdk/services/utility/scriptable_data.hpp"

#include "engine/core/math.hpp"
#include "engine/storage/key_value_store.hpp"

namespace Tavrin {
namespace {

std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ReferenceBase::ReferenceBase(std::string name) : name_(std::move(name)), serial_(NextSerial()) {}

void IntScriptableData::Add(int amount) const { SetValue(Engine::ToInt(static_cast<double>(Value()) + amount)); }

void SaveData::RegisterSavedDataBank(const ScriptableData<int>& data, int defaultValue) {
    data.OnValueChange().Connect(Engine::Forever(),
                                 [key = data.KeyName()](int value) { Engine::Store().SetInt(key, value); });
    data.SetValue(Engine::Store().GetInt(data.KeyName(), defaultValue));
}

}  // namespace Tavrin
