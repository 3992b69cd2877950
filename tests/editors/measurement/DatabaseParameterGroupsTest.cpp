// The parameter-groups frame of a database data type, its check batches and the change confirmation, on every
// database system.
#include "DatabaseParameterTestSupport.h"

#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the parameter-groups frame of a database data type over a real database, once for each
// system named in the list at the end. A test installs or picks a data type, builds the frame over
// its groups, toggles check boxes through the tree's model and lets the batch timer apply them.
// The outcome is read back from the recorded dialogs, from the field definitions and from the
// columns in the server's catalogue, so a change that reaches just one of them is noticed. A
// second fixture covers filters, counts, the search jump and the group frame.
class DatabaseParameterGroupsTest : public DatabaseParameterFixtureOn<ServerEditorTest> {
protected:
    // The groups are handed over before SetupEdits, the order the other tests with a hand-made
    // frame follow as well. The caller owns the frame, which must be destroyed before the database
    // it shows.
    std::unique_ptr<TQFRM_MeasurementParameterGroupsDB> Frame(TQClass_MeasurementDataType& AType) {
        auto F = std::make_unique<TQFRM_MeasurementParameterGroupsDB>(nullptr);
        F->SetPropertyClassObject(AType.MeasurementParameterGroups(), nullptr);
        F->SetupEdits();
        return F;
    }
    // The user's click on the row's check box.
    static void Click(TQFRM_MeasurementParameterGroupsDB& F, const QString& AField) {
        // ASSERT_NE leaves only this helper, not the calling test. A missing row is therefore
        // reported here and the test then runs on with one click fewer.
        TQuarvoCxTreeListNode* Row = F.FindParameterRow(AField);
        ASSERT_NE(Row, nullptr) << AField.toStdString();
        // Writing the check state through the model takes the same way as the view does on a
        // click. The new state is the opposite of the present one, so the same call marks a
        // parameter for adding or for removing.
        F.Parameters->model()->setData(F.Parameters->IndexOfNode(Row), Row->Checked() ? Qt::Unchecked : Qt::Checked,
                                       Qt::CheckStateRole);
    }
    // Lets the batch timer fire.
    static void WaitForBatch(TQFRM_MeasurementParameterGroupsDB& F) {
        // Waits at most 50 times 20 ms, about one second. qWait keeps the event loop running,
        // without which the timer could not fire. When the time is up the helper returns without a
        // failure, and the expectations after it show that the batch was not applied.
        for (int i = 0; i < 50 && F.PendingCheckChanges() > 0; ++i) QTest::qWait(20);
    }
    // Names come back in upper case and sorted, so expected lists have to be written
    // alphabetically and do not depend on the order in which parameters were added.
    QStringList Parameters(const QString& ADataType) const {
        QStringList Names;
        TStringList List;
        // ParametersOnly leaves out the fixed fields of the table, such as SMPDATE, which the
        // complete list contains.
        DatabaseType(ADataType).FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(List, TDataTypeFieldListType::dtfltp_ParametersOnly);
        for (int i = 0; i < List.Count(); ++i) Names << List.Strings(i).toUpper();
        Names.sort();
        return Names;
    }
};

