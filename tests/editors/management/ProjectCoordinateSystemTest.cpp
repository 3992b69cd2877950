// The coordinate system of a project's new objects, given as a user gives it: in the object data editor of a borehole
// of a project without defaults, "Default general data" switches the general-data form to the project's defaults;
// the system is picked in the form's EPSG field with its dictionary search, and the second click of the button
// stores the defaults. The next borehole made with the query's "New object" takes the code, which the database holds.
#include "editors/EditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "platform/ScopedValue.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace quarvo::test {
namespace {

constexpr int DefaultsButton = 119;

class ProjectCoordinateSystemTest : public EditorTest {
protected:
    static void Process() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // "New object" of the borehole query: the object is made and the editor opens on it in edit mode.
    TBAS_EDITOR& NewBorehole() {
        StartAt(Query(), TMethodIdent::CWT_CreateLocFunc);
        Process();
        TBAS_EDITOR* Form = Editor();
        if (!Form || !Form->MaskEditor()) throw Exception(QStringLiteral("no editor: ") + Shown.join(QLatin1Char('\n')));
        return *Form;
    }
    static QLineEdit* EPSGField(TBAS_EDITOR& AForm) {
        const TQClass_MaskItem_Edit* Item = AForm.MaskEditor()->InputMask()->FindItem_Edit(QStringLiteral("EPSG"));
        return Item ? qobject_cast<QLineEdit*>(Item->EditComponent) : nullptr;
    }
    int StoredEPSG(int ANumber) const {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Stored = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Stored, EditorProjectID, ANumber);
        return Stored->GENDATA_GetEPSG();
    }

    QString Choice;
    // the search lists the long texts
    ScopedValue<int> FListMode{SearchCodeListMode, 0};
};

TEST_F(ProjectCoordinateSystemTest, TheSystemPickedInTheProjectsDefaultsIsTakenByTheNextNewObject) {
    // the search answered by typing the long text and applying its line; the question whether the current object
    // takes the defaults is answered No; any other window is a message
    ExecModalHandler = [this](QDialog& ADialog) {
        if (auto* Search = qobject_cast<TDlgSearchCode*>(&ADialog)) {
            QTest::keyClicks(Search->LBEdit, Choice);
            TQuarvoTreeNode* Found = Search->LBKlar->FindItemByCaption(Choice, false);
            if (!Found) return int(mrCancel);
            Search->LBKlar->SetCurrentNode(Found);
            QTest::mouseClick(Search->ButtonOK, Qt::LeftButton);
            return Search->result();
        }
        if (qobject_cast<TDlgSelMaske*>(&ADialog)) return int(mrOk);
        const QString Text = DialogText(ADialog);
        if (Text.contains(GetText(2680))) return int(mrNo);
        Shown << Text;
        return int(mrOk);
    };
    TBAS_EDITOR& Form = NewBorehole();
    const int First = int(Form.QuarvoObject()->Params()->LocationID());
    EXPECT_EQ(StoredEPSG(First), 0) << "the project has no defaults yet";
    ASSERT_TRUE(Form.IsInEditMode());

    QTest::mouseClick(Form.ToolButton(DefaultsButton), Qt::LeftButton);
    Process();
    ASSERT_TRUE(Form.ToolButton(DefaultsButton)->isChecked());
    QLineEdit* Field = EPSGField(Form);
    ASSERT_NE(Field, nullptr) << "the general-data form has the coordinate system's field";
    Form.MaskEditor()->setCurrentWidget(Field->parentWidget());
    Process();
    QTest::mouseClick(Field, Qt::LeftButton);
    auto* Button = qobject_cast<TQuarvoButtonEdit*>(Field);
    ASSERT_NE(Button, nullptr) << "the field is entered through its dictionary";
    Choice = QStringLiteral("ETRS89, UTM zone 33N");
    QTest::mouseClick(Button->Button(), Qt::LeftButton);
    Process();
    EXPECT_EQ(Field->text(), Choice);
    QTest::mouseClick(Form.ToolButton(DefaultsButton), Qt::LeftButton);
    Process();
    EXPECT_FALSE(Form.ToolButton(DefaultsButton)->isChecked());
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(StoredEPSG(First), 0) << "the object shown keeps its own general data";

    TBAS_EDITOR& Next = NewBorehole();
    const int Second = int(Next.QuarvoObject()->Params()->LocationID());
    ASSERT_NE(Second, First);
    EXPECT_EQ(StoredEPSG(Second), 25833);
    ASSERT_NE(EPSGField(Next), nullptr);
    EXPECT_EQ(EPSGField(Next)->text(), Choice);
}

} // namespace
} // namespace quarvo::test
