// The object data editor in the real main window: taking and refusing nodes, the general-data mask of an object,
// the query grid, the start parameter of command 42, the keys and the main window's codes.
#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/QuarvoMemoryLoad.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Adds nothing to EditorTest and only gives these tests a suite name of their own. The usual path
// is StartAt with a node and a command, then Editor() for the form the command opened, then checks
// on its kind, mask or grid. Later node changes go through TreeViewUI_SelectNode or a posted
// message, and the event queue has to run before the form is looked at again.
class ObjectDataEditorTest : public EditorTest {};

// ASSERT is used for the form, the mask and the label because the following lines dereference
// them; plain value checks use EXPECT, so one wrong caption does not hide the others.
TEST_F(ObjectDataEditorTest, AnObjectNodeShowsItsGeneralDataOnThePagesOfItsMask) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_SingleObject);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    TQuarvoMaskEditor* Mask = Form->MaskEditor();
    ASSERT_NE(Mask, nullptr) << Form->LabMessage()->text().toStdString();
    ASSERT_EQ(Mask->count(), 2);
    EXPECT_EQ(Mask->tabText(0), QStringLiteral("Location"));
    EXPECT_EQ(Mask->tabText(1), QStringLiteral("Drilling"));
    // the first label of page 0 is item 1 (after the frame): (12, 15, 150, 17) with H = 13
    QWidget* Label = Mask->PageControl(0, QStringLiteral("L01S"));
    ASSERT_NE(Label, nullptr);
    // The expected rectangle lies inside the one given by the definition: 12 + 2 = 14, 15 + 2 =
    // 17, 150 - 3 = 147, and the height is H = 13 instead of 17.
    EXPECT_EQ(Label->geometry(), QRect(14, 17, 147, 13));
    auto* Name = qobject_cast<QLineEdit*>(Mask->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditComponent);
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->text(), QStringLiteral("BH 1"));
    EXPECT_TRUE(Form->LabMessage()->text().isEmpty());
    EXPECT_TRUE(Form->CaptionPanel()->Caption().startsWith(QStringLiteral("  BH 1     (Test site - TST001)")))
        << Form->CaptionPanel()->Caption().toStdString();
}

} // namespace

namespace {

// The editor's grid: its record count and the caption of the title line.
int GridRows(const TBAS_EDITOR& AForm) {
    // -1 keeps "no grid at all" apart from a grid with 0 rows, so a test that expects a row count
    // also fails when the grid is missing.
    return AForm.GenDataGrid() ? AForm.GenDataGrid()->QuarvoRootLevelView()->FilteredRowCount() : -1;
}

TEST_F(ObjectDataEditorTest, NodesOtherThanObjectsAndQueriesLeaveOnlyTheMessage) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // The list type is spelled out so that each address converts to the common base pointer; a
    // bare braced list would need elements of one type. Starting from a shown borehole matters
    // too: the first pass proves that an existing mask and object are taken away, not merely that
    // none was built.
    for (TQOM_Elementar* Node : std::initializer_list<TQOM_Elementar*>{&Project(), &Site(), &Objects()}) {
        Node->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        EXPECT_EQ(Form->MaskEditor(), nullptr) << Node->UserClassName().toStdString();
        EXPECT_EQ(Form->QuarvoObject(), nullptr);
        EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_NoValidClass);
        EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::NoEditor);
        EXPECT_EQ(Form->LabMessage()->text(), GetText(2576));
        // isVisibleTo(Form) asks whether the label would show if the form did, so the result does
        // not depend on the main window really being on the screen.
        EXPECT_TRUE(Form->LabMessage()->isVisibleTo(Form));
        EXPECT_EQ(Form->CaptionPanel()->Caption(), QString());
        // without a database every tool is disabled, Help as well
        EXPECT_FALSE(Form->ToolButton(146)->isEnabled());
    }
    // another object is taken again, and the message goes
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    ASSERT_NE(Form->MaskEditor(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(
                  Form->MaskEditor()->InputMask()->FindItem_Edit(QStringLiteral("LONGNAME"))->EditComponent)
                  ->text(),
              QStringLiteral("BH 2"));
    EXPECT_TRUE(Form->LabMessage()->text().isEmpty());
}

