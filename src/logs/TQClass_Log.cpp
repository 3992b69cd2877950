/*
 * Sets up the property tree of a log drawing and decides which parts of it the tree view shows.
 * Each class registers its values and child objects under numbered slots in InitProperties, and
 * its accessors fetch the children back by the same numbers. The root TQClass_Log holds the data
 * source, graphic, text and borehole document branches. Tree building reads the current settings,
 * such as the data source string, draw type and table type, and adds just the branches that apply.
 * LoadSgnSymTabs follows the same accessors down to the layers to pick the sign and symbol
 * libraries.
 */
#include "logs/TQClass_Log.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQ_Property.h"
#include "definitions/TSGN_SgnReg.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <exception>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogDataSource)
QUARVO_CLASS_IMPL(TQClass_LogBorhole)
QUARVO_CLASS_IMPL(TQClass_LogPlasticity)
QUARVO_CLASS_IMPL(TQClass_LogLines)
QUARVO_CLASS_IMPL(TQClass_LogFilters)
QUARVO_CLASS_IMPL(TQClass_LogSpecialElements)
QUARVO_CLASS_IMPL(TQClass_LogTable)
QUARVO_CLASS_IMPL(TQClass_LogGraphic)
QUARVO_CLASS_IMPL(TQClass_Log)

namespace {

// Class ids used when TQClass_Log builds its tree: a parent of class 135 is required before a
// child of class 108 is looked up, and 3035 is the help id then given to that child.
constexpr quint16 GraphicDocumentClassID = 135;
constexpr quint16 ScaleParamsClassID = 108;
constexpr int ScaleParamsHelpClassID = 3035;

} // namespace

// ---- the data source ----

void TQClass_LogDataSource::InitProperties() {
    // The inherited setup runs before this class adds its own slots. A default is written only
    // where InitProperty returns true.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSignSourceType(TSignSourceType::dlogsst_data);
    // Slot 3 must stay in step with LayerQuery(), which casts whatever is stored under that
    // number. The query is registered even though the default source type is dlogsst_data.
    InitQuarvoClass(TQClass_LogLayerQuery::Class(), 3);
    if (InitProperty<TQ_PropertyWord16>(4)) SetMFrameObjIndex(1);
    InitProperty<TQ_PropertyString>(5);
}

QString TQClass_LogDataSource::GetUserClassName() const {
    return GetText(3141);
}

void TQClass_LogDataSource::TreeViewUI_CreateChildNodes() {
    // With any source type other than dlogsst_query, including the default, this node gets no
    // child here.
    if (SignSourceType() == TSignSourceType::dlogsst_query) TreeViewUI_AddChildClass(LayerQuery());
}

TObject* TQClass_LogDataSource::GetFrameInfoHandler() {
    // Frame information is handled by the parent graphic element, not by the data source itself.
    return GetParentGraphicElementar();
}

TQClass_LogLayerQuery* TQClass_LogDataSource::LayerQuery() const {
    return GetObjectAs<TQClass_LogLayerQuery>(3);
}

bool TQClass_LogDataSource::BuildFromDocuments() const {
    // The prefix must match in case and stand at the very start: ">DOC7" gives true, while
    // ">doc7", " >DOC7" and an empty string give false. TQClass_Log uses the result to choose its
    // branches.
    return DataSource().startsWith(QLatin1String(">DOC"), Qt::CaseSensitive);
}

// ---- the column ----

void TQClass_LogBorhole::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LogLayers::Class(), 1, 1);
}

QString TQClass_LogBorhole::GetUserClassName() const {
    return GetText(3128);
}

TQClass_LogLayers* TQClass_LogBorhole::LogLayers() const {
    return GetObjectAs<TQClass_LogLayers>(1);
}

// ---- the special elements ----

