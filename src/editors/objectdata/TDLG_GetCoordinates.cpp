// The coordinate dialog of TDLG_GetCoordinates.h.
#include "editors/objectdata/TDLG_GetCoordinates.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// Edits an object's X/Y pair together with its EPSG code and shows the same point converted into a
// set of target systems. The two entry functions at the end pick the main table and the targets,
// and RunCoordinateDialog checks table, code field and dictionary before it builds the dialog. The
// main table has to be set before the targets are added, and dictionary and object before
// LoadValues. From then on a changed system or coordinate recalculates the target rows, while
// FInSetup holds the handlers back during loading. OK writes source and targets to the object and
// records each write as a "field=value" line for the caller.
constexpr int ClientWidth = 623;
constexpr int ClientHeight = 275;
// The two panel heights are used twice: as fixed heights in the constructor and as summands of the
// final dialog height in LoadValues.
constexpr int InputPanelHeight = 66;
constexpr int BottomPanelHeight = 41;

// The field of the structure; EQuarvoError 8472 with its name when the structure lacks it.
TQClass_FieldDef* NeededField(const TQClass_TableStructure& AStructure, const QString& AFieldName) {
    const int index = AStructure.GetFieldDefs()->FindFieldIndex(AFieldName);
    if (index < 0) throw EQuarvoError::CreateResFmt(8472, {AFieldName});
    return AStructure.GetFieldDefs()->FieldDef(index);
}

// The lenient counterpart of NeededField: no structure or a missing field gives 0 decimals instead
// of an error.
int DisplayDecimals(const TQClass_TableStructure* AStructure, const QString& AFieldName) {
    const int index = AStructure ? AStructure->GetFieldDefs()->FindFieldIndex(AFieldName) : -1;
    return index < 0 ? 0 : AStructure->GetFieldDefs()->FieldDef(index)->GetDatabaseUnitDisplayDecimals();
}

// One target system with the names of the two main table fields that receive its converted pair.
struct TDestField {
    int EPSGCode;
    const char* FieldX;
    const char* FieldY;
};

// Runs the dialog on the object's main table with the target systems; true on OK.
bool RunCoordinateDialog(TQClass_QuarvoEditObject& AObject, TStringList& AModifiedFields, bool AEditAllowed,
                         const QString& AMainTable, std::initializer_list<TDestField> ADestFields) {
    const QString codeField = QStringLiteral("EPSG");
    TQClass_TableStructure* mainTable = AObject.TABLES_FindDataStructure(AMainTable);
    if (!mainTable) throw EQuarvoError::CreateResFmt(8502, {AMainTable});
    const TQClass_FieldDef* codeDef = NeededField(*mainTable, codeField);
    // The cast gives null both for a field without a dictionary and for a dictionary of another
    // class, so either case ends in error 2737 before a dialog exists.
    auto* dictionary = dynamic_cast<TQClass_Dictionary*>(codeDef->DICT_GetDictionary());
    if (!dictionary) throw EQuarvoError::CreateRes(2737);

    TDLG_GetCoordinates dialog(nullptr);
    // Has to come before AddDestCoordSystem, which throws without a main table and takes the
    // rounding of each target from its fields.
    dialog.SetMainTabDesc(mainTable);
    dialog.SetEPSGCodeField(codeField);
    dialog.SetEditMode(AEditAllowed);
    // Has to come before LoadValues: filling the list ends with no selection, and LoadValues then
    // looks for the object's code among the items.
    dialog.SetCoordDictionary(dictionary);
    dialog.SetQuarvoObject(&AObject);
    for (const TDestField& dest : ADestFields)
        dialog.AddDestCoordSystem(dest.EPSGCode, QLatin1String(dest.FieldX), QLatin1String(dest.FieldY));
    dialog.LoadValues();
    // centred at its final height
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return false;
    // The lines are appended. Both entry functions empty the caller's list first, so after Cancel
    // it stays empty.
    for (int i = 0; i < dialog.ModifiedFields().Count(); ++i) AModifiedFields.Add(dialog.ModifiedFields().Strings(i));
    return true;
}

} // namespace

