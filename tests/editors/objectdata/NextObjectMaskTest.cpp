// The object data editor moving from one borehole to the next in its layer view: the layer mask built for the first
// borehole shows the next one of the type with every field its own (a field the next borehole leaves empty shows
// empty), an edit in it goes into that borehole and is saved when the user moves on, a borehole of another type gets
// its own mask, and binding a mask leaves the field definitions that the objects of a type share as they are. A
// closed editor opens again in its kept window, as a new window in every way the user sees: on the general data, out
// of edit mode, its controls as built, its kept masks refilled only where their mask, language and unit system hold.
#include "editors/objectdata/TestBoreholeEditorTest.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "shell/TQuarvoMethods.h"
#include "ui/controls/QuarvoEditControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString LayerTable = QStringLiteral("QVBLAYER");

class NextObjectMaskTest : public TestBoreholeEditorTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }

    // A new borehole with layers, each given by field name.
    int AddLayeredBorehole(const QString& AName, const QList<QList<std::pair<QString, QString>>>& ALayers) {
        return WriteNewObject(
            Database(), EditorProjectID, QStringLiteral("QVBORE"),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
                TQClass_Table* Layers = AObject.TABLES_TableNeeded(LayerTable);
                for (const auto& Layer : ALayers) {
                    TQClass_Record* Record =
                        Layers->TableData()->AppendRecord(Layers->TableData()->RecordIDs_GetFreeRecordID(), true);
                    for (const auto& [Field, Value] : Layer) Record->SetValue(Layers->FindFieldIndex(Field), Value);
                }
                Layers->TableData()->WasUpdateC = true;
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    // The object as stored.
    std::unique_ptr<TQClass_QuarvoObject> StoredObject(int ANumber) {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        return Object;
    }
    // Selects the node, as the user does in the tree, and shows the layers themselves (another object starts on
    // the title data of its layers); the editor is started on the first node.
    TBAS_EDITOR& ShowLayers(TQOMDB_Object& ANode) {
        if (!Editor()) {
            StartAt(ANode, TMethodIdent::CWT_BASEditor);
        } else {
            ANode.TreeViewUI_SelectNode();
            QCoreApplication::processEvents();
        }
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
        Form->Action_LayerTitleData(false);
        if (Form->ReadyEditorType() != TObjectEditorType::Layer_Editor || !Form->MaskEditor())
            throw Exception(QStringLiteral("no layer mask: ") + Shown.join(QLatin1Char('\n')));
        return *Form;
    }
    TQOMDB_Object& Node(int ANumber) const {
        TQOMDB_Object* Found = Query(QString()).GetLocationNode(EditorProjectID, ANumber);
        if (!Found) throw Exception(QStringLiteral("no node %1").arg(ANumber));
        return *Found;
    }
    // Closes the editor as the user does (it is asked, saves what changed, and its window goes).
    void CloseEditor() {
        ASSERT_TRUE(QuarvoMethods->TryCloseQuarvoMethod(TMethodIdent::CWT_BASEditor, true));
        FreeReleasedForms();
        ASSERT_EQ(Editor(), nullptr);
    }
    // The text of every input field of the mask by field name.
    static QMap<QString, QString> FieldTexts(const TQuarvoMaskEditor& AMask) {
        QMap<QString, QString> Texts;
        const TQClass_MaskPages* Pages = AMask.InputMask()->MaskPages();
        for (int p = 0; p < Pages->Count(); ++p)
            for (TMaskItem_Edit_Enumerator It = Pages->Page(p)->GetEnumerator(); It.MoveNext();) {
                QObject* Control = It.Current()->EditComponent;
                if (auto* Line = qobject_cast<QLineEdit*>(Control))
                    Texts[It.Current()->FieldName()] = Line->text();
                else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Control))
                    Texts[It.Current()->FieldName()] = Memo->toPlainText();
                else if (auto* Combo = qobject_cast<QComboBox*>(Control))
                    Texts[It.Current()->FieldName()] = Combo->currentText();
            }
        return Texts;
    }
    // What the mask's input fields show for the current record of its table: every field's display text.
    static QMap<QString, QString> ExpectedTexts(const TQuarvoMaskEditor& AMask) {
        QMap<QString, QString> Texts;
        const TQClass_Table* Table = AMask.DataTable();
        const TQClass_Record* Record = AMask.CurrentRecord();
        for (const QString& Field : FieldTexts(AMask).keys()) {
            const int Index = Table->FindFieldIndex(Field);
            Texts[Field] = Index >= 0 && Record ? Table->Edit_ContentToDisplayControl(Record, Index) : QString();
        }
        return Texts;
    }
};

