// The unit selection dialog, the display-unit frame and the field-unit frame over the default system library's
// unit conversion system and unit systems.
#include "editors/measurement/TDlgSelectUnit.h"
#include "editors/measurement/TQFRM_ParameterViews.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "help/TQ_QuarvoHelpTopic.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks how the display units of a field travel between the field's parameter views and the
// frames that edit them. The fixture prepares one field in "m" with two views, "ft" and "in", and
// Frame() binds a new display-unit frame to that live collection, which fills two tables and the
// dictionaries behind their choices. A change in the units grid alters a view, while a change in
// the unit-systems grid moves a unit system from one view to another; the tests make such changes
// and read the views back. System structures and field must be ready before a frame is built. The
// unit dialog is driven through the modal handler, and the help picture is compared with a frame
// laid out the same way.
class ParameterViewsFrameTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        CreateSystemStructures();
        ASSERT_NE(QuarvoUnitSystem, nullptr);
        ASSERT_NE(QuarvoUnitSystemsHolder, nullptr);
        // A parameter of a measurement data type in "m" with the display units "ft" (US customary) and "in".
        Field = DataType(QStringLiteral("QGW"))->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("TEMPW"));
        ASSERT_NE(Field, nullptr);
        Field->SetField_Unit(QStringLiteral("m"));
        // Cleared first so that "ft" is view 0 and "in" is view 1; the tests address the views by
        // these positions.
        Field->Field_ParameterViews()->Clear();
        // Only "ft" is given a unit system here. Metric therefore starts without a display unit,
        // which the tests use as the unassigned case.
        AddView(QStringLiteral("ft"))->UnitSystems()->AddString(QString(UnitSystemGUID_USCustomary));
        AddView(QStringLiteral("in"));
    }
    // Undoes SetUp in reverse: the system structures go before the base class takes down what it
    // set up.
    void TearDown() override {
        FreeSystemStructures();
        MeasurementConfigTest::TearDown();
    }
    // Appends a view with 2 decimals, the "2" that the units table shows, and returns it so that
    // the caller can add unit systems to it.
    TQClass_ParameterView* AddView(const QString& ASymbol) {
        auto* View = Field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        View->SetUnitSymbol(ASymbol);
        View->SetViewDecimals(2);
        return View;
    }
    // The frame works on the field's own collection and not on a copy, so edits can be checked on
    // Field directly. The caller owns the frame and may destroy it early.
    std::unique_ptr<TQFRM_ParameterViews> Frame() {
        auto F = std::make_unique<TQFRM_ParameterViews>(nullptr);
        F->SetPropertyClassObject(Field->Field_ParameterViews(), nullptr);
        return F;
    }
    // Looks the dictionary up by its descriptor on each call, so a rebuilt one is seen. If none is
    // registered, D is null, the loop does not start and the list is empty.
    static QStringList Codes(const QString& ADescriptor) {
        QStringList List;
        const TQClass_Dictionary* D = QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ADescriptor);
        for (int i = 0; D && i < D->Codes()->Count(); ++i) List << D->Codes()->Code(i)->Code();
        return List;
    }
    QStringList ViewSymbols() const {
        QStringList List;
        for (int i = 0; i < Field->Field_ParameterViews()->Count(); ++i)
            List << Field->Field_ParameterViews()->View(i)->UnitSymbol();
        return List;
    }
    // The unit-system row of the name set to the symbol as the user posts it.
    static void PostUnitSystem(TQFRM_ParameterViews& F, const QString& ASystemName, const QString& ASymbol) {
        TQClass_Record* Row = F.TableUnitSystems()->GetRecord(QStringLiteral("unitsystemname"), ASystemName);
        // A failed ASSERT leaves just this helper; the calling test goes on and its own checks
        // then report the missing change.
        ASSERT_NE(Row, nullptr) << ASystemName.toStdString();
        TQuarvoCxTableView* View = F.FQuarvoCxGridUnitSystems->QuarvoRootLevelView();
        // Column 1 holds the unit symbol. Validation puts the choice into the row, and the post
        // that follows carries it on to the views, so the two steps belong together in this order.
        ASSERT_TRUE(View->ValidateCellContent(Row, 1, ASymbol));
        F.FQuarvoCxGridUnitSystems->QGrid_OnRecordPost(nullptr, F.TableUnitSystems(), Row, {});
        QCoreApplication::processEvents();
    }

    TQClass_FieldDef* Field = nullptr;
};

