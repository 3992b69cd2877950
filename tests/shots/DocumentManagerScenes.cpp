// The document manager and its dialogs on the demo project: a photograph and a report of BH 1 in their folders.
#include "ShotScenes.h"

#include "archive/TADCMan.h"
#include "archive/TDLG_ADC_EditAliasNames.h"
#include "archive/TDlgAddADC.h"
#include "archive/TDlgAddADCReg.h"
#include "archive/TDlg_ADCSubParams.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTabWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Looks the node up by its caption under the window's database root and hands out the database
// that node holds. A missing node and a node without a database both throw, so callers use the
// reference without a check of their own.
TQClass_Database& DemoDatabase(TQuarvoOM& AWindow) {
    TQOMDB_Database* node = AWindow.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!node || !node->GetDatabase()) throw std::runtime_error("no demo database");
    return *node->GetDatabase();
}

// The demo database with the description type QVDOCDSC and, in BH 1, a core photograph in "Photos" and a report in
// "Reports"; made once a session.
TQOMDB_Object& DemoBoreholeWithDocuments(TQuarvoOM& AWindow) {
    // The node is looked up on each call, before the flag is tested, so a later scene gets the
    // node as it is now and not one remembered from the first call.
    TQOMDB_Object* borehole = DemoBoreholes(AWindow).GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!borehole) throw std::runtime_error("no demo borehole");
    // The static lives as long as the process, so all scenes run in it share one set of documents.
    // Without it, each of them would run the additions below again.
    static bool added = false;
    if (added) return *borehole;
    added = true;
    TQClass_Database& database = DemoDatabase(AWindow);
    // The description type and the document tables are made ready first: the items below name
    // QVDOCDSC as their type, and the read and the additions need the tables.
    database.OBJECTTYPE_Register(QStringLiteral("QVDOCDSC"), nullptr, {});
    database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    TObjectLOCRegistry row;
    // Read for the INVID of the borehole, which goes into the document set and into the link of
    // each item, so that both point at the same object.
    database.OBJECT_ReadLOCREG(QStringLiteral("DEMO01"), 1, row, QString());
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    // The read further down gets nothing but this set, so project, INVID and link type must be in
    // place before it. The same set is then passed along with each new document.
    set->PRJID = QStringLiteral("DEMO01");
    set->INVID = row.INVID;
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    database.DOCUMENTS_ReadDocumentsOfObject(*set);
    // Builds one document from a byte array and files it in the named folder. Everything is
    // captured by reference, so the lambda is usable only while row, set and database are in
    // scope.
    const auto add = [&](const QString& AName, const QString& AType, const QByteArray& AContent, const char* AFolder) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DESC(QStringLiteral("QVDOCDSC"));
        // A fixed time instead of the current one, so that the date shown is the same in each run.
        item->SetADC_DATETIME(EncodeDateTime(2025, 3, 11, 16, 20, 0, 0));
        item->SetADCLink_PRJID(QStringLiteral("DEMO01"));
        item->SetADCLink_INVID(row.INVID);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        // Taken from the array that also fills the stream, so size and content agree.
        item->SetADC_SIZE(int(AContent.size()));
        database.DOCUMENTS_AddDocumentToFolder(*item, *set, QLatin1String(AFolder));
    };
    // a core box: brown to grey layers with the box's partitions
    QImage photo(480, 240, QImage::Format_RGB32);
    {
        // The painter lives in a block of its own: its destructor ends the painting, and the image
        // is saved only after that.
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, photo.width(), 0);
        gradient.setColorAt(0, QColor(121, 85, 61));
        // The gradient runs from x = 0 to x = 480, so this stop lies at x = 216, a little left of
        // the middle.
        gradient.setColorAt(0.45, QColor(196, 160, 96));
        gradient.setColorAt(1, QColor(128, 128, 120));
        painter.fillRect(photo.rect(), gradient);
        painter.setPen(QPen(QColor(60, 40, 20), 6));
        // With a height of 240 the lines fall at y = 60, 120 and 180; 240 fails the test. Three
        // lines give four rows of core.
        for (int y = 60; y < photo.height(); y += 60) painter.drawLine(0, y, photo.width(), y);
    }
    QByteArray jpeg;
    // The buffer writes straight into jpeg, so the photograph is encoded in memory and needs no
    // temporary file.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    add(QStringLiteral("Core box 1"), QStringLiteral("JPG"), jpeg, "Photos");
    // The macro must be a string literal, as it is joined to the rest of the path at compile time.
    // The path starts at the source folder, so the working directory does not matter.
    QFile report(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/archive/Report.rtf"));
    report.open(QIODevice::ReadOnly);
    add(QStringLiteral("Drilling report"), QStringLiteral("RTF"), report.readAll(), "Reports");
    return *borehole;
}

} // namespace

QImage DocumentManagerScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_Object& borehole = DemoBoreholeWithDocuments(window);
    // Selected before the manager is started, because the start call itself names no object.
    borehole.TreeViewUI_SelectNode();
    return PictureOfModal(
        [&] {
            window.QOM_StartMethod(TMethodIdent::CWT_ADCManager, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            // The second function gets whatever dialog was opened as a plain QDialog; one of
            // another type is left as it is.
            auto* manager = qobject_cast<TADCMan*>(&ADialog);
            if (!manager) return;
            manager->resize(860, 600);
            TQuarvoTreeNode* photo = nullptr;
            manager->DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
                // The callback cannot stop the walk, so the test for null keeps the first match
                // when a later node has the same text.
                if (!photo && ANode->Texts(0) == QLatin1String("Core box 1")) photo = ANode;
            });
            if (photo) manager->DocTreeView->SetCurrentNode(photo);
            manager->PreviewPage->setCurrentWidget(manager->TabPreview);
            Settle();
        });
}

