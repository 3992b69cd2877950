/*
 * Couples a map editor with one object that holds either a geometry table or plain point
 * coordinates. SetupControls has to run first; SetupEdits then binds the object, converts its
 * geometry into the editor's coordinate system and loads it. Point changes flow back at once: from
 * the map through Event_OnChangeGeometry, from the edits through UpdatePreviewAndQuarvoObject. A
 * geometry table is written in PostDataEdit. FInSetup stops the events caused by loading from
 * being written back, and FEditorBehavior keeps the display settings from one session to the next.
 */
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "map/ui/geometry/TQFRM_GeoEditor_DisplaySet.h"
#include "map/ui/wizard/uYT_Controls.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <ogr_api.h>

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

constexpr int MapGeometryTableType = 34;
constexpr int ScaleUnitMetric = 904201;
constexpr int ScaleUnitUSCustomary = 904202;

// The field is looked up by this name both for loading in SetupEdits and for writing in
// PostDataEdit; a table without it is neither read nor written.
const QString GeometryField = QStringLiteral("GEOWKT");

// A missing coordinate counts as 0.
double CoordinateOrZero(double AValue) {
    return std::isnan(AValue) ? 0 : AValue;
}

// Equal within a relative tolerance of 1e-12.
bool SameCoordinate(double A, double B) {
    // The tolerance grows with the larger value: around 500000 it is 5e-7. The floor of 1.0 keeps
    // it at 1e-12 for values near 0, where a purely relative one would shrink to nothing. With NaN
    // the result is false.
    return std::abs(A - B) <= 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
}

// Enter in a coordinate edit acts like the refresh button.
class TEnterFilter : public QObject {
public:
    // The parent owns the filter; SetupControls passes the edit being watched, so both go
    // together.
    TEnterFilter(QObject* AParent, std::function<void()> AOnEnter) : QObject(AParent), FOnEnter(std::move(AOnEnter)) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(AEvent)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // GuardedCall wraps the action because it starts from inside Qt's event delivery.
                // Returning true swallows the key, so it does not go on to the edit or to a
                // dialog's default button.
                GuardedCall(FOnEnter);
                return true;
            }
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FOnEnter;
};

// The text as the editor reads its mode: the converter writes "POLYGON ((...", whose blank before the bracket
// would make the editor fall back to its lowest mode.
QString EditorGeometryText(const QString& AText) {
    // Anchored at the start, so just the first keyword is touched: "POLYGON ((0 0, 1 0" becomes
    // "POLYGON((0 0, 1 0". A text whose keyword has its bracket attached already stays as it is.
    static const QRegularExpression keyword(QStringLiteral("^\\s*([A-Za-z]+)\\s+\\("));
    QString text = AText;
    return text.replace(keyword, QStringLiteral("\\1("));
}

} // namespace

// ---- helpers of the geometry modes

QString PointTextFromDoubles(double AX, double AY) {
    // A 0 in either coordinate gives an empty text, which the callers take as no geometry. Missing
    // coordinates get here as 0 through CoordinateOrZero and so end up the same way.
    if (AX == 0 || AY == 0) return {};
    return QStringLiteral("POINT(") + FloatToStrGeneralPoint(AX) + QLatin1Char(' ') + FloatToStrGeneralPoint(AY) +
           QLatin1Char(')');
}

bool PointFromGeometryText(const QString& AText, double& AX, double& AY) {
    const TGIS_Geometry geometry = GisGeometryFromText(AText);
    const auto G = static_cast<OGRGeometryH>(geometry.get());
    // On text that yields no geometry or an empty one the result is false, and AX and AY keep what
    // the caller put in.
    if (!G || OGR_G_IsEmpty(G)) return false;
    // The centroid serves each kind of geometry: a point gives itself, a polygon its centre. The
    // handle is borrowed from the local geometry, which has to live until the centroid is
    // computed.
    const QPointF centroid = GisGeometryCentroid(G);
    AX = centroid.x();
    AY = centroid.y();
    return true;
}

// ---- the panel

TQuarvoGeometrieEditorPanel::TQuarvoGeometrieEditorPanel(QWidget* AOwner)
    : TQuarvoPanel(AOwner), FLastZoom(std::numeric_limits<double>::quiet_NaN()),
      FEditorBehavior(CreateRoot<TQClass_GeoEditor_Behavior>()),
      FFormatConverter(std::make_unique<TVYRAFormatConverter>()) {
    setObjectName(QStringLiteral("QuarvoGeometrieEditorPanel"));
    // The panel receives the change messages of the properties dialog itself; event() picks them
    // up.
    FMessageHandler = this;
}

