// The add-document dialog's link questions (a link outside the database's folder, files of one name with several
// extensions) on the editor fixture's SQLite database; its description record in step 2 and the one unit of its
// writes on each database system.
#include "archive/DocumentManagerTestSupport.h"

#include "archive/TDlgAddADC.h"
#include "editors/ServerEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "database/TQDODatabase.h"
#include "tables/TQClass_Record.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the add-document dialog without a user: Run installs a modal handler that hands the
// dialog to the test's callback, while other boxes are noted in Shown and answered with Answer.
// The callback works as a user would: it adds files, sets the storage options, clicks OK once to
// reach step 2 and once more to write. Its return value stands for the modal result, and Run
// passes on the id that ExecuteAddDocumentDialog gives. The tests then compare that id, the noted
// messages, the set in memory and what is read back from the database. AddFiles chooses a storage
// option itself, so a test has to set its own choice after it.
template <class Base>
class AddDocumentDialogFixture : public DocumentManagerFixture<Base> {
protected:
    // Writes the bytes to a file of that folder and returns its path. The QFile is closed by its
    // destructor on return, so the bytes are on disk before the dialog reads them.
    static QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
        const QString path = AFolder + QLatin1Char('/') + AName;
        QFile file(path);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }
    // The folder without the file name and without a trailing slash: "/tmp/x/Site.db" gives
    // "/tmp/x". Needed both as a prefix to compare with and as a place to write files into.
    QString DatabaseFolder() {
        return QFileInfo(this->Database().QDODatabase()->DesktopDBFileName()).absolutePath();
    }
    // Runs the dialog on BH 1's root folder (AOld: the document to replace); the id it returns.
    int Run(const std::function<int(TDlgAddADC&)>& ADialog, TQClass_DocumentsOfObject& ASet,
            TQClass_DocumentItem* AOld = nullptr) {
        // Set anew by each call, since it refers to this call's callback. Answer is read when a
        // box appears, so a test can change it up to that moment.
        ExecModalHandler = [&](QDialog& AShown) {
            if (auto* dialog = qobject_cast<TDlgAddADC*>(&AShown)) return ADialog(*dialog);
            this->Shown << DialogText(AShown);
            return Answer;
        };
        // The root folder of the set is the target. The last argument can take the list of added
        // ids; null means that nobody asks for it.
        return ExecuteAddDocumentDialog(this->Database(), ASet, ASet.GetDocumentStructure()->GetRootNode(), AOld, nullptr);
    }
    // The reply to boxes other than the add dialog; a test that expects a question sets mrYes or
    // mrNo before Run.
    int Answer = mrOk;
    // DOCNOTE, the note of the description type's record
    static constexpr int NoteField = 1;
};

class AddDocumentDialogTest : public AddDocumentDialogFixture<EditorTest> {};
// The dialog's writes on each database system.
class AddDocumentUnitSystemsTest : public AddDocumentDialogFixture<ServerEditorTest> {};