TDLG_GetCoordinates::TDLG_GetCoordinates(QWidget* AOwner)
    : TQuarvoToolDlg(AOwner), Panel_Input(new QWidget(this)), LBX(new QLabel(Panel_Input)),
      LBY(new QLabel(Panel_Input)), LB_CoordSystem(new QLabel(Panel_Input)), Edit_X(new TQuarvoSpinEdit(Panel_Input)),
      Edit_Y(new TQuarvoSpinEdit(Panel_Input)), CBx_Systems(new TQuarvoCBDropDownList(Panel_Input)),
      Panel_Main(new QWidget(this)), Panel_MoreCoordSystems(new QWidget(Panel_Main)),
      DestList(new TQuarvoCxTreeList(Panel_MoreCoordSystems)), Panel_Bottom(new QWidget(this)),
      ButtonCancel(new TQuarvoButton(Panel_Bottom)), ButtonOK(new TQuarvoButton(Panel_Bottom)),
      FModifiedFields(std::make_unique<TStringList>()) {
    setObjectName(QStringLiteral("DLG_GetCoordinates"));
    QFont tahoma(QStringLiteral("Tahoma"));
    // 8 * 96 / 72 is 10.67, rounded to 11. A size in pixels does not follow the DPI of the screen
    // as a point size would.
    tahoma.setPixelSize(11); // 8 points at 96 DPI
    setFont(tahoma);
    resize(ClientWidth, ClientHeight);

    Panel_Input->setObjectName(QStringLiteral("Panel_Input"));
    Panel_Input->setFixedHeight(InputPanelHeight);
    for (TQuarvoSpinEdit* edit : {Edit_X, Edit_Y}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetIncrement(1.0);
        edit->setFixedWidth(121);
    }
    Edit_X->setObjectName(QStringLiteral("Edit_X"));
    Edit_Y->setObjectName(QStringLiteral("Edit_Y"));
    CBx_Systems->setObjectName(QStringLiteral("CBx_Systems"));
    CBx_Systems->setMinimumWidth(355);
    LBX->setText(QStringLiteral("X:"));
    LBY->setText(QStringLiteral("Y:"));
    auto* input = new QGridLayout(Panel_Input);
    input->addWidget(LBX, 0, 0);
    input->addWidget(Edit_X, 0, 1);
    input->addWidget(LB_CoordSystem, 0, 2);
    input->addWidget(CBx_Systems, 0, 3);
    input->addWidget(LBY, 1, 0);
    input->addWidget(Edit_Y, 1, 1);
    input->setColumnStretch(3, 1);

    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    Panel_MoreCoordSystems->setObjectName(QStringLiteral("Panel_MoreCoordSystems"));
    auto* main = new QVBoxLayout(Panel_Main);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(Panel_MoreCoordSystems);
    DestList->AlignMargins(Panel_MoreCoordSystems, 0, 0, 0, 0);
    DestList->setRootIsDecorated(false);
    DestList->AddColumn(quint16(8563), 150);
    DestList->AddColumn(QStringLiteral("X"), 150);
    DestList->AddColumn(QStringLiteral("Y"), 150);
    // Stretched sections share the width of the list evenly, so the widths of 150 given above do
    // not determine the layout.
    DestList->header()->setSectionResizeMode(QHeaderView::Stretch);
    DestList->SimpleView();

    Panel_Bottom->setObjectName(QStringLiteral("Panel_Bottom"));
    Panel_Bottom->setFixedHeight(BottomPanelHeight);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonOK->setDefault(true);
    auto* bottom = new QHBoxLayout(Panel_Bottom);
    bottom->addStretch(1);
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_Input);
    layout->addWidget(Panel_Main, 1);
    layout->addWidget(Panel_Bottom);

    CreateHintsAndTags();

    // A new system affects the target rows, the limits and the enabled state, so everything is
    // refreshed. The handlers are connected last, after the controls have been set up.
    connect(CBx_Systems, &QComboBox::currentIndexChanged, this, [this] {
        GuardedCall([&] {
            if (!FInSetup) RefreshControls();
        });
    });
    // Limits and enabled state depend on the system alone, so a changed coordinate only needs the
    // target rows recalculated.
    for (TQuarvoSpinEdit* edit : {Edit_X, Edit_Y})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            GuardedCall([&] {
                if (!FInSetup) UpdateDestCoordSystems();
            });
        });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    // Nothing has to be undone, because the object is written to in ButtonOKClick only.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TDLG_GetCoordinates::~TDLG_GetCoordinates() = default;

