// The document manager killed while it writes: a session of the manager, started on the project P00001 of "Site"
// with the objects' documents shown, as a user works in it. It replaces the data of "Plan" by the file of the
// content, renames "Report A" to "Report B" (or back), moves "Photo" from the documents of BH1 into those of the
// project (or back), adds the document "Note <content>" and deletes the note of the other content, then closes,
// which writes the folder trees. After a kill every document row has its content, its link and its description
// and every stored content has its row; "Plan" is the old or the new one whole; the report has one of its names;
// the photo is in exactly one of the two sets; each note is there whole or not at all. The content read back is
// that of "Plan", which the session replaces first.
#include "CrashJobFixture.h"

#include "archive/TADCMan.h"
#include "archive/TDlgAddADC.h"
#include "archive/TDlg_ADCSubParams.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "editors/EditorTestSupport.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

namespace {

const QString Project = QStringLiteral("P00001");
const QString Borehole = QStringLiteral("BH1");

// Repeats the text 60 times for content 0 and 73 times for content 1. Session tells the stored
// plan from the wanted one by its size alone, so the two contents must differ in length.
QByteArray PlanBytes(int AContent) {
    return ContentText(AContent, 7).repeated(60 + 13 * AContent).toUtf8();
}
// 25 repeats for note 0 and 30 for note 1. Check compares a stored note with these bytes in full,
// so a cut or mixed note is noticed.
QByteArray NoteBytes(int AContent) {
    return ContentText(AContent, 3).repeated(25 + 5 * AContent).toUtf8();
}
QString ReportName(int AContent) {
    return AContent == 0 ? QStringLiteral("Report A") : QStringLiteral("Report B");
}
// Serves both as the caption looked for in the tree and as the base name of the file that is
// added, for example "Note 1" and "Note 1.txt".
QString NoteName(int AContent) {
    return QStringLiteral("Note %1").arg(AContent);
}

// A document as the database holds it.
struct TStoredDocument {
    QString Name;
    // The object the document is linked to: the borehole's own INVID, or "PROJECT" for a document
    // of the project.
    QString INVID;
    QByteArray Data;
};

// Save installs two handlers on the installation and then starts the manager; the window handler
// runs Session, and the dialogs that Session's clicks open are answered by the dialog handler.
// Check works on a connection of its own and shares no database state with the session.
class TDocumentsJob final : public TDatabaseJob {
public:
    TDocumentsJob(const QString& AKind, const QString& AFolder, const QString& AServer)
        : FFolder(AFolder), FSite(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Site"))), FInstallation(AFolder) {}

    void Prepare() override {
        FInstallation.Make({FSite});
        MakeEmptyDatabase(FSite);
        FInstallation.LoadLibrary();
        // The files of both contents are written once here, so a save only reads them and a kill
        // cannot leave them half written.
        for (int content = 0; content < 2; ++content) {
            WriteFile(PlanFile(content), PlanBytes(content));
            WriteFile(NoteFile(content), NoteBytes(content));
        }
        auto database = OpenJobDatabase(FSite);
        AddJobProject(*database, Project);
        // The types of the borehole and of the documents are registered before the first object or
        // document of that type is made; a refused registration ends the preparation.
        for (const QString& type : {QStringLiteral("QVBORE"), JobDocumentType})
            if (!database->OBJECTTYPE_Register(type, nullptr, {})) throw TJobCheckFailure("no object type");
        database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        const int number = AddJobObject(*database, Project, QStringLiteral("QVBORE"), [](TQClass_QuarvoObject& AObject) {
            AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Borehole, true);
        });
        // The registry row supplies the borehole's INVID, which ties the document set below to
        // that object.
        TObjectLOCRegistry row;
        database->OBJECT_ReadLOCREG(Project, number, row, QString());
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = Project;
        set->INVID = row.INVID;
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        database->DOCUMENTS_ReadDocumentsOfObject(*set);
        // Content 0 means that all three documents belong to the borehole and the report is called
        // "Report A". Neither note exists yet, which Check accepts.
        for (const auto& [name, folder, bytes] :
             {std::tuple{QStringLiteral("Photo"), QStringLiteral("Photos"), ContentText(0, 1).toUtf8()},
              std::tuple{QStringLiteral("Plan"), QStringLiteral("Reports"), PlanBytes(0)},
              std::tuple{ReportName(0), QStringLiteral("Reports"), ContentText(0, 2).toUtf8()}}) {
            AddJobDocument(*database, *set, name, bytes, folder);
        }
        // The connection is given up first, so that Check reads what is stored through a new one.
        database.reset();
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        // Session skips steps that are already done, so saving the content already present would
        // measure next to nothing. With AFirst 1 and a fixture holding 1, content 0 is saved
        // first.
        if (Check() == AFirst) Save(1 - AFirst);
    }
    // Asks for the main window ahead of the loop; Save starts the manager from the same window.
    void BeforeSaves() override { FInstallation.Window(); }
    void Save(int AContent) override {
        TQOMDB_Database& site = FInstallation.DatabaseNode(FSite.Name);
        TQOMDB_Project& project = test::ProjectNode(site, Project);
        // Set by the window handler and read at the end, so that a manager that never opened is
        // not taken for a successful save.
        bool opened = false;
        // Does the whole session before it returns. Any form other than the document manager is
        // cancelled and leaves opened as it was.
        FInstallation.OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* manager = qobject_cast<TADCMan*>(&AForm);
            if (!manager) return int(mrCancel);
            opened = true;
            manager->show();
            QCoreApplication::processEvents();
            Session(*manager, AContent);
            manager->ButtonEnd->click();
            QCoreApplication::processEvents();
            return int(mrCancel);
        };
        // Answers the dialogs without a user: the parameters dialog with OK, the add dialog with
        // the file in FFileToAdd, and every other one with Yes.
        FInstallation.OnDialog = [this](QDialog& ADialog) -> int {
            if (qobject_cast<TDlg_ADCSubParams*>(&ADialog)) return mrOk;
            auto* add = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!add) return mrYes;
            add->AddFiles({FFileToAdd});
            add->CBZip->setChecked(false);
            add->ButtonOK->click();
            add->ButtonOK->click();
            // Returns what the clicks left as the dialog's result instead of a fixed OK, so a
            // dialog that did not accept the file is not reported as accepted.
            return add->result();
        };
        // The start call below does not name the project, so its node has to be selected
        // beforehand.
        project.TreeViewUI_SelectNode();
        FInstallation.Window().QOM_StartMethod(TMethodIdent::CWT_ADCManager, -1, QPoint(0, 0),
                                               TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
        test::FreeReleasedForms();
        // The window handler refers to locals of this call, among them opened and AContent, and
        // must not be called once they are gone.
        FInstallation.OnWindow = nullptr;
        FInstallation.OnDialog = nullptr;
        if (!opened) throw TJobCheckFailure("the document manager did not open: " +
                                            FInstallation.Dialogs.join(u'|').toStdString());
    }
    int Check() override {
        FInstallation.LoadLibrary();
        auto database = OpenJobDatabase(FSite);
        // Comes before the documents are listed: Documents joins rows with links and would
        // silently pass over a row without a link.
        CheckRows(*database);
        TObjectLOCRegistry row;
        // The number is fixed at 1 because the borehole is the only object that Prepare adds to
        // the project.
        database->OBJECT_ReadLOCREG(Project, 1, row, QString());
        // Grouped by name, so that a document present twice shows up as a list of two instead of
        // one hiding the other.
        std::map<QString, QList<TStoredDocument>> byName;
        for (const TStoredDocument& document : Documents(*database)) byName[document.Name] << document;
        // Gives null for a missing document and raises for a double one. Looking up a missing name
        // adds an empty list to the map, but std::map leaves its other elements in place, so
        // pointers returned earlier stay valid.
        const auto One = [&](const QString& AName) -> const TStoredDocument* {
            const QList<TStoredDocument>& found = byName[AName];
            if (found.size() > 1) throw TJobCheckFailure("the document " + AName.toStdString() + " is there twice");
            return found.isEmpty() ? nullptr : &found.first();
        };
        const TStoredDocument* plan = One(QStringLiteral("Plan"));
        if (!plan) throw TJobCheckFailure("the plan is lost");
        const int content = WhichOf(plan->Data, PlanBytes, "the plan's data");
        // The two negations are equal when both names exist or neither does. With only "Report B"
        // stored they are true and false, and the check passes.
        if (!One(ReportName(0)) == !One(ReportName(1))) throw TJobCheckFailure("the report has not one name");
        const TStoredDocument* photo = One(QStringLiteral("Photo"));
        // Either owner will do, since the kill may come before or after the move. A photo linked
        // to both sets appears twice in the join and is already refused by One.
        if (!photo || (photo->INVID != row.INVID && photo->INVID != QLatin1String("PROJECT")))
            throw TJobCheckFailure("the photo is lost");
        // A missing note is accepted, and so are both notes together, because the session adds one
        // before it deletes the other.
        for (int note = 0; note < 2; ++note)
            if (const TStoredDocument* stored = One(NoteName(note)); stored && stored->Data != NoteBytes(note))
                throw TJobCheckFailure("a note is not whole");
        return content;
    }

private:
    QString PlanFile(int AContent) const { return FFolder + QStringLiteral("/Plan.%1.txt").arg(AContent); }
    QString NoteFile(int AContent) const { return FFolder + QStringLiteral("/%1.txt").arg(NoteName(AContent)); }
    static void WriteFile(const QString& AFile, const QByteArray& ABytes) {
        QFile file(AFile);
        // A short write counts as a failure too, since the later comparisons need the full bytes.
        if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size())
            throw TJobCheckFailure("a file was not written");
    }

    // What the user does in one session of the manager.
    void Session(TADCMan& AManager, int AContent) {
        // Clicked only when it is off, as a click on a checked box would hide the objects'
        // documents and with them the borehole's set.
        if (!AManager.CBSubDoks->isChecked()) {
            AManager.CBSubDoks->click();
            QCoreApplication::processEvents();
        }
        TQClass_DocumentsOfObject* projectSet = nullptr;
        TQClass_DocumentsOfObject* boreholeSet = nullptr;
        // The sets are told apart by their link type, not by their position. The fixture has one
        // project and one borehole, so one set of each type is expected.
        for (int i = 0; i < AManager.DocumentSetCount(); ++i) {
            TQClass_DocumentsOfObject* set = AManager.DocumentSet(i);
            if (set->LinkType == TADC_TreeEntryType::AdcTet_Project) projectSet = set;
            if (set->LinkType == TADC_TreeEntryType::AdcTet_Location) boreholeSet = set;
        }
        if (!projectSet || !boreholeSet) throw TJobCheckFailure("the manager does not show both sets");
        // the plan replaced by the file of the content
        if (TQuarvoTreeNode* plan = Node(AManager, QStringLiteral("Plan"))) {
            Select(AManager, plan);
            // An earlier save that was killed may already have replaced the plan; equal size then
            // means there is nothing to exchange.
            if (AManager.SelectedDocument() && AManager.SelectedDocument()->ADC_SIZE() != PlanBytes(AContent).size()) {
                // Must be set before the click, because the dialog handler reads it while the
                // click is still running.
                FFileToAdd = PlanFile(AContent);
                AManager.BTExchange->click();
                QCoreApplication::processEvents();
            }
        }
        // the report renamed
        if (TQuarvoTreeNode* report = Node(AManager, ReportName(1 - AContent))) {
            // The node was looked up under the other content's name: for content 1, "Report A"
            // becomes "Report B". A report renamed by an earlier, killed save is not found and
            // stays as it is.
            QString name = ReportName(AContent);
            AManager.DocTreeViewEdited(report, name);
        }
        // the photo moved into the set of the content
        TQClass_DocumentsOfObject* target = AContent == 1 ? projectSet : boreholeSet;
        // Content 1 puts the photo into the project's set, content 0 into the borehole's. The
        // target is asked for the document's ID, so a photo that is already there is not moved
        // again.
        if (TQuarvoTreeNode* photo = Node(AManager, QStringLiteral("Photo"));
            photo && !target->FindADCObjectByID(TADCMan::StructureNode(photo)->DocumentID())) {
            Select(AManager, photo);
            AManager.DocTreeDragDrop(RootFolderNode(AManager, *target), false);
            QCoreApplication::processEvents();
        }
        // the note of the content added, the other's deleted
        if (!Node(AManager, NoteName(AContent))) {
            // The folder is selected before the button is clicked, so that the new note is added
            // with "Reports" as the current node.
            if (TQuarvoTreeNode* reports = Node(AManager, QStringLiteral("Reports"))) {
                Select(AManager, reports);
                FFileToAdd = NoteFile(AContent);
                AManager.BTNewDoc->click();
                QCoreApplication::processEvents();
            }
        }
        // Runs after the adding, so a kill in between leaves both notes; the next save of either
        // content then deletes the one it does not want.
        if (TQuarvoTreeNode* other = Node(AManager, NoteName(1 - AContent))) {
            Select(AManager, other);
            AManager.BTDelClick();
            QCoreApplication::processEvents();
        }
    }
    // Searches the whole tree, folders and documents alike, for an exact caption in the first
    // column and returns the first match, or null. "Photo" therefore does not find the folder
    // "Photos".
    static TQuarvoTreeNode* Node(const TADCMan& AManager, const QString& ACaption) {
        TQuarvoTreeNode* found = nullptr;
        AManager.DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!found && ANode->Texts(0) == ACaption) found = ANode;
        });
        return found;
    }
    // The node of the set's root folder.
    static TQuarvoTreeNode* RootFolderNode(const TADCMan& AManager, const TQClass_DocumentsOfObject& ASet) {
        // Compared by the identity of the structure node, because the caption of a root folder
        // need not be unique among the sets shown.
        const TQClass_DocumentStructureNode* root = ASet.GetDocumentStructure()->GetRootNode();
        TQuarvoTreeNode* found = nullptr;
        AManager.DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!found && TADCMan::StructureNode(ANode) == root) found = ANode;
        });
        if (!found) throw TJobCheckFailure("the set's folder is not shown");
        return found;
    }
    // The events are processed before returning, so that what the selection triggers is done when
    // the caller reads the selected document or clicks a button.
    static void Select(TADCMan& AManager, TQuarvoTreeNode* ANode) {
        AManager.DocTreeView->SetCurrentNode(ANode);
        QCoreApplication::processEvents();
    }

    // Every document row with its link and its description, every link and description with its row, and the
    // stored content of each as long as its row says.
    static void CheckRows(TQClass_Database& ADatabase) {
        TQDOBASDatabase& connection = ADatabase.Connection();
        const auto name = [&](const QString& ATable) { return connection.QDO_GetSchemaPrefixTabName(ATable); };
        const QString data = name(QStringLiteral("ADC_ADCDATA"));
        const QString link = name(QStringLiteral("ADC_ADCLINK"));
        const QString description = name(QStringLiteral("ADC_QVDOCDS"));
        // Two pairs of queries, each pair checking both directions between the data table and a
        // partner table. Each counts the rows without a partner: five data rows of which one has
        // no link give 1, and the check raises.
        const QStringList checks = {
            QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 L WHERE L.ADC_ID = T.ADC_ID)")
                .arg(data, link),
            QStringLiteral("SELECT COUNT(*) FROM %1 L WHERE NOT EXISTS (SELECT 1 FROM %2 T WHERE T.ADC_ID = L.ADC_ID)")
                .arg(link, data),
            QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE NOT EXISTS (SELECT 1 FROM %2 D WHERE D.ADC_ID = T.ADC_ID)")
                .arg(data, description),
            QStringLiteral("SELECT COUNT(*) FROM %1 D WHERE NOT EXISTS (SELECT 1 FROM %2 T WHERE T.ADC_ID = D.ADC_ID)")
                .arg(description, data),
        };
        for (const QString& check : checks) {
            QSqlQuery query(connection.QDO_SqlDatabase());
            // A query that cannot run is a failure as well; otherwise a missing table would pass
            // as a table without orphans.
            if (!query.exec(check) || !query.next()) throw TJobCheckFailure(query.lastError().text().toStdString());
            if (query.value(0).toInt() > 0) throw TJobCheckFailure("rows without their partners: " + check.toStdString());
        }
    }
    // The documents of the database: name, the object they are linked to, and their data.
    static QList<TStoredDocument> Documents(TQClass_Database& ADatabase) {
        TQDOBASDatabase& connection = ADatabase.Connection();
        QSqlQuery query(connection.QDO_SqlDatabase());
        // Yields one row for each link, not for each document, so a document with two links is
        // returned twice.
        if (!query.exec(QStringLiteral("SELECT T.ADC_ID, L.INVID FROM %1 T, %2 L WHERE L.ADC_ID = T.ADC_ID")
                            .arg(connection.QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")),
                                 connection.QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")))))
            throw TJobCheckFailure(query.lastError().text().toStdString());
        QList<TStoredDocument> documents;
        while (query.next()) {
            // The item and its data are read by the program's own functions, so content that the
            // program cannot read fails here even if its rows are complete.
            std::unique_ptr<TQClass_DocumentItem> item = ADatabase.DOCUMENTS_ReadDocumentItem(query.value(0).toInt());
            if (!item) throw TJobCheckFailure("a document row does not read");
            ADatabase.DOCUMENTS_ReadDocumentData(*item, true);
            if (!item->ADC_DATA || item->ADC_DATA->Size() == 0) throw TJobCheckFailure("a document has no content");
            // The INVID is trimmed because Check compares it exactly, and surrounding blanks would
            // make the photo look lost.
            documents << TStoredDocument{item->ADC_NAME(), query.value(1).toString().trimmed(), item->ADC_DATA->Bytes()};
        }
        return documents;
    }

    // Without a slash at its end; PlanFile and NoteFile add it.
    QString FFolder;
    TJobDatabase FSite;
    TJobInstallation FInstallation;
    // Carries the path from Session to the dialog handler in Save; it holds the last file offered
    // and is set anew before each click that needs one.
    QString FFileToAdd;
};

} // namespace

// AServer is empty for "documents" and the caller's connection for "documentspg"; JobDatabase
// receives it together with the kind.
std::unique_ptr<TDatabaseJob> NewDocumentsJob(const QString& AKind, const QString& AFolder, const QString& AServer) {
    return std::make_unique<TDocumentsJob>(AKind, AFolder, AServer);
}

} // namespace quarvo::crash
