#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reading values from a system registry: open a key for reading, query a
// value with its type, close the key.
class Registry {
public:
    using Key = std::uint32_t;
    static constexpr Key localMachine = 0x80000002;
    enum Type : std::uint32_t { string = 1, dword = 4 };

    virtual ~Registry() = default;
    virtual bool openKey(Key root, const QString& path, Key& opened) = 0;
    // The value's type and its bytes as stored.
    virtual bool queryValue(Key key, const QString& name, std::uint32_t& type, QByteArray& data) = 0;
    virtual void closeKey(Key key) = 0;
};