bool TQuarvoGeometrieEditorPanel::event(QEvent* AEvent) {
    if (AEvent->type() == QClassPropertyChangeMessage()) {
        const auto* message = static_cast<const QuarvoMessageEvent*>(AEvent);
        // Messages with other numbers are taken as handled too, but change nothing.
        if (message->WParam == 100 && message->LParam == TQFRM_GeoEditor_DisplaySet::DisplaySettingsChangeType)
            GuardedCall([&] { UpdateDisplaySettings(); });
        return true;
    }
    return TQuarvoPanel::event(AEvent);
}

TQuarvoGeometrieEditorPanel::~TQuarvoGeometrieEditorPanel() {
    // An exception leaving a destructor would end the program, so a failed save is swallowed here.
    try {
        FEditorBehavior->SaveToUserRegistry(QLatin1String(GeoEditorRegistrySection),
                                            QLatin1String(GeoEditorRegistryIdent));
    } catch (...) {
        // the settings are lost, the panel still goes
    }
    // The editor goes while the other members are still alive, as its callbacks reach into them,
    // for example into FFormatConverter for the mouse position. Its parent panel is a child widget
    // and is deleted later, by the base class.
    FEditor.reset();
}

void TQuarvoGeometrieEditorPanel::SetupControls() {
    // FEditor is created near the end of this method and serves as the sign that the controls
    // exist; a second call does nothing.
    if (FEditor) return;
    SetParentBackground(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    FControlBar = new TQuarvoPanel(this);
    FControlBar->setObjectName(QStringLiteral("ControlBarForBtn"));
    FControlBar->setFixedHeight(31);
    auto* bars = new QHBoxLayout(FControlBar);
    bars->setContentsMargins(2, 2, 2, 2);
    bars->setSpacing(4);
    column->addWidget(FControlBar);

    FToolBarForButtons = new TQuarvoToolbar(FControlBar);
    FToolBarForButtons->setObjectName(QStringLiteral("ToolBarForEditorBtn"));
    const auto check = TToolButtonStyle::tbsCheck;
    FBtnWholeMap = FToolBarForButtons->AddToolButton(
        2002, 190, 4855, [this](QWidget*) { BtnWholeMapClick(); }, check);
    FBtnZoom = FToolBarForButtons->AddToolButton(
        2003, 500, 1382, [this](QWidget*) { BtnZoomClick(); }, check);
    FBtnMove = FToolBarForButtons->AddToolButton(
        2004, 611, 2967, [this](QWidget*) { BtnMoveClick(); }, check);
    FBtnDraw = FToolBarForButtons->AddToolButton(
        2005, 14, 1179, [this](QWidget*) { BtnDrawClick(); }, check);
    FBtnModify = FToolBarForButtons->AddToolButton(
        2001, 574, 2138, [this](QWidget*) { BtnModifyClick(); }, check);
    FBtnDelete = FToolBarForButtons->AddToolButton(
        2000, 93, 1717, [this](QWidget*) { BtnDeleteClick(); }, check);
    FcbGeometryMode = FToolBarForButtons->AddToolButton(
        2006, -1, 3784, [](QWidget*) {}, TToolButtonStyle::tbsDropDown);
    FPopUpMenuShapePattern = new TQuarvoPopupMenu(this);
    // The menu borrows the toolbar's image list, the same one from which ShowModeImage takes the
    // icon of the button.
    FPopUpMenuShapePattern->SetImages(FToolBarForButtons->Images());
    FcbGeometryMode->setMenu(FPopUpMenuShapePattern);
    // Measured after the last button is added; at least 200 wide, otherwise 5 more than the used
    // width.
    FToolBarForButtons->setFixedWidth(std::max(200, FToolBarForButtons->LastUsedPos() + 5));
    bars->addWidget(FToolBarForButtons);

    FToolBarForControlScale = new TQuarvoToolbar(FControlBar);
    FToolBarForControlScale->setObjectName(QStringLiteral("ToolBarForControlScaleBtn"));
    FcbUnitsScaleControl = FToolBarForControlScale->AddToolButton(
        0, 6, 10802,
        [this](QWidget*) {
            if (FEditor) FEditor->ToggleControlScaleVisible();
        },
        TToolButtonStyle::tbsDropDown);
    FcbUnitsScaleControl->setObjectName(QStringLiteral("cbUnitsEPSG"));
    FPopUpMenuUnitsScaleControl = new TQuarvoPopupMenu(this);
    FPopUpMenuUnitsScaleControl->AddPopupItem(
        GetText(8600), true, true, [this](::QAction* A) { UnitsScaleItemClick(A); }, 0, -1);
    FPopUpMenuUnitsScaleControl->AddPopupItem(
        GetText(8617), false, true, [this](::QAction* A) { UnitsScaleItemClick(A); }, 1, -1);
    // The items need to be checkable for UnitsScaleItemClick to mark the chosen one.
    for (::QAction* item : FPopUpMenuUnitsScaleControl->actions()) item->setCheckable(true);
    FcbUnitsScaleControl->setMenu(FPopUpMenuUnitsScaleControl);
    FToolBarForControlScale->setFixedWidth(60);
    bars->addWidget(FToolBarForControlScale);

    FToolBarForShapeProperties = new TQuarvoToolbar(FControlBar);
    FToolBarForShapeProperties->setObjectName(QStringLiteral("ToolBarForShapePropertiesBtn"));
    FButtonShapeProperties = FToolBarForShapeProperties->AddToolButton(
        0, 70, THandleHints::GetHintBtnShapeProperties(), [this](QWidget*) { ButtonShapePropertiesClick(); },
        TToolButtonStyle::tbsCheck);
    // alone in an exclusive group the pressed button could not be raised again after its dialog
    if (QButtonGroup* group = FButtonShapeProperties->group()) group->removeButton(FButtonShapeProperties);
    FToolBarForShapeProperties->setFixedWidth(60);
    bars->addWidget(FToolBarForShapeProperties);
    bars->addStretch(1);

    // The coordinate strip carries the values (the EPSG edit is the target of the mouse-position display) and
    // marks point objects by its visibility, but it takes no room.
    FPanelCoordinateEdits = new TQuarvoPanel(this);
    FPanelCoordinateEdits->setObjectName(QStringLiteral("PanelCoordinateEdits"));
    FPanelCoordinateEdits->resize(400, 27);
    auto label = [this](const QString& AText, int ALeft) {
        auto* L = new QLabel(AText, FPanelCoordinateEdits);
        L->move(ALeft, 4);
    };
    label(QStringLiteral("X:"), 5);
    FEditXCoord = new TQuarvoNumericEdit(FPanelCoordinateEdits);
    FEditXCoord->setObjectName(QStringLiteral("EditXCoord"));
    FEditXCoord->SetDecimals(10);
    FEditXCoord->setGeometry(18, 2, 100, 21);
    label(QStringLiteral("Y:"), 123);
    FEditYCoord = new TQuarvoNumericEdit(FPanelCoordinateEdits);
    FEditYCoord->setObjectName(QStringLiteral("EditYCoord"));
    FEditYCoord->SetDecimals(10);
    FEditYCoord->setGeometry(136, 2, 100, 21);
    label(QStringLiteral("EPSG:"), 241);
    FBtnEdit_EPSG = new TQuarvoButtonEdit(FPanelCoordinateEdits);
    FBtnEdit_EPSG->setObjectName(QStringLiteral("BtnEdit_EPSG"));
    FBtnEdit_EPSG->setReadOnly(true);
    FBtnEdit_EPSG->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    FBtnEdit_EPSG->setGeometry(276, 2, 80, 21);
    FBtnRefreshMap = new TQuarvoButton(FPanelCoordinateEdits);
    FBtnRefreshMap->setObjectName(QStringLiteral("BtnRefreshMap"));
    FBtnRefreshMap->SetQuarvoImage(191);
    FBtnRefreshMap->setGeometry(361, 2, 23, 23);
    FPanelCoordinateEdits->setFixedHeight(0);
    column->addWidget(FPanelCoordinateEdits);

    for (TQuarvoNumericEdit* edit : {FEditXCoord, FEditYCoord}) {
        // SetupEdits and Event_OnChangeGeometry fill these edits with FInSetup raised and update
        // the refresh button themselves once the values are complete.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { UpdateRefreshButtonState(); });
        });
        // Typing alone changes neither object nor map. Enter and the refresh button share the one
        // method that does.
        edit->installEventFilter(new TEnterFilter(edit, [this] { UpdatePreviewAndQuarvoObject(); }));
    }
    connect(FBtnRefreshMap, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { UpdatePreviewAndQuarvoObject(); }); });
    connect(FBtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { BtnEditEPSGClick(); }); });

    FEditorPanel = new TQuarvoPanel(this);
    FEditorPanel->setObjectName(QStringLiteral("EditorPanel"));
    column->addWidget(FEditorPanel, 1);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setSizeGripEnabled(false);
    FStatusPanel = new QLabel(FStatusBar);
    FStatusBar->addWidget(FStatusPanel, 1);
    column->addWidget(FStatusBar);

    // Created after the status label and the menus, because the callbacks assigned next write to
    // them.
    FEditor = std::make_unique<TGeometryEditor>(FEditorPanel, TLayerNeeds::lnYes);
    FEditor->OnChangeMousePositionEvent = [this](const QString& APosition) { FStatusPanel->setText(APosition); };
    FEditor->OnChangeGeometryModeEvent = [this](TGeometryMode AMode) { Event_OnChangeGeometryMode(AMode); };
    FEditor->OnChangeGeometryEvent = [this](const QString& AWKT) { Event_OnChangeGeometry(AWKT); };
    // The zoom is remembered on each change and applied again to the next object. As long as it is
    // NaN, SetupEdits takes the path for a first object.
    FEditor->OnZoomChange = [this](TObject*) { FLastZoom = FEditor->Zoom(); };
    FEditor->OnActivateGeometryEditor = [this](TObject*) {
        if (FOnActivateGeometryEditor) FOnActivateGeometryEditor();
    };
    FEditor->OnMousePosCoordConvert = [this](int SourceEPSG, double SourceX, double SourceY, double& DestX,
                                             double& DestY) {
        Event_OnMousePosCoordConvert(SourceEPSG, SourceX, SourceY, DestX, DestY);
    };

    // absent or unreadable settings leave the defaults
    FEditorBehavior->LoadFromUserRegistry(QLatin1String(GeoEditorRegistrySection),
                                          QLatin1String(GeoEditorRegistryIdent));
    // Handed over after loading, so the editor starts with the saved settings.
    FEditor->SetShapeProperties(FEditorBehavior.get());
    // SetInputEnabled may have been called before the controls existed; the stored state is
    // applied to them here.
    SetInputEnabled(FInputEnabled);
}

