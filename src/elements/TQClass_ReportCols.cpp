/*
 * Defines the columns of a report, their header, content and legend settings, and the layout that
 * frames the cells. Each column holds its text, parameters, font, conditional designs, portal
 * links and legend as numbered sub-objects, which the accessors fetch by number and which callers
 * test for null. When a report is drawn, a cell is handed to its column, which picks the design
 * from the cell text and the record and then works out the portal link. The column collection
 * keeps at least one column after loading, sums widths, gathers the field names a query needs and
 * checks references between columns for cycles. Titles and legend texts exist twice, as a plain
 * property and as a translation list, and both are read and written through the shared
 * translated-text helpers.
 */
#include "elements/TQClass_ReportCols.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_QReportCells.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// The report definition, reached by number: property 1 the report type (0 basic), property 5 the calculated kind
// (8 the main grain report).
constexpr quint16 ReportClassNumber = 249;
constexpr int ReportTypeIdent = 1;
constexpr int CalcReportTypeIdent = 5;
constexpr quint8 BasicReport = 0;
// Property 5 of the report is consulted only when property 1 has this value; the grain main report
// is recognised by the pair 1 and 8, not by the 8 alone.
constexpr quint8 CalculatedReport = 1;
constexpr quint8 GrainMainReport = 8;

// The image handed out together with a hint when a column reference is refused; -1 stands for no
// image.
constexpr int RefusedImageIndex = 420;

// The result can be null for an object that has no report above it, so callers test it before
// reading a property.
const TQ_Quarvo* OwningReport(const TQ_Quarvo& AObject) {
    return AObject.GetParentClass(ReportClassNumber);
}

// An object without an owning report counts as not basic, which keeps nodes meant for basic
// reports hidden there.
bool IsBasicReport(const TQ_Quarvo& AObject) {
    const TQ_Quarvo* report = OwningReport(AObject);
    return report && report->GetPVByte(ReportTypeIdent) == BasicReport;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Header text

QUARVO_CLASS_IMPL(TQClass_ReportColHeaderText)

void TQClass_ReportColHeaderText::InitProperties() {
    // Only the translation lists live here, 1 for the plain title and 2 for the RTF title. The
    // untranslated titles are properties 6 and 12 of the column parameters, so the two objects
    // have to be kept in step.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 1);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
}

QString TQClass_ReportColHeaderText::GetUserClassName() const {
    return GetText(3593);
}

int TQClass_ReportColHeaderText::GetHelpClassID(TQ_Quarvo*) const {
    return 8725;
}

void TQClass_ReportColHeaderText::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Whatever the caller had filled in is replaced by a default-constructed value, regardless of
    // the class asked about.
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_ReportColHeaderText::TreeViewUI_CreateChildNodes() {
    IQuarvoReportColParams* params = nullptr;
    // The parent decides which title is in use, and only that title's translation list becomes a
    // node. When no parent offers the interface, the plain title list is shown; the order of the
    // test also keeps the null pointer from being used.
    const bool rtf = ParentSupports(params) && params->GetUseRTFColumnTitle();
    if (TQClass_LocalizeStrings* strings = rtf ? TitleRTF_LocalizeStrings() : Title_LocalizeStrings())
        TreeViewUI_AddChildClass(strings);
}

TQClass_LocalizeStrings* TQClass_ReportColHeaderText::Title_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(1);
}

TQClass_LocalizeStrings* TQClass_ReportColHeaderText::TitleRTF_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Content options

QUARVO_CLASS_IMPL(TQClass_ReportColContentOptions)

QString TQClass_ReportColContentOptions::GetUserClassName() const {
    return GetText(1367);
}

int TQClass_ReportColContentOptions::GetHelpClassID(TQ_Quarvo*) const {
    return 10887;
}

// ---------------------------------------------------------------------------------------------------------------
// Column parameters

QUARVO_CLASS_IMPL(TQClass_ReportColParams)

TQClass_ReportColParams::~TQClass_ReportColParams() = default;

