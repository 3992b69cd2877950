/*
 * Shows the map stored in a database document in a frameless window with one viewer control.
 * Selecting a node arrives through PrepareNode, a directly passed document through
 * ADCLoadDocument; both check that it is a map and end in ShowMap. ShowMap loads the new map
 * completely before giving up the old one, then renders it into the viewer. The database name and
 * document number identify the map on display and count only while FMap is set.
 */
#include "map/ui/TMethVYRA.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"

#include <QVBoxLayout>

namespace quarvo {

namespace {

// The map document of the node in its database; none for another node.
TQClass_DocumentItem* MapDocumentOf(const TQOM_Elementar* ANode) {
    // The node is asked for its document only when it is a document node and has a database.
    TQClass_DocumentItem* document =
        ANode && ANode->IsDocument() && ANode->GetDatabase() ? ANode->GetADCObject() : nullptr;
    return document && document->IsVYRAMap() ? document : nullptr;
}

// Command 134: the open map window takes the selected node and comes to the front.
class TFunc_RebuildVYRA : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override {
        // The command is available only while a map window is open; it does not open one itself.
        return MapDocumentOf(QOMClass()) && QuarvoMethods && QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA);
    }
    void ExecuteModalOK(bool& TreeFocus) override {
        TreeFocus = false;
        // Looked up again because PrepareNode keeps no pointer to the window.
        TQuarvoMethodForm* window = QuarvoMethods ? QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA) : nullptr;
        if (!window) return;
        window->TreeViewChange(QOMClass());
        window->BringMeToFront();
    }
};

} // namespace

TMethVYRA::TMethVYRA(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethVYRA"));
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(GetText(4846));
    resize(824, 633);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGISView = new TQuarvo_GisViewerWnd(this);
    FGISView->setObjectName(QStringLiteral("FGISView"));
    layout->addWidget(FGISView);
}

TMethVYRA::~TMethVYRA() {
    // Called in the body because the viewer control, a child widget, still exists here; the base
    // destructor deletes it later.
    DoneMethodForm();
}

void TMethVYRA::DoneMethodForm() {
    // Without a map there is nothing to release, so repeated calls do no harm. The database name
    // keeps its old value, which is not compared without a map.
    if (!FMap) return;
    // the map's layers leave the viewer before the map goes
    FGISView->Viewer()->Clear();
    FMap.reset();
    FDocumentID = -1;
}

bool TMethVYRA::PrepareNode() {
    const TQClass_DocumentItem* document = MapDocumentOf(QOMClass());
    if (!document) return false;
    ShowMap(*QOMClass()->GetDatabase(), document->ADC_ID());
    return true;
}

bool TMethVYRA::ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo*) {
    const auto* document = dynamic_cast<const TQClass_DocumentItem*>(ADocument);
    TQClass_Database* database = QOMClass() ? QOMClass()->GetDatabase() : nullptr;
    if (!document || !document->IsVYRAMap() || !database) return false;
    ShowMap(*database, document->ADC_ID());
    return true;
}

bool TMethVYRA::ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) {
    // The number is compared as text: document 12 matches "12" but not "012".
    return FMap && ADatabaseName == FDatabaseName && ADocumentID == QString::number(FDocumentID);
}

void TMethVYRA::ShowMap(TQClass_Database& ADatabase, int ADocumentID) {
    // Choosing the displayed map again returns early, so it is not reloaded and the user's zoom
    // and position stay.
    if (FMap && ADatabase.DatabaseName() == FDatabaseName && ADocumentID == FDocumentID) return;
    const std::unique_ptr<TQClass_DocumentItem> item = ADatabase.DOCUMENTS_ReadDocumentItem(ADocumentID);
    if (!item) throw EQuarvoError::CreateResFmt(2132, {ADocumentID});
    ADatabase.DOCUMENTS_ReadDocumentData(*item, true);
    if (!item->ADC_DATA) throw EQuarvoError::CreateResFmt(2859, {item->ADC_NAME(), ADocumentID});
    // The new map stays in a local variable until its stream has been read. If reading or loading
    // raises before DoneMethodForm, the window keeps the old map with its matching name and
    // number.
    auto map = CreateRoot<TQClass_VYRA_Map>();
    // Loading starts at the current position of the stream, so it is rewound first.
    item->ADC_DATA->seek(0);
    map->LoadQuarvoClassFromStream(*item->ADC_DATA);
    // A plain pointer to the caller's database, which the map does not own.
    map->CurrentDB = &ADatabase;
    DoneMethodForm();
    FMap = std::move(map);
    FDatabaseName = ADatabase.DatabaseName();
    FDocumentID = ADocumentID;
    FMap->RenderMap(FGISView->Viewer(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    FMap->ShowStartExtent();
    // a start view of the user's stands as stored; the extent of the layers gets a margin, so that no marker is cut
    const TQClass_VYRA_MapStartView* start = FMap->MapSettings()->MapStartView();
    IGIS_Viewer& viewer = *FGISView->Viewer();
    // A missing start view counts as not user-defined. The factor zooms out slightly: a zoom of
    // 2.0 becomes 1.9, so about 5 percent more of the map is visible in each direction.
    if ((!start || start->StartViewType() != TStartViewType::svt_Userdefined) && !viewer.IsEmpty())
        viewer.SetZoom(viewer.Zoom() * 0.95);
    setWindowTitle(GetText(4846) + QStringLiteral(" - ") + item->ADC_NAME());
}

void RegisterMapWindowClasses() {
    RegisterMethodWindowClass(QStringLiteral("TMethVYRA"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethVYRA(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_RebuildVYRA"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_RebuildVYRA(AOwner); });
}

} // namespace quarvo
