// The records of the input mask on a borehole's layers: moving past the last layer, the empty last layer, duplicating
// and deleting layers with their questions, and the variable labels.
#include "editors/EditorTestSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString LayerTable = QStringLiteral("QVBLAYER");

// Borehole 1 opened in the object data editor, and a mask editor of its own on the layer table with the registered
// layer mask, in edit mode.
class MaskRecordsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        ASSERT_NE(Editor(), nullptr);
        Object = Editor()->QuarvoObject();
        ASSERT_NE(Object, nullptr);
        Mask = QuarvoInputMaskRegistration->LoadQuarvoMask(QStringLiteral("QVBMLAY"));
        ASSERT_NE(Mask, nullptr);
    }
    void TearDown() override {
        Host.reset();
        EditorTest::TearDown();
    }

    // The layers (depth-to, soil name), then the editor on the first one.
    TQuarvoMaskEditor& Open(std::initializer_list<std::pair<const char*, const char*>> ALayers, bool AEdit = true) {
        TQClass_Table* Table = Object->TABLES_TableNeeded(LayerTable);
        int i = 0;
        for (const auto& [depth, name] : ALayers) {
            Object->LAYERS_RecordNeeded(LayerTable, i, -1, false);
            TQClass_Record* Record = Table->GetRecord(i++);
            Record->SetValue(QStringLiteral("DEPTH"), QLatin1String(depth));
            Record->SetValue(QStringLiteral("GEOLUNIT"), QLatin1String(name));
        }
        Host = std::make_unique<QWidget>();
        Host->resize(600, 400);
        Shown.clear();
        auto* Editor = new TQuarvoMaskEditor(Host.get());
        Editor->Initalize(Object, TTITEdType::MSKEdLayers, LayerTable, Mask, AEdit);
        Host->show();
        Editor->SetLayerRecord(0, false);
        return *Editor;
    }
    static QString Value(TQuarvoMaskEditor& AEditor, const char* AField) {
        const TQClass_Record* Record = AEditor.CurrentRecord();
        return Record ? Record->GetValue(QLatin1String(AField)) : QStringLiteral("<none>");
    }
    static QString Text(TQuarvoMaskEditor& AEditor, const char* AField) {
        return qobject_cast<QLineEdit*>(AEditor.InputMask()->FindItem_Edit(QLatin1String(AField))->EditComponent)->text();
    }

    TQClass_QuarvoEditObject* Object = nullptr;
    TQClass_Mask* Mask = nullptr;
    std::unique_ptr<QWidget> Host;
};

TEST_F(MaskRecordsTest, NextFromTheLastLayerMakesOneEmptyLayerThatPreviousRemovesAgain) {
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}, {"3", "Clay"}});
    Editor.Navigate(TEditorNavigation::engd_GotoLast);
    ASSERT_EQ(Editor.CurrentRecordIndex(), 1) << Shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Editor.CanNavigate(TEditorNavigation::engd_GotoNext)) << "a layer may be added in edit mode";

    Editor.Navigate(TEditorNavigation::engd_GotoNext);
    EXPECT_EQ(Editor.RecordCount(), 3);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 2);
    EXPECT_EQ(Value(Editor, "GEOLUNIT"), QString());
    EXPECT_EQ(Text(Editor, "GEOLUNIT"), QString());

    // next does not leave the empty layer, nor make a second one
    Editor.Navigate(TEditorNavigation::engd_GotoNext);
    EXPECT_EQ(Editor.RecordCount(), 3);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 2);

    // back: the empty layer goes, and the editor stands on the layer before it, not two back
    Editor.Navigate(TEditorNavigation::engd_GotoPrev);
    EXPECT_EQ(Editor.RecordCount(), 2);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 1);
    EXPECT_EQ(Text(Editor, "GEOLUNIT"), QStringLiteral("Clay"));
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('|')).toStdString();
    Shown.clear();

    // in read mode the last layer is the end
    Editor.SetEditMode(false);
    EXPECT_FALSE(Editor.CanNavigate(TEditorNavigation::engd_GotoNext));
    Editor.Navigate(TEditorNavigation::engd_GotoNext);
    EXPECT_EQ(Editor.RecordCount(), 2);
    EXPECT_FALSE(Editor.PostDataEdit());
}

