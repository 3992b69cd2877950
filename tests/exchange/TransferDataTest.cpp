// "Transfer data" in "Publish and export" of the running program (the editor fixture, BH 1 to BH 3 in the project
// "Test site"): the archives written into the chosen folder, read back with python3's zipfile and 7zz; the packed
// database opened again through the database layer.
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_Graphic.h"
#include "editors/EditorTestSupport.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "exchange/publications/TQFRM_PublicationMethodSendData.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/PropertiesDialogRunner.h"
#include "support/WindowStacking.h"
#include "tables/TQClass_Table.h"

#include "base/QuarvoTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The entries of the archive as python3's zipfile lists them ("name" per line).
QStringList ZipEntries(const QString& AArchive) {
    // The list keeps the order of the entries in the archive. If python3 cannot read the file,
    // nothing reaches standard output and the caller gets an empty list, which fails its
    // comparison.
    QProcess process;
    process.start(QStringLiteral("python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                   AArchive});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Unpacks the archive with python3's zipfile into the folder.
bool Unzip(const QString& AArchive, const QString& AFolder) {
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-e"),
                                               AArchive, AFolder});
    // The exit code has a meaning only once the process has ended, so the wait comes first; a
    // timeout counts as a failure.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// What a packed project database holds: "project name: object count" per project.
QStringList PackedProjects(const QString& AFile) {
    // A database object of its own, apart from the fixture's, so the counts come from the packed
    // file and not from data already loaded.
    auto database = CreateRoot<TQClass_Database>();
    // The physical link is created first; the connection and its settings are reached through it
    // afterwards.
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Packed"));
    database->Connection().SetShowQDOCursor(false);
    database->Connection().DatabaseSettings().SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                                                  TQDODatabase::QDO_SQLiteConnectionString(AFile));
    // The text takes the place of the project list, so a failed comparison shows that opening was
    // the problem and not an empty database.
    if (!database->INIT_OpenPhysicalLink(QString(), QString(), true)) return {QStringLiteral("not opened")};
    QStringList projects;
    for (int i = 0; i < database->ProjectList()->Count(); ++i) {
        const TQClass_ProjectParams* params = database->ProjectList()->Project(i);
        auto objects = CreateRoot<TQClass_Table>();
        // Fills the table with one record per object of the project, so its record count is the
        // object count.
        database->PROJECT_GetLocationList(params->PrjID(), *objects);
        projects << params->PrjName() + QStringLiteral(": ") + QString::number(objects->RecordCount());
    }
    // Closed before returning, because the callers keep the file in a temporary folder that is
    // removed when their test ends.
    database->QuarvoClose();
    return projects;
}

// Finds the first child frame whose dynamic type is T, or null. The search lists plain QFrame
// children and casts them with dynamic_cast, so T needs no Qt meta-object of its own.
template <class T> T* FindFrame(QWidget& AWidget) {
    for (QFrame* child : AWidget.findChildren<QFrame*>())
        if (auto* frame = dynamic_cast<T*>(child)) return frame;
    return nullptr;
}

// A test passes a node and a driving function to RunWindow, which opens the window and calls the
// function with the form and the method's page. Out starts empty for each test, so comparing
// Files() with a full list also catches leftovers such as an unpacked database.
class TransferDataTest : public EditorTest {
protected:
    // Starts "Publish and export" at the node, selects "Transfer data" and hands its page to ADrive; every other
    // window is recorded as "caption|text" and answered by Answer (cancelled when it gives -1).
    void RunWindow(TQOM_Elementar& ANode, const std::function<void(TMeth_Publication&, TQFRM_PublicationMethodSendData&)>& ADrive) {
        // Called for the modal dialogs the program opens. A message or folder dialog raised while
        // ADrive is running enters this same handler again and takes the branch for other windows.
        ExecModalHandler = [&](QDialog& D) {
            auto* form = dynamic_cast<TMeth_Publication*>(&D);
            if (!form) {
                // An answer of 0 or more becomes the dialog's result and leaves no record. With a
                // negative answer, or with no Answer set, the window is recorded and confirmed
                // with OK.
                if (Answer) {
                    if (const int answer = Answer(D); answer >= 0) return answer;
                }
                Messages << MessageRecord(D);
                return int(mrOk);
            }
            // The handler stands in for the modal loop, so the form has to be shown here and its
            // pending events delivered before its list is searched.
            form->show();
            QCoreApplication::processEvents();
            TQuarvoTreeNode* item = form->MethodListView->FindItemByCaption(GetText(10441), false);
            // EXPECT with an if in place of ASSERT: a fatal assertion returns without a value,
            // which does not compile in a lambda that returns int.
            EXPECT_NE(item, nullptr);
            if (item) {
                form->MethodListView->SetCurrentNode(item);
                // The page belongs to the selected method, so the selection's events are handled
                // before the frame is looked up.
                QCoreApplication::processEvents();
                auto* frame = FindFrame<TQFRM_PublicationMethodSendData>(*form);
                EXPECT_NE(frame, nullptr);
                if (frame) ADrive(*form, *frame);
            }
            // Whatever ADrive did, the form closes with Cancel; a run has to be started inside
            // ADrive.
            form->hide();
            return int(mrCancel);
        };
        // The start call below does not receive the node, so the tree selection is what tells it
        // where to work.
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
        // The handler refers to this call's parameters and must not outlive it.
        ExecModalHandler = nullptr;
    }
    // The page's own method object, not a copy: fields set through it are the ones the run uses.
    static TQClass_PublicationMethodSendData& Method(TQFRM_PublicationMethodSendData& AFrame) {
        return *AFrame.Method();
    }
    // The folder as target, then Execute.
    void Send(TMeth_Publication& AForm, TQFRM_PublicationMethodSendData& AFrame) {
        // The folder name carries a closing slash, the form the folder dialog also leaves in this
        // field.
        Method(AFrame).FFolderName = Out.path() + QLatin1Char('/');
        // The field was set past the controls, so the page is filled again from the method before
        // the button is pressed.
        AFrame.SetupEdits();
        AForm.Btn_Ok->click();
        QCoreApplication::processEvents();
    }
    QStringList Files() const { return QDir(Out.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir Out;
    // Records of the windows not handled by Answer, in the order they appeared.
    QStringList Messages;
    // Optional; without it, windows other than the form are recorded. It is set before RunWindow,
    // because dialogs appear while that call is running.
    std::function<int(QDialog&)> Answer;
};

TEST_F(TransferDataTest, AnObjectNodeSendsADatabaseWithOneProjectHoldingThatObject) {
    const QString caption = Borehole(2).GetUserClassName();
    RunWindow(Borehole(2), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        EXPECT_EQ(Method(frame).FDataSendMode, TSendDataMode::tsdm_Location);
        EXPECT_EQ(frame.lbl_help->text(), GetTextFmt(5462, {GetText(5460)}));
        EXPECT_FALSE(frame.cbx_layout->isEnabled()) << "no graphics window";
        Send(form, frame);
    });
    const QString archive = caption + QStringLiteral(".ZIP");
    // Comparing the whole folder shows that the archive is there and that the unpacked .sqlite
    // file was removed after packing.
    EXPECT_EQ(Files(), QStringList() << archive) << "the database file itself is gone";
    EXPECT_EQ(Messages, QStringList() << GetText(5855) + QLatin1Char('|') + GetText(10426));
    EXPECT_EQ(ZipEntries(Out.filePath(archive)), QStringList() << caption + QStringLiteral(".sqlite"));
    QTemporaryDir unpacked;
    ASSERT_TRUE(Unzip(Out.filePath(archive), unpacked.path()));
    // The packed project is named after the object's caption, not after its source project "Test
    // site", and holds that single object.
    EXPECT_EQ(PackedProjects(unpacked.filePath(caption + QStringLiteral(".sqlite"))),
              QStringList() << caption + QStringLiteral(": 1"));
}

TEST_F(TransferDataTest, AQueryNodeSendsAllItsObjectsAndReplacesAnEarlierArchive) {
    const QString caption = Query().GetUserClassName();
    const QString archive = Out.filePath(ValidFileName(caption) + QStringLiteral(".ZIP"));
    {
        // The block ends before the run, so the file is closed and its content is on disk when the
        // export meets it.
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    RunWindow(Query(), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        EXPECT_EQ(Method(frame).FDataSendMode, TSendDataMode::tsdm_Query);
        Send(form, frame);
    });
    EXPECT_EQ(Files(), QStringList() << ValidFileName(caption) + QStringLiteral(".ZIP"));
    QTemporaryDir unpacked;
    // The earlier file held just the text "old", which is no archive; unpacking succeeds only if
    // it was replaced.
    ASSERT_TRUE(Unzip(archive, unpacked.path()));
    // File names pass through ValidFileName, while the project inside keeps the caption unchanged.
    EXPECT_EQ(PackedProjects(unpacked.filePath(ValidFileName(caption) + QStringLiteral(".sqlite"))),
              QStringList() << caption + QStringLiteral(": 3"));
}

TEST_F(TransferDataTest, AProjectNodeSendsTheProject) {
    RunWindow(Project(), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        EXPECT_EQ(Method(frame).FDataSendMode, TSendDataMode::tsdm_Project);
        Send(form, frame);
    });
    const QString name = ValidFileName(Project().GetUserClassName());
    ASSERT_EQ(Files(), QStringList() << name + QStringLiteral(".ZIP"));
    QTemporaryDir unpacked;
    ASSERT_TRUE(Unzip(Out.filePath(name + QStringLiteral(".ZIP")), unpacked.path()));
    // Sent as a project, the data keeps its own project name with all three boreholes; object and
    // query nodes give a project named after their caption.
    EXPECT_EQ(PackedProjects(unpacked.filePath(name + QStringLiteral(".sqlite"))),
              QStringList{QStringLiteral("Test site: 3")});
}

TEST_F(TransferDataTest, AClosedDatabaseNodeSendsItsFile) {
    // Closing first is what this case is about: the mode must work without an open database.
    Site().Close();
    ASSERT_FALSE(Site().DatabaseIsOpen());
    RunWindow(Site(), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        EXPECT_EQ(Method(frame).FDataSendMode, TSendDataMode::tsdm_Database);
        Send(form, frame);
    });
    // The database file is packed under its own name, Site.db, whereas the copies made for
    // objects, queries and projects end in .sqlite.
    EXPECT_EQ(ZipEntries(Out.filePath(QStringLiteral("Site.ZIP"))), QStringList{QStringLiteral("Site.db")});
}

