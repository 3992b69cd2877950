/*
 * Holds what the map layers share: the tables that describe layer kinds, the translation of stored
 * parameter texts, and the quick search that sits below a layer. Parameter text passes through
 * folding when it is set and through unfolding when it is read, so property 1 keeps the root macro
 * while callers see local paths. A quick search finds its vector layer among its parents, lists
 * the field values together with their shapes, and later lets the map react to a chosen shape. The
 * listing is done in two passes, first ids and then shapes.
 */
#include "map/layers/TQClass_VYRA_LayerBasic.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"

#include <QRegularExpression>
#include <QUuid>

#include <array>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_QuickSearchParams)

QUARVO_CLASS_IMPL_EX(TQClass_VYRA_LayerBasic, {},
                     {{"RequestVisibleDataOnly", TTypeKind::tkEnumeration, "Boolean",
                       [](const TObject* o) {
                           return QVariant(static_cast<const TQClass_VYRA_LayerBasic*>(o)->RequestVisibleDataOnly());
                       },
                       nullptr, [](TObject*, const QVariant&) {}}})

TVYRAListedShape::TVYRAListedShape(qint64 AUid) : Uid(AUid) {}
// The destructor stands here because the header only forward-declares TGIS_Shape, and the
// unique_ptr needs the complete type to free the shape.
TVYRAListedShape::~TVYRAListedShape() = default;

void AddListedShape(TStringList& AList, const QString& AValue, qint64 AUid) {
    AList.SetOwnsObjects(true);
    auto listed = std::make_unique<TVYRAListedShape>(AUid);
    // AddObject returns the index of the entry. If a sorted list kept an earlier equal value, the
    // object there is another one, so the unique_ptr keeps the new object and frees it. Ownership
    // passes to the list only when the pointer is really found in it.
    if (AList.Objects(AList.AddObject(AValue, listed.get())) == listed.get()) listed.release();
}

void FetchListedShapes(const TGIS_LayerVector& ALayer, const TStringList& AList) {
    for (int i = 0; i < AList.Count(); ++i) {
        auto* listed = dynamic_cast<TVYRAListedShape*>(AList.Objects(i));
        // Entries with a shape are skipped, so a repeated call fetches only what is still absent.
        // A uid for which the layer returns no shape leaves Shape null, and users of the list must
        // expect that.
        if (!listed || listed->Shape) continue;
        listed->Shape = ALayer.GetShape(listed->Uid);
        if (listed->Shape && !listed->Shape->IsEditable()) listed->Shape->SetIsEditable(true);
    }
}