// The field that had the focus on the removed layer still counts as the editor's focused field: a second post (the
// save after the check before it) must not write its empty text into the layer now shown.
TEST_F(MaskRecordsTest, TheFocusedFieldOfARemovedEmptyLayerWritesNothingIntoTheLayerBefore) {
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}});
    Editor.Navigate(TEditorNavigation::engd_GotoNext);
    ASSERT_EQ(Editor.RecordCount(), 2);
    ASSERT_EQ(Editor.focusWidget(), Editor.InputMask()->FindItem_Edit(QStringLiteral("DEPTH"))->EditComponent)
        << "the new layer's first field has the focus";
    EXPECT_TRUE(Editor.PostDataEdit());
    EXPECT_EQ(Editor.RecordCount(), 1);
    EXPECT_FALSE(Editor.PostDataEdit());
    EXPECT_EQ(Value(Editor, "DEPTH"), QStringLiteral("1.5"));
    EXPECT_EQ(Value(Editor, "GEOLUNIT"), QStringLiteral("Sand"));
    EXPECT_EQ(Text(Editor, "GEOLUNIT"), QStringLiteral("Sand"));
}

TEST_F(MaskRecordsTest, PostDataEditRemovesOnlyAnEmptyLastLayer) {
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}, {"", ""}, {"4", "Gravel"}});
    // an empty layer between others stays (the syntax check reports it), and so does a filled last one
    Editor.SetLayerRecord(1, false);
    EXPECT_FALSE(Editor.PostDataEdit());
    Editor.SetLayerRecord(2, false);
    EXPECT_FALSE(Editor.PostDataEdit());
    EXPECT_EQ(Editor.RecordCount(), 3);
    Editor.SetLayerRecord(1, false);
    Shown.clear();
    EXPECT_FALSE(Editor.CheckSyntax(false));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(1858))) << Shown[0].toStdString();

    Editor.InsertRecord();
    EXPECT_EQ(Editor.RecordCount(), 3) << "no layer is inserted at an empty one";
    Editor.SetLayerRecord(2, false);
    Editor.InsertRecord();
    EXPECT_EQ(Editor.RecordCount(), 4);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 2);
    EXPECT_EQ(Value(Editor, "GEOLUNIT"), QString()) << "the new layer stands at the index";
    EXPECT_EQ(Object->TABLES_FindTable(LayerTable)->GetRecord(3)->GetValue(QStringLiteral("GEOLUNIT")),
              QStringLiteral("Gravel"));
}

TEST_F(MaskRecordsTest, AScannedCodeAddsALayerThatTheHostFillsAndTheNamedFieldGetsTheFocus) {
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}});
    Host->activateWindow();
    QApplication::processEvents();
    Editor.AppendBarCodeRecord(QStringLiteral("ignored without a host"));
    EXPECT_EQ(Editor.RecordCount(), 1);
    Editor.OnAddBarCodeRecord = [](TQClass_Table* ATable, TQClass_Record* ARecord, const QString& ACode,
                                   int& AFocusField, bool&) {
        ARecord->SetValue(QStringLiteral("GEOLUNIT"), ACode);
        AFocusField = ATable->FindFieldIndex(QStringLiteral("LAYERREM"));
    };
    Editor.AppendBarCodeRecord(QStringLiteral("K-0815"));
    EXPECT_EQ(Editor.RecordCount(), 2);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 0) << "the new layer stands at the index";
    EXPECT_EQ(Text(Editor, "GEOLUNIT"), QStringLiteral("K-0815"));
    EXPECT_EQ(QApplication::focusWidget(), Mask->FindItem_Edit(QStringLiteral("LAYERREM"))->EditComponent);
}

TEST_F(MaskRecordsTest, DuplicatingAMainLayerEmptiesTheCopysDepthTo) {
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}, {"3", "Clay"}});
    bool Duplicated = false;
    Editor.OnAfterInsertRecord = [&](TQClass_Table*, TQClass_Record*, bool ADuplicated) { Duplicated = ADuplicated; };
    ASSERT_TRUE(Editor.DuplicateRecord(1));
    EXPECT_TRUE(Duplicated);
    EXPECT_EQ(Editor.RecordCount(), 3);
    EXPECT_EQ(Editor.CurrentRecordIndex(), 1);
    EXPECT_EQ(Value(Editor, "GEOLUNIT"), QStringLiteral("Sand"));
    EXPECT_EQ(Value(Editor, "DEPTH"), QString());
    EXPECT_EQ(Text(Editor, "GEOLUNIT"), QStringLiteral("Sand"));

    Editor.SetEditMode(false);
    EXPECT_FALSE(Editor.DuplicateRecord(1)) << "read mode";
    EXPECT_EQ(Editor.RecordCount(), 3);
}

