// The cross-section objects tool of TTool_CrossSection_Objects.h.
#include "sections/tools/TTool_CrossSection_Objects.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The rows of the transformation box: the mode of each row and its text.
struct TCoordinateHandlingRow {
    TCoordinateHandlingMode Mode;
    quint16 Text;
};
// The order here is the order of the rows in the box. RefreshCoordinateControls turns a mode into
// its index, so chm_Meridian9 is index 2, while CoordHandlingChange goes back from the shown text
// to the mode. The texts must therefore differ from each other in more than upper and lower case.
constexpr TCoordinateHandlingRow CoordinateHandlingRows[] = {
    {TCoordinateHandlingMode::chm_None, 1810},        {TCoordinateHandlingMode::chm_Meridian6, 10137},
    {TCoordinateHandlingMode::chm_Meridian9, 10138},  {TCoordinateHandlingMode::chm_Meridian12, 10139},
    {TCoordinateHandlingMode::chm_Meridian15, 10140}, {TCoordinateHandlingMode::chm_UseEPSG, 10141},
};

} // namespace

// Builds the controls on top of those of TTool_MapObjects, lays them out in the options panel and
// connects them. The signals are connected before the texts are set, and the handlers return early
// while no section is bound.
TTool_CrossSection_Objects::TTool_CrossSection_Objects(QWidget* AOwner)
    : TTool_MapObjects(AOwner), spd_Line(new TQuarvoSpeedButton(this)), LBH(new TQuarvoLabel(this)),
      ST1LBH(new TQuarvoLabel(this)), LBET(new TQuarvoLabel(this)), ST1LBET(new TQuarvoLabel(this)),
      ST1_CBSued(new TQuarvoCheckBox(OptionsPanel())), Group_CoordinateHandling(new TQuarvoGroupBox(OptionsPanel())),
      Cbx_CoordHandlingMethod(new TQuarvoCBDropDownList(Group_CoordinateHandling)),
      LB_SectionCoordinateSystem(new TQuarvoLabel(Group_CoordinateHandling)),
      BtnEdit_EPSG(new TQuarvoButtonEdit(Group_CoordinateHandling)), LB_Faktor(new TQuarvoLabel(OptionsPanel())),
      ST4REFaktor(new TQuarvoSpinEdit(OptionsPanel())) {
    setObjectName(QStringLiteral("Tool_CrossSection_Objects"));
    setMinimumSize(800, 600);
    resize(800, 600);
    spd_Line->setObjectName(QStringLiteral("spd_Line"));
    spd_Line->SetImageIndex(12);
    InsertToolButton(5, spd_Line);
    ST1LBH->setObjectName(QStringLiteral("ST1LBH"));
    ST1LBET->setObjectName(QStringLiteral("ST1LBET"));
    ST1_CBSued->setObjectName(QStringLiteral("ST1_CBSued"));
    Group_CoordinateHandling->setObjectName(QStringLiteral("Group_CoordinateHandling"));
    Cbx_CoordHandlingMethod->setObjectName(QStringLiteral("Cbx_CoordHandlingMethod"));
    BtnEdit_EPSG->setObjectName(QStringLiteral("BtnEdit_EPSG"));
    // The code cannot be typed, only chosen through the button, so the text is never parsed back
    // into a number.
    BtnEdit_EPSG->setReadOnly(true);
    ST4REFaktor->setObjectName(QStringLiteral("ST4REFaktor"));
    ST4REFaktor->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ST4REFaktor->SetFloatDecimals(6);
    ST4REFaktor->SetIncrement(1);

    auto* values = new QGridLayout;
    values->addWidget(LBH, 0, 0);
    values->addWidget(ST1LBH, 0, 1);
    values->addWidget(LBET, 1, 0);
    values->addWidget(ST1LBET, 1, 1);
    values->setColumnStretch(1, 1);
    auto* coords = new QVBoxLayout(Group_CoordinateHandling);
    coords->addWidget(Cbx_CoordHandlingMethod);
    coords->addWidget(LB_SectionCoordinateSystem);
    coords->addWidget(BtnEdit_EPSG);
    auto* options = new QVBoxLayout(OptionsPanel());
    options->setContentsMargins(0, 0, 0, 0);
    // The four value labels were created with the window as parent. Adding their grid to the
    // panel's layout makes them children of the panel, as Qt does for widgets of a nested layout.
    options->addLayout(values);
    options->addWidget(ST1_CBSued);
    options->addWidget(Group_CoordinateHandling);
    options->addWidget(LB_Faktor);
    options->addWidget(ST4REFaktor);

    connect(spd_Line, &QToolButton::clicked, this, [this] { GuardedCall([&] { ChangeTool(2); }); });
    connect(spd_Scales, &QToolButton::clicked, this, [this] { GuardedCall([&] { ChangeTool(3); }); });
    connect(spd_Scenes, &QToolButton::clicked, this, [this] { GuardedCall([&] { ChangeTool(4); }); });
    // This signal also fires when code fills or clears the box, not just on a choice by the user,
    // which is why CoordHandlingChange has to look at FInSetup.
    connect(Cbx_CoordHandlingMethod, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { CoordHandlingChange(); }); });
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EPSGButtonClick(); }); });
    // Unlike a toggle signal, clicked is not sent by setChecked, so setting the box from code does
    // not reach the handler.
    connect(ST1_CBSued, &QCheckBox::clicked, this, [this] { GuardedCall([&] { SouthernHemisphereClick(); }); });
    connect(ST4REFaktor, &TQuarvoSpinEdit::ScaleValueChanged, this, [this] { GuardedCall([&] { FactorChange(); }); });
    // While the base constructor runs, a virtual call cannot reach this class's override, so the
    // texts of the controls made here are set now.
    SetControlText();
}

