/*
 * Exports one vector layer to a file from a modeless dialog with a live preview. Setup fills the
 * path and the coordinate system, then RebuildPreview gathers the options, copies the source layer
 * and has the export layer built on a pool thread; a queued call brings the result back to
 * PreviewLayerReady on the user-interface thread. Saving writes the layer that stands in the
 * preview viewer, not the source. FRebuildNumber ties each task to the rebuild that started it,
 * and FInSetup keeps the control handlers quiet while code fills the fields.
 */
#include "map/ui/export/DLG_VYRA_ExportManager.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "map/ui/export/VYRA_LayerExport.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

#include <exception>

namespace quarvo {

namespace {

// The parent matters: Qt keeps radio buttons exclusive among siblings, so the export set and the
// geometry type each hold a choice of their own.
TQuarvoRadioButton* OptionButton(QWidget* AParent, const char* AName, QVBoxLayout* ALayout) {
    auto* button = NamedWidget<TQuarvoRadioButton>(AParent, AName);
    ALayout->addWidget(button);
    return button;
}

} // namespace

TDlgVYRAExportManager::TDlgVYRAExportManager(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("DlgVYRAExportManager"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    ControlBar = NamedWidget<TQuarvoPanel>(this, "ControlBar");
    ToolBar = new TQuarvoToolbar(ControlBar);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    TBtn_Save = ToolBar->AddToolButton(
        0, 447, 1374, [this](QWidget*) { TBtn_SaveClick(); }, TToolButtonStyle::tbsButton);
    TBtn_Save->setObjectName(QStringLiteral("TBtn_Save"));
    TBtn_Help = ToolBar->AddToolButton(
        1, 197, QString(), [this](QWidget*) { TBtn_HelpClick(); }, TToolButtonStyle::tbsButton);
    TBtn_Help->setObjectName(QStringLiteral("TBtn_Help"));
    ControlBar->setFixedHeight(TQuarvoToolbar::ButtonHeight + 4);

    LB_ExportFile = NamedWidget<TQuarvoLabel>(this, "LB_ExportFile");
    BtnEdit_SaveFileName = NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_SaveFileName");
    BtnEdit_SaveFileName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    Group_ExportSet = NamedWidget<TQuarvoGroupBox>(this, "Group_ExportSet");
    auto* exportSet = new QVBoxLayout(Group_ExportSet);
    RB_All = OptionButton(Group_ExportSet, "RB_All", exportSet);
    RB_Selected = OptionButton(Group_ExportSet, "RB_Selected", exportSet);
    RB_VisibleExtent = OptionButton(Group_ExportSet, "RB_VisibleExtent", exportSet);
    RB_All->setChecked(true);

    Group_GeometrieType = NamedWidget<TQuarvoGroupBox>(this, "Group_GeometrieType");
    auto* geometry = new QVBoxLayout(Group_GeometrieType);
    RB_Points = OptionButton(Group_GeometrieType, "RB_Points", geometry);
    RB_Arcs = OptionButton(Group_GeometrieType, "RB_Arcs", geometry);
    RB_Polygons = OptionButton(Group_GeometrieType, "RB_Polygons", geometry);
    RB_Points->setChecked(true);
    Group_GeometrieType->setVisible(false);

    LB_EPSG = NamedWidget<TQuarvoLabel>(this, "LB_EPSG");
    BtnEdit_EPSG = NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_EPSG");
    BtnEdit_EPSG->setReadOnly(true);
    IMG_Info = NamedWidget<TQuarvoImage>(this, "IMG_Info");
    if (ToolBar->Images()) IMG_Info->SetImageFromImageList(*ToolBar->Images(), 406);
    IMG_Info->setVisible(false);

    Group_Preview = NamedWidget<TQuarvoGroupBox>(this, "Group_Preview");
    Panel_GIS = NamedWidget<TQuarvoPanel>(Group_Preview, "Panel_GIS");
    auto* previewLayout = new QVBoxLayout(Group_Preview);
    previewLayout->addWidget(Panel_GIS);
    auto* panelLayout = new QVBoxLayout(Panel_GIS);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QGridLayout;
    grid->addWidget(LB_ExportFile, 0, 0);
    grid->addWidget(BtnEdit_SaveFileName, 0, 1, 1, 2);
    auto* groups = new QHBoxLayout;
    groups->addWidget(Group_ExportSet, 1);
    groups->addWidget(Group_GeometrieType, 1);
    grid->addLayout(groups, 1, 0, 1, 3);
    grid->addWidget(LB_EPSG, 2, 0);
    grid->addWidget(BtnEdit_EPSG, 2, 1);
    grid->addWidget(IMG_Info, 2, 2);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ControlBar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->addLayout(grid);
    body->addWidget(Group_Preview, 1);
    outer->addLayout(body, 1);
    setMinimumSize(470, 540);
    resize(470, 540);

    // The guard in this method looks at RB_All alone, while the texts go to controls up to the
    // preview group, so the call has to stay after the last of them is created.
    CreateHintsAndTags();

    // The clicked signal comes from the user and not from setChecked, so the defaults set above
    // start no rebuild. It also fires once per choice, where toggled would fire for the button
    // going off and again for the one going on.
    for (TQuarvoRadioButton* button : {RB_All, RB_Selected, RB_VisibleExtent, RB_Points, RB_Arcs, RB_Polygons})
        connect(button, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { RB_OptionClick(); }); });
    // Unlike clicked, textChanged also fires when code sets the text, hence the check of FInSetup.
    connect(BtnEdit_SaveFileName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { UpdateExportControls(); });
    });
    connect(BtnEdit_SaveFileName, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_SaveFileNameButtonClick(); }); });
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { BtnEdit_EPSGButtonClick(); }); });
    UpdateExportControls();
}

