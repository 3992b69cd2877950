// The numbered buttons and radio buttons of input masks: the coordinate dialog opened through button 2 of a
// "PUSNSTV2" mask, media files opened through the buttons above 10, and the radio groups of two layer types.
#include "base/QuarvoTexts.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "editors/objectdata/TDLG_GetCoordinates.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Clicks the buttons and radio buttons that a mask editor builds from mask items, and checks the
// record, the controls and the dialogs that follow. A test defines an object type through Types,
// fills an object, builds a mask and gives both to a TQuarvoMaskEditor inside Host. The controls
// are then found by name, "B" or "R" and the number. Where a click may open a modal dialog, a
// function placed in ExecModalHandler answers it for as long as its ScopedValue lives, so the test
// does not wait for a user.
class MaskButtonsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // the system structures under the test types' tables, freed by the reset of the base fixture
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    void TearDown() override {
        // Deletes the editor with its host while the global definitions are still there; the base
        // fixture's reset must come after it.
        Host.reset();
        QuarvoTest::TearDown();
    }
    // A mask of one page with an input field per name and the buttons of the numbers.
    std::unique_ptr<TQClass_Mask> ButtonMask(const QString& ADescriptor, const QStringList& AFields,
                                             std::initializer_list<int> AButtons) {
        auto Mask = SimpleMask(ADescriptor, AFields);
        for (const int Number : AButtons) {
            // The collection owns the new item, so the pointer serves only to set the number. The
            // number is cut to a byte and has to stay within 0 to 255.
            auto* Button = Mask->MaskPages()->Page(0)->MaskItems()->AddClassToCollection<TQClass_MaskItem_Button>();
            Button->SetButtonID(quint8(Number));
        }
        return Mask;
    }
    TQuarvoMaskEditor& Open(TQClass_QuarvoObject* AObject, TTITEdType AKind, const QString& ADescriptor,
                            TQClass_Mask* AMask, bool AEdit) {
        // A second call destroys the earlier host and its editor, which ends the life of the
        // reference returned before.
        Host = std::make_unique<QWidget>();
        Host->resize(700, 500);
        // The host is the Qt parent and deletes the editor; nothing else may.
        auto* Editor = new TQuarvoMaskEditor(Host.get());
        Editor->Initalize(AObject, AKind, ADescriptor, AMask, AEdit);
        Host->show();
        // Puts the editor on the first record, the one the tests then read and change through
        // CurrentRecord.
        Editor->SetLayerRecord(0, false);
        return *Editor;
    }
    // Looks on the first page only and gives null when the mask has no push button of that number.
    // The callers use the result at once, so the number must be among those given to ButtonMask.
    static QPushButton* Button(TQuarvoMaskEditor& AEditor, int ANumber) {
        return qobject_cast<QPushButton*>(AEditor.PageControl(0, QStringLiteral("B%1").arg(ANumber)));
    }
    // The field needs an input on the mask, because the item found is used without a check; a
    // field that exists only in the table is read from the record instead.
    static QLineEdit* Line(TQuarvoMaskEditor& AEditor, const char* AField) {
        return qobject_cast<QLineEdit*>(AEditor.InputMask()->FindItem_Edit(QLatin1String(AField))->EditComponent);
    }

    // Declared before Host, so at destruction the types outlive any widget still there.
    SmallObjectTypes Types;
    std::unique_ptr<QWidget> Host;
};