// Does nothing while ST4REFaktor is null, because the controls below are used without a check of
// their own.
void TTool_CrossSection_Objects::SetControlText() {
    if (!ST4REFaktor) return;
    setWindowTitle(GetTextColonSpace(2382) + GetText(1408));
    spd_Line->setToolTip(GetText(2776));
    spd_Scales->setToolTip(GetText(3862) + QStringLiteral(" / ") + GetText(1256));
    spd_Scenes->setToolTip(GetText(3652));
    ST1LBCaption->setText(GetText(1321));
    C2->setText(GetText(4289));
    ST1LBListe->setText(GetTextColon(1322));
    btn_BTDelete->setText(GetText(1324));
    LBH->setText(GetText(1327));
    LBET->setText(GetText(1328));
    ST1_CBSued->setText(GetText(1587));
    Group_CoordinateHandling->setTitle(GetTextColon(10133));
    LB_SectionCoordinateSystem->setText(GetTextColon(10135));
    LB_Faktor->setText(GetText(3522));
    LB_Faktor->setWordWrap(true);
}

// Puts a neutral factor of 1 into the field. FInSetup makes FactorChange return before it could
// write this 1 into the parameters of a bound section.
void TTool_CrossSection_Objects::SetHelpCtrlClassMode() {
    const ScopedValue<bool> setup(FInSetup, true);
    ST4REFaktor->SetValue(1);
}

// The base class keeps the mouse mode as its own type and this is a plain cast, so the numbers of
// both enumerations must agree. MapZoom relies on the same match.
TSectionMapToolType TTool_CrossSection_Objects::ActPntType() const {
    return TSectionMapToolType(MapMode());
}

// Binds the window to a section, or unbinds it with null. The refreshes after the block run in
// both cases, so that list and values follow the new binding; ObjectCount then gives 0 for null.
void TTool_CrossSection_Objects::SetCurrentSection(TQClass_Section* Value) {
    FCurrentSection = Value;
    if (FCurrentSection) {
        // Covers the filling of the controls only. Without it, showing the section's factor would
        // run FactorChange and report a change that nobody made.
        const ScopedValue<bool> setup(FInSetup, true);
        RestoreView(FCurrentSection->ToolScreenRect, FCurrentSection->MapScrollX, FCurrentSection->MapScrollY);
        ST4REFaktor->SetValue(FCurrentSection->GetSectionParams()->CoordFactor());
        RefreshCoordinateControls();
        FCurrentSection->TransformCoordinates();
        FCurrentSection->CalcMap();
        // QScrollBar limits a value to its current range, so a stored 120 with a maximum of 100
        // ends up as 100.
        HorSB->setValue(FCurrentSection->MapScrollX);
        VerSB->setValue(FCurrentSection->MapScrollY);
    }
    RefreshList();
    RefreshMap();
    RefreshValues();
    RefreshRemoveButton();
}

