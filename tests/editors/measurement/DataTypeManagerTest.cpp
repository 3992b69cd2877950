// The data-type manager on the real main window and its two database frames (the data types of a database and one
// data type), on every database system: opening, counting, removing data types and unused parameters, and the
// state that a failed write puts back.
#include "DatabaseParameterTestSupport.h"

#include "core/QuarvoRegistry.h"
#include "database/TQDOBASDatabase.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "editors/measurement/TFunc_DBDataTypeManager.h"
#include "editors/measurement/TQFRM_MeasurementDatatypeDB.h"
#include "editors/measurement/TQFRM_MeasurementDatatypesDB.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlg_TGProp.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QMap>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs each test on the database system given as its parameter. The tests use the frames in two
// ways: created directly by TypesFrame(), or inside the properties dialog that the manager command
// opens.
class DataTypeManagerTest : public DatabaseParameterFixtureOn<ServerEditorTest> {
protected:
    // The live collection of the database's description, so changes made by a frame are visible
    // through it at once.
    TQClass_MeasurementDataTypes& Types() const { return *Database().MeasurementDescription()->DataTypes(); }
    std::unique_ptr<TQFRM_MeasurementDatatypesDB> TypesFrame() {
        auto F = std::make_unique<TQFRM_MeasurementDatatypesDB>(nullptr);
        // The object is set before SetupEdits(), which fills the controls from it. The frame has
        // no parent, so the returned pointer is its only owner.
        F->SetPropertyClassObject(&Types(), nullptr);
        F->SetupEdits();
        return F;
    }
    static void Select(TQFRM_MeasurementDatatypesDB& F, const QString& ADescriptor) {
        for (TQuarvoCxTreeListNode* Row : F.DataTypesList->AllNodes())
            if (Row->Texts(1) == ADescriptor) {
                // The old selection is cleared so that the delete command acts on this row alone.
                // If no row matches, the test is marked as failed but goes on with the selection
                // as it was.
                F.DataTypesList->clearSelection();
                Row->SetSelected(true);
                return;
            }
        ADD_FAILURE() << "no row " << ADescriptor.toStdString();
    }
    // True needs both sides: the description in memory and the tables of the database. It is false
    // as soon as one of them lacks the data type.
    bool Installed(const QString& ADescriptor) const {
        return Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(ADescriptor) != nullptr &&
               Database().MEASUREMENTS_DataTypeExist(ADescriptor);
    }
    // Starts the manager on the database node; the properties dialog, when it opens, is handed to ADrive.
    bool OpenManager(std::function<void(TDlg_TGProp&)> ADrive) {
        // Stays false when the command ends without a properties dialog, which is how the tests
        // see a refusal; ADrive is not called then.
        bool Opened = false;
        ExecModalHandler = PropertiesDialogHandler(
            [&](TDlg_TGProp& Form) {
                Opened = true;
                ADrive(Form);
            },
            Messages, MessageAnswer);
        StartAt(Site(), TMethodIdent::CWT_MesDB_DTM);
        return Opened;
    }
    // Returns the first shown property frame of the wanted type, or null when no panel holds one,
    // so the caller has to check it.
    template <class F> static F* ShownFrame(TDlg_TGProp& Form) {
        for (TQuarvoCaptionPanel* Panel : Form.ClassEditPanel->FrameHandler()->ActivePropertyFrames())
            if (auto* Frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Frame;
        return nullptr;
    }
};

TEST_P(DataTypeManagerTest, TheMainWindowOpensTheManagerWithFreshCountsInNameOrder) {
    // A stale count. The manager must show no number when it opens and 3 after counting, never
    // this 7.
    Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))->RecordCount = 7;
    // Set to 0 beforehand, so that the 1 read at the end must have been written while the manager
    // was open.
    UserRegWriteInteger(QLatin1String(DataTypeManagerRegistryKey), QLatin1String(DataTypeManagerRegistrySection),
                        QStringLiteral("ConfirmSysConfig"), 0);
    QStringList Rows;
    QStringList Names;
    QMap<QString, QVariant> Counted;
    ASSERT_TRUE(OpenManager([&](TDlg_TGProp& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(6208));
        EXPECT_FALSE(Form.ButtonCancel->isVisible());
        auto* F = ShownFrame<TQFRM_MeasurementDatatypesDB>(Form);
        // A failed assertion here leaves only this lambda; the test itself goes on and then fails
        // on the empty lists.
        ASSERT_NE(F, nullptr);
        for (int i = 0; i < F->DataTypesList->Root()->Count(); ++i) {
            const TQuarvoCxTreeListNode* Row = F->DataTypesList->Root()->Items(i);
            Rows << Row->Texts(1);
            Names << Row->Texts(0);
            EXPECT_FALSE(Row->Values(4).isValid()) << "not counted at opening";
        }
        // Column 4 is filled by this click only: the loop above found it without a valid value,
        // the one below collects it by descriptor.
        F->btn_CountClick();
        for (int i = 0; i < F->DataTypesList->Root()->Count(); ++i)
            Counted[F->DataTypesList->Root()->Items(i)->Texts(1)] = F->DataTypesList->Root()->Items(i)->Values(4);
    }));
    // the rows are sorted by name
    Rows.sort();
    EXPECT_EQ(Rows, (QStringList{QStringLiteral("GWL"), QStringLiteral("QGW")}));
    // Names keeps the order shown on screen and is compared with a sorted copy, ignoring case.
    // Rows was sorted above because there only the set of descriptors matters.
    QStringList SortedNames = Names;
    SortedNames.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Names, SortedNames);
    EXPECT_EQ(Counted.value(QStringLiteral("GWL")), QVariant(3));
    EXPECT_EQ(Counted.value(QStringLiteral("QGW")), QVariant(1));
    // The default is 0 as well, so a missing entry fails just like an unchanged one.
    EXPECT_EQ(UserRegReadInteger(QLatin1String(DataTypeManagerRegistryKey),
                                 QLatin1String(DataTypeManagerRegistrySection), QStringLiteral("ConfirmSysConfig"), 0),
              1);
    // the description's data types are sorted by their stored name
    const TQClass_MeasurementDataTypes& Sorted = Types();
    // Compares each data type with the one before it; equal names are allowed.
    for (int i = 1; i < Sorted.Count(); ++i)
        EXPECT_LE(Sorted.DataType(i - 1)->GetPVString(2), Sorted.DataType(i)->GetPVString(2));
}