// The GUID must belong to a unit system in the holder, since the result is used without a null
// check.
QString SystemName(const QString& AGUID) {
    return QuarvoUnitSystemsHolder->UnitSystems()->FindUnitSystem(AGUID)->CurrentName();
}

} // namespace

TEST_F(ParameterViewsFrameTest, AFieldsDisplayUnitsAndUnitSystemsFillTheTwoGrids) {
    // Set to another value first, so that the 1 expected below must have been set by building the
    // frame.
    SearchCodeListMode = 0;
    auto F = Frame();
    EXPECT_EQ(SearchCodeListMode, 1) << "the code search lists the units by their symbols";
    EXPECT_TRUE(F->IsMeasurementParameter());
    ASSERT_EQ(F->TableUnits()->RecordCount(), 2);
    EXPECT_EQ(F->TableUnits()->GetRecord(0)->GetValue(0), QStringLiteral("ft"));
    EXPECT_EQ(F->TableUnits()->GetRecord(0)->GetValue(1), QStringLiteral("2"));
    // Every unit system but the first ("Database units"), each with the unit it uses.
    const TQClass_UnitSystems* Systems = QuarvoUnitSystemsHolder->UnitSystems();
    ASSERT_EQ(F->TableUnitSystems()->RecordCount(), Systems->Count() - 1);
    EXPECT_EQ(F->TableUnitSystems()->GetRecord(0)->GetValue(0), SystemName(QString(UnitSystemGUID_Metric)));
    // No view lists Metric, so its row shows text 8628, the entry for "no display unit chosen".
    // The next row is US customary, which SetUp assigned to "ft".
    EXPECT_EQ(F->TableUnitSystems()->GetRecord(0)->GetValue(1), GetText(8628));
    EXPECT_EQ(F->TableUnitSystems()->GetRecord(1)->GetValue(1), QStringLiteral("ft"));
    EXPECT_EQ(Codes(QString(DisplayUnitsDictionary)), (QStringList{GetText(8628), QStringLiteral("ft"), QStringLiteral("in")}));

    // The first row offers every unit convertible from "m" but the other row's "in"; its own "ft" comes last.
    F->BuildConvertibleUnitsDictionary(QStringLiteral("ft"));
    TStringList Convertible;
    QuarvoUnitSystem->GetConvertibleUnits(Convertible, QStringLiteral("m"), TBuildLocalizeStringType::BuildLocalizeUIString,
                                          TResourceLanguage::gstr_automatic);
    // The expected list is built independently: both display units are taken out of the
    // convertible ones, then the row's own "ft" is put back.
    QStringList Expected;
    for (int i = 0; i < Convertible.Count(); ++i)
        if (Convertible.Strings(i) != QStringLiteral("ft") && Convertible.Strings(i) != QStringLiteral("in"))
            Expected << Convertible.Strings(i);
    Expected << QStringLiteral("ft");
    EXPECT_TRUE(Expected.contains(QStringLiteral("m")));
    QStringList Offered = Codes(QString(ConvertibleUnitsDictionary));
    // Both lists are sorted, so the comparison covers the contents, including duplicates, and not
    // the order.
    Offered.sort();
    Expected.sort();
    EXPECT_EQ(Offered, Expected);
}