// Three cases through both steps: a link outside the folder refused, the same link confirmed, and
// a link inside. Reaching step 2 and getting an id have to go together in each.
TEST_F(AddDocumentDialogTest, ALinkOutsideTheFolderOfTheDatabaseFileIsOnlyTakenWhenConfirmed) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The premise of the test: if the temporary folder lay below the database's folder, "outside"
    // would be an inside link and no question would be due.
    ASSERT_FALSE(elsewhere.path().startsWith(DatabaseFolder()));
    const QString outside = WriteFile(elsewhere.path(), QStringLiteral("far.pdf"), "pdf");
    const QString inside = WriteFile(DatabaseFolder(), QStringLiteral("near.pdf"), "pdf");
    struct Case {
        const char* Name;
        QString File;
        // The reply given to the question, if there is one.
        int Answer;
        bool Asked;
        bool Step2;
    };
    // "inside" is answered with No on purpose: a question asked by mistake would then keep the
    // dialog in step 1 and fail the case, instead of passing unnoticed.
    for (const Case& c : {Case{"outside, No", outside, int(mrNo), true, false},
                          Case{"outside, Yes", outside, int(mrYes), true, true},
                          Case{"inside", inside, int(mrNo), false, true}}) {
        SCOPED_TRACE(c.Name);
        // Messages of the previous case would otherwise count as the question of this one.
        Shown.clear();
        Answer = c.Answer;
        const int id = Run(
            [&](TDlgAddADC& ADialog) {
                ADialog.AddFiles({c.File});
                // After AddFiles, which sets the storage option itself and would overwrite an
                // earlier choice.
                ADialog.RBLink->setChecked(true);
                // The question belongs to this first click; a No leaves Step2 false.
                ADialog.ButtonOK->click();
                EXPECT_EQ(ADialog.Step2, c.Step2);
                // The refused case ends here as a cancelled dialog, so Run must not return a
                // positive id.
                if (!ADialog.Step2) return int(mrCancel);
                ADialog.ButtonOK->click();
                return ADialog.result();
            },
            *set);
        // the box wraps the long paths: its last text and the names are compared
        const QString asked = Shown.join('|');
        // All three parts have to be there: the question's text, the linked file's name and the
        // database file's name. For "inside" it is enough that one is absent.
        EXPECT_EQ(asked.contains(GetText(4064)) && asked.contains(QStringLiteral("far.pdf")) &&
                      asked.contains(QStringLiteral("Site.db")),
                  c.Asked)
            << asked.toStdString();
        // A positive id means a written document, which must happen exactly when step 2 was
        // reached.
        EXPECT_EQ(id > 0, c.Step2);
    }
}

TEST_F(AddDocumentDialogTest, AFileWithSiblingsOfOtherExtensionsProposesALink) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    const QString shape = WriteFile(FTempFolder.path(), QStringLiteral("area.shp"), "shape");
    // Never added to the dialog; its presence beside area.shp, with the same base name, is what
    // matters.
    WriteFile(FTempFolder.path(), QStringLiteral("area.dbf"), "table");
    const QString single = WriteFile(FTempFolder.path(), QStringLiteral("lone.txt"), "text");
    Run(
        [&](TDlgAddADC& ADialog) {
            ADialog.AddFiles({shape});
            EXPECT_TRUE(ADialog.RBLink->isChecked());
            // isVisibleTo asks whether the button would show if the dialog did. The dialog is not
            // shown here, so isVisible would be false in both halves of the test.
            EXPECT_TRUE(ADialog.BTPfade->isVisibleTo(&ADialog));
            // AddFiles appends to what was chosen before. Without clearing, lone.txt would be
            // judged together with area.shp.
            ADialog.AddedFiles.clear();
            ADialog.AddFiles({single});
            EXPECT_TRUE(ADialog.RBDataBase->isChecked());
            EXPECT_FALSE(ADialog.BTPfade->isVisibleTo(&ADialog));
            return int(mrCancel);
        },
        *set);
    // One message for two calls of AddFiles: the shape file raised it and the single file raised
    // none. ASSERT, because the next lines index into the list.
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(2205))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(2207)));
}