TEST_P(DatabaseParameterGroupsTest, TheFrameHandlerShowsTheMergedRowsOfADatabaseDataType) {
    // TURB goes into the system configuration while the installation below selects just PH and
    // ECOND. It must therefore appear as an unused row that the system offers.
    AddSystemParameter(QStringLiteral("TURB"), QStringLiteral("N"), 20, 4);
    TQClass_MeasurementDataType& Type = InstallWQF({QStringLiteral("PH"), QStringLiteral("ECOND")});
    // the database's own parameter that the system configuration lacks, and one that differs from it
    TQClass_FieldDef* EC = Type.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("ECOND"));
    // Changes the installed definition and leaves the system's alone. ECOND then stays a used
    // parameter but no longer equals its system counterpart, which the rows below expect as 1 in
    // column 1.
    EC->SetField_Unit(QStringLiteral("mS/m"));

    // Takes the program's own route from registration through class lookup to creation, instead of
    // constructing the frame directly as the helper does.
    RegisterProgramPropertyFrames();
    TQ3PropertyFrameClass FrameClass = QuarvoFrameClasses().FindClass(Type.MeasurementParameterGroups(), nullptr);
    ASSERT_NE(FrameClass, nullptr);
    EXPECT_EQ(FrameClass, TQFRM_MeasurementParameterGroupsDB::Class());
    // Host is declared before Made, so the frame is destroyed first and leaves its parent. In the
    // opposite order the parent would delete its child and the unique pointer would delete it
    // again.
    QWidget Host;
    std::unique_ptr<TQ3PropertyFrame> Made(FrameClass->Create(&Host));
    auto* F = dynamic_cast<TQFRM_MeasurementParameterGroupsDB*>(Made.get());
    ASSERT_NE(F, nullptr);
    F->SetPropertyClassObject(Type.MeasurementParameterGroups(), nullptr);
    F->SetupEdits();
    Host.show();

    // Column 1 holds 0 for a used parameter equal to the system's, 1 for one that differs, and an
    // empty QVariant for a row that is not used. Unused rows carry image -1.
    struct TRow { const char* Field; bool Used; int Image; QVariant System; };
    const TRow Rows[] = {{"PH", true, ParameterImage::UsedDefined, 0},
                         {"ECOND", true, ParameterImage::UsedDefined, 1},
                         {"WTEMP", false, -1, QVariant()},
                         {"DOXYGEN", false, -1, QVariant()},
                         {"TURB", false, -1, QVariant()}};
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.Field);
        TQuarvoCxTreeListNode* Node = F->FindParameterRow(QLatin1String(Row.Field));
        ASSERT_NE(Node, nullptr);
        EXPECT_EQ(Node->Checked(), Row.Used);
        EXPECT_EQ(Node->ImageIndex(), Row.Image);
        EXPECT_EQ(Node->Values(1), Row.System);
        EXPECT_TRUE(Node->HasCheckBox());
    }
    // one data-type row, one group row: everything is expanded
    ASSERT_EQ(F->Parameters->Root()->Count(), 1);
    EXPECT_TRUE(F->Parameters->Root()->Items(0)->Items(0)->Expanded());
}

TEST_P(DatabaseParameterGroupsTest, ThreeChecksWithinTheBatchTimeAddOnceAndMakeTheirColumns) {
    InstallWQF({QStringLiteral("PH")});
    auto F = Frame(DatabaseType(QStringLiteral("WQF")));
    for (const char* Name : {"ECOND", "WTEMP", "DOXYGEN"}) Click(*F, QLatin1String(Name));
    // nothing happens before the timer
    EXPECT_EQ(F->PendingCheckChanges(), 3);
    EXPECT_TRUE(Confirmations.isEmpty());
    WaitForBatch(*F);
    // Answer sorts the names, so clicks on ECOND, WTEMP and DOXYGEN are recorded as
    // DOXYGEN,ECOND,WTEMP. A single entry proves that three clicks led to one dialog; three
    // separate additions would leave three entries.
    EXPECT_EQ(Confirmations, QStringList{QStringLiteral("add DOXYGEN,ECOND,WTEMP")});
    EXPECT_EQ(Parameters(QStringLiteral("WQF")),
              (QStringList{QStringLiteral("DOXYGEN"), QStringLiteral("ECOND"), QStringLiteral("PH"),
                           QStringLiteral("WTEMP")}));
    // These names come from the server and not from the definitions compared above, so they show
    // that the table itself was altered.
    const QStringList Columns = CatalogueColumns(QStringLiteral("WQF"));
    for (const char* Name : {"PH", "ECOND", "WTEMP", "DOXYGEN"}) EXPECT_TRUE(Columns.contains(QLatin1String(Name))) << Name;
    // The row is looked up again by name, so the test does not rely on a node pointer outliving
    // the batch.
    EXPECT_TRUE(F->FindParameterRow(QStringLiteral("WTEMP"))->Checked());
    EXPECT_EQ(F->FindParameterRow(QStringLiteral("WTEMP"))->ImageIndex(), ParameterImage::UsedDefined);
}

TEST_P(DatabaseParameterGroupsTest, AMixedBatchRemovesOneAndAddsTheOther) {
    InstallWQF({QStringLiteral("PH"), QStringLiteral("ECOND")});
    auto F = Frame(DatabaseType(QStringLiteral("WQF")));
    // PH is installed and its click unchecks it; WTEMP is not installed and its click checks it.
    // Both wait in the same batch.
    Click(*F, QStringLiteral("PH"));
    Click(*F, QStringLiteral("WTEMP"));
    WaitForBatch(*F);
    // The list is compared in order: the removal is confirmed first, then the addition, each in a
    // dialog of its own.
    EXPECT_EQ(Confirmations, (QStringList{QStringLiteral("remove PH"), QStringLiteral("add WTEMP")}));
    EXPECT_EQ(Parameters(QStringLiteral("WQF")), (QStringList{QStringLiteral("ECOND"), QStringLiteral("WTEMP")}));
    const QStringList Columns = CatalogueColumns(QStringLiteral("WQF"));
    EXPECT_FALSE(Columns.contains(QStringLiteral("PH")));
    EXPECT_TRUE(Columns.contains(QStringLiteral("WTEMP")));
    // PH stays offered as an unused row
    TQuarvoCxTreeListNode* PH = F->FindParameterRow(QStringLiteral("PH"));
    ASSERT_NE(PH, nullptr);
    EXPECT_FALSE(PH->Checked());
    EXPECT_EQ(PH->ImageIndex(), -1);
}

