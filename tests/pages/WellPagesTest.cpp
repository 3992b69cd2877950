// The pages of B1's well-construction column, each opened through the frame registry for the object it edits: the
// stored value shown, one change written with its code. Then what the pages decide for themselves: the version list
// and what a line stores, the standard list with its "current" line and a library that cannot be loaded, the width
// sub-page, the constant width, the depth switches, and the macro and tick alignment of a text column.
#include "logs/SampleWellColumnFixture.h"
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "definitions/TSGN_SgnReg.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_WellParams.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "pages/samples/TQFRM_SamplePages.h"
#include "pages/wells/TQFRM_WellPages.h"
#include "pages/wells/TQFRM_WellTextPages.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The controls are looked up by object name, so a control renamed in a form breaks these tests
// only when they run, while direct members such as page->CBSources break them at compile time.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
QComboBox* List(QWidget* APage, const char* AName) {
    return Control<QComboBox>(APage, AName);
}
// The texts are taken in list order, so comparing the result with a QStringList checks the order
// of the lines as well as their content.
QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}
// The automatic line is the program's own text 1038 in parentheses. Building it from the text
// table keeps the expectation equal to whatever wording that table holds.
QString Automatic() {
    return QLatin1Char('(') + GetText(1038) + QLatin1Char(')');
}

// The UIS standard (3) is installed with a readable sign library, the geotechnical one (9) with a file that the
// test removes once the list is made.
constexpr int Uis = 3;
// Both numbers also appear written out in the expected list lines, " [3]" and " [9]", so a changed
// constant needs those literals changed too.
constexpr int Broken = 9;

// B1 of an object type that keeps well-design versions: its title table (type 26) names them.
class TB1WellVersionsFixture : public TB1Fixture {
public:
    // The title structure starts empty and receives its type and then the fields of the system
    // structure ASBVTI, INTV and INTVNAME among them, which the test records fill. Only the last
    // statement ties the table to the object type WVBORLOG; without it the object would have no
    // title table for its versions.
    TB1WellVersionsFixture() : TB1Fixture("WVBORLOG") {
        TQClass_TableStructure* titles = Definitions().AddCoreTableStructure(QStringLiteral("WVTITLE"));
        titles->GetDescription()->SetTab_Type(26);
        titles->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("ASBVTI"))->GetFieldDefs());
        Definitions().FindObjectType(QStringLiteral("WVBORLOG"), false)->AddCoreTableDescriptor(QStringLiteral("WVTITLE"));
    }
};

// Every test gets its own library folder, its own B1 and its own layout, so a test may change the
// stored parameters freely. The accessors below lead from the layout's two elements to the part a
// page edits and dereference without a check, so the layout must supply both elements with an
// object loaded in slot 0.
class WellPagesTest : public ::testing::Test {
protected:
    // The function returns a value only so that it can initialise a member. That makes it run
    // after the folder exists and before the fixture and the layout are built.
    bool PrepareSyslib() {
        CurrentSyslibFolder = Syslib.path() + QLatin1Char('/');
        CreateRoot<TQClass_SignLib>()->SaveQuarvoClassToFile(Syslib.filePath(QStringLiteral("UISNORM.SGN")));
        // This file holds plain text and no library, yet its presence is enough for standard 9 to
        // be offered: the standard list test requires that line and removes the file afterwards.
        QFile broken(Syslib.filePath(QStringLiteral("GEOT1ENG.SGN")));
        if (broken.open(QIODevice::WriteOnly)) broken.write("no sign library");
        return true;
    }

    WellPagesTest() {
        // The table of standards is a global that outlives the test. The first test creates it and
        // releases it into the global pointer, and later tests find it there and keep it.
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        // Exceptions that the pages show to the user end up as text in Errors, so a test can count
        // them and read their message. The handler captures this and must therefore not outlive
        // the fixture.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
        // The two versions are what the version list offers after its automatic line. The tests
        // rely on the resulting lines "Built [5]" at index 1 and "Planned [3]" at index 2.
        TQClass_Table* titles = Object()->TABLES_TableNeeded(QStringLiteral("WVTITLE"));
        TB1Fixture::AddRecord(titles, {{"INTV", QStringLiteral("5")}, {"INTVNAME", QStringLiteral("Built")}});
        TB1Fixture::AddRecord(titles, {{"INTV", QStringLiteral("3")}, {"INTVNAME", QStringLiteral("Planned")}});
    }
    // The body of a destructor runs before the members are destroyed, so the handler is gone
    // before Errors is. An exception shown while the host or the layout goes down can no longer
    // write into a dead list.
    ~WellPagesTest() override { QuarvoUIBridge().UIOnShowException = nullptr; }