TDlgVYRAExportManager::~TDlgVYRAExportManager() = default;

void TDlgVYRAExportManager::CreateHintsAndTags() {
    // the constructor of the base runs before the controls exist
    if (!RB_All) return;
    setWindowTitle(GetText(2438) + QStringLiteral("..."));
    TBtn_Save->setToolTip(GetText(1374));
    LB_ExportFile->setText(GetTextColon(10099));
    Group_ExportSet->setTitle(GetTextColon(1408));
    RB_All->setText(GetText(10267));
    RB_Selected->setText(GetText(10259));
    RB_VisibleExtent->setText(GetText(4213));
    Group_GeometrieType->setTitle(GetTextColon(10260));
    RB_Points->setText(GetText(1447));
    RB_Arcs->setText(GetText(10261));
    RB_Polygons->setText(GetText(10262));
    LB_EPSG->setText(GetTextColon(5084));
    IMG_Info->setToolTip(GetText(10263));
    Group_Preview->setTitle(GetTextColon(7976));
}

// Both pointers are borrowed and read again at each rebuild, so the layer and the viewer must live
// as long as the dialog can rebuild. Without a layer the preview stays empty; without a viewer the
// visible extent sets no limit. Call this before Setup, which starts the first preview.
void TDlgVYRAExportManager::SetVectorSource(const TGIS_LayerVector* ALayer, const IGIS_Viewer* AViewer) {
    FVectorSource = ALayer;
    FSourceViewer = AViewer;
}

void TDlgVYRAExportManager::Setup(int AEPSG, const QString& AFileName) {
    {
        // Holds the handlers back only while the two fields are filled; the controls and the
        // preview are then brought up to date once, with both values in place.
        const ScopedValue inSetup(FInSetup, true);
        BtnEdit_EPSG->setText(QString::number(AEPSG));
        BtnEdit_SaveFileName->setText(AFileName);
    }
    UpdateExportControls();
    RebuildPreview();
}

// Escape and Ctrl+F4 close the dialog, and other keys go on to the base. With WA_DeleteOnClose Qt
// defers the deletion to the event loop, so returning from here after close() still finds the
// object alive.
bool TDlgVYRAExportManager::FormKeyDown(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape || (Event->key() == Qt::Key_F4 && (Event->modifiers() & Qt::ControlModifier))) {
        close();
        return true;
    }
    return TQuarvoToolDlg::FormKeyDown(Event);
}

QImage LayerExportHelpPicture(QSize ASize) {
    QImage picture(ASize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 2));
    // Centres are fractions of the picture size, while the radius stays at 6 pixels: at 420 by 260
    // the first circle lies at 84, 78.
    const QPointF centres[] = {{0.2, 0.3}, {0.45, 0.6}, {0.7, 0.25}, {0.8, 0.75}};
    for (const QPointF& centre : centres)
        painter.drawEllipse(QPointF(centre.x() * ASize.width(), centre.y() * ASize.height()), 6, 6);
    return picture;
}

