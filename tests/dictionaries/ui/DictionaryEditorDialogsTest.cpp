/*
 * Drives the dialogs of the dictionary editor without a user and checks what they leave in the
 * dictionary, its registration or the edited sign. A test sets OnDialog first and then calls an
 * editor button handler or an Execute function. The handler runs inside that call, finds controls
 * by object name, operates them and returns the modal result. Questions opened from within a
 * dialog come to the same handler, so it has to tell the dialogs apart. Tests that replace the
 * global sign registry or entry source put the old state back through scope guards.
 */
#include "dictionaries/ui/DictionaryEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/StringList.h"
#include "primitives/TSGN_SgnReg.h"
#include "dictionaries/ui/DictionaryEditorDialogs.h"
#include "dictionaries/ui/SourceSignLibrary.h"
#include "config/TQClass_QuarvoConfig.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace quarvo::test {

namespace {

// Keeps the order of the rows, so comparing the result with a list also checks the sorting.
QStringList ListTexts(const QListWidget& AList) {
    QStringList texts;
    for (int i = 0; i < AList.count(); ++i) texts << AList.item(i)->text();
    return texts;
}

// Searches by the standard's number in the user data and not by the text, which depends on the
// language. A standard that is not listed gives -1.
int RowOf(const QListWidget& AList, int AStandard) {
    for (int i = 0; i < AList.count(); ++i)
        if (AList.item(i)->data(Qt::UserRole).toInt() == AStandard) return i;
    return -1;
}

} // namespace

TEST_F(DictionaryEditorTest, StandardsWithoutSignLibraryAreNotOfferedAndTheDefaultStaysDefault) {
    TDlgSelDicLang dialog;
    dialog.SetupEdits(&Dictionary(), QPoint(0, 0), true);
    // Standard 5 is the default and comes first, followed by 1. Other standards are missing
    // because they have no library file.
    EXPECT_EQ(ListTexts(*dialog.Lbx_DicLanguages),
              QStringList({GlobalTranslationTypes->GetTypeName(5), GlobalTranslationTypes->GetTypeName(1)}));
    // no further library file exists: nothing to add
    EXPECT_TRUE(dialog.Candidates().isEmpty());
    // The file makes standard 2 available. The same dialog object finds it without being set up
    // again, so the candidates are worked out at each call.
    TouchLibraryFile(Folder, QStringLiteral("NENNORM.SGN"));
    const auto candidates = dialog.Candidates();
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates[0].second, 2);

    dialog.Lbx_DicLanguages->setCurrentRow(RowOf(*dialog.Lbx_DicLanguages, 5));
    // The default can be neither deleted nor made the default once more, but it can be copied.
    // Standard 1 below shows the opposite for the first two buttons.
    EXPECT_FALSE(dialog.Btn_Delete->isEnabled());
    EXPECT_FALSE(dialog.Btn_SetDefault->isEnabled());
    EXPECT_TRUE(dialog.Btn_Copy->isEnabled());
    dialog.Lbx_DicLanguages->setCurrentRow(RowOf(*dialog.Lbx_DicLanguages, 1));
    EXPECT_TRUE(dialog.Btn_Delete->isEnabled());
    EXPECT_TRUE(dialog.Btn_SetDefault->isEnabled());
}

