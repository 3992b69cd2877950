#include "runtime/EQuarvoError.h"

#include "runtime/text/TQClass_StringResources.h"

namespace quarvo {

EQuarvoError EQuarvoError::Create(quint16 Ident, const QString& Msg, TQuarvoErrorCategorie AFErrorCategorie,
                                  int AClassHelpID) {
    EQuarvoError e;
    e.Message = Msg;
    e.FErrors.Add(Msg);
    e.FQDError = Ident;
    e.FErrorCategorie = AFErrorCategorie;
    e.FErrorHelpClassID = AClassHelpID;
    return e;
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident) {
    return Create(Ident, GetText(Ident));
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident, int AClassHelpID) {
    return Create(Ident, GetText(Ident), TQuarvoErrorCategorie::EC_Unknown, AClassHelpID);
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie) {
    return Create(Ident, GetText(Ident), AErrorCategorie);
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, const FormatArgs& Args) {
    return Create(Ident, Format(GetText(Ident), Args));
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, const FormatArgs& Args, TQuarvoErrorCategorie AErrorCategorie) {
    return Create(Ident, Format(GetText(Ident), Args), AErrorCategorie);
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, int AClassHelpID, const FormatArgs& Args) {
    return Create(Ident, Format(GetText(Ident), Args), TQuarvoErrorCategorie::EC_Unknown, AClassHelpID);
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie, const FormatArgs& Args) {
    return Create(Ident, Format(GetText(Ident), Args), AErrorCategorie);
}

} // namespace quarvo