TEST_P(DataTypeManagerTest, AnEmptyOrReadOnlyDatabaseOpensNothing) {
    // A read-only connection ends the command silently, without a dialog or a message. The flag is
    // cleared before the second case, which would otherwise stop for the same reason.
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    EXPECT_FALSE(OpenManager([](TDlg_TGProp&) {}));
    EXPECT_TRUE(Messages.isEmpty());
    Database().Connection().SetStatusFlag(0);
    // without the project tables the database holds no project
    Database().DatabaseStructures()->DeleteTableStructure(QStringLiteral("LOCREG"));
    EXPECT_FALSE(OpenManager([](TDlg_TGProp&) {}));
    ASSERT_EQ(Messages.size(), 1);
    // A collected message starts with its window title and a bar. The expected texts go through
    // simplified() because line breaks and repeated blanks would otherwise spoil the comparison.
    EXPECT_TRUE(Messages[0].startsWith(GetText(6208) + QLatin1Char('|')));
    EXPECT_TRUE(Messages[0].contains(GetText(7625).simplified()));
}

TEST_P(DataTypeManagerTest, RemovingADataTypeAsksByItsRecordsAndDropsIt) {
    InstallWQF({QStringLiteral("PH")});
    auto F = TypesFrame();
    // with records: the warning names the count; No keeps it
    MessageAnswer = mrNo;
    Select(*F, QStringLiteral("GWL"));
    F->btn_DeleteClick();
    ASSERT_EQ(Messages.size(), 1);
    // GWL has three records in the test data, and the warning has to name that number.
    EXPECT_TRUE(Messages[0].contains(GetTextFmt(5228, {3}).simplified()));
    for (quint16 Text : {5229, 2102, 5172}) EXPECT_TRUE(Messages[0].contains(GetText(Text).simplified())) << Text;
    EXPECT_TRUE(Installed(QStringLiteral("GWL")));
    MessageAnswer = mrYes;
    // Answering No left the row selected, so the second click works on GWL again without a new
    // Select().
    F->btn_DeleteClick();
    EXPECT_FALSE(Installed(QStringLiteral("GWL")));
    // Beyond the registration, the columns in the catalogue and the records of FIL must be gone
    // too.
    EXPECT_TRUE(CatalogueColumns(QStringLiteral("GWL")).isEmpty());
    EXPECT_EQ(Database().MEASUREMENTS_CountRecords(QStringLiteral("GWL"), QStringLiteral("FIL")), 0);
    // without records: the short question
    Messages.clear();
    Select(*F, QStringLiteral("WQF"));
    F->btn_DeleteClick();
    ASSERT_EQ(Messages.size(), 1);
    // WQF was installed without records, so the part of the text that belongs to existing records
    // must be missing.
    EXPECT_FALSE(Messages[0].contains(GetText(5229).simplified()));
    EXPECT_FALSE(Installed(QStringLiteral("WQF")));
    // Of GWL, QGW and WQF only QGW is left in the list.
    EXPECT_EQ(F->DataTypesList->Root()->Count(), 1);
}

