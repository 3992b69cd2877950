// TQFRM_BasicRTF: the property frame of a formatted text. A rich-text editor with a font-name box, a font-size box
// and two tool bars wired by TRichEditWithButtons; every change of the text is written as RTF into the object's
// RTFText and reported with change code 202.
//
// The frame writes nothing back while it is being set up, nor when a dialog uses it (SetContentFromDialog): the
// dialog then reads the text itself with GetContentFromDialog.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QComboBox;
class QFontComboBox;
class QTextEdit;

namespace quarvo {

class IQuarvoRichTextFormat;
class TQuarvoPanel;
class TQuarvoToolbar;
class TQuarvoToolButton;
class TRichEditWithButtons;

// The change code the frame reports for an edited text.
inline constexpr quint16 RichTextChangeCode = 202;

class TQFRM_BasicRTF : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BasicRTF, TQ3PropertyFrame)
public:
    explicit TQFRM_BasicRTF(QWidget* AOwner);
    ~TQFRM_BasicRTF() override;

    // With the dialog flag off: the object's RTFText loaded into the editor; the boxes and buttons refreshed.
    void SetupEdits() override;
    // Loads the content as RTF and marks the frame as used inside a dialog, which then writes nothing back.
    void SetContentFromDialog(const QString& AContent);
    // The editor's content as RTF.
    QString GetContentFromDialog() const;
    // For the frames of text elements: the content as plain text in the element's font, centred or right-aligned
    // by its alignment, in its text colour and (when not transparent) on its background colour; nothing without an
    // element. Nothing is written back while it loads.
    void SetContentFromFrame(const QString& AContent, const IQuarvoRichTextFormat* ParentDrawText);
    // Replaces the selection by the text.
    void InsertText(const QString& Value);
    // Outside setup and dialog use: the content as RTF becomes the object's RTFText, change 202 is reported, the
    // posted messages run (no user input), and the caption of an enclosing text element (class 166) is refreshed.
    void OnRichEditChange(QObject* Sender);

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* RTFBorder;
    TQuarvoPanel* PNFont;
    TQuarvoPanel* Panel_Toolbar;
    TQuarvoPanel* ControlBar1;
    TQuarvoToolbar* ToolBar_RTF_Tools1;
    TQuarvoToolbar* ToolBar_RTF_Tools2;
    TQuarvoToolButton* ToolButton_Bold;
    TQuarvoToolButton* ToolButton_Italic;
    TQuarvoToolButton* ToolButton_Underline;
    TQuarvoToolButton* ToolButton_SubScript;
    TQuarvoToolButton* ToolButton_SuperScript;
    TQuarvoToolButton* ToolButton_FontColor;
    TQuarvoToolButton* ToolButton_BKColor;
    TQuarvoToolButton* ToolButton_CharMap;
    TQuarvoToolButton* ToolButton_TextAlignLeft;
    TQuarvoToolButton* ToolButton_TextAlignCenter;
    TQuarvoToolButton* ToolButton_TextAlignRight;
    TQuarvoToolButton* ToolButton_ParagraphDot;
    TQuarvoToolButton* ToolButton_ParagraphNumber;
    TQuarvoToolButton* ToolButton_Indent;
    TQuarvoToolButton* ToolButton_UnIndent;
    QTextEdit* cxRichEdit1;
    QFontComboBox* cxRichFontCB;
    QComboBox* TComboBoxFontSIze;
    TRichEditWithButtons* RichEditWithButtons() const { return FRichEditWithButtons.get(); }
    bool IsDialog() const { return FIsDialog; }

private:
    bool FIsDialog = false;
    std::unique_ptr<TRichEditWithButtons> FRichEditWithButtons;
};

} // namespace quarvo
