/*
 * Keeps a drawing text with its options, frame and font as numbered properties and works out which
 * wording is in force. TQClass_TextOut bundles the three children; the wording lives in
 * TQClass_TextParams, where property 1 holds the stored text and child 10 the translations, which
 * take over as soon as one exists. InitProperties builds the properties and AfterInitProperties
 * then brings loaded data into line with them. Where an object sits decides its name, image, frame
 * class and clipboard target, found by asking for parents by class number.
 */
#include "primitives/TQClass_TextOut.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TextParams)
QUARVO_CLASS_IMPL(TQClass_TextFrame)
QUARVO_CLASS_IMPL(TQClass_TextOut)
QUARVO_CLASS_IMPL(TQFrame_VarTextMacro)
QUARVO_CLASS_IMPL(TQFrame_RTFVarTextMacro)
QUARVO_CLASS_IMPL(TQFrame_RTFSimpleText)

namespace {

constexpr quint16 GraphicElementarClassID = 110;
// Property 1 of a line: its style, 0 drawing nothing.
constexpr int LineStyleIdent = 1;

} // namespace

// ---- TQClass_TextParams

void TQClass_TextParams::InitProperties() {
    // While this flag is set, SetText writes property 1 alone. The default text below therefore
    // does not become a translation, and child 10, which is set up last, is not touched too early.
    FInInitStructure = true;
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetText(GetText(1008));
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    if (InitProperty<TQ_PropertyInt32>(4)) SetWordBreakBy(500);
    for (int ident = 5; ident <= 9; ++ident) InitProperty<TQ_PropertyByte>(ident);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 10);
    FInInitStructure = false;
}

void TQClass_TextParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    const QString stored = GetPVString(1);
    TQClass_LocalizeStrings* translations = Text_LocalizeStrings();
    // The raw property is tested, not Text(). Existing translations are left as they are, and an
    // empty stored text adds no entry, so Text() goes on reading property 1.
    if (translations && !stored.isEmpty() && translations->Count() == 0)
        translations->SetString(CurrentUILanguage, stored);
}

QString TQClass_TextParams::GetUserClassName() const {
    return GetText(HasAsParent(DrawVarTextClassID) ? 1142 : 1008);
}

int TQClass_TextParams::GetImageIndex() const {
    return HasAsParent(DrawVarTextClassID) ? 50 : 34;
}

TObject* TQClass_TextParams::GetFrameInfoHandler() {
    if (TQ_Quarvo* element = GetParentClass(GraphicElementarClassID)) return element;
    if (TQ_Quarvo* sitePlan = GetParentClass(SitePlanClassID)) return sitePlan;
    return inherited::GetFrameInfoHandler();
}

TQ_QuarvoClass TQClass_TextParams::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The order decides for nested parents: a variable text inside a site-plan scene gets the
    // frame without rich text, because the scene is asked for before the variable text.
    if (HasAsParent(SitePlanSceneClassID)) return TQFrame_VarTextMacro::Class();
    if (HasAsParent(DrawVarTextClassID) || HasAsParent(SectionSceneClassID)) return TQFrame_RTFVarTextMacro::Class();
    if (HasAsParent(DrawTextClassID)) return TQFrame_RTFSimpleText::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_LocalizeStrings* TQClass_TextParams::Text_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(10);
}

// Once the translations hold an entry, property 1 is no longer read here, so new wording must go
// through SetText; a write to property 1 alone would not show.
QString TQClass_TextParams::Text() const {
    const TQClass_LocalizeStrings* translations = Text_LocalizeStrings();
    if (translations && translations->Count() > 0) return translations->GetUIString(TResourceLanguage::gstr_automatic);
    return GetPVString(1);
}

void TQClass_TextParams::SetText(const QString& Value) {
    SetPVString(1, Value);
    if (FInInitStructure) return;
    if (TQClass_LocalizeStrings* translations = Text_LocalizeStrings())
        translations->SetString(CurrentUILanguage, Value);
}

QString TQClass_TextParams::PlainText() const {
    return AsRTF() ? RTFToPlainText(Text(), false) : Text();
}

// The current text supplies the formatting that the new content is put into, so AsRTF must already
// match the stored text when this is called.
void TQClass_TextParams::SetPlainText(const QString& Value) {
    SetText(AsRTF() ? RTFWithPlainText(Text(), Value) : Value);
}

QString TQClass_TextParams::UIEditText() const {
    QString text = Text();
    // Relies on the stored form with single CRs: "A\rB" becomes "A\r\nB", while a stored CR LF
    // would come out with a second LF.
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    return text;
}