TEST_P(DatabaseParameterGroupsTest, RemovingAParameterWithValuesAsksTheFullQuestionAndDropsItsColumn) {
    auto F = Frame(DatabaseType(QStringLiteral("GWL")));
    // With this box checked, a single removal is asked for by a message. The tests that leave the
    // box alone get the list dialog instead, which fills Confirmations.
    F->CBQuery->setChecked(true);
    Click(*F, QStringLiteral("DEPTHW"));
    WaitForBatch(*F);
    // a single parameter without the list dialog: the question names the loss
    EXPECT_TRUE(Confirmations.isEmpty());
    ASSERT_EQ(Messages.size(), 1);
    // One message has to contain all four texts. simplified() folds line breaks and runs of blanks
    // into single blanks, so the layout of the texts does not matter.
    for (quint16 Text : {5203, 5204, 2102, 5172}) EXPECT_TRUE(Messages[0].contains(GetText(Text).simplified())) << Text;
    EXPECT_EQ(Parameters(QStringLiteral("GWL")), QStringList{QStringLiteral("LEVELW")});
    EXPECT_FALSE(CatalogueColumns(QStringLiteral("GWL")).contains(QStringLiteral("DEPTHW")));
}

TEST_P(DatabaseParameterGroupsTest, RefusedOrFailedChangesPutTheCheckBoxesBack) {
    auto F = Frame(DatabaseType(QStringLiteral("GWL")));
    // No to the list's question
    MessageAnswer = mrNo;
    Click(*F, QStringLiteral("LEVELW"));
    WaitForBatch(*F);
    // Answer records the list before it presses OK, and the question raised by OK is then answered
    // with No. The entry is therefore present although nothing was removed.
    EXPECT_EQ(Confirmations, QStringList{QStringLiteral("remove LEVELW")});
    EXPECT_TRUE(F->FindParameterRow(QStringLiteral("LEVELW"))->Checked());
    EXPECT_EQ(Parameters(QStringLiteral("GWL")), (QStringList{QStringLiteral("DEPTHW"), QStringLiteral("LEVELW")}));

    // the column cannot be dropped: the error passes on after the check box came back
    MessageAnswer = mrYes;
    Confirmations.clear();
    TQDOBASDatabase& Connection = Database().Connection();
    // Drops the column directly on the connection while the definition still lists LEVELW, so the
    // frame's own attempt to drop it must fail.
    Connection.AlterTableDropField(Connection.QDO_GetPrefixTabName(QStringLiteral("MES_GWLTAB01")),
                                   QStringLiteral("LEVELW"));
    Click(*F, QStringLiteral("LEVELW"));
    // The batch is applied by a direct call instead of by the timer. An exception thrown in a
    // timer handler would surface in the event loop and not inside EXPECT_ANY_THROW.
    F->FCheckStateTimer->stop();
    EXPECT_ANY_THROW(F->ApplyCheckChanges());
    EXPECT_TRUE(F->FindParameterRow(QStringLiteral("LEVELW"))->Checked());
    // The definition outlives the failed drop, which means it is not removed ahead of the column.
    EXPECT_TRUE(DatabaseType(QStringLiteral("GWL")).MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("LEVELW")));
}

TEST_P(DatabaseParameterGroupsTest, RemovingTheLastParameterSaysTheDataTypeCannotBeUsed) {
    InstallWQF({QStringLiteral("PH")});
    auto F = Frame(DatabaseType(QStringLiteral("WQF")));
    Click(*F, QStringLiteral("PH"));
    WaitForBatch(*F);
    EXPECT_TRUE(Parameters(QStringLiteral("WQF")).isEmpty());
    // Guards the next line, because last() must not be called on an empty list.
    ASSERT_FALSE(Messages.isEmpty());
    EXPECT_TRUE(Messages.last().contains(GetText(5207).simplified()));
}

