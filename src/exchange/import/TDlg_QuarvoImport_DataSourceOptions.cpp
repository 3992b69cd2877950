/*
 * Offers three table layouts as radio buttons and writes the user's choice straight into the data
 * source: a click stores the format, and OK stores the grouping, parameter and value fields of the
 * by-column layout. The dialog buffers nothing, so undoing is left to
 * ExecuteDataSourceOptionsDialog, which copies the data source before the dialog opens and assigns
 * the copy back when it closes without OK. The data source, structure and file type must be set
 * before FormShow, which fills the controls from them. UpdateEnabling follows each change of
 * layout.
 */
#include "exchange/import/TDlg_QuarvoImport_DataSourceOptions.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QBuffer>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

TQuarvoPanel* FramedPanel(QWidget* AParent) {
    auto* panel = new TQuarvoPanel(AParent);
    panel->SetBorderStyle(TBorderStyle::bsSingle);
    return panel;
}

// The object's binary class stream: equal streams are equal properties and children.
QByteArray StreamOf(TQ_Quarvo& AObject) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TSWriter writer(buffer);
    AObject.TQStore(writer);
    return bytes;
}

bool IsGroupField(const TQClass_StringList& AGroups, const QString& AName) {
    return AGroups.HasString(AName, true);
}

} // namespace

// The widgets and layouts belong to their Qt parents, which free them; the members are plain
// pointers without cleanup.
TDlg_QuarvoImport_DataSourceOptions::TDlg_QuarvoImport_DataSourceOptions(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDlg_QuarvoImport_DataSourceOptions"));
    setWindowTitle(GetText(8969));
    LBHint = new TQuarvoLabel(this);
    LBHint->SetWordWrap(true);
    LBHint->SetCaption(GetText(8970));

    PNSDM = FramedPanel(this);
    RBSDM = new TQuarvoRadioButton(PNSDM);
    RBSDM->setText(GetText(6107));
    FillParent(PNSDM, RBSDM, QMargins(8, 6, 8, 6));

    PNLDM = FramedPanel(this);
    RBLDM = new TQuarvoRadioButton(PNLDM);
    RBLDM->setText(GetText(6108));
    PNGroupFields = new TQuarvoPanel(PNLDM);
    LBGroupFields = new TQuarvoLabel(PNGroupFields);
    LBGroupFields->SetCaption(GetText(8961) + QLatin1Char(':'));
    LBGroupFields->move(4, 8);
    LDMGroupFields = new TQuarvoCxTreeList(PNGroupFields);
    LDMGroupFields->PrepareAsCheckListBox(1577, TQuarvoColumnSortOrder::cso_None);
    FillParent(PNGroupFields, LDMGroupFields, QMargins(4, 28, 8, 5));
    PNGroupFields->setMinimumSize(220, 180);
    LBParamField = new TQuarvoLabel(PNLDM);
    LBParamField->SetCaption(GetText(8963) + QLatin1Char(':'));
    CBParamField = new TQuarvoCBDropDownList(PNLDM);
    LBValueField = new TQuarvoLabel(PNLDM);
    LBValueField->SetCaption(GetText(8964) + QLatin1Char(':'));
    CBValueField = new TQuarvoCBDropDownList(PNLDM);
    // The field list spans rows 1 to 5 on the left, the labels and drop-down lists take rows 1 to
    // 4 on the right. The empty row 5 takes the extra height, so that the lists stay together at
    // the top.
    auto* ldm = new QGridLayout(PNLDM);
    ldm->addWidget(RBLDM, 0, 0, 1, 2);
    ldm->addWidget(PNGroupFields, 1, 0, 5, 1);
    ldm->addWidget(LBParamField, 1, 1);
    ldm->addWidget(CBParamField, 2, 1);
    ldm->addWidget(LBValueField, 3, 1);
    ldm->addWidget(CBValueField, 4, 1);
    ldm->setRowStretch(5, 1);

    PNOCT = FramedPanel(this);
    RBOCT = new TQuarvoRadioButton(PNOCT);
    RBOCT->setText(GetText(7807));
    FillParent(PNOCT, RBOCT, QMargins(8, 6, 8, 6));

    BtnHelp = new TQuarvoButton(this);
    BtnHelp->setText(GetText(2684));
    BtnOK = new TQuarvoButton(this);
    BtnOK->setText(GetText(1651));
    BtnOK->setDefault(true);
    BtnCancel = new TQuarvoButton(this);
    BtnCancel->setText(GetText(1652));

    auto* column = new QVBoxLayout(this);
    column->addWidget(LBHint);
    column->addWidget(PNSDM);
    // The one item of this column with a stretch factor, so a taller dialog gives its extra height
    // to the by-column panel.
    column->addWidget(PNLDM, 1);
    column->addWidget(PNOCT);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnHelp);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    column->addLayout(buttons);

    // The radio buttons stand in panels of their own: their checks are kept apart by hand.
    for (TQuarvoRadioButton* button : {RBSDM, RBLDM, RBOCT}) {
        button->setAutoExclusive(false);
        // The clicked signal comes from clicks and not from setChecked, so the checks set in
        // FormShow and RadioClick do not lead back here.
        connect(button, &QRadioButton::clicked, this, [this, button] { GuardedCall([&] { RadioClick(button); }); });
    }
    connect(BtnOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOKClick(); }); });
    // Just closes the dialog; what clicks or a refused OK have stored is taken back by
    // ExecuteDataSourceOptionsDialog.
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