TEST_F(ObjectDataEditorTest, CommandFortyTwoLoadsTheQueryGridAtOnceAndFortyOneFirstOffersTheLink) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_ObjectQuery);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(GridRows(*Form), 3);
    EXPECT_EQ(Form->CaptionPanel()->Caption(), QStringLiteral("  Borehole (3 of 3 objects)"));
    // a focused row adds its object to the title
    Form->GenDataGrid()->SetFocusedQuarvoRecordIndex(1);
    // The title is checked only after pending events have run, as the focused row may be reported
    // through the queue. Index 1 is the second row, hence BH 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->CaptionPanel()->Caption(),
              QStringLiteral("  Borehole (3 of 3 objects)  -  BH 2     (Test site - TST001)"));
    EXPECT_EQ(Form->QueryCount(), 3u);
    EXPECT_EQ(Form->QueryCountLoaded(), 3u);
    EXPECT_EQ(Form->DBData_Object()->QuarvoObjectsCache()->QuarvoObjects()->Count(), 3);
    EXPECT_EQ(Form->BalloonHintText(), QString()) << "no object was left out";
    // what the query node told the editor: its first object's type and investigation type
    EXPECT_EQ(Form->DataEditNodeInfo()->ObjectTypeDesc(), QStringLiteral("QVBORE"));
    EXPECT_EQ(Form->DataEditNodeInfo()->NodeInvTypes()->Count(), 1);
    // each row carries its object
    const TQClass_Table* Summary = Form->SummaryGenDataTable();
    ASSERT_NE(Summary, nullptr);
    // Row i and cache entry i must belong together: the row's tag holds the address of the object
    // loaded for that entry. Code that goes from a row to its object through the tag would edit
    // the wrong borehole if the two orders drifted apart.
    for (int i = 0; i < Summary->RecordCount(); ++i)
        EXPECT_EQ(static_cast<TQClass_QuarvoObject*>(Summary->GetRecord(i)->QuarvoTag),
                  Form->DBData_Object()->QuarvoObjectsCache()->QuarvoObjects()->Entry(i)->LoadedObject);

    // the command takes query nodes only
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    // The old form has to be gone before the next start. Only then does the null result for the
    // borehole node show that the command refused it, and a form found afterwards is one that the
    // new start created.
    FreeReleasedForms();
    StartAt(Borehole(1), TMethodIdent::CWT_GeneralDataGrid);
    EXPECT_EQ(Editor(), nullptr);
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    Form = Editor();
    ASSERT_NE(Form, nullptr);

    // started again while the grid is shown: the start parameter is ignored, nothing is loaded again
    TQuarvoCxGrid* Grid = Form->GenDataGrid();
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    EXPECT_EQ(Form->GenDataGrid(), Grid);

    // command 41 on the query: only the link, until it is clicked
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    FreeReleasedForms();
    ASSERT_EQ(Editor(), nullptr);
    StartAt(Query(), TMethodIdent::CWT_BASEditor);
    Form = Editor();
    ASSERT_NE(Form, nullptr);
    EXPECT_TRUE(Form->LBStartQuery()->isVisibleTo(Form));
    // The label holds HTML, so the text is looked up in its escaped form; a character such as &
    // would not be found otherwise.
    EXPECT_TRUE(Form->LBStartQuery()->text().contains(GetText(1454).toHtmlEscaped()));
    EXPECT_EQ(Form->GenDataGrid(), nullptr);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::NoEditor);
    // The click handler is called directly and the load runs inside it: the link is hidden and the
    // three rows are there on the next lines without a turn of the event loop.
    Form->Event_StartObjectQueryClick();
    EXPECT_FALSE(Form->LBStartQuery()->isVisibleTo(Form));
    EXPECT_EQ(GridRows(*Form), 3);
}

