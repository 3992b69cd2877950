// The fields of the input mask beyond typing: values set from code, the short help on entering a field, the
// clipboard commands, what the editor adds to a record's check, the spell check of a field, the layer error's
// display, and the strip conversion of customer coordinates.
#include "base/QuarvoTexts.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "core/TQuarvoEditSpellChecker.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Shows a mask editor in a window of its own on an object built from scratch, and checks what
// moves between controls, record and object. Prepare makes the type, its general-data table, the
// object and a mask; Show then opens an editor on whatever Object and Mask hold, so a test may
// replace either in between. The editor belongs to Host and works on Object and Mask without
// owning them, so Host has to go first. Message dialogs are answered with OK and their text is
// collected in Shown.
class MaskFieldsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // the system structures under the test types' tables, freed by the reset of the base fixture
        if (!QuarvoSystemStructures) CreateSystemStructures();
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return int(mrOk);
        };
    }
    void TearDown() override {
        // The editor must be gone before the base fixture frees the structures that its object and
        // tables rest on. Waiting for the members' destructors would be too late.
        Host.reset();
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // A new object of the type whose general data have text fields of the names, and a mask of those fields.
    void Prepare(const QString& AType, const QStringList& AFields) {
        // The table is named after the type with GEN appended: SETTEST gets SETTESTGEN.
        TQClass_TableStructure* Structure = Types.Table(Types.Type(AType), AType + QStringLiteral("GEN"), 1,
                                                        "LOCHEAD", OptMain, {});
        for (const QString& Field : AFields) DefinitionsBuilder::Field(Structure, Field, "C", 40, 0);
        Object = Types.NewObject<TQClass_QuarvoEditObject>(AType);
        // Mask and type share the name, which is why OpenGeneralData passes AType on as the
        // descriptor.
        Mask = SimpleMask(AType, AFields);
    }
    TQuarvoMaskEditor& OpenGeneralData(const QString& AType, const QStringList& AFields, bool AEdit) {
        Prepare(AType, AFields);
        return Show(TTITEdType::MSKEdGeneralData, AType, AEdit);
    }
    TQuarvoMaskEditor& Show(TTITEdType AKind, const QString& ADescriptor, bool AEdit) {
        // A second call replaces the window and deletes the former editor with it, so a reference
        // from an earlier Show is no longer valid.
        Host = std::make_unique<QWidget>();
        Host->resize(700, 500);
        // Host deletes the editor as its Qt parent; the caller gets a reference and must not free
        // it.
        auto* Editor = new TQuarvoMaskEditor(Host.get());
        Editor->Initalize(Object.get(), AKind, ADescriptor, Mask.get(), AEdit);
        Host->show();
        // Tests move the focus between fields, which Qt does only in an active window.
        Host->activateWindow();
        QApplication::processEvents();
        // Puts the editor on the first record, so tests for general data need not choose one
        // themselves.
        Editor->SetLayerRecord(0, false);
        return *Editor;
    }
    // Usable only after Show, which has the controls built; gives nullptr for a control that is
    // not a line edit.
    QLineEdit* Line(const char* AField) const {
        return qobject_cast<QLineEdit*>(Mask->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }

    // The order of the members matters: destruction runs from the bottom up, so Host goes before
    // Mask and Object, and Types, which holds the definitions, goes last.
    SmallObjectTypes Types;
    std::unique_ptr<TQClass_QuarvoEditObject> Object;
    std::unique_ptr<TQClass_Mask> Mask;
    std::unique_ptr<QWidget> Host;
    QStringList Shown;
};

TEST_F(MaskFieldsTest, ValuesSetFromCodeReachTheObjectTheRecordAndTheControlsOnlyInEditMode) {
    Prepare(QStringLiteral("SETTEST"), {"NAME", "REMARK"});
    // the mask shows NAME only
    Mask = SimpleMask(QStringLiteral("SETTEST"), {"NAME"});
    TQuarvoMaskEditor& Editor = Show(TTITEdType::MSKEdGeneralData, QStringLiteral("SETTEST"), false);
    TStringList Lines;
    Lines.Add(QStringLiteral("NAME=North gate"));
    // Only the first equals sign separates name and value, so REMARK becomes "a=b".
    Lines.Add(QStringLiteral("REMARK=a=b"));
    // Has no equals sign and names no field; it must be passed over without disturbing the other
    // lines.
    Lines.Add(QStringLiteral("no line of a field"));
    Editor.UpdateFieldContents(Lines);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("NAME")), QString()) << "read mode";

    Editor.SetEditMode(true);
    Editor.UpdateFieldContents(Lines);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("NAME")), QStringLiteral("North gate"));
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QStringLiteral("a=b"));
    // REMARK has no control on this mask, so its value can only have reached the record directly
    // and not by way of an edit.
    EXPECT_EQ(Editor.CurrentRecord()->GetValue(QStringLiteral("REMARK")), QStringLiteral("a=b"));
    EXPECT_EQ(Editor.CurrentRecord()->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(Line("NAME")->text(), QStringLiteral("North gate"));
    EXPECT_TRUE(Shown.isEmpty()) << "no validation runs";
}

