// The input-mask editor: the geometry and names of the controls computed from the mask, the control of each kind of
// input field, sizing, page switching; and the editor options read from the registry.
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/SiteObjectFixture.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>

#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

TEST(MaskGeometry, RectanglesFollowTheItemAndTheTextHeight) {
    struct Case {
        const char* Name;
        QRect Got;
        QRect Expected;
    };
    const QRect R(10, 20, 100, 17);
    const int H = MaskGeometry::TextHeight(8);
    ASSERT_EQ(H, 13);
    EXPECT_EQ(MaskGeometry::TextHeight(10), 15);
    const Case Cases[] = {
        {"label", MaskGeometry::Label(R, H, false), QRect(12, 22, 97, 13)},
        {"label with a backslash", MaskGeometry::Label(R, H, true), QRect(12, 16, 97, 26)},
        // (10 - 13) / 2 truncates toward zero to -1
        {"label higher than its item", MaskGeometry::Label(QRect(10, 20, 100, 10), H, false), QRect(12, 19, 97, 13)},
        {"variable label", MaskGeometry::VarLabel(R), QRect(12, 23, 97, 17)},
        {"radio button", MaskGeometry::Radio(R, H), QRect(12, 22, 97, 13)},
        {"button", MaskGeometry::Button(R, H), QRect(10, 21, 100, 19)},
        {"missing field", MaskGeometry::MissingField(R), QRect(10, 19, 100, 19)},
        {"scaled", MaskGeometry::Scaled(R, true), QRect(12, 25, 125, 21)},
        {"scaled label", MaskGeometry::AdjustScaledLabel(QRect(12, 25, 125, 21), true), QRect(12, 23, 125, 25)},
        {"unscaled label", MaskGeometry::AdjustScaledLabel(R, false), R},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Got, C.Expected) << C.Name;
}

// A record of the general data of the fixture's object type, shown by a single-record editor.
class MaskEditorTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Object = Fixture.NewObject();
        Table = Object->TABLES_TableNeeded(QStringLiteral("GENMAIN"));
        Table->OwnTableStructure()
            ->GetFieldDefs()
            ->FindFieldDef(QStringLiteral("XCOORD"))
            ->SetField_Unit(QStringLiteral("m"));
        Record = SiteObjectFixture::AddRecord(Table, {{"LONGNAME", QStringLiteral("North gate")}, {"REMARK", "dry"}});
        Mask = CreateRoot<TQClass_Mask>();
        Mask->SetDescriptor(QStringLiteral("TESTMASK"));
        Mask->SetWidth(600);
        Mask->SetHeight(400);
        Owner.resize(800, 600);
    }
    template <class T> T* AddItem(TQClass_MaskPage& APage, int L, int T_, int W, int H_) {
        auto* Item = APage.MaskItems()->AddClassToCollection<T>();
        Item->Position()->SetBounds(L, T_, W, H_);
        return Item;
    }
    TQClass_MaskItem_Label* AddLabel(TQClass_MaskPage& APage, const QString& AText, int ATop = 10) {
        auto* Label = AddItem<TQClass_MaskItem_Label>(APage, 10, ATop, 100, 17);
        Label->LabelLocalizeStrings()->SetupNew(AText);
        return Label;
    }
    TQuarvoMaskEditor* Build(TQClass_Mask* AMask) {
        return TQuarvoMaskEditor::CreateQuarvoPanelDS(&Owner, Table->TableStructure(), Record,
                                                      QStringLiteral("GENMAIN"), AMask, true, false);
    }
    static QWidget* EditOf(const TQClass_MaskItem_Edit* AItem) { return qobject_cast<QWidget*>(AItem->EditComponent); }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_Table* Table = nullptr;
    TQClass_Record* Record = nullptr;
    std::unique_ptr<TQClass_Mask> Mask;
    QWidget Owner;
};