QImage DocumentManagerAliasScene(TShotSession& Session) {
    TQClass_Database& database = DemoDatabase(Session.MainWindow());
    // Called for what it leaves in the database; the node it returns is not needed here.
    DemoBoreholeWithDocuments(Session.MainWindow());
    TDLG_ADC_EditAliasNames dialog(database);
    dialog.SetupGrid();
    // The row is added only to an empty table, so an alias that is already there is kept and no
    // second one joins it.
    if (dialog.EditGrid && dialog.AliasTab->RecordCount() == 0) {
        dialog.BtInsert->click();
        // The values go to the record that has the focus after the click on insert; without such a
        // record the table stays as it is.
        if (TQClass_Record* record = dialog.EditGrid->FocusedQuarvoRecord()) {
            record->SetValue(1, QStringLiteral("SCANS"));
            // Each backslash is doubled in the literal, so the stored value starts with two, as a
            // network path does.
            record->SetValue(2, QStringLiteral("\\\\fileserver\\projects\\Fulda\\Scans"));
            // Posted before the dialog is shown, so the values are not left as an open edit.
            dialog.EditGrid->PostDataEdit();
        }
    }
    return PictureOfModal([&] { ExecModal(dialog); });
}

QImage DocumentManagerRegisterScene(TShotSession& Session) {
    TQClass_Database& database = DemoDatabase(Session.MainWindow());
    // Run first because it registers the description type QVDOCDSC in this database.
    DemoBoreholeWithDocuments(Session.MainWindow());
    return PictureOfModal([&] { ExecuteRegisterDescriptionsDialog(database, QString()); });
}

QImage DocumentManagerLevelsScene(TShotSession& Session) {
    // This scene needs neither the main window nor the demo project. The four flags are locals
    // that start unset and are dropped with the picture.
    Q_UNUSED(Session);
    bool projects = false;
    bool objects = false;
    bool points = false;
    bool all = false;
    return PictureOfModal([&] {
        ExecuteSubLevelsDialog(TADC_TreeEntryType::AdcTet_Project, projects, objects, points, all, QPoint(400, 300));
    });
}

namespace {

// The add-document dialog for the root folder of BH 1 with a field note chosen; AStep2 goes on to the
// description types.
QImage AddDocumentPicture(TShotSession& Session, bool AStep2) {
    TQuarvoOM& window = Session.MainWindow();
    DemoBoreholeWithDocuments(window);
    TQClass_Database& database = DemoDatabase(window);
    TObjectLOCRegistry row;
    database.OBJECT_ReadLOCREG(QStringLiteral("DEMO01"), 1, row, QString());
    // A fresh set, read after the two demo documents were filed; its root node is the target
    // folder handed to the dialog.
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("DEMO01");
    set->INVID = row.INVID;
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    database.DOCUMENTS_ReadDocumentsOfObject(*set);
    // Static, so the folder and the note outlast this call and go when the process ends. Both
    // steps use the same path, and opening for writing empties the file first, so the text is not
    // doubled.
    static QTemporaryDir folder;
    const QString note = folder.path() + QStringLiteral("/Field note 3.txt");
    QFile file(note);
    if (file.open(QIODevice::WriteOnly)) file.write("Groundwater met at 4.20 m below ground.\n");
    // Closing flushes the text to disk before the dialog is given the path.
    file.close();
    return PictureOfModal(
        [&] {
            ExecuteAddDocumentDialog(database, *set, set->GetDocumentStructure()->GetRootNode(), nullptr, nullptr);
        },
        [&](QDialog& ADialog) {
            auto* dialog = qobject_cast<TDlgAddADC*>(&ADialog);
            if (!dialog) return;
            dialog->AddFiles({note});
            if (AStep2) {
                // Cleared before the click, since the click leaves the step that holds this box.
                dialog->CBZip->setChecked(false);
                dialog->ButtonOK->click();
            }
            Settle();
        });
}

} // namespace

QImage AddDocumentStep1Scene(TShotSession& Session) {
    return AddDocumentPicture(Session, false);
}

QImage AddDocumentStep2Scene(TShotSession& Session) {
    return AddDocumentPicture(Session, true);
}

QImage DocumentManagerNewFolderScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_Object& borehole = DemoBoreholeWithDocuments(window);
    borehole.TreeViewUI_SelectNode();
    return PictureOfModal(
        [&] {
            window.QOM_StartMethod(TMethodIdent::CWT_ADCManager, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            auto* manager = qobject_cast<TADCMan*>(&ADialog);
            if (!manager) return;
            manager->resize(860, 600);
            TQuarvoTreeNode* photos = nullptr;
            manager->DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
                // The folder is there because the core photograph was filed under this name.
                if (!photos && ANode->Texts(0) == QLatin1String("Photos")) photos = ANode;
            });
            // The folder is made current before the button is clicked, as the click passes no
            // folder along.
            if (photos) manager->DocTreeView->SetCurrentNode(photos);
            manager->BTNewFolder->click();
            Settle();
        });
}

} // namespace quarvo::shots
