// Every stored value of a settings tree changed, and the values listed in tree order, for the store-and-load tests
// of settings trees: only the classes that the test names are visited (their children included when they are of
// such a class too), so lines, signs and fonts below them keep their values.
#pragma once

#include "core/TQ_Property.h"
#include "core/TQ_Quarvo.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace quarvo::test {

// Booleans and enumerations to their neighbour (0 and 1 swap), numbers up by 7 (reals by 0.5), texts longer by "x".
inline void ChangeEveryValue(TQ_Quarvo& AObject, const QList<quint16>& AClasses) {
    if (!AClasses.contains(AObject.QuarvoClassRegGUID())) return;
    for (TQ_Object* item : AObject) {
        if (auto* text = dynamic_cast<TQ_PropertyString*>(item))
            text->FValue += QLatin1Char('x');
        else if (auto* byte = dynamic_cast<TQ_PropertyByte*>(item))
            byte->FValue ^= 1;
        else if (auto* small = dynamic_cast<TQ_PropertyInt16*>(item))
            small->FValue += 7;
        else if (auto* integer = dynamic_cast<TQ_PropertyInt32*>(item))
            integer->FValue += 7;
        else if (auto* word = dynamic_cast<TQ_PropertyWord16*>(item))
            word->FValue += 7;
        else if (auto* longWord = dynamic_cast<TQ_PropertyWord32*>(item))
            longWord->FValue += 7;
        else if (auto* real = dynamic_cast<TQ_PropertyReal*>(item))
            real->FValue += 0.5;
        else if (auto* child = dynamic_cast<TQ_Quarvo*>(item))
            ChangeEveryValue(*child, AClasses);
    }
}

// The values of the tree in tree order, each with the class numbers of its path and its property number.
inline std::vector<std::pair<QString, QVariant>> StoredValues(const TQ_Quarvo& AObject, const QList<quint16>& AClasses,
                                                              const QString& APath = QString()) {
    std::vector<std::pair<QString, QVariant>> values;
    if (!AClasses.contains(AObject.QuarvoClassRegGUID())) return values;
    const QString path = APath + QLatin1Char('/') + QString::number(AObject.QuarvoClassRegGUID());
    for (TQ_Object* item : AObject) {
        if (const auto* property = dynamic_cast<const TQ_Property*>(item))
            values.emplace_back(path + QLatin1Char('.') + QString::number(property->Ident()), property->VariantValue());
        else if (const auto* child = dynamic_cast<const TQ_Quarvo*>(item))
            for (auto& value : StoredValues(*child, AClasses, path)) values.push_back(std::move(value));
    }
    return values;
}

} // namespace quarvo::test
