// A compare tree as one line of text for the compare tests: "name(destination,source)" per element with the states
// same, diff, new, missing (? for any other), a class element's search id after "#", children in brackets.
#pragma once

#include "exchange/compare/TQClass_QuarvoCompareElement.h"

#include <QStringList>

namespace quarvo::test {

inline QString CompareStateText(TClassCompareState AState) {
    switch (AState) {
    case TClassCompareState::ccmpst_SameClass:
        return QStringLiteral("same");
    case TClassCompareState::ccmpst_SameClassPropsDifferent:
        return QStringLiteral("diff");
    case TClassCompareState::ccmpst_NewClass:
        return QStringLiteral("new");
    case TClassCompareState::ccmpst_MissingClass:
        return QStringLiteral("missing");
    default:
        return QStringLiteral("?");
    }
}

inline QString CompareTreeText(const TQ_Quarvo* AList) {
    QStringList parts;
    for (int i = 0; AList && i < AList->Count(); ++i) {
        auto* element = dynamic_cast<TQClass_QuarvoCompareElement*>(AList->At(i));
        if (!element) continue;
        QString part = element->ElementName() + QLatin1Char('(') +
                       CompareStateText(element->DestinationCompareState()) + QLatin1Char(',') +
                       CompareStateText(element->SourceCompareState()) + QLatin1Char(')');
        if (auto* borehole = dynamic_cast<TQClass_QuarvoCompareElementClass*>(element))
            part += QLatin1Char('#') + borehole->SearchID();
        const QString children = CompareTreeText(element->ChildCompareElements());
        if (!children.isEmpty()) part += QLatin1Char('[') + children + QLatin1Char(']');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace quarvo::test
