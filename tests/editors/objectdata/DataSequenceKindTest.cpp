// The data-sequence kind of the object data editor opened from the real main window on a borehole whose type has a
// data-sequence register and values (as the system structures define them) and three soundings in memory: the list,
// the CSV export of selected sequences, the automatic depth interval and the choice of the PCPT filter.
#include "editors/objectdata/DataSequenceEditorTest.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDlg_BaseEdit_SndDSType.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlgGetName.h"
#include "shell/tree/TQOMDB_Object.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QTest>
#include <QCheckBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLayout>
#include <QProcess>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DataSequenceKindTest : public DataSequenceEditorTest {
protected:
    void InsertAfterDepthTwo(bool AAuto);

    // Folder dialogs choose AFolder; every other window is recorded in Shown and answered with OK.
    void AnswerFolder(const QString& AFolder) {
        ExecModalHandler = [this, AFolder](QDialog& ADialog) {
            if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
                Files->setDirectory(AFolder);
                Files->selectFile(AFolder);
                return int(QDialog::Accepted);
            }
            Shown << DialogText(ADialog);
            return mrOk;
        };
    }

    // The rows of the file as Python's csv module reads them.
    static QList<QStringList> ReadBack(const QString& AFile, QString& AError) {
        QProcess Python;
        Python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/read_csv.py"), AFile,
                      QString(FormatSettings.ListSeparator), QStringLiteral("utf-8-sig")});
        QList<QStringList> Rows;
        if (!Python.waitForFinished(30000) || Python.exitCode() != 0) {
            AError = QString::fromUtf8(Python.readAllStandardError()) + Python.errorString();
            return Rows;
        }
        for (const QByteArray& Line : Python.readAllStandardOutput().split('\n')) {
            if (Line.isEmpty()) continue;
            QStringList Row;
            for (const QJsonValue Cell : QJsonDocument::fromJson(Line).array()) Row << Cell.toString();
            Rows << Row;
        }
        return Rows;
    }
};

} // namespace

TEST_F(DataSequenceKindTest, TheListShowsTheSequencesAndTwoSelectedOnesExportAsCsvWithoutSaving) {
    TBAS_EDITOR& Form = OpenDataSequences();
    // the list shows each sequence by the display name of its type in the system's data-sequence types, when it
    // has one: "qc" is the cone resistance of the borehole type's types
    EXPECT_EQ(Names(Form), (QStringList{"fs", "Cone resistance", "u2"}));
    // the object's type has data-sequence types, also when the editor works on an open database's objects: the
    // units are shown
    EXPECT_FALSE(Form.DataSequenceTreeList()->isColumnHidden(3)) << "the unit column";
    EXPECT_FALSE(Form.DataSeqLastDescriptor().isEmpty()) << "the first entry is shown";
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_EQ(Form.ToolButton(129)->text(), GetText(2202)) << "QVBORE lists every sequence";
    EXPECT_TRUE(Form.ToolButton(244)->isEnabled());

    QTemporaryDir Out;
    Form.DataSequenceTreeList()->selectAll();
    ASSERT_EQ(Form.DataSeq_SelectedCount(), 3);
    Form.DataSequenceTreeList()->Root()->Items(2)->SetSelected(false);
    ASSERT_EQ(Form.DataSeq_SelectedCount(), 2);
    AnswerFolder(Out.path());
    Shown.clear();
    Form.DataSeq_Export();
    ASSERT_EQ(Shown.size(), 1) << Shown.join('/').toStdString();
    EXPECT_TRUE(Shown.first().contains(GetText(7321))) << "no save question, only the report";
    const QStringList Files = QDir(Out.path()).entryList({QStringLiteral("*.CSV")}, QDir::Files, QDir::Name);
    ASSERT_EQ(Files.size(), 2) << Files.join(',').toStdString();
    for (const QString& File : Files) {
        QString Error;
        const QList<QStringList> Rows = ReadBack(Out.path() + QLatin1Char('/') + File, Error);
        ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
        ASSERT_GE(Rows.size(), 6) << File.toStdString();
        EXPECT_EQ(Rows[2].value(0), QStringLiteral("DEPTH"));
        EXPECT_EQ(Rows[3].value(0).toDouble(), 1.0);
        EXPECT_EQ(Rows[5].value(0).toDouble(), 3.0);
        EXPECT_EQ(Rows[3].value(1).toDouble(), 5.0);
    }
}

