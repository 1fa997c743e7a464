#pragma once

#include <optional>
#include <vector>

namespace game {

/// A stack of plain values kept for reuse. Scene objects are pooled by SimplePool.
template <class T>
class ObjectPooling {
public:
    explicit ObjectPooling(int capacity = 0) { stack.reserve(capacity); }

    /// The value stored last, if any.
    std::optional<T> New() {
        if (stack.empty()) return std::nullopt;
        std::optional<T> top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

    void Store(T value) { stack.push_back(std::move(value)); }
    int Count() const { return static_cast<int>(stack.size()); }
    void RemovePool() { stack.clear(); }
    /// Despite its name, true when something is stored.
    bool IsStackPoolNull() const { return !stack.empty(); }

private:
    std::vector<T> stack;
};

} // namespace game
