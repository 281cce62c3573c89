#pragma once

namespace ZizudaRovaz::TavrinCorvel {

/// A help desk, started once the network is reachable. Found through `ReflectionUtility`.
class ICustomerSupport {
public:
    virtual ~ICustomerSupport() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialised() const = 0;
};

/// This game has no help desk.
class CustomerSupportImplementation final : public ICustomerSupport {
public:
    void Initialize() override {}
    bool IsInitialised() const override { return false; }
};

}  // namespace ZizudaRovaz::TavrinCorvel