void TTool_CrossSection_Objects::RefreshCoordinateControls() {
    if (!FCurrentSection) return;
    // Needed because the first item added to an empty box becomes current and fires the change
    // signal. For a section with chm_Meridian9, CoordHandlingChange would then read row 0 and
    // overwrite the mode with chm_None.
    const ScopedValue<bool> setup(FInSetup, true);
    const TQClass_SectionParams* params = FCurrentSection->GetSectionParams();
    Cbx_CoordHandlingMethod->clear();
    for (const TCoordinateHandlingRow& row : CoordinateHandlingRows)
        Cbx_CoordHandlingMethod->addItem(GetText(row.Text));
    // A mode that is not in the table selects nothing here, and the box stays on its first row.
    for (int i = 0; i < int(std::size(CoordinateHandlingRows)); ++i)
        if (CoordinateHandlingRows[i].Mode == params->CoordinateHandlingMode())
            Cbx_CoordHandlingMethod->setCurrentIndex(i);
    const bool epsg = params->CoordinateHandlingMode() == TCoordinateHandlingMode::chm_UseEPSG;
    // The hemisphere box and the EPSG controls exclude each other: one is shown exactly when the
    // others are hidden.
    ST1_CBSued->setVisible(!epsg);
    ST1_CBSued->setChecked(params->SouthernHemisphere());
    BtnEdit_EPSG->setText(QString::number(params->EPSG()));
    BtnEdit_EPSG->setVisible(epsg);
    LB_SectionCoordinateSystem->setVisible(epsg);
}

// Takes over the mode chosen by the user, adapts the visible controls and recalculates the plan
// view.
void TTool_CrossSection_Objects::CoordHandlingChange() {
    if (!FCurrentSection || FInSetup) return;
    ST1_CBSued->setVisible(true);
    TQClass_SectionParams* params = FCurrentSection->GetSectionParams();
    // Stays chm_None when no row's text matches the current text, for example when the box is
    // empty.
    TCoordinateHandlingMode mode = TCoordinateHandlingMode::chm_None;
    for (const TCoordinateHandlingRow& row : CoordinateHandlingRows)
        if (GetText(row.Text).compare(Cbx_CoordHandlingMethod->currentText(), Qt::CaseInsensitive) == 0) {
            mode = row.Mode;
            break;
        }
    // Choosing the current mode again causes neither a recalculation nor a second warning.
    if (mode == params->CoordinateHandlingMode()) return;
    params->SetCoordinateHandlingMode(mode);
    const bool epsg = mode == TCoordinateHandlingMode::chm_UseEPSG;
    // An EPSG code replaces the hemisphere setting, so the flag is cleared in the parameters and
    // in the box. It is not remembered: going from chm_Meridian9 with a tick to chm_UseEPSG and
    // back shows the box again without the tick.
    if (epsg) {
        params->SetSouthernHemisphere(false);
        const ScopedValue<bool> setup(FInSetup, true);
        ST1_CBSued->setChecked(false);
        ST1_CBSued->setVisible(false);
    }
    BtnEdit_EPSG->setVisible(epsg);
    LB_SectionCoordinateSystem->setVisible(epsg);
    Recalculate();
    // Asked for after Recalculate, so that the warning refers to the newly chosen mode.
    WarnOfUntransformedSystems(FCurrentSection->UntransformedSystemsWarning());
}

void TTool_CrossSection_Objects::EPSGButtonClick() {
    if (!FCurrentSection) return;
    // Goes into the dialog as the current code and comes back as the chosen one. When the dialog
    // returns false, the parameters and the text stay as they were.
    int code = FCurrentSection->GetSectionParams()->EPSG();
    if (!SelectEPSGCode(10135, true, code)) return;
    FCurrentSection->GetSectionParams()->SetEPSG(code);
    BtnEdit_EPSG->setText(QString::number(code));
    Recalculate();
}

