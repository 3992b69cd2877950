/*
 * Builds report cells with their fixed and conditional designs, legend items, and the helpers that
 * normalize cell texts by field type. A conditional design pairs a condition with a font and a
 * background; AssignFromConditionCellDesign copies that look into a cell's own design, which
 * exists only after CellDesignNeeded has made it or it was loaded. Child objects sit at fixed
 * property numbers, so the getters look them up by number and may give null. Legend items keep
 * their macro both as a plain property and as translated strings, which the shared text helpers
 * hold in step.
 */
#include "elements/TQClass_QReportCells.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

namespace {

constexpr quint16 LinkParamsClassNumber = 583;


// A new design draws no outline.
void ClearOutlinePen(TQClass_SignOutLine* ASignOutLine) {
    if (ASignOutLine && ASignOutLine->OutLine()) ASignOutLine->OutLine()->SetPVByte(1, 0);
}

// Dots are swapped for the current date separator before parsing, so with "/" the text
// "24.12.2023" is tried as "24/12/2023". A text that does not parse comes back exactly as given,
// with its blanks and dots.
QString NormalizedDate(const QString& AText) {
    QString text = AText.trimmed();
    text.replace(QLatin1Char('.'), FormatSettings.DateSeparator);
    TDateTime date = 0;
    return TryStrToDate(text, date) ? DateToDMY(date) : AText;
}

} // namespace

// The format is compared as a whole value, not as bit flags: 4 gives a date, but 6 falls through
// to text like any other unlisted number.
TQuarvoFieldType CellFormatFieldType(quint8 AFormat) {
    switch (AFormat) {
    case 2:
        return TQuarvoFieldType::quarft_Double;
    case 4:
        return TQuarvoFieldType::quarft_Date;
    case 8:
        return TQuarvoFieldType::quarft_TimeStamp;
    default:
        return TQuarvoFieldType::quarft_Text;
    }
}

// Types without a rule here return the text unchanged, and so does a conversion that throws an
// Exception.
QString NormalizeValueByFieldType(const QString& AText, TQuarvoFieldType AFieldType) {
    try {
        switch (AFieldType) {
        case TQuarvoFieldType::quarft_Double:
            // The copy is needed because replace works in place and AText is const; "3,5" becomes
            // "3.5".
            return QString(AText).replace(QLatin1Char(','), QLatin1Char('.'));
        case TQuarvoFieldType::quarft_Date:
            return NormalizedDate(AText);
        case TQuarvoFieldType::quarft_TimeStamp: {
            // Only the part before the first blank is treated as a date. For "24.12.2023 10:15"
            // the blank is at 10, so " 10:15" is appended again untouched, with its blank.
            const int blank = int(AText.indexOf(QLatin1Char(' ')));
            if (blank < 0) return NormalizedDate(AText);
            return NormalizedDate(AText.left(blank)) + AText.mid(blank);
        }
        default:
            return AText;
        }
    } catch (const Exception&) {
        return AText;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Translated texts

QString TranslatedPropertyText(const TQ_Quarvo& AOwner, int APlainIdent, const TQClass_LocalizeStrings* AStrings) {
    // One entry is enough to make the strings win: the plain property is then not consulted, even
    // if the automatic language yields an empty text.
    if (AStrings && AStrings->Count() > 0) return AStrings->GetUIString(TResourceLanguage::gstr_automatic);
    return AOwner.GetPVString(APlainIdent);
}

void SetTranslatedPropertyText(TQ_Quarvo& AOwner, int APlainIdent, TQClass_LocalizeStrings* AStrings,
                               const QString& AValue) {
    // The plain property is written too, so that TranslatedPropertyText still finds the value when
    // there is no strings object.
    AOwner.SetPVString(APlainIdent, AValue);
    if (AStrings) AStrings->SetUIString(AValue);
}

// Carries a plain text over into a strings object that has no entries. Existing translations are
// never overwritten, and an empty plain text adds no entry.
void SeedTranslatedPropertyText(const TQ_Quarvo& AOwner, int APlainIdent, TQClass_LocalizeStrings* AStrings) {
    const QString plain = AOwner.GetPVString(APlainIdent);
    if (AStrings && !plain.isEmpty() && AStrings->Count() == 0) AStrings->SetUIString(plain);
}

// ---------------------------------------------------------------------------------------------------------------
// One conditional design

QUARVO_CLASS_IMPL(TQClass_QReportCellDesign)

void TQClass_QReportCellDesign::InitProperties() {
    inherited::InitProperties();
    // Without a LoadedQuarvo the design is new. Its pen is cleared only after the background has
    // been created, since ClearOutlinePen does nothing without an outline; a loaded design keeps
    // its stored pen.
    const bool fresh = LoadedQuarvo() == nullptr;
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(Tcdtype::tcd_recordcondition));
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, 2);
    InitQuarvoClass(TQClass_Font::Class(), 5, 1);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 6, 2);
    if (fresh) ClearOutlinePen(BackGround());
}