TEST_P(DataTypeManagerTest, UnusedParametersGoAndADataTypeLeftWithoutParametersIsDeleted) {
    InstallWQF({QStringLiteral("PH"), QStringLiteral("ECOND")});
    // a record of WQF without any parameter value
    WriteText(QStringLiteral("WQF"), QStringLiteral("SMPNAME"), QStringLiteral("x"));
    QStringList Offered;
    Drive = [&](QDialog& D) {
        auto* Select = dynamic_cast<TDlgSelectParameters*>(&D);
        // The value -1 says that this dialog is not handled here; only the parameter selection is
        // driven.
        if (!Select) return -1;
        TStringList Names;
        // Reads what the dialog has ticked by itself, before anything is changed. Confirming it
        // unchanged removes exactly the offered parameters.
        Select->GetCheckedFieldNames(Names);
        // Brought to upper case so that the checks below do not depend on the spelling a database
        // system uses.
        for (int i = 0; i < Names.Count(); ++i) Offered << Names.Strings(i).toUpper();
        Select->ButtonOKClick();
        return Select->result();
    };
    auto F = TypesFrame();
    F->btn_DeleteParametersClick();
    Offered.sort();
    EXPECT_TRUE(Offered.contains(QStringLiteral("LEVELW")));
    EXPECT_TRUE(Offered.contains(QStringLiteral("PH")));
    EXPECT_FALSE(Offered.contains(QStringLiteral("DEPTHW"))) << "it holds values";
    // PH and ECOND were its only installed parameters and both are unused. With them gone WQF has
    // no parameter left and is deleted, although it holds a record.
    EXPECT_FALSE(Installed(QStringLiteral("WQF")));
    const QStringList Columns = CatalogueColumns(QStringLiteral("GWL"));
    EXPECT_TRUE(Columns.contains(QStringLiteral("DEPTHW")));
    EXPECT_FALSE(Columns.contains(QStringLiteral("LEVELW")));
    // The description must tell the same as the catalogue columns above: DEPTHW stays, LEVELW is
    // gone.
    EXPECT_TRUE(DatabaseType(QStringLiteral("GWL")).MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW")));
    EXPECT_FALSE(DatabaseType(QStringLiteral("GWL")).MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("LEVELW")));
}

