// The layer-boundary import on a document without the window: a file that cannot be opened, a document whose master
// section has no line, and a file beyond the point limit.
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "pages/DLG_GRF_ImportGOK.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Loads point files through the import dialog without showing it, and checks the warnings and
// whether a new poly is left waiting to be placed. Each test writes a small text file, calls
// LoadFile and then looks at the collected messages and the pending state. Message dialogs are
// answered by ExecModalHandler, which stores their label texts in Messages. Line gives the master
// section something to cut the points with, so it has to run before a load that should succeed.
class ImportGOKDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Doc = CreateRoot<TQClass_Graphic>();
        Dialog = std::make_unique<TDLG_GRF_ImportGOK>();
        Dialog->SetQuarvoGrafik(Doc.get());
        ExecModalHandler = [this](QDialog& ADialog) {
            QString Text;
            for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Text += Label->text();
            // One entry per dialog, so the size of Messages is the number of warnings shown;
            // simplified turns line breaks and repeated blanks into single blanks.
            Messages << Text.simplified();
            return int(mrOk);
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        // The dialog was given a plain pointer to Doc, so it is destroyed here while the document
        // still exists.
        Dialog.reset();
        QuarvoTest::TearDown();
    }
    // The master section from (0, 0) to (100, 0) at 1:100.
    void Line() {
        auto* Section = dynamic_cast<TQClass_Section*>(Doc->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        Section->GetSectionPoints()->AddPoint(0, 0, 0, 0, QString(), -1);
        Section->GetSectionPoints()->AddPoint(100, 0, 0, 0, QString(), -1);
        // The distances are worked out from the points, so both must have been added.
        Section->CalcSectionPointsDistance();
        Section->GetSectionParams()->GetScaleParams()->SetScale(100);
        Section->GetSectionParams()->PrepareProjectionParams(*Doc->GraphicPage()->ProjectionParams(), 60);
    }
    QString Write(const QByteArray& AText) const {
        const QString Path = Folder.filePath(QStringLiteral("points.pnt"));
        // Every call uses the same path, and WriteOnly empties an existing file first. The file is
        // closed when File leaves scope, so LoadFile finds the whole text.
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(AText);
        return Path;
    }
    // True as soon as one of the three signs is present; a failed load must leave none of them.
    bool Pending() const { return Dialog->NewPoly() || Dialog->BTNimmPl->isEnabled() || Dialog->BtNummPt->isEnabled(); }
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_Graphic> Doc;
    std::unique_ptr<TDLG_GRF_ImportGOK> Dialog;
    QStringList Messages;
};

TEST_F(ImportGOKDialogTest, AFileThatCannotBeReadOrCutLeavesNothingPending) {
    Line();
    const QString Missing = Folder.filePath(QStringLiteral("missing.pnt"));
    // The folder exists but this file was never written, so opening fails and the raised error has
    // to name the path.
    const QString Error = ErrorText([&] { Dialog->LoadFile(Missing); });
    EXPECT_TRUE(Error.contains(Missing)) << Error.toStdString();
    EXPECT_FALSE(Pending());
    EXPECT_TRUE(Dialog->LBFName->text().isEmpty());

    // points read, but the section has no line to cut them with
    Doc = CreateRoot<TQClass_Graphic>();
    // The assignment above destroyed the former document, so the dialog needs the new pointer
    // before it is used again.
    Dialog->SetQuarvoGrafik(Doc.get());
    Dialog->LoadFile(Write("1 10 0 50\n2 20 0 49\nEND\n"));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(1499)));
    EXPECT_FALSE(Pending());
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
}

TEST_F(ImportGOKDialogTest, AFileWithoutAPointWarnsUnlessTheReadWasCancelled) {
    Line();
    // three numbers are no point line; a lone "END" holds none either
    for (const QByteArray& Text : {QByteArray("3500000 5800000 100\nEND\n"), QByteArray("END\n")}) {
        // Without this the second text would find the first one's warning still in the list and
        // count two.
        Messages.clear();
        Dialog->LoadFile(Write(Text));
        ASSERT_EQ(Messages.size(), 1) << Text.constData();
        EXPECT_TRUE(Messages[0].contains(GetText(1499)) && Messages[0].contains(GetText(10518)))
            << Messages[0].toStdString();
        EXPECT_FALSE(Pending());
        EXPECT_TRUE(Dialog->LBFName->text().isEmpty());
    }
    Messages.clear();
    ProgressCancelled = true;
    // The file holds a valid point, so neither the silence nor the missing poly can come from
    // empty input.
    Dialog->LoadFile(Write("1 10 0 50\nEND\n"));
    ProgressCancelled = false;
    EXPECT_TRUE(Messages.isEmpty()) << "a cancelled read ends silently";
    EXPECT_FALSE(Pending());
}

TEST_F(ImportGOKDialogTest, PointsBeyondTheLimitAreDroppedWithAWarning) {
    Line();
    const int Limit = TQClass_WorldPoints3D::MaxTinPoints;
    struct Case {
        int Points;
        bool Warned;
    };
    // Exactly Limit points must pass without a warning and one more must bring it. The accepted
    // load stands between two warned ones, so a warning state carried over from the load before
    // would show.
    for (const Case& C : {Case{Limit + 1, true}, Case{Limit, false}, Case{Limit + 10, true}}) {
        Messages.clear();
        QByteArray Text;
        for (int i = 0; i < C.Points; ++i)
            Text += QByteArray::number(i) + ' ' + QByteArray::number(i % 100) + " 0 50\n";
        Dialog->LoadFile(Write(Text + "END\n"));
        ASSERT_EQ(Messages.size(), C.Warned ? 1 : 0) << C.Points;
        if (C.Warned) {
            EXPECT_TRUE(Messages[0].contains(QString::number(Limit))) << Messages[0].toStdString();
        }
        // The warning does not stop the import: the points that were kept still give a poly ready
        // to be placed.
        ASSERT_NE(Dialog->NewPoly(), nullptr);
        EXPECT_LE(Dialog->NewPoly()->GetObjectAs<TQClass_PolyPoints>(3)->Count(), Limit) << C.Points;
        EXPECT_TRUE(Dialog->BTNimmPl->isEnabled());
    }
}

} // namespace
} // namespace quarvo::test