void TDlg_QuarvoImport_DataSourceOptions::FormShow() {
    if (!DataSourceOptions) return;
    const TQMesImportFormat format = DataSourceOptions->ImportFormat();
    RBSDM->setChecked(format == TQMesImportFormat::qmipfo_sdm);
    RBLDM->setChecked(format == TQMesImportFormat::qmipfo_ldm);
    // Stands for whatever format is neither of the two above, so one button is checked for each
    // value.
    RBOCT->setChecked(format != TQMesImportFormat::qmipfo_sdm && format != TQMesImportFormat::qmipfo_ldm);
    const TQClass_QMesImportDataSourceLDM* options = DataSourceOptions->OptionsLDM();
    LDMGroupFields->Clear();
    CBParamField->clear();
    CBValueField->clear();
    QStringList names;
    if (ImportStructure)
        for (int i = 0; i < ImportStructure->Count(); ++i) {
            const QString name = ImportStructure->FieldDef(i)->Field_Name();
            // The check list keeps the structure's order, and BtnOKClick stores the grouping
            // fields in that order.
            TQuarvoCxTreeListNode* node = LDMGroupFields->AddListBoxText(name);
            // A stored grouping field that the structure lacks gets no line here, so it drops out
            // when OK rebuilds the list.
            if (node && options) node->SetChecked(IsGroupField(*options->GroupFields(), name));
            names << name;
        }
    // both drop-down lists are sorted
    names.sort(Qt::CaseInsensitive);
    CBParamField->addItems(names);
    CBValueField->addItems(names);
    // findText gives -1 for a stored field that the structure lacks, which leaves the drop-down
    // list without a choice.
    CBParamField->setCurrentIndex(options ? CBParamField->findText(options->ParameterField()) : -1);
    CBValueField->setCurrentIndex(options ? CBValueField->findText(options->ValueField()) : -1);
    UpdateEnabling();
}

void TDlg_QuarvoImport_DataSourceOptions::UpdateEnabling() {
    // Read from the data source and not from the radio buttons, so a new format has to be stored
    // before this method is called.
    const bool ldm = DataSourceOptions && DataSourceOptions->ImportFormat() == TQMesImportFormat::qmipfo_ldm;
    for (QWidget* control : std::initializer_list<QWidget*>{LBGroupFields, LDMGroupFields, LBParamField, CBParamField,
                                                             LBValueField, CBValueField})
        control->setEnabled(ldm);
    // This blocks just the choosing: a stored Octoware format still shows its button checked for
    // another file type.
    RBOCT->setEnabled(SelectedFileType == TQuarvoImportFileType::qift_txt);
}

