// The document windows of the database tree on the demo project: the RTF editor with a report, the preview window
// on a photograph, the browse dialog of a text file, and the page of a document import's matches.
#include "ShotScenes.h"

#include "archive/TDlgBrowseADC.h"
#include "archive/TQFRM_DocImportDepths.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The third demo borehole with a site report (RTF) and a photograph (JPEG) in "Reports" and "Photos", made once a
// session; the ids of the two.
struct TDemoDocuments {
    TQOMDB_Object* Borehole = nullptr;
    int ReportID = 0;
    int PhotoID = 0;
};

// The documents are built on the first call and kept in a function-local static, so later scenes
// share the same two ids. A nonzero ReportID marks them as made. Missing demo data ends in an
// exception, not in an empty result.
TDemoDocuments DemoDocuments(TQuarvoOM& AWindow) {
    static TDemoDocuments made;
    TQOMDB_Object* borehole = DemoBoreholes(AWindow).GetLocationNode(QStringLiteral("DEMO01"), 3);
    if (!borehole) throw std::runtime_error("no demo borehole");
    // The node is stored before the early return, so a later call hands out the node the tree
    // holds now and not the pointer found by an earlier scene.
    made.Borehole = borehole;
    if (made.ReportID) return made;
    TQOMDB_Database* node = AWindow.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!node || !node->GetDatabase()) throw std::runtime_error("no demo database");
    TQClass_Database& database = *node->GetDatabase();
    // Both documents name this descriptor in SetADC_DESC below, so it is registered before they
    // are added.
    database.OBJECTTYPE_Register(QStringLiteral("QVDOCDSC"), nullptr, {});
    database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    TObjectLOCRegistry row;
    database.OBJECT_ReadLOCREG(QStringLiteral("DEMO01"), 3, row, QString());
    // The set is tied to the borehole by project and INVID. The INVID comes from the registry row
    // read above, because the location number 3 is not the key the documents link to. Documents
    // already stored are read in before new ones are added.
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("DEMO01");
    set->INVID = row.INVID;
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    database.DOCUMENTS_ReadDocumentsOfObject(*set);
    // Stores one document and returns its id. The id is read after DOCUMENTS_AddDocumentToFolder,
    // when the document has been stored. The item itself is dropped when the lambda ends, so later
    // code finds the document by id alone.
    const auto add = [&](const QString& AName, const QString& AType, const QByteArray& AContent, const char* AFolder) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DESC(QStringLiteral("QVDOCDSC"));
        // A fixed time instead of the clock gives the records the same date in every run.
        item->SetADC_DATETIME(EncodeDateTime(2025, 6, 2, 9, 15, 0, 0));
        item->SetADCLink_PRJID(QStringLiteral("DEMO01"));
        item->SetADCLink_INVID(row.INVID);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        item->SetADC_SIZE(int(AContent.size()));
        database.DOCUMENTS_AddDocumentToFolder(*item, *set, QLatin1String(AFolder));
        return item->ADC_ID();
    };
    // RTFEditorScene searches this text for "cable percussion", so the two words must stay
    // together inside one formatting group if the report is reworded.
    made.ReportID =
        add(QStringLiteral("Site report"), QStringLiteral("RTF"),
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Site report BH 3}\\par\\fs20 Drilled with "
            "{\\i cable percussion} to 12.0 m.\\par Groundwater struck at 3.2 m, rising to 2.9 m after 20 min.\\par}",
            "Reports");
    QImage photo(320, 200, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is encoded, so the drawing is complete
        // by then.
        QPainter painter(&photo);
        painter.fillRect(0, 0, 320, 120, QColor(120, 170, 225));
        painter.fillRect(0, 120, 320, 80, QColor(125, 95, 60));
        painter.setPen(QPen(QColor(200, 60, 30), 6));
        painter.drawLine(140, 170, 170, 40);
        painter.drawLine(200, 170, 170, 40);
    }
    // The buffer writes straight into jpeg, which holds the encoded photograph once save returns.
    // The 90 is the JPEG quality on Qt's scale of 0 to 100.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    made.PhotoID = add(QStringLiteral("Rig on site"), QStringLiteral("JPG"), jpeg, "Photos");
    // The documents went in through the database and not through the tree, so the node has to be
    // refreshed before DocumentNode can find them by id.
    borehole->RefreshDocuments();
    return made;
}

// Turns a missing node into an exception, so the scenes can use the result without a test of their
// own. The ids must come from DemoDocuments, which also sets the borehole node searched here.
TQOM_Elementar& DocumentNode(const TDemoDocuments& ADocuments, int AID) {
    TQOM_Elementar* node = ADocuments.Borehole->FindDocument(AID);
    if (!node) throw std::runtime_error("no document node");
    return *node;
}

} // namespace