void TQClass_ReportColParams::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty answers true, so a property for which it answers
    // false is left as it is. The numbers identify the properties throughout this code: 6 and 12,
    // for example, are also passed to the translation helpers and to the font check of the column.
    if (InitProperty<TQ_PropertyWord16>(1)) SetPVWord16(1, 400);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 0);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, 0);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
    if (InitProperty<TQ_PropertyByte>(7)) SetPVByte(7, 0);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, true);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, false);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVBoolean(10, true);
    if (InitProperty<TQ_PropertyByte>(11)) SetPVBoolean(11, false);
    if (InitProperty<TQ_PropertyString>(12)) SetPVString(12, QString());
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, false);
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
    if (InitProperty<TQ_PropertyByte>(15)) SetPVBoolean(15, true);
    if (InitProperty<TQ_PropertyWord16>(16)) SetPVWord16(16, 80);
    if (InitProperty<TQ_PropertyByte>(17)) SetPVByte(17, quint8(TReportColumnType::rpcolt_Text));
    if (InitProperty<TQ_PropertyByte>(18)) SetPVByte(18, quint8(TGraphPictureType::gpt_adc));
    if (InitProperty<TQ_PropertyString>(19)) SetPVString(19, QString());
    InitQuarvoClass(TQClass_PictureBarCodeOptions::Class(), 20);
    if (InitProperty<TQ_PropertyByte>(21)) SetPVBoolean(21, false);
    if (InitProperty<TQ_PropertyWord16>(22)) SetPVWord16(22, 0);
    if (InitProperty<TQ_PropertyByte>(23)) SetPVBoolean(23, false);
    InitQuarvoClass(TQClass_ReportColHeaderText::Class(), 24);
}

// Sets up the state that is not held in numbered properties. The content options are owned by this
// object and created here, so the tree code can use them without a null test only once this has
// run.
void TQClass_ReportColParams::InitRuntime() {
    inherited::InitRuntime();
    FReportColContentOptions = CreateRuntime<TQClass_ReportColContentOptions>(this);
    ColumnWidthDynamic = 0;
    TitleTranslated = false;
    TranslatedTitle.clear();
    IsEmptyColumn = false;
}

void TQClass_ReportColParams::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The seeding needs both the plain titles and the header object, so it waits until the
    // properties have been set up. Each plain title must go with its own list: 6 with the plain
    // one, 12 with the RTF one.
    if (TQClass_ReportColHeaderText* header = ReportColHeaderText()) {
        SeedTranslatedPropertyText(*this, 6, header->Title_LocalizeStrings());
        SeedTranslatedPropertyText(*this, 12, header->TitleRTF_LocalizeStrings());
    }
}

// Carries over the title translation, the empty mark and the dynamic width. A source of another
// class leaves these four fields untouched, and the content options object is not taken over from
// the source.
void TQClass_ReportColParams::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_ReportColParams*>(Source)) {
        TitleTranslated = source->TitleTranslated;
        TranslatedTitle = source->TranslatedTitle;
        IsEmptyColumn = source->IsEmptyColumn;
        ColumnWidthDynamic = source->ColumnWidthDynamic;
    }
}

QString TQClass_ReportColParams::GetUserClassName() const {
    return GetText(1579);
}

void TQClass_ReportColParams::TreeViewUI_CreateChildNodes() {
    // Content options belong to text columns and bar code options to bar code pictures; a column
    // with a different picture type gets no child node here.
    if (ReportColumnType() == TReportColumnType::rpcolt_Text) {
        TreeViewUI_AddChildClass(FReportColContentOptions.get());
    } else if (PictureType() == TGraphPictureType::gpt_BarCode) {
        if (TQClass_PictureBarCodeOptions* options = PictureBarCodeOptions()) TreeViewUI_AddChildClass(options);
    }
}

// GetFinalTitle prefers a translated title over the stored one. Without the reset, a title
// computed from the former text would go on being shown after the edit.
void TQClass_ReportColParams::SetRTFText(const QString& Value) {
    SetColumnTitleRTF(Value);
    ResetTitleTranslation();
}

QString TQClass_ReportColParams::ColumnTitle() const {
    const TQClass_ReportColHeaderText* header = ReportColHeaderText();
    // A missing header object is passed on as a null list, in which case the helper has only the
    // plain property 6 to work with.
    return TranslatedPropertyText(*this, 6, header ? header->Title_LocalizeStrings() : nullptr);
}

// Does not touch TranslatedTitle. While TitleTranslated is set, GetFinalTitle keeps returning the
// earlier translation until ResetTitleTranslation is called.
void TQClass_ReportColParams::SetColumnTitle(const QString& Value) {
    TQClass_ReportColHeaderText* header = ReportColHeaderText();
    SetTranslatedPropertyText(*this, 6, header ? header->Title_LocalizeStrings() : nullptr, Value);
}