bool TQuarvoGeometrieEditorPanel::IsGeometryObject() const {
    return FQuarvoObject && FQuarvoObject->TABLES_HasDataStructure(MapGeometryTableType);
}

bool TQuarvoGeometrieEditorPanel::IsPointObject() const {
    // isHidden asks about the strip's own state and not about its parents, so the answer holds for
    // a panel that is not on screen yet. SetupEdits sets that state per object.
    return FPanelCoordinateEdits && !FPanelCoordinateEdits->isHidden();
}

TQClass_Table* TQuarvoGeometrieEditorPanel::FindGeometryTable() const {
    return FQuarvoObject ? FQuarvoObject->TABLES_FindTableByType(MapGeometryTableType) : nullptr;
}

int TQuarvoGeometrieEditorPanel::EditEPSG() const {
    // An empty text, or one that is no number, gives 0.
    return FBtnEdit_EPSG ? FBtnEdit_EPSG->text().toInt() : 0;
}

bool TQuarvoGeometrieEditorPanel::Busy() const {
    return FEditor && FEditor->Busy();
}

void TQuarvoGeometrieEditorPanel::SetupEdits(TQClass_QuarvoObject* AObject) {
    if (!FEditor) return;
    // Set before the null test, so passing null unbinds the object: the methods that write to it
    // return from then on. The edits and the map keep their last content.
    FQuarvoObject = AObject;
    // Raised until the method ends, so the editor's change events during loading do not write
    // converted coordinates back into the object.
    const ScopedValue InSetup(FInSetup, true);
    if (!AObject) return;
    const int epsg = AObject->GENDATA_GetEPSG();
    FBtnEdit_EPSG->setText(QString::number(epsg));
    FGeometryTypes = {};
    FVYRATable = nullptr;
    QString wkt;
    const bool geometryObject = IsGeometryObject();
    if (geometryObject) {
        FVYRATable = FindGeometryTable();
        // Just the first record counts, here as in PostDataEdit. With no table, no record or no
        // field the text stays empty and the editor starts without a geometry.
        if (FVYRATable && FVYRATable->TableData()->RecordCount() > 0) {
            const int field = FVYRATable->FindFieldIndex(GeometryField);
            if (field >= 0) wkt = FVYRATable->GetRecordFieldData(0, field);
        }
        // The structure says which geometry kinds are allowed; if a part of this chain is absent
        // the set stays empty.
        if (const TQClass_TableStructure* structure = AObject->TABLES_FindDataStructure(MapGeometryTableType))
            if (const TQClass_TableDescription* description = structure->GetDescription())
                if (const TQClass_TableExtOptions* options = description->GetTab_ExtOptions())
                    FGeometryTypes = options->GetSupportedGeometries();
    } else {
        // A plain object has at most one point. A missing coordinate is shown as 0 in the edits,
        // while the map gets no point.
        const double x = CoordinateOrZero(AObject->GENDATA_GetX());
        const double y = CoordinateOrZero(AObject->GENDATA_GetY());
        wkt = PointTextFromDoubles(x, y);
        FGeometryTypes = TSupportedGeometries{TGeometryMode::gmPoint};
        FEditXCoord->SetValue(x);
        FEditYCoord->SetValue(y);
    }
    if (!wkt.isEmpty()) wkt = EditorGeometryText(FFormatConverter->CoordConvertGeometry(wkt, epsg, FEditor->EPSG()));

    // This has to come before UpdateRefreshButtonState, which goes by the strip's hidden state to
    // tell a point object from a geometry object.
    FPanelCoordinateEdits->setVisible(!geometryObject);
    // The allowed kinds and their menu are in place before the geometry is loaded, so the mode it
    // brings can be checked in the new menu.
    FEditor->SetSupportedGeometries(FGeometryTypes);
    RebuildShapePatternMenu();
    FEditor->Setup(wkt, false);
    // the menu checks the mode the object's geometry brought
    Event_OnChangeGeometryMode(FEditor->GeometryMode());
    // the editor styles the outline of the mode it is in: the settings again for the object's mode
    FEditor->SetShapeProperties(FEditorBehavior.get());
    UpdateRefreshButtonState();

    if (std::isnan(FLastZoom)) {
        // the first object of the panel's life: the viewer shows it once the panel has its final size
        FEditor->SetVisible(false);
        // With the panel as context, the call is dropped if the panel is destroyed before the
        // delay ends.
        QTimer::singleShot(FirstZoomDelay, this, [this] { GuardedCall([&] { ZoomFirstTime(); }); });
    } else {
        FEditor->SetZoom(FLastZoom);
        // The zoom to the object waits for the next turn of the event loop, after this method and
        // its setup flag are done.
        QTimer::singleShot(0, this, [this] {
            GuardedCall([&] {
                if (FEditor) FEditor->ZoomToObject();
            });
        });
    }
}

