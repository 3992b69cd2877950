/*
 * Gives the row definitions of a laboratory report their stored properties, display names, help
 * topics and tree nodes, and loads the sign libraries their text backgrounds use.
 * TQClass_ReportLaborLines collects TQClass_ReportLaborLine items, and LineType selects which
 * child of a line counts. The property numbers in InitProperties and those in the accessors are
 * one contract: renumbering one side alone makes an accessor miss its object. Accessors can give
 * null, so code that goes from a line to its text, background and sign tests the steps on the way.
 */
#include "reports/TQClass_ReportLaborLines.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQ_Interfaces.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"

#include <QSet>

namespace quarvo {

namespace {

// Both collections share these options and differ in the item class alone. It has to run after the
// inherited call, which could otherwise overwrite these values; options not named here keep what
// the base class set.
void FillCollectionInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass) {
    AOptions.CollectionClass = AItemClass;
    AOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    AOptions.PropsMsg = 203;
    AOptions.HintRes = 3256;
    AOptions.MinItemCount = 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// A parameter line's parameter

QUARVO_CLASS_IMPL(TQClass_ReportLaborLineParam)

void TQClass_ReportLaborLineParam::InitProperties() {
    inherited::InitProperties();
    // InitProperty answers true when the property was just created, so the default goes into a new
    // object and a stored value is not replaced by it. The other InitProperties methods here rely
    // on the same answer.
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
}

QString TQClass_ReportLaborLineParam::GetUserClassName() const {
    return GetText(6157);
}

TObject* TQClass_ReportLaborLineParam::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// Cuts at the first colon, so "AB:CL:1" gives "AB". A name without a colon and one that starts
// with it both give an empty string.
QString TQClass_ReportLaborLineParam::GetDatType() const {
    const QString name = ParameterName();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

// ParentSupports fills the element pointer, which may be used just when the call returns true. A
// line without such a parent shows the raw name, for example "AB:CL".
QString TQClass_ReportLaborLineParam::GetUIMesParamName() const {
    IQuarvoGraphicElementar* element = nullptr;
    if (ParentSupports(element)) return element->GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

// ---------------------------------------------------------------------------------------------------------------
// A text line or one caption

QUARVO_CLASS_IMPL(TQClass_ReportLaborLineText)

void TQClass_ReportLaborLineText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TextParams::Class(), 1);
    InitQuarvoClass(TQClass_Font::Class(), 2);
    // Slot 3 must exist before BackGround() can find it, which the left-to-right order of the &&
    // ensures. For a background that was already stored InitQuarvoClass returns false, so its
    // chosen outline style stays.
    if (InitQuarvoClass(TQClass_SignOutLine::Class(), 3) && BackGround() && BackGround()->OutLine())
        BackGround()->OutLine()->SetStyle(0);
}

// The check needs the font and the text with their final values, so it waits until the properties
// are set up instead of running in InitProperties.
void TQClass_ReportLaborLineText::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (const TQClass_Font* font = Font()) font->CheckCyrillicProperty(TextParams(), 1);
}

// The children are of general classes, so this object hands them the topics that fit their place
// in a report line. A missing background ends the method early; a missing font or text skips just
// its own topic.
void TQClass_ReportLaborLineText::InitHelp() {
    inherited::InitHelp();
    if (TQClass_TextParams* text = TextParams()) text->SetHelpClassID(5334);
    if (TQClass_Font* font = Font()) font->SetHelpClassID(5336);
    TQClass_SignOutLine* background = BackGround();
    if (!background) return;
    if (TQClass_GraphicSign* sign = background->Sign()) {
        sign->SetHelpClassID(5338);
        if (sign->SignDefs()) sign->SignDefs()->SetHelpClassID(5340);
        if (sign->Colors()) sign->Colors()->SetHelpClassID(5342);
    }
    if (background->OutLine()) background->OutLine()->SetHelpClassID(5344);
}

QString TQClass_ReportLaborLineText::GetUserClassName() const {
    QString text = TextParams() ? TextParams()->Text() : QString();
    // Works on a copy, so the stored text keeps its characters. They are swapped one for one
    // before the text is shortened: "A\B" becomes "A B", and the length measured against 30 does
    // not change.
    for (QChar& c : text)
        if (c == QLatin1Char('\\') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    return ShortenText(text, 30);
}

// Sign and OutLine hang directly under the text's node; the background object that holds them gets
// no node of its own, and neither does TextParams.
void TQClass_ReportLaborLineText::TreeViewUI_CreateChildNodes() {
    if (TQClass_Font* font = Font()) TreeViewUI_AddChildClass(font);
    if (TQClass_SignOutLine* background = BackGround()) {
        if (background->Sign()) TreeViewUI_AddChildClass(background->Sign());
        if (background->OutLine()) TreeViewUI_AddChildClass(background->OutLine());
    }
}

TQClass_TextParams* TQClass_ReportLaborLineText::TextParams() const {
    return GetObjectAs<TQClass_TextParams>(1);
}

TQClass_Font* TQClass_ReportLaborLineText::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

TQClass_SignOutLine* TQClass_ReportLaborLineText::BackGround() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

// ---------------------------------------------------------------------------------------------------------------
// A measurement-program line's program

QUARVO_CLASS_IMPL(TQClass_ReportLaborLineMesProg)

void TQClass_ReportLaborLineMesProg::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    // Booleans are kept in byte properties, which is why a TQ_PropertyByte is created and then
    // filled through SetPVBoolean.
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 2);
}