// With the automatic interval the new record keeps the focused column (its depth is already there); without it
// the focus goes to the first cell.
void DataSequenceKindTest::InsertAfterDepthTwo(bool AAuto) {
    TBAS_EDITOR& Form = OpenDataSequences();
    Form.Action_EditStart();
    ASSERT_TRUE(Form.InEditMode());
    Form.DataSeq_SelectByText(QStringLiteral("qc"), false);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    Form.CBAutoTiefe()->setChecked(AAuto);
    Form.RETiefe()->SetValue(0.5);
    TQuarvoCxTableView* View = Form.ObjectGrid()->QuarvoRootLevelView();
    TQClass_Table* Table = View->QuarvoTable();
    ASSERT_NE(Table, nullptr);
    int Row = -1;
    for (int i = 0; i < Table->RecordCount(); ++i)
        if (Table->GetRecord(i)->GetValue(3).toDouble() == 2.0) Row = i;
    ASSERT_GE(Row, 0);
    const int Before = Table->RecordCount();
    Form.ObjectGrid()->SetFocusedQuarvoRecordIndex(Row);
    View->FocusFirstVisibleColumn();
    const int First = View->FocusedFieldIndex();
    View->SetFocusedFieldIndex(4);
    ASSERT_EQ(View->FocusedFieldIndex(), 4);
    ASSERT_NE(First, 4);
    Form.Action_InsertRecord();
    ASSERT_EQ(Table->RecordCount(), Before + 1);
    const TQClass_Record* Added = Form.ObjectGrid()->FocusedQuarvoRecord();
    ASSERT_NE(Added, nullptr);
    if (AAuto) {
        EXPECT_EQ(Added->GetValue(3).toDouble(), 2.5);
    }
    EXPECT_EQ(View->FocusedFieldIndex(), AAuto ? 4 : First);
}

TEST_F(DataSequenceKindTest, ANewRecordAfterDepthTwoStartsHalfAMetreBelowWithTheAutomaticInterval) {
    InsertAfterDepthTwo(true);
}

TEST_F(DataSequenceKindTest, WithoutTheAutomaticIntervalANewRecordIsFocusedInItsFirstCell) {
    InsertAfterDepthTwo(false);
}

// The panel is arranged for the object type as soon as an object opens, in whatever kind: a sounding log (Q1BORLOG)
// chooses its list type above the list, has the automatic depth interval below the main buttons and no caption or
// extended buttons, and its first buttons import PCPT data; every other type shows the caption, the interval above
// the main buttons and the extended buttons.
TEST_F(DataSequenceKindTest, ThePanelIsArrangedForTheObjectTypeWhenAnObjectOpens) {
    SiteObjectFixture Logs(QStringLiteral("Q1BORLOG"));
    ASSERT_TRUE(Database().OBJECTTYPE_Register(QStringLiteral("Q1BORLOG"), &Logs.Definitions(), {}));
    const int Log = AddObject(QStringLiteral("Q1BORLOG"), QStringLiteral("CPT 1"));
    const auto Panels = [](const TBAS_EDITOR& AForm) {
        QStringList Shown;
        const QLayout* Column = AForm.findChild<QWidget*>(QStringLiteral("SNDPanel"))->layout();
        for (int i = 0; i < Column->count(); ++i)
            if (const QWidget* Panel = Column->itemAt(i)->widget(); Panel && !Panel->isHidden())
                Shown << Panel->objectName();
        return Shown;
    };
    const QStringList Other = {"SNDPanelCaption", "SNDPanelSndNames", "SNDPanelAutoDepth", "SNDPanelMainButtons",
                               "SNDPanelExtendedButtons"};
    const QStringList Sounding = {"SNDPanelChoose", "SNDPanelSndNames", "SNDPanelMainButtons", "SNDPanelAutoDepth"};

    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Panels(*Form), Other);
    EXPECT_EQ(Form->ToolButton(129)->text(), GetText(2202));

    TQOMDB_Object* LogNode = Query(QString()).GetLocationNode(EditorProjectID, Log);
    ASSERT_NE(LogNode, nullptr);
    StartAt(*LogNode, TMethodIdent::CWT_BASEditor);
    ASSERT_EQ(Form->QuarvoObject()->ObjectDescriptor(), QStringLiteral("Q1BORLOG"));
    EXPECT_EQ(Panels(*Form), Sounding);
    EXPECT_EQ(Form->ToolButton(129)->text(), GetText(3351));
    EXPECT_EQ(Form->ToolButton(132)->text(), GetText(3353));

    StartAt(Borehole(2), TMethodIdent::CWT_BASEditor);
    EXPECT_EQ(Panels(*Form), Other);
    EXPECT_EQ(Form->ToolButton(132)->text(), GetText(2303));
}