TEST_P(DataTypeManagerTest, TheDataTypeFrameRefusesAnUsedAssignmentAndPutsBackFailedOptions) {
    TQClass_MeasurementDataType& GWL = DatabaseType(QStringLiteral("GWL"));
    TQFRM_MeasurementDatatypeDB F(nullptr);
    F.SetPropertyClassObject(&GWL, nullptr);
    F.SetupEdits();
    EXPECT_EQ(F.BTModell->text(), GetText(GWL.Option_SDM() ? 6293 : 6292));
    // FIL holds GWL records: unchecking is refused and the mark stays
    TQuarvoCxTreeListNode* FIL = F.InvTypesList->FindNode(QStringLiteral("FIL"), 0, TStringSearchType::stst_IgnoreCase);
    ASSERT_NE(FIL, nullptr);
    ASSERT_TRUE(FIL->Checked());
    // Goes through the model's check state role, as a click on the box does, so the refusal is
    // tested on the path a user takes.
    F.InvTypesList->model()->setData(F.InvTypesList->IndexOfNode(FIL), Qt::Unchecked, Qt::CheckStateRole);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("'%1'").arg(GWL.DisplayNameCLDefault())));
    // Looked up again rather than reused, so the check also holds if the refusal rebuilt the list.
    FIL = F.InvTypesList->FindNode(QStringLiteral("FIL"), 0, TStringSearchType::stst_IgnoreCase);
    EXPECT_TRUE(FIL->Checked());
    EXPECT_TRUE(Database().MeasurementDescription()->InvTypes()->FindInvType(QStringLiteral("FIL"))->HasDataType(QStringLiteral("GWL")));

    // the registration row cannot be written: the option bits come back
    const quint32 Before = GWL.Options();
    TQDOBASDatabase& Connection = Database().Connection();
    // Without its option column the registration row can no longer be updated, so the next write
    // of the options fails on every database system.
    Connection.AlterTableDropField(Connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATTYPES")), QStringLiteral("DAT_OPT"));
    F.CBName->setChecked(!F.CBName->isChecked());
    // The error has to reach the caller. Only afterwards are the option bits compared with the
    // saved ones, and the box with the object, so that screen and object agree again.
    EXPECT_ANY_THROW(F.OnPropsClick());
    EXPECT_EQ(GWL.Options(), Before);
    EXPECT_EQ(F.CBName->isChecked(), GWL.Option_WithoutName());
}

TEST_P(DataTypeManagerTest, AFailedRemovalOfUnusedParametersLeavesTheDataTypeAsTheTablesAre) {
    // LEVELW is gone from the table behind the description's back: dropping it fails
    TQDOBASDatabase& Connection = Database().Connection();
    // The description still lists LEVELW, and no record holds a value in it, so the dialog offers
    // it and the removal then runs into the missing column.
    Connection.AlterTableDropField(Connection.QDO_GetPrefixTabName(QStringLiteral("MES_GWLTAB01")), QStringLiteral("LEVELW"));
    Drive = [](QDialog& D) {
        auto* Select = dynamic_cast<TDlgSelectParameters*>(&D);
        if (!Select) return -1;
        Select->ButtonOKClick();
        return Select->result();
    };
    auto F = TypesFrame();
    EXPECT_ANY_THROW(F->btn_DeleteParametersClick());
    EXPECT_TRUE(Installed(QStringLiteral("GWL")));
    EXPECT_TRUE(DatabaseType(QStringLiteral("GWL")).MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW")));
    // where the server takes DDL back, the whole step of the data type went back, its definitions with it
    if (Connection.QDO_TransactionalDDL()) {
        // Checked only where a rollback also covers table changes. On the other systems the test
        // leaves open whether the definition of LEVELW survives; DEPTHW has to be there on all of
        // them.
        EXPECT_TRUE(DatabaseType(QStringLiteral("GWL")).MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("LEVELW")));
    }
    // A failed removal must not leave its transaction open, whatever the database system.
    EXPECT_FALSE(Connection.QDO_InTransaction());
}