TEST_F(MaskRecordsTest, DeletingAsksAndTheOnlyLayerIsReplacedByAnEmptyOne) {
    struct Case {
        const char* Name;
        int Answer;
        bool Allow;
        bool Deleted;
    };
    const Case Cases[] = {{"declined", mrNo, true, false}, {"refused by the host", mrYes, false, false},
                          {"confirmed", mrYes, true, true}};
    TQuarvoMaskEditor& Editor = Open({{"2", "Silt"}});
    int AfterDelete = 0;
    Editor.OnAfterDeleteRecord = [&](TQClass_Table*) { ++AfterDelete; };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Editor.OnBeforeDeleteRecord = [&](TQClass_Table*, TQClass_Record*, bool& AAllow) { AAllow = C.Allow; };
        QStringList Questions;
        ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            Questions << DialogText(ADialog);
            return C.Answer;
        });
        ASSERT_TRUE(Editor.State_CanDeleteRecord());
        Editor.DeleteRecord();
        ASSERT_EQ(Questions.size(), 1);
        EXPECT_TRUE(Questions[0].contains(GetText(2145))) << Questions[0].toStdString();
        EXPECT_EQ(Editor.RecordCount(), 1);
        EXPECT_EQ(Editor.CurrentRecordIndex(), 0);
        EXPECT_EQ(Value(Editor, "GEOLUNIT"), C.Deleted ? QString() : QStringLiteral("Silt"));
        EXPECT_EQ(AfterDelete, C.Deleted ? 1 : 0);
    }
}

TEST_F(MaskRecordsTest, VariableLabelsShowTheTokensAndOtherTextsGoToTheRecordTemplate) {
    struct Case {
        const char* Macro;
        const char* First;
        const char* Second;
    };
    const Case Cases[] = {{"$RecIdx$", "1", "2"},
                          {"$reccount$", "2", "2"},
                          {"$GEOLUNIT$", "Sand", "Clay"},
                          // words around a token make it a template, which knows no field of that name
                          {"Layer $RecIdx$", "Layer $RecIdx$", "Layer $RecIdx$"},
                          {"$Next$", "3.00", ""},   // the depth with its display decimals
                          {"$SubCount$", "", ""}};
    TQClass_MaskPage* Page = Mask->MaskPages()->Page(0);
    QList<TQClass_MaskItem_Label*> Labels;
    for (const Case& C : Cases) {
        auto* Label = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
        Label->SetIsVarText(true);
        Label->LabelLocalizeStrings()->SetupNew(QLatin1String(C.Macro));
        Labels << Label;
    }
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}, {"3", "Clay"}}, false);
    for (int Step = 0; Step < 2; ++Step) {
        if (Step == 1) Editor.Navigate(TEditorNavigation::engd_GotoNext);
        for (int i = 0; i < Labels.size(); ++i) {
            auto* Control = qobject_cast<QLabel*>(Labels[i]->LabelComponent);
            ASSERT_NE(Control, nullptr);
            EXPECT_EQ(Control->text(), QLatin1String(Step == 0 ? Cases[i].First : Cases[i].Second))
                << Cases[i].Macro << " on layer " << Step + 1;
        }
    }
}