namespace {

// One row per layer kind. An empty Short means that the kind has no short text.
struct TLayerTypeRow {
    const char* Short;
    bool Vector;
};

// Indexed by the numeric value of TVYRALayerType, so the rows must stay in the order of the
// enumeration. A kind beyond the last row counts as one without short text and not as vector.
constexpr std::array<TLayerTypeRow, 22> LayerTypeRows{{
    {"SHP", true},   {"DXF", true},      {"JPG", false},  {"", false},
    {"Query", true}, {"ECW", false},     {"TIFF", false}, {"Cross Section", true},
    {"GRD", false},  {"IMG", false},     {"", true},      {"WMS", false},
    {"", false},     {"", false},        {"TMS", false},  {"MDB", true},
    {"PNG", false},  {"", true},         {"", false},     {"", true},
    {"", false},     {"Database", true},
}};

struct TADCTypeRow {
    const char* Type;
    TVYRALayerType Kind;
};

// In this order; the first match wins, so "URL" always gives lt_WMS.
constexpr TADCTypeRow ADCTypeRows[] = {
    {"SHP", TVYRALayerType::lt_SHP},         {"JPG", TVYRALayerType::lt_JPG},       {"ECW", TVYRALayerType::lt_ECW},
    {"IMG", TVYRALayerType::lt_IMG},         {"TIF", TVYRALayerType::lt_TIFF},      {"GRD", TVYRALayerType::lt_GRD},
    {"CSV", TVYRALayerType::lt_CSV},         {"QGF", TVYRALayerType::lt_QuarvoQGF}, {"URL", TVYRALayerType::lt_WMS},
    {"MIF", TVYRALayerType::lt_MIF},         {"KML", TVYRALayerType::lt_KML},       {"URL", TVYRALayerType::lt_TMS},
    {"MDB", TVYRALayerType::lt_MDB},         {"PNG", TVYRALayerType::lt_PNG},       {"GML", TVYRALayerType::lt_GML},
    {"GEOJSON", TVYRALayerType::lt_GEOJSON},
};

const QString& RootMacro = QuarvoRootMacro;

// The folder's parts joined by the delimiter pattern, with a delimiter at the end.
QString FolderPattern(const QString& AFolder, const QString& ADelimiter) {
    // Empty parts are dropped, so a trailing or doubled delimiter adds nothing to the pattern.
    // "C:\Data\" gives the parts "C:" and "Data", each followed by the delimiter pattern.
    QStringList parts = AFolder.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    QString pattern =
        AFolder.startsWith(QLatin1Char('/')) || AFolder.startsWith(QLatin1Char('\\')) ? ADelimiter : QString();
    // Escaping makes characters such as "." or "(" in a folder name match only themselves.
    for (const QString& part : parts) pattern += QRegularExpression::escape(part) + ADelimiter;
    return pattern;
}

QString WithTrailingDelimiter(const QString& AFolder) {
    if (AFolder.isEmpty() || AFolder.endsWith(QLatin1Char('/')) || AFolder.endsWith(QLatin1Char('\\'))) return AFolder;
    return AFolder + QLatin1Char('/');
}

// Writes each backslash as four; forward slashes stay as they are.
QString QuadrupleBackslashes(QString AText) {
    return AText.replace(QLatin1Char('\\'), QStringLiteral("\\\\\\\\"));
}

QString ReplaceAll(const QString& AText, const QString& APattern, const QString& AReplacement) {
    QString result = AText;
    const QRegularExpression expression(APattern, QRegularExpression::CaseInsensitiveOption);
    // the replacement is literal text: no back references
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = expression.match(result, from);
        // An empty match would never move the position forward and would loop forever, so it ends
        // the search.
        if (!match.hasMatch() || match.capturedLength() == 0) break;
        result.replace(match.capturedStart(), match.capturedLength(), AReplacement);
        // The search goes on behind the inserted text. A replacement may itself match the pattern,
        // as the unfolded sign library does when the folder is written with forward slashes;
        // scanning it again would never end.
        from = match.capturedStart() + AReplacement.size();
    }
    return result;
}

struct TCssColor {
    const char* Name;
    const char* Hex;
};
constexpr TCssColor CssColors[] = {
    {"black", "000000"},  {"maroon", "800000"},  {"green", "008000"}, {"olive", "808000"},
    {"navy", "000080"},   {"purple", "800080"},  {"teal", "008080"},  {"gray", "808080"},
    {"silver", "C0C0C0"}, {"red", "FF0000"},     {"lime", "00FF00"},  {"yellow", "FFFF00"},
    {"blue", "0000FF"},   {"fuchsia", "FF00FF"}, {"aqua", "00FFFF"},  {"white", "FFFFFF"},
};

// Gives "$RRGGBB", or an empty text when the value has none of the known forms, which tells the
// caller to leave the line alone.
QString StyleColorValue(const QString& AValue) {
    for (const TCssColor& color : CssColors)
        if (AValue.compare(QLatin1String(color.Name), Qt::CaseInsensitive) == 0)
            return QStringLiteral("$") + QLatin1String(color.Hex);
    if (AValue.contains(QLatin1Char(':'))) {
        QString digits;
        // Each part becomes two hex digits from its low eight bits, and a part that is no number
        // counts as 0: "255:128:0" gives "$FF8000".
        for (const QString& part : AValue.split(QLatin1Char(':')))
            digits += QStringLiteral("%1").arg(part.trimmed().toInt() & 0xFF, 2, 16, QLatin1Char('0'));
        return QStringLiteral("$") + digits.toUpper();
    }
    if (AValue.startsWith(QLatin1Char('$'))) {
        // The kernel's order is blue, green, red, so the pairs are swapped. "$FF" is padded to
        // "0000FF" and comes out as "$FF0000", a pure red.
        const QString digits = AValue.mid(1).rightJustified(6, QLatin1Char('0'));
        return QStringLiteral("$") + digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
    }
    return {};
}

} // namespace

QString LayerTypeShortDescription(TVYRALayerType AType) {
    const size_t index = size_t(AType);
    if (index >= LayerTypeRows.size() || !*LayerTypeRows[index].Short) return {};
    return QStringLiteral("(") + QLatin1String(LayerTypeRows[index].Short) + QStringLiteral(")");
}

bool IsVectorLayerType(TVYRALayerType AType) {
    const size_t index = size_t(AType);
    // The range test must come first, because the kind may come from a stored byte that has no
    // row.
    return index < LayerTypeRows.size() && LayerTypeRows[index].Vector;
}

