/*
 * Tests a frame that edits one text in several languages as a small table with a row per language.
 * The fixture's owner object holds the text and tells the frame which languages may be edited.
 * SetupEdits reads both and builds the rows, so it has to be called again after the allowed
 * languages change. An edit in the grid goes straight back into the text, and a message then
 * reaches the recorder through the frame handler.
 */
#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include "base/QuarvoTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/FrameTestClasses.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Owns a multilingual text (item 1) and allows only the languages in Allowed (all when empty).
class TextOwner : public TQ_Quarvo {
    QUARVO_CLASS(TextOwner, TQ_Quarvo)
public:
    TResourceLanguages Allowed;
    // The base class sets up its properties first, then the text is created as item 1, the number
    // by which Text() finds it.
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_LocalizeStrings::Class(), 1);
    }
    void GetEditResourceLanguages(TObject*, TResourceLanguages& EditLanguages) const override {
        EditLanguages = Allowed;
    }
    TQClass_LocalizeStrings* Text() const { return GetObjectAs<TQClass_LocalizeStrings>(1); }
};
QUARVO_CLASS_IMPL(TextOwner)

class LocalizeStringsFrameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Owner = CreateRoot<TextOwner>();
        Owner->Text()->SetString(TResourceLanguage::gstr_english, QStringLiteral("sand"));
        // The recorder is connected before the frame gets its object, so a report sent while that
        // happens would be recorded too.
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
        Window.resize(500, 400);
        Frame = new TQFRM_LocalizeStrings(&Window);
        Frame->resize(500, 400);
        Frame->SetPropertyClassObject(Owner->Text(), &Handler);
        Window.show();
    }
    // Gives one field of the table from top to bottom, so at(1) is the second language row.
    QStringList Column(int AField) const {
        QStringList texts;
        for (int i = 0; i < Frame->EditTable()->RecordCount(); ++i) texts << Frame->EditTable()->GetRecord(i)->GetValue(AField);
        return texts;
    }
    QWidget Window;
    CodeRecorder Recorder;
    TQuarvoFrameHandler Handler;
    std::unique_ptr<TextOwner> Owner;
    TQFRM_LocalizeStrings* Frame;
};

} // namespace

TEST_F(LocalizeStringsFrameTest, OneRowPerLanguageOrPerAllowedLanguage) {
    EXPECT_EQ(FindPropertyFrameClass(QStringLiteral("TQFRM_LocalizeStrings")), TQFRM_LocalizeStrings::Class());
    Frame->SetupEdits();
    const TQClass_FieldDefs* defs = Frame->EditTable()->TableStructure()->GetFieldDefs();
    ASSERT_EQ(defs->Count(), 3);
    EXPECT_EQ(defs->FieldDef(0)->Field_Name(), QStringLiteral("LANG"));
    EXPECT_EQ(defs->FieldDef(0)->Field_Long(), GetText(4319));
    EXPECT_EQ(defs->FieldDef(1)->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(defs->FieldDef(1)->Field_Len(), 255);
    EXPECT_EQ(defs->FieldDef(2)->Field_Long(), QStringLiteral("ID"));
    // Allowed is still empty, so all 12 languages get a row. The ID is the language's number:
    // English is 2, which is why "sand" is found at position 1.
    EXPECT_EQ(Column(2).size(), 12);
    EXPECT_EQ(Column(2).first(), QStringLiteral("1"));
    EXPECT_EQ(Column(2).last(), QStringLiteral("12"));
    EXPECT_EQ(Column(1).at(1), QStringLiteral("sand"));

    Owner->Allowed = {TResourceLanguage::gstr_german, TResourceLanguage::gstr_english};
    Frame->SetupEdits();
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Column(0).at(1),
              GetText(quint16(TQClass_StringResources::GetLanguageNameResourceID(TResourceLanguage::gstr_english))));
    EXPECT_EQ(Frame->EditTable()->RecordCount(), 2) << "a new setup drops the earlier rows";
    // Runs pending events first, so that a report still waiting in the queue would be caught as
    // well.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Recorder.Codes.empty()) << "setting up reports nothing";
}

TEST_F(LocalizeStringsFrameTest, AnEditedTextIsStoredAtOnceAndReported) {
    Owner->Allowed = {TResourceLanguage::gstr_german, TResourceLanguage::gstr_english};
    Frame->SetupEdits();
    TQuarvoCxTableView* view = Frame->EditGrid->QuarvoRootLevelView();
    QTableView* table = view->MainView();
    // Row 0 is German, the first allowed language, and has no text yet; the column is looked up by
    // field name, not by position.
    const QModelIndex index = view->ViewModel()->index(0, view->ColumnByFieldName(QStringLiteral("TEXT")));
    table->setCurrentIndex(index);
    table->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Sand"));
    // Tab makes Qt's delegate commit directly, while Enter would go through the event loop. The
    // text can thus be checked before events are run, which shows that it is stored at once.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Owner->Text()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Sand"));
    EXPECT_EQ(Owner->Text()->GetString(TResourceLanguage::gstr_english), QStringLiteral("sand"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Recorder.Codes.empty());
    // Looks at the last report alone, so earlier ones during the edit are allowed.
    EXPECT_EQ(Recorder.Codes.back(), (std::pair<WPARAM, LPARAM>{100, 201}));
}