TEST_F(MaskRecordsTest, ReadModeDisablesTheFieldsAndARadioNameWithoutANumberIsIgnored) {
    auto* Radio = Mask->MaskPages()->Page(0)->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>();
    Radio->SetRadioID(1);
    Radio->SetChecked(true);
    TQuarvoMaskEditor& Editor = Open({{"1.5", "Sand"}}, false);
    auto* Stranger = new QRadioButton(Editor.widget(0));
    Stranger->setObjectName(QStringLiteral("Rx1"));
    Stranger->setAutoExclusive(false);
    Stranger->setChecked(false);
    QWidget* Name = qobject_cast<QWidget*>(Mask->FindItem_Edit(QStringLiteral("GEOLUNIT"))->EditComponent);
    EXPECT_FALSE(Name->isEnabled());
    Editor.SetEditMode(true);
    EXPECT_TRUE(Name->isEnabled());
    auto* Own = qobject_cast<QRadioButton*>(Editor.PageControl(0, QStringLiteral("R1")));
    ASSERT_NE(Own, nullptr);
    EXPECT_TRUE(Own->isEnabled());
    EXPECT_TRUE(Own->isChecked());
    Stranger->setEnabled(true);
    Editor.SetEditMode(false);
    EXPECT_FALSE(Own->isEnabled());
    EXPECT_FALSE(Name->isEnabled());
    EXPECT_TRUE(Stranger->isEnabled()) << "no radio operation takes a control whose name is no number";
    EXPECT_FALSE(Stranger->isChecked());
}

TEST(MaskControlNumber, TheNumberIsReadFromTheSecondToTheTenthCharacter) {
    struct Case {
        const char* Name;
        char Prefix;
        int Number;
    };
    const Case Cases[] = {{"R1", 'R', 1},    {"B12", 'B', 12},         {"R", 'R', -1},          {"Rx1", 'R', -1},
                          {"B12", 'R', -1}, {"R-1", 'R', -1},         {"R1234567890", 'R', 123456789},
                          {"L123S", 'L', -1}, {"B 1", 'B', -1}};
    for (const Case& C : Cases)
        EXPECT_EQ(TQuarvoMaskEditor::ControlNumber(QLatin1String(C.Name), QLatin1Char(C.Prefix)), C.Number) << C.Name;
}

// The sub-layers of a borehole of the test type, whose layers have components.
TEST(MaskSubLayers, DuplicatingASubLayerKeepsItsDepthToAndItsPlaceInTheLayer) {
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object = Fixture.NewObject();
    const QString Layers = QStringLiteral("LAYERS");
    TQClass_Table* Table = Object->TABLES_TableNeeded(Layers);
    Object->LAYERS_RecordNeeded(Layers, 0, -1, false);
    TQClass_Record* Main = Table->GetRecord(0);
    Main->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("4"));
    Main->SetValue(QStringLiteral("PETRO"), QStringLiteral("S"));
    const int LayerID = Main->GetValueInt(QStringLiteral("LAYERID"));
    Object->LAYERS_RecordNeeded(Layers, 0, LayerID, false);
    TQClass_Record* Sub = Object->TABLES_GetRecord(Layers, 0, LayerID);
    ASSERT_NE(Sub, nullptr);
    Sub->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("0.5"));
    Sub->SetValue(QStringLiteral("PETRO"), QStringLiteral("fS"));

    std::unique_ptr<TQClass_Mask> Mask = SimpleMask(Layers, {"DEPTHTO", "PETRO"});
    QWidget Host;
    auto* Editor = new TQuarvoMaskEditor(&Host);
    Editor->Initalize(Object.get(), TTITEdType::MSKEdLayers, Layers, Mask.get(), true);
    Editor->ActLayerID = LayerID;
    Editor->SetLayerRecord(0, false);
    ASSERT_EQ(Editor->RecordCount(), 1);
    ASSERT_TRUE(Editor->DuplicateRecord(1));
    EXPECT_EQ(Editor->RecordCount(), 2);
    const TQClass_Record* Copy = Editor->CurrentRecord();
    ASSERT_NE(Copy, nullptr);
    EXPECT_NE(Copy, Sub);
    EXPECT_EQ(Copy->GetValue(QStringLiteral("DEPTHTO")), QStringLiteral("0.5"));
    EXPECT_EQ(Copy->GetValue(QStringLiteral("PETRO")), QStringLiteral("fS"));
    EXPECT_EQ(Copy->GetValueInt(QStringLiteral("LAYERID")), LayerID);
    EXPECT_NE(Copy->GetValue(QStringLiteral("LAYERCNTR")), Sub->GetValue(QStringLiteral("LAYERCNTR")));
    // the main layer's tokens
    EXPECT_EQ(Editor->VarLabelText(QStringLiteral("$MainPetro$")), QStringLiteral("S"));
    EXPECT_EQ(Editor->VarLabelText(QStringLiteral("$SubCount$")), QString()) << "only on main layers";
}

} // namespace

