// The document import window on the real main window of the editor fixture (three boreholes "BH 1" to "BH 3" of
// "QVBORE" in the project "TST001"), started at the borehole query: files found by name or by a file-name rule,
// stored in the archive and placed in the folder path of each borehole's document tree; the size limit and the
// keeping of present documents; the rules file fetched from a local HTTPS server.
#include "exchange/import/TMethImportDocuments.h"

#include "editors/SystemLibraryOverlay.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/EditorTestSupport.h"
#include "editors/measurement/MesEditorFixture.h"
#include "platform/SysUtils.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlgShowProtokoll.h"
#include "support/LoopbackHttpsServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Description = QStringLiteral("QVDOCDSC");

class ImportDocumentsWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMethImportDocuments*>(&Dialog)) {
                Opened = true;
                if (OnWindow) OnWindow(*Form);
                return int(mrCancel);
            }
            if (auto* Protocol = dynamic_cast<TDlgShowProtokoll*>(&Dialog)) {
                Protocols << Protocol->MemoLines->toPlainText();
                return int(mrOk);
            }
            if (auto* Input = dynamic_cast<TFRM_Dlg_String*>(&Dialog)) return OnInput ? OnInput(*Input) : int(mrCancel);
            if (Dialog.objectName() == QLatin1String("DlgRegisterDocumentTypes")) {
                auto* List = Dialog.findChild<TQuarvoListView*>();
                Offered.clear();
                for (int i = 0; List && i < List->ItemCount(); ++i)
                    Offered << TQuarvoListView::SubItem(List->Item(i), 0);
                for (int i = 0; List && i < List->ItemCount(); ++i)
                    if (TQuarvoListView::SubItem(List->Item(i), 0) == Description)
                        List->Item(i)->SetCheckState(Qt::Checked);
                return int(QDialog::Accepted);
            }
            const QString Text = DialogText(Dialog);
            Shown << Text;
            return Text.contains(QStringLiteral("CoreRegEx.cfg")) ? int(AnswerDownload) : int(mrOk);
        };
    }

    void Write(const QString& AName, int ASize = 10) {
        QFile File(Folder.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(ASize, 'x'));
    }
    // The document set of the borehole, read afresh.
    std::unique_ptr<TQClass_DocumentsOfObject> Documents(int ANumber) {
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        Set->PRJID = EditorProjectID;
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        Set->INVID = Object->INVID_GetLocationINVID();
        Database().DOCUMENTS_ReadDocumentsOfObject(*Set);
        return Set;
    }
    // The window at the borehole query with the extension, the folder, the description registered through the
    // window's register button and the folder path "Photos"; ABody goes on from there.
    void Run(const std::function<void(TMethImportDocuments&)>& ABody) {
        OnWindow = [&](TMethImportDocuments& Form) {
            Form.SetFileType(QStringLiteral("jpg"));
            Form.SetSourceFolder(Folder.path());
            if (Form.DescView->FindItemByDesc(Description) == nullptr) Form.btn_RegisterDocDescr->click();
            ASSERT_TRUE(Form.DescView->FindItemByDesc(Description));
            Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(Description));
            Form.cbx_UserDefinedFields->setChecked(false);
            Form.tbx_Path->setText(QStringLiteral("Photos"));
            ABody(Form);
        };
        Opened = false;
        StartAt(Query(), TMethodIdent::CWT_DocumentImport);
        ASSERT_TRUE(Opened);
    }
    // "CoreRegEx.cfg" in the configuration folder with a suffix rule marked default and a depth rule.
    void WriteRules() {
        QFile::remove(TMethImportDocuments::RegExConfigFileName());
        auto Rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
        auto* Depth = Rules->AddClassToCollection<TQClass_DocumentImportRegExStandard>();
        Depth->SetName(QStringLiteral("Depths"));
        Depth->SetRegEx(QStringLiteral("(?<OBJECTNAME>.+)_(?<DEPTHFROM>[^_]+)_(?<DEPTHTO>[^_]+)"));
        Depth->SetDIRSType(TDIRSType::dirs_Depth);
        auto* Suffix = Rules->AddClassToCollection<TQClass_DocumentImportRegExStandard>();
        Suffix->SetName(QStringLiteral("Suffix"));
        Suffix->SetRegEx(QStringLiteral("(?<OBJECTNAME>.+)_(?<SUFFIX>\\d+)"));
        Suffix->SetDIRSType(TDIRSType::dirs_standard);
        Suffix->SetIsDefault(true);
        Rules->SaveQuarvoClassToFile(TMethImportDocuments::RegExConfigFileName());
    }
    // The database's settings of the type "JPG", which allow the fixture's description only.
    TQClass_DatabaseSettingsDocType* JpgDocumentType() {
        auto* Type = Database()
                         .QDODatabase()
                         ->DatabaseSettings()
                         .DocumentSettings()
                         ->DatabaseSettingsDocTypes()
                         ->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
        Type->SetDocExtension(QStringLiteral("JPG"));
        Type->SetPossibleDescriptors(Description);
        return Type;
    }
    QStringList DocumentNames(int ANumber) {
        QStringList Names;
        auto Set = Documents(ANumber);
        for (int i = 0; i < Set->GetDocumentItems()->Count(); ++i)
            Names << Set->GetDocumentItems()->Item(i)->ADC_NAME();
        Names.sort();
        return Names;
    }

    QTemporaryDir Folder;
    bool Opened = false;
    int AnswerDownload = mrNo;
    QStringList Protocols;
    std::function<void(TMethImportDocuments&)> OnWindow;
    // The one-line input dialog's answer; cancelled without one.
    std::function<int(TFRM_Dlg_String&)> OnInput;
    // The descriptions the register dialog offered last.
    QStringList Offered;
};

