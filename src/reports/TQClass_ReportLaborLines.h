// The row layout of a laboratory report: an ordered list of line definitions, each a parameter row, a free text
// row, a page break, all parameters of a measurement program, or a row of captions over the report columns. Every
// line holds a child for each kind; only the child of its kind is used and shown in the settings tree.
//
// No operation raises for missing data: a parameter name without ":" has no data type, a missing child gives an
// empty name, and a line outside the list is none.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_SignOutLine;
class TQClass_TextParams;

enum class TQReportLaborLine : quint8 { rplb_MesParam, rplb_Text, rplb_NewPage, rplb_MesProg, rplb_DynamicCaptions };

// Class 505: 1 ParameterName (data type descriptor, ":" and the parameter's field name).
class TQClass_ReportLaborLineParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborLineParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 505;
    void InitProperties() override;
    // Text 6157 "Parameter".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest parent graphic element.
    TObject* GetFrameInfoHandler() override;

    QString ParameterName() const { return GetPVString(1); }
    void SetParameterName(const QString& Value) { SetPVString(1, Value); }
    // The text before the first ":"; empty without one.
    QString GetDatType() const;
    // The parameter's name for the user from the parent graphic element's interface; ParameterName itself without
    // such a parent.
    QString GetUIMesParamName() const;
};

// Class 506, a text row or one caption of a caption row: 1 TextParams, 2 Font, 3 BackGround (a new one has the
// outline style 0).
class TQClass_ReportLaborLineText : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborLineText, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 506;
    void InitProperties() override;
    // The font converts the text to the Cyrillic code page when it uses a Cyrillic character set.
    void AfterInitProperties() override;
    // The help topics of the text, its font and its background's sign, definition, colours and outline.
    void InitHelp() override;
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override { return 5334; }
    // The text with backslashes, carriage returns and tabs as blanks, cut to 30 characters with "...".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The font, the background's sign and the background's outline.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_TextParams* TextParams() const;
    TQClass_Font* Font() const;
    TQClass_SignOutLine* BackGround() const;
};

// Class 730: 1 DatType, 2 MesProgName (empty: all parameters of the data type), 3 UseSignifikant (false),
// 4 SignifikantAnzahl (2).
class TQClass_ReportLaborLineMesProg : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborLineMesProg, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 730;
    void InitProperties() override;
    // Text 3331 "Measurement program" without data type, else DatType ":" and the program or text 6367.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 205; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest parent graphic element.
    TObject* GetFrameInfoHandler() override;

    QString DatType() const { return GetPVString(1); }
    void SetDatType(const QString& Value) { SetPVString(1, Value); }
    QString MesProgName() const { return GetPVString(2); }
    void SetMesProgName(const QString& Value) { SetPVString(2, Value); }
    bool UseSignifikant() const { return GetPVBoolean(3); }
    void SetUseSignifikant(bool Value) { SetPVBoolean(3, Value); }
    quint8 SignifikantAnzahl() const { return GetPVByte(4); }
    void SetSignifikantAnzahl(quint8 Value) { SetPVByte(4, Value); }
};

// Class 735, the captions of a caption row: item k stands over report column k.
class TQClass_ReportLaborDynamicCaptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborDynamicCaptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 735;
    void InitProperties() override;
    // Text 4067 "Dynamic captions".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_ReportLaborLineText, frame option 1, properties message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // None outside the list.
    TQClass_ReportLaborLineText* Caption(int Index) const;
};

// Class 502: 1 LineName, 2 LineType (rplb_MesParam), 3 LineParam, 4 LineText, 5 LineMesProg, 6 RemoveHeaders
// (false), 7 DynamicCaptions, 8 RepeatDynamicCaptions (false).
class TQClass_ReportLaborLine : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborLine, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 502;
    void InitProperties() override;
    // The help topics of the parameter, program and caption children.
    void InitHelp() override;
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override { return 5328; }
    // The sort position, ": ", then LineName, or the name of the line's kind.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 206; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The child of the line's kind; none for a page break.
    void TreeViewUI_CreateChildNodes() override;

    QString LineName() const { return GetPVString(1); }
    void SetLineName(const QString& Value) { SetPVString(1, Value); }
    TQReportLaborLine LineType() const { return TQReportLaborLine(GetPVByte(2)); }
    void SetLineType(TQReportLaborLine Value) { SetPVByte(2, quint8(Value)); }
    TQClass_ReportLaborLineParam* LineParam() const;
    TQClass_ReportLaborLineText* LineText() const;
    TQClass_ReportLaborLineMesProg* LineMesProg() const;
    bool RemoveHeaders() const { return GetPVBoolean(6); }
    void SetRemoveHeaders(bool Value) { SetPVBoolean(6, Value); }
    TQClass_ReportLaborDynamicCaptions* DynamicCaptions() const;
    bool RepeatDynamicCaptions() const { return GetPVBoolean(8); }
    void SetRepeatDynamicCaptions(bool Value) { SetPVBoolean(8, Value); }
};

// Class 503, the line definitions in row order. Text 3684 "Row definition".
class TQClass_ReportLaborLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ReportLaborLines, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 503;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Item class TQClass_ReportLaborLine, frame option 1, properties message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // None outside the list.
    TQClass_ReportLaborLine* Line(int Index) const;
    // Line by line: a given name becomes the sign table of the line text's background sign; then the sign library
    // named there is loaded, once per library.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable = QString());
};

} // namespace quarvo