TEST_F(ObjectDataEditorTest, TheAllObjectsQueryLoadsTheObjectsOfTheFirstObjectsTypeAndNotesTheOthers) {
    SiteObjectFixture Other;
    // The second object type is registered before any object of it is added. Its definitions come
    // from the local fixture, which is declared first and so stays alive until the end of the
    // test.
    ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(SiteObjectFixture::ObjectType), &Other.Definitions(), {}));
    // With the three boreholes already present, numbers 4 to 120 add 117 and make 120. The 15
    // objects of the other type bring the total to 135, the figures expected in the title and in
    // the note.
    for (int i = 4; i <= 120; ++i) AddBorehole(QStringLiteral("BH %1").arg(i));
    for (int i = 1; i <= 15; ++i)
        AddObject(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("T %1").arg(i));
    StartAt(Query(QString()), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GridRows(*Form), 120);
    EXPECT_EQ(Form->CaptionPanel()->Caption(), QStringLiteral("  Borehole (120 of 135 objects)"));
    const QString Note = Form->BalloonHintText();
    EXPECT_EQ(Note,
              WrapTextLines(GetTextColon(3189) + QLatin1Char('\n') + GetTextFmt(1894, {15, 135, "Borehole"}), 80));
    // The wording is checked literally as well, since the comparison above builds its expected
    // value with the same text functions and would not notice exchanged numbers.
    EXPECT_TRUE(Note.contains(QStringLiteral("15 of 135"))) << Note.toStdString();
    // The wrapped note separates its lines with CR LF, so it is split on that pair. A line may
    // hold 81 characters, one more than the width of 80 passed to the wrapping.
    for (const QString& Line : Note.split(QStringLiteral("\r\n"))) EXPECT_LE(Line.size(), 81) << Line.toStdString();
}

// The memory gauge read by the query load: counted, and answering what the test sets.
class QueryLoadMemoryTest : public EditorTest {
protected:
    // The borehole query's result, made to list the three boreholes ACount times over in all (the load takes each
    // entry as one object).
    void RepeatResults(int ACount) {
        // ASSERT in a helper leaves only the helper, not the calling test. The loop starts at the
        // present count, so the list can grow but never shrink: a call with 200 and then one with
        // 402 appends 202 entries. Index 3 gives 3 % 3 + 1 = 1, so the numbers go on as 1, 2, 3
        // after the first three.
        TQClass_QQQuery* Executed = Query().ExecutedObjectQueryNeeded();
        ASSERT_NE(Executed, nullptr);
        TQClass_QQResultObjects* Results = Executed->QueryResult()->Objects();
        for (int i = Results->Count(); i < ACount; ++i)
            Results->AddLocationObject(EditorProjectID, i % 3 + 1, QStringLiteral("BH %1").arg(i % 3 + 1));
    }
    int Reads = 0;
    // A percentage. 10 lets the load run on; the test later sets 76 to stop it. The exact limit
    // between the two is not pinned down here.
    int Answer = 10;
};

TEST_F(QueryLoadMemoryTest, TheGaugeIsReadAfterEvery201ObjectsAndAFullMemoryStopsTheLoad) {
    // Set before the editor is started, because the first load already happens inside StartAt and
    // its reads must be counted too.
    GetMemoryLoadPercentHook = [this] {
        ++Reads;
        return Answer;
    };
    RepeatResults(200);
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(GridRows(*Editor()), 200);
    EXPECT_EQ(Reads, 0) << "below 201 objects the memory is never read";

    // 402 is 2 x 201, so the gauge is read after object 201 and after object 402. The loaded count
    // is 402 and not 602, which shows that a reload starts from nothing instead of adding to the
    // 200 already there.
    RepeatResults(402);
    Editor()->LoadGeneralDataGrid();
    EXPECT_EQ(Editor()->QueryCountLoaded(), 402u);
    EXPECT_EQ(Reads, 2);

    // The counter and the recorded messages are cleared so that the next checks see this load
    // alone. The gauge is first read after object 201 and answers 76, so the load ends there: one
    // read, 201 objects kept in the table and one message, although 402 were listed.
    Reads = 0;
    Answer = 76;
    Shown.clear();
    Editor()->LoadGeneralDataGrid();
    EXPECT_EQ(Reads, 1);
    EXPECT_EQ(Editor()->QueryCountLoaded(), 201u);
    EXPECT_EQ(Editor()->SummaryGenDataTable()->RecordCount(), 201);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_EQ(Shown[0], (GetText(1903) + QStringLiteral(" ") + GetText(1920)).simplified()) << Shown[0].toStdString();
}