void TDLG_GetCoordinates::CreateHintsAndTags() {
    setWindowTitle(GetText(2753));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    LB_CoordSystem->setText(GetText(8563) + QLatin1Char(':'));
}

// The edits become read-only, so their text can still be selected and copied. A combo box has no
// read-only state and is disabled instead. RefreshControls switches the enabled state of the
// edits, which is independent of this setting.
void TDLG_GetCoordinates::SetEditMode(bool AEditAllowed) {
    FEditAllowed = AEditAllowed;
    Edit_X->setReadOnly(!AEditAllowed);
    Edit_Y->setReadOnly(!AEditAllowed);
    CBx_Systems->setEnabled(AEditAllowed);
}

void TDLG_GetCoordinates::SetCoordDictionary(TQClass_Dictionary* ADictionary) {
    FCoordDictionary = ADictionary;
    // Clearing, filling and resetting the list can each change the current index, and the handler
    // would then refresh the dialog on a half-filled list.
    const ScopedValue setup(FInSetup, true);
    CBx_Systems->clear();
    if (!ADictionary) return;
    TStringList longs;
    ADictionary->GetDefaultLongs(longs);
    // Entries without a TQClass_DictionaryCode object are left out. The long text is what the user
    // sees; the code goes into the item data, where InputEPSG and LoadValues read it.
    for (int i = 0; i < longs.Count(); ++i)
        if (const auto* code = dynamic_cast<const TQClass_DictionaryCode*>(longs.Objects(i)))
            CBx_Systems->addItem(longs.Strings(i), code->Code());
    // A combo box selects the first item added to an empty list. Resetting it keeps that system
    // from passing as the user's choice.
    CBx_Systems->setCurrentIndex(-1);
}

void TDLG_GetCoordinates::AddDestCoordSystem(int AEPSGCode, const QString& AFieldX, const QString& AFieldY) {
    if (!MainTabDesc) throw EQuarvoError::CreateResFmt(8472, {AFieldX});
    // NeededField throws if a field is missing, so a target is added only when the main table has
    // both of its fields.
    const int xDecimals = NeededField(*MainTabDesc, AFieldX)->GetDatabaseUnitDisplayDecimals();
    const int yDecimals = NeededField(*MainTabDesc, AFieldY)->GetDatabaseUnitDisplayDecimals();
    // The decimals are stored negated, 2 display decimals as -2, which is the form DestCoordinates
    // hands to RoundValueToDigits.
    FDestCoordSystems.Add(std::make_unique<TDestCoordSystemDef>(AEPSGCode, AFieldX, AFieldY, -xDecimals, -yDecimals,
                                                                 TFieldUpdateOption::fuo_Override));
}

// Gives -1 both when nothing is selected and when the item's code is not a number. Callers treat a
// negative value as "no system".
int TDLG_GetCoordinates::InputEPSG() const {
    if (CBx_Systems->currentIndex() < 0) return -1;
    return StrToIntDef(CBx_Systems->currentData().toString(), -1);
}

