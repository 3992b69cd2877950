#include "exchange/TQClass_SQLParam.h"

#include "core/TQ_Property.h"
#include "platform/Exceptions.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SQLParam)

void TQClass_SQLParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TSQLParamType::SQLParamType_Numeric));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 4);
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
}

QString TQClass_SQLParam::GetUserClassName() const {
    return ParamName() + QStringLiteral(" : ") + QuarvoFieldName();
}

void TQClass_SQLParam::SetParamType(int Value) {
    if (Value < int(TSQLParamType::SQLParamType_Numeric) || Value > int(TSQLParamType::SQLParamType_Replace))
        throw EArgumentOutOfRangeException();
    SetPVByte(1, quint8(Value));
}

TQClass_LocalizeStrings* TQClass_SQLParam::HintTextLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(4);
}

QString TQClass_SQLParam::ParamName() const {
    const int type = GetPVByte(1);
    if (type > int(TSQLParamType::SQLParamType_Replace)) return ParamExt();
    return SQLParamDefs()[size_t(type)].ParamPrefix + ParamExt();
}

} // namespace quarvo
