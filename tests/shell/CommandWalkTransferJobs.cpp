// The walk's jobs between the demo and a second project database: the user creates a new database file in the
// walk's folder with the connection window, a project in it with the project window, carries the demo's borehole
// BH 1 over with the add-objects window (the object transfer), and compares the borehole with its copy in the
// object comparison, once as copied and once after the walk changed one value of the copy with plain sqlite3. What
// the database file holds is read by python3's sqlite3; what the comparison found is taken from its window.
#include "shell/CommandWalkJobs.h"

#include "base/QuarvoTexts.h"
#include "editors/management/Meth_DatabaseConnection.h"
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/Meth_ProjectCreate.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "exchange/compare/TQuarvoCompareViews.h"
#include "exchange/publications/TMethCompareQuarvoObjects.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace quarvo::test {

namespace {

const QString SecondDatabase = QStringLiteral("Transfer");
const QString SecondProject = QStringLiteral("Transfer");
const QString Borehole = QStringLiteral("BH 1");
// The value of the copy that the walk changes before the second comparison: the soil description of its layer at
// 4.6 m.
const QString ChangedLayerDepth = QStringLiteral("4.6");
const QString ChangedDescription = QStringLiteral("changed in the copy by the walk");

QStringList SecondDatabaseNode() {
    return {QStringLiteral("Databases"), SecondDatabase};
}
QStringList SecondProjectNode() {
    return SecondDatabaseNode() << SecondProject;
}
QStringList DemoBoreholeNode() {
    return {QStringLiteral("Databases"), QStringLiteral("Demo"),     QStringLiteral("Demo"),
            QStringLiteral("Objects"),   QStringLiteral("Borehole"), Borehole};
}
QStringList CopiedBoreholeNode() {
    return SecondProjectNode() << QStringLiteral("Objects") << QStringLiteral("Borehole") << Borehole;
}

// The lines that python3's sqlite3 prints for the statement on the database file with its values bound, the values
// of a row joined by "|" (a number as %g, NULL empty).
QStringList Select(const QString& ADatabaseFile, const QString& AStatement, const QStringList& AValues = {}) {
    return Python(
        QStringLiteral("import sqlite3,sys\n"
                       "for r in sqlite3.connect(sys.argv[1]).execute(sys.argv[2], sys.argv[3:]):\n"
                       "    print('|'.join('' if v is None else ('%g' % v if isinstance(v, float) else str(v))"
                       " for v in r))"),
        QStringList{ADatabaseFile, AStatement} + AValues);
}

// The borehole's general data and its layers (depth, soil and description, by depth) in the database file.
QStringList BoreholeRows(const QString& ADatabaseFile) {
    return Select(ADatabaseFile,
                  QStringLiteral("SELECT LONGNAME, SHORTNAME, XCOORD, YCOORD, ZCOORDB, DRILLBEG, DRILLEND, GWREST, "
                                 "REMARKS FROM QUARVO_LOC_QVBHEAD WHERE LONGNAME = ?"),
                  {Borehole}) +
           Select(ADatabaseFile,
                  QStringLiteral("SELECT L.DEPTH, L.SOILNAME, L.SOILDESC FROM QUARVO_LOC_QVBLAYER L JOIN "
                                 "QUARVO_LOC_QVBHEAD H ON H.LOCID = L.LOCID WHERE H.LONGNAME = ? ORDER BY L.DEPTH"),
                  {Borehole});
}

// The command window of the command that is open; raises when there is none.
template <typename TForm> TForm& OpenWindow(TMethodIdent ACommand) {
    auto* Form = QuarvoMethods ? dynamic_cast<TForm*>(QuarvoMethods->FindMethodForm(ACommand)) : nullptr;
    if (!Form) throw Exception(QStringLiteral("the command's window is not open"));
    return *Form;
}

// The connection window: a new database file "Transfer.sqlite" in the walk's folder under the name "Transfer".
std::optional<int> AnswerCreateDatabase(QDialog& ADialog, const TWalkJobContext& AContext) {
    if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
        Files->selectFile(SecondDatabaseFile(AContext));
        return int(QDialog::Accepted);
    }
    auto* Form = dynamic_cast<TMethDatabaseCreateConnection*>(&ADialog);
    // the message that the connection was made
    if (!Form) return ADialog.objectName() == QLatin1String("MessageForm") ? std::optional<int>(mrOk) : std::nullopt;
    Form->show();
    QCoreApplication::processEvents();
    Form->Edit_DBName->setText(SecondDatabase);
    Form->RdB_DBCreate->setChecked(true);
    Form->Btn_DBCreate->click();
    Form->BtnOK->click();
    QCoreApplication::processEvents();
    Form->hide();
    return Form->result() == mrNone ? mrCancel : Form->result();
}

