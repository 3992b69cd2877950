// The coordinate transformation of TDLG_CoordCalculator.h.
#include "editors/objectdata/TDLG_CoordCalculator.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Map geometries kept as WKT.
constexpr int WKTGeometryTableType = 34;

// A code that is not found gives an empty name, so the label beside it goes blank instead of
// keeping the name of an earlier system.
QString SystemName(int ACode) {
    const auto system = GetCoordinateSystemByEPSG(ACode);
    return system ? system->Name : QString();
}

// The number of an edit; 0 for an empty text or no number.
double EditValue(const TQuarvoEdit& AEdit) {
    // NaN compares unequal to 0, so without the mapping to 0 an empty edit would pass the "!= 0"
    // tests in RefreshControls.
    const double value = TextToFloatOrNaN(AEdit.text().trimmed());
    return std::isnan(value) ? 0.0 : value;
}

TQuarvoLabel* Caption(const QString& AText, QWidget* AParent) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(AText);
    return label;
}

// Text that is not entirely a whole number gives 0, which RefreshControls treats as no code: "
// 4326 " gives 4326, while an empty text or "4326.5" gives 0.
int WholeNumber(const QString& AText) {
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// The group boxes are created before the controls that take them as parent, which relies on the
// declaration order in the class. All edits are read-only, so their contents change through
// SetupEdits, ChooseTargetSystem and Calculate. These call RefreshControls themselves, and no
// text-change signal is connected.
TDLG_CoordCalculator::TDLG_CoordCalculator(QWidget* AOwner)
    : TQuarvoToolDlg(AOwner), Group_Input(new TQuarvoGroupBox(this)), Edit_InputX(new TQuarvoEdit(Group_Input)),
      Edit_InputY(new TQuarvoEdit(Group_Input)), Edit_SourceEPSG(new TQuarvoEdit(Group_Input)),
      LB_SourceCSName(new TQuarvoLabel(Group_Input)), Group_DestCS(new TQuarvoGroupBox(this)),
      BtnEdit_EPSG(new TQuarvoButtonEdit(Group_DestCS)), LB_DestCSName(new TQuarvoLabel(Group_DestCS)),
      Edit_OutputX(new TQuarvoEdit(this)), Edit_OutputY(new TQuarvoEdit(this)), Edit_OutputEPSG(new TQuarvoEdit(this)),
      Btn_Calculate(new TQuarvoButton(this)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DLG_CoordCalculator"));
    for (TQuarvoEdit* edit : {Edit_InputX, Edit_InputY, Edit_SourceEPSG, Edit_OutputX, Edit_OutputY, Edit_OutputEPSG})
        edit->setReadOnly(true);
    BtnEdit_EPSG->setReadOnly(true);
    BtnEdit_EPSG->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* input = new QGridLayout(Group_Input);
    input->addWidget(Caption(QStringLiteral("X:"), Group_Input), 0, 0);
    input->addWidget(Edit_InputX, 0, 1);
    input->addWidget(Caption(QStringLiteral("Y:"), Group_Input), 1, 0);
    input->addWidget(Edit_InputY, 1, 1);
    input->addWidget(Caption(QStringLiteral("EPSG:"), Group_Input), 2, 0);
    input->addWidget(Edit_SourceEPSG, 2, 1);
    input->addWidget(LB_SourceCSName, 3, 0, 1, 2);
    auto* dest = new QVBoxLayout(Group_DestCS);
    dest->addWidget(BtnEdit_EPSG);
    dest->addWidget(LB_DestCSName);
    auto* output = new QGridLayout;
    output->addWidget(Caption(QStringLiteral("X:"), this), 0, 0);
    output->addWidget(Edit_OutputX, 0, 1);
    output->addWidget(Caption(QStringLiteral("Y:"), this), 1, 0);
    output->addWidget(Edit_OutputY, 1, 1);
    output->addWidget(Caption(QStringLiteral("EPSG:"), this), 2, 0);
    output->addWidget(Edit_OutputEPSG, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_Calculate);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    ButtonOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group_Input);
    layout->addWidget(Group_DestCS);
    layout->addLayout(output);
    layout->addLayout(buttons);
    resize(380, 360);
    connect(BtnEdit_EPSG, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { ChooseTargetSystem(); }); });
    connect(Btn_Calculate, &QPushButton::clicked, this, [this] { GuardedCall([&] { Calculate(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrOk); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    setResult(mrCancel);
    SetControlText();
    // The outputs are still empty here and read as 0, so OK starts disabled and needs a successful
    // Calculate first.
    RefreshControls();
}

void TDLG_CoordCalculator::SetControlText() {
    setWindowTitle(GetText(10133));
    Group_Input->setTitle(GetTextColon(8147));
    Group_DestCS->setTitle(GetTextColon(8470));
    Btn_Calculate->setText(GetText(6295));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TDLG_CoordCalculator::SetupEdits(TQClass_QuarvoObject& AObject) {
    ScopedValue<bool> inSetup(FInSetup, true);
    FQuarvoObject = &AObject;
    FIsWKTObject = AObject.TABLES_HasDataStructure(WKTGeometryTableType);
    // For a WKT object the X and Y edits are left as they are. While they are empty they read as 0
    // and Btn_Calculate stays disabled.
    if (!FIsWKTObject) {
        Edit_InputX->setText(AObject.GENDATA_GetFieldContent(QStringLiteral("XCOORD")));
        Edit_InputY->setText(AObject.GENDATA_GetFieldContent(QStringLiteral("YCOORD")));
    }
    const QString source = AObject.GENDATA_GetFieldContent(QStringLiteral("EPSG"));
    // The field content is shown as stored; only the name lookup needs it as a number, with 0 for
    // content that is not one.
    Edit_SourceEPSG->setText(source);
    LB_SourceCSName->setText(SystemName(WholeNumber(source)));
    SetTargetCode(UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("GoogleMaps"),
                                     QStringLiteral("EPSGCode"), 4326));
    RefreshControls();
}

// Changes the code and its name together, so the two cannot drift apart. The outputs are not
// touched and the buttons not refreshed; callers do that afterwards.
void TDLG_CoordCalculator::SetTargetCode(int ACode) {
    BtnEdit_EPSG->setText(QString::number(ACode));
    LB_DestCSName->setText(SystemName(ACode));
}

void TDLG_CoordCalculator::ChooseTargetSystem() {
    int code = WholeNumber(BtnEdit_EPSG->text());
    // The target edit is rewritten only when the selection returns true. An earlier result stays
    // in the outputs along with the code it was calculated for, because Edit_OutputEPSG is
    // separate from the chooser.
    if (SelectEPSGCode(11137, true, code)) SetTargetCode(code);
    RefreshControls();
}

void TDLG_CoordCalculator::Calculate() {
    const int target = WholeNumber(BtnEdit_EPSG->text());
    double x = 0;
    double y = 0;
    if (ConvertCoordinate2D(WholeNumber(Edit_SourceEPSG->text()), target, EditValue(*Edit_InputX),
                            EditValue(*Edit_InputY), x, y)) {
        Edit_OutputX->setText(FloatToStrGeneralPoint(x));
        Edit_OutputY->setText(FloatToStrGeneralPoint(y));
    } else {
        // Emptied so that the pair of an earlier calculation cannot stand next to the new target
        // code written below.
        Edit_OutputX->clear();
        Edit_OutputY->clear();
    }
    // Written after a failed conversion too. OK still stays disabled then, because the emptied
    // outputs read as 0.
    Edit_OutputEPSG->setText(QString::number(target));
    RefreshControls();
}

void TDLG_CoordCalculator::RefreshControls() {
    // 0 stands for "missing" here, so a coordinate of exactly 0 disables the button just as an
    // empty edit does.
    Btn_Calculate->setEnabled(EditValue(*Edit_InputX) != 0 && EditValue(*Edit_InputY) != 0 &&
                              WholeNumber(BtnEdit_EPSG->text()) != 0);
    // Tests the calculated values, not the chooser: outputs 13.4 and 52.5 with code 4326 enable
    // OK, unless the object keeps its geometry as WKT.
    ButtonOK->setEnabled(XCOORD() != 0 && YCOORD() != 0 && EPSGCode() != 0 && !FIsWKTObject);
}

// Parsed back from the displayed text, so the caller gets the value with the precision that
// FloatToStrGeneralPoint wrote.
double TDLG_CoordCalculator::XCOORD() const {
    return EditValue(*Edit_OutputX);
}

double TDLG_CoordCalculator::YCOORD() const {
    return EditValue(*Edit_OutputY);
}

// Reads the code stored with the last calculation, not the one in the chooser, so it belongs to
// the pair from XCOORD and YCOORD even if another target was chosen since.
int TDLG_CoordCalculator::EPSGCode() const {
    return WholeNumber(Edit_OutputEPSG->text());
}

} // namespace quarvo
