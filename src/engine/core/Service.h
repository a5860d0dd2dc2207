#pragma once

#include <stdexcept>

/// A part of the engine of which `Engine` owns exactly one. Static facades reach it through `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _instance != nullptr; }
    static T& Get() {
        if (!_instance) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*_instance);
    }

protected:
    Service() {
        if (_instance) throw std::logic_error("only one engine can run at a time");
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    inline static Service* _instance = nullptr;
};