QString TQClass_ReportColParams::ColumnTitleRTF() const {
    const TQClass_ReportColHeaderText* header = ReportColHeaderText();
    return TranslatedPropertyText(*this, 12, header ? header->TitleRTF_LocalizeStrings() : nullptr);
}

void TQClass_ReportColParams::SetColumnTitleRTF(const QString& Value) {
    TQClass_ReportColHeaderText* header = ReportColHeaderText();
    SetTranslatedPropertyText(*this, 12, header ? header->TitleRTF_LocalizeStrings() : nullptr, Value);
}

TQClass_PictureBarCodeOptions* TQClass_ReportColParams::PictureBarCodeOptions() const {
    return GetObjectAs<TQClass_PictureBarCodeOptions>(20);
}

TQClass_ReportColHeaderText* TQClass_ReportColParams::ReportColHeaderText() const {
    return GetObjectAs<TQClass_ReportColHeaderText>(24);
}

// The title to draw. A translated title wins over both stored forms, even when it is empty,
// because the flag decides and not the text; otherwise the RTF switch chooses between the two.
QString TQClass_ReportColParams::GetFinalTitle() const {
    if (TitleTranslated) return TranslatedTitle;
    return UseRTFColumnTitle() ? ColumnTitleRTF() : ColumnTitle();
}

// Flag and text are cleared together, so GetFinalTitle falls back to the stored title and no stale
// text stays behind.
void TQClass_ReportColParams::ResetTitleTranslation() {
    TitleTranslated = false;
    TranslatedTitle.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Legend text

QUARVO_CLASS_IMPL(TQClass_ReportColLegendText)

void TQClass_ReportColLegendText::InitProperties() {
    inherited::InitProperties();
    // Property 2 is the plain legend text and object 3 its translations; LegendText, SetLegendText
    // and the seeding must use this same pair.
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 3, 1);
}

void TQClass_ReportColLegendText::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 2, GetObjectAs<TQClass_LocalizeStrings>(3));
}

QString TQClass_ReportColLegendText::GetUserClassName() const {
    return GetText(3597);
}

int TQClass_ReportColLegendText::GetHelpClassID(TQ_Quarvo*) const {
    return 10442;
}

QString TQClass_ReportColLegendText::LegendText() const {
    return TranslatedPropertyText(*this, 2, GetObjectAs<TQClass_LocalizeStrings>(3));
}

void TQClass_ReportColLegendText::SetLegendText(const QString& Value) {
    SetTranslatedPropertyText(*this, 2, GetObjectAs<TQClass_LocalizeStrings>(3), Value);
}

// ---------------------------------------------------------------------------------------------------------------
// One column

QUARVO_CLASS_IMPL(TQClass_ReportCol)

TQClass_ReportCol::~TQClass_ReportCol() = default;

void TQClass_ReportCol::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TextParams::Class(), 1);
    InitQuarvoClass(TQClass_ReportColParams::Class(), 2);
    InitQuarvoClass(TQClass_Font::Class(), 3);
    InitQuarvoClass(TQClass_QReportCellDesigns::Class(), 4);
    InitQuarvoClass(TQClass_QLConditionLinks::Class(), 5);
    InitQuarvoClass(TQClass_ReportColLegendText::Class(), 6);
}

void TQClass_ReportCol::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TQClass_Font* font = Font();
    // The check is made by the font, so a column without one skips it. It covers the three plain
    // texts of a column: the cell text (1 of the text parameters), the title (6) and the RTF title
    // (12).
    if (!font) return;
    font->CheckCyrillicProperty(TextParams(), 1);
    font->CheckCyrillicProperty(ColParams(), 6);
    font->CheckCyrillicProperty(ColParams(), 12);
}

// Gives the sub-objects help topics that fit their use inside a column. Each of them is tested for
// null first, and the bar code options are reached through the column parameters.
void TQClass_ReportCol::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(763);
    if (TQClass_Font* font = Font()) font->SetHelpClassID(767);
    if (TQClass_ReportColParams* params = ColParams()) {
        params->SetHelpClassID(765);
        if (TQClass_PictureBarCodeOptions* options = params->PictureBarCodeOptions()) options->SetHelpClassID(10889);
    }
    if (TQClass_QReportCellDesigns* designs = CellDesigns()) designs->SetHelpClassID(769);
}

// Builds the tree caption from the sort position and a name, such as "3: Result" for a column
// named Result at position 3. Without a column name, or without parameters, the cell text
// shortened by ShortenText with a limit of 40 takes its place.
QString TQClass_ReportCol::GetUserClassName() const {
    const TQClass_ReportColParams* params = ColParams();
    const QString name = params && !params->ColumnName().isEmpty() ? params->ColumnName() : ShortenText(CellText(), 40);
    return QString::number(SortID) + QStringLiteral(": ") + name;
}

