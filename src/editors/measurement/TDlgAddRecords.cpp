#include "editors/measurement/TDlgAddRecords.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString RegKey = QStringLiteral("ChildWindows");
const QString RegSection = QStringLiteral("MesEditAddRecords");
constexpr int HelpTopic = 4246;
constexpr int FileLabelLength = 40;

} // namespace

std::vector<TIntervalEntry> ReadIntervalEntries(const TStringList& ALines) {
    std::vector<TIntervalEntry> Entries;
    for (int i = 0; i < ALines.Count(); ++i) {
        const QStringList Parts = ALines.Strings(i).split(QLatin1Char(';'));
        if (Parts.size() < 2 || Parts[0].isEmpty() || Parts[1].isEmpty()) continue;
        int Offset = -1;
        if (!TryStrToInt(Parts[0], Offset) || Offset == -1) continue;
        Entries.push_back({Offset, Parts[1]});
    }
    return Entries;
}

TDateTime IntervalTimeStamp(TDateTime AStartDate, const QString& ATime, int AOffsetMinutes) {
    TDateTime Stamp = AStartDate;
    bool HourOk = false, MinuteOk = false;
    const int Hour = ATime.mid(0, 2).toInt(&HourOk);
    const int Minute = ATime.mid(3, 2).toInt(&MinuteOk);
    if (HourOk && MinuteOk && Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60)
        Stamp += (Hour * 60 + Minute) / 1440.0;
    return Stamp + AOffsetMinutes / 1440.0;
}

