/*
 * Builds a modal list of parameters and turns the user's answer into a dialog result, without
 * altering any parameter. ExecuteFieldDefsDialog hands over the data type, the parameters and the
 * mode, then calls FormShow, which fills the list and counts the parameters to be marked as
 * holding values. ButtonOKClick later uses that count to choose its question, so FormShow has to
 * run after the fields are set and before OK can be pressed. Mode 1 means removal; the code treats
 * every other value as adding.
 */
#include "editors/measurement/TDlgFieldDefs.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Without a loaded PropertyImages list the image control is left as it is, so the dialog still
// works, only without pictures.
void ShowImage(TQuarvoImage* AImage, int AIndex) {
    if (PropertyImages) AImage->SetImageFromImageList(*PropertyImages, AIndex);
}

} // namespace

// PNFields and PNLegend are parents of later controls and must be constructed before them. Members
// are initialised in the order of their declaration in the class, so moving a declaration there
// can pass an unset parent here.
TDlgFieldDefs::TDlgFieldDefs(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBAction(new TQuarvoLabel(this)), LA(new TQuarvoImage(this)),
      PNFields(NamedPanel(this, "PNFields")), PNLegend(NamedPanel(this, "PNLegend")), LI1(new TQuarvoImage(PNLegend)),
      LBL1(new TQuarvoLabel(PNLegend)), LI2(new TQuarvoImage(PNLegend)), LBL2(new TQuarvoLabel(PNLegend)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      Parameters(new TQuarvoCxTreeList(PNFields)) {
    setObjectName(QStringLiteral("DlgFieldDefs"));
    const std::pair<QWidget*, const char*> Names[] = {
        {LBAction, "LBAction"}, {LA, "LA"},         {LI1, "LI1"},           {LBL1, "LBL1"},
        {LI2, "LI2"},           {LBL2, "LBL2"},     {ButtonOK, "ButtonOK"}, {ButtonCancel, "ButtonCancel"},
        {ButtonHelp, "ButtonHelp"}, {Parameters, "Parameters"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    resize(640, 420);
    ButtonOK->setText(GetText(4680));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    // Enter triggers OK, which in remove mode still leads to the question first.
    ButtonOK->setDefault(true);

    Parameters->AlignMargins(PNFields, 8, 30, 8, 5);
    // FormShow addresses these columns by position, 0 to 4, so a new or moved column needs the
    // same change there. Column 1 holds the value count and is typed as an integer.
    Parameters->AddColumn(6462, -1, TQuarvoColumnSortOrder::cso_Ascending);
    Parameters->AddColumn(5189, 30, QMetaType(QMetaType::Int));
    Parameters->AddColumn(3470, 35);
    Parameters->AddColumn(6317, 30);
    Parameters->AddColumn(2854, 30);
    Parameters->setRootIsDecorated(false);
    Parameters->SimpleView();
    Parameters->header()->setStretchLastSection(true);

    // The legend uses the same two image indexes that FormShow gives to the rows; change them
    // together.
    ShowImage(LI1, ParameterImage::HasValues);
    LBL1->SetCaption(GetText(5201) + QLatin1Char(' ') + GetText(5204));
    ShowImage(LI2, ParameterImage::NoValues);
    LBL2->SetCaption(GetText(5202));
    LBL1->setWordWrap(true);
    LBL2->setWordWrap(true);

    auto* Layout = new QVBoxLayout(this);
    auto* ActionRow = new QHBoxLayout;
    ActionRow->addWidget(LA);
    ActionRow->addWidget(LBAction, 1);
    Layout->addLayout(ActionRow);
    Layout->addWidget(PNFields, 1);
    auto* LegendLayout = new QVBoxLayout(PNLegend);
    LegendLayout->setContentsMargins(8, 0, 8, 0);
    for (const auto& [Image, Label] : {std::pair{LI1, LBL1}, std::pair{LI2, LBL2}}) {
        auto* Row = new QHBoxLayout;
        Row->addWidget(Image);
        Row->addWidget(Label, 1);
        LegendLayout->addLayout(Row);
    }
    Layout->addWidget(PNLegend);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ButtonHelp);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Layout->addLayout(Buttons);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

void TDlgFieldDefs::FormShow() {
    // The count starts again at zero, otherwise a second call would add to the first one's result.
    FieldsWithValues = 0;
    setWindowTitle(GetTextColon(6420) + QLatin1Char(' ') + (DataType ? DataType->DisplayNameCLDefault() : QString()));
    const bool Removing = Mode == 1;
    LBAction->SetCaption(GetTextColon(Removing ? 5180 : 5179));
    ShowImage(LA, Removing ? ParameterImage::Remove : ParameterImage::Add);
    Parameters->setColumnHidden(1, !Removing);
    PNLegend->setVisible(Removing);
    Parameters->BeginUpdate();
    Parameters->Clear();
    // A null FieldDefs gives an empty list, and null entries are skipped.
    for (int i = 0; FieldDefs && i < FieldDefs->Count(); ++i) {
        TQClass_FieldDef* Field = FieldDefs->FieldDef(i);
        if (!Field) continue;
        TQuarvoCxTreeListNode* Row = Parameters->Root()->AddChild();
        Row->SetTexts(0, Field->Field_Long());
        // A negative count leaves the cell empty instead of showing a code as if it were a number.
        if (Field->ValueCount >= 0) Row->SetValues(1, Field->ValueCount);
        Row->SetTexts(2, Field->Field_Name());
        Row->SetTexts(3, Field->Field_Unit());
        Row->SetTexts(4, Field->FieldTypeName());
        // A failed count is treated as if values exist, so the stronger warning appears. When
        // removing, counts of 12, 0 and -2 show "12", "0" and an empty cell, and FieldsWithValues
        // becomes 2. A count of -1 is neither shown nor marked.
        const bool HasValues = Removing && (Field->ValueCount > 0 || Field->ValueCount == -2);
        if (HasValues) ++FieldsWithValues;
        Row->SetImageIndex(HasValues ? ParameterImage::HasValues : ParameterImage::NoValues);
        Row->SetData(Field);
    }
    Parameters->EndUpdate();
}

void TDlgFieldDefs::ButtonOKClick() {
    if (Mode != 1) {
        done(mrOk);
        return;
    }
    const QString Blank = QStringLiteral(" ");
    const QString Empty = QStringLiteral("\r\n\r\n");
    quint16 Answer;
    // One marked parameter is enough for the warning; the plain confirmation needs a count of
    // zero.
    if (FieldsWithValues < 1)
        Answer = MsgDlgButtons(GetText(5205) + Blank + GetText(5206) + Empty + GetText(5172), GetText(6942),
                               {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation);
    else
        Answer = MsgDlgButtons(GetText(5203) + Blank + GetText(5204) + Empty + GetText(2102) + Empty + GetText(5172),
                               GetText(6942), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                               TMsgDlgType::mtWarning);
    // Any answer but Yes leaves the dialog open with its list unchanged.
    if (Answer == mrYes) done(mrOk);
}

// The dialog keeps plain pointers to both objects, so they must stay alive until the modal call
// returns.
bool ExecuteFieldDefsDialog(TQClass_MeasurementDataType* ADataType, TQClass_FieldDefs* AFieldDefs, quint8 AMode) {
    TDlgFieldDefs Dialog(ApplicationMainForm);
    Dialog.DataType = ADataType;
    Dialog.FieldDefs = AFieldDefs;
    Dialog.Mode = AMode;
    Dialog.MoveToParentCenter();
    Dialog.FormShow();
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