namespace {

// The versions of the layer description of a borehole of the test type, edited on their title table.
class MaskVersionsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Fixture = std::make_unique<SiteObjectFixture>();
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return Answer;
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        Fixture.reset();
        QuarvoTest::TearDown();
    }
    // A text field added to a structure of the test type.
    void AddField(const char* ATable, const char* AName, int ALength) {
        DefinitionsBuilder::Field(Fixture->Definitions().FindDefinitionsCoreStructure(QLatin1String(ATable)),
                                  QLatin1String(AName), "C", ALength, 0);
    }
    // A borehole of the test type.
    std::unique_ptr<TQClass_QuarvoEditObject> NewObject() const {
        auto Object = CreateRuntime<TQClass_QuarvoEditObject>();
        Object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture->Definitions(),
                                       QLatin1String(SiteObjectFixture::ObjectType));
        return Object;
    }
    std::unique_ptr<SiteObjectFixture> Fixture;
    QStringList Shown;
    int Answer = mrYes;
};

TEST_F(MaskVersionsTest, VersionsAreMadeVisitedCopiedAndDeletedWithTheirQuestions) {
    AddField("LAYTITLE", "INTGRUPPE", 20);
    auto Object = NewObject();
    int First = -1;
    ASSERT_NE(Object->EDIT_PrepareVersion(TCategorieTableType::CatT_LayerDescription, First), nullptr);
    TQClass_Table* Titles = Object->CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription);
    ASSERT_NE(Titles, nullptr);
    Titles->GetRecord(0)->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("ERST"));

    std::unique_ptr<TQClass_Mask> Mask = SimpleMask(QStringLiteral("LAYTITLE"), {"INTGRUPPE"});
    QWidget Host;
    auto* Editor = new TQuarvoMaskEditor(&Host);
    Editor->Initalize(Object.get(), TTITEdType::MSKEdLayerGeneralData, QStringLiteral("LAYTITLE"), Mask.get(), true);
    Editor->SetLayerRecord(0, false);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), First);

    int Inserted = 0;
    Editor->OnAfterInsertRecord = [&](TQClass_Table*, TQClass_Record*, bool ADuplicated) {
        EXPECT_FALSE(ADuplicated);
        ++Inserted;
    };
    Editor->InsertRecord();
    EXPECT_EQ(Inserted, 1);
    EXPECT_EQ(Editor->RecordCount(), 2);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 1);
    const int Second = Editor->CurrentCategorieVersion();
    EXPECT_NE(Second, First);
    Editor->Navigate(TEditorNavigation::engd_GotoFirst);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 0);
    Editor->Navigate(TEditorNavigation::engd_GotoNext);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), Second);

    Editor->CurrentRecord()->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("REV"));
    ASSERT_TRUE(Editor->DuplicateRecord(0));
    EXPECT_EQ(Editor->RecordCount(), 3);
    EXPECT_EQ(Editor->CurrentRecordIndex(), 2) << "the copy";

    // the first data collection stays
    Editor->Navigate(TEditorNavigation::engd_GotoFirst);
    Shown.clear();
    Editor->DeleteRecord();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(4455))) << Shown[0].toStdString();
    EXPECT_EQ(Editor->RecordCount(), 3);

    Editor->Navigate(TEditorNavigation::engd_GotoLast);
    const int Copy = Editor->CurrentCategorieVersion();
    Shown.clear();
    Editor->DeleteRecord();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(2309))) << Shown[0].toStdString();
    EXPECT_EQ(Editor->RecordCount(), 2);
    EXPECT_EQ(Object->CATTABS_GetMasterRecordByVersion(TCategorieTableType::CatT_LayerDescription, Copy), nullptr);
    EXPECT_EQ(Editor->CurrentCategorieVersion(), First) << "the first remaining version is shown";
}