void TTool_CrossSection_Objects::SouthernHemisphereClick() {
    if (!FCurrentSection || FInSetup) return;
    FCurrentSection->GetSectionParams()->SetSouthernHemisphere(ST1_CBSued->isChecked());
    FCurrentSection->CalcMap();
    RefreshMap();
}

// The factor goes to the parameters first, then the section is told of a changed dimension. The
// plan view is not recalculated here.
void TTool_CrossSection_Objects::FactorChange() {
    if (!FCurrentSection || FInSetup) return;
    FCurrentSection->GetSectionParams()->SetCoordFactor(ST4REFaktor->Value());
    FCurrentSection->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
}

// Callers must have checked that a section is bound. The transformation comes first because the
// values shown at the end include the calculated coordinates.
void TTool_CrossSection_Objects::Recalculate() {
    FCurrentSection->TransformCoordinates();
    FCurrentSection->CalcMap();
    RefreshMap();
    RefreshValues();
}

// ---- the plan view and the objects ----

TQ_Quarvo* TTool_CrossSection_Objects::BoundObject() const {
    return FCurrentSection;
}

int TTool_CrossSection_Objects::ObjectCount() const {
    return FCurrentSection ? FCurrentSection->GetSectionObjects()->Count() : 0;
}

TQ_Quarvo* TTool_CrossSection_Objects::MapObject(int AIndex) const {
    return FCurrentSection ? FCurrentSection->GetSectionObjects()->Object(AIndex) : nullptr;
}

QString TTool_CrossSection_Objects::ObjectCaption(int AIndex) const {
    // The static cast holds because MapObject returns nothing but elements of the section's object
    // collection, or null.
    const auto* object = static_cast<const TQClass_SectionObject*>(MapObject(AIndex));
    return object ? object->LongName() : QString();
}

QPoint TTool_CrossSection_Objects::ObjectMapPosition(int AIndex) const {
    const auto* object = static_cast<const TQClass_SectionObject*>(MapObject(AIndex));
    return object ? QPoint(object->MapPapX, object->MapPapY) : QPoint();
}

// Gives the index of the first object FirstInRect finds near the point, so with overlapping
// objects the others are not reported. The result is -1 without a hit or without a section.
int TTool_CrossSection_Objects::ObjectAt(const QPoint& AMapPoint) const {
    if (!FCurrentSection) return -1;
    TQClass_SectionObjects* objects = FCurrentSection->GetSectionObjects();
    const TQClass_SectionObject* hit = objects->FirstInRect(TPoint{AMapPoint.x(), AMapPoint.y()}, 3);
    return hit ? objects->IndexOf(hit) : -1;
}

// Paints from back to front: cleared background, frame, objects. A section without objects shows
// just the cleared area.
void TTool_CrossSection_Objects::PaintMap(QPainter& APainter, const QSize& ABox, int VX, int VY) {
    FCurrentSection->ClearMap(APainter, QRect(QPoint(0, 0), ABox));
    if (ObjectCount() == 0) return;
    FCurrentSection->DrawMapFrame(APainter, VX, VY, ABox);
    // The selection is kept by object and the drawing asks by index, so the index is turned into
    // the object first.
    FCurrentSection->DrawMapObjects(APainter, VX, VY, ABox,
                                    [this](int AIndex) { return IsObjectSelected(MapObject(AIndex)); });
}

// The section works on copies of the scroll bar states; only the positions are written back, not
// the maxima.
void TTool_CrossSection_Objects::MapZoom(int AMode, const QPoint& AMapPoint) {
    TMapScrollBar horizontal{HorSB->value(), HorSB->maximum()};
    TMapScrollBar vertical{VerSB->value(), VerSB->maximum()};
    FCurrentSection->MapZoom(TSectionMapToolType(AMode), AMapPoint, horizontal, vertical);
    HorSB->setValue(horizontal.Position);
    VerSB->setValue(vertical.Position);
}