TEST_F(TransferDataTest, ACaptionWithColonAndSlashGivesUnderscoresInTheArchiveName) {
    AddBorehole(QStringLiteral("a:b/c"));
    // The tree gets a node for the new borehole only through the refresh. Its id is 4, following
    // BH 1 to BH 3.
    Query().Refresh(true, false);
    TQOMDB_Object* node = Query().GetLocationNode(EditorProjectID, 4);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->GetUserClassName(), QStringLiteral("a:b/c"));
    RunWindow(*node, [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) { Send(form, frame); });
    // Colon and slash each become one underscore, so a:b/c gives a_b_c for the archive and for the
    // database in it.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("a_b_c.ZIP")});
    EXPECT_EQ(ZipEntries(Out.filePath(QStringLiteral("a_b_c.ZIP"))), QStringList{QStringLiteral("a_b_c.sqlite")});
}

TEST_F(TransferDataTest, AFailingCopyLeavesNoDatabaseFileAndRaisesWithTheTransferLine) {
    // the object of the node is gone from the database when the copy loads it
    auto writer = CreateRoot<TQClass_DBData_Object>();
    // The node is fetched before the deletion, which goes straight to the database and leaves the
    // tree as it was.
    TQOMDB_Object& node = Borehole(3);
    writer->OBJECT_Delete(Database(), EditorProjectID, 3, {});
    QString error;
    RunWindow(node, [&](TMeth_Publication&, TQFRM_PublicationMethodSendData& frame) {
        Method(frame).FFolderName = Out.path() + QLatin1Char('/');
        bool allowed = false;
        // Clicking the button is avoided here: the check and Execute are called directly, so the
        // exception arrives in the catch below.
        frame.BeforeExecute(allowed);
        ASSERT_TRUE(allowed);
        try {
            Method(frame).Execute();
        } catch (const std::exception& E) {
            error = QString::fromUtf8(E.what());
        }
    });
    EXPECT_TRUE(error.contains(GetText(6030))) << error.toStdString();
    // Neither a half-filled database nor an archive may stay behind after the error.
    EXPECT_EQ(Files(), QStringList{});
}

