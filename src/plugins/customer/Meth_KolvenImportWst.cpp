#include "plugins/customer/Meth_KolvenImportWst.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "plugins/customer/WaterLevelImport.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

const QString Title = QStringLiteral("Import von Wasserständen");
const QString HelpText =
    QStringLiteral("Datendateien mit Wasserständen werden eingelesen und über die MNR der Messstelle zugeordnet.");
const QString OptionText = QStringLiteral("Bereits vorhandene Datensätze werden wie folgt behandelt:");
const QString FileFilter = QStringLiteral("Dornhaven Wasserstände (*.dat)|*.dat");

} // namespace

TMeth_KolvenImportWst::TMeth_KolvenImportWst(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_KolvenImportWst"));
    ButtonHelp->hide();
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());
    LBFile = AddLabel(QStringLiteral("LBFile"), QString());
    EdSelectFile = new TQuarvoButtonEdit(this);
    EdSelectFile->setObjectName(QStringLiteral("EdSelectFile"));
    EdSelectFile->setReadOnly(true);
    EdSelectFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Body->addWidget(EdSelectFile);
    connect(EdSelectFile, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { EdSelectFileButtonClick(); }); });
    LBRecCount = AddLabel(QStringLiteral("LBRecCount"), QString());
    LBOpt = AddLabel(QStringLiteral("LBOpt"), QString());
    RBIgnore = new QRadioButton(this);
    RBIgnore->setObjectName(QStringLiteral("RBIgnore"));
    RBIgnore->setChecked(true);
    Body->addWidget(RBIgnore);
    RBReplace = new QRadioButton(this);
    RBReplace->setObjectName(QStringLiteral("RBReplace"));
    Body->addWidget(RBReplace);
    Body->addStretch(1);
    BtImport = AddButton(QStringLiteral("BtImport"), 2303);
    connect(BtImport, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtImportClick(); }); });
    BtClose = AddButton(QStringLiteral("BtClose"), 2730);
    connect(BtClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    CreateHintsAndTags();
    InitMethodForm();
    // 557 x 267, taller where the wrapped help needs it.
    resize(557, std::max(267, heightForWidth(557)));
}

TMeth_KolvenImportWst::~TMeth_KolvenImportWst() = default;

void TMeth_KolvenImportWst::CreateHintsAndTags() {
    setWindowTitle(Title);
    TracingCaption->setText(Title);
    LBHelp->setText(HelpText);
    LBFile->setText(GetTextColon(7584));
    LBRecCount->clear();
    LBOpt->setText(OptionText);
    RBIgnore->setText(GetText(8991));
    RBReplace->setText(GetText(8992));
}

void TMeth_KolvenImportWst::InitMethodForm() {
    SetMethodPicture(50);
    BtImport->setEnabled(false);
    ImportTable.reset();
}

void TMeth_KolvenImportWst::DoneMethodForm() {
    ImportTable.reset();
}

bool TMeth_KolvenImportWst::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    DestinationDB = Node ? Node->FDatabase : nullptr;
    return DestinationDB != nullptr;
}

const TQClass_MeasurementDataType* TMeth_KolvenImportWst::FindWstDataType() {
    const TQClass_MeasurementDataType* DataType =
        DestinationDB && DestinationDB->MeasurementDescription()
            ? DestinationDB->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WST"))
            : nullptr;
    if (!DataType) MsgDlgRes(5171, 2787, TMsgDlgType::mtError);
    return DataType;
}

void TMeth_KolvenImportWst::EdSelectFileButtonClick() {
    if (!FindWstDataType()) return;
    QString FileName = EdSelectFile->text();
    if (!ExecuteOpenDialog(FileFilter, FileName, QString())) return;
    EdSelectFile->setText(FileName);
    LoadWaterLevelFile(FileName);
}

void TMeth_KolvenImportWst::LoadWaterLevelFile(const QString& AFileName) {
    ImportTable.reset();
    LBRecCount->clear();
    BtImport->setEnabled(false);
    const TQClass_MeasurementDataType* DataType = FindWstDataType();
    if (!DataType) return;
    DestinationDB->MEASUREMENTS_CheckDataTypeStructures(*DataType);
    ImportTable = NewWaterLevelTable(*DataType);
    Fields = TWaterLevelFields::Of(*ImportTable);
    int Count = 0;
    try {
        Count = ReadWaterLevelFile(AFileName, *ImportTable, Fields);
    } catch (...) {
        ImportTable.reset();
        throw;
    }
    LBRecCount->setText(GetTextFmt(7511, {IntToStr(Count)}));
    BtImport->setEnabled(Count > 0);
}

void TMeth_KolvenImportWst::BtImportClick() {
    if (!ImportTable) return;
    const TQClass_MeasurementDataType* DataType = FindWstDataType();
    if (!DataType) return;
    const TDateTime Start = Now();
    const bool Replace = RBReplace->isChecked();
    TKolvenWaterLevelImport Import(*DestinationDB, *DataType, Replace);
    Import.ImportRecords(*ImportTable);
    TPTO_Protokoll Protocol;
    Protocol.Lines() = WaterLevelProtocolHead(EdSelectFile->text(), Replace, Start, Now());
    for (const QString& Line : Import.Protocol) Protocol.Add(Line);
    Protocol.Show(GetText(7342), GetText(7342));
}

void RegisterKolvenImportWstClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_KolvenImportWst"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_KolvenImportWst(AOwner); });
}

} // namespace quarvo
