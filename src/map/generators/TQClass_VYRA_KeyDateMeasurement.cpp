/*
 * Reads measurements near a key date from the map's database and shows them as labelled points in
 * a preview layer. CanExecuteHint checks the connection, data type and field that Execute then
 * uses without checking again. Execute reads the rows in the calling thread, builds the points in
 * a separate layer on a task and swaps that layer in at completion. Success, a failed read and a
 * failed task all end in Finish, and GetFinishedMessage then reports either the stored error or
 * the row count.
 */
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/QDO_KeyDateSQL.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/generators/VYRA_GeneratorTask.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QColor>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_KeyDateMeasurement)

namespace {

// The map's connection; none without a database.
TQDOBASDatabase* MapConnection(const TQClass_VYRA_Map* AMap) {
    // A missing map or database gives null, which SupportedSystem turns into false; callers need
    // no check of their own.
    TQClass_Database* Database = AMap ? AMap->Database() : nullptr;
    return Database ? Database->QDODatabase() : nullptr;
}

// The systems that have a form of the statement.
bool SupportedSystem(const TQDOBASDatabase* AConnection) {
    // An empty template marks a database system without a statement, so support for a further
    // system begins with its template.
    return AConnection && !QDO_KeyDateMeasurementTemplate(AConnection->ProviderType()).isEmpty();
}

// A new, empty point layer of the result in the map's system.
std::unique_ptr<TGIS_LayerVector> NewPreviewLayer(int AEPSG) {
    auto Layer = std::make_unique<TGIS_LayerVector>();
    Layer->SetName(QLatin1String(GeneratorLayer::PreviewLayer));
    // A code of 0 or less means that the map has no known system; the layer then gets none, and
    // the task leaves coordinates unconverted.
    if (AEPSG > 0) Layer->SetEPSG(AEPSG);
    return Layer;
}

} // namespace

TQClass_VYRA_KeyDateMeasurement::~TQClass_VYRA_KeyDateMeasurement() = default;

