/*
 * Builds the rich-text property frame and carries text between the editor and three sources: the
 * edited object, a dialog and a text element. Loading goes through SetupEdits,
 * SetContentFromDialog or SetContentFromFrame, each of which raises FInSetup while it fills the
 * editor. Edits come back through the OnChange handler of FRichEditWithButtons into
 * OnRichEditChange, which stores them in the object. FInSetup and FIsDialog together decide
 * whether that way back is open, so a new loading path has to raise FInSetup too and lower it
 * again on every exit.
 */
#include "ui/richtext/TQFRM_BasicRTF.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoRichEdit.h"
#include "runtime/ui/QuarvoColors.h"
#include "ui/richtext/IQuarvoRichTextFormat.h"
#include "ui/richtext/QuarvoRichEditTools.h"

#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontComboBox>
#include <QScopeGuard>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_BasicRTF)

namespace {

// The name goes through QLatin1String, so it has to be a Latin-1 literal. The parent passed in
// owns the panel.
TQuarvoPanel* NewPanel(QWidget* Parent, const char* Name) {
    auto* panel = new TQuarvoPanel(Parent);
    panel->setObjectName(QLatin1String(Name));
    return panel;
}

} // namespace

// The order of construction matters: panels first, then the tool bars inside them, then the editor
// and the boxes, and last the button bar object that receives pointers to all of these. The
// pointer members have no initial value in the class, so none of them may be read before its line
// here has run.
TQFRM_BasicRTF::TQFRM_BasicRTF(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(400, 300);
    FramePanel = NewPanel(this, "FramePanel");
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    FillParent(this, FramePanel);
    PNFont = NewPanel(FramePanel, "PNFont");
    PNFont->AlignMarginsHeight(TAlign::alTop, 0, 0, 0, 0, 28);
    Panel_Toolbar = NewPanel(FramePanel, "Panel_Toolbar");
    Panel_Toolbar->AlignMarginsHeight(TAlign::alTop, 0, 0, 0, 0, 66);
    RTFBorder = NewPanel(FramePanel, "RTFBorder");
    RTFBorder->SetPanelStyle(TQuarvoPanelStyle::qps_Single);
    RTFBorder->AlignMargins(TAlign::alClient, 6, 0, 9, 5);
    ControlBar1 = NewPanel(Panel_Toolbar, "ControlBar1");
    FillParent(Panel_Toolbar, ControlBar1);

    // One entry of a tool bar. Button is the address of the frame's member that receives the new
    // button; a null address marks a separator, for which Image and Hint are ignored.
    struct TButtonDef {
        TQuarvoToolButton** Button;
        const char* Name;
        int Image;
        quint16 Hint;
    };
    // Adds the entries in list order, which is thus the order on the bar. The buttons get an empty
    // click handler here, because TRichEditWithButtons is given them further down and does the
    // wiring.
    const auto fill = [](TQuarvoToolbar* Bar, std::initializer_list<TButtonDef> Defs) {
        for (const TButtonDef& def : Defs) {
            if (!def.Button) {
                TQuarvoToolButton* separator =
                    Bar->AddToolButton(0, -1, QString(), TQuarvoNotifyEvent(), TToolButtonStyle::tbsSeparator);
                separator->setObjectName(QLatin1String(def.Name));
                continue;
            }
            *def.Button = Bar->AddToolButton(0, def.Image, def.Hint, TQuarvoNotifyEvent(), TToolButtonStyle::tbsButton);
            (*def.Button)->setObjectName(QLatin1String(def.Name));
        }
    };
    ToolBar_RTF_Tools1 = new TQuarvoToolbar(ControlBar1);
    ToolBar_RTF_Tools1->setObjectName(QStringLiteral("ToolBar_RTF_Tools1"));
    ToolBar_RTF_Tools1->move(2, 2);
    fill(ToolBar_RTF_Tools1, {{&ToolButton_Bold, "ToolButton_Bold", 629, 3046},
                              {&ToolButton_Italic, "ToolButton_Italic", 630, 3047},
                              {&ToolButton_Underline, "ToolButton_Underline", 631, 3048},
                              {nullptr, "TB_Seperator1", 0, 0},
                              {&ToolButton_SubScript, "ToolButton_SubScript", 632, 3699},
                              {&ToolButton_SuperScript, "ToolButton_SuperScript", 633, 5800},
                              {nullptr, "TBSeperator2", 0, 0},
                              {&ToolButton_FontColor, "ToolButton_FontColor", 634, 5801},
                              {&ToolButton_BKColor, "ToolButton_BKColor", 635, 3161},
                              {nullptr, "TBSeperator3", 0, 0},
                              {&ToolButton_CharMap, "ToolButton_CharMap", 21, 5812}});
    ToolBar_RTF_Tools2 = new TQuarvoToolbar(ControlBar1);
    ToolBar_RTF_Tools2->setObjectName(QStringLiteral("ToolBar_RTF_Tools2"));
    // The second bar sits below the first with a gap of 2 pixels: a first bar of height 26 starts
    // at 2 and ends at 28, and this one starts at 4 + 26 = 30. The first bar must therefore be
    // filled before its height is read.
    ToolBar_RTF_Tools2->move(2, 4 + ToolBar_RTF_Tools1->height());
    fill(ToolBar_RTF_Tools2, {{&ToolButton_TextAlignLeft, "ToolButton_TextAlignLeft", 636, 5802},
                              {&ToolButton_TextAlignCenter, "ToolButton_TextAlignCenter", 637, 5803},
                              {&ToolButton_TextAlignRight, "ToolButton_TextAlignRight", 638, 5804},
                              {nullptr, "TBSeperator4", 0, 0},
                              {&ToolButton_ParagraphDot, "ToolButton_ParagraphDot", 639, 5805},
                              {&ToolButton_ParagraphNumber, "ToolButton_ParagraphNumber", 640, 5806},
                              {nullptr, "TBSeperator5", 0, 0},
                              {&ToolButton_Indent, "ToolButton_Indent", 641, 5807},
                              {&ToolButton_UnIndent, "ToolButton_UnIndent", 642, 5808}});

    cxRichEdit1 = new QTextEdit(RTFBorder);
    cxRichEdit1->setObjectName(QStringLiteral("cxRichEdit1"));
    cxRichEdit1->setAcceptRichText(true);
    QFont editFont(QStringLiteral("Tahoma"));
    // A pixel size, unlike the point size of the boxes, does not change with the screen's
    // resolution.
    editFont.setPixelSize(11);
    cxRichEdit1->setFont(editFont);
    cxRichEdit1->document()->setDefaultFont(editFont);
    cxRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxRichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FillParent(RTFBorder, cxRichEdit1);

    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPointSize(8);
    cxRichFontCB = new QFontComboBox(PNFont);
    cxRichFontCB->setObjectName(QStringLiteral("cxRichFontCB"));
    cxRichFontCB->setGeometry(6, 5, 158, 21);
    cxRichFontCB->setCurrentFont(QFont(QStringLiteral("MS Sans Serif")));
    cxRichFontCB->setFixedHeight(21);
    TComboBoxFontSIze = new QComboBox(PNFont);
    TComboBoxFontSIze->setObjectName(QStringLiteral("TComboBoxFontSIze"));
    TComboBoxFontSIze->setGeometry(172, 5, 51, 21);
    TComboBoxFontSIze->setFont(boxFont);
    TComboBoxFontSIze->setFixedSize(51, 21);
    // The font box takes what the frame gains in width; the size box stays beside it, 177 pixels from the right
    // edge (their places in the frame's 400 pixels).
    QHBoxLayout* FontRow = NewRowLayout(PNFont, QMargins(6, 5, 177, 2), 8);
    // Only the font box has a stretch factor. In a panel 400 wide it gets 400 - 6 - 177 - 8 - 51 =
    // 158 pixels, the width set above; at 500 it gets 258, while the size box keeps its fixed 51.
    FontRow->addWidget(cxRichFontCB, 1);
    FontRow->addWidget(TComboBoxFontSIze);
    setTabOrder(cxRichEdit1, TComboBoxFontSIze);

    // The three button groups are filled by position and all their entries have the same pointer
    // type, so two swapped buttons would still compile and merely act for each other.
    TSchriftArtBtn schriftArt{ToolButton_Bold, ToolButton_Italic, ToolButton_Underline, ToolButton_SubScript,
                              ToolButton_SuperScript};
    TPositionColorBtn position{ToolButton_TextAlignLeft, ToolButton_TextAlignCenter, ToolButton_TextAlignRight,
                               ToolButton_FontColor, ToolButton_BKColor};
    TFuncBtn func{ToolButton_ParagraphDot, ToolButton_ParagraphNumber, ToolButton_Indent, ToolButton_UnIndent,
                  ToolButton_CharMap};
    // Created last because it takes the finished editor, boxes and buttons. The frame owns it,
    // whereas the widgets belong to their Qt parents.
    FRichEditWithButtons = std::make_unique<TRichEditWithButtons>(schriftArt, position, func, cxRichEdit1,
                                                                  cxRichFontCB, TComboBoxFontSIze);
    // The handler captures the frame itself; that holds because the destructor releases the button
    // bar while the frame still exists.
    FRichEditWithButtons->OnChange = [this](QObject* Sender) { OnRichEditChange(Sender); };
}