TEST_F(ParameterViewsFrameTest, AUnitSystemTakesItsDisplayUnitFromItsRow) {
    auto F = Frame();
    const QString US = SystemName(QString(UnitSystemGUID_USCustomary));
    const QString Metric = SystemName(QString(UnitSystemGUID_Metric));
    // Metric had no display unit before, so this is a first assignment; the next post moves it
    // from "in" to "ft".
    PostUnitSystem(*F, Metric, QStringLiteral("in"));
    EXPECT_EQ(Field->Field_ParameterViews()->GetUnitSymbolByUnitSystemGUID(QString(UnitSystemGUID_Metric)),
              QStringLiteral("in"));
    PostUnitSystem(*F, Metric, QStringLiteral("ft"));
    // A unit system belongs to one view at a time: "in" loses Metric and drops to 0 systems, while
    // "ft" holds US customary and Metric, which makes 2.
    EXPECT_EQ(Field->Field_ParameterViews()->View(1)->UnitSystems()->Count(), 0);
    EXPECT_EQ(Field->Field_ParameterViews()->View(0)->UnitSystems()->Count(), 2);
    // Posting text 8628 releases a unit system. Both are then available again, and the views
    // themselves stay even though no system uses them.
    PostUnitSystem(*F, US, GetText(8628));
    PostUnitSystem(*F, Metric, GetText(8628));
    EXPECT_TRUE(Field->Field_ParameterViews()->IsUnitSystemAvailable(QString(UnitSystemGUID_USCustomary)));
    EXPECT_TRUE(Field->Field_ParameterViews()->IsUnitSystemAvailable(QString(UnitSystemGUID_Metric)));
    EXPECT_EQ(ViewSymbols(), (QStringList{QStringLiteral("ft"), QStringLiteral("in")}));
}

// A unit chosen in a unit system's cell is taken when the focus leaves the grid, not only when the row changes.
TEST_F(ParameterViewsFrameTest, LeavingTheUnitSystemGridPostsThePendingChoice) {
    auto F = Frame();
    F->resize(700, 400);
    F->show();
    F->activateWindow();
    // The test depends on focus changes, and Qt gives a widget the keyboard focus only in the
    // active window, so waiting for activation has to come first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    const QString Metric = SystemName(QString(UnitSystemGUID_Metric));
    TQuarvoCxTableView* View = F->FQuarvoCxGridUnitSystems->QuarvoRootLevelView();
    const TQClass_Record* Row = F->TableUnitSystems()->GetRecord(QStringLiteral("unitsystemname"), Metric);
    ASSERT_NE(Row, nullptr);
    QTableView* Cells = View->MainView();
    const QModelIndex Cell = Cells->model()->index(Row->RecordIndex(), 1);
    Cells->setFocus();
    Cells->setCurrentIndex(Cell);
    Cells->edit(Cell);
    // Opening the cell editor moves the focus into it, which is how the test gets hold of the
    // widget. If the focus were still on the table, no editor would have opened.
    QWidget* Editor = QApplication::focusWidget();
    ASSERT_NE(Editor, Cells);
    // The choice may be edited in a combo box or in a plain line edit; either way the text is
    // entered but not posted here.
    if (auto* Combo = qobject_cast<QComboBox*>(Editor))
        Combo->setCurrentText(QStringLiteral("ft"));
    else if (auto* Line = qobject_cast<QLineEdit*>(Editor))
        QTest::keyClicks(Line, QStringLiteral("ft"));
    else
        FAIL() << "editor " << Editor->metaObject()->className();
    // The focus moves to the other grid while the current row stays the same, so the post can come
    // only from leaving the grid.
    F->FQuarvoCxGridUnits->QuarvoRootLevelView()->MainView()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Field->Field_ParameterViews()->GetUnitSymbolByUnitSystemGUID(QString(UnitSystemGUID_Metric)),
              QStringLiteral("ft"));
}