void TDLG_GetCoordinates::LoadValues() {
    {
        // The guard ends with this block, so the changes made in it start no calculation of their
        // own and the single RefreshControls below does the work once.
        const ScopedValue setup(FInSetup, true);
        if (FQuarvoObject) {
            Edit_X->SetFloatDecimals(quint8(DisplayDecimals(MainTabDesc, QStringLiteral("XCOORD"))));
            Edit_Y->SetFloatDecimals(quint8(DisplayDecimals(MainTabDesc, QStringLiteral("YCOORD"))));
            Edit_X->SetValue(FQuarvoObject->GENDATA_GetX());
            Edit_Y->SetValue(FQuarvoObject->GENDATA_GetY());
            const QString code = FQuarvoObject->GENDATA_GetFieldContent(EPSGCodeField);
            // The codes are compared as text and the first match wins. Without a match the
            // selection is -1, which leaves the edits and OK disabled until the user picks a
            // system.
            int selected = -1;
            for (int i = 0; i < CBx_Systems->count() && selected < 0; ++i)
                if (SameText(CBx_Systems->itemData(i).toString(), code)) selected = i;
            CBx_Systems->setCurrentIndex(selected);
        }
        // Still under the guard, so a text change that new limits might cause does not trigger the
        // handlers.
        SetRanges();
    }
    Panel_Main->setVisible(FDestCoordSystems.Count() > 0);
    RefreshControls();
    // isHidden looks at the panel's own flag. isVisible would be false here, since the dialog
    // itself is not shown yet.
    const bool targets = FDestCoordSystems.Count() > 0 && !Panel_MoreCoordSystems->isHidden();
    // Gives 66 + 41 + 200 = 307 pixels with targets and 66 + 41 + 50 = 157 without.
    resize(width(), InputPanelHeight + BottomPanelHeight + (targets ? 200 : 50));
}

void TDLG_GetCoordinates::SetRanges() {
    // A missing selection (-1) is looked up as code 0. Limits are set only for a known system that
    // has an extent.
    const std::unique_ptr<TCoordinateSystem> system = GetCoordinateSystemByEPSG(std::max(InputEPSG(), 0));
    if (!system || system->Unknown || !system->HasExtent) return;
    Edit_X->SetMinValue(system->XMin);
    Edit_X->SetMaxValue(system->XMax);
    Edit_Y->SetMinValue(system->YMin);
    Edit_Y->SetMaxValue(system->YMax);
}

void TDLG_GetCoordinates::RefreshControls() {
    UpdateDestCoordSystems();
    SetRanges();
    // Code 0 counts as chosen here; only the -1 of InputEPSG means that no system is selected.
    const bool chosen = InputEPSG() >= 0;
    Edit_X->setEnabled(chosen);
    Edit_Y->setEnabled(chosen);
    // Without a system there is no code to write and nothing to convert from.
    ButtonOK->setEnabled(chosen);
}

// Serves both the list and ButtonOKClick, so the values shown are the values written. When the
// conversion fails it returns false and leaves AX and AY unchanged.
bool TDLG_GetCoordinates::DestCoordinates(const TDestCoordSystemDef& ADest, double& AX, double& AY) const {
    const int source = InputEPSG();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = x;
    // With source and target both 25833, for example, the entered pair is taken over without a
    // conversion and only rounded.
    if (source == ADest.EPSGCode) {
        x = Edit_X->Value();
        y = Edit_Y->Value();
    } else if (!ConvertCoordinate2D(source, ADest.EPSGCode, Edit_X->Value(), Edit_Y->Value(), x, y)) {
        return false;
    }
    // Rounds to the display decimals of the target field, in their negated form from
    // AddDestCoordSystem.
    AX = RoundValueToDigits(x, qint8(ADest.X_NK));
    AY = RoundValueToDigits(y, qint8(ADest.Y_NK));
    return true;
}

void TDLG_GetCoordinates::UpdateDestCoordSystems() {
    Panel_MoreCoordSystems->setVisible(FDestCoordSystems.Count() > 0);
    // The rows are rebuilt from scratch on each call, inside one update block so that the list
    // does not have to redraw for every row.
    DestList->BeginUpdate();
    DestList->Clear();
    // Without a source system the list stays empty.
    if (InputEPSG() >= 0) {
        for (int i = 0; i < FDestCoordSystems.Count(); ++i) {
            const TDestCoordSystemDef& dest = *FDestCoordSystems.At(i);
            TQuarvoCxTreeListNode* row = DestList->AddItem();
            const std::unique_ptr<TCoordinateSystem> system = GetCoordinateSystemByEPSG(dest.EPSGCode);
            row->SetTexts(0, system ? system->Name : QString());
            double x = 0;
            double y = 0;
            // A target that cannot be converted keeps its row with the name but empty X and Y, so
            // the user can see which system has no result.
            if (DestCoordinates(dest, x, y)) {
                row->SetTexts(1, FloatToStrGeneralPoint(x));
                row->SetTexts(2, FloatToStrGeneralPoint(y));
            }
        }
    }
    DestList->EndUpdate();
}