TEST_F(ObjectDataEditorTest, AFailingQueryObjectEndsTheLoadWithItsErrorAndLeavesTheCacheEmpty) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(GridRows(*Form), 3);
    // an object of the result that the register no longer holds
    Query().ExecutedObjectQueryNeeded()->QueryResult()->Objects()->AddLocationObject(EditorProjectID, 99,
                                                                                     QStringLiteral("Gone"));
    // The load is called directly, not through a command, so the exception arrives here instead of
    // being shown by the command boundary. The first load had left three entries and three
    // records, so the zeros below prove that neither the old data nor a part of the new load
    // survives.
    EXPECT_THROW(Form->LoadGeneralDataGrid(), EQuarvoError);
    EXPECT_EQ(Form->DBData_Object()->QuarvoObjectsCache()->QuarvoObjects()->Count(), 0);
    EXPECT_EQ(Form->SummaryGenDataTable()->RecordCount(), 0);
}

TEST_F(ObjectDataEditorTest, KeysReachTheMaskOnlyInTheGeneralDataKind) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // The focus is put on the form itself before each key, and again after the page change, which
    // may have moved it into the mask.
    Form->setFocus();
    ASSERT_EQ(Form->MaskEditor()->currentIndex(), 0);
    QKeyEvent Next(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_TRUE(Form->FormKeyDown(&Next)) << "PgDn goes to the mask editor";
    EXPECT_EQ(Form->MaskEditor()->currentIndex(), 1);
    Form->setFocus();
    EXPECT_TRUE(Form->FormKeyDown(&Next)) << "PgDn on the last page wraps to the first";
    EXPECT_EQ(Form->MaskEditor()->currentIndex(), 0);
    QKeyEvent WithCtrl(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FALSE(Form->FormKeyDown(&WithCtrl)) << "Ctrl+PgDn is left to the control";

    // not ready: only F3 and F8 are looked at, and both need tools that are disabled here
    Project().TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::NoEditor);
    for (int Key : {int(Qt::Key_PageDown), int(Qt::Key_F3), int(Qt::Key_F8), int(Qt::Key_Insert)})
        EXPECT_FALSE(Form->KeyDown(Key, Qt::ControlModifier)) << Key;

    // the grid kind hands no key to a mask
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    // The kind is asserted before the key is sent. Otherwise the refused key could just as well
    // come from the not-ready state of the step before.
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenDataGrid_Editor);
    EXPECT_FALSE(Form->KeyDown(Qt::Key_PageDown, Qt::ControlModifier));
}