void TQuarvoGeometrieEditorPanel::ZoomFirstTime() {
    if (!FEditor) return;
    // The view is positioned while the editor is hidden and shown afterwards, so no wrong extent
    // flashes up. Storing the zoom moves later calls of SetupEdits to the other branch.
    FEditor->ZoomToObjectFirst();
    if (FEditor->GIS()) FEditor->GIS()->update();
    FEditor->SetVisible(true);
    FLastZoom = FEditor->Zoom();
}

void TQuarvoGeometrieEditorPanel::UpdateCoordinatesByQuarvoObject(TQClass_QuarvoObject* AObject) {
    if (!FEditor || !AObject) return;
    FQuarvoObject = AObject;
    QString wkt;
    if (IsGeometryObject()) {
        wkt = FEditor->GetWKTString();
    } else {
        // The edits are not filled here. If the object's coordinates changed elsewhere, the
        // refresh button below compares the old edit values with the new ones and becomes enabled.
        wkt =
            PointTextFromDoubles(CoordinateOrZero(AObject->GENDATA_GetX()), CoordinateOrZero(AObject->GENDATA_GetY()));
    }
    if (!wkt.isEmpty()) wkt = FFormatConverter->CoordConvertGeometry(wkt, AObject->GENDATA_GetEPSG(), FEditor->EPSG());
    FEditor->Setup(EditorGeometryText(wkt), true);
    UpdateRefreshButtonState();
}