// The data type decides first: without it a stored program name is not shown. With "AB" and "P1"
// the result is "AB:P1".
QString TQClass_ReportLaborLineMesProg::GetUserClassName() const {
    if (DatType().isEmpty()) return GetText(3331);
    return DatType() + QLatin1Char(':') + (MesProgName().isEmpty() ? GetText(6367) : MesProgName());
}

TObject* TQClass_ReportLaborLineMesProg::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------------------------
// The captions of a caption line

QUARVO_CLASS_IMPL(TQClass_ReportLaborDynamicCaptions)

void TQClass_ReportLaborDynamicCaptions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ReportLaborLineText::Class());
}

QString TQClass_ReportLaborDynamicCaptions::GetUserClassName() const {
    return GetText(4067);
}

void TQClass_ReportLaborDynamicCaptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillCollectionInfo(CollectionOptions, TQClass_ReportLaborLineText::Class());
}

// The index is tested before At is reached, so with 3 captions 0 to 2 are looked up, while -1 and
// 3 give null. An item of another class gives null through the dynamic_cast.
TQClass_ReportLaborLineText* TQClass_ReportLaborDynamicCaptions::Caption(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_ReportLaborLineText*>(At(Index)) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// One line

QUARVO_CLASS_IMPL(TQClass_ReportLaborLine)

void TQClass_ReportLaborLine::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    // The kind is stored as the enumerator's number, for example 2 for rplb_NewPage. Reordering
    // TQReportLaborLine or inserting in its middle would give stored lines another kind.
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TQReportLaborLine::rplb_MesParam));
    // The four children are created whatever the kind is, so a later change of LineType finds its
    // child present and leaves the settings of the former kind in place.
    InitQuarvoClass(TQClass_ReportLaborLineParam::Class(), 3);
    InitQuarvoClass(TQClass_ReportLaborLineText::Class(), 4);
    InitQuarvoClass(TQClass_ReportLaborLineMesProg::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, false);
    InitQuarvoClass(TQClass_ReportLaborDynamicCaptions::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
}

// LineText is left out because it answers with its own topic 5334 and passes topics to its
// children in its own InitHelp.
void TQClass_ReportLaborLine::InitHelp() {
    inherited::InitHelp();
    if (TQClass_ReportLaborLineParam* param = LineParam()) param->SetHelpClassID(5332);
    if (TQClass_ReportLaborLineMesProg* program = LineMesProg()) program->SetHelpClassID(7085);
    if (TQClass_ReportLaborDynamicCaptions* captions = DynamicCaptions()) captions->SetHelpClassID(7111);
}

