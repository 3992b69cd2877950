// An object written to a binary class stream and read back into a new instance, for the store-and-load tests.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"

#include <QByteArray>

#include <memory>

namespace quarvo::test {

// The bytes of the object's binary class stream.
inline QByteArray StoredBytes(TQ_Quarvo& AObject) {
    TQuarvoStream stream;
    AObject.SaveQuarvoClassToStream(stream);
    return stream.data();
}

template <class T> std::unique_ptr<T> Reloaded(T& ASource) {
    TQuarvoStream stream;
    ASource.SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto back = CreateRoot<T>();
    back->LoadQuarvoClassFromStream(stream);
    return back;
}

// The first bytes of a class file with a stream header: no older class number, the identifier with its length and
// the version (high and low part).
inline QByteArray ClassFileHeader(const QByteArray& AIdent, quint8 AVersionHi, quint8 AVersionLo) {
    QByteArray header("\x00\x00", 2);
    header += char(AIdent.size());
    header += '\0';
    header += AIdent;
    header += char(AVersionHi);
    header += char(AVersionLo);
    return header;
}

} // namespace quarvo::test