QString TQClass_ReportCol::GetClipboardName() const {
    return GetText(3596);
}

// The order of the calls is the order of the nodes. Font, conditional designs and legend appear
// only for a text column, the legend moreover only in a basic report, and the links only while the
// portal is enabled.
void TQClass_ReportCol::TreeViewUI_CreateChildNodes() {
    const bool text = IsTextColumn();
    if (text && TextParams() && TextParams()->Text_LocalizeStrings())
        TreeViewUI_AddChildClass(TextParams()->Text_LocalizeStrings());
    TQClass_ReportColParams* params = ColParams();
    // The header texts are left out while compare information is present, although the parameters
    // node that follows is still added.
    if (params && params->ReportColHeaderText() && !Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(params->ReportColHeaderText());
    if (params) TreeViewUI_AddChildClass(params);
    if (text) {
        if (Font()) TreeViewUI_AddChildClass(Font());
        if (CellDesigns()) TreeViewUI_AddChildClass(CellDesigns());
        if (ReportColLegendText() && IsBasicReport(*this)) TreeViewUI_AddChildClass(ReportColLegendText());
    }
    if (TQ_Quarvo* links = ConditionLinks(); links && PortalEnabled()) TreeViewUI_AddChildClass(links);
}

TQClass_TextParams* TQClass_ReportCol::TextParams() const {
    return GetObjectAs<TQClass_TextParams>(1);
}

TQClass_ReportColParams* TQClass_ReportCol::ColParams() const {
    return GetObjectAs<TQClass_ReportColParams>(2);
}

TQClass_Font* TQClass_ReportCol::Font() const {
    return GetObjectAs<TQClass_Font>(3);
}

TQClass_QReportCellDesigns* TQClass_ReportCol::CellDesigns() const {
    return GetObjectAs<TQClass_QReportCellDesigns>(4);
}

TQClass_QLConditionLinks* TQClass_ReportCol::ConditionLinks() const {
    return GetObjectAs<TQClass_QLConditionLinks>(5);
}

TQClass_ReportColLegendText* TQClass_ReportCol::ReportColLegendText() const {
    return GetObjectAs<TQClass_ReportColLegendText>(6);
}

QString TQClass_ReportCol::CellText() const {
    return TextParams() ? TextParams()->Text() : QString();
}

void TQClass_ReportCol::SetCellText(const QString& Value) {
    if (TextParams()) TextParams()->SetText(Value);
}

// A column without parameters counts as a text column, so it still shows its text-related nodes.
bool TQClass_ReportCol::IsTextColumn() const {
    return !ColParams() || ColParams()->ReportColumnType() == TReportColumnType::rpcolt_Text;
}

// The answer comes from the nearest context that offers the graphic interface; when there is none
// the portal counts as disabled, and the column then neither computes links nor asks for their
// field names.
bool TQClass_ReportCol::PortalEnabled() const {
    IQuarvoGraphic* graphic = nullptr;
    return ParentSupports(graphic) && graphic->GetPortalEnabled();
}

namespace {

// The cell's own design object is created only at this point, so cells for which no design applies
// need not carry one.
void ApplyDesign(TQClass_QReportCell& ACell, const TQClass_QReportCellDesign& ADesign) {
    ACell.CellDesignNeeded()->AssignFromConditionCellDesign(ADesign);
}

// Tells whether one design applies to the cell. A record condition looks at the fields of the
// record, a result condition at the text already in the cell, so CellText must be filled in before
// this is asked.
bool DesignHolds(const TQClass_QReportCellDesign& ADesign, const TQClass_QReportCell& ACell,
                 const TQClass_Record* ARecord, const TQClass_TableStructure* ATableStructure, bool AKeepNumericNull) {
    const QString condition = ADesign.Condition();
    // A design without a condition does not count as fulfilled; otherwise an unfinished entry at
    // the top of the list would win over those below it.
    if (condition.isEmpty()) return false;
    try {
        switch (ADesign.CellConditionType()) {
        case Tcdtype::tcd_recordcondition: {
            // Required by the call but not looked at afterwards: the returned result alone
            // decides, whether or not a field was missing.
            bool missing = false;
            return EvaluateRecordCondition(condition, ARecord, ATableStructure ? ATableStructure->GetFieldDefs() : nullptr,
                                           AKeepNumericNull, missing, QLatin1Char('%'), QLatin1Char('_'));
        }
        case Tcdtype::tcd_resultcondition: {
            // The text is normalised to the design's field type before comparing. With cell text
            // format 2, a number, the cell text "1,5" is compared as "1.5".
            const TQuarvoFieldType type = ADesign.CellFieldType();
            return EvaluateValueCondition(NormalizeValueByFieldType(ACell.CellText(), type), condition, type,
                                          AKeepNumericNull, QLatin1Char('%'), QLatin1Char('_'));
        }
        // Confidence designs end up here and so do not win in the normal pass;
        // CalculateCellConfidence applies them separately.
        default:
            return false;
        }
    } catch (const std::exception&) {
        // A condition that raises a standard exception is treated as not fulfilled, so the loop in
        // the caller moves on to the next design and the report continues.
        return false;
    }
}

} // namespace

// Styles one cell and then determines its link. If no design holds, the design the cell already
// had stays as it was. AObject may be null or of another class; the cast then yields null and the
// link is computed without an object.
void TQClass_ReportCol::CalculateCellDesignAndURL(TQClass_QReportCell& ACell, TQ_Quarvo* AObject,
                                                  TQClass_Record* ARecord, TQClass_TableStructure* ATableStructure,
                                                  bool AKeepNumericNull) const {
    if (const TQClass_QReportCellDesigns* designs = CellDesigns()) {
        for (int i = 0; i < designs->Count(); ++i) {
            const TQClass_QReportCellDesign* design = designs->Design(i);
            if (design && DesignHolds(*design, ACell, ARecord, ATableStructure, AKeepNumericNull)) {
                ApplyDesign(ACell, *design);
                // Order decides: with designs "> 5" and "> 3" in that order, a cell text of 7
                // fulfils both but takes only the first. Reordering the list therefore changes the
                // look of a report.
                break;
            }
        }
    }
    // CalculateCellLink sets these fields only when it succeeds and leaves them alone on its early
    // returns, so a reused cell would keep its former link mark without this reset.
    ACell.HasTrueLink = false;
    ACell.TrueLinkColor = 0;
    CalculateCellLink(ACell, dynamic_cast<TQClass_QuarvoObject*>(AObject), ARecord, ATableStructure);
}

// Searches the link conditions with the cell text and the record, then fills the cell's link
// parameters from the link found. It relies on the caller having cleared HasTrueLink and
// TrueLinkColor.
void TQClass_ReportCol::CalculateCellLink(TQClass_QReportCell& ACell, TQClass_QuarvoObject* AObject,
                                          TQClass_Record* ARecord, TQClass_TableStructure* ATableStructure) const {
    const TQClass_QLConditionLinks* links = ConditionLinks();
    if (!links || !PortalEnabled()) return;
    const TQClass_QLConditionLink* condition = links->FindTrueCondition(ACell.CellText(), ARecord, ATableStructure, 0);
    TQClass_QLLink* link = condition ? condition->QLLink() : nullptr;
    if (!link) return;
    // The parameters object is created before it is known whether the link can be resolved, since
    // GetLinkParams writes into it. It can be null when its class is not registered, which leads
    // to the same branch as a failed link.
    auto* params = dynamic_cast<TQClass_QLLinkParams*>(ACell.QLLinkParamsNeeded());
    const QString objectID = AObject ? AObject->Params()->INVID() : QString();
    if (params && link->GetLinkParams(*params, objectID, AObject, ARecord, ATableStructure)) {
        ACell.HasTrueLink = true;
        ACell.TrueLinkColor = TColor(condition->FontColor());
    } else {
        // Takes back the object requested above, so that a cell without a usable link does not
        // carry half-filled parameters.
        ACell.RemoveQLLinkParams();
    }
}

// Applies the first confidence design without evaluating its condition text; deciding that the
// cell deserves it is up to the caller. Called after CalculateCellDesignAndURL, it replaces the
// font and background chosen there.
void TQClass_ReportCol::CalculateCellConfidence(TQClass_QReportCell& ACell) const {
    const TQClass_QReportCellDesigns* designs = CellDesigns();
    if (!designs) return;
    for (int i = 0; i < designs->Count(); ++i) {
        const TQClass_QReportCellDesign* design = designs->Design(i);
        if (design && design->CellConditionType() == Tcdtype::tcd_ConfidenceCondition) {
            ApplyDesign(ACell, *design);
            return;
        }
    }
}

// Takes ownership of the field definition; the one held before is destroyed, and passing null
// simply drops it.
void TQClass_ReportCol::SetAutoColField(std::unique_ptr<TQClass_FieldDef> Value) {
    FAutoColField = std::move(Value);
}

// ---------------------------------------------------------------------------------------------------------------
// The columns

QUARVO_CLASS_IMPL(TQClass_ReportCols)

void TQClass_ReportCols::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ReportCol::Class());
}