// A rule of the description type can do two things here: derive a field while typing and refuse
// the record on OK. The test checks both, then that the corrected record is written from the same
// dialog.
TEST_F(AddDocumentDialogTest, StepTwoRunsTheRulesOfTheDescriptionTypeBeforeWriting) {
    AddDocuments();
    AddDescriptionRules();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    const QString file = WriteFile(FTempFolder.path(), QStringLiteral("memo.txt"), "memo");
    const int id = Run(
        [&](TDlgAddADC& ADialog) {
            ADialog.AddFiles({file});
            // Compressing can raise a question about a small saving; with it off, the messages
            // counted below come from the description alone.
            ADialog.CBZip->setChecked(false);
            ADialog.ButtonOK->click();
            if (!ADialog.EditNote) {
                // The callback returns an int, so ASSERT cannot be used in it; the failure is
                // recorded and the dialog cancelled before the null editor is used.
                ADD_FAILURE() << "no description editor";
                return int(mrCancel);
            }
            TypeInto(*ADialog.EditNote, QStringLiteral("DEPTHTOP"), QStringLiteral("4"));
            // Nobody typed 5: a 4 in DEPTHTOP is turned into a 5 in the field DepthToField by the
            // rules, at the moment of typing and before any click on OK.
            EXPECT_DOUBLE_EQ(ADialog.DocumentItem->ADC_DESCRecord->GetValueReal(DepthToField), 5.0);
            TypeInto(*ADialog.EditNote, QStringLiteral("DOCNOTE"), QStringLiteral("bad"));
            // Only messages of the click that follows are to be counted.
            Shown.clear();
            ADialog.ButtonOK->click();
            // result() is 0 as long as nothing has closed the dialog, and an id of 0 means that no
            // row was written. Both are needed to show that the refusal came before the write.
            EXPECT_EQ(ADialog.result(), 0) << "closed";
            EXPECT_EQ(ADialog.DocumentItem->ADC_ID(), 0) << "written";
            EXPECT_EQ(Shown.size(), 1);
            EXPECT_TRUE(Shown.join(QString()).contains(QStringLiteral("No bad notes")));
            // The refused dialog is still usable: correcting the note and clicking OK again
            // completes the write.
            TypeInto(*ADialog.EditNote, QStringLiteral("DOCNOTE"), QStringLiteral("good"));
            ADialog.ButtonOK->click();
            return ADialog.result();
        },
        *set);
    ASSERT_GT(id, 0);
    TQClass_DocumentItem* added = set->FindADCObjectByID(id);
    ASSERT_NE(added, nullptr);
    // Reads the description from the database again, so that the value compared below is the
    // stored one and not what the dialog left in memory.
    Database().DOCUMENTS_LoadDocumentDescription(*added);
    ASSERT_TRUE(added->ADC_DESCRecord);
    EXPECT_DOUBLE_EQ(added->ADC_DESCRecord->GetValueReal(DepthToField), 5.0);
}

// Without a registered description type step 2 still opens after the message, so that one can be registered there.
TEST_F(AddDocumentDialogTest, WithoutAnAllowedDescriptionTypeStepTwoOpensAfterTheMessage) {
    AddDocuments(false);
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    const QString file = WriteFile(FTempFolder.path(), QStringLiteral("memo.txt"), "memo");
    Run(
        [&](TDlgAddADC& ADialog) {
            ADialog.AddFiles({file});
            ADialog.CBZip->setChecked(false);
            // Drops what step 1 may have shown, so that the single message counted belongs to the
            // change to step 2.
            Shown.clear();
            ADialog.ButtonOK->click();
            EXPECT_EQ(Shown.size(), 1);
            EXPECT_TRUE(Shown.join(QString()).contains(QLatin1String("For this document type only")))
                << Shown.join(u'|').toStdString();
            // isHidden tells whether the box itself was hidden, whatever the state of the dialog
            // around it, so it works with a dialog that is not shown.
            EXPECT_FALSE(ADialog.GBStep2->isHidden());
            EXPECT_TRUE(ADialog.GBStep1->isHidden());
            // Step 2 is open but cannot be finished without a description type, hence the cancel
            // below.
            EXPECT_FALSE(ADialog.ButtonOK->isEnabled());
            EXPECT_EQ(ADialog.ButtonOK->text(), GetText(1651));
            return int(mrCancel);
        },
        *set);
}

