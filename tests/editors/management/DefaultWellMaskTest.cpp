// The well form of the default system library on the demo, through the real main window: a demo borehole opened in
// the object data editor, its well view chosen and there the well's general data, which the library's well mask
// shows.
#include "logs/DemoFirstStart.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

constexpr int WellButton = 157;
constexpr int WellGeneralDataButton = 160;

class DefaultWellMaskTest : public DemoFirstStartTest {
protected:
    void Process() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(DefaultWellMaskTest, TheWellGeneralDataOfADemoBoreholeOpenInTheWellMask) {
    FirstStartAndWindow();
    if (HasFatalFailure()) return;
    // a mask choice takes the form offered (its rows are kept); every other dialog is recorded
    QStringList Messages;
    QStringList Offered;
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Choice = qobject_cast<TDlgSelMaske*>(&ADialog)) {
            for (int i = 0; i < Choice->DescView->ItemCount(); ++i) Offered << Choice->DescView->Item(i)->Texts(0);
            return int(mrOk);
        }
        Messages << DialogText(ADialog);
        return int(mrOk);
    };
    SelectDemoBorehole(1);
    GuardedCall([&] {
        Window->QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
    });
    Process();
    auto* Form = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Form->window()->activateWindow();
    QTest::mouseClick(Form->ToolButton(WellButton), Qt::LeftButton);
    Process();
    Offered.clear();
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Well_Editor)
        << Messages.join(QLatin1Char('\n')).toStdString();
    QTest::mouseClick(Form->ToolButton(WellGeneralDataButton), Qt::LeftButton);
    Process();
    EXPECT_EQ(Messages, QStringList());
    EXPECT_EQ(Shown, QStringList());
    EXPECT_EQ(Offered, QStringList{QStringLiteral("Borehole: well design")});
    ASSERT_EQ(Form->WellDetailType(), 3);
    ASSERT_NE(Form->MaskEditor(), nullptr) << "the well's general data in their form";
    ASSERT_NE(Form->MaskEditor()->InputMask(), nullptr);
    EXPECT_EQ(Form->MaskEditor()->InputMask()->Descriptor(), QStringLiteral("QVBMWEL"));
}

} // namespace
} // namespace quarvo::test