TEST_F(DataSequenceKindTest, APCPTFileWithATableDescriptionInAnyCaseNeedsItsFilter) {
    TBAS_EDITOR& Form = OpenDataSequences();
    // the main window loaded the program's filters: this test starts from an empty list
    delete QuarvoDataSeqImportFilters;
    QuarvoDataSeqImportFilters = CreateRoot<TQClass_DataSeqImportFiltersDefs>().release();
    QTemporaryDir Folder;
    const QString File = Folder.path() + QStringLiteral("/cpt.gef");
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write("#COLUMN= 3\n#table description: cone\n0.1 1.2 0.01\n");
    Out.close();
    for (int Round = 0; Round < 2; ++Round) {
        try {
            Form.DataSeq_PCPTImportFile(File);
            FAIL() << "a missing filter must raise";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Message, GetTextFmt(3354, {Round == 0 ? QStringLiteral("DUNIPLOT") : QStringLiteral("QUARVO02")}));
        }
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write("#COLUMN= 3\n0.1 1.2 0.01\n");
        Out.close();
    }
    EXPECT_EQ(Names(Form), (QStringList{"fs", "Cone resistance", "u2"})) << "nothing imported";
}

TEST_F(DataSequenceKindTest, RemoveAllAsksOnceAndNoKeepsTheFirstEntryShown) {
    TBAS_EDITOR& Form = OpenDataSequences();
    Form.Action_EditStart();
    Form.DataSeq_SelectByText(QStringLiteral("u2"), false);
    int Asked = 0;
    int Answer = mrNo;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (DialogText(ADialog).contains(GetText(2738))) ++Asked;
        return Answer;
    };
    EXPECT_FALSE(Form.DataSeq_RemoveAll());
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Names(Form), (QStringList{"fs", "Cone resistance", "u2"}));
    EXPECT_EQ(Form.DataSeq_SelectedCount(), 1);
    EXPECT_EQ(Form.DataSequenceTreeList()->Selected()->Texts(1), QStringLiteral("fs")) << "the first entry";
    EXPECT_EQ(Form.DataSeqLastDescriptor(), Form.DataSequenceTreeList()->Selected()->Texts(2));
    Answer = mrYes;
    EXPECT_TRUE(Form.DataSeq_RemoveAll());
    EXPECT_EQ(Asked, 2);
    EXPECT_TRUE(Names(Form).isEmpty());
    EXPECT_TRUE(Form.DataSeqLastDescriptor().isEmpty());
    EXPECT_TRUE(Form.QuarvoObject()->DATASEQ_GetFirstName().isEmpty()) << "the object holds no sequence";
}

// A new sequence named in the type dialog, renamed in the name dialog, then every entry removed at once: the read-only sequence
// stays.
TEST_F(DataSequenceKindTest, NewRenameAndRemoveSelectedSkipTheReadOnlySequence) {
    TBAS_EDITOR& Form = OpenDataSequences();
    Form.Action_EditStart();
    ASSERT_TRUE(Form.InEditMode());
    QString Typed;
    int Questions = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        // the borehole type has data-sequence types: the type dialog asks, and takes a name of the user's own
        if (auto* Type = qobject_cast<TDlg_BaseEdit_SndDSType*>(&ADialog)) {
            Type->cbx_User->setChecked(true);
            Type->Names.EDName->setText(Typed);
            Type->ButtonOKClick();
            return Type->result();
        }
        if (auto* Name = qobject_cast<TDlgGetName*>(&ADialog)) {
            Name->ED_Name->setText(Typed);
            Name->ButtonOKClick();
            return Name->result();
        }
        ++Questions;
        Shown << DialogText(ADialog);
        return int(mrYes);
    };
    Typed = QStringLiteral("cpt1");
    Form.DataSeq_New();
    ASSERT_EQ(Names(Form), (QStringList{"cpt1", "fs", "Cone resistance", "u2"})) << Shown.join('/').toStdString();
    const QString NewDesc = Form.DataSeqLastDescriptor();
    ASSERT_FALSE(NewDesc.isEmpty()) << "the new sequence is shown";

    Typed = QStringLiteral("cpt2");
    Form.DataSeq_Rename();
    EXPECT_EQ(Names(Form), (QStringList{"cpt2", "fs", "Cone resistance", "u2"}));
    EXPECT_EQ(Form.DataSeqLastDescriptor(), NewDesc) << "the renamed sequence stays shown";

    Form.DataSeq_SelectByText(QStringLiteral("fs"), false);
    TQClass_Record* Register = Form.QuarvoObject()->DATASEQ_ReturnSndRegRecord(Form.DataSeqLastDescriptor());
    ASSERT_NE(Register, nullptr);
    Register->RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
    Form.DataSequenceTreeList()->selectAll();
    Questions = 0;
    Form.DataSeq_Remove();
    EXPECT_EQ(Questions, 1) << "one question for all";
    EXPECT_EQ(Names(Form), QStringList{"fs"});
}