// Works with a dialog that is really shown, and with mouse and keys, because layout and focus are
// checked: the edits have to lie within the box and keep the typed text through to the stored row.
TEST_F(AddDocumentDialogTest, StepThreeShowsTheFieldsOfTheSystemsDescriptionTypeForAPdfAndARichText) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    struct Case {
        const char* Name;
        QByteArray Data;
    };
    for (const Case& c : {Case{"plan.pdf", "%PDF-1.4\n%%EOF\n"}, Case{"notes.rtf", "{\\rtf1 Notes\\par}"}}) {
        SCOPED_TRACE(c.Name);
        const QString file = WriteFile(FTempFolder.path(), QLatin1String(c.Name), c.Data);
        const int id = Run(
            [&](TDlgAddADC& ADialog) {
                // the dialog active, so that the edits take the focus and keep what is typed into them
                ADialog.show();
                QApplication::setActiveWindow(&ADialog);
                (void)QTest::qWaitForWindowActive(&ADialog);
                ADialog.AddFiles({file});
                ADialog.CBZip->setChecked(false);
                // A mouse event goes to the button as a user's click would, unlike click(), which
                // calls the button directly.
                QTest::mouseClick(ADialog.ButtonOK, Qt::LeftButton);
                // Without the editor and its mask there are no fields to look up below, so the
                // case stops here.
                if (!ADialog.EditNote || !ADialog.EditNote->InputMask()) {
                    ADD_FAILURE() << "no description fields";
                    return int(mrCancel);
                }
                QStringList captions;
                // The labels that are visible now, gathered first so that a missing caption is
                // reported together with those that were found.
                for (const QLabel* label : ADialog.GBStep3->findChildren<QLabel*>())
                    if (label->isVisible()) captions << label->text();
                for (const char* caption : {"Note", "Depth from", "Depth to"})
                    EXPECT_TRUE(captions.contains(QLatin1String(caption))) << captions.join(u'|').toStdString();
                // In the box's own coordinates, starting at 0,0; the edits are mapped into the
                // same ones before they are compared.
                const QRect box = ADialog.GBStep3->rect();
                for (const auto& [field, text] : {std::pair{"DOCNOTE", "Core box photo"}, std::pair{"DEPTHTOP", "2.5"}}) {
                    TQClass_MaskItem_Edit* item = ADialog.EditNote->InputMask()->FindItem_Edit(QLatin1String(field));
                    auto* edit = item ? qobject_cast<QLineEdit*>(item->EditComponent) : nullptr;
                    if (!edit) {
                        // A missing edit fails its own field and the loop goes on, so one run
                        // reports both fields.
                        ADD_FAILURE() << "no edit of " << field;
                        continue;
                    }
                    EXPECT_TRUE(edit->isVisible()) << field;
                    // isVisible is also true for an edit that lies beyond the edge of its box: at
                    // y 200 in a box 150 high it would be clipped yet "visible". The position has
                    // to be compared as well.
                    EXPECT_TRUE(box.contains(QRect(edit->mapTo(ADialog.GBStep3, QPoint()), edit->size()))) << field;
                    QTest::mouseClick(edit, Qt::LeftButton);
                    EXPECT_TRUE(edit->hasFocus()) << field;
                    // Selects the present content so that the typed text replaces it instead of
                    // being added to it.
                    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(edit, QLatin1String(text));
                }
                QTest::mouseClick(ADialog.ButtonOK, Qt::LeftButton);
                return ADialog.result();
            },
            *set);
        ASSERT_GT(id, 0) << Shown.join(u'\n').toStdString();
        const QString table = Database().QDODatabase()->QDO_GetPrefixTabName(QStringLiteral("ADC_QVDOCDS"));
        // Read by SQL, past the program's own classes; the two columns come back joined by "|", so
        // "Core box photo" and 2.5 have to be in their own columns.
        EXPECT_EQ(SiteShell(QStringLiteral("SELECT DOCNOTE, DEPTHTOP FROM %1 WHERE ADC_ID = %2").arg(table).arg(id)),
                  QStringLiteral("Core box photo|2.5"));
    }
}