// A borehole's key finds its file without regard to case ("bh 1.JPG"), "BH 2.jpeg" is no file of the extension,
// and the borehole without a file gets the no-document line; the document sits in "Photos".
TEST_F(ImportDocumentsWindowTest, AKeyFindsItsFileByNameWithoutRegardToCase) {
    Write(QStringLiteral("bh 1.JPG"));
    Write(QStringLiteral("BH 2.jpeg"));
    Run([&](TMethImportDocuments& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(8324));
        EXPECT_EQ(Form.FFileList.Count(), 1);
        EXPECT_EQ(Form.lbl_FileCount->text(), GetTextFmt(8345, {QStringLiteral("1")}));
        Form.tbx_Path->clear();
        EXPECT_FALSE(Form.ButtonOK->isEnabled()) << "empty folder path";
        Form.tbx_Path->setText(QStringLiteral("Photos"));
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.ButtonOK->click();
    });
    ASSERT_EQ(Protocols.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    const QStringList Lines = Protocols[0].split(QLatin1Char('\n'));
    EXPECT_EQ(Lines.value(0), GetTextColon(8337) + QStringLiteral(" 1"));
    EXPECT_EQ(Lines.value(1), QString());
    EXPECT_TRUE(Lines.value(2).endsWith(QStringLiteral("BH 1(Document)  ----") + GetText(1043))) << Lines.value(2).toStdString();
    EXPECT_TRUE(Lines.value(3).endsWith(GetTextFmt(2956, {QStringLiteral("BH 2")}))) << Lines.value(3).toStdString();
    EXPECT_TRUE(Lines.value(4).contains(QStringLiteral(":--  BH 3  ----")));
    auto Set = Documents(1);
    EXPECT_TRUE(Set->HasDocumentFullPath(QStringLiteral("Photos\\Document")));
    EXPECT_TRUE(Set->HasDocumentFullPath(QStringLiteral("\\photos\\DOCUMENT")));
    EXPECT_FALSE(Set->HasDocumentFullPath(QStringLiteral("Document")));
    EXPECT_TRUE(DocumentNames(2).isEmpty());
}