TEST_F(TransferDataTest, ACancelDuringTheQueryCopyLeavesNoArchiveAndNoDatabaseFile) {
    RunWindow(Query(), [&](TMeth_Publication&, TQFRM_PublicationMethodSendData& frame) {
        TQClass_PublicationMethodSendData& method = Method(frame);
        method.FFolderName = Out.path() + QLatin1Char('/');
        // the first step combines the data, the second is the first object of the query: cancelled there
        int steps = 0;
        // Setting the flag inside the event for step 2 lets the copy notice it before the next
        // object; a further object would raise the counter above 2.
        method.FExportProgressEvent = [&](int, int, const QString&) {
            if (++steps == 2) method.SetCancel(true);
        };
        // An empty file name is how GetFile reports a cancelled run; no exception is raised.
        EXPECT_EQ(method.GetFile(), QString());
        EXPECT_EQ(steps, 2) << "no object is started after the cancel";
    });
    EXPECT_EQ(Files(), QStringList{});
}

TEST_F(TransferDataTest, TheChecksBeforeARunRefuseAMissingFolderAndQueriesOfNoneOrTooManyObjects) {
    RunWindow(Query(), [&](TMeth_Publication&, TQFRM_PublicationMethodSendData& frame) {
        TQClass_PublicationMethodSendData& method = Method(frame);
        // Starts as true so that the refusal must come from BeforeExecute. No folder has been set
        // yet, which is the first reason to refuse.
        bool allowed = true;
        frame.BeforeExecute(allowed);
        EXPECT_FALSE(allowed);
        EXPECT_TRUE(method.FCancel);
        // Takes the message out of the list as well as comparing it.
        EXPECT_EQ(Messages.takeFirst(), GetText(5950) + QLatin1Char('|') + GetText(10450));

        method.FFolderName = Out.path() + QLatin1Char('/');
        // The checks look at the size of the result list, so the limits can be tried with blank
        // result objects in place of thousands of boreholes.
        TQClass_QQResultObjects* results = method.QOMClass->ExecutedObjectQueryNeeded()->QueryResult()->Objects();
        results->Clear();
        struct {
            int Count;
            bool Allowed;
            QString Message;
        } const rows[] = {
            {0, false, GetText(5950) + QLatin1Char('|') + GetText(5480)},
            {9998, true, QString()},
            {9999, false, GetText(5950) + QLatin1Char('|') + GetTextFmt(8352, {QStringLiteral("9999")})},
        };
        // The rows must stay in ascending order, since the loop only adds: 0, then 9998 new
        // objects, then one more for 9999. The last accepted count is therefore 9998.
        for (const auto& row : rows) {
            while (results->Count() < row.Count) results->AddClassToCollection<TQClass_QQResultObject>();
            Messages.clear();
            frame.BeforeExecute(allowed);
            EXPECT_EQ(allowed, row.Allowed) << row.Count;
            // The flag is still set from the refused row with 0 objects, so the row with 9998 also
            // shows that BeforeExecute resets it.
            EXPECT_EQ(method.FCancel, !row.Allowed) << row.Count;
            EXPECT_EQ(Messages.join(QLatin1Char('\n')), row.Message) << row.Count;
        }
        // Removes the blank objects before the window closes and the tree goes on using this
        // result.
        results->Clear();
    });
}

