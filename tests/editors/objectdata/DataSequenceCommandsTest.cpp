// The commands of the data-sequence kind, opened from the real main window: the register record of the shown
// sequence in its mask, the import through the fluorescence-sounding filter, which asks for its base line first,
// and the calculation dialog's base-line change, which derives the two WV sequences from the channels.
#include "editors/objectdata/DataSequenceEditorTest.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TDlgDSCalc.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "editors/objectdata/TDlg_MaskEdit.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Calls the editor's data-sequence commands and answers the dialogs they open through
// ExecModalHandler. The fixture replaces the registered import filters by two of its own, and the
// handlers recognise a dialog by its class, work its controls and return its result. Dialogs that
// a handler does not expect are collected in Shown, so that a failing check can print them. The
// tests then compare the sequence names in the editor, or the register record, with their state
// before the command.
class DataSequenceCommandsTest : public DataSequenceEditorTest {
protected:
    void SetUp() override {
        DataSequenceEditorTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that method. Without this line the
        // setup would go on with an editor environment that is not there.
        ASSERT_FALSE(HasFatalFailure());
        // The global pointer owns its filter list, so the old list is deleted before the pointer
        // is overwritten.
        delete QuarvoDataSeqImportFilters;
        QuarvoDataSeqImportFilters = CreateRoot<TQClass_DataSeqImportFiltersDefs>().release();
        for (const auto& [descriptor, name] : {std::pair{"SONDUSER", "User format"}, std::pair{"ROSTSOND", "Fluorescence"}}) {
            auto* Filter = QuarvoDataSeqImportFilters->Filters()->AddClassToCollection<TQClass_DataSeqImportFilter>();
            Filter->SetDescriptor(QLatin1String(descriptor));
            Filter->SetDisplayName(QLatin1String(name));
            Filter->SetSeriesCount(1);
        }
    }

    // The sounding import chooses the fluorescence filter with a file of too few lines; the base-line dialog
    // answers ABaseLineResult after recording the base line it showed.
    void AnswerSoundingImport(int ABaseLineResult) {
        // The handler runs long after this method has returned, so the answer is captured by
        // value; a reference would point to a dead parameter.
        ExecModalHandler = [this, ABaseLineResult](QDialog& ADialog) {
            if (auto* Import = qobject_cast<TDlgImpSon*>(&ADialog)) {
                Import->SelectFilter(QStringLiteral("ROSTSOND"));
                Import->SetImportFile(FImportFile);
                Import->ButtonOKClick();
                return Import->result();
            }
            if (auto* BaseLine = qobject_cast<TDlgDizeBL*>(&ADialog)) {
                ShownBaseLines << BaseLine->BEd->Value();
                return ABaseLineResult;
            }
            // An unexpected dialog is recorded with its class name and answered with OK, so the
            // command can finish and the check on Shown reports it.
            Shown << QString::fromLatin1(ADialog.metaObject()->className()) + QStringLiteral(": ") + DialogText(ADialog);
            return int(mrOk);
        };
    }

    void WriteImportFile() {
        // ASSERT returns from this helper alone, not from the test that calls it.
        ASSERT_TRUE(FFolder.isValid());
        FImportFile = FFolder.filePath(QStringLiteral("KELU.TXT"));
        QFile File(FImportFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // The file has two lines, fewer than the import needs. It is closed by the destructor of
        // File at the end of the method, which writes out what is still buffered before the import
        // reads it.
        File.write("line 1\r\nline 2\r\n");
    }

    // One value is added per question, so the size also tells how often the base-line dialog was
    // shown.
    QList<double> ShownBaseLines;

private:
    QTemporaryDir FFolder;
    QString FImportFile;
};

} // namespace

TEST_F(DataSequenceCommandsTest, TheFluorescenceImportAsksForTheBaseLineAndCancelImportsNothing) {
    TBAS_EDITOR& Form = OpenDataSequences();
    WriteImportFile();
    const QStringList Before = Names(Form);
    Form.Action_EditStart();
    // Dialogs from opening the editor and starting the edit do not count; from here on Shown holds
    // those of the import.
    Shown.clear();

    AnswerSoundingImport(mrCancel);
    Form.DataSeq_Import();
    // 0.5 is what the dialog offers by itself. It has an exact binary form, so the doubles can be
    // compared directly.
    ASSERT_EQ(ShownBaseLines, (QList<double>{0.5})) << Shown.join('/').toStdString();
    ASSERT_EQ(ShownBaseLines.size(), 1);
    EXPECT_EQ(Names(Form), Before);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join('/').toStdString();

    // With OK the import runs on that filter and reads the file set, whose main file is too short.
    AnswerSoundingImport(mrOk);
    try {
        Form.DataSeq_Import();
        ADD_FAILURE() << "a main file of two lines cannot be imported";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(GetText(2079) + QStringLiteral(" 3"))) << E.Message.toStdString();
    }
    // The list is not cleared between the two imports: one entry comes from the cancelled run and
    // one from this run, so the filter asks again.
    EXPECT_EQ(ShownBaseLines.size(), 2);
    EXPECT_EQ(Names(Form), Before) << "the list is built again after the failed import";
}