// The extension comes from the one-line dialog that the box's button or entering the box opens, labelled 4400, at
// the box with its length; OK takes the text, finds its files and remembers it; Cancel changes nothing.
TEST_F(ImportDocumentsWindowTest, TheExtensionBoxAsksForTheExtensionInItsDialog) {
    Write(QStringLiteral("BH 1.png"));
    Write(QStringLiteral("BH 2.jpg"));
    int Asked = 0;
    OnWindow = [&](TMethImportDocuments& Form) {
        Form.SetSourceFolder(Folder.path());
        OnInput = [&](TFRM_Dlg_String& Input) {
            ++Asked;
            EXPECT_EQ(Input.LB1->text(), GetText(4400));
            EXPECT_EQ(Input.EDString->maxLength(), Form.tbx_FileType->maxLength());
            Input.EDString->setText(QStringLiteral("png"));
            return int(mrOk);
        };
        auto* Button = Form.tbx_FileType->findChild<QToolButton*>();
        ASSERT_NE(Button, nullptr) << "the box has its button";
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_EQ(Asked, 1);
        EXPECT_EQ(Form.tbx_FileType->text(), QStringLiteral("png"));
        EXPECT_EQ(Form.FFileList.Count(), 1);
        EXPECT_EQ(UserRegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"),
                                    QStringLiteral("ImportDocumentsFileType"), QString()),
                  QStringLiteral("png"));
        // entering the box by the keyboard asks again; Cancel keeps what there is
        OnInput = [&](TFRM_Dlg_String& Input) {
            ++Asked;
            Input.EDString->setText(QStringLiteral("jpg"));
            return int(mrCancel);
        };
        QFocusEvent Enter(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Form.tbx_FileType, &Enter);
        QCoreApplication::processEvents();
        EXPECT_EQ(Asked, 2);
        EXPECT_EQ(Form.tbx_FileType->text(), QStringLiteral("png"));
        // the focus that comes back to the box asks nothing
        QFocusEvent Back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(Form.tbx_FileType, &Back);
        QCoreApplication::processEvents();
        EXPECT_EQ(Asked, 2);
    };
    StartAt(Query(), TMethodIdent::CWT_DocumentImport);
    ASSERT_TRUE(Opened);
}

// A click on a header of the field list sorts the fields by that column, without regard to case.
TEST_F(ImportDocumentsWindowTest, AClickOnAFieldListHeaderSortsTheFieldsByThatColumn) {
    Run([&](TMethImportDocuments& Form) {
        Form.show();
        QTest::mouseClick(Form.PageButtons->button(1), Qt::LeftButton);
        QCoreApplication::processEvents();
        // on the box, not the middle of the wide control
        QTest::mouseClick(Form.cbx_UserDefinedFields, Qt::LeftButton, {},
                          QPoint(8, Form.cbx_UserDefinedFields->height() / 2));
        ASSERT_TRUE(Form.DestFields->isVisible());
        ASSERT_TRUE(Form.DestFields->isEnabled());
        const auto Column = [&](int AColumn) {
            QStringList Texts;
            for (int i = 0; i < Form.DestFields->ItemCount(); ++i) Texts << Form.DestFields->Item(i)->Texts(AColumn);
            return Texts;
        };
        const auto Sorted = [](QStringList ATexts) {
            std::stable_sort(ATexts.begin(), ATexts.end(),
                             [](const QString& A, const QString& B) { return AnsiCompareText(A, B) < 0; });
            return ATexts;
        };
        ASSERT_GE(Form.DestFields->ItemCount(), 3);
        ASSERT_NE(Column(1), Sorted(Column(1))) << "the fields do not come sorted by their names";
        QHeaderView* Header = Form.DestFields->header();
        for (const int Section : {1, 0}) {
            QTest::mouseClick(Header->viewport(), Qt::LeftButton, {},
                              QPoint(Header->sectionViewportPosition(Section) + 5, 5));
            EXPECT_EQ(Column(Section), Sorted(Column(Section))) << Section;
        }
        Form.hide();
    });
}

// With several documents per object the default rule of the rules file is chosen: the suffix follows the given
// name ("Document_01"); a borehole whose files the rule does not give gets the no-document line.
TEST_F(ImportDocumentsWindowTest, ARuleNamesEachDocumentWithItsSuffix) {
    WriteRules();
    Write(QStringLiteral("BH 1_01.jpg"));
    Write(QStringLiteral("bh 1_02.jpg"));
    Write(QStringLiteral("BH 3_07.jpg"));
    Run([&](TMethImportDocuments& Form) {
        EXPECT_FALSE(Form.ddl_RegExStandards->isEnabled());
        Form.cbx_MultipleFiles->click();
        ASSERT_EQ(Form.ddl_RegExStandards->count(), 1) << "only the suffix rule";
        EXPECT_EQ(Form.ddl_RegExStandards->currentText(), QStringLiteral("Suffix"));
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.ButtonOK->click();
    });
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(DocumentNames(1), (QStringList{QStringLiteral("Document_01"), QStringLiteral("Document_02")}));
    EXPECT_TRUE(DocumentNames(2).isEmpty());
    EXPECT_EQ(DocumentNames(3), QStringList{QStringLiteral("Document_07")});
    ASSERT_EQ(Protocols.size(), 1);
    EXPECT_TRUE(Protocols[0].startsWith(GetTextColon(8337) + QStringLiteral(" 3\n\n")));
    EXPECT_TRUE(Protocols[0].contains(GetTextFmt(2956, {QStringLiteral("BH 2")})));
}