TEST_F(MaskEditorTest, ControlsAreNamedPerPageAndLookedUpPerSheet) {
    // page 1 item 23 and page 12 item 3 both give "L123S"
    for (int p = 0; p < 13; ++p) {
        TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("P%1").arg(p));
        for (int i = 0; i < 24; ++i) {
            if ((p == 1 && i == 23) || (p == 12 && i == 3) || (p == 2 && i == 3))
                AddLabel(*Page, QStringLiteral("page %1 item %2").arg(p).arg(i));
            else
                AddItem<TQClass_MaskItem_Bevel>(*Page, 0, 0, 5, 5);
        }
    }
    auto* Radio = AddItem<TQClass_MaskItem_Radio>(*Mask->MaskPages()->Page(0), 10, 40, 100, 17);
    Radio->SetRadioID(5);
    Radio->SetChecked(true);
    auto* Button = AddItem<TQClass_MaskItem_Button>(*Mask->MaskPages()->Page(0), 10, 70, 100, 17);
    Button->SetButtonID(12);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    ASSERT_EQ(Editor->count(), 13);
    EXPECT_EQ(static_cast<QLabel*>(Editor->PageControl(1, QStringLiteral("L123S")))->text(),
              QStringLiteral("page 1 item 23"));
    EXPECT_EQ(static_cast<QLabel*>(Editor->PageControl(12, QStringLiteral("L123S")))->text(),
              QStringLiteral("page 12 item 3"));
    EXPECT_NE(Editor->PageControl(2, QStringLiteral("L23S")), nullptr);
    EXPECT_EQ(Editor->PageControl(0, QStringLiteral("L123S")), nullptr);
    auto* RadioControl = qobject_cast<QRadioButton*>(Editor->PageControl(0, QStringLiteral("R5")));
    ASSERT_NE(RadioControl, nullptr);
    EXPECT_TRUE(RadioControl->isChecked());
    EXPECT_TRUE(RadioControl->isEnabled()) << "edit allowed";
    EXPECT_EQ(RadioControl->geometry(), QRect(12, 42, 97, 13));
    auto* ButtonControl = qobject_cast<QPushButton*>(Editor->PageControl(0, QStringLiteral("B12")));
    ASSERT_NE(ButtonControl, nullptr);
    EXPECT_EQ(ButtonControl->geometry(), QRect(10, 71, 100, 19));
    EXPECT_EQ(Radio->RadioComponent, RadioControl);
    EXPECT_EQ(Button->ButtonComponent, ButtonControl);
}

TEST_F(MaskEditorTest, LabelsTakeUnitsAndLineBreaksAndMissingFieldsGetOnlyAFrame) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Location"));
    AddLabel(*Page, QStringLiteral("Easting [$%U$]"))->SetField_Name(QStringLiteral("XCOORD"));
    AddLabel(*Page, QStringLiteral("Remark [$%U$]"), 30);
    AddLabel(*Page, QStringLiteral("Two\\lines"), 50);
    auto* Missing = AddMaskEdit(*Page, QStringLiteral("NOSUCHFIELD"));
    Missing->Position()->SetBounds(120, 70, 80, 21);
    auto* Name = AddMaskEdit(*Page, QStringLiteral("LONGNAME"));
    Name->Position()->SetBounds(120, 10, 160, 21);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    EXPECT_EQ(static_cast<QLabel*>(Editor->PageControl(0, QStringLiteral("L00S")))->text(),
              QStringLiteral("Easting [m]"));
    EXPECT_EQ(static_cast<QLabel*>(Editor->PageControl(0, QStringLiteral("L01S")))->text(),
              QStringLiteral("Remark [$%U$]"))
        << "without a field the placeholder stays";
    auto* TwoLines = static_cast<QLabel*>(Editor->PageControl(0, QStringLiteral("L02S")));
    EXPECT_EQ(TwoLines->text(), QStringLiteral("Two\nlines"));
    // 50 + (17 - 26) / 2, truncated toward zero
    EXPECT_EQ(TwoLines->geometry(), QRect(12, 46, 97, 26));
    EXPECT_EQ(Missing->EditComponent, nullptr);
    QList<QWidget*> Frames;
    for (QWidget* Child : Editor->widget(0)->findChildren<QWidget*>(QStringLiteral("MissingField"))) Frames << Child;
    ASSERT_EQ(Frames.size(), 1);
    EXPECT_EQ(Frames[0]->geometry(), QRect(120, 69, 80, 23));
    auto* NameEdit = qobject_cast<QLineEdit*>(EditOf(Name));
    ASSERT_NE(NameEdit, nullptr);
    EXPECT_EQ(NameEdit->text(), QStringLiteral("North gate"));
    EXPECT_EQ(NameEdit->geometry(), QRect(120, 10, 160, 21));
}

