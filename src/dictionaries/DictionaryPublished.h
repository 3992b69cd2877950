// The published properties of the dictionary classes (read by name, for the JSON export): one entry per property,
// read through the class's own accessor.
#pragma once

#include "platform/ClassInfo.h"

#include <QVariant>

// Name serves twice: as the property's text and as the accessor called, so GUID gives the property
// "GUID" read through GUID(). Renaming an accessor therefore renames the published property. The
// cast is unchecked, so the object passed must be a Cls, and the accessor must be const.
#define QUARVO_DICT_TEXT(Cls, Name)                                                                                   \
    ::quarvo::PublishedProperty {                                                                                     \
        QStringLiteral(#Name), ::quarvo::TTypeKind::tkUString, QStringLiteral("string"),                              \
            [](const ::quarvo::TObject* o) { return QVariant(static_cast<const Cls*>(o)->Name()); }                   \
    }
// Type is pasted as given and must be a quoted literal, unlike Name. Widening to qint64 keeps
// large unsigned values positive: 4294967295 stays that number.
#define QUARVO_DICT_INT(Cls, Name, Type)                                                                              \
    ::quarvo::PublishedProperty {                                                                                     \
        QStringLiteral(#Name), ::quarvo::TTypeKind::tkInteger, QStringLiteral(Type),                                  \
            [](const ::quarvo::TObject* o) { return QVariant(qint64(static_cast<const Cls*>(o)->Name())); }           \
    }
// Publishes the ordinal, not the enumerator's name; the explicit int conversion also accepts
// scoped enumerations.
#define QUARVO_DICT_ENUM(Cls, Name, Type)                                                                             \
    ::quarvo::PublishedProperty {                                                                                     \
        QStringLiteral(#Name), ::quarvo::TTypeKind::tkEnumeration, QStringLiteral(Type),                              \
            [](const ::quarvo::TObject* o) { return QVariant(int(static_cast<const Cls*>(o)->Name())); }              \
    }
// Shares its kind with the enumerations, so only the type name "Boolean" and the bool in the
// variant set it apart.
#define QUARVO_DICT_BOOL(Cls, Name)                                                                                   \
    ::quarvo::PublishedProperty {                                                                                     \
        QStringLiteral(#Name), ::quarvo::TTypeKind::tkEnumeration, QStringLiteral("Boolean"),                         \
            [](const ::quarvo::TObject* o) { return QVariant(bool(static_cast<const Cls*>(o)->Name())); }             \
    }
// The value reader is null and the object comes from the extra last function, so check the kind
// before calling either. Cls must return a pointer that converts to TObject*, which needs the
// complete class where the macro is used.
#define QUARVO_DICT_OBJECT(Cls, Name, Type)                                                                           \
    ::quarvo::PublishedProperty {                                                                                     \
        QStringLiteral(#Name), ::quarvo::TTypeKind::tkClass, QStringLiteral(Type), nullptr,                           \
            [](const ::quarvo::TObject* o) -> ::quarvo::TObject* { return static_cast<const Cls*>(o)->Name(); }      \
    }