bool CheckCreateDatabase(const TWalkJobContext& AContext, QString& AWhat) {
    const QString File = SecondDatabaseFile(AContext);
    const QStringList Version = Select(File, QStringLiteral("PRAGMA schema_version"));
    if (!Expect(QFileInfo::exists(File) && Version.size() == 1 && !Version.first().startsWith(QStringLiteral("failed")),
                AWhat,
                QStringLiteral("no SQLite database in ") + File + QStringLiteral(": ") +
                    Version.join(QLatin1Char(' '))))
        return false;
    AWhat = QStringLiteral("the connection \"") + SecondDatabase + QStringLiteral("\" names the new file ") +
            QFileInfo(File).fileName() + QStringLiteral(", which sqlite3 opens");
    return true;
}

// The new database opened: its first opening makes its system tables.
bool CheckOpenDatabase(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Tables = Select(SecondDatabaseFile(AContext),
                                      QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                                     "name IN ('QUARVO_SYS_LOCTYPES', 'LOCPRMGR')"));
    if (!Expect(Tables == QStringList{QStringLiteral("2")}, AWhat,
                QStringLiteral("the opened database lacks its system tables: ") + Tables.join(QLatin1Char(' '))))
        return false;
    AWhat = QStringLiteral("read by sqlite3: the opened database holds its system tables (object types, projects)");
    return true;
}

// The project window at the new database: the project "Transfer".
std::optional<int> AnswerCreateProject(QDialog& ADialog, const TWalkJobContext&) {
    auto* Form = dynamic_cast<TMethProjectCreate*>(&ADialog);
    if (!Form) return std::nullopt;
    Form->show();
    QCoreApplication::processEvents();
    // typed, as the window takes its input from the user's edits
    const auto Type = [](QLineEdit* AEdit, const QString& AText) {
        if (!AEdit || !AEdit->isVisibleTo(AEdit->window())) return;
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    };
    Type(Form->Edit_Name, SecondProject);
    Type(Form->Edit_KovraName, SecondProject);
    Type(Form->Edit_Autor, QStringLiteral("Walk"));
    Type(Form->Edit_KovraAutor, QStringLiteral("Walk"));
    Form->ButtonOK->click();
    QCoreApplication::processEvents();
    Form->hide();
    return Form->result() == mrNone ? mrCancel : Form->result();
}

// Whether the statement on the second database gives the one row AExpected; AWhat names what it gave instead.
bool ExpectSecondDatabaseRow(const TWalkJobContext& AContext, const QString& AStatement, const QString& AExpected,
                             const QString& AWhatRows, QString& AWhat) {
    const QStringList Rows = Select(SecondDatabaseFile(AContext), AStatement);
    return Expect(Rows == QStringList{AExpected}, AWhat,
                  QStringLiteral("the new database's ") + AWhatRows + QStringLiteral(" are ") +
                      Rows.join(QLatin1Char(',')));
}

bool CheckCreateProject(const TWalkJobContext& AContext, QString& AWhat) {
    if (!ExpectSecondDatabaseRow(AContext, QStringLiteral("SELECT PRJ_NAME FROM LOCPRMGR"), SecondProject,
                                 QStringLiteral("projects"), AWhat))
        return false;
    AWhat = QStringLiteral("read by sqlite3: the new database holds its system tables and the one project ") +
            SecondProject;
    return true;
}

// The add-objects window at the new project: the demo's borehole dropped on its list from the tree, then OK.
void DriveObjectTransfer(TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext&) {
    auto& Form = OpenWindow<TMethProjectAddObjects>(TMethodIdent::CWT_ProjectAddObj);
    TQOM_Elementar* Node = AWalk.SelectNode(AWindow.DatabaseTree(), DemoBoreholeNode());
    if (!Node || !Form.ListDragOver(AWindow.DatabaseTree()))
        throw Exception(QStringLiteral("the demo's borehole cannot be dropped on the window"));
    Form.ListDragDrop(AWindow.DatabaseTree());
    if (!Form.BtnOK->isEnabled()) throw Exception(QStringLiteral("OK stays disabled with the borehole listed"));
    Form.BtnOK->click();
}