// A layer of a version table that the editor made for showing holds its version and the group of its version's
// title (INTGRUPPE), so it is never empty: left untyped it goes, typed it stays.
TEST_F(MaskVersionsTest, AVersionLayerMadeForShowingGoesUntypedAndStaysOnceTyped) {
    AddField("LAYTITLE", "INTGRUPPE", 20);
    AddField("LAYVERS", "INTGRUPPE", 20);
    AddField("LAYVERS", "PETRO", 40);
    auto Object = NewObject();
    int Version = -1;
    TQClass_Table* Layers = Object->EDIT_PrepareVersion(TCategorieTableType::CatT_LayerDescription, Version);
    ASSERT_NE(Layers, nullptr);
    Object->CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription)
        ->GetRecord(0)
        ->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("ERST"));
    std::unique_ptr<TQClass_Mask> Mask = SimpleMask(QStringLiteral("LAYVERS"), {"PETRO"});
    QWidget Host;
    auto* Editor = new TQuarvoMaskEditor(&Host);
    Editor->Initalize(Object.get(), TTITEdType::MSKEdLayers, Layers->TableDescriptor(), Mask.get(), false);
    Host.show();

    // looked at in read mode, then left
    Editor->SetLayerRecord(0, false);
    ASSERT_EQ(Layers->RecordCount(), 1);
    EXPECT_EQ(Layers->GetRecord(0)->GetValue(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    Editor->ReleaseData();
    EXPECT_EQ(Layers->RecordCount(), 0);

    // looked at in edit mode: the check lets it go, PostDataEdit removes it
    Editor->SetEditMode(true);
    Editor->SetLayerRecord(0, false);
    ASSERT_EQ(Layers->RecordCount(), 1);
    EXPECT_TRUE(Editor->CheckSyntax(false));
    EXPECT_TRUE(Editor->PostDataEdit());
    EXPECT_EQ(Layers->RecordCount(), 0);

    // typed into: it stays, also when the view goes
    Editor->SetLayerRecord(0, false);
    auto* Petro = qobject_cast<QLineEdit*>(Mask->FindItem_Edit(QStringLiteral("PETRO"))->EditComponent);
    ASSERT_NE(Petro, nullptr);
    Petro->setFocus();
    QTest::keyClicks(Petro, QStringLiteral("S"));
    EXPECT_FALSE(Editor->PostDataEdit());
    Editor->ReleaseData();
    ASSERT_EQ(Layers->RecordCount(), 1);
    EXPECT_EQ(Layers->GetRecord(0)->GetValue(QStringLiteral("PETRO")), QStringLiteral("S"));
}

} // namespace

namespace {

TEST(MaskRecordTools, TheTableOptionsAndTheEditModeDecideWhatMayBeAddedOrDeleted) {
    struct Case {
        const char* Name;
        int Option; // the Tab_Opt bit set, -1: none
        bool Edit;
        bool Add;
        bool Delete;
    };
    const Case Cases[] = {{"editable", -1, true, true, true},
                          {"read mode", -1, false, false, false},
                          {"not editable", 4, true, false, false},
                          {"no deleting", 6, true, true, false},
                          {"no inserting", 7, true, false, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        SiteObjectFixture Fixture;
        std::unique_ptr<TQClass_QuarvoObject> Object = Fixture.NewObject();
        Object->TakeOwnObjectTypeDefinitions();
        const QString Layers = QStringLiteral("LAYERS");
        TQClass_TableDescription* Description = Object->TABLES_FindDataStructure(Layers)->GetDescription();
        if (C.Option >= 0) Description->SetItemOption(3, C.Option, true);
        Object->LAYERS_RecordNeeded(Layers, 0, -1, false);
        std::unique_ptr<TQClass_Mask> Mask = SimpleMask(Layers, {"PETRO"});
        QWidget Host;
        auto* Editor = new TQuarvoMaskEditor(&Host);
        Editor->Initalize(Object.get(), TTITEdType::MSKEdLayers, Layers, Mask.get(), C.Edit);
        Editor->SetLayerRecord(0, false);
        EXPECT_EQ(Editor->State_CanAddRecord(), C.Add);
        EXPECT_EQ(Editor->State_CanDuplicateRecord(), C.Add);
        EXPECT_EQ(Editor->State_CanDeleteRecord(), C.Delete);
        EXPECT_EQ(Editor->CanNavigate(TEditorNavigation::engd_GotoNext), C.Add) << "past the last layer";
    }
}

} // namespace
