// The page of the interbedding limits of a log and the page of the interpolation scripts' container: each opened
// through the frame registry, showing the stored value and writing a change with its code; the limits held inside
// their ranges with the height in whole millimetres; the script host's path chosen in the file dialog or typed as is.
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "logs/TQClass_LogLayers.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "pages/logs/TQFRM_SubLayersQ1InterbeddingParams.h"
#include "pages/map/TQFRM_SurferScriptContainer.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The callbacks in the case table get the page as a plain QWidget, so they reach its fields by
// name through this helper.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}

class LogMapSettingsPagesTest : public ::testing::Test {
protected:
    TPageHost Host;
    // Both objects are created as roots, with no log or map around them. They are declared after
    // Host and so destroyed before it; the tests below delete their pages first, while the edited
    // object still exists.
    std::unique_ptr<TQClass_SubLayersQ1InterbeddingParams> Limits =
        CreateRoot<TQClass_SubLayersQ1InterbeddingParams>();
    std::unique_ptr<TQClass_SurferScriptContainer> Scripts = CreateRoot<TQClass_SurferScriptContainer>();
};

TEST_F(LogMapSettingsPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    const TPageCase cases[] = {
        {"TQFRM_SubLayersQ1InterbeddingParams", [&] { return Limits.get(); },
         [&] {
             // Raw values outside the rules go in on purpose: the count of 30 is shown as 20, the
             // upper end of its range, and the height of 155 as 15, because the page shows a tenth
             // of the stored height and drops the rest. Typing 16 stores 160.
             Limits->SetPVByte(1, 30);
             Limits->SetPVWord16(2, 155);
         },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "EDAnzahl")->text(), QStringLiteral("20"));
             EXPECT_EQ(Edit(P, "EDHeight")->text(), QStringLiteral("15"));
         },
         [](QWidget* P) { Edit(P, "EDHeight")->setText(QStringLiteral("16")); },
         [&] { EXPECT_EQ(Limits->MinBlockHeight(), 160); }, 203},
        {"TQFRM_SurferScriptContainer", [&] { return Scripts.get(); }, [] {},
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "Edit_ScripterPath")->text(), QLatin1String(DefaultScripterPath));
             EXPECT_EQ(Edit(P, "Edit_ExecParam")->text(), QStringLiteral("-x"));
         },
         [](QWidget* P) {
             Edit(P, "Edit_ScripterPath")->setText(QStringLiteral(" /opt/host/run.exe "));
             Edit(P, "Edit_ExecParam")->setText(QStringLiteral("-x  -q "));
         },
         [&] {
             // Leading, trailing and double blanks come back exactly as typed, so neither field
             // trims its text.
             EXPECT_EQ(Scripts->ScripterPath(), QStringLiteral(" /opt/host/run.exe "));
             EXPECT_EQ(Scripts->ScripterExecuteParam(), QStringLiteral("-x  -q "));
         },
         0},
    };
    ExpectPageCases(Host, cases);
    // Neither class may be left among the registrations whose class was not resolved. An empty
    // list passes as well, since the loop then compares nothing.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_TRUE(pair.KeyClassName != QLatin1String("TQClass_SubLayersQ1InterbeddingParams") &&
                    pair.KeyClassName != QLatin1String("TQClass_SurferScriptContainer"))
            << pair.KeyClassName.toStdString();
}

TEST_F(LogMapSettingsPagesTest, TheLimitsAreHeldInsideTheirRangesAndTheHeightInWholeMillimetres) {
    Limits->SetPVWord16(2, 155);
    auto* page = Host.Open<TQFRM_SubLayersQ1InterbeddingParams>(Limits.get());
    ASSERT_TRUE(page);
    // The height is stored as ten times the typed number, within 50 to 1000: 1 gives 50, 15 gives
    // 150 and 250 gives 1000. The count is stored as typed, within 2 to 20.
    struct Case {
        TQuarvoSpinEdit* Edit;
        const char* Typed;
        int Stored;
    } cases[] = {
        {page->EDHeight, "1", 50}, {page->EDHeight, "15", 150}, {page->EDHeight, "250", 1000},
        {page->EDAnzahl, "1", 2},  {page->EDAnzahl, "7", 7},    {page->EDAnzahl, "25", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        c.Edit->setText(QLatin1String(c.Typed));
        // The edit under test decides which property is read back; the casts give both branches
        // the same type.
        EXPECT_EQ(c.Edit == page->EDHeight ? int(Limits->MinBlockHeight()) : int(Limits->MaxAnzahl()), c.Stored);
        // One message per case is expected although the loop types six times, so reading Posted()
        // also empties it.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    delete page;
}

TEST_F(LogMapSettingsPagesTest, TheScriptHostIsChosenInTheFileDialogAndACancelLeavesThePath) {
    QString filter;
    // Prepares the answer for one dialog. AName is captured by value because the parameter is gone
    // when the dialog opens; an empty name stands for a cancel.
    const auto answer = [&](const QString& AName) {
        Host.AnswerNextDialog([&, AName](QDialog& D) {
            auto* files = qobject_cast<QFileDialog*>(&D);
            EXPECT_TRUE(files);
            if (!files) return int(QDialog::Rejected);
            // The filter is noted before either return, so a cancelled dialog reports it too.
            filter = files->nameFilters().join(QLatin1Char('|'));
            if (AName.isEmpty()) return int(QDialog::Rejected);
            files->selectFile(AName);
            return int(QDialog::Accepted);
        });
    };
    QTemporaryDir dir;
    const QString host = dir.filePath(QStringLiteral("run.exe"));
    // The stored path has to name an existing file when the dialog opens; the temporary QFile
    // closes it at the end of the statement.
    QFile(host).open(QIODevice::WriteOnly);
    Scripts->SetScripterPath(host);
    auto* page = Host.Open<TQFRM_SurferScriptContainer>(Scripts.get());
    ASSERT_TRUE(page);
    answer(QString());
    page->Edit_ScripterPath->ButtonClick();
    // The pattern spells out both cases of each letter, so RUN.EXE is offered as well as run.exe.
    EXPECT_TRUE(filter.contains(QStringLiteral("[Ee][Xx][Ee]"))) << filter.toStdString();
    EXPECT_EQ(Scripts->ScripterPath(), host);

    answer(dir.filePath(QStringLiteral("other.exe")));
    page->Edit_ScripterPath->ButtonClick();
    EXPECT_TRUE(Scripts->ScripterPath().endsWith(QStringLiteral("other.exe"))) << Scripts->ScripterPath().toStdString();
    EXPECT_EQ(page->Edit_ScripterPath->text(), Scripts->ScripterPath());
    // Posted() was not read before, so this covers the cancelled and the accepted dialog: choosing
    // a path posts no change.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

} // namespace
} // namespace quarvo::test
