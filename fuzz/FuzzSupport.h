#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A property that every input must keep; a broken one stops the fuzzer with the input saved.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

inline QByteArray InputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// One scratch folder for the whole run of a target.
inline const QTemporaryDir& ScratchFolder()
{
    static const QTemporaryDir folder;
    Require(folder.isValid(), "a scratch folder can be made");
    return folder;
}