TEST_F(DictionaryEditorTest, RemovingAndCancellingChangesNothingWhileADuplicateStays) {
    TouchLibraryFile(Folder, QStringLiteral("NENNORM.SGN"));
    OnDialog = [](QDialog& ADialog) {
        auto* standards = qobject_cast<TDlgSelDicLang*>(&ADialog);
        // Btn_DeleteClick further down opens its question while this handler is still running, so
        // the handler is entered a second time and answers yes here.
        if (!standards) return int(mrYes);   // the question before removing, and the choice of a standard
        standards->Lbx_DicLanguages->setCurrentRow(RowOf(*standards->Lbx_DicLanguages, 1));
        standards->Btn_DeleteClick();
        // Removal has been confirmed, but the dialog around it is cancelled. The standard and its
        // definitions must then still be in the dictionary.
        return int(mrCancel);
    };
    Editor->SB_LanguagesClick();
    EXPECT_TRUE(Dictionary().Codes()->Languages.contains(1));
    EXPECT_NE(Dictionary().Codes()->Code(0)->CodeDefs()->FindCodeDef(1), nullptr);
    EXPECT_FALSE(Editor->DicChanged());

    OnDialog = [](QDialog& ADialog) {
        auto* standards = qobject_cast<TDlgSelDicLang*>(&ADialog);
        if (!standards) return int(mrOk);   // the first candidate is preselected
        standards->Lbx_DicLanguages->setCurrentRow(RowOf(*standards->Lbx_DicLanguages, 1));
        standards->Btn_CopyClick();
        // The same Cancel does not take back a copy: standard 2 stays, with the text "Alpha" taken
        // over from standard 1.
        return int(mrCancel);
    };
    Editor->SB_LanguagesClick();
    EXPECT_TRUE(Dictionary().Codes()->Languages.contains(2)) << "the duplicate stays";
    const TQClass_DictionaryCodeDef* copied = Dictionary().Codes()->Code(0)->CodeDefs()->FindCodeDef(2);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Long(), QStringLiteral("Alpha"));

    // OK marks the dictionary changed even without additions or removals
    OnDialog = nullptr;
    Editor->SB_LanguagesClick();
    EXPECT_TRUE(Editor->DicChanged());
    // Standards belong to the dictionary itself, so its registration is not marked for saving.
    EXPECT_FALSE(Editor->DicRegChanged());
}

// Adds one complete pass through the settings dialog. The tests pass a name and an options value
// and learn from the result whether the dialog accepted them.
class DictionarySettingsTest : public DictionaryEditorTest {
protected:
    // The settings dialog with the name typed in and OK pressed; the messages it showed.
    bool SettingsWithName(const QString& AName, quint32& AOptions, bool AEdit = true) {
        OnDialog = [&](QDialog& ADialog) {
            // Message boxes raised by the OK button arrive here too. They are confirmed, and the
            // base class keeps their texts in Shown.
            if (ADialog.objectName() != QStringLiteral("TDlgSelDicSettings")) return int(mrOk);
            auto* name = ADialog.findChild<QLineEdit*>(QStringLiteral("EDName"));
            NameEnabled = name->isEnabled();
            // The dialog is not on the screen, so isVisible would be false for every child.
            // isVisibleTo asks whether the button would appear together with its dialog.
            OkVisible = ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->isVisibleTo(&ADialog);
            name->setText(AName);
            // Ticked in every pass so that the options reveal whether the dialog wrote its values
            // back: this box stands for bit 6, the value 64.
            ADialog.findChild<QCheckBox*>(QStringLiteral("Cbx_KeyCombine"))->setChecked(true);
            if (!OkVisible) return int(mrCancel);
            ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
            // The click runs the dialog's own check of the name. If it refuses, the result is not
            // mrOk and the dialog is left by Cancel, which makes the helper return false.
            return ADialog.result() == mrOk ? int(mrOk) : int(mrCancel);
        };
        return ExecuteDicSettingsDlg(*Node->RegistrationItem, AOptions, AEdit, QPoint(0, 0));
    }
    // State of the two controls in the last pass, read before the name was typed in.
    bool NameEnabled = false;
    bool OkVisible = false;
};