TEST_F(ParameterViewsFrameTest, CellEditsReachTheViewsAndABadDefaultIsRefused) {
    auto F = Frame();
    TQuarvoCxTableView* View = F->FQuarvoCxGridUnits->QuarvoRootLevelView();
    TQClass_Record* Row = F->TableUnits()->GetRecord(1);
    EXPECT_TRUE(View->ValidateCellContent(Row, 1, QStringLiteral("3")));
    // The cell takes the decimals alone, and the view keeps them in its format text: 3 becomes the
    // part after the point in "20.3".
    EXPECT_EQ(Field->Field_ParameterViews()->View(1)->Format(), QStringLiteral("20.3"));
    EXPECT_TRUE(View->ValidateCellContent(Row, 2, QStringLiteral("1.5")));
    EXPECT_EQ(Field->Field_ParameterViews()->View(1)->DefaultValue(), QStringLiteral("1.5"));
    // A refused default leaves the view's earlier 1.5 untouched and puts the reason into the
    // grid's valid info.
    EXPECT_FALSE(View->ValidateCellContent(Row, 2, QStringLiteral("abc")));
    EXPECT_EQ(View->ValidInfo().ErrorMessage, GetText(6064));
    EXPECT_EQ(Field->Field_ParameterViews()->View(1)->DefaultValue(), QStringLiteral("1.5"));
    // 16 decimals are refused where 3 were accepted, so the column has an upper limit below 16.
    EXPECT_FALSE(View->ValidateCellContent(Row, 1, QStringLiteral("16")));
    // Changing a row's unit rebuilds the unit systems' choice.
    EXPECT_TRUE(View->ValidateCellContent(Row, 0, QStringLiteral("mm")));
    // The new unit takes the place of "in" at position 1; no view is added and the order is kept.
    EXPECT_EQ(ViewSymbols(), (QStringList{QStringLiteral("ft"), QStringLiteral("mm")}));
    EXPECT_EQ(Codes(QString(DisplayUnitsDictionary)).last(), QStringLiteral("mm"));
}

TEST_F(ParameterViewsFrameTest, AddTakesTheFirstFreeUnitAndSaysWhenNoneIsLeft) {
    auto F = Frame();
    // Read before the click, because adding the unit means that it is no longer free.
    const QString Free = Field->GetFirstFreeUnitSymbol();
    ASSERT_FALSE(Free.isEmpty());
    F->Btn_AddClick();
    EXPECT_EQ(ViewSymbols().last(), Free);
    EXPECT_EQ(F->TableUnits()->RecordCount(), 3);

    // Uses up the remaining units: each added symbol stops being free, so the loop ends when an
    // empty symbol comes back.
    for (QString S = Field->GetFirstFreeUnitSymbol(); !S.isEmpty(); S = Field->GetFirstFreeUnitSymbol()) AddView(S);
    const QStringList All = ViewSymbols();
    // The views were added directly to the collection, so the frame has to reload its tables to
    // show them.
    F->SetupEdits();
    // Takes the place of running the message box: it records the message and returns at once, so
    // the click does not wait for a user.
    ExecModalHandler = [this](QDialog& D) {
        Messages << MessageRecord(D);
        return 1;
    };
    F->Btn_AddClick();
    EXPECT_EQ(ViewSymbols(), All);
    ASSERT_EQ(Messages.size(), 1);
    // The recorded message has its title and text joined by a bar. simplified() reduces line
    // breaks and repeated blanks in the expected text to single blanks.
    EXPECT_EQ(Messages[0], GetText(2787) + QLatin1Char('|') +
                               Format(GetText(8657), {QuarvoUnitSystem->GetUnitsGroupName(QStringLiteral("m"))}).simplified());

    // Deleting acts on the focused row. With row 0 focused the first view goes, and All.mid(1) is
    // the same list without its first entry.
    F->FQuarvoCxGridUnits->SetFocusedQuarvoRecordIndex(0);
    F->Btn_DeleteClick();
    EXPECT_EQ(ViewSymbols(), All.mid(1));
}

