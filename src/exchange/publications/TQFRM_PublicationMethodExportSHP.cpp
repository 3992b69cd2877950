/*
 * Shows the layer that the shape export will write, as a map on one tab and as an attribute table
 * on the other. SetupEdits binds the run events and then calls BuildPreview, which has the method
 * create its layer in the frame's own viewer and reads the attributes into a table model. The run
 * is allowed only once that result layer exists. The map is fitted separately, by a zero timer
 * started in the constructor, when control is back in the event loop.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportSHP.h"

#include "base/QuarvoTexts.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportSHP)

using namespace publicationframes;

namespace {

// The attribute fields of a vector layer, one row per shape, read when the model is made; the columns are named as
// the file names the fields.
class TLayerAttributesModel : public QAbstractTableModel {
public:
    // Copies the values, so later changes to the layer do not show until a new model is made.
    // Shapes are read by number from 1 to ShapeCount, and a number without a shape adds no row:
    // with a count of 5 and shape 3 absent there are 4 rows, and shape 4 stands in the row headed
    // 3.
    explicit TLayerAttributesModel(const TGIS_LayerVector& ALayer) {
        for (int i = 0; i < ALayer.FieldCount(); ++i) FNames << ALayer.FieldInfo(i).Name;
        const qint64 count = ALayer.ShapeCount();
        for (qint64 uid = 1; uid <= count; ++uid) {
            const std::unique_ptr<TGIS_Shape> shape = ALayer.GetShape(uid);
            if (!shape) continue;
            QStringList values;
            for (const QString& name : FNames) values << shape->GetField(name).toString();
            FRows.push_back(values);
        }
    }
    // A valid parent has no children, which keeps the model a flat table, as Qt expects.
    int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : int(FRows.size()); }
    int columnCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : int(FNames.size()); }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (!AIndex.isValid() || ARole != Qt::DisplayRole) return QVariant();
        // The row is used unchecked and must come from an index of this model; a column out of
        // range gives an empty string.
        return FRows[size_t(AIndex.row())].value(AIndex.column());
    }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        if (ARole != Qt::DisplayRole) return QVariant();
        // FNames keeps the layer's own names because GetField looks values up by them; the file's
        // form is made just for the heading.
        return AOrientation == Qt::Horizontal
                   ? QVariant(TQClass_PublicationMethodExportSHP::FileFieldName(FNames.value(ASection)))
                   : QVariant(ASection + 1);
    }

private:
    QStringList FNames;
    std::vector<QStringList> FRows;
};

} // namespace

TQFRM_PublicationMethodExportSHP::TQFRM_PublicationMethodExportSHP(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBHint(Named(new TQuarvoLabel(FramePanel), "LBHint")),
      LB_ProcessPreview(Named(new TQuarvoLabel(FramePanel), "LB_ProcessPreview")),
      PageControl(Named(new TQuarvoPageControl(FramePanel), "PageControl")),
      Tab_Preview(Named(PageControl->AddPage(GetText(7976)), "Tab_Preview")),
      Tab_Data(Named(PageControl->AddPage(GetText(5058)), "Tab_Data")),
      FGIS(Named(new TQuarvo_GisViewerWnd(Tab_Preview), "FGIS")), DBGrid1(Named(new QTableView(Tab_Data), "DBGrid1")) {
    LBHint->setWordWrap(true);
    LB_ProcessPreview->SetCaption(GetText(10086));
    LB_ProcessPreview->hide();
    auto* preview = new QVBoxLayout(Tab_Preview);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(FGIS);
    auto* data = new QVBoxLayout(Tab_Data);
    data->setContentsMargins(0, 0, 0, 0);
    data->addWidget(DBGrid1);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LBHint);
    layout->addWidget(LB_ProcessPreview);
    layout->addWidget(PageControl, 1);
    PageControl->setCurrentWidget(Tab_Preview);
    PageControl->setMinimumSize(560, 340);
    FramePanel->resize(400, 420);
    // Set before the timer is started, as ApplicationEvents1Idle does nothing without it. With the
    // frame as context object, the call is dropped if the frame is destroyed first.
    FFirstUpdate = true;
    QTimer::singleShot(0, this, [this] { GuardedCall([&] { ApplicationEvents1Idle(); }); });
}

TQFRM_PublicationMethodExportSHP::~TQFRM_PublicationMethodExportSHP() {
    // The view is a child widget and outlives this body, so it must let go of the model before the
    // model is deleted.
    DBGrid1->setModel(nullptr);
    FGIS_DataSet.reset();
}

TQClass_PublicationMethodExportSHP* TQFRM_PublicationMethodExportSHP::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportSHP*>(FPropQuarvo);
}

void TQFRM_PublicationMethodExportSHP::SetupEdits() {
    TQClass_PublicationMethodExportSHP* method = Method();
    if (!method) return;
    FInSetup = true;
    // The layer is tested when the run starts, not now, because BuildPreview comes only at the end
    // of SetupEdits.
    method->FBeforeExecute = [method](TObject*, bool& AllowExecute) {
        AllowExecute = method->ResultLayer() && method->ResultLayer()->TatukLayer();
    };
    method->FAfterExecute = [method](TObject*) {
        if (!method->InAutomationMode() && method->ExportOK()) MsgDlgRes(8176, 3189, TMsgDlgType::mtInformation);
    };
    LBHint->SetCaption(GetText(method->ProduceMode() == TProduceMode::prod_Lines ? 8457 : 5755));
    FInSetup = false;
    // Called after FInSetup is cleared, so an exception from the preview cannot leave the frame in
    // its filling state.
    BuildPreview();
}

void TQFRM_PublicationMethodExportSHP::BuildPreview() {
    TQClass_PublicationMethodExportSHP* method = Method();
    if (!method) return;
    PageControl->hide();
    LB_ProcessPreview->show();
    // Used on both the normal and the failing path, so the pages come back and the progress label
    // goes even when the layer cannot be built.
    const auto restore = [this] {
        PageControl->show();
        LB_ProcessPreview->hide();
    };
    try {
        // the label paints at once; running the event loop here would lay the frame out before its host places it
        LB_ProcessPreview->repaint();
        // Only an empty viewer gets the layer, so a repeated SetupEdits does not add it twice; the
        // table below is read anew each time.
        if (FGIS->Viewer()->Items() == 0) method->CreateLayer(FGIS->Viewer());
        if (method->ResultLayer())
            if (TGIS_LayerVector* vector = method->ResultLayer()->AsVectorLayer()) {
                // Detached first, since the assignment that follows destroys the old model while
                // the view would still point to it.
                DBGrid1->setModel(nullptr);
                FGIS_DataSet = std::make_unique<TLayerAttributesModel>(*vector);
                // the model holds the layer's fields only, each of which the file gets: no column is hidden
                DBGrid1->setModel(FGIS_DataSet.get());
            }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Fits the map once; the flag is cleared last, after the steps have gone through.
void TQFRM_PublicationMethodExportSHP::ApplicationEvents1Idle() {
    if (!FFirstUpdate) return;
    IGIS_Viewer& viewer = *FGIS->Viewer();
    viewer.SetVisibleExtent(viewer.FullExtent());
    // Scales the zoom that the full extent has just produced, so it must come second; a fitted
    // zoom of 2.0 becomes 1.9 and leaves a small margin around the shapes.
    viewer.SetZoom(viewer.Zoom() * 0.95);
    FGIS->update();
    FFirstUpdate = false;
}

} // namespace quarvo