// A second import of the same name: kept without overwriting (3539); with overwriting a file above the type's
// limit leaves the stored document as it was and counts one violation; one within the limit replaces it.
TEST_F(ImportDocumentsWindowTest, APresentDocumentIsKeptOrReplacedWithinTheSizeLimit) {
    Write(QStringLiteral("BH 1.jpg"), 100);
    Run([&](TMethImportDocuments& Form) { Form.ButtonOK->click(); });
    ASSERT_EQ(Documents(1)->GetDocumentItems()->Count(), 1);
    const int FirstID = Documents(1)->GetDocumentItems()->Item(0)->ADC_ID();

    JpgDocumentType()->SetMaxDBSize(1);
    Write(QStringLiteral("BH 1.jpg"), 2000);
    struct Case {
        bool Overwrite;
        QString Summary;
        QString Line;
    };
    const Case Cases[] = {
        {false, GetTextColon(8339) + QStringLiteral(" 1"), GetTextFmt(3539, {QStringLiteral("Document")})},
        {true, GetTextColon(8340) + QStringLiteral(" 1"), GetTextFmt(8329, {FormatByteSize(1024)})},
    };
    for (const Case& C : Cases) {
        Protocols.clear();
        Run([&](TMethImportDocuments& Form) {
            ASSERT_TRUE(Form.cbx_Overwrite->isEnabled());
            Form.cbx_Overwrite->setChecked(C.Overwrite);
            Form.ButtonOK->click();
        });
        ASSERT_EQ(Protocols.size(), 1);
        EXPECT_EQ(Protocols[0].split(QLatin1Char('\n')).value(0), C.Summary);
        EXPECT_TRUE(Protocols[0].contains(C.Line)) << Protocols[0].toStdString();
        auto Set = Documents(1);
        ASSERT_EQ(Set->GetDocumentItems()->Count(), 1);
        EXPECT_EQ(Set->GetDocumentItems()->Item(0)->ADC_ID(), FirstID);
        EXPECT_EQ(Set->GetDocumentItems()->Item(0)->ADC_SIZE(), 100);
    }

    Write(QStringLiteral("BH 1.jpg"), 500);
    Protocols.clear();
    Run([&](TMethImportDocuments& Form) {
        Form.cbx_Overwrite->setChecked(true);
        Form.ButtonOK->click();
    });
    ASSERT_EQ(Protocols.size(), 1);
    EXPECT_TRUE(Protocols[0].startsWith(GetTextColon(8337) + QStringLiteral(" 1\n") + GetTextColon(8338) +
                                        QStringLiteral(" 1\n")))
        << Protocols[0].toStdString();
    EXPECT_TRUE(Protocols[0].contains(GetText(1043) + QLatin1Char(' ') + GetText(8326)));
    auto Set = Documents(1);
    ASSERT_EQ(Set->GetDocumentItems()->Count(), 1);
    EXPECT_EQ(Set->GetDocumentItems()->Item(0)->ADC_SIZE(), 500);
    EXPECT_TRUE(Set->HasDocumentFullPath(QStringLiteral("Photos\\Document"))) << "the replacement keeps the place";
}