    TQClass_QuarvoObject* Object() const { return Layout.Well->DATA_GetObject(0)->LoadedObject; }
    TQClass_Well& Well() const { return *Layout.Well->WellParams(); }
    TQClass_WellSourceOptions& Source() const { return *Well().WellSourceOptions(); }
    TQClass_WellGraphicOptions& Graphic() const { return *Well().WellGraphicOptions(); }
    TQClass_WellGraphicLines& Lines() const { return *Graphic().Lines(); }
    TQClass_WellHorScale& Scale() const { return *Well().WellHorScale(); }
    TQClass_WellText& Text() const { return *Well().WellText(); }
    TQClass_WellTextOptions& TextOptions() const { return *Text().WellTextOptions(); }
    TQClass_Samples& Samples() const { return *Layout.Samples->SampleParams(); }
    TQClass_SampleSourceOptions& SampleSource() const { return *Samples().SampleSourceOptions(); }
    TQClass_SampleDrawType& DrawType() const { return *Samples().SampleDrawType(); }
    TQClass_SampleGraphicOptions& SampleOptions() const { return *DrawType().SampleGraphicOptions(); }
    TQClass_SampleGraphic& SampleGraphic() const { return *SampleOptions().SampleGraphic(); }
    TQClass_SampleText& SampleText() const { return *Samples().SampleText(); }
    // B1's standard: the language of its general data.
    void SetObjectStandard(int AStandard) const {
        // The object gets its own definitions before the structure is looked up. A pointer fetched
        // earlier could still lead to the definitions used before the switch.
        Object()->TakeOwnObjectTypeDefinitions();
        Object()->TABLES_FindGenDataStructure()->GetDescription()->SetPVWord16(5, quint16(AStandard));
    }

    // The order of these members is the order of construction: the folder, its files, the fixture,
    // the layout made from that fixture, then the host. Destruction runs backwards, so the host
    // goes before the layout whose objects its pages edit. Moving a member changes both orders.
    QTemporaryDir Syslib;
    bool SyslibReady = PrepareSyslib();
    TB1WellVersionsFixture Fixture;
    TB1SampleWellLayout Layout{Fixture};
    TPageHost Host;
    QStringList Errors;
};