// Data changed by another command (a calculation, a general-data import) load the node again and show it once: one
// mask editor on the newly loaded object.
TEST_F(ObjectDataEditorTest, DataChangedElsewhereShowTheNodeAgainOnce) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // Finds the mask editors below the form that are not explicitly hidden. A replaced one may
    // still be a child for a while, so counting all children could give more than one. The inner
    // list named Shown hides the fixture's message list of the same name, here and in the loop
    // below.
    const auto MaskEditors = [Form] {
        QList<TQuarvoMaskEditor*> Shown;
        for (TQuarvoMaskEditor* Mask : Form->findChildren<TQuarvoMaskEditor*>())
            if (!Mask->isHidden()) Shown << Mask;
        return Shown;
    };
    for (const TMethodIdent Sender : {TMethodIdent::CWT_CalcSyn, TMethodIdent::CWT_ImportGeneralData}) {
        // This pointer is only compared, never followed, because the object behind it may no
        // longer exist after the reload.
        const TQClass_QuarvoEditObject* Before = Form->QuarvoObject();
        Form->HandleObjDataChange(quint8(Sender));
        QCoreApplication::processEvents();
        ASSERT_NE(Form->QuarvoObject(), nullptr);
        EXPECT_NE(Form->QuarvoObject(), Before) << "the object is loaded again";
        const QList<TQuarvoMaskEditor*> Shown = MaskEditors();
        ASSERT_EQ(Shown.size(), 1) << int(Sender);
        EXPECT_EQ(Shown.first(), Form->MaskEditor());
        // The form and its mask must point to the same new object; a mask left on the old one
        // would show and change data that the form no longer holds.
        EXPECT_EQ(Form->MaskEditor()->QuarvoObject, Form->QuarvoObject());
        EXPECT_FALSE(Form->StartFromQuery()) << "no later query node skips its link";
    }
}

// An object of a read-only project opens outside edit mode, its edit button up, also after an object that was
// being edited.
TEST_F(ObjectDataEditorTest, AReadOnlyObjectEndsTheEditModeOfThePreviousOne) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // The first object has to be in edit mode, or the later checks would pass without anything
    // having been ended.
    QTest::mouseClick(Form->ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form->InEditMode());
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(EditorProjectID);
    ASSERT_NE(Params, nullptr);
    // The flag is added to the options already set, so the rest stay as they are. It belongs to
    // the project, and the test looks at its effect when the next object is opened.
    Params->SetPrjOptions(Params->PrjOptions() | PrjOpt_IsReadOnly);
    StartAt(Borehole(2), TMethodIdent::CWT_BASEditor);
    ASSERT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2"));
    EXPECT_FALSE(Form->InEditMode());
    // Checked and enabled are separate states: a button that was merely disabled would still look
    // pressed.
    EXPECT_FALSE(Form->ToolButton(102)->isChecked());
    EXPECT_FALSE(Form->ToolButton(102)->isEnabled());
}

// A right mouse button on the syntax check opens its options below the button; each item shows its switch and
// toggles it into the editor options.
TEST_F(ObjectDataEditorTest, TheSyntaxCheckOptionsToggleTheSpellCheckSwitches) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // Both switches are globals, so the guards put their former values back at the end of the
    // test. They start with opposite values, which would reveal an item that toggles the wrong
    // switch.
    const ScopedValue Underline(SpellChecker, true);
    const ScopedValue Separator(SpellCheckerWord, false);
    TQuarvoToolButton* Check = Form->ToolButton(125);
    QMenu* Popup = Form->SyntaxPopup();
    ASSERT_NE(Popup, nullptr);
    ASSERT_EQ(Popup->actions().size(), 2);
    QAction* ErrorUnderline = Popup->actions()[0];
    QAction* ErrorChar = Popup->actions()[1];
    EXPECT_EQ(ErrorUnderline->text(), GetText(2999));
    EXPECT_EQ(ErrorChar->text(), GetText(3004));
    const QString Key = QLatin1String(EditorRegistryKey);
    const QString Section = QLatin1String(EditorRegistrySection);
    // The first pass starts at true/false and ends at false/true; the second starts from that and
    // returns to the beginning. Before toggling, the underline item must therefore show !Expected,
    // and afterwards its switch equals Expected.
    for (const bool Expected : {false, true}) {
        QTest::mousePress(Check, Qt::RightButton, {}, QPoint(4, 4));
        ASSERT_TRUE(Popup->isVisible());
        // under the button (the screen may push it to the left)
        EXPECT_EQ(Popup->pos().y(), Check->mapToGlobal(QPoint(0, Check->height())).y());
        EXPECT_EQ(ErrorUnderline->isChecked(), !Expected);
        EXPECT_EQ(ErrorChar->isChecked(), Expected);
        // both switches are toggled, one item after the other
        ErrorUnderline->trigger();
        ErrorChar->trigger();
        // Triggering an action from code does not close its menu, so it is hidden by hand; the
        // next pass can then show that the right button opens it again.
        Popup->hide();
        EXPECT_EQ(SpellChecker, Expected);
        EXPECT_EQ(SpellCheckerWord, !Expected);
        // The default of -1 tells a value that was never written from a stored 0.
        EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("SpellChecker"), -1), Expected ? 1 : 0);
        EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("SpellCheckerWord"), -1), Expected ? 0 : 1);
    }
    EXPECT_TRUE(Popup->isHidden());
}

