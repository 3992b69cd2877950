/*
 * Builds a map layer from the tree node and hands it to the map export. InitRuntime must come
 * first, then InitMethod picks the mode from the node's type and, for lines, gathers the document
 * ids; CreateLayer turns that state into a layer inside a map this object owns, and Execute
 * exports it. Without a layer Execute returns at once.
 */
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/SysUtils.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportSHP)

TQClass_PublicationMethodExportSHP::~TQClass_PublicationMethodExportSHP() {
    // The plain pointers are cleared before the map goes, so neither outlives it.
    FResultLayer = nullptr;
    FMap = nullptr;
    FQuarvoMap.reset();
}

void TQClass_PublicationMethodExportSHP::InitRuntime() {
    inherited::InitRuntime();
    FProduceMode = TProduceMode::prod_Undefined;
    // SetProduceMode and CreateLayer use this list without a null check.
    FADCIds = std::make_unique<TStringList>();
    FResultLayer = nullptr;
    FExportOK = false;
    FMap = nullptr;
    FQuarvoMap.reset();
}

QString TQClass_PublicationMethodExportSHP::GetUserClassName() const {
    return GetText(5754);
}

void TQClass_PublicationMethodExportSHP::InitMethod() {
    // A node of another type, or none, matches no branch and keeps prod_Undefined, for which
    // CreateLayer makes a map but no layer.
    if (dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass)) SetProduceMode(TProduceMode::prod_Points);
    else if (dynamic_cast<TQOMDB_DocumentElement*>(QOMClass) || dynamic_cast<TQOMDB_Documents*>(QOMClass))
        SetProduceMode(TProduceMode::prod_Lines);
}

void TQClass_PublicationMethodExportSHP::SetProduceMode(TProduceMode AValue) {
    FProduceMode = AValue;
    if (AValue != TProduceMode::prod_Lines) return;
    // Cleared first so that setting the mode again does not gather the ids twice.
    FADCIds->Clear();
    if (auto* folder = dynamic_cast<TQOMDB_DocumentElement*>(QOMClass)) {
        if (folder->DocumentStructureNode) folder->DocumentStructureNode->GetFolderDocumentsList(FADCIds.get(), true);
    }
    else if (auto* documents = dynamic_cast<TQOMDB_Documents*>(QOMClass))
        documents->GetADCIds(FADCIds.get(), true);
}

void TQClass_PublicationMethodExportSHP::CreateLayer(const std::shared_ptr<IGIS_Viewer>& AViewer) {
    // The old layer is dropped before anything new is built; if a later step throws, FResultLayer
    // stays null and an earlier layer cannot be exported by mistake.
    FResultLayer = nullptr;
    FMap = nullptr;
    FQuarvoMap.reset();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    // The typed pointer is taken before the move, because FQuarvoMap keeps the map only by its
    // base class.
    FMap = map.get();
    FQuarvoMap = std::move(map);
    // without a viewer (an automation run) the map builds into an off-screen one
    FMap->RenderMap(AViewer ? AViewer : std::make_shared<TGIS_ViewerBmp>(), nullptr,
                    TVYRA_LoadMode::UseCompleteLoading);
    if (FProduceMode == TProduceMode::prod_Undefined || !QOMClass) return;
    TQClass_Database* database = QOMClass->GetDatabase();
    FMap->CurrentDB = database;
    FMap->CurrentQOMDB = QOMClass->GetDataBaseKnoten();
    if (FProduceMode == TProduceMode::prod_Points) {
        FResultLayer = FMap->PrepareQuarvoQueryLayerFromQOMNode(QOMClass);
        return;
    }
    auto documents = CreateRoot<TQClass_DocumentItems>();
    // Ids that are not numbers, documents that cannot be read and types other than "QGF" are
    // passed over. With no database the loop does not run, which ends in the same error as a
    // folder without graphics.
    for (int i = 0; database && i < FADCIds->Count(); ++i) {
        int id = 0;
        if (!TryStrToInt(FADCIds->Strings(i), id)) continue;
        std::unique_ptr<TQClass_DocumentItem> item = database->DOCUMENTS_ReadDocumentItem(id);
        if (item && SameText(item->ADC_TYPE(), QStringLiteral("QGF"))) documents->Insert(std::move(item));
    }
    if (documents->Count() == 0) throw EQuarvoError::CreateRes(8559);
    FResultLayer = FMap->PrepareCrossSectionFromMultiDoc(*documents);
}

QString TQClass_PublicationMethodExportSHP::FileFieldName(const QString& ALayerFieldName) {
    // Without a dot lastIndexOf gives -1, so mid(0) returns the whole name; "A.B.C" gives "C" and
    // "A." gives an empty string.
    return ALayerFieldName.mid(ALayerFieldName.lastIndexOf(QLatin1Char('.')) + 1);
}

void TQClass_PublicationMethodExportSHP::Execute() {
    if (!FResultLayer || !FResultLayer->TatukLayer()) return;
    if (TGIS_LayerVector* vector = FResultLayer->AsVectorLayer())
        for (int i = 0; i < vector->FieldCount(); ++i) {
            const QString name = vector->FieldInfo(i).Name;
            const QString plain = FileFieldName(name);
            // Renames in the layer itself, so a second run finds the names already plain and
            // changes nothing. A name ending in a dot is kept, since its plain form would be
            // empty.
            if (plain != name && !plain.isEmpty()) vector->RenameField(i, plain);
        }
    QString fileName;
    int format = 1152;
    if (InAutomationMode()) {
        TStringList params;
        // The parameters are read as name=value lines, for example "FileName=out.json".
        params.SetText(AutomationParams());
        fileName = params.Values(QStringLiteral("FileName"));
        format = 1156;
    }
    // Reset before the call, so that an export that throws does not leave the success of an
    // earlier run standing.
    FExportOK = false;
    FExportOK = ExportMapLayer(*FResultLayer->TatukLayer(), format, fileName, 0);
}

} // namespace quarvo