bool CheckObjectTransfer(const TWalkJobContext& AContext, QString& AWhat) {
    if (!ExpectSecondDatabaseRow(AContext, QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_QVBHEAD"), Borehole,
                                 QStringLiteral("objects"), AWhat))
        return false;
    const QStringList Demo = BoreholeRows(AContext.DatabaseFile);
    const QStringList Copy = BoreholeRows(SecondDatabaseFile(AContext));
    if (!Expect(Demo.size() > 1 && Copy == Demo, AWhat,
                QStringLiteral("the copy holds ") + Copy.join(QLatin1Char('/')) + QStringLiteral(", the demo ") +
                    Demo.join(QLatin1Char('/'))))
        return false;
    AWhat = QStringLiteral("read by sqlite3 in both databases: ") + Borehole +
            QStringLiteral(" with its general data and its %1 layers (depth|soil|description) equal: ")
                .arg(Demo.size() - 1) +
            Demo.mid(1).join(QLatin1Char(','));
    return true;
}

// What the last comparison showed: the caption of its result, then one line per differing value
// ("table | field | target value | source value").
QStringList& ComparisonFindings() {
    static QStringList Findings;
    return Findings;
}

// The differences below the elements, opened as the user opens them: a differing table and then each of its
// differing records shown in the window's detail pages, which give the records' values; a differing general data
// is named by its element (the window offers no details of it).
void AddDifferences(TMethCompareQuarvoObjects& AForm, const TQ_Quarvo* AElements, const QString& ATable,
                    QStringList& AFindings) {
    for (int i = 0; AElements && i < AElements->Count(); ++i) {
        auto* Element = dynamic_cast<TQClass_QuarvoCompareElement*>(AElements->At(i));
        if (!Element) continue;
        QString Table = ATable;
        auto* Tab = dynamic_cast<TQClass_QuarvoCompareElementTable*>(Element);
        auto* Record = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(Element);
        if (Tab) Table = Tab->StructureDescriptor();
        if (const auto* Value = dynamic_cast<const TQClass_QuarvoCompareElementRecordValue*>(Element)) {
            if (Value->DestValue() != Value->SourceValue())
                AFindings << QStringList{Table, Value->FieldName(), Value->DestValue(), Value->SourceValue()}.join(
                    QStringLiteral(" | "));
        } else if (Record && Record->RecordType() == TCompareElementRecordType::CmpRecType_GeneralData) {
            if (!Record->SameClassState()) AFindings << Record->ElementName();
        } else if ((Tab && Tab->ElementType() == TCompareElementType::CmpEl_DataTable) || Record) {
            if (!Element->SameClassState()) AForm.ShowElementDetails(Element);
        }
        AddDifferences(AForm, Element->ChildCompareElements(), Table, AFindings);
    }
}

// The comparison window at the demo's borehole (its target object): the copy dropped from the tree as the data
// source, the pair linked by its identity and compared; AChangeCopy first changes the copy's remarks with sqlite3.
TWalkJob ComparisonJob(const char* AName, bool AChangeCopy, bool (*ACheck)(const TWalkJobContext&, QString&)) {
    TWalkJob Job{"CWT_CompareQuarvoObjects", DemoBoreholeNode(), AName, {}, ACheck, nullptr, 1};
    Job.Drive = [AChangeCopy](TCommandWalk& AWalk, TQuarvoOM& AWindow, const TWalkJobContext& AContext) {
        ComparisonFindings().clear();
        if (AChangeCopy) {
            const QStringList Changed = Python(
                QStringLiteral("import sqlite3,sys\nc=sqlite3.connect(sys.argv[1])\n"
                               "c.execute('UPDATE QUARVO_LOC_QVBLAYER SET SOILDESC = ? WHERE DEPTH = ? AND LOCID = "
                               "(SELECT LOCID FROM QUARVO_LOC_QVBHEAD WHERE LONGNAME = ?)', "
                               "(sys.argv[2], float(sys.argv[3]), sys.argv[4]))\nc.commit()\n"
                               "print(c.total_changes)"),
                {SecondDatabaseFile(AContext), ChangedDescription, ChangedLayerDepth, Borehole});
            if (Changed != QStringList{QStringLiteral("1")})
                throw Exception(QStringLiteral("sqlite3 did not change the copy: ") + Changed.join(QLatin1Char(' ')));
        }
        auto& Form = OpenWindow<TMethCompareQuarvoObjects>(TMethodIdent::CWT_CompareQuarvoObjects);
        TQOM_Elementar* Copy = AWalk.SelectNode(AWindow.DatabaseTree(), CopiedBoreholeNode());
        if (!Copy || !Form.ObjectListDragOver(AWindow.DatabaseTree(), TAddObjectsTarget::aot_Source, nullptr))
            throw Exception(QStringLiteral("the copy cannot be dropped on the data source's list"));
        Form.ObjectListDragDrop(AWindow.DatabaseTree(), TAddObjectsTarget::aot_Source, nullptr);
        if (!Form.BtnAutoConnect->isEnabled()) throw Exception(QStringLiteral("the pair cannot be linked"));
        Form.BtnAutoConnect->click();
        if (!Form.BtnCompare->isEnabled()) throw Exception(QStringLiteral("the linked pair cannot be compared"));
        Form.BtnCompare->click();
        QCoreApplication::processEvents();
        QStringList& Findings = ComparisonFindings();
        Findings << Form.FMainCompareView->Tools()->Caption()->text();
        const TQClass_QuarvoCompareObjects* Objects = Form.FQuarvoCompareProcessing->CompareObjects();
        for (int i = 0; Objects && i < Objects->Count(); ++i)
            if (const TQClass_QuarvoCompareObject* Object = Objects->CompareObject(i))
                AddDifferences(Form, Object->CompareElements(), QString(), Findings);
    };
    return Job;
}