TEST_F(MaskFieldsTest, EnteringAFieldTakesItsShortHelpAndTheClipboardCommandsWorkOnTheFocusedField) {
    TQuarvoMaskEditor& Editor = OpenGeneralData(QStringLiteral("HELPTEST"), {"NAME", "REMARK"}, true);
    // Set after the editor was shown: the help is looked up when the field is entered, not when
    // the control is built.
    Mask->FindItem_Edit(QStringLiteral("NAME"))->ShortHelpLocalizeStrings()->SetupNew(QStringLiteral("The gate's name"));
    int StatusChanges = 0;
    Editor.OnStatusBarChange = [&] { ++StatusChanges; };
    // Starting from another field makes entering NAME a real change of focus. The counter is
    // cleared afterwards, so only that one entry is counted.
    Line("REMARK")->setFocus();
    StatusChanges = 0;
    Line("NAME")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Line("NAME"));
    EXPECT_EQ(Editor.GetShortHelp(), QStringLiteral("The gate's name"));
    EXPECT_EQ(StatusChanges, 1);

    int Previews = 0;
    Editor.OnLayerPreview = [&](TQClass_Table*, TQClass_Record* ARecord, int AField) {
        EXPECT_EQ(ARecord, Editor.CurrentRecord());
        EXPECT_EQ(AField, -1);
        ++Previews;
    };
    // setText sends textChanged once, so it stands for a single keystroke.
    Line("NAME")->setText(QStringLiteral("Gate"));
    EXPECT_EQ(Previews, 1) << "after each keystroke";
    Editor.ShowData(false);
    EXPECT_EQ(Previews, 2);
    Line("NAME")->selectAll();
    // Acts on the selection of the focused field and commits at once; the object is empty before
    // the field is left.
    Editor.DoClipCmd(TClipBoardCommand::clpcm_Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Gate"));
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("NAME")), QString()) << "cutting commits too";
    Line("REMARK")->setFocus();
    EXPECT_EQ(Editor.GetShortHelp(), QString()) << "the field has none";
    Editor.DoClipCmd(TClipBoardCommand::clpcm_Paste);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QStringLiteral("Gate"));

    Editor.SetEditMode(false);
    EXPECT_EQ(Editor.GetShortHelp(), QString()) << "read mode";
    // A different text makes an unwanted paste visible, as "Gate" pasted over "Gate" would go
    // unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("other"));
    Editor.DoClipCmd(TClipBoardCommand::clpcm_Paste);
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QStringLiteral("Gate"));
}

TEST_F(MaskFieldsTest, TheTableAsksTheEditorForTheLayersDepthsAndTheSpellCheckTakesTheFieldsRules) {
    TQClass_TableStructure* Structure = Types.Table(Types.Type(QStringLiteral("S3TEST")), QStringLiteral("S3SCHDAT"), 2,
                                                    "LOCDEPTN", OptComponents, {{"PETRO", "C", 40, 0}, {"WATER", "N", 10, 2}});
    Object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("S3TEST"));
    const QString Descriptor = QStringLiteral("S3SCHDAT");
    TQClass_Table* Table = Object->TABLES_TableNeeded(Descriptor);
    const int Depth = Structure->GetDepthToFldNr();
    ASSERT_GE(Depth, 0);
    for (const char* Value : {"2", "5"}) {
        // The index equals the current count, so each pass adds a layer at the end: index 0 with
        // depth 2, then index 1 with depth 5.
        Object->LAYERS_RecordNeeded(Descriptor, Table->RecordCount(), -1, false);
        Table->GetRecord(Table->RecordCount() - 1)->SetValue(Depth, QLatin1String(Value));
    }
    Mask = SimpleMask(Descriptor, {"PETRO"});
    AddMaskEdit(*Mask->MaskPages()->Page(0), QStringLiteral("WATER"), TVAL_VType::VRealV);
    TQuarvoMaskEditor& Editor = Show(TTITEdType::MSKEdLayers, Descriptor, true);
    // The editor hooks itself into the table when it is opened; calling the hook while empty would
    // throw, hence the ASSERT.
    ASSERT_TRUE(Table->OnGetExtendedValidationInfo);
    TTQ_ValidInfo Info;
    Info.InFieldIndex = Table->FindFieldIndex(QStringLiteral("PETRO"));
    // Record 1 is the second layer. Its top is the depth of the layer above, 2, and its bottom is
    // its own depth, 5.
    Table->OnGetExtendedValidationInfo(Table, Table->GetRecord(1), Info);
    EXPECT_EQ(Info.InLayerTop, 2);
    EXPECT_EQ(Info.InLayerBottom, 5);
    EXPECT_FALSE(Info.InLayerSubLayer);

    TQuarvoEditSpellChecker Checker;
    // "wet" would pass as plain text; it is an error only because WATER is checked as a real
    // number.
    Checker.SetContent(QStringLiteral("wet"));
    // The editor gets only the control and has to find the field and its rules from that.
    Editor.EditSpellCheck(qobject_cast<QWidget*>(Mask->FindItem_Edit(QStringLiteral("WATER"))->EditComponent), Checker);
    ASSERT_EQ(Checker.SpellElements().size(), 1u) << "no number";
    EXPECT_EQ(Checker.SpellElements()[0]->ErrorString, QStringLiteral("wet"));
    EXPECT_FALSE(Structure->GetDescription()->IsSEP1Compatible()) << "switched on only for the check";

    // a freed editor adds nothing
    Host.reset();
    // The table outlives the editor, so its hook must stay callable and leave the info as it was,
    // here with a bottom of 0.
    TTQ_ValidInfo After;
    Table->OnGetExtendedValidationInfo(Table, Table->GetRecord(1), After);
    EXPECT_EQ(After.InLayerBottom, 0);
}

