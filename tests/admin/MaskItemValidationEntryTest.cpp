// The validation parameters set in the frames of a mask's input fields, at data entry: the borehole's general-data
// mask in the object data editor, three of its text fields given a value range, decimal limits and an input format
// through the frames, refuses entries outside the range and the format with the numbered texts as they are typed,
// and a text in the field with decimal limits when the record is checked; the limits reach the field's number check.
#include "admin/frames/TQFRM_MaskItem_Edit.h"
#include "admin/frames/TQFRM_MaskItem_EditValid.h"

#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/ui/BoundFrame.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MaskItemValidationEntryTest : public EditorTest {};

TEST_F(MaskItemValidationEntryTest, AnEntryOutsideTheParametersIsRefusedWithTheirText) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_TRUE(Form && Form->MaskEditor());
    TQClass_Mask* Mask = Form->MaskEditor()->InputMask();
    const auto Item = [&](const char* AField) { return Mask->FindItem_Edit(QLatin1String(AField)); };
    ASSERT_TRUE(Item("CLIENT") && Item("PURPOSE") && Item("LONGNAME"));

    // as the administrator sets them in the frames
    Bound<TQFRM_MaskItem_Edit>(Item("CLIENT"))->RBVRange->click();
    {
        auto F = Bound<TQFRM_MaskItem_EditValidRange>(Item("CLIENT")->EditValidRange());
        F->EDMin->setText(QStringLiteral("10"));
        F->EDMax->setText(QStringLiteral("20"));
    }
    Bound<TQFRM_MaskItem_Edit>(Item("PURPOSE"))->RBVFormat->click();
    Bound<TQFRM_MaskItem_EditValidFormat>(Item("PURPOSE")->EditValidFormat())->EDF->setText(QStringLiteral("00-00"));
    Bound<TQFRM_MaskItem_Edit>(Item("LONGNAME"))->RBVFloat->click();
    {
        auto F = Bound<TQFRM_MaskItem_EditValidFloat>(Item("LONGNAME")->EditValidFloat());
        F->EDPMin->setText(QStringLiteral("1"));
        F->EDPMax->setText(QStringLiteral("2"));
        F->EDDMin->setText(QStringLiteral("1"));
        F->EDDMax->setText(QStringLiteral("2"));
    }
    EXPECT_EQ(Item("CLIENT")->ValidationType(), TVAL_VType::VRangeV);
    EXPECT_EQ(Item("PURPOSE")->ValidationType(), TVAL_VType::VPxPV);
    EXPECT_EQ(Item("LONGNAME")->ValidationType(), TVAL_VType::VRealV);
    Form->RebuildViews(false);
    TQuarvoMaskEditor* Editor = Form->MaskEditor();
    ASSERT_NE(Editor, nullptr);
    Form->window()->activateWindow();
    Editor->SetEditMode(true);
    Editor->SwitchToMask(0, false);

    const struct {
        const char* Field;
        const char* Typed;
        QString Refusal; // empty: accepted
    } Cases[] = {
        {"CLIENT", "15", QString()},
        {"CLIENT", "20", QString()},
        {"CLIENT", "30", Format(GetText(1639), {10, 20})},
        {"CLIENT", "1.5", GetText(8897)},
        {"CLIENT", "12", QString()},
        {"PURPOSE", "12-3", Format(GetText(1638), {QStringLiteral("00-00")})},
        {"PURPOSE", "12-34", QString()},
        {"LONGNAME", "12.5", QString()},
        {"LONGNAME", "twelve", QString()},
    };
    for (const auto& Case : Cases) {
        auto* Line =
            qobject_cast<QLineEdit*>(Editor->InputMask()->FindItem_Edit(QLatin1String(Case.Field))->EditComponent);
        ASSERT_NE(Line, nullptr) << Case.Field;
        Line->setFocus();
        Line->setText(QLatin1String(Case.Typed));
        Shown.clear();
        Q_EMIT Line->editingFinished();
        const QString Error = Editor->ValidInfo().ErrorMessage;
        if (Case.Refusal.isEmpty()) {
            EXPECT_TRUE(Shown.isEmpty()) << Case.Field << " " << Case.Typed << ": " << Shown.join('\n').toStdString();
        } else {
            ASSERT_EQ(Shown.size(), 1) << Case.Field << " " << Case.Typed;
            EXPECT_TRUE(Error.contains(Case.Refusal)) << Case.Field << " " << Case.Typed << ": " << Error.toStdString()
                                                      << " / " << Case.Refusal.toStdString();
        }
        // while the error timer runs a further refusal shows nothing
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Editor->ErrorTimerActive(); }, 3000));
    }

    // a text in the field with decimal limits is refused by the check of the whole record
    Shown.clear();
    EXPECT_FALSE(Editor->CheckSyntax(false));
    EXPECT_TRUE(Editor->ValidInfo().ErrorMessage.contains(GetText(8777)))
        << Editor->ValidInfo().ErrorMessage.toStdString();

    // the number of digits is the field's own check of its limits, which the editor's syntax check runs on a number
    const TQClass_FieldDef* Name = Editor->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditFieldDef;
    ASSERT_NE(Name, nullptr);
    for (const char* Typed : {"123.5", "12", "-12.5"}) {
        TTQ_ValidInfo Info;
        EXPECT_FALSE(Name->ValidateFloat(QLatin1String(Typed), Info)) << Typed;
        EXPECT_TRUE(Info.ErrorMessage.contains(Format(GetText(1640), {1, 2, 1, 2}))) << Typed;
    }
    TTQ_ValidInfo Info;
    EXPECT_TRUE(Name->ValidateFloat(QStringLiteral("1.25"), Info));
}

} // namespace