void TQClass_ReportCols::AfterInitProperties() {
    inherited::AfterInitProperties();
    CheckAfterInit();
}

QString TQClass_ReportCols::GetUserClassName() const {
    return GetText(3224);
}

void TQClass_ReportCols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ReportCol::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3225;
    // Matches CheckAfterInit, which adds a column when the collection is empty.
    CollectionOptions.MinItemCount = 1;
}

// Gives null when the item is not a report column, which is why the loops in this class test each
// result before using it.
TQClass_ReportCol* TQClass_ReportCols::Column(int Index) const {
    return dynamic_cast<TQClass_ReportCol*>(CollectionItemClass(Index));
}

// Ensures that a report has something to show: an empty collection receives one column with the
// text "$DEPTH$", width 200 in place of the default 400, and a numbered title.
void TQClass_ReportCols::CheckAfterInit() {
    if (Count() == 0) {
        auto* column = AddClassToCollection<TQClass_ReportCol>();
        column->SetCellText(QStringLiteral("$DEPTH$"));
        if (TQClass_ReportColParams* params = column->ColParams()) {
            params->SetColumnWidth(200);
            params->SetColumnTitle(GetText(3596) + QStringLiteral(" 1"));
        }
    }
    // Runs after the possible insertion so that the new column is numbered as well; the column
    // captions in the tree are built from these numbers.
    SetSortIDsByOrder();
}