// Puts a still picture in place of the live preview for the help. With FGIS null afterwards, a
// click on Save does nothing and PreviewLayerReady takes no layer.
void TDlgVYRAExportManager::SetHelpCtrlClassMode() {
    const ScopedValue inSetup(FInSetup, true);
    BtnEdit_SaveFileName->setText(QDir::homePath() + QStringLiteral("/boreholes.gml"));
    BtnEdit_EPSG->setText(QStringLiteral("4326"));
    ++FRebuildNumber; // a running preview task hands over nothing now
    delete FGIS;
    FGIS = nullptr;
    auto* sample = new TQuarvoImage(Panel_GIS);
    sample->setObjectName(QStringLiteral("IMG_HelpSample"));
    sample->setPixmap(QPixmap::fromImage(LayerExportHelpPicture(QSize(420, 260))));
    Panel_GIS->layout()->addWidget(sample);
}

// Only the part after the last dot counts, in any case: Wells.SHP is a shapefile, wells.shp.gml is
// not. The answer governs both the geometry group and the shape type passed to the preview.
bool TDlgVYRAExportManager::IsShapeFile() const {
    return QFileInfo(BtnEdit_SaveFileName->text()).suffix().compare(QLatin1String("shp"), Qt::CaseInsensitive) == 0;
}

