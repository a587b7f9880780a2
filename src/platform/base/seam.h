#pragma once

#include <utility>

namespace tw {

/// Puts a stand-in in the place of the clock, the file system or the dialogs for as long as it lives.
template <typename Service>
class Substitute {
public:
    explicit Substitute(Service& service) : previous_(std::exchange(current, &service)) {}
    ~Substitute() { current = previous_; }
    Substitute(const Substitute&) = delete;
    Substitute& operator=(const Substitute&) = delete;

    static Service& or_else(Service& usual) { return current ? *current : usual; }

private:
    static inline Service* current = nullptr;
    Service* previous_;
};

} // namespace tw