// Without "CoreRegEx.cfg", switching several documents on asks 5560; No leaves no rule and OK off, Yes fetches the
// file from the update server and selects its default rule.
TEST_F(ImportDocumentsWindowTest, AMissingRulesFileIsDownloadedFromTheUpdateServer) {
    WriteRules();
    QFile Saved(TMethImportDocuments::RegExConfigFileName());
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    const QByteArray Rules = Saved.readAll();
    Saved.close();
    QFile::remove(TMethImportDocuments::RegExConfigFileName());
    QTemporaryDir ServerFolder;
    TLoopbackHttpsServer Server(ServerFolder.path());
    Server.Files[QStringLiteral("/quarvo/CoreRegEx.cfg")] = Rules;
    ASSERT_TRUE(Server.Start());
    const QString SavedServer = QuarvoConfig->GetConfigSystem()->UpdateServer;
    QuarvoConfig->GetConfigSystem()->UpdateServer = Server.Address();
    const auto Restore = qScopeGuard([&] { QuarvoConfig->GetConfigSystem()->UpdateServer = SavedServer; });
    Write(QStringLiteral("BH 1_01.jpg"));
    Run([&](TMethImportDocuments& Form) {
        AnswerDownload = mrNo;
        Form.cbx_MultipleFiles->click();
        EXPECT_EQ(Form.ddl_RegExStandards->count(), 0);
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        Form.cbx_MultipleFiles->click();
        AnswerDownload = mrYes;
        Form.cbx_MultipleFiles->click();
        EXPECT_EQ(Form.ddl_RegExStandards->currentText(), QStringLiteral("Suffix"));
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
    });
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("CoreRegEx.cfg")));
    EXPECT_EQ(Server.Requests, QStringList{QStringLiteral("/quarvo/CoreRegEx.cfg")});
    EXPECT_TRUE(QFile::exists(TMethImportDocuments::RegExConfigFileName()));
}

// A type the database cannot store in the archive shows 8328 and keeps OK off until a storable one is typed.
TEST_F(ImportDocumentsWindowTest, ATypeTheDatabaseCannotStoreShowsItsErrorAndKeepsOKOff) {
    Write(QStringLiteral("BH 1.jpg"));
    Write(QStringLiteral("BH 1.shp"));
    Run([&](TMethImportDocuments& Form) {
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.SetFileType(QStringLiteral("shp"));
        EXPECT_EQ(Form.lbl_FileTypeError->text(), GetText(8328));
        EXPECT_TRUE(Form.lbl_FileTypeError->isVisibleTo(&Form));
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        Form.SetFileType(QStringLiteral("jpg"));
        EXPECT_FALSE(Form.lbl_FileTypeError->isVisibleTo(&Form));
    });
}

// A description that is no object type of the database (gone since the list was filled) is refused at OK with 2849,
// before anything is stored.
TEST_F(ImportDocumentsWindowTest, ADescriptionThatIsNoObjectTypeIsRefusedAtOK) {
    Write(QStringLiteral("BH 1.jpg"));
    Run([&](TMethImportDocuments& Form) {
        Form.DescView->AddDescItem(QStringLiteral("Gone"), QStringLiteral("QVGONE"), nullptr);
        Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(QStringLiteral("QVGONE")));
        ASSERT_TRUE(Form.ButtonOK->isEnabled());
        Form.ButtonOK->click();
    });
    EXPECT_TRUE(Shown.join(QLatin1Char('/')).contains(GetText(2849).simplified())) << Shown.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(Protocols.isEmpty());
    EXPECT_TRUE(DocumentNames(1).isEmpty());
}