TEST_F(ParameterViewsFrameTest, SpellCheckingIsOffWhileAnyDisplayUnitFrameLives) {
    // The switch is replaced by one that returns true, so a false below must come from the frames,
    // and the former switch returns at the end.
    ScopedValue<TQuarvoCxGridSpellCheckSwitch> User(QuarvoCxGridSpellCheckOn, [] { return true; });
    // Both orders of destruction matter. If each frame just saved the switch it found and put it
    // back, destroying A first would turn checking on while B still lives.
    for (bool FirstGoesFirst : {true, false}) {
        auto A = Frame();
        auto B = Frame();
        EXPECT_FALSE(QuarvoCxGridSpellCheckOn());
        (FirstGoesFirst ? A : B).reset();
        EXPECT_FALSE(QuarvoCxGridSpellCheckOn());
        (FirstGoesFirst ? B : A).reset();
        // Makes sure that there is a function to call before the next line calls it.
        ASSERT_TRUE(QuarvoCxGridSpellCheckOn);
        EXPECT_TRUE(QuarvoCxGridSpellCheckOn()) << FirstGoesFirst;
    }
}

TEST_F(ParameterViewsFrameTest, ANewBaseUnitKeepsTheDisplayUnitsOnlyWhenItConvertsThemAll) {
    // This field stands alone and does not belong to a measurement data type, which is why the
    // embedded frame does not treat it as a measurement parameter.
    auto Object = CreateRoot<TQClass_FieldDef>();
    Object->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
    Object->SetField_Unit(QStringLiteral("m"));
    for (const char* S : {"ft", "in"})
        Object->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(QLatin1String(S));
    TQFRM_FieldDef_FieldUnit F(nullptr);
    F.SetPropertyClassObject(Object.get(), nullptr);
    F.SetupEdits();
    EXPECT_FALSE(F.ParameterViewsFrame->IsMeasurementParameter());
    EXPECT_EQ(F.tbx_Unit->Notify()->ImageIndex(), 364);
    EXPECT_FALSE(F.pan_ParameterViews->isHidden());

    // "cm" is a length like "ft" and "in", so both display units can still be converted and are
    // kept.
    F.tbx_Unit->setText(QStringLiteral("cm"));
    EXPECT_EQ(Object->Field_Unit(), QStringLiteral("cm"));
    EXPECT_EQ(Object->Field_ParameterViews()->Count(), 2);
    int Image = -1;
    QString Hint;
    // Called directly, the validation only reports: it sets the warning image and lists the
    // display units that would be lost. They are still there until the next setText really changes
    // the unit.
    F.OnValidateField_Unit(QStringLiteral("kg"), Image, Hint);
    EXPECT_EQ(Image, 420);
    EXPECT_EQ(Hint, Format(GetText(8379), {GetText(8628) + QStringLiteral(", ft, in")}));
    F.tbx_Unit->setText(QStringLiteral("kg"));
    EXPECT_EQ(Object->Field_ParameterViews()->Count(), 0);
    EXPECT_EQ(F.ParameterViewsFrame->TableUnits()->RecordCount(), 0);

    // An unknown unit converts to nothing, so the warning image appears and the panel of display
    // units is hidden.
    F.tbx_Unit->setText(QStringLiteral("furlong-ish"));
    EXPECT_EQ(F.tbx_Unit->Notify()->ImageIndex(), 420);
    EXPECT_TRUE(F.pan_ParameterViews->isHidden());

    F.Ed_Decimals->setText(QStringLiteral("3"));
    // The entry is limited on its way to the field: 30 digits are stored as 20, while 3 decimals
    // pass unchanged.
    F.Ed_MaxDigits->setText(QStringLiteral("30"));
    EXPECT_EQ(Object->Field_FmtDecimals(), 3);
    EXPECT_EQ(Object->Field_FmtMaxDigits(), 20);
}

TEST_F(ParameterViewsFrameTest, WithoutSystemEditingNothingOfTheUnitsCanBeChanged) {
    // The right is withdrawn before the frame is built, so the controls are disabled from the
    // start; the old value returns when the scope ends.
    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    auto F = Frame();
    EXPECT_FALSE(F->Btn_Add->isEnabled());
    EXPECT_FALSE(F->Btn_Delete->isEnabled());
    EXPECT_FALSE(F->FQuarvoCxGridUnits->isEnabled());
    EXPECT_FALSE(F->FQuarvoCxGridUnitSystems->isEnabled());
}