// Each case gives, in this order, the frame's name, the object to open, the value stored
// beforehand, the check of the control, the edit made in it, the check of the stored result and
// the code of the change. The objects are fetched through lambdas, and all cases work on the same
// layout, so each one stores its own starting value.
TEST_F(WellPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_Line& casing = *dynamic_cast<TQClass_Line*>(Lines().CasingLineOptions());
    TQClass_Piezometer& second = *Well().Piezometers()->Piezometer(2);
    // Shown and stored numbers often differ. A sign pen width is stored one lower than shown: 4
    // appears as 5, and 50 is stored as 49. Lengths are stored in tenths: -125 appears as -12.5,
    // 2.5 is stored as 25, and 2.25 gives 22.5 tenths and so 22. The borehole percentage is held
    // at its limit, so 900 becomes 500.
    const TPageCase cases[] = {
        {"TQFRM_WellDataSource", [&] { return &Source(); }, [&] { Source().SetWellSource_Intv(3); },
         [](QWidget* P) { EXPECT_EQ(List(P, "CBSources")->currentText(), QStringLiteral("Planned [3]")); },
         [](QWidget* P) { List(P, "CBSources")->setCurrentIndex(1); },
         [&] {
             // Index 0 is the automatic line, so index 1 is "Built [5]". One choice has to write
             // both the name and the number, although only the number was set before the page
             // opened.
             EXPECT_EQ(Source().WellSource_VersionName(), QStringLiteral("Built"));
             EXPECT_EQ(Source().WellSource_Intv(), 5);
         },
         203},
        {"TQFRM_WellGraphic", [&] { return &Graphic(); }, [&] { Graphic().SetSignPenWidth(4); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdWidth")->text(), QStringLiteral("5")); },
         [](QWidget* P) { Edit(P, "EdWidth")->setText(QStringLiteral("50")); },
         [&] { EXPECT_EQ(Graphic().SignPenWidth(), 49); }, 293},
        {"TQFRM_WellGraphicLines", [&] { return &Lines(); }, [&] { Lines().SetDrawCenterLine(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "cbx_DrawCenterLine")->isChecked()); },
         [](QWidget* P) { Button(P, "cbx_DrawCenterLine")->click(); }, [&] { EXPECT_FALSE(Lines().DrawCenterLine()); },
         201},
        {"TQFRM_WellHorScale", [&] { return &Scale(); }, [&] { Scale().SetBoreHolePercent(-40); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdPerc")->text(), QStringLiteral("-40")); },
         [](QWidget* P) { Edit(P, "EdPerc")->setText(QStringLiteral("900")); },
         [&] { EXPECT_EQ(Scale().BoreHolePercent(), 500); }, 212},
        {"TQFRM_WellText", [&] { return &Text(); }, [&] { TextOptions().SetDepthAlign(TDepthAlign::da_Automatic); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBAlignAuto")->isChecked()); },
         [](QWidget* P) { Button(P, "RBCenter")->click(); },
         [&] { EXPECT_EQ(TextOptions().DepthAlign(), TDepthAlign::da_Center); }, 203},
        {"TQFRM_WellTableText", [&] { return Text().TextBackfill(); }, [&] { Text().TextBackfill()->SetTickAlign(1); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBAMitte")->isChecked()); },
         [](QWidget* P) { Button(P, "RBARand")->click(); }, [&] { EXPECT_EQ(Text().TextBackfill()->TickAlign(), 2); },
         203},
        {"TQFRM_WellPiezometers", [&] { return Well().Piezometers(); },
         [&] { Well().Piezometers()->SetAutoOffsets(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBAutoRTDist")->isChecked()); },
         [](QWidget* P) { Button(P, "CBAutoRTDist")->click(); },
         [&] { EXPECT_TRUE(Well().Piezometers()->AutoOffsets()); }, 201},
        {"TQFRM_WellPiezo", [&] { return &second; }, [&] { second.SetPiezometerOffset(-125); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDAbst")->text(), QStringLiteral("-12.5")); },
         // half a tenth goes to the even neighbour
         [](QWidget* P) { Edit(P, "EDAbst")->setText(QStringLiteral("2.25")); },
         [&] { EXPECT_EQ(second.PiezometerOffset(), 22); }, 201},
        {"TQFRM_SampleSourceOptions", [&] { return &SampleSource(); },
         [&] { SampleSource().SetProbenarten(QStringLiteral("KB")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDArten")->text(), QStringLiteral("KB")); },
         [](QWidget* P) { Edit(P, "EDArten")->setText(QStringLiteral("KB,SP")); },
         [&] { EXPECT_EQ(SampleSource().Probenarten(), QStringLiteral("KB,SP")); }, 203},
        {"TQFRM_SampleDrawType", [&] { return &DrawType(); },
         [&] { DrawType().SetDrawType(TSampleDrawType::dsmpdt_table); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBTable")->isChecked()); },
         [](QWidget* P) { Button(P, "RBGraphic")->click(); },
         [&] { EXPECT_EQ(DrawType().DrawType(), TSampleDrawType::dsmpdt_graphic); }, 202},
        {"TQFRM_SampleGraphicOptions", [&] { return &SampleOptions(); }, [&] { SampleGraphic().SetRectangleWidth(20); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdWidth")->text(), QStringLiteral("2.0")); },
         [](QWidget* P) { Edit(P, "EdWidth")->setText(QStringLiteral("2.5")); },
         [&] { EXPECT_EQ(SampleGraphic().RectangleWidth(), 25); }, 202},
        {"TQFRM_SampleText", [&] { return &SampleText(); }, [&] { SampleText().SampleTextOptions()->SetTextAlignTRC(7); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBBottom")->isChecked()); },
         [](QWidget* P) { Button(P, "RBTop")->click(); },
         [&] { EXPECT_EQ(SampleText().SampleTextOptions()->TextAlignTRC(), 1); }, 202},
        {"TQFRM_SampleTextMacro", [&] { return SampleText().SampleTextMacro(); },
         [&] {
             SampleText().SampleTextMacro()->SetTextType(TSampleTextMacroType::dstmt_user);
             // A macro keeps its lines apart with a single CR, while the memo works with LF. The
             // page has to convert in both directions.
             SampleText().SampleTextMacro()->SetTextMacro(QStringLiteral("$INVZBEG$\r$INVZEND$"));
         },
         [](QWidget* P) {
             // The stored CR must come back as LF here. The edit that follows types "$SMPKIND$ "
             // with two line ends, and the stored macro must be "$SMPKIND$" without the trailing
             // blank and the empty lines.
             EXPECT_EQ(Control<QPlainTextEdit>(P, "TextMemo")->toPlainText(), QStringLiteral("$INVZBEG$\n$INVZEND$"));
         },
         [](QWidget* P) { Control<QPlainTextEdit>(P, "TextMemo")->setPlainText(QStringLiteral("$SMPKIND$ \n\n")); },
         [&] { EXPECT_EQ(SampleText().SampleTextMacro()->GetPVString(2), QStringLiteral("$SMPKIND$")); }, 203},
    };
    ExpectPageCases(Host, cases);
    // the casing's width sub-page of the lines page writes into the casing pen
    auto* page = Host.Open<TQFRM_WellGraphicLines>(&Lines());
    ASSERT_NE(page, nullptr);
    // The pointers are compared, not the contents. A sub-page bound to another line object with
    // equal values would show the right width and then write the change to the wrong place.
    EXPECT_EQ(page->SubFrameRLine->GetPropertyClassObject(), &casing);
    EXPECT_EQ(page->SubFrameBLine->GetPropertyClassObject(), Lines().BoreholeLineOptions());
    EXPECT_EQ(page->SubFrameCenterLine->GetPropertyClassObject(), Lines().CenterLineOptions());
    // The tests delete each page they open themselves, and do so before the object that it edits
    // goes out of scope.
    delete page;
}

// The list also names TQFRM_BasicLineWide, which the case table above does not open by itself
// because it works as a sub-page. A new page of this group has to be added here by hand to be
// covered.
TEST_F(WellPagesTest, NoPairOfTheWellPagesIsLeftUnresolved) {
    const QStringList pages = {"TQFRM_WellDataSource",      "TQFRM_WellGraphic",        "TQFRM_WellGraphicLines",
                               "TQFRM_WellHorScale",        "TQFRM_WellText",           "TQFRM_WellTableText",
                               "TQFRM_WellPiezometers",     "TQFRM_WellPiezo",          "TQFRM_BasicLineWide",
                               "TQFRM_SampleSourceOptions", "TQFRM_SampleDrawType",     "TQFRM_SampleGraphicOptions",
                               "TQFRM_SampleText",          "TQFRM_SampleTextMacro"};
    // Registration has to come first, since both loops below ask for its result.
    RegisterProgramPropertyFrames();
    // Finding the class shows that the name is known. The second loop adds that no registration
    // pair naming one of these pages was left open, which the first check alone would not reveal.
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(WellPagesTest, TheVersionListOffersTheObjectsVersionsAndEachLineStoresItsNameAndNumber) {
    // The versions carry the numbers 5 and 3, so 7 matches no line of the list.
    Source().SetWellSource_Intv(7);
    auto* page = Host.Open<TQFRM_WellDataSource>(&Source());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Items(page->CBSources), (QStringList{Automatic(), QStringLiteral("Built [5]"), QStringLiteral("Planned [3]")}));
    // a number that no line carries selects the automatic line, and showing it stores nothing
    EXPECT_EQ(page->CBSources->currentIndex(), 0);
    EXPECT_EQ(Source().WellSource_Intv(), 7);
    // outside a multi-object frame the object number is off; its hint names the frame object
    EXPECT_FALSE(page->EDIndex->isEnabled());
    EXPECT_FALSE(page->GBMultiFrame->isEnabled());
    EXPECT_EQ(page->EDIndex->toolTip(), Layout.Well->DATA_GetFrameObjectNameHint(Source().MFrameObjIndex()));
    struct Step {
        QString Text;
        const char* Name;
        qint32 Number;
    };
    // The steps show how a line is read. "Planned [3]" gives the name and the number, and the
    // automatic line gives an empty name and -1. In "Draft  [x]" the brackets hold no number, so
    // the name is kept without its trailing blanks and the number is -1. Text without brackets
    // names no version and stores the same as the automatic line.
    const Step steps[] = {{QStringLiteral("Planned [3]"), "Planned", 3},
                          {Automatic(), "", -1},
                          {QStringLiteral("Draft  [x]"), "Draft", -1},
                          {QStringLiteral("free text"), "", -1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Text.toStdString());
        // Three of the four steps expect -1. Putting "old" and 99 back first makes sure that a
        // step which stores nothing fails instead of passing on the values of the step before.
        Source().SetWellSource_VersionName(QStringLiteral("old"));
        Source().SetWellSource_Intv(99);
        page->CBSources->setEditText(step.Text);
        EXPECT_EQ(Source().WellSource_VersionName(), QLatin1String(step.Name));
        EXPECT_EQ(Source().WellSource_Intv(), step.Number);
        // Posted hands over the messages collected since the last call and empties the list.
        // Comparing the whole list therefore also proves that one edit posts exactly one change.
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    delete page;

    // without an owning element: an empty list and no hint, and nothing raises
    auto loose = CreateRoot<TQClass_WellSourceOptions>();
    auto* alone = Host.Open<TQFRM_WellDataSource>(loose.get());
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->CBSources->count(), 0);
    EXPECT_TRUE(alone->EDIndex->toolTip().isEmpty());
    // The page still refers to the loose options, so it is deleted before they go out of scope at
    // the end of the test.
    delete alone;
}

TEST_F(WellPagesTest, TheStandardListShowsTheObjectsStandardAndALibraryThatFailsLeavesTheStoredOne) {
    // The test starts without a sign registry, so a library loaded earlier by another test cannot
    // stand in for the file removed below. The guard puts the registry back even when a failed
    // ASSERT leaves the test early.
    auto* registry = std::exchange(QuarvoSignRegistry, nullptr);
    const auto restore = qScopeGuard([registry] { QuarvoSignRegistry = registry; });
    SetObjectStandard(Uis);
    // With 0 stored the element follows the standard of its object, set to 3 just before. The list
    // then stands on its automatic line and the label names the standard in effect.
    Graphic().SetWellTRC(0);
    auto* page = Host.Open<TQFRM_WellGraphic>(&Graphic());
    ASSERT_NE(page, nullptr);
    const QString uis = GlobalTranslationTypes->GetTypeName(Uis) + QStringLiteral(" [3]");
    const QString broken = GlobalTranslationTypes->GetTypeName(Broken) + QStringLiteral(" [9]");
    const QStringList items = Items(page->CBL_TRC);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front(), Automatic());
    // The selections below look these two lines up with findText, which returns -1 for a missing
    // text. Stopping here keeps such a miss from looking like a cleared selection.
    ASSERT_TRUE(items.contains(uis) && items.contains(broken));
    // The lines after the automatic one are sorted in a copy and compared with the original. This
    // checks the order without regard to case and without listing the other standards that may be
    // offered.
    QStringList rest = items.mid(1);
    std::sort(rest.begin(), rest.end(), [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(rest, items.mid(1));
    EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(page->LBSelNorm->text(), GetText(3134) + QStringLiteral(":  ") + uis);

    // the library of the geotechnical standard is gone since the list was made
    ASSERT_TRUE(QFile::remove(Syslib.filePath(QStringLiteral("GEOT1ENG.SGN"))));
    Graphic().SetWellTRC(Uis);
    page->CBL_TRC->setCurrentIndex(page->CBL_TRC->findText(broken));
    // The failure reaches the user through the bridge's handler once, and the message has to name
    // the library concerned.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("GEOT1ENG"))) << Errors.front();
    // The list goes back to the line it showed before the choice. Nothing was stored, so no change
    // may be posted either.
    EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(Graphic().WellTRC(), Uis);
    EXPECT_TRUE(Host.Posted().isEmpty());

    // a standard chosen: stored, and the "current" line gone
    page->CBL_TRC->setCurrentIndex(page->CBL_TRC->findText(uis));
    // The value was already 3 before this choice, so this line alone would not show that it was
    // taken. The emptied label and the posted change do.
    EXPECT_EQ(Graphic().WellTRC(), Uis);
    EXPECT_TRUE(page->LBSelNorm->text().isEmpty());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // "Draw borehole" cleared disables the dictionary's line type
    Graphic().SetDrawBorehole(true);
    // The option was set directly on the object and the open page does not know of it. Loading the
    // controls again brings the check box in line, so that the click below clears it.
    page->SetupEdits();
    EXPECT_TRUE(page->cbx_UseBLCODE->isEnabled());
    page->CBDrawBorehole->click();
    EXPECT_FALSE(Graphic().DrawBorehole());
    EXPECT_FALSE(page->cbx_UseBLCODE->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(WellPagesTest, TheWidthSubPageSwitchesBetweenMillimetresAndPixelsWithinItsLimits) {
    TQClass_Line& casing = *dynamic_cast<TQClass_Line*>(Lines().CasingLineOptions());
    // A line keeps both widths side by side and this flag decides which one counts. The pixel
    // width is stored one lower than shown, so 2 appears as 3, and the other width is stored in
    // hundredths of a millimetre, so 35 appears as 0.35.
    casing.SetExtendedPen(false);
    casing.SetWidth(2);
    casing.SetWidthHMM(35);
    auto* page = Host.Open<TQFRM_WellGraphicLines>(&Lines());
    ASSERT_NE(page, nullptr);
    TQFRM_BasicLineWide* wide = page->SubFrameRLine;
    EXPECT_EQ(wide->objectName(), QStringLiteral("SubFrameRLine"));
    EXPECT_TRUE(wide->RBPixel->isChecked());
    EXPECT_EQ(wide->EdWidthPixel->text(), QStringLiteral("3"));
    EXPECT_EQ(wide->EdWidthHMM->text(), QStringLiteral("0.35"));
    EXPECT_FALSE(wide->EdWidthHMM->isEnabled());
    EXPECT_TRUE(wide->EdWidthPixel->isEnabled());

    // Switching the unit turns the flag and swaps which field can be edited. It is one change,
    // posted with the code of the lines page.
    wide->RBMM->click();
    EXPECT_TRUE(casing.ExtendedPen());
    EXPECT_TRUE(wide->EdWidthHMM->isEnabled());
    EXPECT_FALSE(wide->EdWidthPixel->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});

    struct Case {
        const char* Field;
        const char* Typed;
        int Stored;
    };
    // Millimetres are stored from 1 to 5000 hundredths: 0.5 gives 50, 0 is raised to 1, and 80
    // would be 8000 and is held at 5000. Pixels run from 1 to 50 and are stored as 0 to 49, so 99
    // is held at 49.
    const Case cases[] = {{"EdWidthHMM", "0.5", 50},   {"EdWidthHMM", "0", 1},    {"EdWidthHMM", "80", 5000},
                          {"EdWidthPixel", "1", 0},    {"EdWidthPixel", "50", 49}, {"EdWidthPixel", "99", 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed);
        // The pixel field is switched off by now, but setText from code still changes a disabled
        // QLineEdit and sends its signal. Both fields can be tested without switching the unit
        // back.
        Edit(wide, c.Field)->setText(QLatin1String(c.Typed));
        // Each field is checked against its own stored width, since editing one must not be
        // mistaken for a change of the other.
        EXPECT_EQ(QLatin1String(c.Field) == QLatin1String("EdWidthHMM") ? int(casing.WidthHMM()) : int(casing.Width()),
                  c.Stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    }
    delete page;
}

TEST_F(WellPagesTest, TheConstantWidthIsStoredInWholeMillimetresAndSwitchesTheScaleOff) {
    // The option starts cleared, so that the click below switches it on.
    Scale().SetUseConstantWide(false);
    auto* page = Host.Open<TQFRM_WellHorScale>(&Scale());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->REScale->isEnabled());
    page->CBConst->click();
    EXPECT_TRUE(Scale().UseConstantWide());
    EXPECT_FALSE(page->REScale->isEnabled());
    // The typed width is rounded to whole millimetres and stored in tenths: 12.6 becomes 13 and is
    // stored as 130. Loading the page again then shows 13.0.
    page->REConstWide->setText(QStringLiteral("12.6"));
    EXPECT_EQ(Scale().ConstantWide(), 130);
    // Two messages are expected because the list was not emptied in between: one from the check
    // box and one from the width.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(212), TPageHost::Change(212)}));
    page->SetupEdits();
    EXPECT_EQ(page->REConstWide->text(), QStringLiteral("13.0"));
    // every load records the shown values as the previous ones
    EXPECT_EQ(Scale().FOldConstantWide, 130);
    EXPECT_TRUE(Scale().FOldUseConstantWide);
    EXPECT_FALSE(Scale().ParamsChanged());
    // The centre axis is edited on the same page but posts its own code, 293 instead of 212.
    page->CBCenter->click();
    EXPECT_TRUE(Scale().UseCenterAxis());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(293)});
    delete page;
}

TEST_F(WellPagesTest, TheNumberDialogOnTheScaleStoresTheRoundedValueAndLoadsThePageAgain) {
    Scale().SetScale(10);
    auto* page = Host.Open<TQFRM_WellHorScale>(&Scale());
    ASSERT_NE(page, nullptr);
    // The answer is queued before the call that opens the dialog, because a modal dialog does not
    // return until it is closed.
    Host.AnswerNextDialog([](QDialog& D) {
        auto* field = D.findChild<QLineEdit*>();
        // An ASSERT macro returns without a value and does not compile in a lambda that returns an
        // int. The check is therefore an EXPECT, and the if below guards the pointer.
        EXPECT_TRUE(field);
        if (field) {
            EXPECT_EQ(field->text(), QStringLiteral("10"));
            field->setText(QStringLiteral("24.6"));
        }
        return int(QDialog::Accepted);
    });
    page->REScaleEnter();
    // No answer may be left over. This proves that the dialog was really opened and did not merely
    // leave the scale as it was.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // The typed 24.6 is rounded to 25. The edit and the remembered old value must follow, which
    // shows that the page was loaded again after storing.
    EXPECT_EQ(Scale().Scale(), 25);
    EXPECT_EQ(page->REScale->text(), QStringLiteral("25"));
    EXPECT_EQ(Scale().FOldScale, 25);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(212)});
    // a number beyond what the edit offers is held at its largest scale, never wrapped into 16 bits
    Host.AnswerNextDialog([](QDialog& D) {
        if (auto* field = D.findChild<QLineEdit*>()) field->setText(QStringLiteral("70000"));
        return int(QDialog::Accepted);
    });
    page->REScaleEnter();
    // Cut down to 16 bits, 70000 would turn into 4464, a value that looks plausible. The expected
    // 1000 shows that the limit is applied before the number is narrowed.
    EXPECT_EQ(Scale().Scale(), 1000);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(212)});
    // A cancelled dialog must leave the scale at 1000 and post nothing. The list was emptied by
    // the check just above, so any message found here would come from this call.
    Host.AnswerNextDialog([](QDialog&) { return int(QDialog::Rejected); });
    page->REScaleEnter();
    EXPECT_EQ(Scale().Scale(), 1000);
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

TEST_F(WellPagesTest, ClearingDepthDisablesItsSwitchesAndAnInclinedDrawingKeepsTheAngleOn) {
    TextOptions().SetDrawDepth(true);
    TextOptions().SetUseObjectAngle(false);
    auto* page = Host.Open<TQFRM_WellText>(&Text());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->CBDepthAbs->isEnabled());
    // The expectation is taken from the layout itself, so the check holds whether or not the
    // element starts with an inclined drawing.
    EXPECT_EQ(page->CBAngle->isEnabled(), !Layout.Well->UseAngleInGraphic());
    // Clearing the depth is one change, but it also switches off the controls that only matter
    // while depths are drawn, the angle among them.
    page->CBDepth->click();
    EXPECT_FALSE(TextOptions().DrawDepth());
    EXPECT_FALSE(page->CBDepthAbs->isEnabled());
    EXPECT_FALSE(page->CBAngle->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    EXPECT_EQ(page->SubFrameFont->GetPropertyClassObject(), static_cast<TQ_Quarvo*>(Text().Schriftart()));
    delete page;

    // a frame that draws the borehole inclined: "Adjust inclination" checked and off, whatever is stored
    TQClass_ScaleParams* scale = Layout.Well->INFO_GetScaleParams();
    ASSERT_NE(scale, nullptr);
    // The inclination belongs to the scale parameters of the element, not to the text options. It
    // is set before a new page is opened, so the page meets it on its first load.
    scale->SetUseAngleInGraphic(true);
    TextOptions().SetDrawDepth(true);
    auto* inclined = Host.Open<TQFRM_WellText>(&Text());
    ASSERT_NE(inclined, nullptr);
    EXPECT_TRUE(inclined->CBAngle->isChecked());
    EXPECT_FALSE(inclined->CBAngle->isEnabled());
    EXPECT_TRUE(inclined->CBDepthAbs->isEnabled());
    // The box is checked for display only. The stored option is still false, so opening the page
    // must not write what it shows.
    EXPECT_FALSE(TextOptions().UseObjectAngle());
    delete inclined;
}

TEST_F(WellPagesTest, ATextColumnStoresItsMacroWithOneCRAndTheStandardReplacesIt) {
    TQClass_WellTableText& borehole = *Text().TextBorehole();
    // the element's standard macro of this column
    Layout.Well->SetDefaultTextMacro(&borehole);
    // The element writes its standard macro into the column, and this copy keeps it before the
    // user's macro overwrites it. The comparison after the click on "Standard" depends on this
    // order.
    const QString standard = borehole.TextMacro();
    borehole.SetTextType(TWellTextMacroType::wtmt_user);
    borehole.SetTextMacro(QStringLiteral("old"));
    auto* page = Host.Open<TQFRM_WellTableText>(&borehole);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBUser->isChecked());
    EXPECT_TRUE(page->TextMemo->isEnabled());
    EXPECT_TRUE(page->BTCreate->isEnabled());
    EXPECT_TRUE(page->GBAlign->isEnabled());
    page->TextMemo->setPlainText(QStringLiteral("$DEPTH$\n$NAME$  \n"));
    // The blanks after the second line and the final line end are dropped, and the line end
    // between the two macros is stored as CR.
    EXPECT_EQ(borehole.TextMacro(), QStringLiteral("$DEPTH$\r$NAME$"));
    // Only the last message is compared here, so the test leaves open how many changes setting the
    // memo's text posts.
    EXPECT_EQ(Host.Posted().last(), TPageHost::Change(203));
    // Loading the page again replaces the typed text with the stored one, so the trimmed form is
    // what the memo shows.
    page->SetupEdits();
    EXPECT_EQ(page->TextMemo->toPlainText(), QStringLiteral("$DEPTH$\n$NAME$"));

    // "Standard": the standard macro again, memo and button off, one change
    page->RBDefault->click();
    EXPECT_EQ(borehole.TextType(), TWellTextMacroType::wtmt_default);
    EXPECT_EQ(borehole.TextMacro(), standard);
    // The replacement works on a temporary copy, because QString::replace changes the string it is
    // called on and the standard is const.
    EXPECT_EQ(page->TextMemo->toPlainText(), QString(standard).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_FALSE(page->TextMemo->isEnabled());
    EXPECT_FALSE(page->BTCreate->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;

    // without an owning element the macro stays as it was
    auto loose = CreateRoot<TQClass_WellTableText>();
    loose->SetTextType(TWellTextMacroType::wtmt_user);
    loose->SetTextMacro(QStringLiteral("mine"));
    auto* alone = Host.Open<TQFRM_WellTableText>(loose.get());
    ASSERT_NE(alone, nullptr);
    alone->RBDefault->click();
    // The standard macro comes from the element, and a loose column has none to ask. The sample
    // macro page behaves differently: without its column it stores an empty macro.
    EXPECT_EQ(loose->TextMacro(), QStringLiteral("mine"));
    delete alone;

    // the filter-information column has no tick alignment
    auto* filter = Host.Open<TQFRM_WellTableText>(Text().TextFilter());
    ASSERT_NE(filter, nullptr);
    // Unlike the borehole column above, this column has its alignment group switched off, and with
    // it the buttons inside.
    EXPECT_FALSE(filter->GBAlign->isEnabled());
    EXPECT_FALSE(filter->RBAAuto->isEnabled());
    delete filter;
}

TEST_F(WellPagesTest, TheSampleFieldsOfferTheObjectsFieldsAndTheDefaultFieldIsStoredEmpty) {
    // the sample kind is the samples' first primary sign field
    Object()->TakeOwnObjectTypeDefinitions();
    TQClass_FieldDefs* fields = Object()->TABLES_FindDataStructure(9)->GetFieldDefs();
    TQClass_FieldDef* kind = nullptr;
    for (int i = 0; i < fields->Count(); ++i)
        if (fields->FieldDef(i)->Field_Name() == QLatin1String("SMPKIND")) kind = fields->FieldDef(i);
    // The loop leaves the pointer null when the structure has no such field, so the test stops
    // before using it.
    ASSERT_TRUE(kind);
    kind->SetOptionBit(2, true);
    // The long name is what the page shows for the default field, while the list also offers the
    // plain name SMPKIND.
    kind->SetField_Long(QStringLiteral("Sample kind"));
    // An empty stored name stands for the default field. The page must show that field's long name
    // for it.
    SampleSource().SetProbenartenField(QString());
    auto* page = Host.Open<TQFRM_SampleSourceOptions>(&SampleSource());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DefaultField, QStringLiteral("Sample kind"));
    EXPECT_EQ(page->CBFields->currentText(), page->DefaultField);
    EXPECT_TRUE(Items(page->CBFields).contains(QStringLiteral("SMPKIND")));
    // The default is recognised without regard to case, so "sample kind" is stored as an empty
    // name and not as a field of that name.
    page->CBFields->setEditText(page->DefaultField.toLower());
    EXPECT_TRUE(SampleSource().ProbenartenField().isEmpty());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    page->CBFields->setEditText(QStringLiteral("OTHER"));
    EXPECT_EQ(SampleSource().ProbenartenField(), QStringLiteral("OTHER"));
    // This call only throws away the message of the edit above, so the first round of the loop
    // sees nothing but its own change.
    Host.Posted();
    // the object number: no number stores 1, a number beyond the edit's range as typed, one beyond 16 bits the
    // largest 16-bit number, never a wrap
    const std::pair<const char*, int> numbers[] = {{"abc", 1}, {"3", 3}, {"65200", 65200}, {"70000", 65535}};
    // The stored number is an unsigned 16-bit value, so 65200 still fits while 70000 ends at
    // 65535.
    for (const auto& [typed, stored] : numbers) {
        SCOPED_TRACE(typed);
        page->EDIndex->setText(QLatin1String(typed));
        EXPECT_EQ(SampleSource().MFrameObjIndex(), stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    delete page;

    // the symbol field of the graphic drawing in the same way
    auto* graphic = Host.Open<TQFRM_SampleGraphicOptions>(&SampleOptions());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->CBFields->currentText(), QStringLiteral("Sample kind"));
    // Upper case is tried here and lower case above. Both must count as the default field and
    // store an empty name.
    graphic->CBFields->setEditText(QStringLiteral("SAMPLE KIND"));
    EXPECT_TRUE(SampleGraphic().SymbolField().isEmpty());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete graphic;
}

TEST_F(WellPagesTest, WithoutAnObjectTheSamplePagesShowEmptyListsAndLabels) {
    // The samples are created on their own, outside any layout, so the pages have no element and
    // no object to ask for fields or standards. They are declared before the pages that edit their
    // parts and so outlive them.
    auto samples = CreateRoot<TQClass_Samples>();
    TQClass_SampleSourceOptions& source = *samples->SampleSourceOptions();
    // A stored object number gives the page something to describe. The hint must still stay empty,
    // since there is no frame to name the object.
    source.SetMFrameObjIndex(2);
    auto* page = Host.Open<TQFRM_SampleSourceOptions>(&source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CBFields->count(), 0);
    EXPECT_EQ(page->CBSampleBeg->count(), 0);
    EXPECT_TRUE(page->CBFields->currentText().isEmpty());
    EXPECT_TRUE(page->GBMultiFrame->toolTip().isEmpty());
    EXPECT_FALSE(page->EDIndex->isEnabled());
    delete page;

    TQClass_SampleGraphicOptions& options = *samples->SampleDrawType()->SampleGraphicOptions();
    auto* graphic = Host.Open<TQFRM_SampleGraphicOptions>(&options);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->CBFields->count(), 0);
    EXPECT_TRUE(graphic->LBSelNorm->text().isEmpty());
    // the default box: 20 and 25 tenths
    EXPECT_EQ(graphic->EdWidth->text(), QStringLiteral("2.0"));
    EXPECT_EQ(graphic->EDHeight->text(), QStringLiteral("2.5"));
    // The box height can no longer be edited once this option is on, and the click is posted as a
    // single change.
    graphic->CBIntv->click();
    EXPECT_FALSE(graphic->EDHeight->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete graphic;

    // "Standard" without a samples column writes an empty macro
    TQClass_SampleTextMacro& macro = *samples->SampleText()->SampleTextMacro();
    macro.SetTextType(TSampleTextMacroType::dstmt_user);
    macro.SetTextMacro(QStringLiteral("mine"));
    auto* text = Host.Open<TQFRM_SampleTextMacro>(&macro);
    ASSERT_NE(text, nullptr);
    text->RBDefault->click();
    // With no column to supply a standard, the user's text is still replaced, by an empty macro.
    // The memo and the button go off just as they do when a standard exists.
    EXPECT_TRUE(macro.TextMacro().isEmpty());
    EXPECT_FALSE(text->TextMemo->isEnabled());
    EXPECT_FALSE(text->BTCreate->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete text;
}

TEST_F(WellPagesTest, TheStandardMacroOfTheSampleColumnReplacesTheUsersMacro) {
    TQClass_SampleTextMacro& macro = *SampleText().SampleTextMacro();
    // The sample column hands its standard out directly, so it can be read without touching the
    // macro. In the well column test the element has to write it into the column first.
    const QString standard = Layout.Samples->GetDefaultTextMacro();
    macro.SetTextType(TSampleTextMacroType::dstmt_user);
    macro.SetTextMacro(QStringLiteral("mine"));
    auto* page = Host.Open<TQFRM_SampleTextMacro>(&macro);
    ASSERT_NE(page, nullptr);
    page->RBDefault->click();
    EXPECT_EQ(macro.TextType(), TSampleTextMacroType::dstmt_default);
    EXPECT_EQ(macro.TextMacro(), standard);
    // The memo must show the standard at once, with its CR line ends turned into LF, although the
    // page is not loaded again by the test.
    EXPECT_EQ(page->TextMemo->toPlainText(), QString(standard).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    delete page;
}

} // namespace
} // namespace quarvo::test