// A core-photo rule stores the depths of the file name; a top that is no number leaves the top field empty
// instead of storing 0, and a comma is a decimal separator. Read back by the sqlite3 shell.
TEST_F(ImportDocumentsWindowTest, ACorePhotoWithoutATopNumberIsStoredWithoutATop) {
    ASSERT_TRUE(ShowRegisterDocumentTypesDialog(Database(), nullptr));
    auto Rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    auto* Depth = Rules->AddClassToCollection<TQClass_DocumentImportRegExStandard>();
    Depth->SetName(QStringLiteral("Depths"));
    Depth->SetRegEx(QStringLiteral("(?<OBJECTNAME>.+)_(?<DEPTHFROM>[^_]+)_(?<DEPTHTO>[^_]+)"));
    Depth->SetDIRSType(TDIRSType::dirs_Depth);
    Write(QStringLiteral("BH 1_top_3.5.jpg"));
    Write(QStringLiteral("BH 2_1,5_3.jpg"));
    TDocumentImportJob Job;
    Job.DocumentName = QStringLiteral("Core");
    Job.Extension = QStringLiteral("jpg");
    Job.FolderPath = QStringLiteral("Photos");
    Job.Description = Description;
    for (const QString& Name : {QStringLiteral("BH 1_top_3.5.jpg"), QStringLiteral("BH 2_1,5_3.jpg")})
        Job.Files.Add(Folder.filePath(Name));
    Job.Options = DocImportOption_StoreInDB | DocImportOption_Depth | DocImportOption_MultipleFiles;
    Job.Rule = Depth;
    TStringList Protocol;
    TQClass_QQQuery* Executed = Query().ExecutedObjectQueryNeeded();
    ASSERT_NE(Executed, nullptr);
    ImportDocumentsOfQuery(Database(), *Executed, true, Job, Protocol);
    QProcess Shell;
    Shell.start(QStringLiteral("sqlite3"),
                {FTempFolder.path() + QStringLiteral("/Site.db"),
                 QStringLiteral("SELECT IFNULL(DEPTHTOP, '-') || ':' || DEPTHBOT FROM QUARVO_ADC_QVDOCDS ORDER BY ADC_ID")});
    ASSERT_TRUE(Shell.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(Shell.readAllStandardOutput() + Shell.readAllStandardError()).trimmed(),
              QStringLiteral("-:3.5\n1.5:3.0"))
        << Protocol.Text().toStdString();
}

// A library with a second document description "QVDOCPHO" and the object type "QVPILE", whose general data have the
// field PILETYPE that the boreholes lack.
class ImportDocumentsMoreTypesTest : public ImportDocumentsWindowTest {
protected:
    QString SystemLibrarySources() override {
        WriteSystemLibrarySources(FSources.path(), {SystemLibraryOverlayFolder(QStringLiteral("docimports"))});
        GenerateSystemLibrary(FSources.path(), SyslibFolder);
        return FSources.path();
    }
    // The field names of the object type's general-data table, from the third field on.
    QStringList GeneralDataFields(const QString& AObjectType) {
        TQuarvoListView List;
        TLTO_TabSet Tables;
        Tables.Include(1);
        Database().ObjectTypeDefinitions()->ListViewUI_GetFieldNamesExt(*List.ListViewHandler(), AObjectType, Tables,
                                                                       {}, 2);
        QStringList Names;
        for (int i = 0; i < List.ItemCount(); ++i) Names << TQuarvoListView::SubItem(List.Item(i), 0);
        Names.sort();
        return Names;
    }
    QTemporaryDir FSources;
};

// With the piles registered next to the boreholes, the field list at the borehole query holds the general-data
// fields of the boreholes only.
TEST_F(ImportDocumentsMoreTypesTest, TheFieldListHoldsTheFieldsOfTheQuerysObjectType) {
    Database().OBJECT_PrepareLinkedObjectTypes(QStringLiteral("QVPILE"), nullptr, QString(), {}, nullptr, nullptr);
    ASSERT_TRUE(GeneralDataFields(QStringLiteral("QVPILE")).contains(QStringLiteral("PILETYPE")));
    const QStringList Own = GeneralDataFields(QStringLiteral("QVBORE"));
    ASSERT_FALSE(Own.isEmpty());
    OnWindow = [&](TMethImportDocuments& Form) {
        QStringList Listed;
        for (int i = 0; i < Form.DestFields->ItemCount(); ++i)
            Listed << TQuarvoListView::SubItem(Form.DestFields->Item(i), 0);
        Listed.sort();
        EXPECT_EQ(Listed, Own);
    };
    StartAt(Query(), TMethodIdent::CWT_DocumentImport);
    ASSERT_TRUE(Opened);
}