void TQuarvoGeometrieEditorPanel::UpdateRefreshButtonState() {
    if (!FBtnRefreshMap || !FQuarvoObject || FPanelCoordinateEdits->isHidden()) return;
    const double x = FQuarvoObject->GENDATA_GetX();
    const double y = FQuarvoObject->GENDATA_GetY();
    bool codeRead = false;
    const int code = FBtnEdit_EPSG->text().toInt(&codeRead);
    // The button is disabled just when object and edits agree in both coordinates and the code. A
    // missing coordinate or an unreadable code leaves it enabled. With 8.5, 47.2 and 4326 on both
    // sides it is off; changing the code to 25832 turns it on.
    bool enabled = true;
    if (!std::isnan(x) && !std::isnan(y) && codeRead)
        enabled = !(SameCoordinate(x, FEditXCoord->Value()) && SameCoordinate(y, FEditYCoord->Value()) &&
                    FQuarvoObject->GENDATA_GetEPSG() == code);
    FBtnRefreshMap->setEnabled(enabled);
}

void TQuarvoGeometrieEditorPanel::UpdatePreviewAndQuarvoObject() {
    if (!FEditor || !FQuarvoObject) return;
    const double x = FEditXCoord->Value();
    const double y = FEditYCoord->Value();
    const int code = EditEPSG();
    // The object is written first, so the comparison in UpdateRefreshButtonState and the listener
    // at the end meet the new values.
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), code, true);
    QString wkt = PointTextFromDoubles(x, y);
    // The typed values are in the system of the typed code and are converted to the editor's
    // before drawing; the object keeps them as typed.
    if (!wkt.isEmpty()) wkt = FFormatConverter->CoordConvertGeometry(wkt, code, FEditor->EPSG());
    FEditor->Setup(EditorGeometryText(wkt), true);
    UpdateRefreshButtonState();
    if (FOnCoordinateChanged) FOnCoordinateChanged(x, y, code);
}

void TQuarvoGeometrieEditorPanel::BtnEditEPSGClick() {
    int code = EditEPSG();
    if (!ExecuteCRSDialog(this, code)) return;
    // Only the edit takes the new code: the coordinates are not converted, and the object gets the
    // code with the next refresh. The listener hears of it at once.
    FBtnEdit_EPSG->setText(QString::number(code));
    UpdateRefreshButtonState();
    if (FOnCoordinateChanged) FOnCoordinateChanged(FEditXCoord->Value(), FEditYCoord->Value(), code);
}

