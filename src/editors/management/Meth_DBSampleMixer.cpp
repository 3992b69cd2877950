/*
 * Manages the mixed samples of one project: the left list shows the mixed samples, the right one
 * the members of the current one. PrepareNode must succeed first, as it sets the project and
 * database that the other steps use. From there ReadTables fills three tables, FillMixedSamples
 * lists the mixed samples, and ShowMixedSample loads the current one into FQuarvoObject, which the
 * member commands change and save. Line i of the left list stands for record i of
 * FTable_LocRegMix, so both must change together. Changes are written to the database at once; the
 * close button saves nothing.
 */
#include "editors/management/Meth_DBSampleMixer.h"

#include "base/QuarvoTexts.h"
#include "database/object/SampleMixerReads.h"
#include "database/object/TQClass_Database.h"
#include "editors/management/Dlg_SamplesSelect.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace quarvo {

namespace {

// The formula calculation of a new mixed sample.
constexpr quint64 MixedSampleFormulaOptions = 1168;
// Saving a changed mixed sample: update flags computed, with history.
const TPJO_SaveLOCOptions MixedSampleSaveOptions = {TPJO_SaveLOCOption::slo_CalcUpdateFlags,
                                                   TPJO_SaveLOCOption::slo_History};
// The member table and the field that holds the member's key (its third field).
const QString MemberTable = QStringLiteral("SMPMIXMB");
// Fields are counted from 0, so the third one has index 2.
constexpr int MemberKeyField = 2;
// The role of a member line that holds the member's key.
constexpr int MemberKeyRole = Qt::UserRole;

// A missing row or column reads as an empty string, which toInt then turns into 0.
QString Value(const TQClass_Table& ATable, int ARow, const char* AField) {
    const TQClass_Record* Row = ATable.GetRecord(ARow);
    const int Index = ATable.FindFieldIndex(QLatin1String(AField));
    return Row && Index >= 0 ? Row->GetValue(Index) : QString();
}

// A column the table does not have is passed over silently.
void SetValue(TQClass_Table& ATable, TQClass_Record& ARecord, const char* AField, const QString& AValue) {
    if (const int Index = ATable.FindFieldIndex(QLatin1String(AField)); Index >= 0) ARecord.SetValue(Index, AValue);
}

} // namespace

// Cuts the first three characters off each SHORTNAME and takes the largest number found plus one.
// "MIP1" and "MIP4" give 5, so gaps are not filled; names without a number after the third
// character are ignored, and an empty table gives 1. Once the highest one has been deleted, its
// number is given out again.
int NextMixedSampleNumber(const TQClass_Table& ALocRegMix) {
    int Largest = 0;
    for (int i = 0; i < ALocRegMix.RecordCount(); ++i) {
        bool Ok = false;
        const int Number = Value(ALocRegMix, i, "SHORTNAME").mid(3).trimmed().toInt(&Ok);
        if (Ok) Largest = std::max(Largest, Number);
    }
    return Largest + 1;
}

TSampleMixer::TSampleMixer(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FTable_LocReg(CreateRoot<TQClass_Table>()),
      FTable_LocRegMix(CreateRoot<TQClass_Table>()), FTable_PrbReg(CreateRoot<TQClass_Table>()),
      FDBData_Object(CreateRoot<TQClass_DBData_Object>()) {
    setObjectName(QStringLiteral("SampleMixer"));
    setWindowTitle(GetText(7942));
    TracingCaption->setText(GetText(7941));
    SetMethodPicture(57);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(7943));
    // Must stay unsorted: its row numbers are used directly as record numbers of FTable_LocRegMix.
    // The member list below may sort, because each of its lines carries its key.
    LBx_MixedSamples = new QListWidget(this);
    LBx_MixedSamples->setObjectName(QStringLiteral("LBx_MixedSamples"));
    LBx_Samples = new QListWidget(this);
    LBx_Samples->setObjectName(QStringLiteral("LBx_Samples"));
    LBx_Samples->setSortingEnabled(true);
    const auto Button = [this](const char* AName, quint16 AText) {
        auto* B = new QPushButton(GetText(AText), this);
        B->setObjectName(QLatin1String(AName));
        return B;
    };
    Btn_AddMixedSample = Button("Btn_AddMixedSample", 7944);
    Btn_DeleteMixedSample = Button("Btn_DeleteMixedSample", 7945);
    Btn_AddSample = Button("Btn_AddSample", 7946);
    Btn_DeleteSample = Button("Btn_DeleteSample", 7947);
    auto* Grid = new QGridLayout;
    Grid->addWidget(LBx_MixedSamples, 0, 0);
    Grid->addWidget(LBx_Samples, 0, 1);
    Grid->addWidget(Btn_AddMixedSample, 1, 0);
    Grid->addWidget(Btn_AddSample, 1, 1);
    Grid->addWidget(Btn_DeleteMixedSample, 2, 0);
    Grid->addWidget(Btn_DeleteSample, 2, 1);
    Grid->setColumnStretch(0, 1);
    Grid->setColumnStretch(1, 2);
    Body->addLayout(Grid, 1);
    if (ButtonHelp) ButtonHelp->setVisible(false);
    Btn_Close = AddButton(QStringLiteral("Btn_Close"), 1659);
    Btn_Close->setDefault(true);
    connect(Btn_Close, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(620, 420);

    // Picking another line loads that object from the database, so the call is guarded against
    // errors. The code that refills or selects blocks this signal and calls ShowMixedSample
    // itself.
    connect(LBx_MixedSamples, &QListWidget::currentRowChanged, this, [this] {
        GuardedCall([&] {
            ShowMixedSample();
            SetControlStatus();
        });
    });
    connect(LBx_Samples, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    connect(Btn_AddMixedSample, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddMixedSampleClick(); }); });
    connect(Btn_DeleteMixedSample, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { Btn_DeleteMixedSampleClick(); }); });
    connect(Btn_AddSample, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_AddSampleClick(); }); });
    connect(Btn_DeleteSample, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteSampleClick(); }); });
    SetControlStatus();
}