TEST_F(MaskFieldsTest, ALayerErrorWithoutItsDictionaryIsShownAsAnyOtherError) {
    TQuarvoMaskEditor& Editor = OpenGeneralData(QStringLiteral("LAYERR"), {"NAME"}, true);
    // Replaces the record check by one that reports a layer error whose dictionary does not exist,
    // so a display that depends on that dictionary is not possible.
    Editor.OnRecordValidate = [](TQClass_Table*, TQClass_Record*, const TQClass_IDList&, TTQ_ValidInfo& AInfo) {
        AInfo.IsValid = false;
        AInfo.InLayerValidType = TTG_ValidLayerType::rt_sep3;
        AInfo.InFieldDictionary = QStringLiteral("NOSUCHDIC");
        AInfo.ErrorMessage = QStringLiteral("A bracket is not closed.");
    };
    // The check still fails, and the message appears exactly once.
    EXPECT_FALSE(Editor.CheckSyntax(false));
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(QStringLiteral("A bracket is not closed."))) << Shown[0].toStdString();
}

TEST_F(MaskFieldsTest, CustomerCoordinatesInTheChosenKrassowskyStripAreStoredOnceInTheBesselStrip) {
    Prepare(QStringLiteral("ROTEXGEO"), {"XCOORD", "YCOORD"});
    // Adds three radio items with the IDs 1 to 3; the test later finds their buttons as R1, R2 and
    // R3.
    for (const int Id : {1, 2, 3})
        Mask->MaskPages()->Page(0)->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>()->SetRadioID(quint8(Id));
    TQuarvoMaskEditor& Editor = Show(TTITEdType::MSKEdGeneralData, QStringLiteral("ROTEXGEO"), true);
    struct Case {
        int Radio;
        double X;
        int ZoneWidth; // 0: nothing is converted
    };
    const double Y = 5800000;
    // Radio 1 leaves the point alone, 2 reads it in strips of 3 degrees and 3 in strips of 6. The
    // result is always stored in a strip of 3 degrees.
    for (const Case C : {Case{1, 4590000, 0}, Case{2, 4590000, 3}, Case{3, 3363000, 6}}) {
        SCOPED_TRACE(C.Radio);
        // The pass before has left converted values in the object, so each pass sets its own start
        // values and brings them into the record and then the controls.
        Object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QString::number(C.X, 'f', 0), true);
        Object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QString::number(Y, 'f', 0), true);
        Editor.BuildGeneralDataRecord();
        Editor.ShowData(false);
        // the click commits both coordinates; the point is converted once, not again for the second one
        qobject_cast<QRadioButton*>(Editor.PageControl(0, QStringLiteral("R%1").arg(C.Radio)))->click();
        double EX = C.X;
        double EY = Y;
        if (C.ZoneWidth) {
            // The expected point comes from the same function, so the test pins the strip used and
            // that it runs once, not the formula itself. A second conversion would move the point
            // again and miss the expected values.
            ConvertGaussKruegerDatum(false, C.ZoneWidth, 3, C.X, Y, EX, EY);
            // The editor stores whole metres, so the expected values are rounded likewise and can
            // be compared exactly.
            EX = double(std::lround(EX));
            EY = double(std::lround(EY));
            // Without this, a conversion that did nothing would pass unnoticed.
            EXPECT_GT(std::abs(EX - C.X) + std::abs(EY - Y), 1.0) << "the datum moves the point";
        }
        EXPECT_EQ(Object->GENDATA_GetX(), EX);
        EXPECT_EQ(Object->GENDATA_GetY(), EY);
        EXPECT_EQ(Line("XCOORD")->text().toDouble(), EX);
    }
    // typing converts nothing until the field is left
    Line("XCOORD")->setFocus();
    // Radio 3 is still chosen from the last pass, so a conversion is due, but the object first
    // takes the typed number as it is.
    Line("XCOORD")->setText(QStringLiteral("3363001"));
    EXPECT_EQ(Object->GENDATA_GetX(), 3363001);
    // setText never sends editingFinished, so the signal for leaving the field is sent by hand.
    Q_EMIT Line("XCOORD")->editingFinished();
    EXPECT_NE(Object->GENDATA_GetX(), 3363001);
}