TEST_F(TransferDataTest, TheFolderIsChosenByAPressOnItsLabelAndTheConfigurationArchiveListsTheSystemFolders) {
    // Plays the user in the folder dialog by choosing Out; -1 for other windows leaves them to the
    // recording.
    Answer = [this](QDialog& D) {
        auto* dialog = qobject_cast<QFileDialog*>(&D);
        if (!dialog) return -1;
        dialog->setDirectory(Out.path());
        dialog->selectFile(Out.path());
        return int(QDialog::Accepted);
    };
    RunWindow(Borehole(1), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The press alone is sent, without a release: the label opens the dialog on the press. The
        // dialog is answered before sendEvent returns.
        QCoreApplication::sendEvent(frame.lbl_FolderName, &press);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link and the two spellings could differ.
        EXPECT_EQ(QDir(Method(frame).FFolderName).canonicalPath(), QDir(Out.path()).canonicalPath());
        EXPECT_TRUE(Method(frame).FFolderName.endsWith(QLatin1Char('/')));
        EXPECT_FALSE(frame.btn_OpenFolder->isHidden());
        frame.cbx_config->click();
        EXPECT_TRUE(Method(frame).FIncludeConfig);
        form.Btn_Ok->click();
        QCoreApplication::processEvents();
    });
    // The configuration goes into an archive of its own, named by text 2712 and not after the
    // node.
    const QString config = Out.filePath(GetText(2712) + QStringLiteral(".ZIP"));
    ASSERT_TRUE(QFile::exists(config)) << Files().join(QLatin1Char(',')).toStdString();
    QProcess process;
    // The -slt listing prints a "Path = " line per entry, which the checks below search for.
    process.start(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), config});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString listing = QString::fromUtf8(process.readAllStandardOutput());
    for (const char* folder : {"Path = SYSLIB/", "Path = CONFIG/"})
        EXPECT_TRUE(listing.contains(QLatin1String(folder))) << folder;
}