TEST_F(ParameterViewsFrameTest, TheUnitDialogFindsUnitsByNameOrSymbolAndGivesOnlyAUnitsSymbol) {
    const TQClass_QUnitSystem_Unit* Metre = QuarvoUnitSystem->FindUnit(QStringLiteral("m"));
    ASSERT_NE(Metre, nullptr);
    const QString MetreName = Metre->GetUserClassName();
    // Runs the dialog with Drive in place of the user. The handler shows the dialog, lets Drive
    // work on it and passes on its result. The cast to a reference throws if some other dialog
    // turns up.
    const auto Run = [&](const std::function<void(TDlgSelectUnit&)>& Drive) {
        ExecModalHandler = [&](QDialog& D) {
            auto& Dialog = dynamic_cast<TDlgSelectUnit&>(D);
            Dialog.show();
            Drive(Dialog);
            return Dialog.result();
        };
        return ExecuteSelectUnitDialog(QString());
    };
    // Nodes directly below the root are the groups, so a unit is a node with another parent.
    // Column 1 holds the symbol, and nodes hidden by the search are left out.
    const auto VisibleUnits = [](TDlgSelectUnit& D) {
        QStringList Names;
        for (TQuarvoCxTreeListNode* N : D.FQuarvoCxTree->AllNodes())
            if (N->Parent() != D.FQuarvoCxTree->Root() && N->Visible()) Names << N->Texts(1);
        return Names;
    };
    const QString Chosen = Run([&](TDlgSelectUnit& D) {
        EXPECT_EQ(D.windowTitle(), GetText(6317));
        // Blanks around the search text and its upper case must not matter, and the unit is found
        // by its name although the list collects symbols.
        D.tbx_Search->setText(QStringLiteral("  ") + MetreName.toUpper() + QStringLiteral(" "));
        EXPECT_TRUE(VisibleUnits(D).contains(QStringLiteral("m")));
        D.tbx_Search->setText(QStringLiteral("KG"));
        EXPECT_EQ(VisibleUnits(D), QStringList{QStringLiteral("kg")});
        // The search text was "KG", but the node is looked up by its exact symbol in column 1.
        D.FQuarvoCxTree->FindNode(QStringLiteral("kg"), 1, TStringSearchType::stst_CaseSensitive)->SetSelected(true);
        D.ButtonOK->click();
    });
    EXPECT_EQ(Chosen, QStringLiteral("kg"));
    EXPECT_EQ(Run([&](TDlgSelectUnit& D) {
                  // The first node below the root is a group and not a unit. OK still closes the
                  // dialog with 1, yet the caller gets an empty symbol.
                  D.FQuarvoCxTree->Root()->Items(0)->SetSelected(true);
                  D.ButtonOK->click();
                  EXPECT_EQ(D.result(), 1);
              }),
              QString());
}

namespace {

// The places in AForm of the cells of the grid's table view that show AText.
QList<QRect> CellsShowing(const TQuarvoCxGrid* AGrid, const QString& AText, const QWidget& AForm) {
    QList<QRect> Cells;
    const QTableView* View = AGrid ? AGrid->QuarvoRootLevelView()->MainView() : nullptr;
    if (!View) return Cells;
    for (int Row = 0; Row < View->model()->rowCount(); ++Row)
        for (int Column = 0; Column < View->model()->columnCount(); ++Column) {
            const QModelIndex Index = View->model()->index(Row, Column);
            if (Index.data().toString() != AText) continue;
            const QRect Cell = View->visualRect(Index);
            // visualRect is relative to the table's viewport, so its corner is mapped to the form.
            // AForm must be an ancestor of the grid for this.
            Cells << QRect(View->viewport()->mapTo(&AForm, Cell.topLeft()), Cell.size());
        }
    return Cells;
}

// The number of colours inside the rectangle of the picture: 1 for a blank area.
int Colours(const QImage& APicture, const QRect& ARect) {
    QSet<QRgb> Seen;
    const QRect Inside = ARect.intersected(APicture.rect());
    for (int y = Inside.top(); y <= Inside.bottom(); ++y)
        for (int x = Inside.left(); x <= Inside.right(); ++x) Seen.insert(APicture.pixel(x, y));
    return int(Seen.size());
}

} // namespace

