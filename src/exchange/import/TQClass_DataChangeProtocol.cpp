/*
 * Stores what a data change did as five pairs of properties, each a text of names joined by ";"
 * and a 16-bit count. The kind's ordinal selects the pair, so InitProperties, AddParameter and
 * Reset address properties through ListIdent and must agree on that numbering.
 */
#include "exchange/import/TQClass_DataChangeProtocol.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataChangeProtocol)

namespace {

// Must equal the number of dcpType values, because both loops cast 0 to KindCount - 1 back to a
// kind.
constexpr int KindCount = 5;

// The number of the list of the kind; its count follows it.
int ListIdent(dcpType ADcpType) {
    // For dcpIgnore, ordinal 2, this gives list 5 and therefore count 6.
    return 2 * int(ADcpType) + 1;
}

} // namespace

void TQClass_DataChangeProtocol::InitProperties() {
    inherited::InitProperties();
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        const int Ident = ListIdent(dcpType(Kind));
        InitProperty<TQ_PropertyString>(Ident);
        if (InitProperty<TQ_PropertyInt16>(Ident + 1)) SetPVInt16(Ident + 1, 0);
    }
}

QString TQClass_DataChangeProtocol::Parameters(dcpType ADcpType) const {
    return GetPVString(ListIdent(ADcpType));
}

qint16 TQClass_DataChangeProtocol::ParameterCount(dcpType ADcpType) const {
    return GetPVInt16(ListIdent(ADcpType) + 1);
}

void TQClass_DataChangeProtocol::AddParameter(dcpType ADcpType, const QString& AParameter) {
    const int Ident = ListIdent(ADcpType);
    const QString List = GetPVString(Ident);
    SetPVString(Ident, List.isEmpty() ? AParameter : List + QLatin1Char(';') + AParameter);
    SetPVInt16(Ident + 1, qint16(GetPVInt16(Ident + 1) + 1));
}

void TQClass_DataChangeProtocol::Reset() {
    for (int Kind = 0; Kind < KindCount; ++Kind) {
        const int Ident = ListIdent(dcpType(Kind));
        SetPVString(Ident, QString());
        SetPVInt16(Ident + 1, 0);
    }
}

} // namespace quarvo
