#pragma once
#include <utility>

#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// A value with a change callback: every write calls the handlers with the new value, also when
/// it did not change.
template <class T> class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : m_value(std::move(value)) {}

    MulticastEvent<const T&> onValueChanged;

    const T& Value() const { return m_value; }
    void SetValue(T value) {
        m_value = std::move(value);
        if (onValueChanged.HasHandlers()) onValueChanged.Invoke(m_value);
    }
    Observable& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    operator const T&() const { return m_value; }  // NOLINT: reads as the value on purpose

private:
    T m_value{};
};

}  // namespace Brem