// The folder dialog of "Transfer data" belongs to "Publish and export", which stays above the main window while it
// is open. The windows are shown and made active as the platform does with a modal window.
TEST_F(TransferDataTest, PublishAndExportStaysAboveTheMainWindowWhileTheFolderDialogIsOpen) {
    // Null until the window is being driven, and null again once the form is destroyed, so the
    // handler never uses a form that is gone.
    QPointer<TMeth_Publication> publication;
    int asked = 0;
    Answer = [&](QDialog& D) {
        auto* dialog = qobject_cast<QFileDialog*>(&D);
        if (!dialog || !publication) return -1;
        ++asked;
        EXPECT_TRUE(ShowActive(*dialog));
        EXPECT_TRUE(KeptAbove(*dialog, *publication, *publication, *Window));
        dialog->hide();
        return int(QDialog::Rejected);
    };
    RunWindow(Borehole(1), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        publication = &form;
        EXPECT_TRUE(ShowActive(form));
        // The click returns after the folder dialog has been answered, so the stacking checks in
        // Answer run inside this call.
        QTest::mouseClick(frame.lbl_FolderName, Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
    });
    // Without this count the test would pass even if the dialog never opened and its checks never
    // ran.
    EXPECT_EQ(asked, 1);
}

TEST_F(TransferDataTest, TheShownLayoutCanBeSentAndLoadsAsAGraphic) {
    // The layout box is enabled only with a graphics window open, so one is started at the
    // borehole first; the object test above shows it disabled without one.
    StartGraphicsAt(Borehole(1));
    QString printName;
    RunWindow(Borehole(1), [&](TMeth_Publication& form, TQFRM_PublicationMethodSendData& frame) {
        ASSERT_TRUE(frame.cbx_layout->isEnabled());
        auto* graphic = dynamic_cast<TQClass_Graphic*>(Method(frame).GGrafik()->GraphicData.get());
        ASSERT_NE(graphic, nullptr);
        // Taken from the graphic while the window is open, since the archive and its layout file
        // are named after it and not after the borehole.
        printName = graphic->GetPrintFileName();
        frame.cbx_layout->click();
        EXPECT_TRUE(Method(frame).FIncludeLayout);
        Send(form, frame);
    });
    const QString archive = Out.filePath(printName + QStringLiteral(".ZIP"));
    // The layout has an archive to itself, with the .QLO file as its single entry.
    ASSERT_EQ(ZipEntries(archive), QStringList() << printName + QStringLiteral(".QLO"));
    QTemporaryDir unpacked;
    ASSERT_TRUE(Unzip(archive, unpacked.path()));
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(unpacked.filePath(printName + QStringLiteral(".QLO")));
    // Loading alone could leave an empty graphic; a count above 0 shows that the layout's content
    // came through.
    EXPECT_GT(graphic->Count(), 0);
}

} // namespace
} // namespace quarvo::test
