// The parameter selection dialog (ticks, search, the three entry forms, selection files) and the measurement program
// frames (the field list, program text export and import), on data types built in memory.
#include "editors/measurement/TDlgSelectParameters.h"
#include "editors/measurement/TQFRM_MesProgram.h"

#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtEndian>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A data type of that descriptor with groups "name:FIELD,FIELD" (a group without fields too).
TQClass_MeasurementDataType* AddType(TQClass_MeasurementDataTypes& ATypes, const QString& ADescriptor,
                                     const QStringList& AGroups) {
    // Reads each group text in two parts: "G:PH,EC" gives group G with PH and EC. For "EMPTY:" the
    // part after the colon is empty, and without SkipEmptyParts the split would give one field
    // with an empty name instead of none.
    auto* Type = ATypes.AddClassToCollection<TQClass_MeasurementDataType>();
    Type->SetDescriptor(ADescriptor);
    for (const QString& GroupText : AGroups) {
        const QString Name = GroupText.section(QLatin1Char(':'), 0, 0);
        auto* Group = Type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        Group->SetDescriptor(Name);
        const QStringList Fields = GroupText.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& Field : Fields) {
            auto* Def = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            Def->SetField_Name(Field);
            // The long name differs from the field name, so a test can tell the two columns of the
            // tree apart.
            Def->SetField_Long(QStringLiteral("Long ") + Field);
            Def->SetField_Type(QStringLiteral("N"));
            Def->SetField_Grp(Name);
        }
    }
    return Type;
}

// Lists the parameters of the type in its own order, as a QStringList that EXPECT_EQ can compare.
QStringList FieldsOf(const TQClass_MeasurementDataType& AType) {
    TStringList Names;
    AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(Names, TDataTypeFieldListType::dtfltp_ParametersOnly);
    QStringList Out;
    for (int i = 0; i < Names.Count(); ++i) Out << Names.Strings(i);
    return Out;
}

