// The mask edit dialog on a record of a site object's general data: its size from the mask, the page keys, OK with
// an invalid field, Cancel after changes, and the dialog without a descriptor or without a loadable mask.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/InputMaskRegistrationTestSupport.h"
#include "editors/objectdata/TDlg_MaskEdit.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SiteObjectFixture.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The general data of a test borehole, and the mask GENMAIN (400 x 300, two pages) registered for its descriptor:
// LONGNAME, REMARK and the real XCOORD on the first page, SHORTNAME on the second.
class MaskEditDialogTest : public InputMaskRegistrationTest {
protected:
    // Saves the mask to a file, makes the registration global, creates an object with one record
    // and installs the handler that shows the dialog and hands it to Answer. The dialog loads its
    // own mask through the registration, so the file must exist before a test calls Edit.
    void SetUp() override {
        InputMaskRegistrationTest::SetUp();
        auto mask = SimpleMask(QStringLiteral("GENMAIN"), {"LONGNAME", "REMARK"});
        mask->SetWidth(400);
        mask->SetHeight(300);
        mask->CaptionLocalizeStrings()->SetupNew(QStringLiteral("Location data"));
        AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("XCOORD"), TVAL_VType::VRealV);
        AddMaskEdit(*AddMaskPage(*mask, QStringLiteral("More")), QStringLiteral("SHORTNAME"));
        mask->SaveQuarvoClassToFile(SyslibFolder + QStringLiteral("GENMAIN.QBM"));
        // The global only borrows the pointer; the base fixture keeps the ownership.
        QuarvoInputMaskRegistration = Registration.get();

        Object = Fixture.NewObject();
        Table = Object->TABLES_TableNeeded(QStringLiteral("GENMAIN"));
        // The record starts as trst_read, so a later trst_update proves that the dialog wrote to
        // it.
        Record = SiteObjectFixture::AddRecord(Table, {{"LONGNAME", QStringLiteral("North gate")}, {"REMARK", "dry"}});
        ExecModalHandler = [this](QDialog& ADialog) {
            auto* dialog = dynamic_cast<TDlg_MaskEdit*>(&ADialog);
            // Messages raised while the mask dialog is open come through the same handler and are
            // closed with OK.
            if (!dialog) {
                Shown << DialogText(ADialog);
                return mrOk;
            }
            // The dialog is really shown and activated before Answer runs, because the focus
            // checks need an active window.
            dialog->show();
            dialog->activateWindow();
            QApplication::processEvents();
            // What Answer returns counts as the result of the modal run. It must be set before
            // Edit, since calling an empty std::function throws.
            return Answer(*dialog);
        };
    }
    void TearDown() override {
        // The handler captures this fixture and the global points to its registration, so both are
        // cleared before the base takes things down.
        ExecModalHandler = nullptr;
        QuarvoInputMaskRegistration = nullptr;
        InputMaskRegistrationTest::TearDown();
    }

    // True means the dialog was closed with OK. ACanEdit false opens it in read mode.
    bool Edit(bool ACanEdit = true, const QString& ADescriptor = QStringLiteral("GENMAIN")) {
        return ExecuteMaskEditDialog(QStringLiteral("Attributes"), ADescriptor, Table->TableStructure(), *Record,
                                     ACanEdit);
    }
    static QLineEdit* Line(TDlg_MaskEdit& ADialog, const char* AField) {
        return qobject_cast<QLineEdit*>(
            ADialog.UsedMask->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }
    // Types the text into the field as the user does: focus, text, focus on.
    static void Type(TDlg_MaskEdit& ADialog, const char* AField, const QString& AText) {
        QLineEdit* line = Line(ADialog, AField);
        line->setFocus();
        // The field typed last keeps the focus; it is left only when the next Type or setFocus
        // call moves on.
        line->setText(AText);
    }
    // Reads the real record, not the copy the dialog edits, so it shows what has actually been
    // taken over.
    QString Value(const char* AField) const { return Record->GetValue(Table->FindFieldIndex(QLatin1String(AField))); }

    // Members are destroyed in reverse order, so Object goes before the Fixture that made it.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    // Table and Record are not owned here; they are usable only as long as Object lives.
    TQClass_Table* Table = nullptr;
    TQClass_Record* Record = nullptr;
    std::function<int(TDlg_MaskEdit&)> Answer;
    QStringList Shown;
};

TEST_F(MaskEditDialogTest, TheDialogTakesTheMaskSizeAndCaptionAndPassesPageKeysToTheMask) {
    Answer = [](TDlg_MaskEdit& ADialog) {
        EXPECT_EQ(ADialog.windowTitle(), QStringLiteral("Attributes"));
        // The mask is 400 wide and the dialog adds 10.
        EXPECT_EQ(ADialog.width(), 410);
        // The mask's 300 go to the edit panel alone; the other panels come on top with whatever
        // height they have.
        EXPECT_EQ(ADialog.height(), ADialog.HeaderPanel->height() + 300 + ADialog.StatusPanel->height() +
                                        ADialog.BTPanel->height());
        EXPECT_EQ(ADialog.EditPanel->height(), 300);
        EXPECT_EQ(ADialog.LBHeader->text(), QStringLiteral("Location data"));
        EXPECT_TRUE(ADialog.LBPanel->text().isEmpty());
        EXPECT_EQ(ADialog.ButtonOK->text(), GetText(1651));
        EXPECT_EQ(ADialog.ButtonCancel->text(), GetText(1652));
        // ASSERT macros need a function returning void, so the lambda leaves by hand before it
        // would use a null EditNote.
        if (!ADialog.EditNote) return mrCancel;
        EXPECT_EQ(QApplication::focusWidget(), Line(ADialog, "LONGNAME")) << "the first field has the focus";
        EXPECT_EQ(ADialog.EditNote->currentIndex(), 0);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        // The key is sent to the focused line edit, so the page change shows that it is passed on
        // from a field to the pages.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &down);
        EXPECT_EQ(ADialog.EditNote->currentIndex(), 1);
        return mrCancel;
    };
    EXPECT_FALSE(Edit());
}