TEST_F(ObjectDataEditorTest, TheMainWindowsCodesReachTheOpenEditorOnly) {
    // code 59 while the editor is closed does nothing
    PostMessage(Window.get(), QuarvoMQ3Message(), 59, 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    // code 8 at an object node opens the editor on it in the general-data kind
    Borehole(2).TreeViewUI_SelectNode();
    // Posting only queues the message; it is handled when the events are processed. The node is
    // selected beforehand because the code works on the current node.
    PostMessage(Window.get(), QuarvoMQ3Message(), MQ3_EditNewObject, 0);
    QCoreApplication::processEvents();
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    // code 59 with 7 (no kind of external callers) changes nothing
    QTabWidget* Mask = Form->MaskEditor();
    PostMessage(Window.get(), QuarvoMQ3Message(), 59, 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->CurrentEditorType(), TObjectEditorType::GenData_Editor);
    EXPECT_EQ(Form->MaskEditor(), Mask);
}

// A recording editor: the command manager asks whether the node may change, posts and saves, then hands the node.
class TRecordingEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // The question is logged before it is answered, so a refusal leaves its entry as well. With
    // Refuse set, the base class is not asked at all.
    bool CanChangeNode(bool ShowMessage) override {
        Log << QStringLiteral("CanChangeNode");
        return !Refuse && TBAS_EDITOR::CanChangeNode(ShowMessage);
    }
    void QOMEvent_PostDataEdit() override {
        Log << QStringLiteral("Post");
        TBAS_EDITOR::QOMEvent_PostDataEdit();
    }
    void QOMEvent_SaveObjectData() override {
        Log << QStringLiteral("Save");
        TBAS_EDITOR::QOMEvent_SaveObjectData();
    }
    // Logged before the base class runs, so the entry shows that the node was handed over,
    // whatever the base class makes of it.
    bool PrepareNode() override {
        Log << QStringLiteral("Node ") + QOMClass()->UserClassName();
        return TBAS_EDITOR::PrepareNode();
    }
    // Static, because the form is created by a factory and the test has no instance to set up
    // beforehand. The values outlive a single form, so the test resets them itself.
    static inline QStringList Log;
    static inline bool Refuse = false;
};

TEST_F(ObjectDataEditorTest, TheCommandManagerAsksAndSavesBeforeItHandsOverAnotherNode) {
    // The replacement has to be in place before the method classes are registered anew; the two
    // calls below make the handler take up the recording editor.
    const TScopedMethodWindowClasses Recording(
        {"TBAS_EDITOR"}, [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TRecordingEditor(AOwner); });
    QuarvoMethodHandler->UnRegisterMethodClasses();
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    TRecordingEditor::Log.clear();
    TRecordingEditor::Refuse = false;
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    ASSERT_NE(Editor(), nullptr);
    // Cleared a second time to drop the entries made while the first borehole was opened, so the
    // exact list below covers only the change to the second.
    TRecordingEditor::Log.clear();
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(TRecordingEditor::Log, QStringList({"CanChangeNode", "Post", "Save", "Node BH 2"}));

    TRecordingEditor::Log.clear();
    TRecordingEditor::Refuse = true;
    Borehole(3).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    // value(0) yields an empty string for an empty log, so a missing question fails the check
    // instead of reading past the end. Only the first entry and the absence of the new node are
    // tested, which leaves room for the question being asked more than once.
    EXPECT_EQ(TRecordingEditor::Log.value(0), QStringLiteral("CanChangeNode"));
    EXPECT_FALSE(TRecordingEditor::Log.contains(QStringLiteral("Node BH 3")));
    EXPECT_EQ(Editor()->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2")) << "the editor keeps its node";
    TRecordingEditor::Refuse = false;
}

} // namespace