TSampleMixer::~TSampleMixer() = default;

// Returns false before any member is set when the node is not a project or has no database. The
// object types are prepared ahead of the first load in SelectMixedSample and ahead of
// Btn_AddMixedSampleClick, which passes the database's type definitions to the new object.
bool TSampleMixer::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Project*>(QOMClass());
    if (!Node || !Node->GetDatabase()) return false;
    FProject = Node;
    FDatabase = Node->GetDatabase();
    FProjectID = Node->PRJ_ID();
    FDatabase->OBJECT_PrepareLinkedObjectTypes(MixedSampleObjectType, nullptr, FProjectID,
                                               {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr,
                                               nullptr);
    ReadTables();
    FillMixedSamples();
    SelectMixedSample(0);
    SetControlStatus();
    return true;
}

// The object query runs twice with its flag reversed: with true it supplies the lines of the left
// list, with false the object names that SampleRowText puts in front of the members. After a new
// read the left list has to be refilled, or its lines no longer match the records.
void TSampleMixer::ReadTables() {
    if (!FDatabase) return;
    ReadProjectObjectsByType(*FDatabase, FProjectID, MixedSampleObjectType, false, *FTable_LocReg);
    ReadProjectObjectsByType(*FDatabase, FProjectID, MixedSampleObjectType, true, *FTable_LocRegMix);
    ReadProjectSampleRows(*FDatabase, FProjectID, *FTable_PrbReg);
}

void TSampleMixer::FillMixedSamples() {
    // Without the block, clearing the list could fire currentRowChanged and load an object halfway
    // through the refill.
    const QSignalBlocker Block(LBx_MixedSamples);
    LBx_MixedSamples->clear();
    // Adds a line for every record, even one without a LONGNAME, to keep line and record numbers
    // equal.
    for (int i = 0; i < FTable_LocRegMix->RecordCount(); ++i)
        LBx_MixedSamples->addItem(Value(*FTable_LocRegMix, i, "LONGNAME"));
}

int TSampleMixer::MixedSampleNumber(int ARow) const {
    return Value(*FTable_LocRegMix, ARow, "LOCID").toInt();
}

// A row past the end, such as 0 in an empty list, becomes -1, meaning no selection. The signal is
// blocked and ShowMixedSample called directly, so the object is loaded exactly once, even if the
// row number stays the same but now stands for another sample. The buttons are not updated here;
// callers run SetControlStatus afterwards.
void TSampleMixer::SelectMixedSample(int ARow) {
    {
        const QSignalBlocker Block(LBx_MixedSamples);
        LBx_MixedSamples->setCurrentRow(ARow < LBx_MixedSamples->count() ? ARow : -1);
    }
    ShowMixedSample();
}