void TQClass_VYRA_KeyDateMeasurement::InitProperties() {
    inherited::InitProperties();
    // A new object starts with the current day and a tolerance of 1; the parameter name gets no
    // default here and has to be chosen.
    if (InitProperty<TQ_PropertyDateTime>(1)) SetReferenceDate(Date());
    if (InitProperty<TQ_PropertyInt32>(2)) SetTolerance(1);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_VYRA_KeyDateMeasurement::GetUserClassName() const {
    return GetText(10305);
}

QString TQClass_VYRA_KeyDateMeasurement::DataTypePart() const {
    const QString Name = ParameterName();
    const qsizetype Colon = Name.indexOf(QLatin1Char(':'));
    // "WATER:PH:FIELD" gives "WATER" here and "PH:FIELD" in ParameterPart, since only the first
    // colon separates.
    return Colon < 0 ? QString() : Name.left(Colon);
}

QString TQClass_VYRA_KeyDateMeasurement::ParameterPart() const {
    const QString Name = ParameterName();
    const qsizetype Colon = Name.indexOf(QLatin1Char(':'));
    // With nothing after the colon, as in "WATER:", the result is empty, which the start check
    // treats as a field not found.
    return Colon < 0 ? QString() : Name.mid(Colon + 1);
}

QString TQClass_VYRA_KeyDateMeasurement::KeyDateText() const {
    quint16 Year = 0, Month = 0, Day = 0;
    DecodeDate(ReferenceDate(), Year, Month, Day);
    // Day and month are padded to two digits and the year to four: day 5, month 3, year 987 become
    // "05.03.0987".
    return QStringLiteral("%1.%2.%3")
        .arg(Day, 2, 10, QLatin1Char('0'))
        .arg(Month, 2, 10, QLatin1Char('0'))
        .arg(Year, 4, 10, QLatin1Char('0'));
}

TQClass_MeasurementDataType* TQClass_VYRA_KeyDateMeasurement::FindDataType() const {
    TQClass_Database* Database = ParentMap() ? ParentMap()->Database() : nullptr;
    const QString Descriptor = DataTypePart();
    // The database and its measurement description are tested before the search, so a map without
    // either yields null like an unknown data type.
    if (!Database || !Database->MeasurementDescription() || Descriptor.isEmpty()) return nullptr;
    return Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(Descriptor);
}

// The order matters: each test relies on the one before, and the first obstacle supplies the text.
// An empty result means that the run may start.
QString TQClass_VYRA_KeyDateMeasurement::CanExecuteHint() {
    if (Running()) return GetText(10311);
    if (!SupportedSystem(MapConnection(ParentMap()))) return GetText(10307);
    const TQClass_MeasurementDataType* DataType = FindDataType();
    if (!DataType) return GetTextFmt(6852, {DataTypePart()});
    // A data type with this option is refused even when the parameter exists.
    if (DataType->Option_LDM()) return GetText(10308);
    const QString Parameter = ParameterPart();
    const TQClass_FieldDef* Field = Parameter.isEmpty() ? nullptr : DataType->FIELDDEFS_DATTYPE_FindFieldDef(Parameter);
    if (!Field) return GetTextFmt(10330, {Parameter});
    if (!Field->IsNumeric()) return GetText(10331);
    return {};
}

void TQClass_VYRA_KeyDateMeasurement::Execute() {
    // The dereferences of DataType, its field and the connection further down rely on this check.
    if (!CanExecute()) return;
    SetRunning(true);
    FErrorMessage.clear();
    const TQClass_MeasurementDataType* DataType = FindDataType();
    // the field's own spelling, as the start check found it
    const QString Parameter = DataType->FIELDDEFS_DATTYPE_FindFieldDef(ParameterPart())->Field_Name();
    const QString KeyDate = KeyDateText();
    // The code is read once here and handed to the task as a plain number, so the task does not
    // reach into the map.
    const int MapEPSG = int(ParentMap()->MapSettings()->EPSGCode());
    // The empty layer holds the place that ReplacePreviewLayer fills at the end.
    AddToPreview(NewPreviewLayer(MapEPSG));
    std::shared_ptr<TQClass_Table> Rows = CreateRoot<TQClass_Table>();
    // The table is shared by this member and the task, so it lives on while the task reads it even
    // if the member is given another one.
    FResultTable = Rows;
    try {
        // The table name is put together from a fixed prefix and the data type's own part: "WATER"
        // would give "MES_WATER".
        QDO_ReadKeyDateMeasurements(*MapConnection(ParentMap()), QStringLiteral("MES_") + DataType->INFO_TableTab01(),
                                    Parameter, KeyDate, Tolerance(), *Rows);
    } catch (const std::exception& E) {
        // A failed read ends the run at once. As no task was started, Finish has to be called
        // here, or Running would stay on and OnDone would not come.
        FErrorMessage = ErrorMessageAsOneLine(E).trimmed();
        Finish();
        return;
    }
    // the points are made in a layer of the task's own and take the place of the empty one at the end
    auto Points = std::make_shared<std::unique_ptr<TGIS_LayerVector>>(NewPreviewLayer(MapEPSG));
    StartTask(
        [Rows, Points, MapEPSG](TGeneratorTask&) {
            GisKernelStart();
            TVYRAFormatConverter Converter;
            TGIS_LayerVector& Layer = **Points;
            // The layer's fields are created first because CopyRecordValuesToShape fills them for
            // each added shape.
            Converter.CreateStructureFromTable(*Rows, Layer);
            Converter.OnShapeTransformCoordinate = [&Converter, MapEPSG](double& AX, double& AY, int ASourceEPSG) {
                // The conversion writes to X and Y, and AX and AY change only if it succeeds.
                // Without a map system or a possible conversion the point keeps its stored
                // coordinates.
                double X = AX, Y = AY;
                if (MapEPSG > 0 && Converter.CoordConvert2D(ASourceEPSG, MapEPSG, AX, AY, X, Y)) AX = X, AY = Y;
            };
            // Defs points into the structure of Rows; the captured shared pointer keeps it valid
            // for the whole task.
            const TQClass_FieldDefs* Defs = Rows->TableStructure()->GetFieldDefs();
            Converter.OnShapeAdded = [Defs](TQClass_Record& ARecord, TGIS_Shape& AShape) {
                CopyRecordValuesToShape(*Defs, ARecord, AShape);
            };
            // Both callbacks must be set before this call, which creates the shapes. The source
            // system is taken per row from the EPSG column, so rows of different systems can be
            // mixed.
            Converter.AddPointsToLayer(*Rows, Layer, QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
                                       QStringLiteral("EPSG"), QStringLiteral("INVID"));
        },
        [this, Points, Parameter] {
            // The display settings go in before the layer is moved to the preview, since *Points
            // is empty after the move.
            TGIS_ParamsList& Params = (*Points)->Params();
            // Names in braces stand for fields of the point: for the parameter PH the second line
            // of the label is "{SMPDATE}: {PH}".
            Params.SetValue(QLatin1String(TGIS_ParamsList::LabelField),
                            QStringLiteral("<b><u>{LONGNAME}</u></b></br>{SMPDATE}: {") + Parameter + QLatin1Char('}'));
            Params.SetValue(QStringLiteral("Label.Visible"), QStringLiteral("True"));
            Params.SetColorValue(QLatin1String(TGIS_ParamsList::LabelColor), QColor::fromRgba(0xFFC0C0C0));
            Params.SetValue(QLatin1String(TGIS_ParamsList::MarkerStyle), QStringLiteral("Circle"));
            ReplacePreviewLayer(std::move(*Points));
            Finish();
        },
        [this] {
            // The task's message is stored before Finish, because OnDone may lead straight to
            // GetFinishedMessage.
            if (FTask) FErrorMessage = FTask->ErrorMessage();
            Finish();
        });
}

void TQClass_VYRA_KeyDateMeasurement::Finish() {
    SetRunning(false);
    // This comes after the finished layer has been swapped in, so the full extent takes in the new
    // points.
    if (IGIS_Viewer* Viewer = PreviewViewer()) Viewer->SetVisibleExtent(Viewer->FullExtent());
    if (PreviewGIS()) PreviewGIS()->update();
    if (OnDone) OnDone(this);
}

QString TQClass_VYRA_KeyDateMeasurement::GetFinishedMessage() {
    if (!FErrorMessage.isEmpty()) return FErrorMessage;
    // The number is that of the rows read, not of the points drawn; before the first run it is 0.
    return GetTextFmt(10306, {QString::number(FResultTable ? FResultTable->RecordCount() : 0)});
}

bool TQClass_VYRA_KeyDateMeasurement::CanSaveData() {
    // NewPreviewLayer gives this name to the empty and the finished layer alike; the lookups here,
    // in SaveData and in GetDisplaySettings must use the same constant.
    return PreviewLayer(QLatin1String(GeneratorLayer::PreviewLayer)) != nullptr;
}

QString TQClass_VYRA_KeyDateMeasurement::GetSaveDataDescription() {
    return GetTextEllipsis(1374);
}

void TQClass_VYRA_KeyDateMeasurement::GetSuggestionSaveFileNames(TFileSuggestions& AList) {
    AList.push_back(std::make_unique<TFileSuggestion>(
        GetText(10305) + QStringLiteral(" (") + ParameterName() + QLatin1Char(')'), GetText(5756)));
}

void TQClass_VYRA_KeyDateMeasurement::SaveData(const QString& AFileName) {
    SaveVectorLayerToFile(AFileName, QLatin1String(GeneratorLayer::PreviewLayer));
}

QString TQClass_VYRA_KeyDateMeasurement::GetDisplaySettings() {
    return GetLayerDisplaySettings(QLatin1String(GeneratorLayer::PreviewLayer));
}

} // namespace quarvo