// Follows one position from the object through the dialog into record and controls. The input is
// 4468000.1234 / 5333000.5678 in system 31468. XCOORD_4 has 3 decimals and gets 4468000.123;
// YCOORD_4 has none and gets 5333001, rounded up from .5678.
TEST_F(MaskButtonsTest, ButtonTwoOfACoordinateMaskRunsTheDialogAndTheMaskShowsWhatItWrote) {
    // The global takes over the ownership given up by release(). It has to be set before the
    // in-memory dictionary can be added to it.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList Codes;
    // An entry is the code, a tab and its text.
    for (const char* Line : {"25833\tETRS89, UTM zone 33N", "31468\tDHDN, Gauss-Krueger zone 4"})
        Codes.Add(QString::fromUtf8(Line));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("QEPSG"), QStringLiteral("QEPSG"), 5, Codes);
    TQClass_TableStructure* Main =
        Types.Table(Types.Type(QStringLiteral("PUSNSTV2")), QStringLiteral("PUS2STAM"), 1, "LOCHEAD", OptMain,
                    {{"XCOORD", "N", 20, 4}, {"YCOORD", "N", 20, 4}, {"EPSG", "C", 10, 0}, {"XCOORD_UTM", "N", 20, 2},
                     {"YCOORD_UTM", "N", 20, 2}, {"XCOORD_4", "N", 20, 3}, {"YCOORD_4", "N", 20, 0},
                     {"XCOORD_5", "N", 20, 1}, {"YCOORD_5", "N", 20, 1}});
    Main->GetFieldDefs()->FindFieldDef(QStringLiteral("EPSG"))->SetField_Dic(QStringLiteral("QEPSG"));
    auto Object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("PUSNSTV2"));
    Object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("4468000.1234"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("5333000.5678"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31468"), true);
    // XCOORD_UTM is left out, so that the test can tell writing to the record from writing to the
    // controls.
    auto Mask = ButtonMask(QStringLiteral("PUSNSTV2"), {"XCOORD", "YCOORD", "EPSG", "XCOORD_4", "YCOORD_4"}, {1, 2});
    TQuarvoMaskEditor& Editor =
        Open(Object.get(), TTITEdType::MSKEdGeneralData, QStringLiteral("PUSNSTV2"), Mask.get(), false);
    // read mode: button 1 follows the mode, button 2 stays enabled
    EXPECT_FALSE(Button(Editor, 1)->isEnabled());
    EXPECT_TRUE(Button(Editor, 2)->isEnabled());
    Editor.SetEditMode(true);
    EXPECT_TRUE(Button(Editor, 1)->isEnabled());

    int Dialogs = 0;
    // Any dialog is counted, and one of another kind is cancelled, so an unexpected message shows
    // up as a wrong count instead of blocking the test.
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        ++Dialogs;
        auto* Dialog = dynamic_cast<TDLG_GetCoordinates*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        EXPECT_EQ(Dialog->InputEPSG(), 31468);
        // Clicking OK runs the dialog's own acceptance; returning an accepting result alone would
        // skip whatever the dialog does on that click.
        Dialog->ButtonOK->click();
        return Dialog->result();
    });
    Button(Editor, 2)->click();
    EXPECT_EQ(Dialogs, 1);
    // the row of the input's own system rounded to the fields' decimals, in the record and in the controls
    const TQClass_Record* Record = Editor.CurrentRecord();
    EXPECT_EQ(Record->GetValue(QStringLiteral("XCOORD_4")), QStringLiteral("4468000.123"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("YCOORD_4")), QStringLiteral("5333001"));
    EXPECT_FALSE(Record->GetValue(QStringLiteral("XCOORD_UTM")).isEmpty()) << "a field no control shows";
    // The control shows the table's display form of the value, which may differ from the stored
    // text. The check after this one pins the number itself, since two empty texts would also be
    // equal.
    EXPECT_EQ(Line(Editor, "YCOORD_4")->text(), Editor.DataTable()->Edit_ContentToDisplayControl(
                                                    Record, Editor.DataTable()->FindFieldIndex(QStringLiteral("YCOORD_4"))));
    EXPECT_TRUE(Line(Editor, "YCOORD_4")->text().startsWith(QStringLiteral("5333001")));
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
}