void TDlg_QuarvoImport_DataSourceOptions::RadioClick(TQuarvoRadioButton* AButton) {
    // With auto-exclusion off, a click on the checked button unchecks it first and arrives here
    // with isChecked false.
    if (!AButton->isChecked() || !DataSourceOptions) {
        AButton->setChecked(true);   // a click never unchecks the chosen layout
        if (!DataSourceOptions) return;
    }
    const TQMesImportFormat format = AButton == RBSDM   ? TQMesImportFormat::qmipfo_sdm
                                     : AButton == RBLDM ? TQMesImportFormat::qmipfo_ldm
                                                        : TQMesImportFormat::qmipfo_octoware;
    // Stored at the click and not at OK, because UpdateEnabling reads the format back from the
    // data source.
    DataSourceOptions->SetImportFormat(format);
    for (TQuarvoRadioButton* other : {RBSDM, RBLDM, RBOCT})
        if (other != AButton) other->setChecked(false);
    UpdateEnabling();
}

void TDlg_QuarvoImport_DataSourceOptions::BtnOKClick() {
    // The other layouts use no fields, so the lists are neither checked nor stored for them.
    if (!DataSourceOptions || DataSourceOptions->ImportFormat() != TQMesImportFormat::qmipfo_ldm) {
        done(mrOk);
        return;
    }
    TQClass_QMesImportDataSourceLDM* options = DataSourceOptions->OptionsLDM();
    TQClass_StringList& groups = *options->GroupFields();
    QStringList checked;
    for (int i = 0; i < LDMGroupFields->Root()->Count(); ++i) {
        const TQuarvoCxTreeListNode* node = LDMGroupFields->Root()->Items(i);
        if (node->Checked()) checked << node->Texts(0);
    }
    // The stored names in their stored order, as the comparison below counts order too: stored B,
    // A against checked A, B differs and is rewritten as A, B.
    QStringList present;
    for (int i = 0; i < groups.Count(); ++i) present << groups.GetString(i);
    // the same fields keep their stored items, so that an unchanged choice compares equal
    if (present != checked) {
        groups.FreeAll();
        for (const QString& name : checked) groups.AddString(name);
    }
    // Counts the stored list, which by now has the same names as the checked lines.
    if (groups.Count() == 0) {
        MsgDlgRes(8962, 8960, TMsgDlgType::mtInformation);
        return;
    }
    options->SetParameterField(CBParamField->currentText());
    // Compared with the grouping fields stored just above, so these must be written first: with
    // Site and Date as groups, Date is refused as the parameter field.
    if (options->ParameterField().isEmpty() || IsGroupField(groups, options->ParameterField())) {
        MsgDlg(GetText(8965) + QLatin1Char('\n') + GetText(8966), GetText(8960), TMsgDlgType::mtInformation);
        CBParamField->setFocus();
        return;
    }
    options->SetValueField(CBValueField->currentText());
    // Reached when the parameter field has passed, so one press of OK shows one message at most.
    if (options->ValueField().isEmpty() || IsGroupField(groups, options->ValueField())) {
        MsgDlg(GetText(8967) + QLatin1Char('\n') + GetText(8966), GetText(8960), TMsgDlgType::mtInformation);
        CBValueField->setFocus();
        return;
    }
    done(mrOk);
}

bool ExecuteDataSourceOptionsDialog(TQClass_QMesImportDataSource* ADataSource, const TQClass_FieldDefs* AStructure,
                                    TQuarvoImportFileType AFileType) {
    TDlg_QuarvoImport_DataSourceOptions dialog;
    dialog.MoveToParentCenter();
    dialog.DataSourceOptions = ADataSource;
    dialog.ImportStructure = AStructure;
    dialog.SelectedFileType = AFileType;
    // Taken before FormShow and before a click can write to the data source; the comparison and
    // the undo below both need this earlier state.
    std::unique_ptr<TQ_Quarvo> saved = ADataSource ? ADataSource->CreateCopy() : nullptr;
    // Called after the three fields are set, because it reads them to fill the controls.
    dialog.FormShow();
    const int result = ExecModal(dialog);
    // The dialog is shown even without a data source, but then there is nothing to change or
    // restore.
    if (!ADataSource) return false;
    // OK alone does not give true: the two streams must differ, so OK in an untouched dialog
    // reports no change.
    if (result == mrOk) return StreamOf(*ADataSource) != StreamOf(*saved);
    // Restores into the same object, so the caller's pointer stays valid. This runs for each
    // result other than OK, not just for the Cancel button.
    ADataSource->AssignClass(saved.get());
    return false;
}

} // namespace quarvo