TEST_F(NextObjectMaskTest, TheNextBoreholeShowsItsOwnValuesInEveryFieldOfTheMaskBuiltBefore) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"),
                                         {{{"DEPTH", "1.5"}, {"SOILNAME", "Sand"}, {"SOILDESC", "fine, grey"},
                                           {"COLOUR", "grey"}},
                                          {{"DEPTH", "3"}, {"SOILNAME", "Clay"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2.25"}}});
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    ASSERT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("Layered 1"));
    const QMap<QString, QString> FirstTexts = FieldTexts(*Form.MaskEditor());
    ASSERT_EQ(FirstTexts.value(QStringLiteral("SOILNAME")), QStringLiteral("Sand"));
    ASSERT_FALSE(FirstTexts.value(QStringLiteral("DEPTH")).isEmpty());
    Form.Action_Navigate(TEditorNavigation::engd_GotoLast);
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 1);
    const QPointer<TQuarvoMaskEditor> Mask(Form.MaskEditor());

    ShowLayers(Node(Second));
    ASSERT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("Layered 2"));
    ASSERT_NE(Form.MaskEditor(), nullptr);
    TQuarvoMaskEditor& Next = *Form.MaskEditor();
    ASSERT_FALSE(Mask.isNull()) << "the mask of the type is refilled, not built again";
    EXPECT_EQ(&Next, Mask.data());
    EXPECT_EQ(Next.QuarvoObject, Form.QuarvoObject());
    EXPECT_EQ(Next.DataTable(), Form.QuarvoObject()->TABLES_FindTable(LayerTable));
    EXPECT_EQ(Next.CurrentRecordIndex(), 0) << "the next borehole starts on its first layer";
    EXPECT_EQ(Next.currentIndex(), 0);
    const QMap<QString, QString> Texts = FieldTexts(Next);
    EXPECT_EQ(Texts, ExpectedTexts(Next));
    EXPECT_NE(Texts.value(QStringLiteral("DEPTH")), FirstTexts.value(QStringLiteral("DEPTH")));
    for (const char* Empty : {"SOILNAME", "SOILDESC", "COLOUR"})
        EXPECT_EQ(Texts.value(QLatin1String(Empty)), QString()) << Empty << " holds nothing of the first borehole";

    // and back: the first borehole's values again
    ShowLayers(Node(First));
    EXPECT_EQ(FieldTexts(*Form.MaskEditor()), FirstTexts);
}

TEST_F(NextObjectMaskTest, AnEditInTheRefilledMaskGoesIntoTheNextBoreholeAndIsSavedWhenTheUserMovesOn) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}, {"SOILDESC", "fine"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2.25"}}});
    const int Third = AddLayeredBorehole(QStringLiteral("Layered 3"), {{{"DEPTH", "4"}}});
    ShowLayers(Node(First));
    TBAS_EDITOR& Form = ShowLayers(Node(Second));
    Form.Action_EditStart();
    ASSERT_TRUE(Form.IsInEditMode());
    ASSERT_TRUE(Form.MaskEditor()->InEditMode());
    Form.MaskEditor()->SetFieldContent(QStringLiteral("SOILDESC"), QStringLiteral("coarse"));
    ASSERT_EQ(FieldTexts(*Form.MaskEditor()).value(QStringLiteral("SOILDESC")), QStringLiteral("coarse"));

    Shown.clear();
    ShowLayers(Node(Third));
    ASSERT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("Layered 3")) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FieldTexts(*Form.MaskEditor()).value(QStringLiteral("SOILDESC")), QString());
    const auto Second_ = StoredObject(Second);
    const TQClass_Table* Saved = Second_->TABLES_FindTable(LayerTable);
    ASSERT_NE(Saved, nullptr);
    ASSERT_EQ(Saved->RecordCount(), 1);
    EXPECT_EQ(Saved->GetRecord(0)->GetValue(QStringLiteral("SOILDESC")), QStringLiteral("coarse"));
    const auto First_ = StoredObject(First);
    EXPECT_EQ(First_->TABLES_FindTable(LayerTable)->GetRecord(0)->GetValue(QStringLiteral("SOILDESC")),
              QStringLiteral("fine"));
}