// Each test runs once per name; the name also becomes the end of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DataTypeManagerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- searches and the record options, on SQLite

class DataTypeFramesTest : public DatabaseParameterFixtureOn<EditorTest> {};

TEST_F(DataTypeFramesTest, AParameterSearchKeepsTheDataTypesAndADoubleClickJumpsToTheParameter) {
    TQFRM_MeasurementDatatypesDB F(nullptr);
    F.SetPropertyClassObject(Database().MeasurementDescription()->DataTypes(), nullptr);
    F.SetupEdits();
    // Lower case with blanks around it: the search has to trim the text and ignore case to find
    // LEVELW.
    F.EDSearchParam->setText(QStringLiteral(" levelw "));
    ASSERT_EQ(F.DataTypesList->Root()->Count(), 2) << "data types are filtered by their own search only";
    TQuarvoCxTreeListNode* Found = F.DataTypesList->FindNode(QStringLiteral("LEVELW"), 1, TStringSearchType::stst_IgnoreCase);
    ASSERT_NE(Found, nullptr);
    // Two levels up, since a parameter row lies under a group row and that one under its data
    // type.
    EXPECT_EQ(Found->Parent()->Parent()->Texts(1), QStringLiteral("GWL"));
    for (int i = 0; i < F.DataTypesList->Root()->Count(); ++i) {
        const TQuarvoCxTreeListNode* Row = F.DataTypesList->Root()->Items(i);
        // The search thins out the rows below a data type, not the data types: GWL keeps the one
        // group that holds LEVELW, QGW stays with no children.
        EXPECT_EQ(Row->Count(), Row->Texts(1) == QLatin1String("GWL") ? 1 : 0) << Row->Texts(1).toStdString();
    }
    Found->SetSelected(true);
    // Works on the selected row and leaves the parameter's name in the user's registry, from where
    // the jump takes it.
    F.OnNodeDblClick();
    EXPECT_EQ(UserRegReadString(QLatin1String(DataTypeManagerRegistryKey), QLatin1String(DataTypeManagerRegistrySection),
                                QStringLiteral("JumpToParam"), QString()),
              QStringLiteral("LEVELW"));
    F.EDSearchDT->setText(QStringLiteral("QGW"));
    EXPECT_EQ(F.DataTypesList->Root()->Count(), 1);
}

TEST_F(DataTypeFramesTest, WithoutTimeFollowsWithoutDateAndATimeStampDisablesBoth) {
    TQClass_MeasurementDataType& Type = DatabaseType(QStringLiteral("GWL"));
    using DT = TQClass_MeasurementDataType;
    struct TCase { quint32 Bits; bool DateEnabled; bool TimeEnabled; };
    // No bit leaves both boxes usable; without a date the time has no meaning, so only its box is
    // locked; a time stamp locks both.
    const TCase Cases[] = {{0, true, true},
                           {1u << DT::obWithoutDateTime, true, false},
                           {1u << DT::obUseTimpStamp, false, false}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Bits);
        // Clears both bits first and then sets those of the case, so nothing is carried over from
        // the case before and the other options of the data type stay as they are.
        Type.SetOptions((Type.Options() & ~((1u << DT::obWithoutDateTime) | (1u << DT::obUseTimpStamp))) | C.Bits);
        // A new frame for each case, because the boxes are enabled from the options while the
        // frame is set up.
        TQFRM_MeasurementDatatypeDB F(nullptr);
        F.SetPropertyClassObject(&Type, nullptr);
        F.SetupEdits();
        EXPECT_EQ(F.CBDate->isEnabled(), C.DateEnabled);
        EXPECT_EQ(F.CBTime->isEnabled(), C.TimeEnabled);
        EXPECT_FALSE(F.CBTimeStamp->isEnabled());
    }
}

} // namespace