QString TQClass_QReportCellDesign::GetUserClassName() const {
    // An unnamed design is shown by its condition, limited to 15 characters, so a design with
    // SortID 2 appears as "2.) " and the start of that condition.
    const QString name = CellDesignName().isEmpty() ? ShortenText(Condition(), 15) : CellDesignName();
    return QString::number(SortID) + QStringLiteral(".) ") + name;
}

int TQClass_QReportCellDesign::GetHelpClassID(TQ_Quarvo*) const {
    return 771;
}

void TQClass_QReportCellDesign::InitHelp() {
    inherited::InitHelp();
    if (TQClass_Font* font = Font()) font->SetHelpClassID(854);
    TQClass_SignOutLine* background = BackGround();
    if (!background) return;
    if (TQClass_GraphicSign* sign = background->Sign()) {
        sign->SetHelpClassID(842);
        if (sign->SignDefs()) sign->SignDefs()->SetHelpClassID(844);
        if (sign->Colors()) sign->Colors()->SetHelpClassID(846);
    }
    if (background->OutLine()) background->OutLine()->SetHelpClassID(848);
}

// The sign and the outline hang directly under the design; the background that owns them gets no
// node of its own.
void TQClass_QReportCellDesign::TreeViewUI_CreateChildNodes() {
    if (TQClass_Font* font = Font()) TreeViewUI_AddChildClass(font);
    if (TQClass_SignOutLine* background = BackGround()) {
        if (background->Sign()) TreeViewUI_AddChildClass(background->Sign());
        if (background->OutLine()) TreeViewUI_AddChildClass(background->OutLine());
    }
}

TQClass_Font* TQClass_QReportCellDesign::Font() const {
    return GetObjectAs<TQClass_Font>(5);
}

TQClass_SignOutLine* TQClass_QReportCellDesign::BackGround() const {
    return GetObjectAs<TQClass_SignOutLine>(6);
}

void TQClass_QReportCellDesign::BuildCellTextParameters(TStringList& ATree) const {
    ATree.Add(QStringLiteral("CALCPARS=") + GetText(3308));
    // The leading tab indents this entry one level below CALCPARS.
    ATree.Add(QStringLiteral("\t%CELLTEXT=") + GetText(3439));
}

// ---------------------------------------------------------------------------------------------------------------
// The designs of a column

QUARVO_CLASS_IMPL(TQClass_QReportCellDesigns)

void TQClass_QReportCellDesigns::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QReportCellDesign::Class());
}

QString TQClass_QReportCellDesigns::GetUserClassName() const {
    return GetText(3442);
}

int TQClass_QReportCellDesigns::GetHelpClassID(TQ_Quarvo*) const {
    return 771;
}

void TQClass_QReportCellDesigns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QReportCellDesign::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_QReportCellDesign* TQClass_QReportCellDesigns::Design(int Index) const {
    return dynamic_cast<TQClass_QReportCellDesign*>(CollectionItemClass(Index));
}

// Collects the macro names used in record conditions, so that their fields can be queried. Designs
// with another condition type are left out, as their conditions are not evaluated as record
// conditions.
void TQClass_QReportCellDesigns::AddQueryFieldNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QReportCellDesign* design = Design(i);
            design && design->CellConditionType() == Tcdtype::tcd_recordcondition)
            ExtractMacroNamesUpper(design->Condition(), AList);
}

// A non-empty AChangeDefaultTable replaces the sign table of each design that has sign
// definitions, and this changes the design itself. With an empty one each design keeps its own
// table.
void TQClass_QReportCellDesigns::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QReportCellDesign* design = Design(i);
        TQClass_GraphicSign* sign = design && design->BackGround() ? design->BackGround()->Sign() : nullptr;
        if (!sign || !sign->SignDefs()) continue;
        if (!AChangeDefaultTable.isEmpty()) sign->SignDefs()->SetSignTab(AChangeDefaultTable);
        // Must follow SetSignTab, so that the library loaded is the one the design now refers to.
        LoadSignLib(sign->SignDefs()->SignTab(), false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The design of a cell

QUARVO_CLASS_IMPL(TQClass_GraphicCellDesign)

void TQClass_GraphicCellDesign::InitProperties() {
    inherited::InitProperties();
    const bool fresh = LoadedQuarvo() == nullptr;
    if (InitProperty<TQ_PropertyWord16>(1)) SetPVWord16(1, 0);
    InitQuarvoClass(TQClass_Font::Class(), 2);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 3);
    if (fresh) ClearOutlinePen(BackGround());
}

