// The checks in front of an analysis run, without database: what CanExecute reports, and that an execution without
// an owning site object of a database runs nothing.
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "base/QuarvoStrings.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A message as the dialog shows it: wrapped at 60 characters, lines ending in a line feed.
QString Wrapped(const QString& AText, int AWidth) {
    // The recorded dialog text has its CRLF replaced too, so the expected text must lose it as
    // well.
    return WrapTextLines(AText, AWidth).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Replaces modal dialogs by a recorder that answers mrOk, so a check that reports a problem cannot
// block the test. Shown collects "caption|text" in order; an empty list proves that nothing was
// reported.
class AnalysisRunTest : public OstrelCatalogueTest {
protected:
    void SetUp() override {
        OstrelCatalogueTest::SetUp();
        ExecModalHandler = [this](QDialog& ADialog) {
            const QLabel* Text = ADialog.findChild<QLabel*>(QStringLiteral("Message"));
            Shown << ADialog.windowTitle() + u'|' + (Text ? Text->text() : QString()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return int(mrOk);
        };
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is.
        ExecModalHandler = nullptr;
        OstrelCatalogueTest::TearDown();
    }
    QStringList Shown;
};

TEST_F(AnalysisRunTest, CanExecuteNamesWhatIsMissing) {
    TQClass_Ostrel_Analyse* Post = AddAnalysis(QStringLiteral("{P}"), QStringLiteral("Sum"));
    Post->SetAnalysisProcessType(oanltp_postprocessing);
    auto* Needed = Post->GetExeResultTypes()->AddClassToCollection<TQClass_Ostrel_Analyse_ExeResultType>();
    Needed->SetResultAnalysisTypeGUID(QStringLiteral("{B}"));
    // Minimum and maximum of 1 ask for exactly one result of type {B}: the {P} case without a
    // result fails, and the one with a single {B} result passes.
    Needed->SetMinSelectedResults(1);
    Needed->SetMaxSelectedResults(1);
    // The expected text is taken from the check itself, called without an analysis type, which is
    // what an unknown GUID such as {X} leads to. The table then compares behaviour and does not
    // repeat the wording.
    const QString NoResult = [] {
        QString Message;
        EXPECT_FALSE(CreateRoot<TQClass_OstrelO_Analyse_ExeResults>()->HasNeededResultObjects(nullptr, Message));
        return Message;
    }();

    // One row is one execution and its outcome. A Message of "*" stands for an error whose exact
    // wording is not compared.
    struct TCase {
        const char* Type;
        const char* Foundations;
        const char* GroundModels;
        const char* Analysis;
        bool WithResult;
        QString Message; // empty: no dialog, true
    };
    // With foundation and ground model both missing, just the foundation is reported: the checks
    // run in that order and stop at the first failure.
    const TCase Cases[] = {
        {"Q1GRANLY", "", "{G}", "", false, "Error|" + Wrapped("Foundation:\n\nInput required!", 60)},
        {"Q1GRANLY", "{F}", "", "", false, "Error|" + Wrapped("Ground model:\n\nInput required!", 60)},
        {"Q1GRANLY", "", "", "", false, "Error|" + Wrapped("Foundation:\n\nInput required!", 60)},
        // the analyses list is no part of the test
        {"Q1GRANLY", "{F}", "{G}", "", false, QString()},
        {"Q1GRPANL", "", "", "", false, "Post processing analysis types|Please add an analysis."},
        {"Q1GRPANL", "", "", "{P}", false, QStringLiteral("*")},
        {"Q1GRPANL", "", "", "{P}", true, QString()},
        // an analysis without configured type fails on the configuration's own message
        {"Q1GRPANL", "", "", "{X}", true, "Error|" + Wrapped(NoResult, 60)},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Type) + " " + Case.Foundations + " " + Case.GroundModels + " " + Case.Analysis);
        TestAnalysisObject Site = AnalysisObject(QLatin1String(Case.Type));
        TQClass_OstrelO_AnalyseExecute& X = *Site.Execution;
        X.SetActionGUIDs(QLatin1String(Case.Foundations));
        X.SetGroundMassGUIDs(QLatin1String(Case.GroundModels));
        // Tests the first character, so an empty string adds no entry and the analyses list stays
        // empty.
        if (*Case.Analysis)
            X.OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>()->SetGUID(
                QLatin1String(Case.Analysis));
        // The chosen result has type {B}, the type that {P} asks for.
        if (Case.WithResult) X.PostProcExeResults()->AddResult(QStringLiteral("{R}"), QStringLiteral("{B}"), "one");
        // The handler appends, so dialogs of the previous row would otherwise count for this one.
        Shown.clear();
        // Return value and dialog go together: true comes without a message and false with exactly
        // one.
        EXPECT_EQ(X.CanExecute(), Case.Message.isEmpty());
        if (Case.Message.isEmpty()) {
            EXPECT_TRUE(Shown.isEmpty());
        } else if (Case.Message == QLatin1String("*")) {
            // the needs of the type, in the words of the chosen results' check
            ASSERT_EQ(Shown.size(), 1);
            EXPECT_TRUE(Shown.first().startsWith(QStringLiteral("Error|"))) << Shown.first().toStdString();
        } else {
            EXPECT_EQ(Shown, QStringList({Case.Message}));
        }
    }
}

TEST_F(AnalysisRunTest, WithoutADatabaseNothingRuns) {
    // The program does not exist, yet no dialog about it is expected, so the run has to end before
    // the program is looked for.
    AddAnalysis(QStringLiteral("{A}"), QStringLiteral("Bearing"))->SetExecuteApplication(QStringLiteral("/nowhere/kernel"));
    auto Alone = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
    TestAnalysisObject InMemory = AnalysisObject();
    // Two ways to lack a database: an execution with no owner at all, and one whose site object
    // exists in memory only.
    for (TQClass_OstrelO_AnalyseExecute* X : {Alone.get(), InMemory.Execution}) {
        // Analysis, foundation and ground model are all filled in, so missing input cannot be what
        // stops the run.
        UserAdds(X->OstrelO_Analyses(), QStringLiteral("{A}"));
        X->SetActionGUIDs(QStringLiteral("{F}"));
        X->SetGroundMassGUIDs(QStringLiteral("{G}"));
        EXPECT_EQ(X->ExecuteAnalyse(QString(), QPoint()), 0);
        EXPECT_EQ(X->ExecuteAnalyse(QStringLiteral("/nowhere/N.xml"), QPoint()), 0);
        EXPECT_FALSE(X->HasAnalysisResults());
        // Deleting has to be a plain no-op here, and the execution must still be a generator
        // afterwards.
        X->DeleteAnalysisResults();
        EXPECT_TRUE(X->IsGenerator());
        EXPECT_TRUE(X->KernelCommandLine.isEmpty());
    }
    EXPECT_TRUE(Shown.isEmpty());
}

} // namespace
} // namespace quarvo::test