void TDlgVYRAExportManager::UpdateExportControls() {
    Group_GeometrieType->setVisible(IsShapeFile());
    // Works on a copy with forward slashes, so either separator is accepted and the field keeps
    // what was typed.
    const QString name = QString(BtnEdit_SaveFileName->text()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // a name without folder would be written into the program's working folder
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // For /data/a.gml the folder is /data. For /a.gml the slash is at 0 and the part before it is
    // empty, so the root is named outright. For a.gml lastIndexOf gives -1, the folder stays empty
    // and Save is off; /data/ is refused too, as nothing follows its slash.
    const QString folder = slash == 0 ? QStringLiteral("/") : name.left(qMax<qsizetype>(slash, 0));
    const bool usable = !folder.isEmpty() && slash < name.size() - 1 && QDir(folder).exists();
    TBtn_Save->setEnabled(usable);
}

// A chosen name reaches UpdateExportControls through textChanged, so no call is needed here; a
// cancelled dialog leaves the name alone.
void TDlgVYRAExportManager::BtnEdit_SaveFileNameButtonClick() {
    TStringList filters;
    for (quint16 text : {5756, 8520, 8523, 8526, 5003, 1613}) filters.Add(GetText(text));
    QString fileName;
    if (ExecuteSaveDialog(filters, fileName, QStringLiteral("ExportMapLayer"), false))
        BtnEdit_SaveFileName->setText(fileName);
}

void TDlgVYRAExportManager::BtnEdit_EPSGButtonClick() {
    if (FInSetup) return;
    int code = FSourceViewer ? FSourceViewer->EPSG() : 0;
    if (ExecuteCRSDialog(this, code)) BtnEdit_EPSG->setText(QString::number(code));
    RebuildPreview();
}

void TDlgVYRAExportManager::RB_OptionClick() {
    if (!FInSetup) RebuildPreview();
}

// Everything that depends on the controls or the source viewer is read here, on the user-interface
// thread, because the task may touch neither.
void TDlgVYRAExportManager::RebuildPreview() {
    TLayerExportOptions options;
    // The field is read-only and empty at first, so Setup must have put a number in it before the
    // first rebuild.
    options.EPSG = StrToInt(BtnEdit_EPSG->text());
    // The visible extent is in the map's coordinate system and is turned into that of the layer,
    // whose shapes it is to limit.
    if (RB_VisibleExtent->isChecked() && FSourceViewer && FVectorSource)
        options.Extent = GisTransformExtent(FSourceViewer->VisibleExtent(), FSourceViewer->SpatialReference(),
                                            FVectorSource->SpatialReference());
    if (RB_Selected->isChecked()) options.Scope = QString::fromLatin1(GisSelectedScope);
    // A shapefile holds a single kind of geometry, so one must be chosen; points are taken when
    // neither of the other two is checked. Other formats leave the option at its default.
    if (IsShapeFile())
        options.ShapeType = RB_Polygons->isChecked() ? TGIS_ShapeType::Polygon
                            : RB_Arcs->isChecked()   ? TGIS_ShapeType::Arc
                                                     : TGIS_ShapeType::Point;

    // the viewer of the previous preview goes now: its task works on a copy and hands over to the dialog only
    delete FGIS;
    FGIS = new TQuarvo_GisViewerWnd(Panel_GIS);
    FGIS->setObjectName(QStringLiteral("FGIS"));
    FGIS->SetMode(TGIS_ViewerMode::Zoom);
    Panel_GIS->layout()->addWidget(FGIS);
    FGIS->Viewer()->SetEPSG(options.EPSG);
    // Counted before the check for a source, so a task still running for the previous viewer is
    // void even if no new one starts. After two quick clicks numbered 5 and 6, the result of 5 no
    // longer matches and is dropped.
    const int number = ++FRebuildNumber;
    if (!FVectorSource) return;

    // Copied before the task starts, so the pool thread does not read the live layer while the map
    // goes on using it. The shared pointer keeps the task lambda copyable, as the std::function
    // taken by the pool requires.
    std::shared_ptr<const TGIS_LayerVector> source = FVectorSource->CreateCopy();
    // Becomes null when the dialog is deleted, which may happen while the task is still running.
    QPointer<TDlgVYRAExportManager> dialog(this);
    QThreadPool::globalInstance()->start([source, options, number, dialog] {
        // The unique pointer sits in a shared holder so that the lambdas can be copied and the
        // layer can still be moved out at the end.
        auto layer = std::make_shared<std::unique_ptr<TGIS_LayerVector>>();
        std::exception_ptr error;
        // An exception leaving a pool thread would end the program, so it is carried over to the
        // user-interface thread and raised again there.
        try {
            *layer = BuildLayerExportPreview(*source, options);
        } catch (...) {
            error = std::current_exception();
        }
        // the dialog is looked at on the user-interface thread only
        QMetaObject::invokeMethod(
            qApp,
            [dialog, layer, error, number] {
                // Runs from the event loop, through which an exception must not pass, so the guard
                // encloses the whole hand-over.
                GuardedCall([&] {
                    if (!dialog) return;
                    if (error) {
                        // A failure of an outdated rebuild is dropped, as its options are no
                        // longer the chosen ones.
                        if (number == dialog->FRebuildNumber) std::rethrow_exception(error);
                        return;
                    }
                    dialog->PreviewLayerReady(number, std::move(*layer));
                });
            },
            Qt::QueuedConnection);
    });
}

// Takes over the layer; on an early return it is freed with the parameter. Without a viewer or a
// layer nothing is added.
void TDlgVYRAExportManager::PreviewLayerReady(int ARebuildNumber, std::unique_ptr<TGIS_LayerVector> ALayer) {
    // a result of an older rebuild is dropped with its layer
    if (ARebuildNumber != FRebuildNumber || !FGIS || !ALayer) return;
    IGIS_Viewer& viewer = *FGIS->Viewer();
    viewer.Add(std::move(ALayer));
    const TGIS_Extent full = viewer.FullExtent();
    // A single point gives an extent of 0 by 0, which offers no scale to zoom to, so the view is
    // left as it is. A level line of 10 by 0 still passes.
    if (full.Width() > 0 || full.Height() > 0) viewer.SetVisibleExtent(full);
    FGIS->update();
}

// Null while a preview is being built, after one has failed and in the help mode. The viewer owns
// the layer, so the pointer is good only until the next rebuild deletes that viewer.
TGIS_LayerVector* TDlgVYRAExportManager::PreviewLayer() const {
    if (!FGIS || FGIS->Viewer()->Items() == 0) return nullptr;
    return dynamic_cast<TGIS_LayerVector*>(FGIS->Viewer()->Item(0));
}

void TDlgVYRAExportManager::TBtn_SaveClick() {
    if (!FGIS) return;
    // The viewer is empty until a preview has arrived, so saving too early raises an exception
    // instead of writing a file.
    if (FGIS->Viewer()->Items() == 0) throw EArgumentOutOfRangeException();
    const auto* layer = dynamic_cast<const TGIS_LayerVector*>(FGIS->Viewer()->Item(0));
    if (!layer) throw EArgumentOutOfRangeException();
    // Takes the layer as the last finished rebuild left it, while the path and the code come from
    // the fields at this moment. The success message follows only if the export raised nothing.
    ExportLayerToFile(*layer, BtnEdit_SaveFileName->text(), StrToInt(BtnEdit_EPSG->text()));
    MsgDlgRes(1043, 3876, TMsgDlgType::mtInformation);
}

void TDlgVYRAExportManager::TBtn_HelpClick() {
    CallHelp();
}

// Returns at once with the dialog open. The dialog deletes itself when closed, so the caller does
// not own the pointer and must not rely on it after that; the layer and the viewer have to outlast
// the dialog.
TDlgVYRAExportManager* ShowLayerExportManager(QWidget* AOwner, const TGIS_LayerVector& ALayer,
                                              const IGIS_Viewer& AViewer, int AEPSG, const QString& AFileName) {
    auto* dialog = new TDlgVYRAExportManager(AOwner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetVectorSource(&ALayer, &AViewer);
    dialog->Setup(AEPSG, AFileName);
    dialog->show();
    return dialog;
}

} // namespace quarvo