void TQClass_TextParams::SetUIEditText(const QString& Value) {
    // Counts back over blanks only and stops at a line break: "A \r\n  " loses its last two blanks
    // and is stored as "A \r".
    qsizetype length = Value.size();
    while (length > 0 && Value.at(length - 1) == QLatin1Char(' ')) --length;
    QString text = Value.left(length);
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    SetText(text);
}

void TQClass_TextParams::PrepareTranslationParams(quint8 DefaultTRC, quint8& ResultTranslateLanguage,
                                                  TSVO_TransOpts& TransOptions) const {
    ResultTranslateLanguage = Translation() != 0 ? Translation() : DefaultTRC;
    // The assignment discards whatever options the caller passed in, so callers must add their own
    // afterwards. For the language, Translation 0 with DefaultTRC 3 gives 3, and Translation 2
    // gives 2.
    TransOptions = {TSVO_TransOpt::to_UseChar13};
    if (IgnoreDBBackSlash()) TransOptions.Include(TSVO_TransOpt::to_DBBackSlashTag);
    if (ReplaceDBBackSlash()) TransOptions.Include(TSVO_TransOpt::to_DBFieldCharSpace);
    if (IgnoreUnknownFields()) TransOptions.Include(TSVO_TransOpt::to_IgnoreUnknownFields);
}

// ---- TQClass_TextFrame

void TQClass_TextFrame::InitProperties() {
    inherited::InitProperties();
    const TQ_QuarvoClass line = QuarvoClassRegistry().GetQuarvoClass(LineClassID);
    for (quint8 ident = 1; ident <= 2; ++ident) {
        if (!line) {
            // Without the line class no line can be made, so a loaded child is kept under its
            // number instead of being lost; the margins below are still set up.
            TQClass_KeptQuarvoNode::TakeLoadedChild(*this, ident);
            continue;
        }
        // The style is cleared only when InitQuarvoClass reports a new line, so a loaded line
        // keeps its own style.
        if (InitQuarvoClass(line, ident))
            if (TQ_Quarvo* created = GetObjectAs<TQ_Quarvo>(ident)) created->SetPVByte(LineStyleIdent, 0);
    }
    for (int ident = 3; ident <= 6; ++ident) InitProperty<TQ_PropertyWord16>(ident);
}

QString TQClass_TextFrame::GetUserClassName() const {
    return GetText(1030);
}

// The arguments run left, top, right, bottom, but the properties are numbered top 3, bottom 4,
// left 5, right 6. All four share one type, so a swapped pair would compile unnoticed.
void TQClass_TextFrame::SetMargins(quint16 Left, quint16 Top, quint16 Right, quint16 Bottom) {
    SetLeftMargin(Left);
    SetTopMargin(Top);
    SetRightMargin(Right);
    SetBottomMargin(Bottom);
}

// ---- TQClass_TextOut

void TQClass_TextOut::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TextParams::Class(), 1, 1);
    InitQuarvoClass(TQClass_Font::Class(), 2, 2);
    InitQuarvoClass(TQClass_TextFrame::Class(), 3, 3);
}

void TQClass_TextOut::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (const TQClass_Font* font = Font()) font->CheckCyrillicProperty(TextParams(), 1);
}

QString TQClass_TextOut::GetUserClassName() const {
    return GetText(1342);
}

TQClass_Font* TQClass_TextOut::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

TQ_Quarvo* TQClass_TextOut::CopyToClipboardClass() const {
    if (TQ_Quarvo* text = GetParentClass(DrawTextClassID)) return text;
    return GetParentClass(DrawVarTextClassID);
}

void TQClass_TextOut::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    const TQ_Quarvo* element = CopyToClipboardClass();
    // The classes must be identical; an object of a derived class does not enable the paste.
    if (element && ClipboardClass && ClipboardClass == element->ClassType())
        ClipboardInfo.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
}

// The whole enclosing element is copied, not this part, which is why pasting compares with the
// element's class.
void TQClass_TextOut::CopyToClipboard() {
    if (TQ_Quarvo* element = CopyToClipboardClass()) element->CopyToClipboard();
}

void TQClass_TextOut::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !ClipClass) return;
    TQ_Quarvo* element = CopyToClipboardClass();
    // Repeats the test of GetClipboardInfo, so a call made without asking there first cannot hand
    // the element an object of another class.
    if (element && element->ClassType() == ClipClass->ClassType())
        element->ExecutePasteFromClipboard(ClipClass, InsertOption);
}

} // namespace quarvo