void TTool_CrossSection_Objects::ResetMapScale() {
    FCurrentSection->MapScaleFactor = 1;
}

// True when the section made an object from the query result; null from AddQueryResult means that
// nothing was added.
bool TTool_CrossSection_Objects::OfferResult(TQClass_QQQuery& AQuery, const TQClass_QQResultObject& AResult) {
    return FCurrentSection->AddQueryResult(AQuery, AResult) != nullptr;
}

// The plan range is recalculated before the map is drawn again, since new objects can lie outside
// the old range. The warning comes last, when list and map already include them.
void TTool_CrossSection_Objects::ObjectsAdded(bool) {
    FCurrentSection->CalcMap();
    RefreshList();
    RefreshMap();
    RefreshValues();
    RefreshRemoveButton();
    WarnOfUntransformedSystems(FCurrentSection->UntransformedSystemsWarning());
}

// Removes the selected objects one by one, asking first for each one that is placed in the
// section, and frees the nodal points of direct objects.
void TTool_CrossSection_Objects::RemoveSelectedObjects() {
    // Taken before ClearList, which would otherwise leave nothing to go through.
    const QList<TQ_Quarvo*> selected = SelectedObjects();
    TQClass_SectionObjects* objects = FCurrentSection->GetSectionObjects();
    TQClass_SectionPoints* points = FCurrentSection->GetSectionPoints();
    // the list lets go of the objects before they are freed
    ClearList();
    bool placedRemoved = false;
    for (TQ_Quarvo* item : selected) {
        auto* object = dynamic_cast<TQClass_SectionObject*>(item);
        if (!object) continue;
        const TSectionPositionType position = object->PositionType();
        // Unplaced objects go without a question. Any answer but Yes keeps this one object, and
        // the loop goes on with the next.
        if (position != TSectionPositionType::spt_none &&
            MsgDlgButtonsResFmt(4290, {object->LongName()}, 1324, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
            continue;
        // the nodal point of a direct object stays as a free point
        if (position == TSectionPositionType::spt_direct)
            for (int i = 0; i < points->Count(); ++i)
                if (TQClass_SectionPoint* point = points->Point(i);
                    point && point->ProjectID() == object->ProjectID() && point->LocationID() == object->LocationID()) {
                    point->SetProjectID(QString());
                    point->SetLocationID(-1);
                }
        if (position != TSectionPositionType::spt_none) placedRemoved = true;
        // Must come before the object is freed, because it still needs the object to find what
        // belongs to it in the drawing.
        FCurrentSection->CheckRemoveGraphicObjects(*object);
        objects->FreeCollectionItem(object);
    }
    FCurrentSection->CalcMap();
    RefreshList();
    RefreshMap();
    RefreshValues();
    // Only placed objects affect the drawing. With two unplaced objects and one placed one that
    // the user keeps, two are removed, the flag stays false and the section is not notified.
    if (placedRemoved) FCurrentSection->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
}

// Shows the first selected object only, even when several are selected; without one the four
// labels are emptied.
void TTool_CrossSection_Objects::RefreshValues() {
    const QList<TQ_Quarvo*> selected = SelectedObjects();
    const auto* object = selected.isEmpty() ? nullptr : dynamic_cast<const TQClass_SectionObject*>(selected.first());
    ST1LBX->setText(object ? CoordinateText(object->XCoord(), object->XCalcCoord()) : QString());
    ST1LBY->setText(object ? CoordinateText(object->YCoord(), object->YCalcCoord()) : QString());
    ST1LBH->setText(object ? FloatToStrFixedLocal(object->ZCoordB(), 3) : QString());
    ST1LBET->setText(object ? FloatToStrFixedLocal(object->ZCoordE(), 3) : QString());
}

void TTool_CrossSection_Objects::FormHide() {
    // The view is stored in the section's own fields, so this has to happen before the pointer is
    // cleared. SetCurrentSection restores it from the same three fields.
    StoreView(FCurrentSection->ToolScreenRect, FCurrentSection->MapScrollX, FCurrentSection->MapScrollY);
    FCurrentSection = nullptr;
}

} // namespace quarvo
