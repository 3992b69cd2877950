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

EQuarvoError EQuarvoError::CreateE(const EQuarvoError& Prev) {
    EQuarvoError e;
    e.Message = Prev.Message;
    e.FErrors.Assign(Prev.FErrors);
    e.FQDError = Prev.FQDError;
    return e;
}

EQuarvoError EQuarvoError::CreateERes(const EQuarvoError& Prev, quint16 Ident) {
    EQuarvoError e = CreateE(Prev);
    e.FErrors.Add(GetText(Ident));
    return e;
}

EQuarvoError EQuarvoError::CreateEResFmt(const EQuarvoError& Prev, quint16 Ident, const FormatArgs& Args) {
    EQuarvoError e = CreateE(Prev);
    e.FErrors.Add(Format(GetText(Ident), Args));
    return e;
}

void ReRaiseWithMessage(const std::exception& E, quint8 LineMode, const QString& Msg, const FormatArgs& Args,
                        TQuarvoErrorCategorie Category, int HelpClassID) {
    EQuarvoError e = [&E] {
        if (auto* q = dynamic_cast<const EQuarvoError*>(&E)) return EQuarvoError::CreateE(*q);
        return EQuarvoError::Create(2000, Format(QStringLiteral("%s."), {ExceptionMessage(E)}));
    }();
    if (LineMode == 1)
        e.FErrors.Add(Msg);
    else if (LineMode == 2)
        e.FErrors.Add(Format(Msg, Args));
    if (HelpClassID != -1) e.FErrorHelpClassID = HelpClassID;
    e.FErrorCategorie = Category;
    QString message;
    for (int i = e.FErrors.Count() - 1; i >= 0; --i) message += e.FErrors[i] + QStringLiteral("\r\n");
    e.Message = message;
    throw e;
}

void ReRaiseWithMessageRes(const std::exception& E, quint8 LineMode, quint16 Ident, const FormatArgs& Args,
                           TQuarvoErrorCategorie Category, int HelpClassID) {
    ReRaiseWithMessage(E, LineMode, GetText(Ident), Args, Category, HelpClassID);
}

} // namespace quarvo