// Holds two data types that both have a group G with a field PH, so ticks that were matched by
// group or field name alone would show up as errors. Dialogs are driven through their handlers,
// and modal windows are answered by ExecModalHandler.
class ParameterSelectionTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Types = CreateRoot<TQClass_MeasurementDataTypes>();
        AddType(*Types, QStringLiteral("WQA"), {QStringLiteral("G:PH,EC"), QStringLiteral("EMPTY:"), QStringLiteral("H:TEMP")});
        AddType(*Types, QStringLiteral("WQB"), {QStringLiteral("G:PH,NO3")});
    }
    // The handler is global and may refer to this fixture or to locals of the test, so it must not
    // outlast them.
    void TearDown() override { ExecModalHandler = nullptr; }

    // A dialog over copies of the data types, shown as the entry operations show it.
    std::unique_ptr<TDlgSelectParameters> Dialog() {
        auto D = std::make_unique<TDlgSelectParameters>(nullptr);
        // The dialog works on its own data types; a test can untick or load there and still find
        // Types as SetUp built it.
        D->MeasurementDataTypes->AssignClass(Types.get());
        D->FormShow();
        return D;
    }
    static TQuarvoCxTreeListNode* Field(TDlgSelectParameters& D, const QString& AType, const QString& AField) {
        for (TQuarvoCxTreeListNode* Node : D.FQuarvoCxTree->AllNodes()) {
            auto* Def = dynamic_cast<TQClass_FieldDef*>(Node->Data());
            // The tree has the levels data type, group, field, so a field's data type is two
            // parents up. Rows of the upper two levels fail the first cast and are passed over.
            auto* Type = Def ? dynamic_cast<TQClass_MeasurementDataType*>(Node->Parent()->Parent()->Data()) : nullptr;
            if (Type && Type->Descriptor() == AType && Def->Field_Name() == AField) return Node;
        }
        return nullptr;
    }
    // The user's click on the row's check box.
    static void Click(TDlgSelectParameters& D, TQuarvoCxTreeListNode* ANode) {
        ASSERT_NE(ANode, nullptr);
        // Turns the present state round, so a second click on the same row takes the first one
        // back.
        D.FQuarvoCxTree->model()->setData(D.FQuarvoCxTree->IndexOfNode(ANode),
                                          ANode->Checked() ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // One name per ticked field in tree order, without the data type; a name ticked under two
    // types comes twice.
    static QStringList Ticked(TDlgSelectParameters& D) {
        TStringList List;
        D.GetCheckedFieldNames(List);
        QStringList Out;
        for (int i = 0; i < List.Count(); ++i) Out << List.Strings(i);
        return Out;
    }
    // The file dialogs answer with the file; every other window is recorded.
    void AnswerFiles(const QString& AFile) {
        // The file name is captured by value, because the handler runs long after this call has
        // returned.
        ExecModalHandler = [this, AFile](QDialog& D) {
            if (auto* Files = qobject_cast<QFileDialog*>(&D)) {
                Files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            // Recorded windows are confirmed at once; tests that expect a silent run check that
            // Messages is empty.
            Messages << MessageRecord(D);
            return int(mrOk);
        };
    }

    std::unique_ptr<TQClass_MeasurementDataTypes> Types;
    // The folder and the files in it are deleted with the fixture.
    QTemporaryDir Folder;
    QStringList Messages;
};

TEST_F(ParameterSelectionTest, TheTreeShowsGroupsWithFieldsOnlyAndTicksEverything) {
    auto D = Dialog();
    TQuarvoCxTreeListNode* Root = D->FQuarvoCxTree->Root();
    ASSERT_EQ(Root->Count(), 2);
    const TQuarvoCxTreeListNode* WQA = Root->Items(0);
    EXPECT_EQ(WQA->ImageIndex(), 111);
    ASSERT_EQ(WQA->Count(), 2) << "the group without fields has no row";
    // H is the third group of the type but the second row, since EMPTY before it was left out.
    EXPECT_EQ(WQA->Items(0)->ImageIndex(), 381);
    EXPECT_EQ(WQA->Items(1)->Texts(1), QStringLiteral("H"));
    const TQuarvoCxTreeListNode* PH = WQA->Items(0)->Items(0);
    EXPECT_EQ(PH->ImageIndex(), 110);
    EXPECT_EQ(PH->Texts(0), QStringLiteral("Long PH"));
    EXPECT_EQ(PH->Texts(1), QStringLiteral("PH"));
    EXPECT_TRUE(PH->HasCheckBox());
    // The first three names belong to WQA, the last two to WQB. PH stands there twice because
    // duplicates are kept.
    EXPECT_EQ(Ticked(*D), (QStringList{"PH", "EC", "TEMP", "PH", "NO3"}));
    // The dialog itself is never shown, so isVisible would be false for any button; isVisibleTo
    // asks whether it would appear with its dialog.
    EXPECT_FALSE(D->btn_Save->isVisibleTo(D.get()));
}

TEST_F(ParameterSelectionTest, TickingAGroupTicksItsFieldsAndTheParentFollows) {
    auto D = Dialog();
    TQuarvoCxTreeListNode* GroupG = Field(*D, QStringLiteral("WQA"), QStringLiteral("PH"))->Parent();
    // The rows start ticked, so this click unticks G. EC goes with it, and WQA loses its tick
    // although TEMP in group H keeps its own.
    Click(*D, GroupG);
    EXPECT_FALSE(Field(*D, QStringLiteral("WQA"), QStringLiteral("EC"))->Checked());
    EXPECT_FALSE(GroupG->Parent()->Checked());
    // With one of two fields ticked the group stays unticked; it follows when PH is ticked as
    // well. WQA follows too, because H was never unticked.
    Click(*D, Field(*D, QStringLiteral("WQA"), QStringLiteral("EC")));
    EXPECT_FALSE(GroupG->Checked());
    Click(*D, Field(*D, QStringLiteral("WQA"), QStringLiteral("PH")));
    EXPECT_TRUE(GroupG->Checked());
    EXPECT_TRUE(GroupG->Parent()->Checked());
}

TEST_F(ParameterSelectionTest, FieldListModeReturnsTheTickedNamesInTreeOrderAlsoWhenHidden) {
    TQClass_MeasurementDataType& Type = *Types->DataType(0);
    TStringList List;
    // Given in the order TEMP, PH, against the order of the tree, to show that the result does not
    // follow the list passed in.
    List.Add(QStringLiteral("TEMP"));
    List.Add(QStringLiteral("PH"));
    ExecModalHandler = [](QDialog& Dlg) {
        auto& D = dynamic_cast<TDlgSelectParameters&>(Dlg);
        EXPECT_TRUE(D.btn_Load->isVisibleTo(&D));
        EXPECT_EQ(Ticked(D), (QStringList{"PH", "TEMP"})) << "the preselection";
        // the search hides TEMP; it stays ticked. A blank search shows every row again.
        D.EDSearch->setText(QStringLiteral("  ec "));
        // The search text is trimmed, and "ec" finds EC without regard to case.
        EXPECT_EQ(D.FSearchCondition, QStringLiteral("ec"));
        EXPECT_FALSE(Field(D, QStringLiteral("WQA"), QStringLiteral("TEMP"))->Visible());
        EXPECT_TRUE(Field(D, QStringLiteral("WQA"), QStringLiteral("EC"))->Visible());
        Click(D, Field(D, QStringLiteral("WQA"), QStringLiteral("EC")));
        // The handler takes the place of the modal loop, so it has to hand back the result that
        // the OK handler set.
        D.ButtonOKClick();
        return D.result();
    };
    // List goes both ways: it brings the preselection in and carries the ticked names out.
    ASSERT_TRUE(ExecuteSelectParametersFieldList(QStringLiteral("Program"), QStringLiteral("Pick"), Type, List, true));
    QStringList Result;
    for (int i = 0; i < List.Count(); ++i) Result << List.Strings(i);
    // TEMP was hidden by the search when OK was clicked and is still returned; EC, ticked
    // meanwhile, stands at its place in the tree.
    EXPECT_EQ(Result, (QStringList{"PH", "EC", "TEMP"}));

    auto D = Dialog();
    // Rows must first be hidden by a real search, or the blank one would have nothing to bring
    // back.
    D->EDSearch->setText(QStringLiteral("EC"));
    D->EDSearch->setText(QStringLiteral(" "));
    for (TQuarvoCxTreeListNode* Node : D->FQuarvoCxTree->AllNodes()) EXPECT_TRUE(Node->Visible());
}

TEST_F(ParameterSelectionTest, DataTypesModeGivesEachDataTypeOnlyTheTicksOfItsOwnRows) {
    ExecModalHandler = [](QDialog& Dlg) {
        auto& D = dynamic_cast<TDlgSelectParameters&>(Dlg);
        // both data types have a group G with PH: only WQB's PH is unticked
        Click(D, Field(D, QStringLiteral("WQB"), QStringLiteral("PH")));
        Click(D, Field(D, QStringLiteral("WQA"), QStringLiteral("TEMP")));
        D.ButtonOKClick();
        return D.result();
    };
    // After OK the unticked fields are removed from the caller's own data types: WQA loses TEMP
    // and keeps its PH, WQB loses PH and keeps NO3.
    ASSERT_TRUE(ExecuteSelectParametersDataTypes(QStringLiteral("Delete"), QString(), *Types, false));
    EXPECT_EQ(FieldsOf(*Types->DataType(0)), (QStringList{"PH", "EC"}));
    EXPECT_EQ(FieldsOf(*Types->DataType(1)), QStringList{"NO3"});

    // Cancel changes nothing
    ExecModalHandler = [](QDialog& Dlg) {
        Click(dynamic_cast<TDlgSelectParameters&>(Dlg), Field(dynamic_cast<TDlgSelectParameters&>(Dlg),
                                                              QStringLiteral("WQA"), QStringLiteral("PH")));
        return int(mrCancel);
    };
    // The click changed the dialog's state alone. Types still has what the first run left, PH and
    // EC, and the function answers false.
    EXPECT_FALSE(ExecuteSelectParametersDataTypes(QStringLiteral("Delete"), QString(), *Types, false));
    EXPECT_EQ(FieldsOf(*Types->DataType(0)), (QStringList{"PH", "EC"}));
}

TEST_F(ParameterSelectionTest, ASavedSelectionHoldsItsHeaderAndReloadsExactlyItsTicks) {
    const QString File = Folder.filePath(QStringLiteral("pick.qpx"));
    auto D = Dialog();
    Click(*D, Field(*D, QStringLiteral("WQA"), QStringLiteral("EC")));
    Click(*D, Field(*D, QStringLiteral("WQB"), QStringLiteral("PH")));
    AnswerFiles(File);
    D->btn_SaveClick();

    QFile Saved(File);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Saved.readAll();
    const QByteArray Id("Quarvo-MeasurementDataTypes");
    // Makes sure that the bytes read below exist and that something follows the header.
    ASSERT_GT(Bytes.size(), 6 + Id.size());
    EXPECT_EQ(qFromLittleEndian<quint16>(Bytes.constData()), 0) << "old class id";
    // The header starts with two zero bytes and the length of the identifier in little-endian
    // order. The identifier has 27 characters, so the length is stored as 1B 00, the text fills
    // bytes 4 to 30, and the last two header bytes are 31 and 32.
    EXPECT_EQ(qFromLittleEndian<quint16>(Bytes.constData() + 2), Id.size());
    EXPECT_EQ(Bytes.mid(4, Id.size()), Id);
    EXPECT_EQ(quint8(Bytes[4 + Id.size()]), 1);
    EXPECT_EQ(quint8(Bytes[5 + Id.size()]), 0);
    // the file holds only the ticked fields; the dialog's own data types stay whole
    auto Loaded = CreateRoot<TQClass_MeasurementDataTypes>();
    // Reading the file without a dialog shows what was really written, apart from how
    // btn_LoadClick treats it.
    Loaded->LoadQuarvoClassFromFile(File, true);
    ASSERT_EQ(Loaded->Count(), 2);
    EXPECT_EQ(FieldsOf(*Loaded->DataType(0)), (QStringList{"PH", "TEMP"}));
    EXPECT_EQ(FieldsOf(*Loaded->DataType(1)), QStringList{"NO3"});
    // Saving must not take the unticked fields out of the dialog; EC is unticked but still there
    // to be ticked again.
    EXPECT_EQ(FieldsOf(*D->MeasurementDataTypes->DataType(0)), (QStringList{"PH", "EC", "TEMP"}));

    auto Fresh = Dialog();
    // A new dialog starts with everything ticked, so loading has to untick EC and WQB's PH, not
    // merely add ticks. The file dialog is still answered with the same file.
    Fresh->btn_LoadClick();
    EXPECT_EQ(Ticked(*Fresh), (QStringList{"PH", "TEMP", "NO3"}));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParameterSelectionTest, AFileOfOtherDataTypesUnticksAllAndABadFileLeavesTheTicks) {
    const QString Other = Folder.filePath(QStringLiteral("other.qpx"));
    auto Foreign = CreateRoot<TQClass_MeasurementDataTypes>();
    // The same group and field names as in WQA under another descriptor: a match by field name
    // alone would leave PH and EC ticked.
    AddType(*Foreign, QStringLiteral("ZZZ"), {QStringLiteral("G:PH,EC")});
    Foreign->SaveQuarvoClassToFile(Other);
    auto D = Dialog();
    AnswerFiles(Other);
    D->btn_LoadClick();
    EXPECT_TRUE(Ticked(*D).isEmpty());

    // a damaged file and a missing one raise; the ticks stay as they were
    Click(*D, Field(*D, QStringLiteral("WQA"), QStringLiteral("PH")));
    const QString Damaged = Folder.filePath(QStringLiteral("damaged.qpx"));
    QFile Bad(Damaged);
    ASSERT_TRUE(Bad.open(QIODevice::WriteOnly));
    // The header equals that of a good file, with 1B 00 for the 27 characters, so it is the single
    // byte FF after it that makes the content unreadable.
    Bad.write(QByteArray::fromHex("00001b00") + "Quarvo-MeasurementDataTypes" + QByteArray::fromHex("0100ff"));
    // Closing writes the buffered bytes to disk before the dialog reads the file.
    Bad.close();
    for (const QString& File : {Damaged, Folder.filePath(QStringLiteral("missing.qpx"))}) {
        SCOPED_TRACE(File.toStdString());
        AnswerFiles(File);
        EXPECT_THROW(D->btn_LoadClick(), EQuarvoError);
        // The file must be read completely before a tick is touched, or the error would leave a
        // half-changed selection.
        EXPECT_EQ(Ticked(*D), QStringList{"PH"});
    }
}

// ---- measurement programs ----

class MesProgramFramesTest : public ParameterSelectionTest {
protected:
    // Adds the program to WQA, the first data type; the frames below edit this object in place.
    TQClass_MesProgram& Program(const QString& AName, const QStringList& AFields) {
        TQClass_MesPrograms& Programs = *Types->DataType(0)->MesPrograms();
        auto* P = Programs.AddClassToCollection<TQClass_MesProgram>();
        P->SetName(AName);
        for (const QString& F : AFields) P->FieldList()->AddString(F);
        return *P;
    }
    static QStringList List(const TQClass_MesProgram& AProgram) {
        QStringList Out;
        for (int i = 0; i < AProgram.FieldList()->Count(); ++i) Out << AProgram.FieldList()->GetString(i);
        return Out;
    }
};

TEST_F(MesProgramFramesTest, UpAndDownMoveOneEntryAndStopAtTheEnds) {
    TQClass_MesProgram& P = Program(QStringLiteral("Probe"), {"PH", "EC", "TEMP"});
    TQFRM_MesProgram F(nullptr);
    // The frame needs its object before SetupEdits fills the controls from it.
    F.SetPropertyClassObject(&P, nullptr);
    F.SetupEdits();
    struct TCase { int Select; bool Up; QStringList After; };
    // The cases build on each other, each starting from the order the one before left, so they
    // cannot be rearranged. The first two push against the ends and change nothing; then TEMP
    // moves up from 2 to 1, and PH moves down from 0 to 1.
    const TCase Cases[] = {{0, true, {"PH", "EC", "TEMP"}},
                           {2, false, {"PH", "EC", "TEMP"}},
                           {2, true, {"PH", "TEMP", "EC"}},
                           {0, false, {"TEMP", "PH", "EC"}}};
    for (const TCase& C : Cases) {
        F.SelectEntry(C.Select);
        C.Up ? F.Btn_UpClick() : F.Btn_DownClick();
        EXPECT_EQ(List(P), C.After) << C.Select << (C.Up ? " up" : " down");
    }
    // the moved entry stays selected
    EXPECT_EQ(F.FirstSelectedIndex(), 1);
    F.Btn_DeleteClick();
    EXPECT_EQ(List(P), (QStringList{"TEMP", "EC"}));
}

TEST_F(MesProgramFramesTest, TheSelectionDialogMergesTheTickedFieldsIntoTheProgram) {
    TQClass_MesProgram& P = Program(QStringLiteral("Probe"), {"TEMP", "PH"});
    TQFRM_MesProgram F(nullptr);
    F.SetPropertyClassObject(&P, nullptr);
    F.SetupEdits();
    ExecModalHandler = [](QDialog& Dlg) {
        auto& D = dynamic_cast<TDlgSelectParameters&>(Dlg);
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Probe"));
        // The program's fields are ticked when the dialog opens, so this click unticks PH, while
        // the next one ticks EC.
        Click(D, Field(D, QStringLiteral("WQA"), QStringLiteral("PH")));
        Click(D, Field(D, QStringLiteral("WQA"), QStringLiteral("EC")));
        D.ButtonOKClick();
        return D.result();
    };
    F.Btn_WorkClick();
    // unticked PH goes, TEMP keeps its place, EC is appended
    EXPECT_EQ(List(P), (QStringList{"TEMP", "EC"}));
}

TEST_F(MesProgramFramesTest, ProgramTextRoundTripsAndAnImportedNameGetsItsNumber) {
    Program(QStringLiteral("Probe"), {"PH", "EC"});
    Program(QStringLiteral("Probe 2"), {"TEMP"});
    TQFRM_MesPrograms F(nullptr);
    F.SetPropertyClassObject(Types->DataType(0)->MesPrograms(), nullptr);
    F.SetupEdits();
    const QString File = Folder.filePath(QStringLiteral("programs.txt"));
    // Export and import both get this file, so the import reads what the export wrote.
    AnswerFiles(File);
    F.btn_ExportClick();
    QFile Text(File);
    ASSERT_TRUE(Text.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the carriage returns are compared as they were
    // written. Each program is a section with its name in brackets, followed by one field per
    // line.
    EXPECT_TRUE(Text.readAll().startsWith("[FIELDLISTS]\r\n[Probe]\r\nPH\r\nEC\r\n"));
    Text.close();

    F.btn_ImportClick();
    const TQClass_MesPrograms& Programs = *Types->DataType(0)->MesPrograms();
    QStringList Names;
    for (int i = 0; i < Programs.Count(); ++i) Names << Programs.Program(i)->Name();
    // Import adds programs and leaves the old ones alone. When Probe comes in, two names already
    // begin with Probe and it gets (3); for Probe 2 there is one such name, and it gets (2).
    EXPECT_EQ(Names, (QStringList{"Probe", "Probe 2", "Probe (3)", "Probe 2 (2)"}));
    // The renamed programs must carry the fields of their originals, in the same order.
    EXPECT_EQ(List(*Programs.Program(2)), (QStringList{"PH", "EC"}));
    EXPECT_EQ(List(*Programs.Program(3)), QStringList{"TEMP"});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
