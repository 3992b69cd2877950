#include "platform/ClassInfo.h"

namespace quarvo {

bool ClassInfo::InheritsFrom(const ClassInfo* c) const {
    if (!c) return false;
    for (const ClassInfo* p = this; p; p = p->Parent)
        if (p == c) return true;
    return false;
}

TQuarvoAttribute::TQuarvoAttribute(int AStreamIdent, const QString& APropertyNames, const QString& AQClassName)
    : FStreamIdent(AStreamIdent), FQClassName(AQClassName) {
    for (const QString& name : APropertyNames.split(QLatin1Char(','))) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty()) FPropertyNames << trimmed;
    }
}

QString TQuarvoAttribute::GetPropertyName() const {
    return FPropertyNames.isEmpty() ? QString() : FPropertyNames.last();
}

bool TQuarvoAttribute::IsClass() const {
    return FQClassName.startsWith(QLatin1String("TQClass_"));
}

} // namespace quarvo