// Without core photos the register button offers every description the database lacks, also beyond those the
// document type allows; with core photos only the core-photo descriptions.
TEST_F(ImportDocumentsMoreTypesTest, TheRegisterButtonNarrowsItsOfferOnlyForCorePhotos) {
    JpgDocumentType();
    Write(QStringLiteral("BH 1.jpg"));
    Run([&](TMethImportDocuments& Form) {
        QStringList All;
        const TQClass_ObjectTypes& Kinds = *QuarvoObjectTypeDefinitions->ObjectTypes();
        for (int i = 0; i < Kinds.Count(); ++i)
            if (const TQClass_ObjectType* Kind = Kinds.ObjectType(i);
                Kind && Kind->IsDocumentDescription() &&
                !Database().ObjectTypeDefinitions()->FindObjectType(Kind->Descriptor(), false))
                All << Kind->Descriptor();
        ASSERT_FALSE(All.isEmpty());
        Form.btn_RegisterDocDescr->click();
        Offered.sort();
        All.sort();
        EXPECT_EQ(Offered, All);
        Form.cbx_MultipleFiles->setChecked(true);
        Form.cbx_depth->setChecked(true);
        Form.btn_RegisterDocDescr->click();
        for (const QString& Offer : Offered)
            EXPECT_TRUE(QStringList({"AD_DEPTH", "ED_DEPTH", "DOC_DEPT"}).contains(Offer)) << Offer.toStdString();
    });
}

// At the filter query of the measurement editor fixture the documents go to the measuring points: the key is the
// point's display name (found without regard to case) and the mapping field is not offered.
class ImportDocumentsAtMesPointsTest : public MesEditorFixture {
protected:
    void SetUp() override {
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        AddFilterWell();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        MesEditorFixture::TearDown();
    }
};

TEST_F(ImportDocumentsAtMesPointsTest, AMeasuringPointGetsTheFileOfItsName) {
    QTemporaryDir Folder;
    // the display name of the point as the query shows it
    const QString Key = FilterNode(0).GetUserClassName();
    ASSERT_TRUE(Key.contains(QStringLiteral("F1"))) << Key.toStdString();
    for (const QString& Name : {Key.toLower() + QStringLiteral(".JPG"), QStringLiteral("F9.jpg")}) {
        QFile File(Folder.filePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("jpg");
    }
    bool Opened = false;
    QStringList Protocols;
    ExecModalHandler = [&](QDialog& Dialog) -> int {
        if (auto* Form = dynamic_cast<TMethImportDocuments*>(&Dialog)) {
            Opened = true;
            EXPECT_FALSE(Form->FIsTargetObject);
            EXPECT_EQ(Form->lbl_MappingHelp->text(), GetText(8746));
            EXPECT_EQ(Form->cbx_MultipleFiles->text(), GetText(8732));
            EXPECT_FALSE(Form->cbx_UserDefinedFields->isEnabled());
            EXPECT_FALSE(Form->cbx_UserDefinedFields->isChecked());
            Form->SetFileType(QStringLiteral("jpg"));
            Form->SetSourceFolder(Folder.path());
            if (!Form->DescView->FindItemByDesc(Description)) Form->btn_RegisterDocDescr->click();
            Form->DescView->SetCurrentNode(Form->DescView->FindItemByDesc(Description));
            Form->tbx_Path->setText(QStringLiteral("Photos"));
            EXPECT_TRUE(Form->ButtonOK->isEnabled());
            Form->ButtonOK->click();
            return int(mrCancel);
        }
        if (auto* Protocol = dynamic_cast<TDlgShowProtokoll*>(&Dialog)) {
            Protocols << Protocol->MemoLines->toPlainText();
            return int(mrOk);
        }
        if (Dialog.objectName() == QLatin1String("DlgRegisterDocumentTypes")) {
            auto* List = Dialog.findChild<TQuarvoListView*>();
            for (int i = 0; List && i < List->ItemCount(); ++i)
                if (TQuarvoListView::SubItem(List->Item(i), 0) == Description)
                    List->Item(i)->SetCheckState(Qt::Checked);
            return int(QDialog::Accepted);
        }
        Shown << DialogText(Dialog);
        return int(mrOk);
    };
    StartAt(*FilterQuery, TMethodIdent::CWT_DocumentImport);
    ASSERT_TRUE(Opened);
    ASSERT_EQ(Protocols.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Protocols[0].startsWith(GetTextColon(8337) + QStringLiteral(" 1"))) << Protocols[0].toStdString();
    for (int i = 0; i < 2; ++i) {
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->LinkType = TADC_TreeEntryType::AdcTet_InvId;
        Set->PRJID = EditorProjectID;
        Set->INVID = Filters[i];
        Database().DOCUMENTS_ReadDocumentsOfObject(*Set);
        EXPECT_EQ(Set->HasDocumentFullPath(QStringLiteral("Photos\\Document")), i == 0) << i;
    }
}

} // namespace