TEST_F(MaskButtonsTest, AMediaButtonOpensOnlyWebAddressesAndDocumentsThatAreNoPrograms) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    // The slash belongs to the value: file names are appended to Root directly, and MEDIAROOT gets
    // it in this form.
    const QString Root = Folder.path() + QLatin1Char('/');
    QFile Script(Root + QStringLiteral("run.sh"));
    ASSERT_TRUE(Script.open(QIODevice::WriteOnly));
    Script.write("#!/bin/sh\n");
    Script.close();
    // Adds the execute rights to those the file already has, so that it is a program by its rights
    // as well as by its name.
    Script.setPermissions(Script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    QFile Document(Root + QStringLiteral("log.pdf"));
    ASSERT_TRUE(Document.open(QIODevice::WriteOnly));
    Document.close();

    Types.GeneralData(Types.Type(QStringLiteral("MEDIATST")), QStringLiteral("MEDIAGEN"),
                      {"MEDIAROOT", "MEDIA", "MEDIA01"});
    auto Object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("MEDIATST"));
    Object->GENDATA_SetFieldContent(QStringLiteral("MEDIAROOT"), Root, true);
    auto Mask = ButtonMask(QStringLiteral("MEDIATST"), {"MEDIAROOT", "MEDIA", "MEDIA01"}, {1, 11});
    TQuarvoMaskEditor& Editor =
        Open(Object.get(), TTITEdType::MSKEdGeneralData, QStringLiteral("MEDIATST"), Mask.get(), false);
    QList<QUrl> Opened;
    // Stands in for the real opening, so no browser or viewer starts, and keeps the addresses for
    // the checks.
    Editor.OpenUrl = [&](const QUrl& AUrl) {
        Opened << AUrl;
        return true;
    };
    EXPECT_FALSE(Button(Editor, 1)->isEnabled());
    EXPECT_TRUE(Button(Editor, 11)->isEnabled()) << "above 10 on a page with a MEDIA field, also in read mode";

    struct Case {
        QString Value;
        QUrl Expected; // empty: refused
    };
    // A plain name is looked up in MEDIAROOT: "log.pdf" gives the same file URL as the full path.
    // "missing.pdf" has no file behind it, "javascript:x" is neither a web address nor a file, and
    // the script is refused by short name and by full path alike.
    const Case Cases[] = {{QStringLiteral("run.sh"), {}},
                          {QStringLiteral("javascript:x"), {}},
                          {QStringLiteral("missing.pdf"), {}},
                          {Root + QStringLiteral("run.sh"), {}},
                          {QStringLiteral("https://example.org/a.pdf"), QUrl(QStringLiteral("https://example.org/a.pdf"))},
                          {QStringLiteral("log.pdf"), QUrl::fromLocalFile(Root + QStringLiteral("log.pdf"))},
                          {Root + QStringLiteral("log.pdf"), QUrl::fromLocalFile(Root + QStringLiteral("log.pdf"))}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Value.toStdString());
        QStringList Errors;
        // Lives for one case, so each case starts with an empty error list and sees only its own
        // messages.
        ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            Errors << DialogText(ADialog);
            return int(mrOk);
        });
        Opened.clear();
        // Written to the record directly because the editor is in read mode; the click then has to
        // read the value from there.
        Editor.CurrentRecord()->SetValue(QStringLiteral("MEDIA01"), C.Value);
        Button(Editor, 11)->click();
        // A refused value opens nothing and raises exactly one message that names it. The size is
        // asserted because the text check takes the first entry.
        if (C.Expected.isEmpty()) {
            EXPECT_TRUE(Opened.isEmpty());
            ASSERT_EQ(Errors.size(), 1);
            // the dialog breaks a long line at any character
            EXPECT_TRUE(QString(Errors[0]).remove(QLatin1Char(' ')).contains(GetTextFmt(1044, {C.Value}).remove(QLatin1Char(' '))))
                << Errors[0].toStdString();
        } else {
            EXPECT_EQ(Opened, QList<QUrl>{C.Expected});
            EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
        }
    }

    // button 1 chooses the file of MEDIA01, starting in the media folder; the value is kept without the folder
    Editor.SetEditMode(true);
    QStringList Folders;
    // Answers the file dialog as a user would, by selecting the document and accepting; the one
    // entry expected in Folders also shows that the dialog came up once.
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Files = qobject_cast<QFileDialog*>(&ADialog);
        if (!Files) return int(mrCancel);
        Folders << Files->directory().absolutePath();
        Files->selectFile(Root + QStringLiteral("log.pdf"));
        return int(QDialog::Accepted);
    });
    Button(Editor, 1)->click();
    // Both sides go through QDir, so the slash at the end of Root makes no difference.
    EXPECT_EQ(Folders, QStringList{QDir(Folder.path()).absolutePath()});
    EXPECT_EQ(Editor.CurrentRecord()->GetValue(QStringLiteral("MEDIA01")), QStringLiteral("log.pdf"));
    // The choice has to reach the object too, not just the record behind the mask.
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("MEDIA01")), QStringLiteral("log.pdf"));
}