// Defined here and not in the header, where TRichEditWithButtons is only declared: the unique_ptr
// needs the complete type to delete it.
TQFRM_BasicRTF::~TQFRM_BasicRTF() {
    // The button bar lets go of the editor before the editor goes.
    FRichEditWithButtons.reset();
}

// Without an object the editor is loaded with an empty string. In dialog use the content stays as
// the dialog set it and only the boxes and buttons are refreshed.
void TQFRM_BasicRTF::SetupEdits() {
    // Raised before the first change to the editor, so that a change reported during loading
    // returns at the first test of OnRichEditChange instead of being stored as a user's edit.
    FInSetup = true;
    try {
        if (!FIsDialog) RTFTextToRichEdit(FPropQuarvo ? FPropQuarvo->GetRTFText() : QString(), *cxRichEdit1);
        // Runs after loading, so that the boxes and buttons are set from the new content.
        FRichEditWithButtons->SetupEdits();
    } catch (...) {
        // If the flag stayed up after a failed load, every later edit would be dropped silently.
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

// The dialog flag stays set from here on, even when loading throws, and nothing in this class
// clears it. A later SetupEdits therefore leaves this content alone.
void TQFRM_BasicRTF::SetContentFromDialog(const QString& AContent) {
    FInSetup = true;
    FIsDialog = true;
    try {
        RTFTextToRichEdit(AContent, *cxRichEdit1);
        FRichEditWithButtons->SetupEdits();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

QString TQFRM_BasicRTF::GetContentFromDialog() const {
    return RichEditToRTFText(*cxRichEdit1);
}

void TQFRM_BasicRTF::SetContentFromFrame(const QString& AContent, const IQuarvoRichTextFormat* ParentDrawText) {
    if (!ParentDrawText) return;
    FInSetup = true;
    // The guard lowers the flag on every way out, including an exception. It stands after the null
    // test, which returns before the flag is raised.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    QFont Font(ParentDrawText->RichTextFontName());
    // Qt accepts only point sizes above zero, so a size of 0 or less becomes 1.
    Font.setPointSize(std::max(ParentDrawText->RichTextFontSize(), 1));
    Font.setBold(ParentDrawText->RichTextBold());
    Font.setItalic(ParentDrawText->RichTextItalic());
    Font.setUnderline(ParentDrawText->RichTextUnderline());
    Font.setStrikeOut(ParentDrawText->RichTextStrikeOut());
    cxRichEdit1->setCurrentFont(Font);
    cxRichEdit1->document()->setDefaultFont(Font);
    cxRichEdit1->setPlainText(AContent);
    QTextCursor Cursor(cxRichEdit1->document());
    Cursor.select(QTextCursor::Document);
    QTextBlockFormat Block;
    // Only the two bits of mask 6 count. A value of 7 gives 6 and is centred, 3 gives 2 and is
    // right-aligned, 5 gives 4 and falls to the left like 0.
    const quint16 Align = ParentDrawText->RichTextAlign() & 6;
    Block.setAlignment(Align == 6 ? Qt::AlignHCenter : Align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    // Merging changes just the properties set in Block, here the alignment, and keeps the rest of
    // each paragraph's format.
    Cursor.mergeBlockFormat(Block);
    QTextCharFormat Chars;
    Chars.setFont(Font);
    Chars.setForeground(TColorToQColor(ParentDrawText->RichTextFontColor()));
    // For a transparent element no background is set at all, so the merge below leaves the
    // background untouched.
    if (!ParentDrawText->RichTextTransparent()) Chars.setBackground(TColorToQColor(ParentDrawText->RichTextBackColor()));
    Cursor.mergeCharFormat(Chars);
    // Selecting the document left the cursor at its end with everything marked. Without this line
    // the editor would show the whole text selected and the next key typed would replace it.
    Cursor.clearSelection();
    cxRichEdit1->setTextCursor(Cursor);
}

// FInSetup is not raised here, so outside dialog use an inserted text counts as an edit like a
// typed one.
void TQFRM_BasicRTF::InsertText(const QString& Value) {
    cxRichEdit1->textCursor().insertText(Value);
}

void TQFRM_BasicRTF::OnRichEditChange(QObject*) {
    if (FInSetup || FIsDialog || !FPropQuarvo) return;
    // Stored before the change is reported, so that whoever reacts to the code already reads the
    // new text.
    FPropQuarvo->SetRTFText(RichEditToRTFText(*cxRichEdit1));
    PropertyChange(RichTextChangeCode);
    // Pending events run before the caption is refreshed. They may change which object the frame
    // shows, which is why FPropQuarvo is tested again below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // the text element lies above this folder: found by its class number
    if (TQ_Quarvo* Element = FPropQuarvo ? FPropQuarvo->GetParentClass(quint16(166)) : nullptr)
        Element->TreeViewUI_RefreshNodeName();
}

} // namespace quarvo