TEST_F(MaskEditorTest, LabelsTakeTheHorizontalAlignmentOfTheirFont) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Location"));
    const std::pair<quint16, Qt::Alignment> Cases[] = {
        {0, Qt::AlignLeft}, {2, Qt::AlignRight}, {6, Qt::AlignHCenter}, {8, Qt::AlignLeft}, {8 | 2, Qt::AlignRight}};
    for (int i = 0; i < int(std::size(Cases)); ++i)
        AddLabel(*Page, QStringLiteral("Label %1").arg(i), 10 + 20 * i)->Font()->SetTextAlign(Cases[i].first);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        auto* Label = static_cast<QLabel*>(Editor->PageControl(0, QStringLiteral("L0%1S").arg(i)));
        ASSERT_NE(Label, nullptr) << i;
        EXPECT_EQ(Label->alignment() & Qt::AlignHorizontal_Mask, Cases[i].second) << "TextAlign " << Cases[i].first;
    }
}

TEST_F(MaskEditorTest, EachValidationTypeGetsItsControl) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Fields"));
    struct Case {
        const char* Field;
        TVAL_VType Type;
        bool Multiline;
        const char* ClassName;
    };
    const Case Cases[] = {
        {"LONGNAME", TVAL_VType::VNoV, false, "quarvo::TQuarvoPxTextEdit"},
        {"REMARK", TVAL_VType::VNoV, true, "quarvo::TQuarvoMemo"},
        {"ARNUM", TVAL_VType::VRangeV, false, "quarvo::TQuarvoNumericEdit"},
        {"XCOORD", TVAL_VType::VRealV, false, "quarvo::TQuarvoNumericEdit"},
        {"TK25", TVAL_VType::VStrLV, false, "quarvo::TQuarvoPxTextEdit"},
        {"SHORTNAME", TVAL_VType::VDictComboV, false, "quarvo::TQuarvoPxComboBox"},
        {"YCOORD", TVAL_VType::VLinkV, false, nullptr},
    };
    std::vector<TQClass_MaskItem_Edit*> Items;
    for (const Case& C : Cases) {
        auto* Item = AddMaskEdit(*Page, QLatin1String(C.Field), C.Type);
        Item->SetMultiline(C.Multiline);
        Item->Position()->SetBounds(10, 10 + 25 * int(Items.size()), 100, 21);
        Items.push_back(Item);
    }
    Build(Mask.get());
    for (size_t i = 0; i < Items.size(); ++i) {
        QWidget* Control = EditOf(Items[i]);
        if (!Cases[i].ClassName) {
            EXPECT_EQ(Control, nullptr) << Cases[i].Field;
            continue;
        }
        ASSERT_NE(Control, nullptr) << Cases[i].Field;
        EXPECT_STREQ(Control->metaObject()->className(), Cases[i].ClassName) << Cases[i].Field;
        EXPECT_EQ(Control->font().family(), QStringLiteral("Tahoma")) << Cases[i].Field;
    }
    auto* Combo = qobject_cast<QComboBox*>(EditOf(Items[5]));
    ASSERT_NE(Combo, nullptr);
    EXPECT_EQ(Combo->count(), 1) << "the list starts with one empty line";
    EXPECT_EQ(Combo->itemText(0), QString());
}

TEST_F(MaskEditorTest, TypedValuesTakeTheFieldsCaseAndAnEmptiedPictureIsEmpty) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Fields"));
    TQClass_MaskItem_Edit* Name = AddMaskEdit(*Page, QStringLiteral("LONGNAME"));
    Name->SetCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
    Name->Position()->SetBounds(10, 10, 100, 21);
    TQClass_MaskItem_Edit* Remark = AddMaskEdit(*Page, QStringLiteral("REMARK"), TVAL_VType::VPxPV);
    Remark->EditValidFormat()->SetFormat(QStringLiteral("99.99"));
    Remark->Position()->SetBounds(10, 40, 100, 21);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    Editor->SetEditMode(true);
    Owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Owner));

    auto* NameEdit = qobject_cast<QLineEdit*>(EditOf(Name));
    ASSERT_NE(NameEdit, nullptr);
    NameEdit->setFocus();
    NameEdit->selectAll();
    QTest::keyClicks(NameEdit, QStringLiteral("ab"));
    EXPECT_EQ(NameEdit->text(), QStringLiteral("AB"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("LONGNAME")), QStringLiteral("AB"));

    auto* RemarkEdit = qobject_cast<QLineEdit*>(EditOf(Remark));
    ASSERT_NE(RemarkEdit, nullptr);
    RemarkEdit->setFocus();
    RemarkEdit->setCursorPosition(0);
    QTest::keyClicks(RemarkEdit, QStringLiteral("1234"));
    EXPECT_EQ(Record->GetValue(QStringLiteral("REMARK")), QStringLiteral("12.34"));
    RemarkEdit->selectAll();
    QTest::keyClick(RemarkEdit, Qt::Key_Backspace);
    NameEdit->setFocus();
    EXPECT_EQ(Record->GetValue(QStringLiteral("REMARK")), QString()) << "the picture's literals alone are no value";
    EXPECT_TRUE(Editor->CheckSyntax(false));
}