bool CheckEqualComparison(const TWalkJobContext&, QString& AWhat) {
    const QStringList& Findings = ComparisonFindings();
    if (!Expect(Findings == QStringList{GetText(6230)}, AWhat,
                QStringLiteral("the comparison shows ") + Findings.join(QStringLiteral(" / "))))
        return false;
    AWhat = QStringLiteral("the demo's ") + Borehole + QStringLiteral(" and its copy linked and compared: \"") +
            Findings.first() + QLatin1Char('"');
    return true;
}

bool CheckChangedComparison(const TWalkJobContext& AContext, QString& AWhat) {
    const QStringList Demo =
        Select(AContext.DatabaseFile,
               QStringLiteral("SELECT L.SOILDESC FROM QUARVO_LOC_QVBLAYER L JOIN QUARVO_LOC_QVBHEAD "
                              "H ON H.LOCID = L.LOCID WHERE H.LONGNAME = ? AND L.DEPTH = ?"),
               {Borehole, ChangedLayerDepth});
    const QStringList Expected = {GetText(6232) + QStringLiteral(": 1"), QStringLiteral("QVBLAYER | SOILDESC | ") +
                                                                             Demo.value(0) + QStringLiteral(" | ") +
                                                                             ChangedDescription};
    const QStringList& Findings = ComparisonFindings();
    if (!Expect(Demo.size() == 1 && Findings == Expected, AWhat,
                QStringLiteral("the comparison shows ") + Findings.join(QStringLiteral(" / ")) +
                    QStringLiteral(", not ") + Expected.join(QStringLiteral(" / "))))
        return false;
    AWhat = QStringLiteral("after sqlite3 changed the soil description of the copy's layer at %1 m: \"")
                .arg(ChangedLayerDepth) +
            Findings.first() + QStringLiteral("\", its one difference (table | field | demo | copy) ") +
            Findings.last();
    return true;
}

} // namespace

QString SecondDatabaseFile(const TWalkJobContext& AContext) {
    return AContext.Folder + SecondDatabase + QStringLiteral(".sqlite");
}

std::vector<TWalkJob> TransferAndComparisonJobs() {
    std::vector<TWalkJob> Jobs = {
        {"CWT_DBConnectionCreate",
         {QStringLiteral("Databases")},
         "Create a second project database in a new file of the walk's folder",
         &AnswerCreateDatabase,
         &CheckCreateDatabase},
        {"CWT_OpenDatabase", SecondDatabaseNode(), "Open the second database", {}, &CheckOpenDatabase},
        {"CWT_ProjectCreate", SecondDatabaseNode(), "Create a project in the second database", &AnswerCreateProject,
         &CheckCreateProject},
        {"CWT_ProjectAddObj", SecondProjectNode(),
         "Carry the demo's borehole BH 1 over into the project (object transfer)",
         [](QDialog&, const TWalkJobContext&) -> std::optional<int> { return mrOk; }, &CheckObjectTransfer},
    };
    Jobs.back().Drive = &DriveObjectTransfer;
    Jobs.push_back(ComparisonJob("Compare BH 1 with its copy", false, &CheckEqualComparison));
    Jobs.push_back(ComparisonJob("Compare BH 1 with its copy after one value of the copy was changed", true,
                                 &CheckChangedComparison));
    return Jobs;
}

} // namespace quarvo::test