namespace {

// Shared loop of the two width sums; the passed function picks the stored or the dynamic width of
// a column.
template <class Width>
int SumWidths(const TQClass_ReportCols& AColumns, int AColumnCount, Width AWidth) {
    // A count of zero, a negative one or one beyond the end means the whole collection: with three
    // columns, 0 and 5 both give 3, while 2 stays 2.
    const int count = AColumnCount <= 0 || AColumnCount > AColumns.Count() ? AColumns.Count() : AColumnCount;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const TQClass_ReportCol* column = AColumns.Column(i);
        const TQClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        // Empty columns add no width but still use up a place in the count. With widths 200, 400
        // (empty) and 80, a count of 2 gives 200 and a count of 3 gives 280.
        if (params && !params->IsEmptyColumn) sum += AWidth(*params);
    }
    return sum;
}

} // namespace

int TQClass_ReportCols::GetSumColWidth(int AColumnCount) const {
    return SumWidths(*this, AColumnCount, [](const TQClass_ReportColParams& P) { return int(P.ColumnWidth()); });
}

int TQClass_ReportCols::GetSumColWidthDynamic(int AColumnCount) const {
    return SumWidths(*this, AColumnCount, [](const TQClass_ReportColParams& P) { return P.ColumnWidthDynamic; });
}

// Adds the complete cell texts, macros and surrounding text alike; GetUsedDatTypes, by contrast,
// extracts only the macro prefixes.
void TQClass_ReportCols::GetColTextMacros(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ReportCol* column = Column(i)) AList.Add(column->CellText());
}

void TQClass_ReportCols::GetUsedDatTypes(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_ReportCol* column = Column(i)) ExtractMacroPrefixes(column->CellText(), AList);
}

// Gathers the names from three sources per column: the cell text, the record conditions of the
// designs and the link conditions. A new kind of condition that reads record fields has to be
// added here too, or its fields are not requested.
void TQClass_ReportCols::AddQueryFieldNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ReportCol* column = Column(i);
        if (!column) continue;
        ExtractMacroNamesUpper(column->CellText(), AList);
        if (const TQClass_QReportCellDesigns* designs = column->CellDesigns()) designs->AddQueryFieldNames(AList);
        // Follows the same portal test as CalculateCellLink, so link fields are requested only
        // where links will be computed.
        if (const TQClass_QLConditionLinks* links = column->ConditionLinks(); links && column->PortalEnabled())
            links->AddQueryFieldNames(AList);
    }
}

// True only if there is at least one column and each has the option switched on; a single column
// without parameters is enough to make it false.
bool TQClass_ReportCols::RemoveDuplicateEntrysOnAllCols() const {
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ReportCol* column = Column(i);
        if (!column || !column->ColParams() || !column->ColParams()->RemoveDuplicateEntrys()) return false;
    }
    return true;
}

