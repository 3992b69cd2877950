// The demo's choice-list fields (a code stored, its long text shown) in the object data editor, through the real main
// window with mouse and key clicks: a value picked in the dictionary search is shown as its long text and saved as
// its code, on the layer form and on the general-data form; a code typed into such a field is refused once and
// nothing is saved. What the save wrote is read back with sqlite3.
#include "logs/DemoFirstStart.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/MethodTestSupport.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

constexpr int EditButton = 102;
constexpr int SaveButton = 103;
constexpr int LayersButton = 155;

class DemoChoiceListTest : public DemoFirstStartTest {
protected:
    void SetUp() override {
        DemoFirstStartTest::SetUp();
        FirstStartAndWindow();
        if (HasFatalFailure()) return;
        // The search is answered by typing the long text and applying the line of that text; every other dialog is
        // shown and takes the activation as a real one does, then it is confirmed.
        ExecModalHandler = [this](QDialog& ADialog) {
            if (auto* Search = qobject_cast<TDlgSearchCode*>(&ADialog)) {
                QTest::keyClicks(Search->LBEdit, Choice);
                TQuarvoTreeNode* Found = Search->LBKlar->FindItemByCaption(Choice, false);
                if (!Found) return int(mrCancel);
                Search->LBKlar->SetCurrentNode(Found);
                QTest::mouseClick(Search->ButtonOK, Qt::LeftButton);
                return Search->result();
            }
            // the demo has more than one form for some tables: the one offered is taken
            if (qobject_cast<TDlgSelMaske*>(&ADialog)) return int(mrOk);
            ADialog.show();
            ADialog.activateWindow();
            Process();
            Messages << DialogText(ADialog);
            ADialog.hide();
            return int(mrOk);
        };
    }
    void Process() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    TBAS_EDITOR& Open(int ABorehole) {
        SelectDemoBorehole(ABorehole);
        GuardedCall([&] {
            Window->QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                    nullptr);
        });
        Process();
        auto* Form = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
        if (!Form || !Form->MaskEditor())
            throw Exception(QStringLiteral("no editor: ") + Shown.join(QLatin1Char('\n')));
        Form->window()->activateWindow();
        Process();
        return *Form;
    }
    void Click(TBAS_EDITOR& AForm, int ATag) {
        QTest::mouseClick(AForm.ToolButton(ATag), Qt::LeftButton);
        Process();
    }
    static QLineEdit& Field(TBAS_EDITOR& AForm, const char* AField) {
        const TQClass_MaskItem_Edit* Item = AForm.MaskEditor()->InputMask()->FindItem_Edit(QLatin1String(AField));
        auto* Edit = Item ? qobject_cast<QLineEdit*>(Item->EditComponent) : nullptr;
        if (!Edit) throw Exception(QStringLiteral("no field ") + QLatin1String(AField));
        return *Edit;
    }
    // The field's page shown, a click into the field.
    void Enter(TBAS_EDITOR& AForm, QLineEdit& AEdit) {
        AForm.MaskEditor()->setCurrentWidget(AEdit.parentWidget());
        Process();
        QTest::mouseClick(&AEdit, Qt::LeftButton);
        Process();
    }
    // The field's dictionary search run with its button, the line of the long text applied.
    void Search(TBAS_EDITOR& AForm, const char* AField, const QString& ALongText) {
        QLineEdit& Edit = Field(AForm, AField);
        Enter(AForm, Edit);
        auto* Button = qobject_cast<TQuarvoButtonEdit*>(&Edit);
        ASSERT_NE(Button, nullptr) << AField << " is entered through its dictionary";
        Choice = ALongText;
        QTest::mouseClick(Button->Button(), Qt::LeftButton);
        Process();
    }
    // The field's text replaced by typing.
    void Type(TBAS_EDITOR& AForm, const char* AField, const QString& AText) {
        QLineEdit& Edit = Field(AForm, AField);
        Enter(AForm, Edit);
        QTest::keyClick(&Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Edit, AText);
        Process();
    }
    // The demo database's answer to the query through the sqlite3 shell.
    QString Sql(const QString& AQuery) const {
        QProcess Process;
        Process.start(QStringLiteral("sqlite3"), {DataFolder + QStringLiteral("Demo.sqlite"), AQuery});
        if (!Process.waitForFinished(10000)) return QStringLiteral("<no answer>");
        return QString::fromUtf8(Process.readAllStandardOutput() + Process.readAllStandardError()).trimmed();
    }
    // The fields of BH 1's first layer (depth 0.3 m) as stored.
    QString FirstLayerOfBH1(const char* AFields) const {
        return Sql(QStringLiteral("SELECT %1 FROM QUARVO_LOC_QVBLAYER WHERE LOCID = 1 ORDER BY DEPTH LIMIT 1")
                       .arg(QLatin1String(AFields)));
    }

    QString Choice;
    QStringList Messages;
    // the search lists the long texts
    ScopedValue<int> FListMode{SearchCodeListMode, 0};
};