TVYRALayerType LayerTypeByADCType(const QString& AType) {
    for (const TADCTypeRow& row : ADCTypeRows)
        if (AType.compare(QLatin1String(row.Type), Qt::CaseInsensitive) == 0) return row.Kind;
    return TVYRALayerType::lt_SHP;
}

QString FoldLayerConfigPaths(const QString& AText, const QString& AProgramDataFolder) {
    // With an empty folder the pattern would shrink to the bare library name and match unrelated
    // paths, so the text is returned unchanged.
    if (AProgramDataFolder.isEmpty()) return AText;
    const QString folder = WithTrailingDelimiter(AProgramDataFolder);
    const QString signLibrary = folder + QStringLiteral("CGMLIB\\");
    // The folder's own delimiters may be four backslashes, one backslash or a slash, but the one
    // after CGMLIB must be four backslashes or a slash. A path already written with single
    // backslashes needs no first pass.
    const QString quadrupled =
        FolderPattern(folder, QStringLiteral("(?:\\\\{4}|\\\\|/)")) + QStringLiteral("CGMLIB(?:\\\\{4}|/)");
    QString result = ReplaceAll(AText, quadrupled, signLibrary);
    // Runs second because it accepts only single delimiters: the quadrupled library path must be
    // brought to the plain form before its folder can be found. With the folder "C:\Data\", a
    // library path then ends up as the root macro followed by "\CGMLIB\".
    return ReplaceAll(result, FolderPattern(folder, QStringLiteral("[/\\\\]")), RootMacro + QLatin1Char('\\'));
}

QString UnfoldLayerConfigPaths(const QString& AText, const QString& AProgramDataFolder) {
    if (AProgramDataFolder.isEmpty()) return AText;
    const QString folder = WithTrailingDelimiter(AProgramDataFolder);
    // The delimiter after the macro is consumed too, since the folder already ends with one. With
    // "C:\Data\", the macro followed by "\maps\a.shp" becomes "C:\Data\maps\a.shp", without a
    // doubled backslash.
    QString result = ReplaceAll(AText, QRegularExpression::escape(RootMacro) + QStringLiteral("[/\\\\]?"), folder);
    const QString plain = FolderPattern(folder, QStringLiteral("[/\\\\]")) + QStringLiteral("CGMLIB[/\\\\]");
    // Must follow the macro step, which first brings the local library path into the text.
    // FoldLayerConfigPaths accepts this quadrupled form again, so a text that was read can be set
    // back.
    return ReplaceAll(result, plain, QuadrupleBackslashes(folder + QStringLiteral("CGMLIB\\")));
}

