/*
 * Checks that the dialog for multilingual texts, which lets edits into the object while it is
 * open, puts the object back unless it is confirmed. One object runs through the cases in turn,
 * and its stored bytes before and after are compared.
 */
#include "base/QuarvoLanguages.h"
#include "core/QuarvoStreams.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoValueDialogs.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include <QBuffer>
#include <QTest>

using namespace quarvo;

namespace {

// Stores the object through TQStore into memory; comparing these bytes covers what the object
// stores at once, so a leftover of an undone edit shows up without a check of single texts.
QByteArray ClassStream(TQ_Quarvo& Q) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter writer(buffer);
    Q.TQStore(writer);
    return buffer.data();
}

} // namespace

TEST_F(QuarvoTest, MultilingualTextDialogRestoresTheObjectUnlessConfirmed) {
    auto text = CreateRoot<TQClass_LocalizeStrings>();
    text->SetString(TResourceLanguage::gstr_german, QStringLiteral("Ton"));
    text->SetString(TResourceLanguage::gstr_english, QStringLiteral("clay"));
    const QByteArray before = ClassStream(*text);
    struct Case {
        int Answer;
        bool Result;
    };
    // The refusals come first, since the confirmed edit stays in the object and its bytes would no
    // longer match before; an answer of 0 must count as a refusal just like mrCancel.
    for (const Case c : {Case{mrCancel, false}, Case{0, false}, Case{mrOk, true}}) {
        int rows = 0;
        ExecModalHandler = [&](QDialog& D) {
            auto& dialog = static_cast<TDlgEditLocalizeStrings&>(D);
            rows = dialog.SubFrameLoc->EditTable()->RecordCount();
            // Edits reach the object at once.
            text->SetString(TResourceLanguage::gstr_german, QString());
            text->SetString(TResourceLanguage::gstr_france, QStringLiteral("argile"));
            if (c.Answer == mrOk) QTest::mouseClick(dialog.BtOK, Qt::LeftButton);
            return c.Answer == mrOk ? dialog.result() : c.Answer;
        };
        EXPECT_EQ(ExecuteLocalizeStringsDialog(QStringLiteral("Name"), text.get(), QPoint(-1, 0)), c.Result);
        EXPECT_EQ(rows, 12);
        if (!c.Result) {
            EXPECT_EQ(ClassStream(*text), before) << c.Answer;
        }
    }
    EXPECT_EQ(text->GetString(TResourceLanguage::gstr_france), QStringLiteral("argile"));
    EXPECT_TRUE(text->GetString(TResourceLanguage::gstr_german).isEmpty());
    EXPECT_FALSE(ExecuteLocalizeStringsDialog(QString(), nullptr, QPoint()));
}
