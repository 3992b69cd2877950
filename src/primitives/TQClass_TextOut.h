// The text part of a text element: its text parameters (the text, plain or rich, with its translations and the
// options of the macro translation), the frame around the text, and the output that bundles both with a font and
// hands clipboard operations to the enclosing text element. The enclosing classes live above this folder and are
// recognised by their class numbers. Nothing here raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Font;
class TQClass_LocalizeStrings;

// The enclosing classes, by class number.
inline constexpr quint16 DrawTextClassID = 166;
inline constexpr quint16 DrawVarTextClassID = 209;
inline constexpr quint16 SectionSceneClassID = 221;
inline constexpr quint16 SitePlanSceneClassID = 296;
inline constexpr quint16 SitePlanClassID = 299;

// Class 165: 1 Text (text 1008 "Text"; line breaks written through UIEditText are single CRs), 2 Translation (byte,
// the layer-description standard of the macro translation, 0: the caller's), 3 WordBreak (false), 4 WordBreakBy
// (int32, 500), 5 IgnoreDBBackSlash, 6 ReplaceDBBackSlash, 7 AllowQuickConfig, 8 AsRTF, 9 IgnoreUnknownFields
// (false each), 10 Text_LocalizeStrings (the text per interface language).
class TQClass_TextParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TextParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // A stored text without translations becomes the entry of the current interface language.
    void AfterInitProperties() override;
    // "Text macro" (1142) under a variable text, else "Text" (1008).
    QString GetUserClassName() const override;
    // 50 under a variable text, else 34.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    QString GetRTFText() const override { return Text(); }
    void SetRTFText(const QString& Value) override { SetText(Value); }
    // The enclosing graphic element, else the enclosing site plan; this object without either.
    TObject* GetFrameInfoHandler() override;
    // TQFrame_VarTextMacro under a site-plan scene, TQFrame_RTFVarTextMacro under a variable text or a section
    // scene, TQFrame_RTFSimpleText under a text element, else the class's own frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // The text of the current interface language when translations exist (else the automatic entry), else the
    // stored text. Writing stores it and, outside InitProperties, also as the current language's entry.
    QString Text() const;
    void SetText(const QString& Value);
    // The plain content: of a rich text through the rich-text service. Writing a rich text keeps its formatting.
    QString PlainText() const;
    void SetPlainText(const QString& Value);
    // Text with every CR as CR LF, for edit controls. Writing drops trailing blanks and turns CR LF into CR.
    QString UIEditText() const;
    void SetUIEditText(const QString& Value);

    quint8 Translation() const { return GetPVByte(2); }
    void SetTranslation(quint8 Value) { SetPVByte(2, Value); }
    bool WordBreak() const { return GetPVBoolean(3); }
    void SetWordBreak(bool Value) { SetPVBoolean(3, Value); }
    qint32 WordBreakBy() const { return GetPVInt32(4); }
    void SetWordBreakBy(qint32 Value) { SetPVInt32(4, Value); }
    bool IgnoreDBBackSlash() const { return GetPVBoolean(5); }
    void SetIgnoreDBBackSlash(bool Value) { SetPVBoolean(5, Value); }
    bool ReplaceDBBackSlash() const { return GetPVBoolean(6); }
    void SetReplaceDBBackSlash(bool Value) { SetPVBoolean(6, Value); }
    bool AllowQuickConfig() const { return GetPVBoolean(7); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(7, Value); }
    bool AsRTF() const { return GetPVBoolean(8); }
    void SetAsRTF(bool Value) { SetPVBoolean(8, Value); }
    bool IgnoreUnknownFields() const { return GetPVBoolean(9); }
    void SetIgnoreUnknownFields(bool Value) { SetPVBoolean(9, Value); }
    TQClass_LocalizeStrings* Text_LocalizeStrings() const;

    // The translation standard (Translation, else DefaultTRC) and the options of the macro translation: always
    // to_UseChar13, plus one option for each of the three flags.
    void PrepareTranslationParams(quint8 DefaultTRC, quint8& ResultTranslateLanguage,
                                  TSVO_TransOpts& TransOptions) const;

private:
    bool FInInitStructure = false;
};

// Class 727 "Outline" (image 31): 1 TextLine, 2 TextBorder (lines of class 104, new ones drawing nothing), 3
// TopMargin, 4 BottomMargin, 5 LeftMargin, 6 RightMargin (word16, 0). The line class belongs to the graphics above
// the primitives' own classes and is made through the class registry; while it is not registered a stored line is
// kept as read and a new frame has none.
class TQClass_TextFrame : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TextFrame, TQ_Quarvo)
public:
    static constexpr quint16 LineClassID = 104;

    void InitProperties() override;
    // Text 1030 "Outline".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 31; }
    quint16 GetClassChangeMsg() const override { return 201; }

    TQ_Quarvo* TextLine() const { return GetObjectAs<TQ_Quarvo>(1); }
    TQ_Quarvo* TextBorder() const { return GetObjectAs<TQ_Quarvo>(2); }
    quint16 TopMargin() const { return GetPVWord16(3); }
    void SetTopMargin(quint16 Value) { SetPVWord16(3, Value); }
    quint16 BottomMargin() const { return GetPVWord16(4); }
    void SetBottomMargin(quint16 Value) { SetPVWord16(4, Value); }
    quint16 LeftMargin() const { return GetPVWord16(5); }
    void SetLeftMargin(quint16 Value) { SetPVWord16(5, Value); }
    quint16 RightMargin() const { return GetPVWord16(6); }
    void SetRightMargin(quint16 Value) { SetPVWord16(6, Value); }
    void SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom);
};

// Class 191 "Properties" (image 33): 1 TextParams, 2 Font, 3 TextFrame, at the list positions 1 to 3. Its clipboard
// operations work on the enclosing text element (a text or variable text); without one they are the base class's.
class TQClass_TextOut : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TextOut, TQ_Quarvo)
public:
    void InitProperties() override;
    // The text of a font of the Russian character set read from a legacy single-byte stream is decoded again.
    void AfterInitProperties() override;
    // Text 1342 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_TextParams* TextParams() const { return GetObjectAs<TQClass_TextParams>(1); }
    TQClass_Font* Font() const;
    TQClass_TextFrame* TextFrame() const { return GetObjectAs<TQClass_TextFrame>(3); }

    // The enclosing text element, else the enclosing variable text; none outside both.
    TQ_Quarvo* CopyToClipboardClass() const;
    // The base class's operations, with tclpo_PasteClass when the clipboard holds an object of the element's class.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Copies the enclosing element; nothing without one.
    void CopyToClipboard() override;
    // Only tclpo_PasteClass of an object of the enclosing element's class: the element pastes it. Anything else,
    // and any paste outside an element, does nothing.
    void ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) override;
};

// The frame keys that the text parameters name in GetFrameClass.
class TQFrame_VarTextMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_VarTextMacro, TQ_Quarvo)
};
class TQFrame_RTFVarTextMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_RTFVarTextMacro, TQ_Quarvo)
};
class TQFrame_RTFSimpleText : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_RTFSimpleText, TQ_Quarvo)
};

} // namespace quarvo