TEST_F(MaskEditDialogTest, OkWithAnInvalidFieldStaysOpenAndAValidRecordIsTakenOver) {
    Answer = [this](TDlg_MaskEdit& ADialog) {
        Type(ADialog, "LONGNAME", QStringLiteral("South gate"));
        Type(ADialog, "XCOORD", QStringLiteral("east"));
        // Only messages caused by the OK click are to be counted.
        Shown.clear();
        ADialog.ButtonOK->click();
        EXPECT_EQ(ADialog.result(), mrNone) << "the dialog stays open";
        EXPECT_EQ(Shown.size(), 1);
        // LONGNAME was valid and already left, yet it waits too: one invalid field holds back the
        // whole record.
        EXPECT_EQ(Value("LONGNAME"), QStringLiteral("North gate")) << "nothing reaches the record before OK";
        Type(ADialog, "XCOORD", QStringLiteral("3512.5"));
        ADialog.ButtonOK->click();
        return ADialog.result();
    };
    EXPECT_TRUE(Edit());
    EXPECT_EQ(Value("LONGNAME"), QStringLiteral("South gate"));
    // Compared as a number, so the way the value is written in the record does not matter.
    EXPECT_EQ(Value("XCOORD").toDouble(), 3512.5);
    EXPECT_EQ(Value("REMARK"), QStringLiteral("dry"));
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
}

TEST_F(MaskEditDialogTest, CancelAfterChangingTwoFieldsLeavesTheRecordAsItWas) {
    Answer = [](TDlg_MaskEdit& ADialog) {
        Type(ADialog, "LONGNAME", QStringLiteral("South gate"));
        Type(ADialog, "REMARK", QStringLiteral("wet"));
        Line(ADialog, "LONGNAME")->setFocus(); // leaves REMARK: committed into the edited copy
        ADialog.ButtonCancel->click();
        return ADialog.result();
    };
    EXPECT_FALSE(Edit());
    EXPECT_EQ(Value("LONGNAME"), QStringLiteral("North gate"));
    EXPECT_EQ(Value("REMARK"), QStringLiteral("dry"));
    // The commit on leaving REMARK changed only the copy, so even the state of the real record is
    // untouched.
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_read);
}

TEST_F(MaskEditDialogTest, ReadModeAndAMissingDescriptorCloseWithOkAndChangeNothing) {
    // Two runs: GENMAIN in read mode, then no descriptor with editing allowed.
    for (const QString& descriptor : {QStringLiteral("GENMAIN"), QString()}) {
        SCOPED_TRACE(descriptor.toStdString());
        Answer = [&](TDlg_MaskEdit& ADialog) {
            if (descriptor.isEmpty()) {
                EXPECT_EQ(ADialog.LBPanel->text(), GetText(2749));
                EXPECT_EQ(ADialog.EditNote, nullptr);
            } else if (ADialog.EditNote) {
                // setText works on a line edit even if it is read-only for the user, so OK really
                // has changed text in front of it and must not take it over.
                Type(ADialog, "LONGNAME", QStringLiteral("South gate"));
                Type(ADialog, "XCOORD", QStringLiteral("east")); // read mode checks nothing
            }
            ADialog.ButtonOK->click();
            return ADialog.result();
        };
        Shown.clear();
        // descriptor.isEmpty() serves as ACanEdit: false for GENMAIN, true for the run without a
        // descriptor.
        EXPECT_TRUE(Edit(descriptor.isEmpty(), descriptor));
        EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Value("LONGNAME"), QStringLiteral("North gate"));
        EXPECT_EQ(Record->RecordState(), TRecordState::trst_read);
    }
}

TEST_F(MaskEditDialogTest, AMaskThatCannotBeLoadedSaysSoAndRaises) {
    TDlg_MaskEdit dialog;
    dialog.Setup(QStringLiteral("NOMASK"), Table->TableStructure(), Record, true);
    // FormShow is called directly, so the dialog outlives the exception and its panel text can
    // still be read.
    EXPECT_THROW(dialog.FormShow(), EQuarvoError);
    EXPECT_EQ(dialog.LBPanel->text(), GetText(2750));
    EXPECT_EQ(dialog.EditNote, nullptr);
    bool shown = false;
    Answer = [&](TDlg_MaskEdit&) {
        shown = true;
        return mrOk;
    };
    // The exception passes through ExecuteMaskEditDialog to the caller, and shown stays false
    // because it comes before Answer gets its turn.
    EXPECT_THROW(Edit(true, QStringLiteral("NOMASK")), EQuarvoError);
    EXPECT_FALSE(shown);
}

} // namespace