TEST_F(NextObjectMaskTest, ABoreholeOfAnotherTypeGetsTheMaskOfItsType) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}, {"SOILNAME", "Sand"}}});
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    ASSERT_EQ(Form.MaskEditor()->InputMask()->Descriptor(), QStringLiteral("QVBMLAY"));

    ShowLayers(Node(TestBorehole));
    ASSERT_EQ(Form.QuarvoObject()->ObjectDescriptor(), TestBoreholeType);
    EXPECT_EQ(Form.MaskEditor()->InputMask()->Descriptor(), QStringLiteral("TBMLAY"));
    EXPECT_EQ(Form.MaskEditor()->DataTable()->TableDescriptor(), QStringLiteral("IBBOFLD"));

    ShowLayers(Node(First));
    EXPECT_EQ(Form.MaskEditor()->InputMask()->Descriptor(), QStringLiteral("QVBMLAY"));
    EXPECT_EQ(FieldTexts(*Form.MaskEditor()).value(QStringLiteral("SOILNAME")), QStringLiteral("Sand"));
}

// The mask's validation goes into the shown object's own copy of the layer structure: another object of the type,
// loaded afterwards, has the type's field definitions as they were (no validation prepared).
TEST_F(NextObjectMaskTest, BindingTheLayerMaskLeavesTheFieldDefinitionsOfTheTypeAsTheyAre) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2"}}});
    QStringList Changes;
    SharedObjectChangeHandler = [&](const QString& AWhat) { Changes << AWhat; };
    const auto Restore = qScopeGuard([] { SharedObjectChangeHandler = FailOnSharedObjectChange; });
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    const TQClass_FieldDef* Shown_ = Form.MaskEditor()->DataTable()->TableStructure()->GetFieldDefs()->FindFieldDef(
        QStringLiteral("DEPTH"));
    ASSERT_NE(Shown_, nullptr);
    EXPECT_NE(Shown_->ValidateOptions(), nullptr) << "the mask prepared the validation of the field it shows";
    const auto Other = StoredObject(Second);
    const TQClass_Table* Layers = Other->TABLES_FindTable(LayerTable);
    ASSERT_NE(Layers, nullptr);
    const TQClass_FieldDef* Field = Layers->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    ASSERT_NE(Field, nullptr);
    EXPECT_EQ(Field->ValidateOptions(), nullptr);
    EXPECT_TRUE(Changes.isEmpty()) << Changes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NextObjectMaskTest, AClosedEditorOpensAgainInItsWindowAsANewWindowWouldOpen) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}, {"SOILNAME", "Sand"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2.25"}}});
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    const QPointer<TBAS_EDITOR> Window(&Form);
    const QPointer<TQuarvoMaskEditor> Mask(Form.MaskEditor());
    const QMap<QString, QString> FirstTexts = FieldTexts(*Form.MaskEditor());
    // what the user changed in the window's own controls
    Form.CBAutoTiefe()->setChecked(true);
    Form.RETiefe()->SetValue(2.5);
    Form.PiezometerTabSet()->setCurrentIndex(3);
    CloseEditor();
    ASSERT_FALSE(Window.isNull()) << "the closed window is kept";
    EXPECT_FALSE(ScreenMethodForms().contains(Window.data())) << "a kept window is no open window";

    StartAt(Node(Second), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Again = Editor();
    ASSERT_EQ(Again, Window.data());
    EXPECT_EQ(Again->CurrentEditorType(), TObjectEditorType::GenData_Editor) << "a new window starts on the general data";
    EXPECT_EQ(Again->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    ASSERT_NE(Again->QuarvoObject(), nullptr);
    EXPECT_EQ(Again->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("Layered 2"));
    EXPECT_FALSE(Again->CBAutoTiefe()->isChecked());
    EXPECT_DOUBLE_EQ(Again->RETiefe()->Value(), 0.1);
    EXPECT_EQ(Again->PiezometerTabSet()->currentIndex(), 0);
    EXPECT_EQ(ScreenMethodForms().count(Again), 1);

    // the layer mask of the type is refilled with the next borehole's values
    ShowLayers(Node(Second));
    EXPECT_EQ(Again->MaskEditor(), Mask.data());
    const QMap<QString, QString> Texts = FieldTexts(*Again->MaskEditor());
    EXPECT_EQ(Texts, ExpectedTexts(*Again->MaskEditor()));
    EXPECT_NE(Texts.value(QStringLiteral("DEPTH")), FirstTexts.value(QStringLiteral("DEPTH")));
    EXPECT_EQ(Texts.value(QStringLiteral("SOILNAME")), QString());

    // closing every window keeps none
    CloseEditor();
    QuarvoMethods->CloseAllQuarvoMethods();
    EXPECT_TRUE(Window.isNull());
}

TEST_F(NextObjectMaskTest, AnEditorClosedWithUnsavedChangesSavesThemAndOpensAgainOutOfEditMode) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}, {"SOILDESC", "fine"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2.25"}}});
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    Form.Action_EditStart();
    ASSERT_TRUE(Form.IsInEditMode());
    Form.MaskEditor()->SetFieldContent(QStringLiteral("SOILDESC"), QStringLiteral("coarse"));
    CloseEditor();
    const auto Saved = StoredObject(First);
    EXPECT_EQ(Saved->TABLES_FindTable(LayerTable)->GetRecord(0)->GetValue(QStringLiteral("SOILDESC")),
              QStringLiteral("coarse"));

    TBAS_EDITOR& Again = ShowLayers(Node(Second));
    EXPECT_EQ(&Again, &Form);
    EXPECT_FALSE(Again.IsInEditMode());
    EXPECT_FALSE(Again.ToolButton(102)->isChecked());
    EXPECT_FALSE(Again.MaskEditor()->InEditMode());
    EXPECT_EQ(FieldTexts(*Again.MaskEditor()).value(QStringLiteral("SOILDESC")), QString());
}

// The layer mask's page and labels in the language of the program, also when the editor was closed while the
// language changed and while the window keeps a mask for another view.
TEST_F(NextObjectMaskTest, TheLayerMaskShowsTheLanguageSwitchedToWhileItWasKept) {
    constexpr int WindowsGerman = 7;
    constexpr int WindowsEnglish = 9;
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}}});
    const int Second = AddLayeredBorehole(QStringLiteral("Layered 2"), {{{"DEPTH", "2.25"}}});
    ASSERT_EQ(ShowLayers(Node(First)).MaskEditor()->tabText(0), QStringLiteral("Layer"));
    CloseEditor();
    Window->FileMenuLanguageClick(WindowsGerman);
    TBAS_EDITOR& Form = ShowLayers(Node(Second));
    EXPECT_EQ(Form.MaskEditor()->tabText(0), QStringLiteral("Schicht")) << "closed with the window";

    // the layer mask kept while the title data are shown
    Form.Action_LayerTitleData(true);
    Window->FileMenuLanguageClick(WindowsEnglish);
    Form.Action_LayerTitleData(false);
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->tabText(0), QStringLiteral("Layer")) << "kept in the open window";
}

// A mask read anew while the editor was closed (here unloaded from the registration) is the one the layers show,
// with every field bound to it.
TEST_F(NextObjectMaskTest, AClosedEditorShowsTheLayerMaskReadAnewWhileItWasClosed) {
    const int First = AddLayeredBorehole(QStringLiteral("Layered 1"), {{{"DEPTH", "1.5"}, {"SOILNAME", "Sand"}}});
    ShowLayers(Node(First));
    CloseEditor();
    QuarvoInputMaskRegistration->UnloadQuarvoMask(QStringLiteral("QVBMLAY"));
    TBAS_EDITOR& Form = ShowLayers(Node(First));
    const TQClass_Mask* Loaded = QuarvoInputMaskRegistration->FindLoadQuarvoMask(QStringLiteral("QVBMLAY"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Form.MaskEditor()->InputMask(), Loaded);
    const QMap<QString, QString> Texts = FieldTexts(*Form.MaskEditor());
    EXPECT_EQ(Texts.value(QStringLiteral("SOILNAME")), QStringLiteral("Sand"));
    EXPECT_EQ(Texts, ExpectedTexts(*Form.MaskEditor()));
}

} // namespace
