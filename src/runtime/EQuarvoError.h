// EQuarvoError: the program's exception. Besides its message it carries the text number it was made from, the
// message lines (oldest first: each layer that adds context appends one), an error category and a help class.
#pragma once

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/StringList.h"

namespace quarvo {

enum class TQuarvoErrorCategorie : quint8 {
    EC_Unknown,
    EC_WebService_URL_Error,
    EC_WebService_Config_Error,
    EC_WebService_System_Error,
    EC_LayoutEngine_Error,
    EC_AccessViolation,
    EC_QDO_Error,
    EC_DBObjectTypeVersion,
    EC_WebDataPublisher,
    EC_IOError,
    EC_DataStructureError,
    EC_WebRequestError,
    EC_ValidationError,
};

class EQuarvoError : public Exception {
public:
    // Text number Ident, message Msg, lines [Msg]. All other factories go through it.
    static EQuarvoError Create(quint16 Ident, const QString& Msg,
                               TQuarvoErrorCategorie AFErrorCategorie = TQuarvoErrorCategorie::EC_Unknown,
                               int AClassHelpID = -1);
    // The message is the text with that number.
    static EQuarvoError CreateRes(quint16 Ident);
    static EQuarvoError CreateRes(quint16 Ident, int AClassHelpID);
    static EQuarvoError CreateRes(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie);
    // The message is the text with that number formatted with the arguments.
    static EQuarvoError CreateResFmt(quint16 Ident, const FormatArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, const FormatArgs& Args, TQuarvoErrorCategorie AErrorCategorie);
    static EQuarvoError CreateResFmt(quint16 Ident, int AClassHelpID, const FormatArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie, const FormatArgs& Args);

    // The message lines, oldest first.
    const TStringList& Errors() const { return FErrors; }
    void SetErrors(const TStringList& Value) { FErrors.Assign(Value); }
    // The text number the error was made from; 0 for a plain text.
    quint16 QDError() const { return FQDError; }
    TQuarvoErrorCategorie ErrorCategorie() const { return FErrorCategorie; }
    void SetErrorCategorie(TQuarvoErrorCategorie Value) { FErrorCategorie = Value; }
    int ErrorHelpClassID() const { return FErrorHelpClassID; }
    void SetErrorHelpClassID(int Value) { FErrorHelpClassID = Value; }

private:
    EQuarvoError() : Exception(QString()) {}

    TStringList FErrors;
    quint16 FQDError = 0;
    TQuarvoErrorCategorie FErrorCategorie = TQuarvoErrorCategorie::EC_Unknown;
    int FErrorHelpClassID = -1;
};

} // namespace quarvo