// The node is selected first because the start call names no document. The scene starts the
// general CWT_ADCStartMethod and then looks for the CWT_ADCRTF form, so it also checks that an RTF
// document leads to the RTF editor.
QImage RTFEditorScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    const TDemoDocuments documents = DemoDocuments(window);
    DocumentNode(documents, documents.ReportID).TreeViewUI_SelectNode();
    window.QOM_StartMethod(TMethodIdent::CWT_ADCStartMethod, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    TQuarvoMethodForm* editor = QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ADCRTF);
    if (!editor) throw std::runtime_error("the RTF editor did not open");
    if (auto* edit = editor->findChild<QTextEdit*>(QStringLiteral("RTFEdit"))) {
        // The cursor returned by find has the match selected, so setting it shows the words
        // highlighted. Without a match the cursor is null and the editor keeps its own.
        QTextCursor cursor = edit->document()->find(QStringLiteral("cable percussion"));
        if (!cursor.isNull()) edit->setTextCursor(cursor);
    }
    Settle();
    const QImage image = Picture(window);
    // Moving the cursor changes no text, but the flag is cleared all the same so that the document
    // does not count as modified when the editor closes.
    editor->findChild<QTextEdit*>(QStringLiteral("RTFEdit"))->document()->setModified(false);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ADCRTF);
    Settle();
    return image;
}

// Works like the RTF scene but starts the preview method directly. The picture is taken before the
// form closes, and the last Settle lets the closing finish before another scene uses the same main
// window.
QImage DocumentPreviewWindowScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    const TDemoDocuments documents = DemoDocuments(window);
    DocumentNode(documents, documents.PhotoID).TreeViewUI_SelectNode();
    window.QOM_StartMethod(TMethodIdent::CWT_ADCPreview, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    if (!QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ADCPreview))
        throw std::runtime_error("the preview did not open");
    const QImage image = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ADCPreview);
    Settle();
    return image;
}

QImage DocumentBrowseScene(TShotSession&) {
    // The folder removes itself and the file when the function returns, so it has to outlive the
    // modal dialog below.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Water levels.txt"));
    QFile text(file);
    if (!text.open(QIODevice::WriteOnly)) throw std::runtime_error("no text file");
    text.write("Water levels BH 3\n\n02.06.2025  09:15   3.20 m\n02.06.2025  09:35   2.90 m\n03.06.2025  08:00   2.85 m\n");
    // Closing flushes the text to disk before the dialog is given the file name.
    text.close();
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(QStringLiteral("Water levels"));
    item->SetADC_TYPE(QStringLiteral("TXT"));
    return PictureOfModal([&] {
        TDlgBrowseADC dialog;
        // The dialog gets a plain pointer while item keeps the ownership and outlives it.
        dialog.ADCObject = item.get();
        dialog.AFileName = file;
        ExecModal(dialog);
    });
}

QImage DocImportDepthsScene(TShotSession&) {
    auto depths = CreateRoot<TQClass_DocImportDepths>();
    const struct {
        const char* Object;
        const char* File;
        const char* From;
        const char* To;
    } rows[] = {{"BH 1", "/data/projects/2025-harbour/core-photos/BH 1_0.0_2.0.jpg", "0.0", "2.0"},
                {"BH 1", "/data/projects/2025-harbour/core-photos/BH 1_2.0_4.0.jpg", "2.0", "4.0"},
                {"BH 2", "/data/projects/2025-harbour/core-photos/BH 2_0.0_3.0.jpg", "0.0", "3.0"},
                {"BH 1", "/data/projects/2025-harbour/core-photos/BH 1_4.0_6.0.jpg", "4.0", "6.0"}};
    // The collection in depths holds the new items, and the loop only fills them in. The BH 2 row
    // stands between rows of BH 1, so the input is not sorted by object.
    for (const auto& row : rows) {
        auto* item = depths->AddClassToCollection<TQClass_DocImportDepth>();
        item->SetObjectName(QLatin1String(row.Object));
        item->SetFileName(QLatin1String(row.File));
        item->Params().insert(QStringLiteral("DEPTHFROM"), QLatin1String(row.From));
        item->Params().insert(QStringLiteral("DEPTHTO"), QLatin1String(row.To));
    }
    // Declaration order matters here: page is destroyed before its parent host, which then no
    // longer has it as a child to delete, and depths outlives both.
    QWidget host;
    host.resize(720, 380);
    TQFRM_DocImportDepths page(&host);
    page.resize(720, 380);
    page.SetPropertyClassObject(depths.get(), nullptr);
    // Expanding comes after the object is set, since the nodes to expand are made from its items.
    page.DocTree->expandAll();
    host.show();
    Settle();
    return Picture(host);
}

} // namespace quarvo::shots
