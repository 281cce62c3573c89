#pragma once

namespace Tavrin {

class INetworkInformation {
public:
    /// Asks the engine on the main thread. Other threads get the last answer, which is true until there is one.
    static INetworkInformation& Default();

    virtual ~INetworkInformation() = default;
    virtual bool IsNetworkReachable() = 0;
};

}  // namespace Tavrin