void TQClass_LogPlasticity::InitProperties() {
    inherited::InitProperties();
    // Plasticity drawing defaults to on, unlike the lines and filters below, which default to off.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawPlasticity(true);
    InitQuarvoClass(TQClass_Line::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetShowInLegend(true);
}

QString TQClass_LogPlasticity::GetUserClassName() const {
    return GetText(3155);
}

TQClass_Line* TQClass_LogPlasticity::LineType() const {
    return GetObjectAs<TQClass_Line>(2);
}

void TQClass_LogLines::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLines(false);
    // Two slots share the class TQClass_Line, so only the number tells them apart: 2 is the centre
    // line and 3 the bottom line. Swapping them would compile and exchange the two lines.
    InitQuarvoClass(TQClass_Line::Class(), 2);
    InitQuarvoClass(TQClass_Line::Class(), 3);
}

QString TQClass_LogLines::GetUserClassName() const {
    return GetText(3153);
}

TQClass_Line* TQClass_LogLines::CenterLine() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_Line* TQClass_LogLines::BottomLine() const {
    return GetObjectAs<TQClass_Line>(3);
}

void TQClass_LogFilters::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawFilters(false);
}

QString TQClass_LogFilters::GetUserClassName() const {
    return GetText(1288);
}

void TQClass_LogSpecialElements::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LogPlasticity::Class(), 1, 1);
    InitQuarvoClass(TQClass_LogLines::Class(), 2, 2);
    InitQuarvoClass(TQClass_LogFilters::Class(), 3, 3);
}

QString TQClass_LogSpecialElements::GetUserClassName() const {
    return GetText(3156);
}

TQClass_LogPlasticity* TQClass_LogSpecialElements::LogPlasticity() const {
    return GetObjectAs<TQClass_LogPlasticity>(1);
}

TQClass_LogLines* TQClass_LogSpecialElements::LogLines() const {
    return GetObjectAs<TQClass_LogLines>(2);
}

TQClass_LogFilters* TQClass_LogSpecialElements::LogFilters() const {
    return GetObjectAs<TQClass_LogFilters>(3);
}

// ---- the table ----

void TQClass_LogTable::InitProperties() {
    inherited::InitProperties();
    // The default type makes the tree show the three lines in slots 2 to 4. The sign-out line in
    // slot 5 is registered as well, so both layouts have their objects whichever type is set.
    if (InitProperty<TQ_PropertyByte>(1)) SetTableType(TLogTableType::dlogtt_table);
    InitQuarvoClass(TQClass_Line::Class(), 2);
    InitQuarvoClass(TQClass_Line::Class(), 3);
    InitQuarvoClass(TQClass_Line::Class(), 4);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 5);
}

QString TQClass_LogTable::GetUserClassName() const {
    return GetText(3129);
}

void TQClass_LogTable::TreeViewUI_CreateChildNodes() {
    if (TableType() == TLogTableType::dlogtt_table) {
        TreeViewUI_AddChildClass(Boundaries());
        TreeViewUI_AddChildClass(Sides());
        TreeViewUI_AddChildClass(Ticks());
    } else {
        // Every table type other than dlogtt_table ends up here.
        TreeViewUI_AddChildClass(SignOutLine());
    }
}

TQClass_Line* TQClass_LogTable::Boundaries() const {
    return GetObjectAs<TQClass_Line>(2);
}

TQClass_Line* TQClass_LogTable::Sides() const {
    return GetObjectAs<TQClass_Line>(3);
}

TQClass_Line* TQClass_LogTable::Ticks() const {
    return GetObjectAs<TQClass_Line>(4);
}

TQClass_SignOutLine* TQClass_LogTable::SignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(5);
}

// ---- the drawing type ----

void TQClass_LogGraphic::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawType(TLogDrawType::dlogdt_Borhole);
    // All three branches are registered regardless of the draw type, which decides only what the
    // tree shows.
    InitQuarvoClass(TQClass_LogBorhole::Class(), 2);
    InitQuarvoClass(TQClass_LogSpecialElements::Class(), 3);
    InitQuarvoClass(TQClass_LogTable::Class(), 4);
}

QString TQClass_LogGraphic::GetUserClassName() const {
    return GetText(1152);
}