// The context help's picture of the field-unit frame holds the embedded display-unit frame's sample: the display unit
// "ft" with 2 decimals, and "ft" for the unit system US customary. The same frame, built and laid out as the help
// builds it, gives the places of those cells in the picture.
TEST_F(ParameterViewsFrameTest, TheFieldUnitFramesHelpPictureShowsItsDisplayUnits) {
    TQ_QuarvoHelpTopic Topic;
    Topic.HelpCtrlClass = QStringLiteral("TQFRM_FieldDef_FieldUnit");
    Topic.HelpCtrlClassMode = 1;
    // A fixed pixel format makes the pixel values comparable when colours are counted.
    const QImage Picture = Topic.GetControlClassImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(Picture.isNull());

    QWidget Form(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto* F = static_cast<TQFRM_FieldDef_FieldUnit*>(TQFRM_FieldDef_FieldUnit::Class()->Create(&Form));
    F->SetHelpCtrlClassMode(true);
    // At the origin and in the picture's size, the frame has the same coordinates as the picture,
    // so a cell's place in Form can be used in Picture unchanged.
    F->move(0, 0);
    F->resize(Picture.size());
    Form.resize(Picture.size());
    Form.show();
    // The layout must be finished before the cells are measured further down, as visualRect
    // depends on the final sizes.
    QCoreApplication::processEvents();
    // the picture is the frame at the size of its laid-out panel, not the few pixels of an unarranged one
    EXPECT_GT(Picture.width(), 400);
    EXPECT_GT(Picture.height(), 100);
    EXPECT_EQ(F->tbx_Unit->text(), QStringLiteral("m"));

    TQFRM_ParameterViews* Views = F->ParameterViewsFrame;
    ASSERT_NE(Views, nullptr);
    ASSERT_EQ(Views->TableUnits()->RecordCount(), 1);
    EXPECT_EQ(Views->TableUnits()->GetRecord(0)->GetValue(0), QStringLiteral("ft"));
    EXPECT_EQ(Views->TableUnits()->GetRecord(0)->GetValue(1), QStringLiteral("2"));
    const QString US = SystemName(QString(UnitSystemGUID_USCustomary));
    const TQClass_Record* USRow = Views->TableUnitSystems()->GetRecord(QStringLiteral("unitsystemname"), US);
    ASSERT_NE(USRow, nullptr);
    EXPECT_EQ(USRow->GetValue(1), QStringLiteral("ft"));

    // the sample row of the display units and the first unit system's row, drawn where the frame shows them (the
    // row of US customary lies below the unit-system grid's few visible rows)
    const QList<QRect> Cells = CellsShowing(Views->FQuarvoCxGridUnits, QStringLiteral("ft"), Form) +
                               CellsShowing(Views->FQuarvoCxGridUnits, QStringLiteral("2"), Form) +
                               CellsShowing(Views->FQuarvoCxGridUnitSystems,
                                            Views->TableUnitSystems()->GetRecord(0)->GetValue(0), Form);
    // One cell for each of the three searches. The exact count also catches a text that is missing
    // or appears twice.
    ASSERT_EQ(Cells.size(), 3);
    for (const QRect& Cell : Cells) {
        EXPECT_TRUE(Picture.rect().contains(Cell)) << Cell.x() << "," << Cell.y();
        // Drawn text needs at least two colours, its own and the background; a cell left blank
        // would give 1.
        EXPECT_GE(Colours(Picture, Cell), 2) << "blank at " << Cell.x() << "," << Cell.y();
    }
}