void TQClass_ReportCols::DisableDuplicateEntrysOnAllCols() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ReportCol* column = Column(i); column && column->ColParams())
            column->ColParams()->SetRemoveDuplicateEntrys(false);
}

// Gives each column fresh, empty containers for footer values and results, discarding those of an
// earlier run. It has to come before values are collected, and ReleaseFootersCalculation ends the
// cycle.
void TQClass_ReportCols::PrepareFootersCalculation() {
    for (int i = 0; i < Count(); ++i) {
        TQClass_ReportCol* column = Column(i);
        if (!column) continue;
        column->FFooterValues = std::make_unique<TQD_ValueArray>();
        column->FFooterResults = std::make_unique<TSummaryStatisticResults>();
        column->FFooterResults->StatisticOptions = {TSummaryStatisticOption::tsumsto_alphastatistic,
                                                    TSummaryStatisticOption::tsumsto_confidence_gost};
    }
}

// Frees the containers of each column, so pointers or references into them must not be used
// afterwards. Calling it twice does no harm, as resetting an empty pointer has no effect.
void TQClass_ReportCols::ReleaseFootersCalculation() {
    for (int i = 0; i < Count(); ++i) {
        if (TQClass_ReportCol* column = Column(i)) {
            column->FFooterValues.reset();
            column->FFooterResults.reset();
        }
    }
}

void TQClass_ReportCols::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ReportCol* column = Column(i); column && column->CellDesigns())
            column->CellDesigns()->LoadSgnSymTabs(AChangeDefaultTable);
}

void TQClass_ReportCols::ResetTitleTranslation() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ReportCol* column = Column(i); column && column->ColParams())
            column->ColParams()->ResetTitleTranslation();
}

// Follows the chain of references from one column until it ends or returns to an index already
// seen. If column 0 points to 2 and 2 to 0, the list is {0, 2} when 0 comes up again, giving true;
// if 0 points to 1 and 1 has the switch off, the result is false. A loop further along, such as 0
// to 1 to 2 to 1, counts as well.
bool TQClass_ReportCols::HasLineReferenceCycle(int AColumnIndex) const {
    const TQClass_ReportCol* column = Column(AColumnIndex);
    const TQClass_ReportColParams* params = column ? column->ColParams() : nullptr;
    if (!params || !params->UseLineFromOtherColumn()) return false;
    std::vector<int> visited{AColumnIndex};
    while (true) {
        const int next = params->LineFromOtherColumn();
        // Comparing with the whole list, and not just with the start, is what ends the walk for
        // loops that do not include the starting column.
        if (std::find(visited.begin(), visited.end(), next) != visited.end()) return true;
        visited.push_back(next);
        const TQClass_ReportCol* target = Column(next);
        params = target ? target->ColParams() : nullptr;
        if (!params || !params->UseLineFromOtherColumn()) return false;
    }
}

// Tries out a reference by writing it into the column for a moment, running the cycle check and
// restoring the old value. The column is thus unchanged on return, but must not be read by others
// meanwhile. A refusal supplies an image and a hint, except for a column without parameters, which
// gives false with neither.
bool TQClass_ReportCols::CanUseLineFromOtherColumn(TQClass_ReportCol& AColumn, int ANewValue, int& AImageIndex,
                                                   QString& AHintMessage) const {
    AImageIndex = -1;
    AHintMessage.clear();
    TQClass_ReportColParams* params = AColumn.ColParams();
    const int own = IndexOf(&AColumn);
    if (!params) return false;
    const quint16 oldValue = params->LineFromOtherColumn();
    const auto refuse = [&](quint16 AText) {
        AImageIndex = RefusedImageIndex;
        AHintMessage = GetText(AText);
        return false;
    };
    bool result = true;
    try {
        // The cheap tests come first. The range test also protects the cast to quint16 below,
        // which would otherwise turn -1 into 65535.
        if (ANewValue == own) {
            result = refuse(10488);
        } else if (ANewValue < 0 || ANewValue >= Count()) {
            result = refuse(1339);
        } else {
            params->SetLineFromOtherColumn(quint16(ANewValue));
            // Only columns with the switch on are followed, so the trial value matters to this
            // check only if the column itself uses the line of another one.
            if (HasLineReferenceCycle(own)) result = refuse(10489);
        }
    } catch (...) {
        // The old value has to return on this path too; otherwise an exception would leave the
        // trial reference stored in the column.
        params->SetLineFromOtherColumn(oldValue);
        throw;
    }
    params->SetLineFromOtherColumn(oldValue);
    return result;
}

