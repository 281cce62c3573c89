#pragma once

#include <memory>
#include <string>

#include "sdk/services/foundation/json.hpp"
#include "sdk/services/remote_variables/dvr_collection.hpp"

namespace ZizudaRovaz::Ostrand {

/// Whether the store files `token` in its integer tables: a JSON integer that 32 bits hold.
bool IsInt32(const Tavrin::Json& token);

/// Every parameter that a configuration has delivered, filed by its JSON type. Nothing is ever removed.
class DvrDatabase {
public:
    /// Files each member of `parameters`, here and for `DynamicVariable`. One that cannot be filed is logged and
    /// keeps its old value.
    void Update(const Tavrin::Json& parameters);

    std::size_t Count() const { return booleans.Count() + ints.Count() + doubles.Count() + strings.Count(); }

    DvrCollection<bool> booleans;
    DvrCollection<int> ints;
    DvrCollection<double> doubles;
    DvrCollection<std::string> strings;  ///< Also objects and arrays, as indented JSON.
    DvrCollection<std::shared_ptr<const Tavrin::Json>> raw;

private:
    bool AlreadyHolds(const std::string& key, const Tavrin::Json& token);
    void SetCollectionParameter(const std::string& key, const Tavrin::Json& token);
};

}  // namespace ZizudaRovaz::Ostrand