void TSampleMixer::ShowMixedSample() {
    LBx_Samples->clear();
    const int Row = LBx_MixedSamples->currentRow();
    if (!FDatabase || Row < 0) {
        FQuarvoObject.reset();
        return;
    }
    // The old object goes before the load and the new one is stored after it. If the load raises,
    // FQuarvoObject stays empty and the member commands cannot write to the sample shown before.
    FQuarvoObject.reset();
    auto Object = TQClass_QuarvoObject::Database_Create(FDatabase);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *Object, FProjectID, MixedSampleNumber(Row));
    FQuarvoObject = std::move(Object);
    const TQClass_Table* Members = FQuarvoObject->TABLES_FindTable(MemberTable);
    // A mixed sample without a member table is still the current one, with an empty list;
    // Btn_AddSampleClick creates the table when needed.
    if (!Members) return;
    for (int i = 0; i < Members->RecordCount(); ++i) {
        const TQClass_Record* Member = Members->GetRecord(i);
        if (!Member) continue;
        const QString Key = Member->GetValue(MemberKeyField);
        // A member whose sample row is not found is still listed, under its key, and can be
        // removed.
        auto* Item = new QListWidgetItem(SampleRowText(*FTable_LocReg, Key, FindSampleRow(*FTable_PrbReg, Key)));
        Item->setData(MemberKeyRole, Key);
        LBx_Samples->addItem(Item);
    }
}

// Reads the keys from the lines, not from the member table; the selection dialog uses them to
// leave out samples that are already members.
QStringList TSampleMixer::MemberKeys() const {
    QStringList Keys;
    for (int i = 0; i < LBx_Samples->count(); ++i) Keys << LBx_Samples->item(i)->data(MemberKeyRole).toString();
    return Keys;
}

// Looks at list counts, not at the current line, so a delete button can be enabled with nothing
// selected; the click handlers check for that themselves.
void TSampleMixer::SetControlStatus() {
    Btn_AddMixedSample->setEnabled(FDatabase != nullptr);
    Btn_DeleteMixedSample->setEnabled(LBx_MixedSamples->count() > 0);
    // Members go to the mixed sample shown; without one there is nothing to add them to.
    Btn_AddSample->setEnabled(FQuarvoObject != nullptr);
    Btn_DeleteSample->setEnabled(FQuarvoObject && LBx_Samples->count() > 0);
}

void TSampleMixer::Btn_AddMixedSampleClick() {
    if (!FDatabase || !FProject) return;
    // A new site object of the database: nothing of the mixed sample shown last is carried into it.
    FQuarvoObject.reset();
    auto Object = TQClass_QuarvoObject::Database_Create(FDatabase);
    Object->RUNTIME_InitialisationNewInProject(FProject->ProjectGUID(), FProjectID, 0,
                                               FDatabase->ObjectTypeDefinitions(), MixedSampleObjectType);
    const QString Number = QString::number(NextMixedSampleNumber(*FTable_LocRegMix));
    if (TQClass_Table* Own = Object->TABLES_TableNeeded(QStringLiteral("SSGPROBE"))) {
        TQClass_Record* Row = Own->AppendObjectRecord();
        SetValue(*Own, *Row, "INVID", FProjectID + QStringLiteral("0000PRB001"));
        SetValue(*Own, *Row, "INVNAME", QStringLiteral("MP ") + Number);
        // This mark keeps mixed samples out of the choice in Btn_AddSampleClick, which excludes
        // rows with this PART value, so a mixed sample is not offered as a member.
        SetValue(*Own, *Row, "PART", MixedSamplePart);
    }
    // The prefix has to stay three characters long, because NextMixedSampleNumber cuts off exactly
    // three. With 4 as the largest number so far, the new object becomes "MIP5" with the long name
    // "MP 5".
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("MIP") + Number, true);
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("MP ") + Number, true);
    Object->TABLES_RemoveEmptyTables();
    FDBData_Object->OBJECT_Add(nullptr, *FDatabase, *Object, FProjectID, {},
                               TFormulaCalculationOptions::FromUInt64(MixedSampleFormulaOptions), TStringList());
    FProject->CheckForNewLTP(MixedSampleObjectType);
    // The tables are read again so that the new object's LOCID, which later loads and deletes
    // need, is in FTable_LocRegMix.
    ReadTables();
    FillMixedSamples();
    // Takes the last line for the new sample, which relies on the read returning it at the end.
    SelectMixedSample(LBx_MixedSamples->count() - 1);
    SetControlStatus();
}