TQClass_Font* TQClass_GraphicCellDesign::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

TQClass_SignOutLine* TQClass_GraphicCellDesign::BackGround() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

// Copies the contents into this cell's own font and background objects. A part missing on either
// side is skipped and keeps its present look; property 1 is not touched.
void TQClass_GraphicCellDesign::AssignFromConditionCellDesign(const TQClass_QReportCellDesign& ADesign) {
    if (Font() && ADesign.Font()) Font()->AssignClass(ADesign.Font());
    if (BackGround() && ADesign.BackGround()) BackGround()->AssignClass(ADesign.BackGround());
}

// ---------------------------------------------------------------------------------------------------------------
// The cell

QUARVO_CLASS_IMPL(TQClass_QReportCell)

void TQClass_QReportCell::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TQReportCellType::rpct_Simple));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    // 3 CellDesign and 4 QLLinkParams appear only on demand
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
}

void TQClass_QReportCell::InitRuntime() {
    inherited::InitRuntime();
    HasTrueLink = false;
    TrueLinkColor = 0;
    LaborCellFlag = 0;
    RepeatDynCaption = false;
}

// These four fields are not numbered properties, so they are copied by hand here and reset in
// InitRuntime; a new run-time field belongs in both. A source of another class leaves them as they
// are.
void TQClass_QReportCell::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QReportCell*>(Source)) {
        HasTrueLink = source->HasTrueLink;
        TrueLinkColor = source->TrueLinkColor;
        LaborCellFlag = source->LaborCellFlag;
        RepeatDynCaption = source->RepeatDynCaption;
    }
}

TQClass_GraphicCellDesign* TQClass_QReportCell::CellDesign() const {
    return GetObjectAs<TQClass_GraphicCellDesign>(3);
}

// Creates the design at the first request and returns the same object afterwards, so cells without
// a special look carry no design.
TQClass_GraphicCellDesign* TQClass_QReportCell::CellDesignNeeded() {
    if (!CellDesign()) InitQuarvoClass(TQClass_GraphicCellDesign::Class(), 3);
    return CellDesign();
}

TQ_Quarvo* TQClass_QReportCell::QLLinkParams() const {
    return dynamic_cast<TQ_Quarvo*>(GetObject(4));
}

TQ_Quarvo* TQClass_QReportCell::QLLinkParamsNeeded() {
    // The class is found by its number in the registry, so its type is not needed here. If no
    // class is registered under that number, nothing is created and the result is null.
    if (!QLLinkParams())
        if (TQ_QuarvoClass cls = GetQuarvoClass(LinkParamsClassNumber)) InitQuarvoClass(cls, 4);
    return QLLinkParams();
}

void TQClass_QReportCell::RemoveQLLinkParams() {
    FreeObject(4);
}

// The project is the first six characters of the cell text: "ABC123XY" gives project "ABC123" and
// object "ABC123XY". The text "DATABASE", in any letter case, would be cut to "DATABA" and
// therefore gets the fixed project "DBDEF".
void TQClass_QReportCell::GetDocumentLink(QString& AProjectID, QString& AObjectID) const {
    AObjectID = CellText();
    AProjectID = AObjectID.left(6);
    if (SameText(AObjectID, QStringLiteral("DATABASE"))) AProjectID = QStringLiteral("DBDEF");
}

// ---------------------------------------------------------------------------------------------------------------
// The legend text of a series

QUARVO_CLASS_IMPL(TQClass_LegendMacro)

void TQClass_LegendMacro::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 0);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3, 1);
}

// Seeding waits until here because it needs both the plain macro and the strings object, which
// InitProperties sets up.
void TQClass_LegendMacro::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 1, GetObjectAs<TQClass_LocalizeStrings>(3));
}

QString TQClass_LegendMacro::GetUserClassName() const {
    return QString::number(SortID) + QStringLiteral(": ") + ShortenText(Macro(), 15);
}

// The help topic depends on where the legend is used. The tests run in order, so an item with both
// 313 and 379 among its parents gets 2780.
int TQClass_LegendMacro::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    if (HasAsParent(quint16(313))) return 2780;
    if (HasAsParent(quint16(379))) return 2782;
    if (HasAsParent(quint16(131))) return 4273;
    return inherited::GetHelpClassID(ReferenzType);
}

QString TQClass_LegendMacro::Macro() const {
    return TranslatedPropertyText(*this, 1, GetObjectAs<TQClass_LocalizeStrings>(3));
}

void TQClass_LegendMacro::SetMacro(const QString& Value) {
    SetTranslatedPropertyText(*this, 1, GetObjectAs<TQClass_LocalizeStrings>(3), Value);
}

} // namespace quarvo
