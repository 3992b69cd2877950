/*
 * Edits the settings of a map and lists how long its layers took to load. SetupEdits fills the
 * controls from the settings object and the list from the enclosing map, with FInSetup raised so
 * that filling does not write back. Check boxes and the decimals edit write straight to the
 * settings, whereas the EPSG code goes through a dialog and is the one value here announced with a
 * change code. Settings and Map are looked up anew on each use and may be null, so handlers test
 * them first.
 */
#include "map/ui/frames/TQFRM_VYRA_MapSettings.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapSettings)

namespace {

constexpr quint16 EPSGChange = 310;

// Runs the handler when the watched widget is clicked.
class TClickFilter : public QObject {
public:
    // The QObject parent owns the filter, so a caller can create it with new and forget it; it
    // lives as long as the frame passed in.
    TClickFilter(QObject* AParent, std::function<void()> AHandler) : QObject(AParent), FHandler(std::move(AHandler)) {}
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        // The handler runs on the release of whichever mouse button was used, inside GuardedCall
        // because an event filter is entered directly from Qt's event dispatch.
        if (AEvent->type() == QEvent::MouseButtonRelease) GuardedCall([&] { FHandler(); });
        // The base result is passed on, so the event is not swallowed and the watched widget still
        // gets it.
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void()> FHandler;
};

} // namespace

TQFRM_VYRA_MapSettings::TQFRM_VYRA_MapSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Cbx_HideQOMOnMapLoad(NamedWidget<TQuarvoCheckBox>(this, "Cbx_HideQOMOnMapLoad")),
      Cbx_AutoShowPortal(NamedWidget<TQuarvoCheckBox>(this, "Cbx_AutoShowPortal")),
      LB_AutoShowPortal(NamedWidget<TQuarvoLabel>(this, "LB_AutoShowPortal")),
      LB_Decimals(NamedWidget<TQuarvoLabel>(this, "LB_Decimals")),
      SpinEdit_Decimals(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_Decimals")),
      Cbx_UseMapInPortalServer(NamedWidget<TQuarvoCheckBox>(this, "Cbx_UseMapInPortalServer")),
      Cbx_UseLayerCache(NamedWidget<TQuarvoCheckBox>(this, "Cbx_UseLayerCache")),
      LB_EPSG(NamedWidget<TQuarvoLabel>(this, "LB_EPSG")),
      BtnEdit_EPSG(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_EPSG")),
      LB_LoadStatus(NamedWidget<TQuarvoLabel>(this, "LB_LoadStatus")), Panel_Info(NamedPanel(this, "Panel_Info")),
      FInfoList(new TQuarvoCxTreeList(Panel_Info)), LB_TotalTime(NamedWidget<TQuarvoLabel>(this, "LB_TotalTime")) {
    SetAutoClassValid(true);
    SetAlignClient(true);
    Cbx_HideQOMOnMapLoad->setText(GetText(4940));
    LB_AutoShowPortal->setText(GetText(4943));
    LB_AutoShowPortal->setWordWrap(true);
    LB_Decimals->setText(GetText(5080));
    SpinEdit_Decimals->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    // The setting is written as quint8, and this range is exactly what that type can hold.
    SpinEdit_Decimals->SetMinValue(0);
    SpinEdit_Decimals->SetMaxValue(255);
    Cbx_UseMapInPortalServer->setText(GetText(5914));
    Cbx_UseLayerCache->setText(GetText(10354));
    LB_EPSG->setText(GetTextColon(5084));
    // The text cannot be typed; a new code comes in only through the button and its dialog, so no
    // text handler is attached to this edit.
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSG->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    LB_LoadStatus->setText(GetTextColon(8125));

    FInfoList->setObjectName(QStringLiteral("FInfoList"));
    FInfoList->SimpleView();
    FInfoList->setRootIsDecorated(false);
    FInfoList->AddColumn(3834, 200);
    FInfoList->AddColumn(2854, 70);
    // This column is declared as int and SetupEdits fills it with SetValues and an int, unlike the
    // two text columns. Keep the type and the cast there in step.
    FInfoList->AddColumn(8126, 100, QMetaType::fromType<int>());
    auto* info = new QVBoxLayout(Panel_Info);
    info->setContentsMargins(0, 0, 0, 0);
    info->addWidget(FInfoList);

    auto* portal = new QHBoxLayout;
    portal->addWidget(Cbx_AutoShowPortal);
    portal->addWidget(LB_AutoShowPortal, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(LB_Decimals, 0, 0);
    grid->addWidget(SpinEdit_Decimals, 0, 1);
    grid->addWidget(LB_EPSG, 1, 0);
    grid->addWidget(BtnEdit_EPSG, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Cbx_HideQOMOnMapLoad);
    outer->addLayout(portal);
    outer->addLayout(grid);
    outer->addWidget(Cbx_UseMapInPortalServer);
    outer->addWidget(Cbx_UseLayerCache);
    outer->addWidget(LB_LoadStatus);
    // The stretch factor gives spare height to the load list, while the controls around it keep
    // their own height.
    outer->addWidget(Panel_Info, 1);
    outer->addWidget(LB_TotalTime);

    OnClick(this, Cbx_HideQOMOnMapLoad, FInSetup, [this] {
        if (Settings()) Settings()->SetHideQOMOnMapLoad(Cbx_HideQOMOnMapLoad->isChecked());
    });
    OnClick(this, Cbx_AutoShowPortal, FInSetup, [this] { AutoShowPortalClick(); });
    OnText(this, SpinEdit_Decimals, FInSetup, [this] {
        if (Settings()) Settings()->SetCoordDisplayDecimals(quint8(SpinEdit_Decimals->CheckedIntValue()));
    });
    OnClick(this, Cbx_UseMapInPortalServer, FInSetup, [this] { UseMapInPortalServerClick(); });
    OnClick(this, Cbx_UseLayerCache, FInSetup, [this] {
        if (Settings()) Settings()->SetUseLayerCache(Cbx_UseLayerCache->isChecked());
    });
    // ButtonClick is a signal of the control itself, so it is connected directly and wrapped in
    // GuardedCall here rather than through OnClick.
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { BtnEdit_EPSGClick(); }); });
    // a click on the label writes the box's state as a click on the box does
    LB_AutoShowPortal->installEventFilter(new TClickFilter(this, [this] {
        if (!FInSetup) AutoShowPortalClick();
    }));
}