void TSampleMixer::Btn_DeleteMixedSampleClick() {
    const int Row = LBx_MixedSamples->currentRow();
    if (!FDatabase || !FQuarvoObject || Row < 0) return;
    if (MsgDlgButtonsResFmt(7952, {FQuarvoObject->GENDATA_GetLongName()}, 6001, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                            TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The database goes first: if the delete raises, table and list still match. The LOCID is also
    // looked up here, before DeleteRecord takes away the record it comes from.
    FDBData_Object->OBJECT_Delete(*FDatabase, FProjectID, MixedSampleNumber(Row),
                                  {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
    FQuarvoObject.reset();
    // Record and line are removed as a pair to keep the numbering equal. takeItem hands the item
    // over to the caller, hence the delete.
    FTable_LocRegMix->DeleteRecord(Row);
    {
        const QSignalBlocker Block(LBx_MixedSamples);
        delete LBx_MixedSamples->takeItem(Row);
    }
    // The following line moves up and is selected. Deleting row 2 of three gives min(2, 1) = 1,
    // the new last line; deleting the only one gives -1, no selection.
    SelectMixedSample(std::min(Row, LBx_MixedSamples->count() - 1));
    SetControlStatus();
}

void TSampleMixer::Btn_AddSampleClick() {
    if (!FDatabase || !FQuarvoObject) return;
    std::vector<TChosenSample> Chosen;
    QPoint Corner(-1, -1);
    // 420 and 360 repeat the size the selection dialog gives itself; change both together, or the
    // corner is fitted for the wrong size.
    FitPointToMonitor(geometry().center(), 2, 420, 360, Corner);
    if (!ExecuteSamplesSelectDialog(7948, MemberKeys(), Chosen, *FTable_LocReg, *FTable_PrbReg,
                                    QStringLiteral("PART"), MixedSamplePart, Corner) ||
        Chosen.empty())
        return;
    TQClass_Table* Members = FQuarvoObject->TABLES_TableNeeded(MemberTable);
    if (!Members) return;
    // The row pointers in Chosen point into FTable_PrbReg, so that table must not be read again
    // before this loop ends. Lines and member records are added side by side, and one save after
    // the loop writes them all.
    for (const TChosenSample& Sample : Chosen) {
        auto* Item = new QListWidgetItem(SampleRowText(*FTable_LocReg, Sample.Key, Sample.Sample));
        Item->setData(MemberKeyRole, Sample.Key);
        LBx_Samples->addItem(Item);
        TQClass_Record* Row = Members->AppendObjectRecord();
        Row->SetValue(MemberKeyField, Sample.Key);
    }
    FDBData_Object->OBJECT_SaveData(*FDatabase, *FQuarvoObject, MixedSampleSaveOptions);
    SetControlStatus();
}

void TSampleMixer::Btn_DeleteSampleClick() {
    const QListWidgetItem* Item = LBx_Samples->currentItem();
    if (!FDatabase || !FQuarvoObject || !Item) return;
    // The key is copied because ShowMixedSample below clears the list and destroys the item.
    const QString Key = Item->data(MemberKeyRole).toString();
    TQClass_Table* Members = FQuarvoObject->TABLES_FindTable(MemberTable);
    if (!Members) return;
    for (int i = 0; i < Members->RecordCount(); ++i)
        if (TQClass_Record* Row = Members->GetRecord(i); Row && Row->GetValue(MemberKeyField) == Key) {
            Members->DeleteObjectRecord(Row);
            // Stops at the first match: the loop must not go on over a table that has just lost a
            // row, and if a key occurs twice, one entry remains.
            break;
        }
    FDBData_Object->OBJECT_SaveData(*FDatabase, *FQuarvoObject, MixedSampleSaveOptions);
    // Loads the object again, so the list shows what was stored.
    ShowMixedSample();
    SetControlStatus();
}

// Fills the window with fixed example lines and needs no database. The block keeps setCurrentRow
// from starting ShowMixedSample, which would clear the member list.
void TSampleMixer::SetHelpCtrlClassMode() {
    {
        const QSignalBlocker Block(LBx_MixedSamples);
        LBx_MixedSamples->clear();
        LBx_MixedSamples->addItems({QStringLiteral("MP 1"), QStringLiteral("MP 2")});
        LBx_MixedSamples->setCurrentRow(0);
    }
    LBx_Samples->clear();
    LBx_Samples->addItems({QStringLiteral("B 1: P1 (1.2-1.5)"), QStringLiteral("B 2: P3 (2.0-2.4)")});
    // Comes last, since clearing the member list can run SetControlStatus, which would disable
    // buttons again.
    for (QPushButton* Button : {Btn_AddMixedSample, Btn_DeleteMixedSample, Btn_AddSample, Btn_DeleteSample})
        Button->setEnabled(true);
}

} // namespace quarvo