// With SortID 3, no LineName and the parameter "AB:CL" the result is "3: AB:CL". The stored byte
// is cast to the enumeration unchecked; a number outside it matches no case and leaves just "3: ".
QString TQClass_ReportLaborLine::GetUserClassName() const {
    QString name = LineName();
    if (name.isEmpty()) {
        switch (LineType()) {
        case TQReportLaborLine::rplb_MesParam:
            name = LineParam() ? LineParam()->ParameterName() : QString();
            break;
        case TQReportLaborLine::rplb_Text:
            name = LineText() ? LineText()->GetUserClassName() : QString();
            break;
        case TQReportLaborLine::rplb_NewPage:
            name = GetText(3685);
            break;
        case TQReportLaborLine::rplb_MesProg:
            name = LineMesProg() ? LineMesProg()->GetUserClassName() : QString();
            break;
        case TQReportLaborLine::rplb_DynamicCaptions:
            name = GetText(4067);
            break;
        }
    }
    return QString::number(SortID) + QStringLiteral(": ") + name;
}

void TQClass_ReportLaborLine::TreeViewUI_CreateChildNodes() {
    TQ_Quarvo* child = nullptr;
    switch (LineType()) {
    case TQReportLaborLine::rplb_MesParam:
        child = LineParam();
        break;
    case TQReportLaborLine::rplb_Text:
        child = LineText();
        break;
    case TQReportLaborLine::rplb_NewPage:
        break;
    case TQReportLaborLine::rplb_MesProg:
        child = LineMesProg();
        break;
    case TQReportLaborLine::rplb_DynamicCaptions:
        child = DynamicCaptions();
        break;
    }
    // Child is still null for a page break, for a missing object and for a kind number that no
    // case matches; the line then stays without a node below it.
    if (child) TreeViewUI_AddChildClass(child);
}

TQClass_ReportLaborLineParam* TQClass_ReportLaborLine::LineParam() const {
    return GetObjectAs<TQClass_ReportLaborLineParam>(3);
}

TQClass_ReportLaborLineText* TQClass_ReportLaborLine::LineText() const {
    return GetObjectAs<TQClass_ReportLaborLineText>(4);
}

TQClass_ReportLaborLineMesProg* TQClass_ReportLaborLine::LineMesProg() const {
    return GetObjectAs<TQClass_ReportLaborLineMesProg>(5);
}

TQClass_ReportLaborDynamicCaptions* TQClass_ReportLaborLine::DynamicCaptions() const {
    return GetObjectAs<TQClass_ReportLaborDynamicCaptions>(7);
}

// ---------------------------------------------------------------------------------------------------------------
// The lines

QUARVO_CLASS_IMPL(TQClass_ReportLaborLines)

void TQClass_ReportLaborLines::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ReportLaborLine::Class());
}

QString TQClass_ReportLaborLines::GetUserClassName() const {
    return GetText(3684);
}

void TQClass_ReportLaborLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    FillCollectionInfo(CollectionOptions, TQClass_ReportLaborLine::Class());
}

TQClass_ReportLaborLine* TQClass_ReportLaborLines::Line(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_ReportLaborLine*>(At(Index)) : nullptr;
}

// Visits the lines whatever their kind is, since a text child is created for all of them. Lines
// without a text, background, sign or sign definition are passed over.
void TQClass_ReportLaborLines::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    QSet<QString> loaded;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ReportLaborLine* line = Line(i);
        TQClass_SignOutLine* background = line && line->LineText() ? line->LineText()->BackGround() : nullptr;
        TQClass_GraphicSign* sign = background ? background->Sign() : nullptr;
        if (!sign || !sign->SignDefs()) continue;
        // The new table must be set before the duplicate test below. Otherwise the lines after the
        // first would leave the loop early and keep their old table.
        if (!AChangeDefaultTable.isEmpty()) sign->SignDefs()->SetSignTab(AChangeDefaultTable);
        const QString table = sign->SignDefs()->SignTab();
        // Names are compared in upper case, so "Signs" and "SIGNS" count as one library. A name is
        // marked before loading and the outcome is not looked at, so a failed load is not tried
        // again in this call.
        if (loaded.contains(table.toUpper())) continue;
        loaded.insert(table.toUpper());
        LoadSignLib(table, false);
    }
}

} // namespace quarvo
