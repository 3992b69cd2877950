// The import and calculation commands of the data-sequence kind, opened from the real main window: the import
// through the fluorescence-sounding filter asks for its base line first, and the calculation dialog's base-line
// change derives the two WV sequences from the channels.
#include "editors/objectdata/DataSequenceEditorTest.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TDlgDSCalc.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DataSequenceCommandsTest : public DataSequenceEditorTest {
protected:
    void SetUp() override {
        DataSequenceEditorTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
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
            Shown << QString::fromLatin1(ADialog.metaObject()->className()) + QStringLiteral(": ") + DialogText(ADialog);
            return int(mrOk);
        };
    }

    void WriteImportFile() {
        ASSERT_TRUE(FFolder.isValid());
        FImportFile = FFolder.filePath(QStringLiteral("KELU.TXT"));
        QFile File(FImportFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("line 1\r\nline 2\r\n");
    }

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
    Shown.clear();

    AnswerSoundingImport(mrCancel);
    Form.DataSeq_Import();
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
    EXPECT_EQ(ShownBaseLines.size(), 2);
    EXPECT_EQ(Names(Form), Before) << "the list is built again after the failed import";
}

TEST_F(DataSequenceCommandsTest, TheBaseLineChangeAddsTheWVSequencesOfTheEnteredBaseLine) {
    QStringList Channels;
    for (quint16 Text : {9092, 9093, 9094, 9095, 9097}) Channels << GetText(Text);
    TBAS_EDITOR& Form = OpenDataSequences(Channels);
    Form.Action_EditStart();
    int Dialogs = 0;
    bool CanChange = false;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Calculation = qobject_cast<TDlgDSCalc*>(&ADialog)) {
            ++Dialogs;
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
    EXPECT_TRUE(After.contains(GetText(9096) + QStringLiteral("+ (0.7)"))) << After.join(',').toStdString();
    EXPECT_TRUE(After.contains(GetText(9096) + QStringLiteral("- (0.7)"))) << After.join(',').toStdString();
    EXPECT_EQ(After.size(), Channels.size() + 2);

    // Closing the dialog changes nothing.
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    Form.DataSeq_Calculate();
    EXPECT_EQ(Names(Form), After);
}