namespace {

TEST_F(ObjectDataEditorTest, AQueryOfATypeWithoutGeneralDataMaskIsRefusedWithItsMessage) {
    SiteObjectFixture Other;
    // The type is made known to the project before an object of it is added. The query then has a
    // result, so the refusal is about the type and not about an empty list.
    Database().OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), &Other.Definitions(),
                                               EditorProjectID, {}, nullptr, nullptr);
    AddObject(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("T 1"));
    StartAt(Query(QLatin1String(SiteObjectFixture::ObjectType)), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    // The form opens even though the query is refused; the refusal shows in its state and in
    // message 2679, which differs from 2576 for nodes of an unsuitable kind.
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_NoValidClass);
    EXPECT_EQ(Form->GenDataGrid(), nullptr);
    EXPECT_EQ(Form->LabMessage()->text(), GetText(2679));
}

} // namespace

namespace {

TEST_F(ObjectDataEditorTest, AnObjectThatCannotBeLoadedLeavesTheMessageAndItsErrorPassesOn) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    // The tree node is fetched before its object is deleted from the database, so that it can
    // still be selected afterwards and the load finds nothing behind it.
    TQOMDB_Object& Gone = Borehole(3);
    CreateRoot<TQClass_DBData_Object>()->OBJECT_Delete(Database(), EditorProjectID, 3, {});
    QStringList Errors;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) {
        // The project's own errors carry a list of lines, and the line looked for below is one of
        // them; other exceptions offer only what().
        const auto* Error = dynamic_cast<const EQuarvoError*>(&E);
        Errors << (Error ? Error->Errors().Text() : QString::fromUtf8(E.what()));
    };
    Gone.TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->QuarvoObject(), nullptr);
    EXPECT_EQ(Form->MaskEditor(), nullptr);
    EXPECT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_NoValidClass);
    EXPECT_EQ(Form->LabMessage()->text(), GetText(2576));
    // the error reaches the command boundary with the site object's line
    ASSERT_EQ(Errors.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Errors[0].contains(GetText(2014))) << Errors[0].toStdString();
}

} // namespace

namespace {

TEST_F(ObjectDataEditorTest, NodesTellTheDataEditorsTheirObjectTypeAndInvestigationTypes) {
    auto Info = CreateRoot<TQClass_DataEditNodeInfo>();
    Borehole(1).DataEdit_GetNodeInfo(*Info, TNodeInvTypeCollection::ColNodeInvTypeAll);
    EXPECT_EQ(Info->ObjectTypeDesc(), QStringLiteral("QVBORE"));
    EXPECT_FALSE(Info->NodeReadOnly());
    QStringList Types;
    for (int i = 0; i < Info->NodeInvTypes()->Count(); ++i) Types << Info->NodeInvTypes()->Entry(i)->InvTypeDesc();
    // the object type's general data, well screens and samples, sorted
    EXPECT_EQ(Types, QStringList({"BRG", "FIL", "PRB"}));

    // a query node: the first result object's type, its investigation type added once for all objects
    auto QueryInfo = CreateRoot<TQClass_DataEditNodeInfo>();
    // The query node is prepared before it is asked, since its answer depends on the first object
    // of the result; the borehole node above answers without this step.
    Query().DataEdit_Prepare();
    Query().DataEdit_GetNodeInfo(*QueryInfo, TNodeInvTypeCollection::ColNodeInvTypeAll);
    EXPECT_EQ(QueryInfo->ObjectTypeDesc(), QStringLiteral("QVBORE"));
    // Three boreholes stand behind the query, so a count of 1 shows that the type is not added
    // again for each of them.
    EXPECT_EQ(QueryInfo->NodeInvTypes()->Count(), 1);
}

} // namespace