// Exporting a single entry runs the save step first: with a changed object the question comes before the folder
// choice, and No stops the export.
TEST_F(DataSequenceKindTest, ExportingOneEntryAsksToSaveFirst) {
    TBAS_EDITOR& Form = OpenDataSequences();
    Form.Action_EditStart();
    ASSERT_TRUE(Form.InEditMode());
    Form.DataSeq_SelectByText(QStringLiteral("qc"), false);
    ASSERT_EQ(Form.DataSeq_SelectedCount(), 1);
    const ScopedValue AutoSave(QuarvoConfig->GetConfigDatabase()->AutoSave, false);
    Form.QuarvoObject()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Renamed"), true);
    QStringList Order;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (qobject_cast<QFileDialog*>(&ADialog)) {
            Order << QStringLiteral("folder");
            return int(QDialog::Rejected);
        }
        Order << DialogText(ADialog);
        return int(mrNo);
    };
    Form.DataSeq_Export();
    ASSERT_EQ(Order.size(), 1) << Order.join('/').toStdString();
    EXPECT_TRUE(Order.first().contains(GetTextFmt(2120, {Form.QuarvoObject()->GENDATA_GetShortName()})))
        << Order.first().toStdString();
}

// The automatic depth is the default of the new record's depth: it goes into the table's own structure, never into
// a structure the table shares with the object type (the database's definitions, which other objects and the
// comparison with another database read).
TEST_F(DataSequenceKindTest, TheAutomaticDepthGoesIntoTheTablesOwnStructure) {
    TBAS_EDITOR& Form = OpenDataSequences();
    Form.CBAutoTiefe()->setChecked(true);
    Form.RETiefe()->SetValue(0.5);
    TQClass_TableStructure* Values = Form.QuarvoObject()->TABLES_FindDataStructure(11);
    ASSERT_NE(Values, nullptr);
    ASSERT_TRUE(Values->IsMarkedShared());
    const QString Before = Values->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def();
    auto Table = CreateRoot<TQClass_Table>();
    // the values structure of the object type, shared as the object's tables share it (its owner keeps it)
    Table->ShareTableStructure(
        std::shared_ptr<const TQClass_TableStructure>(Values, [](const TQClass_TableStructure*) {}));
    TQClass_Record* Above = Table->AppendRecord();
    Above->SetValue(Values->GetDepthToFldNr(), QStringLiteral("2.0"));
    Form.DataSeq_BeforeInsert(Table.get(), Above);
    EXPECT_FALSE(Table->SharesTableStructure());
    EXPECT_EQ(Table->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def(),
              QStringLiteral("2.5"));
    EXPECT_EQ(Values->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Def(), Before);
}

// Posting the editor (as every save does) hands the shown sequence back to the object with its summary table: the
// values table holds what was entered, without another sequence being chosen first.
TEST_F(DataSequenceKindTest, PostingHandsTheShownSequenceBackToTheValuesTable) {
    TBAS_EDITOR& Form = OpenDataSequences();
    QTest::mouseClick(Form.ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form.InEditMode());
    Form.DataSeq_SelectByText(QStringLiteral("fs"), false);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    TQClass_Table* Shown = Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    ASSERT_EQ(Shown->RecordCount(), 3);
    Shown->GetRecord(1)->SetValue(4, QStringLiteral("7.25"));
    Form.QOMEvent_PostDataEdit();
    const TQClass_Table* Values = Form.QuarvoObject()->TABLES_FindTableByType(11);
    ASSERT_NE(Values, nullptr);
    QStringList Stored;
    for (int i = 0; i < Values->RecordCount(); ++i) Stored << Values->GetRecord(i)->GetValue(4);
    EXPECT_TRUE(Stored.contains(QStringLiteral("7.25"))) << Stored.join(QLatin1Char(',')).toStdString();
}