void TQClass_LogGraphic::TreeViewUI_CreateChildNodes() {
    if (DrawType() == TLogDrawType::dlogdt_table) {
        TreeViewUI_AddChildClass(LogTable());
        return;
    }
    // The layers are attached directly under this node, so the column object between them gets no
    // tree node of its own.
    TreeViewUI_AddChildClass(LogBorhole()->LogLayers());
    TreeViewUI_AddChildClass(LogSpecialElements());
}

TQClass_LogBorhole* TQClass_LogGraphic::LogBorhole() const {
    return GetObjectAs<TQClass_LogBorhole>(2);
}

TQClass_LogSpecialElements* TQClass_LogGraphic::LogSpecialElements() const {
    return GetObjectAs<TQClass_LogSpecialElements>(3);
}

TQClass_LogTable* TQClass_LogGraphic::LogTable() const {
    return GetObjectAs<TQClass_LogTable>(4);
}

// ---- the root ----

void TQClass_Log::InitProperties() {
    inherited::InitProperties();
    // Slots here start at 2, and the accessors below rely on these exact numbers.
    InitQuarvoClass(TQClass_LogDataSource::Class(), 2);
    InitQuarvoClass(TQClass_LogGraphic::Class(), 3);
    InitQuarvoClass(TQClass_LogText::Class(), 4);
    InitQuarvoClass(TQClass_LogBoreholeDocuments::Class(), 5);
}

QString TQClass_Log::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_Log::TreeViewUI_CreateChildNodes() {
    if (HasAsParent(GraphicDocumentClassID))
        if (TQ_Quarvo* scale = FindParentClassChild(ScaleParamsClassID)) {
            // The help id is set on the found object itself, before it is added to the tree.
            scale->SetHelpClassID(ScaleParamsHelpClassID);
            TreeViewUI_AddChildClass(scale);
        }
    TreeViewUI_AddChildClass(LogDataSource());
    // A source built from documents replaces the graphic and text nodes with the document list.
    // For ">DOC7" the tree holds the data source and the documents, after the scale if there is
    // one.
    if (LogDataSource()->BuildFromDocuments()) {
        TreeViewUI_AddChildClass(LogBoreholeDocuments());
        return;
    }
    TreeViewUI_AddChildClass(LogGraphic());
    TreeViewUI_AddChildClass(LogText());
}

TQClass_LogDataSource* TQClass_Log::LogDataSource() const {
    return GetObjectAs<TQClass_LogDataSource>(2);
}

TQClass_LogGraphic* TQClass_Log::LogGraphic() const {
    return GetObjectAs<TQClass_LogGraphic>(3);
}

TQClass_LogText* TQClass_Log::LogText() const {
    return GetObjectAs<TQClass_LogText>(4);
}

TQClass_LogBoreholeDocuments* TQClass_Log::LogBoreholeDocuments() const {
    return GetObjectAs<TQClass_LogBoreholeDocuments>(5);
}

void TQClass_Log::LoadSgnSymTabs() {
    // The chain is followed without null checks, so InitProperties must have filled slot 3 here,
    // slot 2 of the graphic and slot 1 of the column before this call.
    const quint16 standard = LogGraphic()->LogBorhole()->LogLayers()->LogTRC();
    // Without the global translation types the sign table name is empty, so no sign library is
    // requested, while the symbol table falls back to QUARDEF.
    const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(standard) : QString();
    const QString symbolTable =
        GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(standard) : QStringLiteral("QUARDEF");
    // Signs are loaded before symbols, and an empty name skips its load. A standard exception from
    // either call ends the loading and does not reach the caller; the lookups above lie outside
    // this protection.
    try {
        if (!signTable.isEmpty()) LoadSignLib(signTable, false);
        if (!symbolTable.isEmpty()) LoadSymbolLib(symbolTable, true); // the registry passes over a missing one
    } catch (const std::exception&) {
        // the log draws with the libraries that are loaded
    }
}

} // namespace quarvo