void TDLG_GetCoordinates::ButtonOKClick() {
    const int code = InputEPSG();
    // Leaves the dialog open and the object unchanged.
    if (code < 0 || !FQuarvoObject) return;
    // Read once, so the object and the list of modified fields get the same numbers. Unlike the
    // targets, the source pair is not rounded here.
    const double x = Edit_X->Value();
    const double y = Edit_Y->Value();
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
    FQuarvoObject->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
    FQuarvoObject->GENDATA_SetFieldContent(EPSGCodeField, QString::number(code), true);
    FModifiedFields->Clear();
    FModifiedFields->Add(QStringLiteral("XCOORD=") + FloatToStrGeneralPoint(x));
    FModifiedFields->Add(QStringLiteral("YCOORD=") + FloatToStrGeneralPoint(y));
    // With system 25833 selected and the code field EPSG, this line reads "EPSG=25833".
    FModifiedFields->Add(EPSGCodeField + QLatin1Char('=') + QString::number(code));
    for (int i = 0; i < FDestCoordSystems.Count(); ++i) {
        const TDestCoordSystemDef& dest = *FDestCoordSystems.At(i);
        double destX = 0;
        double destY = 0;
        // Targets without database fields are for display only. A target that is skipped, for this
        // reason or because its conversion failed, gets no line in the list, and the loop goes on
        // with the next one.
        if (!dest.HasDBTargetFields() || !DestCoordinates(dest, destX, destY)) continue;
        FQuarvoObject->GENDATA_SetFieldContentReal(dest.DestFieldX, destX, true);
        FQuarvoObject->GENDATA_SetFieldContentReal(dest.DestFieldY, destY, true);
        FModifiedFields->Add(dest.DestFieldX + QLatin1Char('=') + FloatToStrGeneralPoint(destX));
        FModifiedFields->Add(dest.DestFieldY + QLatin1Char('=') + FloatToStrGeneralPoint(destY));
    }
    // Comes after the last write, so RunCoordinateDialog copies a complete list once the dialog
    // has closed with mrOk.
    done(mrOk);
}

bool EditObjectCoordinates(TQClass_QuarvoEditObject* AObject, TStringList& AModifiedFields, bool AEditAllowed) {
    // Emptied before the null check, so the caller finds no old lines even when false is returned
    // at once.
    AModifiedFields.Clear();
    if (!AObject) return false;
    // All six fields have to exist in PUS2STAM; otherwise error 8472 is raised before the dialog
    // appears. With source system 25833, XCOORD_UTM and YCOORD_UTM get the entered pair rounded,
    // and the other four fields get converted values.
    return RunCoordinateDialog(*AObject, AModifiedFields, AEditAllowed, QStringLiteral("PUS2STAM"),
                               {{25833, "XCOORD_UTM", "YCOORD_UTM"},
                                {31468, "XCOORD_4", "YCOORD_4"},
                                {31469, "XCOORD_5", "YCOORD_5"}});
}

bool EditObjectCoordinatesByStructure(TQClass_QuarvoEditObject* AObject, TStringList& AModifiedFields,
                                      bool AEditAllowed, const QString& AStructureDesc) {
    AModifiedFields.Clear();
    if (!AObject) return false;
    QString mainTable;
    // Translates the given structure into the main table that holds the coordinates, ignoring
    // case: "awekrlp" leads to NIFASTM. For any other structure the function returns false without
    // opening the dialog.
    if (SameText(AStructureDesc, QStringLiteral("GAKUBRLP")))
        mainTable = QStringLiteral("GARLPSTM");
    else if (SameText(AStructureDesc, QStringLiteral("AWEKRLP")))
        mainTable = QStringLiteral("NIFASTM");
    else
        return false;
    // Both main tables share this list of targets, so each of them needs all six fields.
    return RunCoordinateDialog(*AObject, AModifiedFields, AEditAllowed, mainTable,
                               {{25832, "UTM_OST", "UTM_NORD"}, {31466, "RECHTS2", "HOCH2"}, {31467, "RECHTS3", "HOCH3"}});
}

} // namespace quarvo