// The parameter becomes the end of the test name, such as "/PG", so one database system can be
// picked with a filter. The names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Databases, DatabaseParameterGroupsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- filters and counts, on SQLite

class DatabaseParameterFiltersTest : public DatabaseParameterFixtureOn<EditorTest> {};

TEST_F(DatabaseParameterFiltersTest, TheFilterModesPassTheirRows) {
    auto Field = CreateRoot<TQClass_FieldDef>();
    auto Sys = CreateRoot<TQClass_FieldDef>();
    Field->SetField_Name(QStringLiteral("A"));
    Field->SetField_Type(QStringLiteral("N"));
    // Copied once name and type are set, so both definitions start out equal and the unit is the
    // one difference a case can switch on.
    Sys->AssignClass(Field.get());
    using M = TParamFilterMode;
    // Two results are easy to miss. A count of -2 passes the mode "used with values", so that mode
    // does not ask for a positive number. A used parameter without a system definition passes
    // "different from the system" although there is nothing to compare it with.
    struct TCase { M Mode; int Count; bool WithSys; bool Differs; bool Used; bool Passes; };
    const TCase Cases[] = {
        {M::dispmo_all, 0, true, false, false, true},          {M::dispmo_notused, 0, true, false, false, true},
        {M::dispmo_notused, 0, true, false, true, false},      {M::dispmo_used, 0, true, false, false, false},
        {M::dispmo_usedwithmes, -2, true, false, true, true},  {M::dispmo_usedwithmes, 0, true, false, true, false},
        {M::dispmo_usedwithoutmes, 3, true, false, true, false}, {M::dispmo_usedwithoutmes, 0, true, false, true, true},
        {M::dispmo_usedwithoutsysconfig, 0, true, false, true, false},
        {M::dispmo_usedwithoutsysconfig, 0, false, false, true, true},
        {M::dispmo_useddifferentsys, 0, false, false, true, true},
        {M::dispmo_useddifferentsys, 0, true, false, true, false},
        {M::dispmo_useddifferentsys, 0, true, true, true, true}};
    for (const TCase& Case : Cases) {
        // Count and unit are written for each case, so no case inherits them from the one before.
        Field->ValueCount = Case.Count;
        Sys->SetField_Unit(Case.Differs ? QStringLiteral("m") : QString());
        EXPECT_EQ(ParamFilterModePasses(Case.Mode, *Field, Case.WithSys ? Sys.get() : nullptr, Case.Used), Case.Passes)
            << int(Case.Mode) << " count " << Case.Count;
    }
    // Seven is the number of filter modes tried above. A new mode needs a higher limit here, or
    // its missing text stays unnoticed.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(GetText(ParamFilterModeText(TParamFilterMode(i))).isEmpty());
}

TEST_F(DatabaseParameterFiltersTest, CountingFillsTheColumnAndAFilterOnValuesCountsFirst) {
    auto F = std::make_unique<TQFRM_MeasurementParameterGroupsDB>(nullptr);
    F->SetPropertyClassObject(DatabaseType(QStringLiteral("GWL")).MeasurementParameterGroups(), nullptr);
    F->SetupEdits();
    // The position in the combo box is the numeric value of the mode, so entries and enumeration
    // must keep the same order.
    F->CBFilter->setCurrentIndex(int(TParamFilterMode::dispmo_usedwithmes));
    EXPECT_EQ(F->FilterMode, TParamFilterMode::dispmo_usedwithmes);
    ASSERT_NE(F->FindParameterRow(QStringLiteral("DEPTHW")), nullptr);
    // The fixture's filter well has three DEPTHW values. No count was requested here: choosing the
    // filter is enough to fill column 2, while LEVELW, without values, loses its row.
    EXPECT_EQ(F->FindParameterRow(QStringLiteral("DEPTHW"))->Values(2).toInt(), 3);
    EXPECT_EQ(F->FindParameterRow(QStringLiteral("LEVELW")), nullptr);
    // a search text hides the rest and takes the check group from the data-type row
    F->CBFilter->setCurrentIndex(0);
    // The lower-case text finds LEVELW, so the search ignores letter case.
    F->EDSearch->setText(QStringLiteral("levelw"));
    EXPECT_EQ(F->FindParameterRow(QStringLiteral("DEPTHW")), nullptr);
    ASSERT_NE(F->FindParameterRow(QStringLiteral("LEVELW")), nullptr);
    EXPECT_FALSE(F->Parameters->Root()->CheckGroup());
}