TEST_F(DictionarySettingsTest, ANameThatAnotherDictionaryShowsIsRefused) {
    TQClass_DictionaryRegistrationItem* other = Registration->AddRegistrationItem(
        QStringLiteral("OTHER"), QStringLiteral("Other dictionary"), QStringLiteral(","), 0, 5, QString());
    // The registered name and the name shown in the current language differ on purpose. The
    // refusal must come from the shown one.
    other->DisplayName_LocalizeStrings()->SetString(CurrentUILanguage, QStringLiteral("Shown name"));
    quint32 options = 0;
    // One candidate differs only in case and the other only by outer blanks. Both count as taken,
    // and the message quotes the trimmed form, such as 'Shown name'.
    for (const QString& taken : {QStringLiteral("shown NAME"), QStringLiteral("  Shown name ")}) {
        Shown.clear();
        EXPECT_FALSE(SettingsWithName(taken, options)) << taken.toStdString();
        EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(QLatin1Char('\'') + taken.trimmed() + QLatin1Char('\'')))
            << Shown.join('\n').toStdString();
        EXPECT_EQ(Node->RegistrationItem->DisplayNameCLDefault(), QStringLiteral("Test dictionary"));
    }
    Shown.clear();
    // Three blanks are trimmed to nothing, which gets its own message instead of the one about a
    // taken name.
    EXPECT_FALSE(SettingsWithName(QStringLiteral("   "), options));
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetText(1643)));

    EXPECT_TRUE(SettingsWithName(QStringLiteral(" Renamed "), options));
    EXPECT_EQ(Node->RegistrationItem->DisplayNameCLDefault(), QStringLiteral("Renamed"));
    // The options started at 0, so the value 64 comes from the box ticked by the helper. It also
    // shows that an accepted dialog writes them back.
    EXPECT_EQ(options, 1u << 6);
}

TEST_F(DictionarySettingsTest, WithoutTheEditSwitchOnlyCloseIsOffered) {
    // Starts at 128. The helper ticks the box for bit 6 as usual, which would add 64, so an
    // unchanged 128 shows that nothing was written back.
    quint32 options = 1u << 7;
    EXPECT_FALSE(SettingsWithName(QStringLiteral("Changed"), options, false));
    EXPECT_FALSE(OkVisible);
    EXPECT_FALSE(NameEnabled);
    EXPECT_EQ(options, 1u << 7);
    EXPECT_EQ(Node->RegistrationItem->DisplayNameCLDefault(), QStringLiteral("Test dictionary"));
}

TEST_F(DictionarySettingsTest, OkInTheEditorMarksBothFlagsAndRenamesTheDescription) {
    OnDialog = [](QDialog& ADialog) {
        if (ADialog.objectName() != QStringLiteral("TDlgSelDicSettings")) return int(mrOk);
        ADialog.findChild<QLineEdit*>(QStringLiteral("EDName"))->setText(QStringLiteral("Renamed"));
        // The leading blank is expected to be cut off, leaving ";" as the delimiters of the
        // description.
        ADialog.findChild<QLineEdit*>(QStringLiteral("EdCutChars"))->setText(QStringLiteral(" ;"));
        ADialog.findChild<QCheckBox*>(QStringLiteral("Cbx_DecodeOnInput"))->setChecked(true);
        ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        return ADialog.result();
    };
    Editor->SB_SettingsClick();
    // Both flags are needed because the settings live in two places: the name and delimiters stand
    // in the dictionary's description as well as in its registration entry.
    EXPECT_TRUE(Editor->DicChanged());
    EXPECT_TRUE(Editor->DicRegChanged());
    EXPECT_EQ(Dictionary().Description()->DisplayName(), QStringLiteral("Renamed"));
    EXPECT_EQ(Dictionary().Description()->Delimiters(), QStringLiteral(";"));
    EXPECT_TRUE(Dictionary().Description()->UseRecode());
    EXPECT_TRUE(View().IsColumnVisible(QStringLiteral("CODE_DB"))) << "the grid was built again";
}