void TQuarvoGeometrieEditorPanel::Event_OnChangeGeometry(const QString& AWKT) {
    Q_UNUSED(AWKT);
    // Point mode alone writes back at once; other kinds wait for PostDataEdit. The setup flag
    // shuts out the events that SetupEdits causes by loading.
    if (FInSetup || !FEditor || !FQuarvoObject || FEditor->GeometryMode() != TGeometryMode::gmPoint) return;
    const QString wkt = FEditor->GetWKTString();
    // An emptied map leaves the object's last coordinates untouched.
    if (wkt.isEmpty()) return;
    const int source = FEditor->EPSG();
    const int objectCode = FQuarvoObject->GENDATA_GetEPSG();
    // The object's own system wins. If it has none, the editor's is used and becomes the object's:
    // with an editor in 3857, code 0 ends up as 3857, while 25832 stays and the point is converted
    // to it.
    const int target = objectCode != 0 ? objectCode : source;
    double x = 0;
    double y = 0;
    // The point is read before anything is written, so a failed conversion leaves edits and object
    // as they were.
    if (!PointFromGeometryText(FFormatConverter->CoordConvertGeometry(wkt, source, target), x, y)) return;
    {
        // Raised for the edits alone: each changed text would otherwise compare a half-filled set
        // of values with the object.
        const ScopedValue InSetup(FInSetup, true);
        FEditXCoord->SetValue(x);
        FEditYCoord->SetValue(y);
        FBtnEdit_EPSG->setText(QString::number(target));
    }
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
    FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), target, true);
    UpdateRefreshButtonState();
    if (FOnCoordinateChanged) FOnCoordinateChanged(x, y, target);
}

void TQuarvoGeometrieEditorPanel::Event_OnMousePosCoordConvert(int SourceEPSG, double SourceX, double SourceY,
                                                               double& DestX, double& DestY) {
    // Without a code there is no target system, and the caller's destination values stay as they
    // are.
    if (!FBtnEdit_EPSG || FBtnEdit_EPSG->text().isEmpty()) return;
    FFormatConverter->CoordConvert2D(SourceEPSG, EditEPSG(), SourceX, SourceY, DestX, DestY);
}

void TQuarvoGeometrieEditorPanel::PostDataEdit() {
    // Nothing is written unless the editor reports a modification, and nothing while the host
    // widget is hidden.
    if (!FEditor || !FQuarvoObject || !parentWidget() || !parentWidget()->isVisible() || !FEditor->Modify()) return;
    const int objectCode = FQuarvoObject->GENDATA_GetEPSG();
    const int editorCode = FEditor->EPSG();
    if (IsGeometryObject()) {
        const QString wkt = FFormatConverter->CoordConvertGeometry(FEditor->GetWKTString(), editorCode, objectCode);
        const TQClass_TableStructure* structure = FQuarvoObject->TABLES_FindDataStructure(MapGeometryTableType);
        if (!structure) return;
        // The table found in SetupEdits is used again; otherwise it is searched for, and created
        // from the structure if the object has none yet.
        if (!FVYRATable) FVYRATable = FindGeometryTable();
        if (!FVYRATable) FVYRATable = FQuarvoObject->TABLES_CreateObjectTable(structure);
        if (!FVYRATable) return;
        const int field = FVYRATable->FindFieldIndex(GeometryField);
        if (field < 0) return;
        TQClass_Record* record = nullptr;
        // The state tells apart a record that exists and is updated from one appended here. The
        // object's geometry stays in record 0, so repeated calls do not add records.
        if (FVYRATable->TableData()->RecordCount() > 0) {
            record = FVYRATable->GetRecord(0);
            record->SetRecordState(TRecordState::trst_update);
        } else {
            record = FVYRATable->AppendObjectRecord();
            record->SetRecordState(TRecordState::trst_new);
        }
        FBufferedWKT = wkt;
        record->SetValue(field, wkt);
        // Marks the table data as changed, in addition to the state of the record.
        FVYRATable->TableData()->WasUpdateC = true;
    } else {
        const QString editorWKT = FEditor->GetWKTString();
        double x = 0;
        double y = 0;
        // A geometry of another kind is reduced to its centroid. If no point can be read, the old
        // coordinates remain.
        if (!editorWKT.isEmpty() &&
            PointFromGeometryText(FFormatConverter->CoordConvertGeometry(editorWKT, editorCode, objectCode), x, y)) {
            FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
            FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
        }
    }
    // An object without a code takes over the editor's; one that has a code keeps it.
    if (objectCode == 0) FQuarvoObject->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), editorCode, true);
}

void TQuarvoGeometrieEditorPanel::ReleaseEditingButtons() {
    auto* group = FBtnWholeMap->group();
    // An exclusive group does not let its checked button be unchecked, so one would stay down. The
    // exclusivity is lifted for the loop and restored after it.
    if (group) group->setExclusive(false);
    for (TQuarvoToolButton* button : {FBtnWholeMap, FBtnZoom, FBtnMove, FBtnDraw, FBtnModify, FBtnDelete})
        button->setChecked(false);
    if (group) group->setExclusive(true);
}