TEST_F(DataSequenceCommandsTest, TheBaseLineChangeAddsTheWVSequencesOfTheEnteredBaseLine) {
    QStringList Channels;
    // These are the names of the channels that the calculation needs. 9096 is left out because it
    // is the stem of the names the calculation will produce.
    for (quint16 Text : {9092, 9093, 9094, 9095, 9097}) Channels << GetText(Text);
    TBAS_EDITOR& Form = OpenDataSequences(Channels);
    Form.Action_EditStart();
    int Dialogs = 0;
    bool CanChange = false;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Calculation = qobject_cast<TDlgDSCalc*>(&ADialog)) {
            ++Dialogs;
            // The state is read before anything is entered, so it tells whether the channels alone
            // make the change available.
            CanChange = Calculation->BTDize->isEnabled();
            Calculation->BEd->SetValue(0.7);
            Calculation->BTDizeClick();
            return Calculation->result();
        }
        Shown << DialogText(ADialog);
        return int(mrOk);
    };
    Form.DataSeq_Calculate();
    ASSERT_EQ(Dialogs, 1) << Shown.join('/').toStdString();
    EXPECT_TRUE(CanChange) << "the channels are there";
    const QStringList After = Names(Form);
    // The new names consist of the stem, the sign and the base line in brackets; 0.7 must appear
    // as typed, without rounding noise.
    EXPECT_TRUE(After.contains(GetText(9096) + QStringLiteral("+ (0.7)"))) << After.join(',').toStdString();
    EXPECT_TRUE(After.contains(GetText(9096) + QStringLiteral("- (0.7)"))) << After.join(',').toStdString();
    // Five channels plus two derived sequences make seven, so the channels are kept and nothing
    // else is added.
    EXPECT_EQ(After.size(), Channels.size() + 2);

    // Closing the dialog changes nothing.
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    Form.DataSeq_Calculate();
    EXPECT_EQ(Names(Form), After);
}

// The register record opens in the register's mask: read only outside edit mode, and in edit mode OK takes the
// changed name into the object's register while Cancel leaves it.
TEST_F(DataSequenceCommandsTest, TheRegisterRecordIsEditedInItsMaskOnlyInEditMode) {
    TBAS_EDITOR& Form = OpenDataSequences();
    // The register's mask joins the registration that the open editor uses.
    auto* Item = QuarvoInputMaskRegistration->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
    // The descriptor and the name of the mask file saved below must agree.
    Item->SetDescriptor(QStringLiteral("QVBSNDRG"));
    Item->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Sounding register"));
    SimpleMask(QStringLiteral("QVBSNDRG"), {QStringLiteral("SNDNAME")})
        ->SaveQuarvoClassToFile(SystemLibraryFolder() + QStringLiteral("QVBSNDRG.QBM"));
    // The checks after the dialogs read through this same pointer, so a change has to arrive in
    // the object's own record and not in a copy.
    TQClass_Record* Register = Form.QuarvoObject()->DATASEQ_ReturnSndRegRecord(Form.DataSeqLastDescriptor());
    ASSERT_NE(Register, nullptr);
    const QString Name = Register->GetValue(QStringLiteral("SNDNAME"));
    ASSERT_TRUE(Form.QuarvoObject()->Edit_CanEditDataSequenceRegisterRecord()) << "the register has its mask";
    Shown.clear();

    struct Seen {
        bool CanEdit = false;
        QString Name;
    };
    QList<Seen> Dialogs;
    // The handler sees this variable by reference, so the test changes the answer between openings
    // without installing a new handler.
    int Answer = mrOk;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Mask = qobject_cast<TDlg_MaskEdit*>(&ADialog);
        // Another dialog, or a mask dialog without its editor, is recorded and cancelled; the code
        // below needs EditNote.
        if (!Mask || !Mask->EditNote) {
            Shown << QString::fromLatin1(ADialog.metaObject()->className()) + QStringLiteral(": ") + DialogText(ADialog);
            return int(mrCancel);
        }
        auto* Line = qobject_cast<QLineEdit*>(Mask->EditNote->InputMask()->FindItem_Edit(QStringLiteral("SNDNAME"))->EditComponent);
        Dialogs << Seen{Mask->CanEdit, Line ? Line->text() : QString()};
        // The text is typed before a Cancel too. Otherwise the unchanged register afterwards would
        // prove nothing.
        if (Line && Mask->CanEdit) {
            Line->setFocus();
            Line->setText(QStringLiteral("qc corrected"));
        }
        // OK goes through the dialog's own handler, which takes over the input; returning mrOk
        // alone would skip that step.
        if (Answer == mrOk) Mask->ButtonOKClick();
        return Answer == mrOk ? Mask->result() : Answer;
    };
    Form.DataSeq_RegisterRecord();
    ASSERT_EQ(Dialogs.size(), 1) << Shown.join('/').toStdString();
    EXPECT_FALSE(Dialogs[0].CanEdit) << "outside edit mode the record is only shown";
    EXPECT_EQ(Dialogs[0].Name, Name);

    Form.Action_EditStart();
    Answer = mrCancel;
    Form.DataSeq_RegisterRecord();
    ASSERT_EQ(Dialogs.size(), 2) << Shown.join('/').toStdString();
    EXPECT_TRUE(Dialogs[1].CanEdit);
    EXPECT_EQ(Register->GetValue(QStringLiteral("SNDNAME")), Name) << "Cancel keeps the register";

    Answer = mrOk;
    Form.DataSeq_RegisterRecord();
    ASSERT_EQ(Dialogs.size(), 3) << Shown.join('/').toStdString();
    EXPECT_EQ(Register->GetValue(QStringLiteral("SNDNAME")), QStringLiteral("qc corrected"));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join('/').toStdString();
}