// Without a filter the tree opens fully only when it made one group row: a system group whose parameters the
// database holds in a group of its own counts, though it is dropped again for want of rows.
TEST_F(DatabaseParameterFiltersTest, AGroupRowDroppedForWantOfRowsStillCountsForTheExpansion) {
    TQClass_MeasurementParameterGroups& Groups = *DatabaseType(QStringLiteral("GWL")).MeasurementParameterGroups();
    ASSERT_EQ(Groups.Count(), 1);
    TQClass_FieldDefs& Levels = *Groups.Group(0)->ParamDefs();
    auto* Own = Groups.AddClassToCollection<TQClass_MeasurementParameterGroup>();
    Own->SetDescriptor(QStringLiteral("OWN"));
    // The definitions are copied into OWN before the first group is emptied, since FreeAll
    // destroys the originals.
    for (int i = 0; i < Levels.Count(); ++i) Own->ParamDefs()->AddClassCopyToCollection(Levels.FieldDef(i));
    Levels.FreeAll();
    auto F = std::make_unique<TQFRM_MeasurementParameterGroupsDB>(nullptr);
    F->SetPropertyClassObject(&Groups, nullptr);
    F->SetupEdits();
    TQuarvoCxTreeListNode& TypeRow = *F->Parameters->Root()->Items(0);
    ASSERT_EQ(TypeRow.Count(), 1) << "the system's group has no rows left";
    EXPECT_TRUE(TypeRow.Expanded());
    EXPECT_FALSE(TypeRow.Items(0)->Expanded()) << "two group rows were made: one level only";
}

TEST_F(DatabaseParameterFiltersTest, TheJumpToAParameterIsReadAndCleared) {
    UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("DATATYPEMANAGER"), QStringLiteral("JumpToParam"),
                       QStringLiteral(" DEPTHW "));
    auto F = std::make_unique<TQFRM_MeasurementParameterGroupsDB>(nullptr);
    F->SetPropertyClassObject(DatabaseType(QStringLiteral("GWL")).MeasurementParameterGroups(), nullptr);
    F->SetupEdits();
    // The stored text " DEPTHW " arrives without its blanks and then acts like a typed search,
    // which hides LEVELW.
    EXPECT_EQ(F->SearchCondition, QStringLiteral("DEPTHW"));
    EXPECT_EQ(F->FindParameterRow(QStringLiteral("LEVELW")), nullptr);
    // The entry is used up by reading it. If it stayed, the next frame to open would jump to the
    // same parameter again.
    EXPECT_TRUE(UserRegReadString(QStringLiteral("ChildWindows"), QStringLiteral("DATATYPEMANAGER"),
                                  QStringLiteral("JumpToParam"), QString())
                    .isEmpty());
}

TEST_F(DatabaseParameterFiltersTest, TheGroupFrameChangesTheDescriptorAndOnlyTheAutomaticName) {
    TQClass_MeasurementParameterGroup* Group =
        DatabaseType(QStringLiteral("GWL")).MeasurementParameterGroups()->Group(0);
    ASSERT_NE(Group, nullptr);
    // The German name is set beforehand so that an edit which overwrote more than the automatic
    // name would be noticed.
    Group->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Pegel"));
    TQFRM_MeasurementParameterGroup F(nullptr);
    F.SetPropertyClassObject(Group, nullptr);
    F.SetupEdits();
    // Setting the text is enough: the edit reaches the group at once, trimmed, without a separate
    // call to apply it.
    F.tbx_LongName->setText(QStringLiteral(" Levels "));
    F.tbx_ShortName->setText(QStringLiteral("LV2 "));
    EXPECT_EQ(Group->Descriptor(), QStringLiteral("LV2"));
    EXPECT_EQ(Group->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_automatic), QStringLiteral("Levels"));
    EXPECT_EQ(Group->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Pegel"));
}

// Needs no database. Finding the class is not sufficient; the name must also be absent from the
// list of registrations still waiting for their frame class.
TEST(DatabaseParameterFrameRegistrationTest, TheFramesOfDatabaseParametersAreResolved) {
    for (const char* Name : {"TQFRM_MeasurementParameterGroupsDB", "TQFRM_MeasurementParameterGroup"}) {
        EXPECT_NE(FindPropertyFrameClass(QLatin1String(Name)), nullptr) << Name;
        for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_NE(Pair.FrameClassName, QLatin1String(Name));
    }
}

} // namespace