void TQuarvoGeometrieEditorPanel::SetInputEnabled(bool AEnabled) {
    // Kept even before the controls exist; SetupControls applies it at its end.
    FInputEnabled = AEnabled;
    if (FToolBarForButtons) {
        // Whole map, zoom and move are left out, so the map can still be looked at while input is
        // off.
        for (QWidget* control : std::initializer_list<QWidget*>{FBtnModify, FBtnDelete, FBtnDraw, FcbGeometryMode})
            control->setEnabled(AEnabled);
        if (!AEnabled) {
            // A running edit is ended along with the buttons. Enabling input again picks no mode:
            // the user has to press a button.
            if (FEditor) FEditor->SetEditMode(TEditMode::emEmpty);
            ReleaseEditingButtons();
        }
    }
    if (FEditXCoord)
        for (QWidget* edit : std::initializer_list<QWidget*>{FEditXCoord, FEditYCoord, FBtnEdit_EPSG})
            edit->setEnabled(AEnabled);
}

void TQuarvoGeometrieEditorPanel::UpdateDisplaySettings() {
    if (!FEditor || !parentWidget() || !parentWidget()->isVisible()) return;
    // The settings object is the same one as before, but its content has changed; passing it again
    // makes the editor take the new values.
    FEditor->SetShapeProperties(FEditorBehavior.get());
}

void TQuarvoGeometrieEditorPanel::LanguageChanged() {
    // Texts are renewed just while the host widget is visible.
    if (!FToolBarForButtons || !parentWidget() || !parentWidget()->isVisible()) return;
    FBtnModify->setToolTip(GetText(2138));
    FBtnDelete->setToolTip(GetText(1717));
    FBtnDraw->setToolTip(GetText(1179));
    FBtnWholeMap->setToolTip(GetText(4855));
    FBtnZoom->setToolTip(GetText(1382));
    FBtnMove->setToolTip(GetText(2967));
    FcbGeometryMode->setToolTip(GetText(3784));
    FcbUnitsScaleControl->setToolTip(GetText(10802));
    const QList<::QAction*> units = FPopUpMenuUnitsScaleControl->actions();
    // The order is that of creation in SetupControls: first the item with tag 0, then the one with
    // tag 1.
    if (units.size() >= 2) {
        units[0]->setText(GetText(8600));
        units[1]->setText(GetText(8617));
    }
    // The item texts come from building the menu anew, which loses the check mark.
    RebuildShapePatternMenu();
    // the new items check the editor's mode, not the first type
    if (FEditor) Event_OnChangeGeometryMode(FEditor->GeometryMode());
    FButtonShapeProperties->setToolTip(THandleHints::GetHintBtnShapeProperties());
}

void TQuarvoGeometrieEditorPanel::RebuildShapePatternMenu() {
    // Built from the kinds last read by SetupEdits, with each item leading to
    // ShapePatternItemClick.
    TCreateMenuItems().CreateShapePatternMenuItem(
        FPopUpMenuShapePattern, [this](::QAction* AItem) { ShapePatternItemClick(AItem); }, FGeometryTypes);
}

void TQuarvoGeometrieEditorPanel::ShowModeImage(TGeometryMode AMode) {
    const QList<QIcon>* images = FToolBarForButtons->Images();
    const int index = THandleGeometryMode::GetImageIndex(AMode);
    // An index outside the image list leaves the old icon; the property below records the index in
    // either case.
    if (images && index >= 0 && index < images->size()) FcbGeometryMode->setIcon(images->at(index));
    FcbGeometryMode->setProperty("ImageIndex", index);
}

// ---- buttons and menus

void TQuarvoGeometrieEditorPanel::BtnWholeMapClick() {
    if (!FEditor || !FBtnWholeMap->isChecked()) return;
    IGIS_Viewer& viewer = *FEditor->GIS()->Viewer();
    // The viewer goes back to selecting after the jump, as showing the whole map is a single
    // action and not a lasting mouse mode.
    viewer.SetVisibleExtent(viewer.FullExtent());
    FEditor->GIS()->SetMode(TGIS_ViewerMode::Select);
}

void TQuarvoGeometrieEditorPanel::BtnZoomClick() {
    if (FEditor && FBtnZoom->isChecked()) FEditor->GIS()->SetMode(TGIS_ViewerMode::Zoom);
}

void TQuarvoGeometrieEditorPanel::BtnMoveClick() {
    if (FEditor && FBtnMove->isChecked()) FEditor->GIS()->SetMode(TGIS_ViewerMode::Drag);
}

void TQuarvoGeometrieEditorPanel::BtnDrawClick() {
    if (!FEditor) return;
    // Raising the button ends drawing and goes on with modifying the shape that is there.
    if (FBtnDraw->isChecked()) {
        FEditor->SetEditMode(TEditMode::emNew);
        FEditor->GIS()->SetMode(TGIS_ViewerMode::Select);
    } else {
        FEditor->SetEditMode(TEditMode::emModify);
    }
}