TEST_F(MaskButtonsTest, ButtonOneOfAnArchiveBoreholeClearsItsLocation) {
    Types.GeneralData(Types.Type(QStringLiteral("ABDBTARV")), QStringLiteral("TARVGEN"),
                      {"EPSG", "XCOORD", "YCOORD", "XUTM32N", "YUTM32N"});
    auto Object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("ABDBTARV"));
    for (const char* Name : {"XCOORD", "YCOORD", "XUTM32N", "YUTM32N"})
        Object->GENDATA_SetFieldContent(QLatin1String(Name), QStringLiteral("4468000.5"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31468"), true);
    // Only two of the five fields have a control. The other three show that the button clears the
    // object's data and not merely what is on screen.
    auto Mask = ButtonMask(QStringLiteral("ABDBTARV"), {"EPSG", "XCOORD"}, {1});
    TQuarvoMaskEditor& Editor =
        Open(Object.get(), TTITEdType::MSKEdGeneralData, QStringLiteral("ABDBTARV"), Mask.get(), true);
    Button(Editor, 1)->click();
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QString());
    // The numbers go from 4468000.5 to "0.00", while the text field EPSG becomes empty.
    for (const char* Name : {"XCOORD", "YCOORD", "XUTM32N", "YUTM32N"})
        EXPECT_EQ(Object->GENDATA_GetFieldContent(QLatin1String(Name)), QStringLiteral("0.00")) << Name;
    EXPECT_EQ(Line(Editor, "XCOORD")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(Line(Editor, "EPSG")->text(), QString());
}

// Runs each type from an empty record through radio 2, radio 1 and radio 2 again. For TARV the
// field goes from "" to "63776", back to "" and to "63776" once more.
TEST_F(MaskButtonsTest, TheRadioGroupsOfTwoLayerTypesKeepTheirChoiceInTheRecord) {
    struct Case {
        const char* Type;
        const char* Structure;
        int Field;        // the field of the choice
        bool OnSubLayers; // the group is shown on sub-layers
        const char* Second; // the field after a click on radio 2
        const char* First;  // after a click on radio 1
        bool FirstChecked;  // radio 1 for an empty record
    };
    // A Field of -1 means the plot layer field, whose index is asked from the structure below. In
    // that last case radio 2 is down for an empty record, although choosing it stores "0".
    const Case Cases[] = {{"TARV", "TARVSD", 7, false, "63776", "", true},
                          {"NIFA", "NIFASD", 7, false, "507394", "", true},
                          {"Q1SRC", "Q1SRCLAS", -1, true, "0", "1", false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Structure);
        TQClass_TableStructure* Structure =
            Types.Table(Types.Type(QLatin1String(C.Type)), QLatin1String(C.Structure), 2, "LOCDEPTN", OptComponents,
                        {{"PETRO", "C", 40, 0}, {"F1", "C", 10, 0}, {"F2", "C", 10, 0}, {"F3", "C", 10, 0},
                         {"F4", "C", 10, 0}, {"F5", "C", 10, 0}, {"F6", "C", 10, 0}, {"PLOTLAYER", "C", 1, 0}});
        const int Field = C.Field >= 0 ? C.Field : Structure->GetPlotLayerFld();
        ASSERT_GE(Field, 0);
        auto Object = Types.NewObject<TQClass_QuarvoEditObject>(QLatin1String(C.Type));
        const QString Descriptor = QLatin1String(C.Structure);
        TQClass_Table* Table = Object->TABLES_TableNeeded(Descriptor);
        // The -1 asks for a main layer. It is needed for the sub-layer case as well, since a
        // sub-layer hangs on the LAYERID of its main layer.
        Object->LAYERS_RecordNeeded(Descriptor, 0, -1, false);
        int Layer = -1;
        if (C.OnSubLayers) {
            Layer = Table->GetRecord(0)->GetValueInt(QStringLiteral("LAYERID"));
            Object->LAYERS_RecordNeeded(Descriptor, 0, Layer, false);
        }
        auto Mask = SimpleMask(Descriptor, {"PETRO"});
        for (const int Id : {1, 2})
            Mask->MaskPages()->Page(0)->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>()->SetRadioID(quint8(Id));
        Host = std::make_unique<QWidget>();
        // Open is not used here, because ActLayerID has to be set between Initalize and
        // SetLayerRecord: it decides whether record 0 is sought among the main layers or among the
        // sub-layers of that ID.
        auto* Editor = new TQuarvoMaskEditor(Host.get());
        Editor->Initalize(Object.get(), TTITEdType::MSKEdLayers, Descriptor, Mask.get(), true);
        Editor->ActLayerID = Layer;
        Editor->SetLayerRecord(0, false);
        Host->show();
        auto* One = qobject_cast<QRadioButton*>(Editor->PageControl(0, QStringLiteral("R1")));
        auto* Two = qobject_cast<QRadioButton*>(Editor->PageControl(0, QStringLiteral("R2")));
        ASSERT_TRUE(One && Two);
        EXPECT_EQ(One->isChecked(), C.FirstChecked) << "from the empty record";
        EXPECT_EQ(Two->isChecked(), !C.FirstChecked);
        TQClass_Record* Record = Editor->CurrentRecord();
        ASSERT_NE(Record, nullptr);
        // For Q1SRC this radio is already down, yet the click has to store "0", so the handling
        // cannot depend on a change of the checked state.
        Two->click();
        EXPECT_EQ(Record->GetValue(Field), QLatin1String(C.Second));
        EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
        One->click();
        EXPECT_EQ(Record->GetValue(Field), QLatin1String(C.First));
        // shown again from the record
        Two->click();
        Editor->ShowData(false);
        // Radio 1 is what an empty field shows for the first two types, so radio 2 staying down
        // there means that the stored value was read.
        EXPECT_TRUE(Two->isChecked());
        EXPECT_FALSE(One->isChecked());
        // Object and Mask end with this pass of the loop, and the editor was given pointers to
        // both, so it has to go first.
        Host.reset();
    }
}

} // namespace