TEST_F(DictionaryEditorTest, TheSignPreviewShowsTheBackColourWithoutSignRegistry) {
    TQClass_DictionaryCodeDef* def = Dictionary().Codes()->Code(0)->CodeDefs()->LanguageCodeDefNeeded(5);
    // TColor holds red in the lowest byte, then green, then blue. 0x00FFFF is therefore full red
    // and full green, which is yellow and not cyan.
    def->Sign()->SetBackColor(0x00FFFF);
    ASSERT_NE(Focus(QStringLiteral("AA"), 3), nullptr);
    const QImage picture = Editor->MonBox()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The middle of the picture is read to keep clear of any frame at the edges.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(Qt::yellow));
    // a code without definition in the standard shows white
    ASSERT_NE(Focus(QStringLiteral("BB"), 4), nullptr);
    // White is also what an empty preview would show, so the test first makes sure that code BB
    // and standard 1 are really the current ones.
    ASSERT_EQ(Editor->FocusedCode(), Dictionary().Codes()->FindCode(QStringLiteral("BB"), false));
    ASSERT_EQ(Editor->CurrentLanguage(), 1);
    const QImage empty = Editor->MonBox()->grab().toImage();
    EXPECT_EQ(QColor(empty.pixel(empty.width() / 2, empty.height() / 2)), QColor(Qt::white));
}

TEST_F(DictionaryEditorTest, TheSignDialogClearsTheSecondSignWithoutAFirstOne) {
    TCodeEditSign sign;
    sign.SignTab = QStringLiteral("INTENG");
    sign.SignNr1 = 0;
    // A second sign without a first one is an invalid pair. OK is pressed with nothing changed, so
    // it is the dialog that turns 12 into 0 while the back colour is kept.
    sign.SignNr2 = 12;
    sign.BackCol = 0x00FFFF;
    OnDialog = [](QDialog& ADialog) {
        ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        return ADialog.result();
    };
    EXPECT_TRUE(ExecuteSignParamDlg(sign, QPoint(0, 0), QStringLiteral("Fill"), false, false, true));
    EXPECT_EQ(sign.SignNr2, 0);
    EXPECT_EQ(sign.BackCol, 0x00FFFFu);
}

} // namespace quarvo::test

namespace quarvo::test {

namespace {

// A sign library of two signs: 7 is an additional sign, 3 has the default colours yellow on black.
class TTwoSignRegistry : public IQuarvoSignRegistry {
public:
    // The library name is ignored, and any number other than 7, including 0, counts as an ordinary
    // sign.
    int GetSignTypeByNumber(const QString&, int ANumber) const override {
        return ANumber == 7 ? int(TSgnDrawType::SgnAddA) : int(TSgnDrawType::Sgn4);
    }
    bool GetSignDefaultColors(const QString&, int ANumber, TColor& ABack, TColor& ASign) const override {
        // For other signs false is returned and the two colours are left untouched, so a caller
        // may use them only after true.
        if (ANumber != 3) return false;
        ABack = 0x00FFFF;
        ASign = 0;
        return true;
    }
};

} // namespace

TEST_F(DictionaryEditorTest, TheSignDialogFollowsTheSignsOfTheLibrary) {
    QuarvoSignRegistry = new TTwoSignRegistry;
    // Runs on every way out, also after a failed assertion. Other tests count on there being no
    // registry, and a pointer left behind would reach into freed memory.
    const auto uninstall = qScopeGuard([] {
        delete QuarvoSignRegistry;
        QuarvoSignRegistry = nullptr;
    });
    const auto run = [&](TCodeEditSign& ASign, const std::function<void(QDialog&)>& AInspect) {
        OnDialog = [&](QDialog& ADialog) {
            // The inspection comes before the click, so it sees the state in which the dialog
            // opened and not what OK made of it.
            AInspect(ADialog);
            ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
            return ADialog.result();
        };
        return ExecuteSignParamDlg(ASign, QPoint(0, 0), QStringLiteral("Fill"), false, false, true);
    };
    // an additional sign as first sign: no second sign
    TCodeEditSign additional;
    additional.SignTab = QStringLiteral("INTENG");
    additional.SignNr1 = 7;
    additional.SignNr2 = 4;
    EXPECT_TRUE(run(additional, [](QDialog& ADialog) {
        EXPECT_FALSE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBSign2"))->isEnabled());
    }));
    EXPECT_EQ(additional.SignNr2, 0);
    // the sign's own colours: the standard pattern, whose colour choice is closed
    TCodeEditSign standard;
    standard.SignTab = QStringLiteral("INTENG");
    standard.SignNr1 = 3;
    standard.SignNr2 = 4;
    // Equal to the default back colour that the registry gives for sign 3. This match is what
    // makes the dialog open in standard-pattern mode.
    standard.BackCol = 0x00FFFF;
    EXPECT_TRUE(run(standard, [](QDialog& ADialog) {
        EXPECT_TRUE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBFCDef"))->isChecked());
        EXPECT_FALSE(ADialog.findChild<QWidget*>(QStringLiteral("SColorBox"))->isEnabled());
        EXPECT_TRUE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBSign2"))->isEnabled());
    }));
    EXPECT_EQ(standard.SignNr2, 4);
    // other colours: the back colour is chosen freely
    TCodeEditSign own = standard;
    // Sign 3 is kept and only the colour changes, to blue. It no longer matches the default
    // yellow, so the dialog opens with a free back colour.
    own.BackCol = 0xFF0000;
    EXPECT_TRUE(run(own, [](QDialog& ADialog) {
        EXPECT_TRUE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBFCBack"))->isChecked());
        EXPECT_TRUE(ADialog.findChild<QWidget*>(QStringLiteral("SColorBox"))->isEnabled());
    }));
}

} // namespace quarvo::test