void TQuarvoGeometrieEditorPanel::BtnModifyClick() {
    if (!FEditor || !FBtnModify->isChecked()) return;
    // The mouse has to select again before editing; after zooming or moving it would still drive
    // the view.
    FEditor->GIS()->SetMode(TGIS_ViewerMode::Select);
    FEditor->SetEditMode(TEditMode::emModify);
}

void TQuarvoGeometrieEditorPanel::BtnDeleteClick() {
    if (!FEditor || !THandleGeometryMode::QueryDeleteYes(10801) || !FBtnDelete->isChecked()) return;
    // Reached after the user has agreed, since the whole layer is cleared and not just a selected
    // part.
    FEditor->ClearLayer();
    FEditor->GIS()->SetMode(TGIS_ViewerMode::Select);
}

void TQuarvoGeometrieEditorPanel::ShapePatternItemClick(::QAction* AItem) {
    if (!FEditor || !AItem) return;
    // a click has already toggled a checkable item: its state before is the opposite
    const bool wasChecked = AItem->isCheckable() ? !AItem->isChecked() : AItem->isChecked();
    // Another kind discards the drawn geometry, so it is asked about first. Clicking the unchecked
    // polygon item arrives with isChecked true, wasChecked becomes false and the question appears;
    // a refusal takes the mark away again. Clicking the current kind asks nothing.
    if (!wasChecked && !THandleGeometryMode::QueryDeleteYes(10800)) {
        AItem->setChecked(wasChecked);
        return;
    }
    THandleGeometryMode::SetMenuItemsUnchecked(FPopUpMenuShapePattern);
    TGeometryMode mode = TGeometryMode::gmPoint;
    THandleGeometryMode::GetGeometryMode(GetTag(AItem), mode);
    ShowModeImage(mode);
    // The layer is emptied before the mode changes, so no shape of the old kind meets the new
    // mode. The settings follow the mode because the outline is styled for the current one.
    if (!wasChecked) FEditor->ClearLayer();
    FEditor->SetGeometryMode(mode);
    FEditor->SetShapeProperties(FEditorBehavior.get());
    AItem->setChecked(true);
}

void TQuarvoGeometrieEditorPanel::Event_OnChangeGeometryMode(TGeometryMode AMode) {
    if (!FPopUpMenuShapePattern) return;
    // Each item is set, not just the matching one, so at most the items of this mode stay checked.
    // A mode without an item leaves the menu unmarked, but the button still gets its image.
    for (::QAction* item : FPopUpMenuShapePattern->actions()) {
        TGeometryMode itemMode = TGeometryMode::gmPoint;
        THandleGeometryMode::GetGeometryMode(GetTag(item), itemMode);
        item->setChecked(itemMode == AMode);
    }
    ShowModeImage(AMode);
}

void TQuarvoGeometrieEditorPanel::UnitsScaleItemClick(::QAction* AItem) {
    if (!FEditor || !AItem) return;
    // The items are no exclusive group, so the marks are cleared by hand before the chosen one is
    // set. Tag 1 means US customary, any other tag metric.
    for (::QAction* item : FPopUpMenuUnitsScaleControl->actions()) item->setChecked(false);
    FEditor->SetScaleUnit(GetTag(AItem) == 1 ? ScaleUnitUSCustomary : ScaleUnitMetric);
    AItem->setChecked(true);
}

void TQuarvoGeometrieEditorPanel::ButtonShapePropertiesClick() {
    // Raised before the dialog opens, since the button starts an action and shows no state.
    FButtonShapeProperties->setChecked(false);
    // The dialog works on FEditorBehavior itself. Its change messages go to FMessageHandler, which
    // is this panel; event() filters them and calls UpdateDisplaySettings, which passes the
    // settings to the editor.
    ExecutePropertiesDialog(FEditorBehavior.get(), FEditorBehavior->GetUserClassName(), nullptr, QCursor::pos(),
                            TEW_PosType::ewpt_TopLeft,
                            {TPropertyEditOption::trpop_EffectDesign, TPropertyEditOption::trpop_EditWithoutBackup},
                            500, 400, 200, FMessageHandler, QClassPropertyChangeMessage());
}

void RegisterGeometrieEditorPanel() {
    // Users of the factory see just the interface and need not include this class. The factory has
    // to be set before the first panel is asked for. The caller owns the result although AParent
    // is its Qt parent, and has to release it before AParent deletes its children.
    GeometrieEditorPanelFactory = [](QWidget* AParent) -> std::unique_ptr<IQuarvoGeometrieEditorPanel> {
        return std::make_unique<TQuarvoGeometrieEditorPanel>(AParent);
    };
}

} // namespace quarvo
