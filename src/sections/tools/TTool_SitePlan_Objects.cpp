// The site-plan objects tool of TTool_SitePlan_Objects.h.
#include "sections/tools/TTool_SitePlan_Objects.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Builds a floating-point spin edit for the constructor's initialiser list, so that each edit
// exists with its decimals, step and range before a signal is connected to it. EDCFact, for
// example, gets six decimals, a step of 1 and a range from 1e-08 to 10000000, which keeps the
// factor above zero.
TQuarvoSpinEdit* SpinEdit(QWidget* AParent, const char* AName, quint8 ADecimals, double AStep, double AMin,
                          double AMax) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    edit->SetFloatDecimals(ADecimals);
    edit->SetIncrement(AStep);
    edit->SetMinValue(AMin);
    edit->SetMaxValue(AMax);
    edit->SetUseAutoSpinIncrement(true);
    return edit;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// group boxes must therefore stay declared before the controls that take them as parent: EDCFact
// needs GBFactor, and the limit edits, labels and buttons need GBCoords. The body then names the
// controls, lays them out and connects them, and fetches the texts last.
TTool_SitePlan_Objects::TTool_SitePlan_Objects(QWidget* AOwner)
    : TTool_MapObjects(AOwner), ST1RGMeridian(new TQuarvoGroupBox(OptionsPanel())),
      MeridianButtons(new QButtonGroup(this)), ST1_CBSued(new TQuarvoCheckBox(OptionsPanel())),
      GBFactor(new TQuarvoGroupBox(OptionsPanel())), EDCFact(SpinEdit(GBFactor, "EDCFact", 6, 1, 1e-08, 10000000)),
      GBCoords(new TQuarvoGroupBox(OptionsPanel())), RBAuto(new TQuarvoRadioButton(GBCoords)),
      RBUser(new TQuarvoRadioButton(GBCoords)), LBX1(new TQuarvoLabel(GBCoords)),
      REX1(SpinEdit(GBCoords, "REX1", 3, 100, 0, 0)), LBY1(new TQuarvoLabel(GBCoords)),
      REY1(SpinEdit(GBCoords, "REY1", 3, 100, 0, 0)), LBX2(new TQuarvoLabel(GBCoords)),
      REX2(SpinEdit(GBCoords, "REX2", 3, 100, 0, 0)), LBY2(new TQuarvoLabel(GBCoords)),
      REY2(SpinEdit(GBCoords, "REY2", 3, 100, 0, 0)), btn_SetMax(new TQuarvoButton(GBCoords)),
      CBR(new TQuarvoCheckBox(GBCoords)), EDR(SpinEdit(GBCoords, "EDR", 2, 10, 0, 100000000)) {
    setObjectName(QStringLiteral("Tool_SitePlan_Objects"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    setMinimumSize(800, 700);
    resize(800, 700);
    ST1RGMeridian->setObjectName(QStringLiteral("ST1RGMeridian"));
    ST1_CBSued->setObjectName(QStringLiteral("ST1_CBSued"));
    RBAuto->setObjectName(QStringLiteral("RBAuto"));
    RBUser->setObjectName(QStringLiteral("RBUser"));
    btn_SetMax->setObjectName(QStringLiteral("btn_SetMax"));
    CBR->setObjectName(QStringLiteral("CBR"));
    for (TQuarvoSpinEdit* edit : {REX1, REY1, REX2, REY2}) edit->setMaxLength(20);

    auto* meridians = new QHBoxLayout(ST1RGMeridian);
    // The button id is the index into MeridianItems. MeridianClick receives this id and
    // SetCurrentSitePlan looks a button up by it, so id 2 stands for the meridian 9 in both
    // directions.
    for (int i = 0; i < int(std::size(MeridianItems)); ++i) {
        auto* item = new TQuarvoRadioButton(ST1RGMeridian);
        MeridianButtons->addButton(item, i);
        meridians->addWidget(item);
    }
    auto* factor = new QHBoxLayout(GBFactor);
    factor->addWidget(EDCFact);
    auto* coords = new QGridLayout(GBCoords);
    coords->addWidget(RBAuto, 0, 0, 1, 2);
    coords->addWidget(RBUser, 0, 2, 1, 2);
    coords->addWidget(LBX1, 1, 0);
    coords->addWidget(REX1, 1, 1);
    coords->addWidget(LBX2, 1, 2);
    coords->addWidget(REX2, 1, 3);
    coords->addWidget(LBY1, 2, 0);
    coords->addWidget(REY1, 2, 1);
    coords->addWidget(LBY2, 2, 2);
    coords->addWidget(REY2, 2, 3);
    coords->addWidget(btn_SetMax, 3, 0, 1, 2);
    coords->addWidget(CBR, 4, 0, 1, 2);
    coords->addWidget(EDR, 4, 2, 1, 2);
    auto* options = new QVBoxLayout(OptionsPanel());
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(ST1RGMeridian);
    options->addWidget(ST1_CBSued);
    options->addWidget(GBFactor);
    options->addWidget(GBCoords);

    connect(spd_Scales, &QToolButton::clicked, this, [this] { GuardedCall([&] { ChangeTool(1); }); });
    connect(spd_Scenes, &QToolButton::clicked, this, [this] { GuardedCall([&] { ChangeTool(2); }); });
    // Qt emits idClicked and clicked for user clicks only, not for setChecked, so filling the
    // controls from the data does not come through these connections. The spin edits below report
    // through a value signal instead, and there FInSetup has to tell the two cases apart.
    connect(MeridianButtons, &QButtonGroup::idClicked, this,
            [this](int AItem) { GuardedCall([&] { MeridianClick(AItem); }); });
    connect(ST1_CBSued, &QCheckBox::clicked, this, [this] { GuardedCall([&] { SouthernHemisphereClick(); }); });
    // All six edits share one handler. Each lambda captures its own edit, and OnFrameCoordsChanged
    // compares that pointer to find the parameter to write.
    for (TQuarvoSpinEdit* edit : {EDCFact, REX1, REY1, REX2, REY2, EDR})
        connect(edit, &TQuarvoSpinEdit::ScaleValueChanged, this,
                [this, edit] { GuardedCall([&] { OnFrameCoordsChanged(edit); }); });
    connect(CBR, &QCheckBox::clicked, this, [this] { GuardedCall([&] { OnFrameCoordsChanged(CBR); }); });
    connect(btn_SetMax, &QPushButton::clicked, this, [this] { GuardedCall([&] { SetMaxClick(); }); });
    connect(RBAuto, &QRadioButton::clicked, this, [this] { GuardedCall([&] { AutoFrameClick(); }); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { GuardedCall([&] { AutoFrameClick(); }); });
    // This has to come after the loop that creates the radio buttons, because SetControlText
    // fetches them by id and QButtonGroup returns null for an id it does not hold.
    SetControlText();
}

void TTool_SitePlan_Objects::SetControlText() {
    if (!ST1RGMeridian) return;
    setWindowTitle(GetTextColonSpace(2397) + GetText(1408));
    spd_Scales->setToolTip(GetText(1120) + QStringLiteral(" / ") + GetText(1256));
    spd_Scenes->setToolTip(GetText(3654));
    ST1LBCaption->setText(GetText(1439));
    C2->setText(GetText(4289));
    ST1LBListe->setText(GetTextColon(1322));
    btn_BTDelete->setText(GetText(1324));
    ST1RGMeridian->setTitle(GetText(1325));
    // The order must match MeridianItems: the first text belongs to 0, the others to 6, 9, 12 and
    // 15. An item added to one array and not to the other would give a button without text or a
    // text without a button.
    const QString names[] = {GetText(1326), QStringLiteral("6°"), QStringLiteral("9°"), QStringLiteral("12°"),
                             QStringLiteral("15°")};
    for (int i = 0; i < int(std::size(names)); ++i) MeridianButtons->button(i)->setText(names[i]);
    ST1_CBSued->setText(GetText(1587));
    GBFactor->setTitle(GetText(3522));
    GBCoords->setTitle(GetText(1450));
    RBAuto->setText(GetText(1038));
    RBUser->setText(GetText(1219));
    LBX1->setText(GetText(5934) + QStringLiteral(" X:"));
    LBY1->setText(GetText(5934) + QStringLiteral(" Y:"));
    LBX2->setText(GetText(4082) + QStringLiteral(" X:"));
    LBY2->setText(GetText(4082) + QStringLiteral(" Y:"));
    btn_SetMax->setText(GetText(1451));
    CBR->setText(GetText(1452));
}

// Fills the controls only and touches no site plan. FInSetup is true for the whole fill, so a
// value signal ends at the first line of OnFrameCoordsChanged and the example values do not reach
// the parameters of a bound plan.
void TTool_SitePlan_Objects::SetHelpCtrlClassMode() {
    const ScopedValue<bool> setup(FInSetup, true);
    MeridianButtons->button(0)->setChecked(true);
    EDCFact->SetValue(1);
    CBR->setChecked(true);
    EDR->SetValue(100);
    REX1->SetValue(0);
    REY1->SetValue(0);
    REX2->SetValue(1000);
    REY2->SetValue(1000);
}

TSitePlanMapToolType TTool_SitePlan_Objects::ActPntType() const {
    return TSitePlanMapToolType(MapMode());
}

// The pointer is changed first because everything below reads the plan through it. With null the
// inner block is skipped, but the four refreshes at the end still run, so the list, the map and
// the values also follow an unbinding. The inner scope ends the FInSetup phase before those
// refreshes start.
void TTool_SitePlan_Objects::SetCurrentSitePlan(TQClass_SitePlan* Value) {
    FCurrentSitePlan = Value;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        if (FCurrentSitePlan) {
            const TQClass_SitePlanParams* params = FCurrentSitePlan->GetSitePlanParams();
            RestoreView(FCurrentSitePlan->ToolScreenRect, FCurrentSitePlan->MapScrollX, FCurrentSitePlan->MapScrollY);
            EDCFact->SetValue(params->CoordFactor());
            // The parameters store the meridian itself and not its index, so the matching button
            // is searched: a stored 12 is found at index 3 and checks the button labelled 12°.
            for (int i = 0; i < int(std::size(MeridianItems)); ++i)
                if (params->Meridian() == MeridianItems[i]) MeridianButtons->button(i)->setChecked(true);
            ST1_CBSued->setChecked(params->SouthernHemisphere());
            RefreshFrameControls();
        }
    }
    RefreshList();
    RefreshMap();
    RefreshValues();
    RefreshRemoveButton();
}

// Copies parameters to controls and never the other way. It sets FInSetup itself because
// OnFrameCoordsChanged calls it in the middle of handling an edit; without that, writing REX1 here
// could start the same handler again while the other edits still show old values.
void TTool_SitePlan_Objects::RefreshFrameControls() {
    if (!FCurrentSitePlan) return;
    const ScopedValue<bool> setup(FInSetup, true);
    const TQClass_SitePlanParams* params = FCurrentSitePlan->GetSitePlanParams();
    REX1->SetValue(params->MinRP());
    REY1->SetValue(params->MinHP());
    REX2->SetValue(params->MaxRP());
    REY2->SetValue(params->MaxHP());
    (params->AutoFrame() ? RBAuto : RBUser)->setChecked(true);
    // The limits can be edited only while the user defines the frame. The list type is spelled out
    // because the spin edits and the button have different pointer types, from which the loop
    // could not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{REX1, REY1, REX2, REY2, btn_SetMax})
        control->setEnabled(!params->AutoFrame());
    CBR->setChecked(params->RoundMapLimits());
    EDR->SetValue(params->RoundStep());
    // Whether rounding can be set is the plan's own answer and does not depend on AutoFrame, so
    // these two controls are enabled separately from the limits.
    const bool round = FCurrentSitePlan->AllowRoundCorners();
    CBR->setEnabled(round);
    EDR->setEnabled(round);
}

// Takes the change of one control into its parameter, repairs the limits if needed, and then lets
// the frame, the map and the plan's objects follow. The sender decides which parameter is written;
// the steps after that are the same for all of them, including the factor and the rounding
// controls.
void TTool_SitePlan_Objects::OnFrameCoordsChanged(QObject* ASender) {
    if (!FCurrentSitePlan || FInSetup) return;
    TQClass_SitePlanParams* params = FCurrentSitePlan->GetSitePlanParams();
    if (ASender == CBR)
        params->SetRoundMapLimits(CBR->isChecked());
    else if (ASender == EDR)
        params->SetRoundStep(EDR->Value());
    else if (ASender == REX1)
        params->SetMinRP(REX1->Value());
    else if (ASender == REY1)
        params->SetMinHP(REY1->Value());
    else if (ASender == REX2)
        params->SetMaxRP(REX2->Value());
    else if (ASender == REY2)
        params->SetMaxHP(REY2->Value());
    else if (ASender == EDCFact)
        params->SetCoordFactor(EDCFact->Value());
    // The minimum always wins, whichever of the two was edited. A minimum of 500 against a maximum
    // of 400 gives 501 as the new maximum, and a maximum of 50 typed below a minimum of 100
    // becomes 101. Equal values count as a conflict too, so the frame keeps a height of at least 1
    // where it was corrected. The refresh shows the replaced value in the edit.
    if (params->MinHP() >= params->MaxHP()) {
        params->SetMaxHP(params->MinHP() + 1);
        RefreshFrameControls();
    }
    // The same rule for the other pair. Both checks run on each change, so one call can correct
    // both directions.
    if (params->MinRP() >= params->MaxRP()) {
        params->SetMaxRP(params->MinRP() + 1);
        RefreshFrameControls();
    }
    // The frame is brought up to date before the map is repainted, and the objects are told last,
    // when parameters, controls and map already agree.
    FCurrentSitePlan->FrameChanged();
    RefreshMap();
    FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

// AItem is a button id and is checked against the array because it indexes it directly;
// QButtonGroup uses -1 for a button it does not know.
void TTool_SitePlan_Objects::MeridianClick(int AItem) {
    if (!FCurrentSitePlan || FInSetup || AItem < 0 || AItem >= int(std::size(MeridianItems))) return;
    TQClass_SitePlanParams* params = FCurrentSitePlan->GetSitePlanParams();
    // Clicking the item that is already active ends here, so the coordinates are not transformed
    // again and the limits stay as they are.
    if (params->Meridian() == MeridianItems[AItem]) return;
    params->SetMeridian(MeridianItems[AItem]);
    FCurrentSitePlan->TransGauss();
    FCurrentSitePlan->GetSitePlanObjects()->HandleObjectsChange();
    // The frame is fitted without asking AutoFrame, because limits entered for the old meridian
    // belong to other coordinates. The controls are refreshed afterwards to show the new limits.
    FCurrentSitePlan->SetFrameToObjectMax();
    RefreshFrameControls();
    RefreshValues();
    RefreshMap();
    FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_ChangeMeridian);
    // The warning comes last, so that the window and the plan already show the new meridian when
    // it appears.
    WarnOfUntransformedSystems(FCurrentSitePlan->UntransformedSystemsWarning());
}

// Changing the hemisphere leaves the frame and its controls alone. It reports through
// CheckSitePlanPositions, where the other handlers of this tool use CheckSitePlanObjects.
void TTool_SitePlan_Objects::SouthernHemisphereClick() {
    if (!FCurrentSitePlan || FInSetup) return;
    FCurrentSitePlan->GetSitePlanParams()->SetSouthernHemisphere(ST1_CBSued->isChecked());
    FCurrentSitePlan->CheckSitePlanPositions(TSitePlanChangeFlag::sitecfl_ChangeHemisphere);
    RefreshMap();
}

// Fits the frame once and leaves AutoFrame as it is, so the user can go on editing from the fitted
// limits. The button is enabled only while AutoFrame is off.
void TTool_SitePlan_Objects::SetMaxClick() {
    if (!FCurrentSitePlan || FInSetup) return;
    FCurrentSitePlan->SetFrameToObjectMax();
    RefreshMap();
    RefreshFrameControls();
    FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

// Serves both radio buttons: the new state is read from RBAuto, so it does not matter which one
// was clicked. Going to the user-defined frame changes no limit here; the last limits stay as the
// starting point, and RefreshFrameControls unlocks their edits.
void TTool_SitePlan_Objects::AutoFrameClick() {
    if (!FCurrentSitePlan || FInSetup) return;
    TQClass_SitePlanParams* params = FCurrentSitePlan->GetSitePlanParams();
    params->SetAutoFrame(RBAuto->isChecked());
    if (params->AutoFrame()) FCurrentSitePlan->SetFrameToObjectMax();
    RefreshMap();
    RefreshFrameControls();
    FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

// ---- the plan view and the objects ----

TQ_Quarvo* TTool_SitePlan_Objects::BoundObject() const {
    return FCurrentSitePlan;
}

// Without a plan the count is 0, so a loop over the objects has nothing to visit and no further
// check is needed there.
int TTool_SitePlan_Objects::ObjectCount() const {
    return FCurrentSitePlan ? FCurrentSitePlan->GetSitePlanObjects()->Count() : 0;
}

TQ_Quarvo* TTool_SitePlan_Objects::MapObject(int AIndex) const {
    return FCurrentSitePlan ? FCurrentSitePlan->GetSitePlanObjects()->Object(AIndex) : nullptr;
}

QString TTool_SitePlan_Objects::ObjectCaption(int AIndex) const {
    // The static cast relies on MapObject taking its objects from the site plan's own collection.
    // The selection handlers below receive theirs from the base class and check the type with a
    // dynamic cast.
    const auto* object = static_cast<const TQClass_SitePlanObject*>(MapObject(AIndex));
    return object ? object->LongName() : QString();
}

QPoint TTool_SitePlan_Objects::ObjectMapPosition(int AIndex) const {
    const auto* object = static_cast<const TQClass_SitePlanObject*>(MapObject(AIndex));
    return object ? QPoint(object->MapPapX, object->MapPapY) : QPoint();
}

int TTool_SitePlan_Objects::ObjectAt(const QPoint& AMapPoint) const {
    if (!FCurrentSitePlan) return -1;
    // The index stays -1, the answer for no object, unless the search writes a hit into it.
    int index = -1;
    FCurrentSitePlan->GetSitePlanObjects()->FirstInRect(TPoint{AMapPoint.x(), AMapPoint.y()}, 3, index);
    return index;
}

// Needs a bound plan. The area is cleared before the count is tested, so a plan that has lost its
// last object shows an empty area and not the old picture. The objects are drawn after the frame
// and so lie on top of it.
void TTool_SitePlan_Objects::PaintMap(QPainter& APainter, const QSize& ABox, int VX, int VY) {
    FCurrentSitePlan->ClearMap(APainter, QRect(QPoint(0, 0), ABox));
    if (ObjectCount() == 0) return;
    FCurrentSitePlan->DrawMapFrame(APainter, VX, VY, ABox);
    // Drawing works with indexes while the selection is kept by object, so the callback translates
    // each index through MapObject.
    FCurrentSitePlan->DrawMapObjects(APainter, VX, VY, ABox,
                                     [this](int AIndex) { return IsObjectSelected(MapObject(AIndex)); });
}

// The plan calculates the zoom on copies of the scroll bar values and knows nothing of the
// widgets. Only the positions are written back, and Qt limits them to the range the bars have at
// that moment.
void TTool_SitePlan_Objects::MapZoom(int AMode, const QPoint& AMapPoint) {
    TSitePlanScrollBar horizontal{HorSB->value(), HorSB->maximum()};
    TSitePlanScrollBar vertical{VerSB->value(), VerSB->maximum()};
    FCurrentSitePlan->MapZoom(TSitePlanMapToolType(AMode), AMapPoint, horizontal, vertical);
    HorSB->setValue(horizontal.Position);
    VerSB->setValue(vertical.Position);
}

void TTool_SitePlan_Objects::ResetMapScale() {
    FCurrentSitePlan->MapScaleFactor = 1;
}

// Returns true only if the result became a new object of the plan. Project and location together
// identify an object: the same location number in another project is a different one, while a pair
// already present is refused. A project without parameters in the query result is refused too,
// because the new object is made from them.
bool TTool_SitePlan_Objects::OfferResult(TQClass_QQQuery& AQuery, const TQClass_QQResultObject& AResult) {
    const QString project = AResult.PRJID();
    const int location = AResult.LocationID();
    if (FCurrentSitePlan->GetSitePlanObjects()->ReturnBrg(project, location)) return false;
    const TQClass_ProjectParams* params = AQuery.QueryResult()->Projects()->FindProjectParams(project);
    if (!params) return false;
    return FCurrentSitePlan->AddSitePlanObject(*params, location) != nullptr;
}

void TTool_SitePlan_Objects::ObjectsAdded(bool AHadObjects) {
    FCurrentSitePlan->GetSitePlanObjects()->HandleObjectsChange();
    // the first objects of a plan set its frame, even a user-defined one
    if (!AHadObjects || FCurrentSitePlan->GetSitePlanParams()->AutoFrame()) {
        // The fit follows HandleObjectsChange, so the new objects are already taken in when the
        // limits are worked out.
        FCurrentSitePlan->SetFrameToObjectMax();
        RefreshFrameControls();
    }
    RefreshList();
    RefreshMap();
    FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_AddObjects);
    WarnOfUntransformedSystems(FCurrentSitePlan->UntransformedSystemsWarning());
}

// The selection is fetched before ClearList and kept in a local list, because the loop still needs
// the objects after the list widget has let go of them.
void TTool_SitePlan_Objects::RemoveSelectedObjects() {
    const QList<TQ_Quarvo*> selected = SelectedObjects();
    TQClass_SitePlanObjects* objects = FCurrentSitePlan->GetSitePlanObjects();
    bool drawnRemoved = false;
    // the list lets go of the objects before they are freed
    ClearList();
    for (TQ_Quarvo* item : selected) {
        auto* object = dynamic_cast<TQClass_SitePlanObject*>(item);
        if (!object) continue;
        // The scene graphics are removed while the object still exists, since the call takes a
        // reference to it; the next step frees it.
        if (object->IsInFinalPlan) {
            FCurrentSitePlan->CheckRemoveSceneGraphicObjects(*object);
            drawnRemoved = true;
        }
        objects->FreeCollectionItem(object);
    }
    RefreshList();
    RefreshMap();
    // With nothing selected the list and the map have been rebuilt, which ClearList made
    // necessary, but the plan did not change and its objects are not notified.
    if (selected.isEmpty()) return;
    objects->HandleObjectsChange();
    // With the automatic frame a removal can change the limits, so the frame change is reported
    // whether or not a removed object was drawn. With a fixed frame only the loss of a drawn
    // object matters to the final plan.
    if (FCurrentSitePlan->GetSitePlanParams()->AutoFrame()) {
        FCurrentSitePlan->SetFrameToObjectMax();
        RefreshFrameControls();
        RefreshMap();
        FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
    } else {
        RefreshMap();
        if (drawnRemoved) FCurrentSitePlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_DeleteObjects);
    }
    RefreshValues();
}

// With several objects selected the coordinates of the first are shown; with none both fields are
// emptied. Stored and calculated coordinate go to CoordinateText together.
void TTool_SitePlan_Objects::RefreshValues() {
    const QList<TQ_Quarvo*> selected = SelectedObjects();
    const auto* object = selected.isEmpty() ? nullptr : dynamic_cast<const TQClass_SitePlanObject*>(selected.first());
    ST1LBX->setText(object ? CoordinateText(object->XCoord(), object->XCalcCoord()) : QString());
    ST1LBY->setText(object ? CoordinateText(object->YCoord(), object->YCalcCoord()) : QString());
}

void TTool_SitePlan_Objects::FormHide() {
    // The view goes into the same three plan fields from which SetCurrentSitePlan restores it.
    // This must happen before the pointer is dropped; afterwards the handlers do nothing until a
    // plan is bound again.
    StoreView(FCurrentSitePlan->ToolScreenRect, FCurrentSitePlan->MapScrollX, FCurrentSitePlan->MapScrollY);
    FCurrentSitePlan = nullptr;
}

} // namespace quarvo