TQClass_VYRA_MapSettings* TQFRM_VYRA_MapSettings::Settings() const {
    return dynamic_cast<TQClass_VYRA_MapSettings*>(FPropQuarvo);
}

// Walks up from the edited object to the parent of the map class. The test of FPropQuarvo comes
// first because the call is made on that object, and a parent that is not found ends as null.
TQClass_VYRA_Map* TQFRM_VYRA_MapSettings::Map() const {
    return FPropQuarvo ? dynamic_cast<TQClass_VYRA_Map*>(FPropQuarvo->GetParentClass(TQClass_VYRA_Map::Class()))
                       : nullptr;
}

void TQFRM_VYRA_MapSettings::SetupEdits() {
    const TQClass_VYRA_MapSettings* settings = Settings();
    if (!settings) return;
    InSetup(FInSetup, [&] {
        Cbx_HideQOMOnMapLoad->setChecked(settings->HideQOMOnMapLoad());
        Cbx_AutoShowPortal->setChecked(settings->AutoShowPortalDisplay());
        SpinEdit_Decimals->SetIntValue(settings->CoordDisplayDecimals());
        Cbx_UseMapInPortalServer->setChecked(settings->UseMapInPortalServer());
        Cbx_UseLayerCache->setChecked(settings->UseLayerCache());
        BtnEdit_EPSG->setText(QString::number(settings->EPSGCode()));
        // BeginUpdate and EndUpdate bracket the clearing and refilling. EndUpdate stands outside
        // the test for a map, so the pair stays balanced for settings without one.
        FInfoList->BeginUpdate();
        FInfoList->Clear();
        if (const TQClass_VYRA_Map* map = Map()) {
            QList<TQClass_VYRA_Map::TLoadInfoRow> rows;
            // One call delivers both parts: the rows through the reference parameter and the total
            // as ready text, which is then placed into text 8452.
            const QString total = map->GetMapLoadInfos(rows);
            for (const TQClass_VYRA_Map::TLoadInfoRow& row : rows) {
                TQuarvoCxTreeListNode* node = FInfoList->Root()->AddChild();
                node->SetTexts(0, row.DisplayName);
                node->SetTexts(1, row.LayerType);
                node->SetValues(2, int(row.Milliseconds));
                node->SetImageIndex(row.ImageIndex);
            }
            LB_TotalTime->setText(GetTextFmt(8452, {total}));
        }
        FInfoList->EndUpdate();
    });
}

void TQFRM_VYRA_MapSettings::AutoShowPortalClick() {
    if (Settings()) Settings()->SetAutoShowPortalDisplay(Cbx_AutoShowPortal->isChecked());
}

void TQFRM_VYRA_MapSettings::UseMapInPortalServerClick() {
    TQClass_VYRA_MapSettings* settings = Settings();
    if (!settings) return;
    // The flag has to be stored before the child nodes are refreshed, because what they show
    // depends on it; the validity check then sees the new state too.
    settings->SetUseMapInPortalServer(Cbx_UseMapInPortalServer->isChecked());
    // the web-map settings and the user restrictions show only while the portal functions are on
    settings->TreeViewUI_RefreshChildNodes(false);
    CheckClassValid(true);
}

void TQFRM_VYRA_MapSettings::BtnEdit_EPSGClick() {
    TQClass_VYRA_MapSettings* settings = Settings();
    TQClass_VYRA_Map* map = Map();
    if (!settings || !map) return;
    // The dialog starts at the system the viewer uses now, which can differ from the stored one:
    // with 25832 in the viewer and 4326 in the settings it opens at 25832. The stored code is used
    // when the map has no viewer.
    int code = map->GISView() ? map->GISView()->EPSG() : int(settings->EPSGCode());
    // The code variable is both the start value and the result of the dialog. Leaving here on
    // cancel keeps settings, text and change code untouched.
    if (!ExecuteCRSDialog(this, code)) return;
    settings->SetEPSGCode(quint32(code));
    BtnEdit_EPSG->setText(QString::number(code));
    // Announced last, so that whoever reacts to the change already finds the new code in the
    // settings.
    PropertyChange(EPSGChange);
}

} // namespace quarvo
