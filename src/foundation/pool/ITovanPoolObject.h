#pragma once

namespace TovanQel {

/// Implemented by a component of every item of a `TovanObjectPool`. The item keeps `IsUse` true itself.
class ITovanPoolObject {
public:
    /// Shown and busy.
    virtual bool IsUse() const = 0;
    virtual void SetIsUse(bool isUse) = 0;
    /// Once, on a fresh copy.
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~ITovanPoolObject() = default;
};

}  // namespace TovanQel