TEST_F(MaskEditorTest, AMemoTakesNoMoreThanItsFieldHolds) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Fields"));
    TQClass_MaskItem_Edit* Remark = AddMaskEdit(*Page, QStringLiteral("REMARK"));
    Remark->SetMultiline(true);
    Remark->SetJoinFields(true);
    Remark->Position()->SetBounds(10, 10, 200, 60);
    const int Length = Table->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("REMARK"))->Field_Len();
    ASSERT_GT(Length, 2);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    Editor->SetEditMode(true);
    auto* Memo = qobject_cast<QPlainTextEdit*>(EditOf(Remark));
    ASSERT_NE(Memo, nullptr);
    Memo->setPlainText(QString());
    Memo->setFocus();
    QTest::keyClicks(Memo, QString(Length - 1, QLatin1Char('a')) + QStringLiteral("bcd"));
    const QString Expected = QString(Length - 1, QLatin1Char('a')) + QLatin1Char('b');
    EXPECT_EQ(Memo->toPlainText(), Expected);
    EXPECT_EQ(Record->GetValue(QStringLiteral("REMARK")), Expected);
}

TEST_F(MaskEditorTest, WithSpellCheckingOnTheNumericFieldsAreCheckedFromTheStart) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Fields"));
    TQClass_MaskItem_Edit* Number = AddMaskEdit(*Page, QStringLiteral("ARNUM"), TVAL_VType::VRangeV);
    for (const bool On : {false, true}) {
        ScopedValue<bool> Option(SpellChecker, On);
        Build(Mask.get());
        auto* Edit = qobject_cast<TQuarvoCxNumericEdit*>(EditOf(Number));
        ASSERT_NE(Edit, nullptr);
        EXPECT_EQ(bool(Edit->OnEditSpellCheck()), On);
    }
}

TEST_F(MaskEditorTest, TypingIntoAChoiceListAsksForTheLayerPreview) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Fields"));
    TQClass_MaskItem_Edit* Choice = AddMaskEdit(*Page, QStringLiteral("SHORTNAME"), TVAL_VType::VDictComboV);
    Choice->Position()->SetBounds(10, 10, 100, 21);
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    Editor->SetEditMode(true);
    Owner.show();
    Owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Owner));
    auto* Combo = qobject_cast<QComboBox*>(EditOf(Choice));
    ASSERT_NE(Combo, nullptr);
    ASSERT_NE(Combo->lineEdit(), nullptr);
    int Previews = 0;
    Editor->OnLayerPreview = [&](auto&&...) { ++Previews; };
    Combo->setFocus();
    QWidget* Typed = QApplication::focusWidget();
    ASSERT_TRUE(Typed == Combo || Typed == Combo->lineEdit());
    QTest::keyClicks(Typed, QStringLiteral("GW"));
    EXPECT_EQ(Previews, 2) << "each keystroke asks for the layer preview";
    EXPECT_EQ(Record->GetValue(QStringLiteral("SHORTNAME")), QStringLiteral("GW"));
}

TEST_F(MaskEditorTest, SizingCentresTheMaskAndSwitchingIgnoresPagesOutOfRange) {
    AddMaskPage(*Mask, QStringLiteral("A"));
    AddMaskPage(*Mask, QStringLiteral("B"));
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    int Horz = 0;
    int Vert = 0;
    Editor->DoResize(800, 600, Horz, Vert);
    EXPECT_EQ(QSize(Horz, Vert), QSize(600, 401));
    EXPECT_EQ(Editor->geometry(), QRect(100, 20, 600, 401));
    Editor->DoResize(500, 300, Horz, Vert);
    EXPECT_EQ(Editor->geometry(), QRect(0, 0, 600, 401));

    Editor->SwitchToMask(1, false);
    EXPECT_EQ(Editor->currentIndex(), 1);
    for (int Index : {-1, 2, 99}) {
        Editor->SwitchToMask(Index, true);
        EXPECT_EQ(Editor->currentIndex(), 1) << Index;
    }
    EXPECT_FALSE(Editor->SkipValidation());
    EXPECT_FALSE(Editor->InCreateTabs());
    EXPECT_FALSE(Editor->InSetDataToControls());

    // without a mask: no pages and 506 x 282
    TQuarvoMaskEditor* Empty = Build(nullptr);
    EXPECT_EQ(Empty->count(), 0);
    Empty->DoResize(1000, 1000, Horz, Vert);
    EXPECT_EQ(QSize(Horz, Vert), QSize(506, 282));
    EXPECT_EQ(Empty->geometry(), QRect(247, 20, 506, 282));
}

