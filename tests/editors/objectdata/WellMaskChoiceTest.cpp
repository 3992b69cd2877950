// The mask choice in the well-construction kind of the object data editor, opened from the real main window: on the
// filter detail the views of the well are torn down and built again on the same detail, whether the choice was
// confirmed or not.
#include "editors/EditorTestSupport.h"

#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QPointer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class WellMaskChoiceTest : public EditorTest {};

} // namespace

TEST_F(WellMaskChoiceTest, TheWellViewsAreBuiltAgainOnTheSameDetailAfterTheMaskChoice) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Well_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Well_Editor) << Shown.join('\n').toStdString();
    Form->Action_WellDetail(8);
    const int Detail = Form->WellDetailType();
    Shown.clear();
    ASSERT_EQ(Detail, 8) << Shown.join('\n').toStdString();
    ASSERT_TRUE(Form->ToolButton(117)->isVisibleTo(Form));
    ASSERT_TRUE(Form->ToolButton(117)->isEnabled());
    for (const int Answer : {int(mrOk), int(mrCancel)}) {
        SCOPED_TRACE(Answer == mrOk ? "OK" : "Cancel");
        const QPointer<QWidget> Before(Form->MaskEditor() ? static_cast<QWidget*>(Form->MaskEditor())
                                                          : static_cast<QWidget*>(Form->ObjectGrid()));
        ASSERT_FALSE(Before.isNull());
        int Offered = 0;
        const ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            if (!qobject_cast<TDlgSelMaske*>(&ADialog)) {
                Shown << QString::fromLatin1(ADialog.metaObject()->className()) + QStringLiteral(": ") + DialogText(ADialog);
                return int(mrOk);
            }
            ++Offered;
            return Answer;
        });
        Form->ToolButton(117)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Offered, 1);
        EXPECT_TRUE(Before.isNull()) << "the well's view is made anew";
        EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::Well_Editor);
        EXPECT_EQ(Form->WellDetailType(), Detail);
        EXPECT_TRUE(Form->MaskEditor() || Form->ObjectGrid());
    }
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join('\n').toStdString();
}