bool TQClass_ReportCols::CanUseLineFromOtherColumn(TQClass_ReportCol& AColumn, int ANewValue) const {
    int image = -1;
    QString hint;
    return CanUseLineFromOtherColumn(AColumn, ANewValue, image, hint);
}

// Decides for the report as a whole: at least one column must use the line of another, and a cycle
// starting from any column switches the feature off for them all, even for columns with valid
// references.
bool TQClass_ReportCols::DoReportLineFromOtherColumn() const {
    bool any = false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_ReportCol* column = Column(i);
        if (column && column->ColParams() && column->ColParams()->UseLineFromOtherColumn()) any = true;
        if (HasLineReferenceCycle(i)) return false;
    }
    return any;
}

// ---------------------------------------------------------------------------------------------------------------
// The report layout

QUARVO_CLASS_IMPL(TQClass_ReportLayout)

void TQClass_ReportLayout::InitProperties() {
    inherited::InitProperties();
    // Properties 1 to 4 are the top, bottom, left and right margins, in that order, each starting
    // at 20.
    for (int ident = 1; ident <= 4; ++ident)
        if (InitProperty<TQ_PropertyWord16>(ident)) SetPVWord16(ident, 20);
    // Three objects of the same class, told apart by the last argument: 1 for the boundaries, 2
    // for the horizontal and 3 for the vertical lines.
    InitQuarvoClass(TQClass_Line::Class(), 5, 1);
    InitQuarvoClass(TQClass_Line::Class(), 6, 2);
    InitQuarvoClass(TQClass_Line::Class(), 7, 3);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 9);
}

QString TQClass_ReportLayout::GetUserClassName() const {
    return GetText(3167);
}

void TQClass_ReportLayout::TreeViewUI_CreateChildNodes() {
    const TQ_Quarvo* report = OwningReport(*this);
    // A layout that is not inside a report offers no child nodes.
    if (!report) return;
    if (BackGround()) TreeViewUI_AddChildClass(BackGround());
    if (Boundaries()) TreeViewUI_AddChildClass(Boundaries());
    const bool grainMain = report->GetPVByte(ReportTypeIdent) == CalculatedReport &&
                           report->GetPVByte(CalcReportTypeIdent) == GrainMainReport;
    // The main grain report keeps background and boundaries but gets no nodes for the inner lines.
    if (grainMain) return;
    if (HorLines()) TreeViewUI_AddChildClass(HorLines());
    if (VerLines()) TreeViewUI_AddChildClass(VerLines());
}

// The argument order differs from the property order: SetMargins(10, 20, 30, 40) stores 20 in 1,
// 40 in 2, 10 in 3 and 30 in 4.
void TQClass_ReportLayout::SetMargins(quint16 ALeft, quint16 ATop, quint16 ARight, quint16 ABottom) {
    SetPVWord16(1, ATop);
    SetPVWord16(2, ABottom);
    SetPVWord16(3, ALeft);
    SetPVWord16(4, ARight);
}

TRect TQClass_ReportLayout::CellMarginRect() const {
    // The rectangle carries four margin widths, not the corners of an area, so its right minus
    // left is not a width.
    return TRect{LeftMargin(), TopMargin(), RightMargin(), BottomMargin()};
}

TQClass_Line* TQClass_ReportLayout::Boundaries() const {
    return GetObjectAs<TQClass_Line>(5);
}

TQClass_Line* TQClass_ReportLayout::HorLines() const {
    return GetObjectAs<TQClass_Line>(6);
}

TQClass_Line* TQClass_ReportLayout::VerLines() const {
    return GetObjectAs<TQClass_Line>(7);
}

TQClass_GraphicSign* TQClass_ReportLayout::BackGround() const {
    return GetObjectAs<TQClass_GraphicSign>(9);
}

void TQClass_ReportLayout::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    TQClass_GraphicSign* sign = BackGround();
    if (!sign || !sign->SignDefs()) return;
    // The new table must be set before the load below, which reads the name back from the sign. An
    // empty argument keeps the sign's own table, and that one is loaded.
    if (!AChangeDefaultTable.isEmpty()) sign->SignDefs()->SetSignTab(AChangeDefaultTable);
    LoadSignLib(sign->SignDefs()->SignTab(), false);
}

} // namespace quarvo
