/*
 * Values sit in a sorted map of maps, from root and path to name to value. set() fills it,
 * openKey() turns a path into a number, and queryValue() walks back from that number to the
 * values.
 */
#pragma once

#include "platform/registry.h"

#include <QMap>

#include <utility>

// A registry held in memory. This platform has no system registry, so the
// game runs on an empty one; tests fill one in.
class MemoryRegistry : public Registry {
public:
    struct Value {
        std::uint32_t type;
        QByteArray data;
    };

    void set(Key root, const QString& path, const QString& name, Value value)
    {
        keys_[{root, path}][name] = std::move(value);
    }

    bool openKey(Key root, const QString& path, Key& opened) override
    {
        const auto it = keys_.constFind({root, path});
        if (it == keys_.constEnd())
            return false;
        // The handle is the key's position plus one, so 0 is no key and the second of two keys
        // opens as 2. It holds until set() adds a key, which can shift positions.
        opened = Key(std::distance(keys_.constBegin(), it)) + 1;
        return true;
    }

    bool queryValue(Key key, const QString& name, std::uint32_t& type, QByteArray& data) override
    {
        if (key == 0 || key > Key(keys_.size()))
            return false;
        const auto& values = std::next(keys_.constBegin(), key - 1).value();
        const auto it = values.constFind(name);
        if (it == values.constEnd())
            return false;
        type = it->type;
        data = it->data;
        return true;
    }

    void closeKey(Key) override {}

private:
    QMap<std::pair<Key, QString>, QMap<QString, Value>> keys_;
};