QString StyleLayerConfigText(const QString& AText) {
    QStringList lines = AText.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // The carriage return is taken off before the value is compared, since "red" with one
        // attached would match no name, and is put back on the changed line.
        const bool carriageReturn = line.endsWith(QLatin1Char('\r'));
        const QString body = carriageReturn ? line.chopped(1) : line;
        const qsizetype at = body.indexOf(QLatin1Char('='));
        if (at < 0) continue;
        const QString key = body.left(at);
        if (!key.endsWith(QStringLiteral("Color"), Qt::CaseInsensitive)) continue;
        // Only the first "=" separates key and value, and neither is trimmed, so a value with a
        // leading space matches no colour name.
        const QString value = StyleColorValue(body.mid(at + 1));
        if (value.isEmpty()) continue;
        line = key + QLatin1Char('=') + value + (carriageReturn ? QStringLiteral("\r") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

// ---- quick search

void TQClass_VYRA_QuickSearchParams::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true. The numbers here must agree with
    // those the accessors use.
    if (InitProperty<TQ_PropertyString>(1)) SetSearchField(QStringLiteral("SHORTNAME"));
    if (InitProperty<TQ_PropertyByte>(2)) SetUseQuickSearch(false);
}

QString TQClass_VYRA_QuickSearchParams::GetUserClassName() const {
    return GetText(8164);
}

TQClass_VYRA_LayerElementarVector* TQClass_VYRA_QuickSearchParams::OwnerLayer() const {
    return GetParentClass<TQClass_VYRA_LayerElementarVector>();
}

void TQClass_VYRA_QuickSearchParams::GetFieldNames(TStringList& AList) const {
    AList.Clear();
    if (const TQClass_VYRA_LayerElementarVector* layer = OwnerLayer())
        layer->GetFieldNames(AList, TConnectedObject::lo_TatukField);
}

bool TQClass_VYRA_QuickSearchParams::CanQuickSearch() const {
    const TQClass_VYRA_LayerElementarVector* layer = OwnerLayer();
    return layer && UseQuickSearch() && layer->HasField(SearchField());
}

void TQClass_VYRA_QuickSearchParams::UpdatePrefetchedFieldValues(TStringList& AList) const {
    // Cleared before the layer is looked up, so a caller gets an empty list and no stale values
    // when there is no kernel vector layer.
    AList.Clear();
    const TQClass_VYRA_LayerElementarVector* layer = OwnerLayer();
    const TGIS_LayerVector* vector = layer ? layer->TatukVectorLayer() : nullptr;
    if (!vector) return;
    const QString field = SearchField();
    vector->Loop(nullptr, {}, [&](TGIS_Shape& shape) {
        AddListedShape(AList, shape.GetField(field).toString(), shape.Uid());
        // Returning true keeps the loop going over the remaining shapes.
        return true;
    });
    FetchListedShapes(*vector, AList);
}

// Selecting, zooming and flashing are switched separately by the map's behaviour settings.
// Selection comes before the viewer is asked for, so it also takes place on a map without a
// viewer.
void TQClass_VYRA_QuickSearchParams::DoQuickSearch(TGIS_Shape* AShape) {
    const TQClass_VYRA_LayerElementarVector* layer = OwnerLayer();
    TQClass_VYRA_Map* map = layer ? layer->OwnerMap() : nullptr;
    if (!map || !map->GISUserSettings || !AShape) return;
    const TQClass_VYRA_BehaviorQuickSearch* behavior = map->GISUserSettings->VYRA_BehaviorQuickSearch();
    if (!behavior) return;
    if (behavior->UseSelect())
        if (TQClass_VYRA_LayerElementarVector* active = map->ActiveQuarvoLayerVector();
            active && active->IsVectorLayer()) {
            // The old selection is dropped first so that the found shape replaces it, and the map
            // is notified once, after both steps.
            active->DeselectAll();
            active->SelectShape(*AShape, true);
            map->FireMapSelectionChanged();
        }
    IGIS_Viewer* viewer = map->GISView();
    if (!viewer) return;
    if (behavior->UseZoom()) {
        const TGIS_LayerVector* shapes = AShape->Layer();
        // The centroid is in the coordinates of the shape's layer and must be transformed to the
        // viewer's system when the two differ. A shape without a layer has no system to convert
        // from, so its centroid is used as it is.
        viewer->SetCenter(
            shapes ? GisTransformPoint(AShape->Centroid(), shapes->SpatialReference(), viewer->SpatialReference())
                   : AShape->Centroid());
        viewer->SetZoom(behavior->ZoomFactor());
    }
    if (behavior->UseFlash() && AShape->Layer()) viewer->Flash(*AShape->Layer(), AShape->Uid());
}

// ---- layer basics

void TQClass_VYRA_LayerBasic::InitProperties() {
    // The inherited properties are set up first. Properties 1 and 3 get no default here and are
    // only created.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetLayerType(TVYRALayerType::lt_SHP);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetActive(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetLegendExpanded(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetTransparency(100);
    if (InitProperty<TQ_PropertyByte>(7)) SetObjectsSelectable(true);
    if (InitProperty<TQ_PropertyByte>(10)) SetUseForMiniMap(false);
    InitQuarvoClass(TQClass_VYRA_QuickSearchParams::Class(), 12);
    if (InitProperty<TQ_PropertyByte>(13)) SetLabelsOnTop(true);
    if (InitProperty<TQ_PropertyWord32>(14)) SetCodePage(0);
    // A GUID is generated only when InitProperty returns true; otherwise the layer keeps the one
    // it has.
    if (InitProperty<TQ_PropertyString>(15)) SetGUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}

void TQClass_VYRA_LayerBasic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5954);
}

QString TQClass_VYRA_LayerBasic::GetUserClassName() const {
    return GetText(4874);
}

TQClass_VYRA_QuickSearchParams* TQClass_VYRA_LayerBasic::QuickSearchParams() const {
    return GetObjectAs<TQClass_VYRA_QuickSearchParams>(12);
}

QString TQClass_VYRA_LayerBasic::LayerConfigString() const {
    // Unfolded on every read against the current program-data folder, so the result can differ
    // from the stored text; StoredLayerConfigString gives the latter.
    return UnfoldLayerConfigPaths(GetPVString(1), QuarvoProgramDataFolder());
}

void TQClass_VYRA_LayerBasic::SetLayerConfigString(const QString& AValue) {
    SetPVString(1, FoldLayerConfigPaths(AValue, QuarvoProgramDataFolder()));
}

} // namespace quarvo