TEST_F(DemoChoiceListTest, AConsistencyPickedInTheLayerSearchShowsItsLongTextAndIsSaved) {
    TBAS_EDITOR& Form = Open(1);
    Click(Form, LayersButton);
    Click(Form, EditButton);
    ASSERT_TRUE(Form.IsInEditMode());
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 0);
    ASSERT_EQ(FirstLayerOfBH1("CONSIST, COLOUR"), QStringLiteral("|DBN"));

    Search(Form, "CONSIST", QStringLiteral("stiff"));
    EXPECT_EQ(Field(Form, "CONSIST").text(), QStringLiteral("stiff")) << "the control shows the long text";
    Click(Form, SaveButton);
    EXPECT_EQ(Messages, QStringList());
    EXPECT_EQ(FirstLayerOfBH1("CONSIST, COLOUR"), QStringLiteral("ST|DBN"));
    EXPECT_EQ(Field(Form, "CONSIST").text(), QStringLiteral("stiff")) << "shown again after the save";
}

TEST_F(DemoChoiceListTest, ADrillingMethodPickedInTheGeneralDataSearchIsSavedWithTheTypedFinalDepth) {
    TBAS_EDITOR& Form = Open(4);
    Click(Form, EditButton);
    ASSERT_TRUE(Form.IsInEditMode());
    ASSERT_EQ(Sql(QStringLiteral("SELECT DRILLMTH FROM QUARVO_LOC_QVBHEAD WHERE LOCID = 4")), QStringLiteral("CP"));

    Type(Form, "ZCOORDE", QStringLiteral("14.5"));
    Search(Form, "DRILLMTH", QStringLiteral("rotary core"));
    EXPECT_EQ(Field(Form, "DRILLMTH").text(), QStringLiteral("rotary core"));
    Click(Form, SaveButton);
    EXPECT_EQ(Messages, QStringList());
    EXPECT_EQ(Sql(QStringLiteral("SELECT DRILLMTH, ZCOORDE FROM QUARVO_LOC_QVBHEAD WHERE LOCID = 4")),
              QStringLiteral("RC|14.5"));
}

TEST_F(DemoChoiceListTest, ATypedCodeIsRefusedOnceByItsTextAndNothingIsSaved) {
    TBAS_EDITOR& Form = Open(1);
    Click(Form, LayersButton);
    Click(Form, EditButton);
    ASSERT_EQ(Field(Form, "COLOUR").text(), QStringLiteral("dark brown"));
    Search(Form, "CONSIST", QStringLiteral("stiff"));
    Type(Form, "COLOUR", QStringLiteral("DBN"));
    Click(Form, SaveButton);
    ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1String("\n----\n")).toStdString();
    EXPECT_TRUE(Messages[0].contains(GetText(4716) + QStringLiteral(": DBN"))) << Messages[0].toStdString();
    EXPECT_EQ(Messages[0].count(GetText(1636)), 1) << "the list's sentence once: " << Messages[0].toStdString();
    EXPECT_EQ(FirstLayerOfBH1("CONSIST, COLOUR"), QStringLiteral("|DBN")) << "nothing is saved";
    EXPECT_TRUE(Form.IsInEditMode());
}

// The SEP 1 borehole of the demo has no form for its layers: its layer view says so once (caption "Input form").
// When data changed elsewhere (a general-data import) the view is built again, once, and says so once more.
TEST_F(DemoChoiceListTest, AReloadedLayerViewAsksForItsFormOnce) {
    TBAS_EDITOR& Form = Open(1);
    Click(Form, LayersButton);
    ASSERT_NE(Form.MaskEditor(), nullptr);
    TQOMDB_Database* Demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    ASSERT_NE(Demo, nullptr);
    TQOMDB_Object* Sep = ObjectQueryNode(ObjectsNode(ProjectNode(*Demo, QStringLiteral("DEMO01"))), QString())
                             .GetLocationNode(QStringLiteral("DEMO01"), 7);
    ASSERT_NE(Sep, nullptr);
    Messages.clear();
    Sep->TreeViewUI_SelectNode();
    Process();
    ASSERT_EQ(Form.CurrentEditorType(), TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 6"));
    EXPECT_EQ(Messages.size(), 1) << Messages.join(QLatin1String("\n----\n")).toStdString();
    EXPECT_EQ(Messages.filter(GetText(2679).left(30)).size(), 1);

    Form.HandleObjDataChange(quint8(TMethodIdent::CWT_ImportGeneralData));
    Process();
    EXPECT_EQ(Messages.size(), 2) << Messages.join(QLatin1String("\n----\n")).toStdString();
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 6"));
}

} // namespace
} // namespace quarvo::test