TEST_F(MaskFieldsTest, AWellTitleTypedInTheMaskReachesItsVersion) {
    TQClass_ObjectType* Type = Types.Type(QStringLiteral("WELLV"));
    Types.Table(Type, QStringLiteral("WELLGEN"), 3, "ASBVTI", 0, {{"WELLNAME", "C", 20, 0}});
    // With this second table next to WELLGEN the object counts as having versions, which the
    // ASSERT below confirms.
    Types.Table(Type, QStringLiteral("WELLVERS"), 26, "ASBVTI", 0, {{"WELLNAME", "C", 20, 0}});
    Object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("WELLV"));
    ASSERT_TRUE(Object->WELL_HasVersions());
    // Only the general data get a record here; the test adds none to WELLVERS, so the one counted
    // below was created on the way.
    Object->TABLES_TableNeeded(QStringLiteral("WELLGEN"))->AppendRecord()->SetValue(QStringLiteral("INTV"),
                                                                                    QStringLiteral("2"));
    Mask = SimpleMask(QStringLiteral("WELLGEN"), {"WELLNAME"});
    Show(TTITEdType::MSKEdWellGeneralData, QStringLiteral("WELLGEN"), true);
    // No change of focus is needed; the typed text alone is enough to reach the version.
    Line("WELLNAME")->setText(QStringLiteral("Built"));
    const TQClass_Table* Versions = Object->TABLES_FindTableByType(26);
    ASSERT_NE(Versions, nullptr);
    ASSERT_EQ(Versions->RecordCount(), 1);
    EXPECT_EQ(Versions->GetRecord(0)->GetValue(QStringLiteral("WELLNAME")), QStringLiteral("Built"));
    // The version takes over the INTV of the general record, "2", which ties the two together.
    EXPECT_EQ(Versions->GetRecord(0)->GetValue(QStringLiteral("INTV")), QStringLiteral("2"));
}

TEST_F(MaskFieldsTest, TheMasksWithOneLayerTableAPageNameTheLayerTableOfThePage) {
    Prepare(QStringLiteral("PAGES"), {"NAME"});
    // The table is named on a change of page, so the mask needs a second page to change to.
    AddMaskEdit(*AddMaskPage(*Mask, QStringLiteral("Second")), QStringLiteral("NAME"));
    auto Registration = CreateRoot<TQClass_InputMaskRegistration>();
    // Declared after Registration, so the global gets its old value back before the registration
    // is freed.
    ScopedValue<TQClass_InputMaskRegistration*> Global(QuarvoInputMaskRegistration, Registration.get());
    const struct {
        const char* LastMask;
        // The second name is in small letters and must be recognised all the same; an unknown mask
        // leaves the layer table as it was.
        const char* LayerTable;
    } Cases[] = {{"SHSTMSVZ", "SHSVZV02"}, {"pusnsvst", "PUSNSVV2"}, {"OTHER", "KEPT"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.LastMask);
        Registration->LastUsedMasks[0] = QLatin1String(C.LastMask);
        // Set again in each pass, because a recognised mask has overwritten it in the pass before.
        Registration->LastUsedLayerTable = QStringLiteral("KEPT");
        TQuarvoMaskEditor& Editor = Show(TTITEdType::MSKEdGeneralData, QStringLiteral("PAGES"), false);
        EXPECT_EQ(Registration->LastUsedLayerTable, QStringLiteral("KEPT")) << "not while the pages are built";
        Editor.setCurrentIndex(1);
        EXPECT_EQ(Registration->LastUsedLayerTable, QLatin1String(C.LayerTable));
        // Frees the editor before the next pass changes the registration under it.
        Host.reset();
    }
}

} // namespace