// The old document's note has to be in the new record as soon as step 2 opens, and in the database
// after the write. A new document starts with an empty note and keeps it.
TEST_P(AddDocumentUnitSystemsTest, StepTwoEditsTheDescriptionRecordAndReplacingCopiesTheOldOne) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    // the report's description holds a note
    TQClass_DocumentItem* report = set->FindADCObjectByID(ReportID);
    ASSERT_NE(report, nullptr);
    Database().DOCUMENTS_LoadDocumentDescription(*report);
    ASSERT_TRUE(report->ADC_DESCRecord);
    report->ADC_DESCRecord->SetValue(NoteField, QStringLiteral("drilled in May"));
    Database().DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, *report);
    // Loads the note just written again: the replacing case copies from a description, so it must
    // be certain that the database holds it.
    Database().DOCUMENTS_LoadDocumentDescription(*report);
    ASSERT_EQ(report->ADC_DESCRecord->GetValue(NoteField), QStringLiteral("drilled in May"));

    const QString file = WriteFile(FTempFolder.path(), QStringLiteral("memo.txt"), "memo");
    struct Case {
        const char* Name;
        // The document to replace; null for an ordinary new one.
        TQClass_DocumentItem* Old;
        QString Note; // the new document's note
    };
    // The replacing case comes last, and nothing uses report after it, so the test does not depend
    // on what replacing does to the old item.
    for (const Case& c : {Case{"new", nullptr, QString()}, Case{"replacing", report, QStringLiteral("drilled in May")}}) {
        SCOPED_TRACE(c.Name);
        const int id = Run(
            [&](TDlgAddADC& ADialog) {
                ADialog.AddFiles({file});
                ADialog.EdName->setText(QStringLiteral("Memo"));
                ADialog.CBZip->setChecked(false);
                ADialog.ButtonOK->click();
                EXPECT_TRUE(ADialog.GBStep3->isVisibleTo(&ADialog));
                EXPECT_EQ(ADialog.ActDesc, QStringLiteral("QVDOCDSC"));
                EXPECT_NE(ADialog.EditNote, nullptr);
                if (!ADialog.DocumentItem->ADC_DESCRecord) {
                    ADD_FAILURE() << "no description record";
                    return int(mrCancel);
                }
                // A null QString equals an empty one, so the first case simply asks for a note
                // without text.
                EXPECT_EQ(ADialog.DocumentItem->ADC_DESCRecord->GetValue(NoteField), c.Note);
                ADialog.ButtonOK->click();
                return ADialog.result();
            },
            *set, c.Old);
        ASSERT_GT(id, 0);
        TQClass_DocumentItem* added = set->FindADCObjectByID(id);
        ASSERT_NE(added, nullptr);
        // Loaded again, so that the comparison below tells what was written and not what the
        // dialog showed.
        Database().DOCUMENTS_LoadDocumentDescription(*added);
        ASSERT_TRUE(added->ADC_DESCRecord);
        EXPECT_EQ(added->ADC_DESCRecord->GetValue(NoteField), c.Note);
    }
}

// Makes the second write of a unit fail after the first has succeeded. Neither document may
// remain, in the set or in the database, once the dialog is cancelled.
TEST_P(AddDocumentUnitSystemsTest, SeveralFilesAreWrittenAsOneUnitAndAFailingOneLeavesNone) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    const int before = set->GetDocumentItems()->Count();
    const QString first = WriteFile(FTempFolder.path(), QStringLiteral("first.txt"), "first");
    const QString main = WriteFile(FTempFolder.path(), QStringLiteral("main.txt"), "main");
    const int id = Run(
        [&](TDlgAddADC& ADialog) {
            // The last file is the main document, so first.txt is the additional one.
            ADialog.AddFiles({first, main});
            ADialog.CBZip->setChecked(false);
            ADialog.ButtonOK->click();
            EXPECT_TRUE(ADialog.Step2);
            // the other file goes before it is read in step 2: the main document written before it is undone
            QFile::remove(first);
            Shown.clear();
            ADialog.ButtonOK->click();
            EXPECT_FALSE(Shown.isEmpty());
            EXPECT_EQ(ADialog.result(), 0);
            // While the dialog is still open the set holds one item more than before. Its document
            // has the id 0 again, so it does not pass for a stored one; after the cancel the count
            // is back at its start.
            EXPECT_EQ(set->GetDocumentItems()->Count(), before + 1);
            EXPECT_EQ(ADialog.DocumentItem->ADC_ID(), 0);
            return int(mrCancel);
        },
        *set);
    // The id of a dialog that was cancelled, in contrast to the positive id of a written document.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(set->GetDocumentItems()->Count(), before);
    // A set read anew from the database: it would show a row of main.txt that was left behind.
    EXPECT_EQ(StoredBoreholeSet()->GetDocumentItems()->Count(), before);
}

// Each test runs four times. The function makes the system part of the test's name, which then
// ends in "/PG" instead of "/1".
INSTANTIATE_TEST_SUITE_P(Databases, AddDocumentUnitSystemsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