TEST(EditorOptions, StoredValuesAreReadLeniently) {
    struct NameCase {
        const char* Stored;
        const char* Read;
    };
    for (const NameCase& C : {NameCase{"Arial", "Courier New"}, NameCase{"FixedSys", "FixedSys"},
                              NameCase{"Courier New", "Courier New"}, NameCase{"", "Courier New"}})
        EXPECT_EQ(EditorFontNameFromRegistry(QLatin1String(C.Stored)), QLatin1String(C.Read)) << C.Stored;
    struct SizeCase {
        int Stored;
        int Read;
    };
    for (const SizeCase& C : {SizeCase{-13, 10}, SizeCase{-10, 10}, SizeCase{-9, 10}, SizeCase{-8, -8},
                              SizeCase{-14, -14}, SizeCase{12, 12}})
        EXPECT_EQ(EditorFontSizeFromRegistry(C.Stored), C.Read) << C.Stored;
    EXPECT_EQ(EditorPreviewHeight(300, 671), 300);
    EXPECT_EQ(EditorPreviewHeight(700, 671), 591);
}

class EditorOptionsTest : public QuarvoTest {};

TEST_F(EditorOptionsTest, TheEditorReadsItsOptionsAtCreationAndWritesThemBack) {
    const QString Key = QLatin1String(EditorRegistryKey);
    const QString Section = QLatin1String(EditorRegistrySection);
    UserRegWriteString(Key, Section, QStringLiteral("FontName"), QStringLiteral("Arial"));
    UserRegWriteInteger(Key, Section, QStringLiteral("FontSize"), -10);
    {
        TBAS_EDITOR Editor;
        EXPECT_EQ(Editor.EditFontName(), QStringLiteral("Courier New"));
        EXPECT_EQ(Editor.EditFontSize(), 10);
        EXPECT_TRUE(Editor.EditFontBold());
        EXPECT_EQ(Editor.windowTitle(), GetText(2314));
        EXPECT_EQ(Editor.GetHelpID(), 145);
        EXPECT_EQ(Editor.ReadyEditorType(), TObjectEditorType::NoEditor);
    }
    EXPECT_EQ(UserRegReadString(Key, Section, QStringLiteral("FontName"), QString()), QStringLiteral("Courier New"));
    EXPECT_EQ(UserRegReadInteger(Key, Section, QStringLiteral("FontSize"), 0), 10);
    UserRegWriteInteger(Key, Section, QStringLiteral("FontSize"), 12);
    TBAS_EDITOR Editor;
    EXPECT_EQ(Editor.EditFontSize(), 12);
}

} // namespace

namespace {

TEST_F(MaskEditorTest, ALanguageChangeTakesTheTextsOfTheNewDataInputLanguage) {
    TQClass_MaskPage* Page = AddMaskPage(*Mask, QStringLiteral("Location"));
    Page->CaptionLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Location"));
    Page->CaptionLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Lage"));
    TQClass_MaskItem_Label* Label = AddLabel(*Page, QStringLiteral("Name"));
    Label->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Name"));
    Label->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Name der\\Bohrung"));
    auto* Radio = AddItem<TQClass_MaskItem_Radio>(*Page, 10, 40, 100, 17);
    Radio->SetRadioID(1);
    Radio->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Dry"));
    Radio->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Trocken"));
    TQuarvoMaskEditor* Editor = Build(Mask.get());
    auto* LabelControl = static_cast<QLabel*>(Editor->PageControl(0, QStringLiteral("L00S")));
    ASSERT_EQ(Editor->tabText(0), QStringLiteral("Location"));
    EXPECT_EQ(LabelControl->geometry(), QRect(12, 12, 97, 13));

    DataInputLanguage = TResourceLanguage::gstr_german;
    Editor->LanguageChanged();
    EXPECT_EQ(Editor->tabText(0), QStringLiteral("Lage"));
    EXPECT_EQ(LabelControl->text(), QStringLiteral("Name der\nBohrung"));
    EXPECT_EQ(LabelControl->geometry(), QRect(12, 6, 97, 26)) << "two lines: 10 + (17 - 26) / 2";
    EXPECT_EQ(static_cast<QRadioButton*>(Editor->PageControl(0, QStringLiteral("R1")))->text(),
              QStringLiteral("Trocken"));
}

} // namespace
