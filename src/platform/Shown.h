#pragma once

#include <QObject>

#include <functional>

// A value that tells a view when it changes. Assign to it; read it with * or ->.
template <typename T>
class Shown
{
public:
    Shown(std::function<void()> changed, T value) : m_value(std::move(value)), m_changed(std::move(changed))
    {}
    Q_DISABLE_COPY_MOVE(Shown)

    Shown &operator=(T value)
    {
        if (!(m_value == value)) {
            m_value = std::move(value);
            m_changed();
        }
        return *this;
    }

    const T &operator*() const { return m_value; }
    const T *operator->() const { return &m_value; }

private:
    T m_value;
    std::function<void()> m_changed;
};

// These macros go right after Q_OBJECT, and name their types with their namespaces.
// clang-format off

// SHOWN(QString, title) or SHOWN(bool, open, true): a read-only property, its getter and signal, and m_title.
#define SHOWN(Type, name, ...)                                                                               \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                     \
public:                                                                                                      \
    Type name() const { return *m_##name; }                                                                  \
    Q_SIGNAL void name##Changed();                                                                           \
protected:                                                                                                   \
    Shown<Type> m_##name{[this] { emit name##Changed(); }, Type{__VA_ARGS__}};                               \
private:

// SHOWN_PART(rummy::Hand, hand): shows the QObject member m_hand, which the class declares itself.
#define SHOWN_PART(Type, name)                                                                               \
    Q_PROPERTY(Type *name READ name CONSTANT)                                                                \
public:                                                                                                      \
    Type *name() { return &m_##name; }                                                                       \
private:

// clang-format on