TDlgAddRecords::TDlgAddRecords(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Lab_Caption(new TQuarvoLabel(this)), Lab_Start(new TQuarvoLabel(this)),
      LabSmpDate(new TQuarvoLabel(this)), MEdDatum(new TQuarvoDateEdit(this)), LabSmpTime(new TQuarvoLabel(this)),
      MEdUhrzeit(new TQuarvoTimeEdit(this)), Lab_Intervals(new TQuarvoLabel(this)),
      Btn_XLSTSelect(new TQuarvoSpeedButton(this)), Lab_UseUntil(new TQuarvoLabel(this)),
      CmB_IntervalNames(new TQuarvoCBDropDownList(this)), Lab_Default(new TQuarvoLabel(this)),
      LVw_Defaults(new TQuarvoCxTreeList(this)), Edt_DefValue(new TQuarvoEdit(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      FFieldDefs(CreateRoot<TQClass_FieldDefs>()) {
    setObjectName(QStringLiteral("DlgAddRecords"));
    const std::pair<QWidget*, const char*> Names[] = {
        {Lab_Caption, "Lab_Caption"},   {Lab_Start, "Lab_Start"},         {LabSmpDate, "LabSmpDate"},
        {MEdDatum, "MEdDatum"},         {LabSmpTime, "LabSmpTime"},       {MEdUhrzeit, "MEdUhrzeit"},
        {Lab_Intervals, "Lab_Intervals"}, {Btn_XLSTSelect, "Btn_XLSTSelect"}, {Lab_UseUntil, "Lab_UseUntil"},
        {CmB_IntervalNames, "CmB_IntervalNames"}, {Lab_Default, "Lab_Default"}, {LVw_Defaults, "LVw_Defaults"},
        {Edt_DefValue, "Edt_DefValue"}, {ButtonOK, "ButtonOK"},           {ButtonCancel, "ButtonCancel"},
        {ButtonHelp, "ButtonHelp"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    resize(415, 344);
    setMinimumWidth(400);
    Lab_Caption->SetCaption(GetText(7767));
    Lab_Caption->setWordWrap(true);
    Lab_Start->SetCaption(GetTextColon(7764));
    LabSmpDate->SetCaption(GetTextColon(6161));
    LabSmpTime->SetCaption(GetTextColon(6167));
    Lab_UseUntil->SetCaption(GetTextColon(7765));
    Lab_Default->SetCaption(GetTextColon(7766));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    ButtonOK->setDefault(true);
    Btn_XLSTSelect->SetImageIndex(643);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Lab_Caption);
    auto* Grid = new QGridLayout;
    Grid->addWidget(Lab_Start, 0, 0, 1, 4);
    Grid->addWidget(LabSmpDate, 1, 0);
    Grid->addWidget(MEdDatum, 1, 1);
    Grid->addWidget(LabSmpTime, 1, 2);
    Grid->addWidget(MEdUhrzeit, 1, 3);
    Grid->addWidget(Lab_Intervals, 2, 0, 1, 3);
    Grid->addWidget(Btn_XLSTSelect, 2, 3, Qt::AlignRight);
    Grid->addWidget(Lab_UseUntil, 3, 0);
    Grid->addWidget(CmB_IntervalNames, 3, 1, 1, 3);
    Layout->addLayout(Grid);
    Layout->addWidget(Lab_Default);
    Layout->addWidget(LVw_Defaults, 1);
    Layout->addWidget(Edt_DefValue);
    Layout->addLayout(NewRightAlignedRow({ButtonOK, ButtonCancel, ButtonHelp}));

    LVw_Defaults->AddColumn(QString(), 150);
    LVw_Defaults->AddColumn(QString(), 100);
    LVw_Defaults->SimpleView();
    LVw_Defaults->setRootIsDecorated(false);
    LVw_Defaults->setHeaderHidden(true);

    connect(LVw_Defaults->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { GuardedCall([&] { OnSelectionChanged(); }); });
    connect(Edt_DefValue, &QLineEdit::textChanged, this, [this] {
        if (!FInInit && FEditedRow) FEditedRow->SetTexts(1, Edt_DefValue->text());
    });
    connect(Btn_XLSTSelect, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_XLSTSelectClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(HelpTopic); });
}

TDlgAddRecords::~TDlgAddRecords() = default;

void TDlgAddRecords::reject() {
    FCancel = true;
    TQuarvoDlgForm::reject();
}

void TDlgAddRecords::Prepare(const TQClass_MeasurementDataType& AType, const QString& AInvID, TQClass_Table& ATable) {
    DataType = &AType;
    FInvID = AInvID;
    FTabData = &ATable;
    FInInit = true;
    FCancel = false;
    FError = false;
    FFieldDefs->FreeAll();
    AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *FFieldDefs);
    LVw_Defaults->BeginUpdate();
    LVw_Defaults->Clear();
    for (int i = 0; i < FFieldDefs->Count(); ++i) {
        TQClass_FieldDef* Field = FFieldDefs->FieldDef(i);
        TQuarvoCxTreeListNode* Row = LVw_Defaults->AddItem();
        Row->SetTexts(0, Field->Field_Long());
        Row->SetTexts(1, QString());
        Row->SetData(Field);
    }
    LVw_Defaults->EndUpdate();
    if (LVw_Defaults->Root()->Count() > 0) {
        FEditedRow = LVw_Defaults->Root()->Items(0);
        LVw_Defaults->setCurrentIndex(LVw_Defaults->IndexOfNode(FEditedRow));
    }
    ReadSettings();
    if (!FSelectedFile.isEmpty()) LoadIntervalFile(FSelectedFile);
    SetButtonState();
    FInInit = false;
}

void TDlgAddRecords::ReadSettings() {
    const QString Date = UserRegReadString(RegKey, RegSection, QStringLiteral("StartDate"), QString());
    if (!Date.isEmpty()) {
        // stored as "dd.mm.yyyy", whatever date format the edit shows
        MEdDatum->SetQuarvoDate(DMYTextToDate(Date));
        const QString Time = UserRegReadString(RegKey, RegSection, QStringLiteral("StartTime"), QString());
        if (!Time.isEmpty()) MEdUhrzeit->SetQuarvoTime(Time);
    }
    const QString File = UserRegReadString(RegKey, RegSection, QStringLiteral("IntervalFile"), QString());
    FSelectedFile = !File.isEmpty() && QFileInfo(File).isFile() ? File : QString();
    RefreshFileLabel();
}

void TDlgAddRecords::WriteSettings() const {
    UserRegWriteString(RegKey, RegSection, QStringLiteral("StartDate"), DateToDMY(MEdDatum->QuarvoDate()));
    UserRegWriteString(RegKey, RegSection, QStringLiteral("StartTime"), MEdUhrzeit->text());
    UserRegWriteString(RegKey, RegSection, QStringLiteral("IntervalFile"), FSelectedFile);
}

void TDlgAddRecords::RefreshFileLabel() {
    Lab_Intervals->SetCaption(FSelectedFile.isEmpty() ? QLatin1Char('<') + GetText(7768) + QLatin1Char('>')
                                                      : ShortenFileName(FSelectedFile, FileLabelLength));
    Lab_Intervals->setToolTip(FSelectedFile);
}

void TDlgAddRecords::LoadIntervalFile(const QString& AFileName) {
    TStringList Lines;
    Lines.LoadFromFile(AFileName);
    FIntervals = ReadIntervalEntries(Lines);
    CmB_IntervalNames->clear();
    for (const TIntervalEntry& Entry : FIntervals) CmB_IntervalNames->addItem(Entry.Name);
    CmB_IntervalNames->setCurrentIndex(CmB_IntervalNames->count() - 1);
}

void TDlgAddRecords::Btn_XLSTSelectClick() {
    QString FileName;
    if (ExecuteOpenDialog(GetText(7763) + QStringLiteral(" (*.TXT)|*.TXT"), FileName, QString())) {
        FSelectedFile = FileName;
        RefreshFileLabel();
        LoadIntervalFile(FSelectedFile);
    }
    SetButtonState();
}

void TDlgAddRecords::SetButtonState() {
    ButtonOK->setEnabled(CmB_IntervalNames->count() > 0);
}

TQuarvoCxTreeListNode* TDlgAddRecords::DefaultRow(const QString& AFieldName) const {
    for (int i = 0; i < LVw_Defaults->Root()->Count(); ++i) {
        TQuarvoCxTreeListNode* Row = LVw_Defaults->Root()->Items(i);
        const auto* Field = dynamic_cast<const TQClass_FieldDef*>(Row->Data());
        if (Field && Field->Field_Name() == AFieldName) return Row;
    }
    return nullptr;
}

bool TDlgAddRecords::CanLeaveRow(TQuarvoCxTreeListNode* ARow) {
    if (FInInit || FCancel || !ARow || Edt_DefValue->text().isEmpty()) return true;
    const auto* Field = dynamic_cast<const TQClass_FieldDef*>(ARow->Data());
    QString Error;
    if (!Field || Field->CheckValue(Edt_DefValue->text(), Error)) {
        FError = false;
        return true;
    }
    if (!FError) MsgDlg(Error, GetText(6037), TMsgDlgType::mtWarning);
    FError = !FError;
    Edt_DefValue->setFocus();
    return false;
}

void TDlgAddRecords::OnSelectionChanged() {
    if (FInInit) return;
    TQuarvoCxTreeListNode* Current = LVw_Defaults->NodeOfIndex(LVw_Defaults->currentIndex());
    if (Current == FEditedRow) return;
    if (!CanLeaveRow(FEditedRow)) {
        // Back to the row whose value is invalid; the change is refused.
        FInInit = true;
        LVw_Defaults->setCurrentIndex(LVw_Defaults->IndexOfNode(FEditedRow));
        FInInit = false;
        return;
    }
    FEditedRow = Current;
    FInInit = true;
    Edt_DefValue->setText(Current ? Current->Texts(1) : QString());
    FInInit = false;
}

void TDlgAddRecords::ButtonOKClick() {
    if (FEditedRow && !Edt_DefValue->text().isEmpty()) {
        const auto* Field = dynamic_cast<const TQClass_FieldDef*>(FEditedRow->Data());
        QString Error;
        if (Field && !Field->CheckValue(Edt_DefValue->text(), Error)) {
            MsgDlg(Error, GetText(6037), TMsgDlgType::mtWarning);
            Edt_DefValue->setFocus();
            return;
        }
    }
    if (FEditedRow) FEditedRow->SetTexts(1, Edt_DefValue->text());
    if (!MEdDatum->IsValid()) {
        MEdDatum->setFocus();
        return;
    }
    const TDateTime StartDate = MEdDatum->QuarvoDate();
    const QString StartTime = MEdUhrzeit->text();
    if (!FTabData || !DataType) return;
    const int InvIdField = FTabData->FindFieldIndex(QStringLiteral("INVID"));
    const int NameField = FTabData->FindFieldIndex(QStringLiteral("SMPNAME"));
    // The defaults by field index of the target table, read once.
    std::vector<std::pair<int, QString>> Defaults;
    for (int r = 0; r < LVw_Defaults->Root()->Count(); ++r) {
        const TQuarvoCxTreeListNode* Row = LVw_Defaults->Root()->Items(r);
        const auto* Field = dynamic_cast<const TQClass_FieldDef*>(Row->Data());
        const QString Value = Row->Texts(1);
        const int Index = Field ? FTabData->FindFieldIndex(Field->Field_Name()) : -1;
        if (Value.isEmpty() || Index < 0) continue;
        Defaults.emplace_back(Index, Field->IsNumeric() ? DecimalSeparatorToPoint(Value) : Value);
    }
    const int Last = CmB_IntervalNames->currentIndex();
    for (int i = 0; i <= Last && i < int(FIntervals.size()); ++i) {
        const TIntervalEntry& Entry = FIntervals[size_t(i)];
        TQClass_Record& Record = *FTabData->TableData()->AppendRecord();
        if (InvIdField >= 0) Record.SetValue(InvIdField, FInvID);
        Record.MES_SetINVTYPEFromID();
        if (NameField >= 0) Record.SetValue(NameField, Entry.Name);
        DataType->EDIT_SetRecordTimeStamp(&Record, IntervalTimeStamp(StartDate, StartTime, Entry.Offset));
        for (const auto& [Index, Value] : Defaults) Record.SetValue(Index, Value);
    }
    done(mrOk);
}

bool ExecuteAddRecordsDlg(const TQClass_MeasurementDataType& AType, const QString& AInvID, TQClass_Table& ATable,
                          quint16 ACaptionText) {
    TDlgAddRecords Dialog(ApplicationMainForm);
    Dialog.MoveToParentCenter();
    Dialog.setWindowTitle(GetTextColon(ACaptionText) + QLatin1Char(' ') + AType.DisplayNameCLDefault());
    Dialog.Prepare(AType, AInvID, ATable);
    if (ExecModal(Dialog) != mrOk) return false;
    Dialog.WriteSettings();
    return true;
}

} // namespace quarvo