namespace quarvo::test {

// The sign picker of the dialog shows the library's signs three a row; a click on a cell makes its sign the first.
TEST_F(DictionaryEditorTest, TheSignDialogsPickerShowsTheLibraryAndTakesTheClickedSign) {
    const SourceSignLibrary Library(QStringLiteral("PICKTEST"),
                                    {{11, ""}, {12, ""}, {13, ""}, {14, ""}, {15, ""}, {16, ""}});
    // Six signs are given but seven entries counted: one entry stands before them. Sign 11 thus
    // has index 1 and sign 14 has index 4.
    ASSERT_EQ(Library.Count, 7);
    TCodeEditSign Sign;
    Sign.SignTab = QStringLiteral("PICKTEST");
    Sign.SignNr1 = 11;
    int Columns = 0;
    OnDialog = [&](QDialog& ADialog) {
        // The grid has no usable cell positions until the dialog is shown and its events are
        // handled; the click below depends on them.
        ADialog.show();
        QCoreApplication::processEvents();
        TSgnDrawGrid& Grid = *ADialog.findChild<TSignBox*>(QStringLiteral("SignBox"))->SgnGrid();
        Columns = Grid.ColCount();
        // Row 1, column 1 is index 1 * 3 + 1 = 4 with three columns, and that is sign 14.
        const QModelIndex Fifth = Grid.model()->index(1, 1);
        // Scrolling comes before asking for the rectangle, which is given relative to the visible
        // part. A cell outside it could not be clicked.
        Grid.scrollTo(Fifth);
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.visualRect(Fifth).center());
        QTest::mouseClick(ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
        return ADialog.result();
    };
    ASSERT_TRUE(ExecuteSignParamDlg(Sign, QPoint(0, 0), QStringLiteral("Fill"), false, false, true));
    EXPECT_EQ(Columns, 3);
    EXPECT_EQ(Sign.SignNr1, 14);
}

// Each list of the types dialog names an identifier by its type, or by the identifier again when no type parameter
// of the dictionary has it.
TEST_F(DictionaryEditorTest, TheTypesDialogNamesAnUnknownIdentifierByItsNumber) {
    auto types = CreateRoot<TQClass_DictionaryCodeTypes>();
    // Type 5 is known to the dictionary as "Soil" and 13 is not. The rows are name, two blanks and
    // number, hence "Soil  5" and "13  13".
    types->Types()->AddIDs({5, 13});
    types->Attributes()->AddID(7);
    QStringList typeList;
    QStringList attributeList;
    OnDialog = [&](QDialog& ADialog) {
        typeList = ListTexts(*ADialog.findChild<QListWidget*>(QStringLiteral("ViewTyp")));
        attributeList = ListTexts(*ADialog.findChild<QListWidget*>(QStringLiteral("ViewAtt")));
        return int(mrCancel);
    };
    EXPECT_FALSE(ExecuteCodeTypesDlg(Dictionary(), QStringLiteral("AA"), *types));
    EXPECT_EQ(typeList, (QStringList{QStringLiteral("Soil  5"), QStringLiteral("13  13")}));
    EXPECT_EQ(attributeList, QStringList{QStringLiteral("7  7")});
}

// In standard-pattern mode the colour picker points at the entry of the chosen sign itself, also when an earlier
// sign of the library has the same colour.
TEST_F(DictionaryEditorTest, InStandardPatternModeThePickerPointsAtTheChosenSign) {
    // Signs 11 and 13 share red, so a search by colour alone would stop at 11. With the additional
    // first entry, 11, 12 and 13 have the indices 1, 2 and 3.
    const SourceSignLibrary Library(QStringLiteral("COLTEST"), {{11, "$000000FF"}, {12, "$0000FF00"}, {13, "$000000FF"}});
    ASSERT_EQ(Library.Count, 4);
    TCodeEditSign Sign;
    Sign.SignTab = QStringLiteral("COLTEST");
    Sign.SignNr1 = 12;
    Sign.BackCol = 0x00FF00; // the sign's own colours
    // Both start at -1, which is no entry, so values that were never read cannot pass for a picker
    // position.
    int Before = -1;
    int After = -1;
    OnDialog = [&](QDialog& ADialog) {
        ADialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBFCDef"))->isChecked());
        auto* Picker = ADialog.findChild<TQuarvoGDIComboBox*>(QStringLiteral("SColorBox"));
        Before = Picker->GDIIndex();
        TSgnDrawGrid& Grid = *ADialog.findChild<TSignBox*>(QStringLiteral("SignBox"))->SgnGrid();
        const QModelIndex Fourth = Grid.model()->index(1, 0); // sign 13, red as sign 11 before it
        Grid.scrollTo(Fourth);
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.visualRect(Fourth).center());
        // Read straight after the click and before OK: the picker has to follow at once. It must
        // say 3 for sign 13 and not 1 for sign 11 of the same red.
        After = Picker->GDIIndex();
        QTest::mouseClick(ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
        return ADialog.result();
    };
    ASSERT_TRUE(ExecuteSignParamDlg(Sign, QPoint(0, 0), QStringLiteral("Fill"), false, false, true));
    EXPECT_EQ(Before, 2);
    EXPECT_EQ(After, 3);
    EXPECT_EQ(Sign.SignNr1, 13);
    // In this mode the back colour follows the sign: green for sign 12 has become red for sign 13,
    // although no colour was picked.
    EXPECT_EQ(Sign.BackCol, 0x0000FFu);
}

namespace {

// The program's sign entries, with a colour dialog that confirms one colour.
class TConfirmingColourDialog : public TSignEntrySource {
public:
    // AOwn may be null. The queries then answer as for an empty list: not available, count 0,
    // empty name, index -1 and colour 0.
    explicit TConfirmingColourDialog(TSignEntrySource* AOwn, TColor AColour) : FOwn(AOwn), FColour(AColour) {}
    bool Available(TSignStyle S, const TSignTables& T) const override { return FOwn && FOwn->Available(S, T); }
    int Count(TSignStyle S, const TSignTables& T) const override { return FOwn ? FOwn->Count(S, T) : 0; }
    QString EntryName(TSignStyle S, const TSignTables& T, int I) const override {
        return FOwn ? FOwn->EntryName(S, T, I) : QString();
    }
    int IndexOfName(TSignStyle S, const TSignTables& T, const QString& N) const override {
        return FOwn ? FOwn->IndexOfName(S, T, N) : -1;
    }
    TColor ColorOfEntry(TSignStyle S, const TSignTables& T, int I) const override {
        return FOwn ? FOwn->ColorOfEntry(S, T, I) : 0;
    }
    int IndexOfColor(TSignStyle S, const TSignTables& T, TColor C) const override {
        return FOwn ? FOwn->IndexOfColor(S, T, C) : -1;
    }
    // The one call that is not passed on. It acts like a user who confirms the dialog with the
    // given colour, so no real colour dialog blocks the test.
    bool ExecuteColorDialog(QWidget*, TColor& AColour, const QString&) override {
        AColour = FColour;
        return true;
    }

private:
    // Not owned and not deleted here; the source must live as long as this object uses it.
    TSignEntrySource* FOwn;
    TColor FColour;
};

} // namespace

// A colour taken from the colour dialog ("more...") becomes the back colour and leaves the focus on OK.
TEST_F(DictionaryEditorTest, AColourFromTheColourDialogLeavesTheFocusOnOK) {
    TSignEntrySource* const Old = SignEntrySource;
    TConfirmingColourDialog Confirming(Old, 0x123456);
    SignEntrySource = &Confirming;
    // Declared after Confirming and therefore run before it is destroyed, so the global pointer
    // does not refer to a dead object even for a moment.
    const auto Restore = qScopeGuard([Old] { SignEntrySource = Old; });
    TCodeEditSign Sign;
    Sign.SignTab = QStringLiteral("INTENG");
    Sign.BackCol = 0x00FFFF;
    QWidget* Focused = nullptr;
    OnDialog = [&](QDialog& ADialog) {
        ADialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ADialog.findChild<QRadioButton*>(QStringLiteral("RBFCBack"))->isChecked());
        QTest::mouseClick(ADialog.findChild<QPushButton*>(QStringLiteral("SBtnMore")), Qt::LeftButton);
        // focusWidget names the child that holds the focus within the dialog, even if the window
        // system has not made the dialog active. hasFocus would depend on that.
        Focused = ADialog.focusWidget();
        auto* Ok = ADialog.findChild<QPushButton*>(QStringLiteral("BtnOK"));
        EXPECT_EQ(Focused, Ok);
        QTest::mouseClick(Ok, Qt::LeftButton);
        return ADialog.result();
    };
    ASSERT_TRUE(ExecuteSignParamDlg(Sign, QPoint(0, 0), QStringLiteral("Fill"), false, false, true));
    EXPECT_NE(Focused, nullptr);
    EXPECT_EQ(Sign.BackCol, 0x123456u);
}

