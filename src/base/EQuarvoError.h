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
static_assert(int(TQuarvoErrorCategorie::EC_ValidationError) == 12);

// Adds a line of context to any error and raises it as a new EQuarvoError. An EQuarvoError keeps its number,
// message and lines; any other exception becomes number 2000 with its message followed by "." as the first line.
// LineMode 1 appends Msg, 2 appends Msg formatted with Args, any other value appends nothing. The help class is set
// unless HelpClassID is -1, the category always; then the message becomes the lines newest first, each followed by
// CR LF. E is not changed.
[[noreturn]] void ReRaiseWithMessage(const std::exception& E, quint8 LineMode, const QString& Msg,
                                     const FormatArgs& Args, TQuarvoErrorCategorie Category, int HelpClassID);
// ReRaiseWithMessage with the text of that number.
[[noreturn]] void ReRaiseWithMessageRes(const std::exception& E, quint8 LineMode, quint16 Ident,
                                        const FormatArgs& Args, TQuarvoErrorCategorie Category, int HelpClassID);

// Appends E's lines to the list (oldest first, or newest first), inside one update bracket; an exception of another
// class gives its message as one line. The list is not cleared.
void ErrorLinesToStrings(const std::exception& E, TStringList& Strings);
void ErrorLinesToStringsReversed(const std::exception& E, TStringList& Strings);
// The lines in the chosen order as one text, each followed by CR LF.
QString ErrorLinesText(const std::exception& E, bool NewestFirst);
// The lines newest first with every CR LF turned into one blank (so the text ends with a blank).
QString ErrorMessageAsOneLine(const std::exception& E);

class EQuarvoError : public Exception {
public:
    // Text number Ident, message Msg, lines [Msg]. All other factories go through it.
    static EQuarvoError Create(quint16 Ident, const QString& Msg,
                               TQuarvoErrorCategorie AFErrorCategorie = TQuarvoErrorCategorie::EC_Unknown,
                               int AClassHelpID = -1);
    // A plain text: number 0.
    static EQuarvoError CreateStr(const QString& Msg);
    static EQuarvoError CreateStr(const QString& Msg, TQuarvoErrorCategorie AErrorCategorie);
    // Number Ident, message Msg formatted with the arguments.
    static EQuarvoError CreateStrFmt(quint16 Ident, const QString& Msg, const FormatArgs& Args);
    // Number 0, empty message, the lines a copy of TheList.
    static EQuarvoError CreateList(const TStringList& TheList);
    // The message is the text with that number.
    static EQuarvoError CreateRes(quint16 Ident);
    static EQuarvoError CreateRes(quint16 Ident, int AClassHelpID);
    static EQuarvoError CreateRes(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie);
    // The message is the text with that number formatted with the arguments.
    static EQuarvoError CreateResFmt(quint16 Ident, const FormatArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, const FormatArgs& Args, TQuarvoErrorCategorie AErrorCategorie);
    static EQuarvoError CreateResFmt(quint16 Ident, int AClassHelpID, const FormatArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, TQuarvoErrorCategorie AErrorCategorie, const FormatArgs& Args);
    // A copy of Prev's number, message and lines, with category EC_Unknown and help class -1.
    static EQuarvoError CreateE(const EQuarvoError& Prev);
    // As CreateE, then the text with that number (formatted with the arguments) appended as a line; the message
    // stays Prev's.
    static EQuarvoError CreateERes(const EQuarvoError& Prev, quint16 Ident);
    static EQuarvoError CreateEResFmt(const EQuarvoError& Prev, quint16 Ident, const FormatArgs& Args);

    // The message lines, oldest first.
    const TStringList& Errors() const { return FErrors; }
    void SetErrors(const TStringList& Value) { FErrors.Assign(Value); }
    // The text number the error was made from; 0 for a plain text.
    quint16 QDError() const { return FQDError; }
    TQuarvoErrorCategorie ErrorCategorie() const { return FErrorCategorie; }
    void SetErrorCategorie(TQuarvoErrorCategorie Value) { FErrorCategorie = Value; }
    int ErrorHelpClassID() const { return FErrorHelpClassID; }
    void SetErrorHelpClassID(int Value) { FErrorHelpClassID = Value; }
    // True when a line holds ":" and begins with AErrNumber (a database engine's error code, e.g. "80004005").
    bool HasADOError(const QString& AErrNumber) const;

private:
    EQuarvoError() : Exception(QString()) {}
    friend void ReRaiseWithMessage(const std::exception&, quint8, const QString&, const FormatArgs&,
                                   TQuarvoErrorCategorie, int);

    TStringList FErrors;
    quint16 FQDError = 0;
    TQuarvoErrorCategorie FErrorCategorie = TQuarvoErrorCategorie::EC_Unknown;
    int FErrorHelpClassID = -1;
};

} // namespace quarvo
