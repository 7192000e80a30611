#pragma once
/// What a caller hands to a page or popup: a value that owns what it carries and is read by
/// type. Reading it as another type gives nothing, never a wrong cast.

#include <any>
#include <memory>
#include <type_traits>

class PageData {
public:
    PageData() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, PageData>>>
    PageData(T&& value) : m_value(std::make_shared<const std::any>(std::forward<T>(value))) {}

    /// The carried value when it is a T; null otherwise.
    template <class T>
    [[nodiscard]] const T* get() const {
        return m_value ? std::any_cast<T>(m_value.get()) : nullptr;
    }
    /// The carried T, or def when there is none of that type.
    template <class T>
    [[nodiscard]] T getOr(T def) const {
        const T* v = get<T>();
        return v ? *v : def;
    }
    [[nodiscard]] bool empty() const { return !m_value; }
    explicit operator bool() const { return !empty(); }

private:
    std::shared_ptr<const std::any> m_value;
};