TEST_F(DictionaryEditorTest, TheTreeDialogShowsCodesAndTextsAndEditsOnlyInSystemEditMode) {
    auto* group = Dictionary().DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class,
                                                                                   QStringLiteral("Group"));
    // The node data holds the code, by which the dialog finds the text "alpha" for the second
    // column. The group above has no code and so no text.
    group->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("AA"))->SetNodeData(QStringLiteral("AA"));
    for (const bool systemEdit : {true, false}) {
        QuarvoConfig->GetConfigSystem()->SystemEdit = systemEdit;
        QStringList cells;
        bool editable = false;
        OnDialog = [&](QDialog& ADialog) {
            auto* view = ADialog.findChild<TQuarvoCxTreeList*>(QStringLiteral("DictionaryView"));
            // Both columns are joined to one string, so a row is checked as a whole: "Group|" has
            // an empty second column and "AA|alpha" a filled one.
            for (const TQuarvoCxTreeListNode* node : view->AllNodes())
                cells << node->Texts(0) + QLatin1Char('|') + node->Texts(1);
            editable = ADialog.findChild<QPushButton*>(QStringLiteral("BTEdit"))->isEnabled();
            return int(mrOk);
        };
        // The dialog was answered with OK but nothing was edited, and the expected result is
        // false. The return value does not simply repeat the button.
        EXPECT_FALSE(ExecuteShowDicTreeDlg(Dictionary(), QPoint(0, 0)));
        EXPECT_TRUE(cells.contains(QStringLiteral("Group|"))) << cells.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(cells.contains(QStringLiteral("AA|alpha"))) << cells.join(QLatin1Char(' ')).toStdString();
        // The texts above have to appear in both passes; the edit button alone follows the switch.
        EXPECT_EQ(editable, systemEdit);
    }
}

} // namespace quarvo::test
