// The legend, fill sign, sign colour, vector sign, range legend item and symbol pages on the program's own system
// library: each opened through the frame registry, showing the stored value and writing one change with its code;
// then the merged sign's slots and shares, the standard colours, the line width, the bounds of a range and the
// symbol's angle and library.
#include "logs/SymbolLogFixture.h"
#include "pages/PageHost.h"
#include "support/SystemLibraryFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "pages/legends/TQFRM_LegendPages.h"
#include "pages/legends/TQFRM_MergedSign.h"
#include "pages/legends/TQFRM_SignColors.h"
#include "pages/legends/TQFRM_SymbolPages.h"
#include "pages/legends/TQFRM_VectorSignPages.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSlider>

#include <set>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The library's name without its file extension, as signs and symbols store it; SetUp adds ".SGN"
// to reach the file.
const QString Quardef = QStringLiteral("QUARDEF");

// Sends the press and the release straight to the widget, so the label need not be visible or
// under the mouse. The release carries no held button, as Qt reports it once the last button is
// up. sendEvent returns after delivery, so both events can live on the stack.
void ClickLabel(QWidget* ALabel) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, ALabel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, ALabel->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(ALabel, &press);
    QCoreApplication::sendEvent(ALabel, &release);
}

// Without blanks and line breaks: the message dialog wraps long lines.
QString Squeezed(const QString& AText) {
    // Apply it to both sides of a comparison: "a b" and "a", line break, "b" both become "ab".
    return QString(AText).remove(QRegularExpression(QStringLiteral("\\s")));
}

QStringList Items(const QComboBox* ABox) {
    QStringList items;
    for (int item = 0; item < ABox->count(); ++item) items << ABox->itemText(item);
    return items;
}

// The tests open a page on an object through Host, work its controls and then compare the object
// with the codes posted. Host->Posted() hands out the codes gathered since its previous call, so
// each expectation covers just the steps after the one before it. The tests delete a page opened
// through Host before the object it shows goes out of scope.
class LegendSignPagesTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        // The base class goes first because the lines below use the system library folder.
        SystemLibraryTest::SetUp();
        // a second library beside the default one, and one that cannot be read
        ASSERT_TRUE(QFile::copy(SyslibFolder + Quardef + QStringLiteral(".SGN"), SyslibFolder + "SECOND.SGN"));
        QFile broken(SyslibFolder + QStringLiteral("BROKEN.SGN"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no sign library");
        // Closed here so that the text is in the file before a library is read from the folder.
        broken.close();
        // The registries are made after both extra files are in place, so SECOND and BROKEN are
        // there whenever the folder is searched.
        CreateSignRegistry();
        CreateSymbolRegistry();
        CreateDefaultBrushStyles();
        CreateDefaultColorPalette();
        // release() gives the object to the global pointer, since it has to outlive this function.
        GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        Host = std::make_unique<TPageHost>();
        // Collects the texts of reported exceptions, so a test can count the failures and compare
        // their wording instead of being stopped by them.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
    }

    // A fill sign of QUARDEF's signs, its colours standard unless AUser.
    std::unique_ptr<TQClass_GraphicSign> FillSign(TQLBT_FillType AKind, bool AUser = false) const {
        // The main signs stay as a new sign has them; a test that needs one sets it before it
        // opens the page. The caller owns the result and has to keep it while a page shows its
        // SignDefs or Colors.
        auto sign = CreateRoot<TQClass_GraphicSign>();
        sign->SignDefs()->SetSignType(AKind);
        sign->SignDefs()->SetSignTab(Quardef);
        sign->Colors()->SetUserDefined(AUser);
        return sign;
    }
    // The sign box counts positions in the library while the stored signs hold sign numbers, so
    // vector signs go through this conversion on the way to the box.
    static int IndexOf(int ANumber) { return GetSignIndexByNumber(Quardef, ANumber); }
    // The registry's pointer is dereferenced unchecked, so ANumber must be a sign that QUARDEF
    // contains.
    static const TQClass_BasicSign& Sign(int ANumber) {
        return *SignRegistry()->GetSignByNumber(Quardef, ANumber);
    }
    // The sign of that number picked for the slot's button.
    static void Pick(TQFRM_MergedSign& APage, QAbstractButton* ASlot, int ANumber) {
        // setChecked chooses the slot without a click. It has to come before the signal, because
        // the page stores the new sign for the slot that is checked at that moment.
        ASlot->setChecked(true);
        APage.TheSignBox->SetSgnIndex(IndexOf(ANumber));
        emit APage.TheSignBox->SgnChange();
    }
    // Flattens the four main signs to index, intensity, index, intensity and so on, so that mid(0,
    // 4) gives the first two. An unused main sign after a store reads 0 and 1.
    static QList<int> MainSigns(const TQClass_MergedSign& ASign) {
        QList<int> signs;
        for (int k = 1; k <= 4; ++k) signs << ASign.MainSign(k)->Index() << ASign.MainSign(k)->Intensity();
        return signs;
    }
    static QStringList Shares(const TQFRM_MergedSign& APage) {
        return {APage.RB1->text(), APage.RB2->text(), APage.RB3->text(), APage.RB4->text()};
    }

    // made after the fixture reset the global state, so that its dialog answers hold
    std::unique_ptr<TPageHost> Host;
    QStringList Errors;
};

// One table row is one round trip: the page's class name, its object, the preparation, the check
// of the displayed value, the change, the check of the stored value and the code expected for it.
// The two rows with code 0 change the object without a message to the window.
TEST_F(LegendSignPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    auto legend = CreateRoot<TQClass_DrawGraphicLegend>();
    TQClass_LegendOptions& options = *legend->GetGraphicLegend()->LegendOptions();
    TQClass_LegendItemStructure& structure = *legend->GetGraphicLegend()->LegendItemStructure();
    auto macro = CreateRoot<TQClass_LegendMacro>();
    auto vector = FillSign(TQLBT_FillType::FTQL_Vector);
    auto brush = FillSign(TQLBT_FillType::FTQL_Brush);
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    // Both references point into symbol, which therefore has to outlive the table and the pages
    // opened below.
    TQClass_SingleSymbol& single = *symbol->SymbolDefs();
    TQClass_SignOutLine& outline = *symbol->SignOutLine();
    auto range = CreateRoot<TQClass_RangeLegendItem>();
    auto source = CreateRoot<TQClass_SymbolLogDataSource>();
    const auto nothing = [] {};
    // The legend's lengths are stored in tenths of a millimetre: 35 is shown as 3.5, and a typed
    // 4.25 is stored as 42. A symbol height of 0.5 is raised to 1.0 mm and stored as 10. The
    // alignment buttons RB1 and RB3 stand for the values 0 and 2.
    const TPageCase cases[] = {
        {"TQFRM_LegendOptions", [&] { return &options; }, [&] { options.SetBorderSpaceX(35); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDRandX")->text(), QStringLiteral("3.5")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDRandX")->setText(QStringLiteral("4.25")); },
         [&] { EXPECT_EQ(options.BorderSpaceX(), 42); }, 202},
        // limited to 5000 mm before it is stored
        {"TQFRM_LegendOptions", [&] { return &options; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDFWidth")->text(), QStringLiteral("50.0")); },
         [](QWidget* P) { Control<QLineEdit>(P, "EDFWidth")->setText(QStringLiteral("6000")); },
         [&] { EXPECT_EQ(options.FixedWidth(), 50000); }, 202},
        {"TQFRM_LegendOptions", [&] { return &options; }, [&] { options.SetAlign(2); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB3")->isChecked()); },
         [](QWidget* P) { Button(P, "RB1")->click(); }, [&] { EXPECT_EQ(options.Align(), 0); }, 202},
        {"TQFRM_LegendItemStructure", [&] { return &structure; }, [&] { structure.SetTextAlign(1); },
         [](QWidget* P) {
             // For the text position 1 means right and 3, stored by the click below, means bottom.
             EXPECT_TRUE(Button(P, "RB_Right")->isChecked());
             EXPECT_EQ(Control<QLineEdit>(P, "EDWideX")->text(), QStringLiteral("10.0"));
         },
         [](QWidget* P) { Button(P, "RB_Bottom")->click(); }, [&] { EXPECT_EQ(structure.TextAlign(), 3); }, 202},
        {"TQFRM_LegendItemStructure", [&] { return &structure; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Control<QLineEdit>(P, "EDWideY")->setText(QStringLiteral("0.5")); },
         [&] { EXPECT_EQ(structure.SymbolHeight(), 10); }, 202},
        {"TQFRM_LegendMacro", [&] { return macro.get(); }, [&] { macro->SetMacro(QStringLiteral("$LONGNAME$")); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDLegend")->text(), QStringLiteral("$LONGNAME$")); },
         [](QWidget* P) {
             // The last entry is chosen because it must differ from the first, automatic one,
             // whose choice would leave the translation at 0. With a single entry the check of the
             // stored value would mean nothing.
             auto* list = Control<QComboBox>(P, "CBL_TRC");
             ASSERT_GT(list->count(), 1);
             list->setCurrentIndex(list->count() - 1);
         },
         [&] { EXPECT_NE(macro->Translation(), 0); }, 203},
        {"TQFRM_MergedSign", [&] { return vector->SignDefs(); }, nothing,
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBVector")->isChecked()); },
         [](QWidget* P) { Button(P, "RBRaster")->click(); },
         [&] { EXPECT_EQ(vector->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush); }, 201},
        {"TQFRM_SignColors", [&] { return brush->Colors(); }, [&] { brush->Colors()->SetPenWidth(4); },
         [](QWidget* P) {
             // The page shows the stored pen width plus one, so 4 appears as 5. The value is
             // displayed even though the field is locked for a brush.
             EXPECT_EQ(Control<QLineEdit>(P, "EdWidth")->text(), QStringLiteral("5"));
             EXPECT_FALSE(Control<QWidget>(P, "EdWidth")->isEnabled()) << "a brush sign has no line width";
         },
         [](QWidget* P) { Button(P, "CBTrans")->click(); }, [&] { EXPECT_TRUE(brush->Colors()->Transparent()); },
         201},
        {"TQFRM_SimpleVectorSign", [&] { return symbol->SignOutLine()->Sign(); }, nothing,
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "CBSignTabs")->currentText(), QStringLiteral("QUARDEF")); },
         [](QWidget* P) { Button(P, "RBUser")->click(); },
         [&] { EXPECT_TRUE(symbol->SignOutLine()->Sign()->Colors()->UserDefined()); }, 0},
        {"TQFRM_RangeLegendItem", [&] { return range.get(); }, [&] { range->SetMinValue(2.5); },
         [](QWidget* P) { EXPECT_EQ(Control<QLineEdit>(P, "EDMinValue")->text(), QStringLiteral("2.50")); },
         [](QWidget* P) { Button(P, "RBMinNo")->click(); },
         [&] { EXPECT_EQ(range->MinState(), TRangeLegendItemComp::trltc_no); }, 0},
        {"TQFRM_SingleSymbol", [&] { return &single; }, [&] { single.SetSymbolAngle(455); },
         [](QWidget* P) {
             // Angles are stored in tenths of a degree, while the field and the slider show whole
             // degrees: 455 is 45.5 and appears as 45.
             EXPECT_EQ(Control<QLineEdit>(P, "EdAngle")->text(), QStringLiteral("45"));
             EXPECT_EQ(Control<QSlider>(P, "TBAngle")->value(), 45);
         },
         [](QWidget* P) { Control<QLineEdit>(P, "EdAngle")->setText(QStringLiteral("90")); },
         [&] { EXPECT_EQ(single.SymbolAngle(), 900); }, 201},
        {"TQFRM_SymbolLogDataSource", [&] { return source.get(); }, [&] { source->SetGroupCode(20); },
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "CBGroups")->currentIndex(), 3); },
         [](QWidget* P) { Control<QComboBox>(P, "CBGroups")->setCurrentIndex(0); },
         [&] { EXPECT_EQ(source->GroupCode(), 16); }, 203},
    };
    ExpectPageCases(*Host, cases);

    // the pair of fill and outline inside a graphic symbol: three sub-pages stacked, each posting its own code
    auto* pair = Host->Open<TQFRM_SymbolSignOutLine>(&outline);
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(pair->SubFrameLine, nullptr);
    // The page is not shown here, so its layout has to be worked out by hand before the positions
    // of the sub-pages can be compared.
    pair->layout()->activate();
    EXPECT_EQ(pair->SubFrameSign->y(), 5);
    EXPECT_EQ(pair->SubFrameColors->y(), pair->SubFrameSign->BottomEnd());
    EXPECT_EQ(pair->LBOutline->y(), pair->Bevel->y() + 9);
    EXPECT_EQ(pair->SubFrameLine->y(), pair->LBOutline->y() + pair->LBOutline->height());
    // The line sub-page must work on the outline's own line object, otherwise its changes would
    // not reach the symbol.
    EXPECT_EQ(pair->SubFrameLine->GetPropertyClassObject(), outline.OutLine());
    // static_cast checks nothing at run time: this relies on the pair having made a raster page
    // for the outline's sign.
    auto* raster = static_cast<TQFRM_SimpleRaster*>(pair->SubFrameSign);
    // A raster pattern is stored with the box position itself, so 3 goes in and 3 comes out
    // without a library lookup.
    raster->TheSignBox->SetSgnIndex(3);
    emit raster->TheSignBox->SgnChange();
    EXPECT_EQ(outline.Sign()->SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(201)});
    delete pair;

    const QStringList pages = {"TQFRM_LegendOptions",    "TQFRM_LegendItemStructure", "TQFRM_LegendMacro",
                               "TQFRM_MergedSign",       "TQFRM_SignColors",          "TQFRM_SymbolSignOutLine",
                               "TQFRM_SimpleVectorSign", "TQFRM_RangeLegendItem",     "TQFRM_SingleSymbol",
                               "TQFRM_SymbolLogDataSource"};
    // A page listed here would be tied to a key class without its frame class being found, so none
    // of the ten may appear.
    for (const TUnresolvedFrameRegistration& unresolved : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(unresolved.FrameClassName)) << unresolved.KeyClassName.toStdString();
}

TEST_F(LegendSignPagesTest, TheLegendsSourceElementComesFromTheLinkDialogAndTheBreakUpAsksFirst) {
    auto legend = CreateRoot<TQClass_DrawGraphicLegend>();
    TQClass_LegendOptions& options = *legend->GetGraphicLegend()->LegendOptions();
    // Stored in small letters on purpose: the comparison with the fixed name must ignore case for
    // the page to show the display text.
    options.SetSourceElementName(QStringLiteral("%objectframelegend"));
    auto* page = Host->Open<TQFRM_LegendOptions>(&options);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EDLinkTo->text(), GetText(1032)) << "the stored value in any letter case";
    EXPECT_FALSE(page->PNLink->isHidden());

    int width = 0;
    // The answer has to be queued before the click, because the dialog runs inside it. The value
    // returned is the dialog's result: 1 accepts it and 2, further down, cancels it.
    Host->AnswerNextDialog([&](QDialog& D) {
        width = D.width();
        auto* name = D.findChild<QComboBox*>();
        // Capital letters check the way back as well: the entry is recognised in any case and
        // stored as the fixed name, while the field keeps what was typed.
        if (name) name->setEditText(GetText(1032).toUpper());
        return 1;
    });
    page->EDLinkTo->Button()->click();
    EXPECT_EQ(width, page->width() - 20);
    EXPECT_EQ(options.SourceElementName(), ObjectFrameLegendName);
    EXPECT_EQ(page->EDLinkTo->text(), GetText(1032).toUpper());
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(202)});
    // cancelled: nothing changes
    Host->AnswerNextDialog([](QDialog&) { return 2; });
    page->EDLinkTo->Button()->click();
    EXPECT_EQ(options.SourceElementName(), ObjectFrameLegendName);
    EXPECT_EQ(Host->Posted(), TPageMessages{});

    QString asked;
    Host->AnswerNextDialog([&](QDialog& D) {
        asked = TPageHost::DialogText(D);
        // Answering no must leave the link alone, so no code may be posted until the second click
        // is answered with yes.
        return int(mrNo);
    });
    page->BtBreakOff->click();
    // The question is put together from these three texts. All of them are looked for without
    // white space, and the number of a missing one is printed.
    for (int text : {2696, 2700, 5839}) EXPECT_TRUE(Squeezed(asked).contains(Squeezed(GetText(text)))) << text;
    EXPECT_EQ(Host->Posted(), TPageMessages{});
    Host->AnswerNextDialog([](QDialog&) { return int(mrYes); });
    page->BtBreakOff->click();
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(266)});
    // Nothing left in the queue means that each of the four expected dialogs really opened.
    EXPECT_EQ(Host->PendingAnswers(), 0);
    delete page;
}

TEST_F(LegendSignPagesTest, ALabelOfTheTextAlignmentChecksItsButtonAndAStandardNoLongerInstalledShowsTheFirst) {
    auto legend = CreateRoot<TQClass_DrawGraphicLegend>();
    TQClass_LegendItemStructure& structure = *legend->GetGraphicLegend()->LegendItemStructure();
    auto* page = Host->Open<TQFRM_LegendItemStructure>(&structure);
    ASSERT_NE(page, nullptr);
    // the button's own click stores first when it was not checked
    ClickLabel(page->LB_Top);
    EXPECT_TRUE(page->RB_Top->isChecked());
    EXPECT_EQ(structure.TextAlign(), 2);
    // Two messages for one click on the label: one from the button, which becomes checked, and one
    // from the label's own store.
    EXPECT_EQ(Host->Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    // The button is checked already and does not store again, so only the label's message remains.
    ClickLabel(page->LB_Top);
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;

    auto macro = CreateRoot<TQClass_LegendMacro>();
    // 77 is not among the installed translations, so the page falls back to the first entry. The
    // object must keep 77, or just looking at it would lose the setting.
    macro->SetTranslation(77);
    auto* label = Host->Open<TQFRM_LegendMacro>(macro.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(label->CBL_TRC->currentText(), QLatin1Char('(') + GetText(1038) + QLatin1Char(')'));
    EXPECT_EQ(macro->Translation(), 77) << "showing stores nothing";
    delete label;
}

// The slots of two main signs and how they are stored and read back.
TEST_F(LegendSignPagesTest, TwoMainSignsShareTheAreaByWhetherTheirSlotsAreAdjacent) {
    // First and Second are slot numbers from 1. The shares are stored intensities, not
    // percentages: 1 is 100%, 2 is 75%, 3 is 50% and 4 is 25%. Reloaded holds the page's working
    // slots after reopening, main slots first.
    struct TCase {
        int First;
        int Second;
        quint8 FirstShare;
        quint8 SecondShare;
        TMergedWorkSgn Reloaded;
    };
    // Neighbouring slots share equally, 3 and 3; slots further apart get 2 and 4. The slot numbers
    // are not stored, so reading back has only the shares to go by: 3 and 3 return to slots 1 and
    // 2, while 2 and 4 return to slots 1 and 3. Signs in slots 2 and 4 thus come back in slots 1
    // and 3.
    const TCase cases[] = {
        {1, 2, 3, 3, {3, 5, 0, 0, 0, 0, 0, 0, 0}},
        {1, 3, 2, 4, {3, 0, 5, 0, 0, 0, 0, 0, 0}},
        {1, 4, 2, 4, {3, 0, 5, 0, 0, 0, 0, 0, 0}},
        {2, 4, 2, 4, {3, 0, 5, 0, 0, 0, 0, 0, 0}},
        {3, 4, 3, 3, {3, 5, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.First << " and " << c.Second);
        auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
        auto* page = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
        ASSERT_NE(page, nullptr);
        // Slots count from 1 and the array from 0. The page is captured by value, and each pass of
        // the loop makes a new lambda for its new page.
        const auto slot = [page](int ASlot) -> QAbstractButton* {
            return std::array<QAbstractButton*, 4>{page->RB1, page->RB2, page->RB3, page->RB4}[size_t(ASlot - 1)];
        };
        Pick(*page, slot(c.First), 3);
        Pick(*page, slot(c.Second), 5);
        // Sign 3 is always picked for the lower slot, so it comes first in the stored order.
        EXPECT_EQ(MainSigns(*sign->SignDefs()).mid(0, 4), (QList<int>{3, c.FirstShare, 5, c.SecondShare}));
        EXPECT_EQ(sign->SignDefs()->MainSignC(), 2);
        EXPECT_EQ(Host->Posted(), (TPageMessages{TPageHost::Change(201), TPageHost::Change(201)}));
        // The page goes before the sign is opened again, so the slots seen next can come only from
        // the stored sign.
        delete page;
        auto* again = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->WorkSgnV, c.Reloaded);
        delete again;
    }
}

TEST_F(LegendSignPagesTest, MainSignsAreStoredPackedWithTheirShares) {
    auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
    auto* page = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
    ASSERT_NE(page, nullptr);
    // Without a main sign the whole area is given to slot 1.
    EXPECT_EQ(Shares(*page), (QStringList{"100%", "0%", "0%", "0%"})) << "no main sign";
    Pick(*page, page->RB2, 4);
    // The sign in slot 2 is stored as main sign 1, because empty slots leave no gap. Alone it
    // takes the whole area, which is intensity 1.
    EXPECT_EQ(MainSigns(*sign->SignDefs()).mid(0, 4), (QList<int>{4, 1, 0, 1}));
    EXPECT_EQ(Shares(*page), (QStringList{"0%", "100%", "0%", "0%"}));
    Pick(*page, page->RB1, 3);
    Pick(*page, page->RB4, 6);
    // The signs are stored in slot order, not in the order of picking: 3, 4 and 6 from slots 1, 2
    // and 4. The quarter of the empty slot 3 goes to slot 1, so the intensities are 3, 4 and 4, or
    // 50%, 25% and 25%.
    EXPECT_EQ(MainSigns(*sign->SignDefs()).mid(0, 6), (QList<int>{3, 3, 4, 4, 6, 4}));
    EXPECT_EQ(Shares(*page), (QStringList{"50%", "25%", "0%", "25%"}));
    Pick(*page, page->RB3, 2);
    // With all four slots filled each sign keeps its own quarter.
    EXPECT_EQ(Shares(*page), (QStringList{"25%", "25%", "25%", "25%"}));
    delete page;
}

TEST_F(LegendSignPagesTest, RasterAndVectorKeepEachOthersSlotsAndTheExtraFillRefusesOtherKinds) {
    auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
    // Set before the page opens, so that a refused pick can be told from one that cleared the
    // extra fill.
    sign->SignDefs()->HelpSign()->SetIndex(9);
    auto* page = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
    ASSERT_NE(page, nullptr);
    Pick(*page, page->RB1, 3);
    // the library's signs are all of kind Sgn1A, which neither the extra fill nor an overlay takes
    ASSERT_EQ(SignRegistry()->GetSignType(Quardef, IndexOf(5)), TSgnDrawType::Sgn1A);
    // Sign 5 is refused by both slots: the extra fill keeps its 9 and the second overlay stays 0.
    Pick(*page, page->RBZ, 5);
    Pick(*page, page->RBO2, 5);
    EXPECT_EQ(sign->SignDefs()->HelpSign()->Index(), 9);
    EXPECT_EQ(sign->SignDefs()->GetAddSign(2), 0);
    // One message for each of the three picks, the two refused ones included.
    EXPECT_EQ(Host->Posted(), TPageMessages(3, TPageHost::Change(201))) << "the pattern is stored all the same";

    page->RBRaster->click();
    EXPECT_FALSE(page->RBZ->isEnabled());
    // The overlay slot was checked until now. Raster has a single sign, so the selection moves to
    // slot 1, where the next change of the box is stored.
    EXPECT_TRUE(page->RB1->isChecked());
    page->TheSignBox->SetSgnIndex(6);
    emit page->TheSignBox->SgnChange();
    EXPECT_EQ(sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    // For a raster the stored index is the box position, here 6.
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 6);
    page->RBVector->click();
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 3) << "the vector slots were kept";
    // The box has to follow as well: it changes from the raster position to the library position
    // of vector sign 3.
    EXPECT_EQ(page->TheSignBox->SgnIndex(), IndexOf(3));
    page->RBRaster->click();
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 6) << "and the raster slot";
    // Two changes to raster, one pattern and one change back to vector, each with one message.
    EXPECT_EQ(Host->Posted(), TPageMessages(4, TPageHost::Change(201)));
    delete page;
}

TEST_F(LegendSignPagesTest, StandardColoursFollowTheFirstSlotAndUserColoursStay) {
    auto standard = FillSign(TQLBT_FillType::FTQL_Vector);
    auto* page = Host->Open<TQFRM_MergedSign>(standard->SignDefs());
    ASSERT_NE(page, nullptr);
    Pick(*page, page->RB1, 7);
    // With standard colours the sign takes over the colours that the library holds for sign 7 as
    // soon as it is picked for slot 1.
    EXPECT_EQ(TColor(standard->Colors()->BackColor()), Sign(7).BKColor());
    EXPECT_EQ(TColor(standard->Colors()->SignColor()), Sign(7).SYColor());
    page->RBRaster->click();
    // A raster takes no colours from the library; its standard is a white background with a black
    // pattern.
    EXPECT_EQ(standard->Colors()->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(standard->Colors()->SignColor(), 0u);
    delete page;

    auto user = FillSign(TQLBT_FillType::FTQL_Vector, true);
    // Neither colour equals white, black or a colour of the standard, so an overwritten one would
    // be noticed.
    user->Colors()->SetBackColor(0x123456);
    user->Colors()->SetSignColor(0x654321);
    page = Host->Open<TQFRM_MergedSign>(user->SignDefs());
    ASSERT_NE(page, nullptr);
    Pick(*page, page->RB1, 7);
    // The reset empties the slots but must not touch colours the user chose, although it changes
    // the first slot.
    page->BTReset->click();
    EXPECT_EQ(user->SignDefs()->MainSignC(), 0);
    EXPECT_EQ(user->Colors()->BackColor(), 0x123456u);
    EXPECT_EQ(user->Colors()->SignColor(), 0x654321u);
    delete page;
}

// A stored "very" extra fill (intensity 1) survives a change of another slot; an ordinary one (2) stays 2.
TEST_F(LegendSignPagesTest, TheStoredIntensityOfTheExtraFillSurvivesAChangeOfAnotherSlot) {
    for (const quint8 intensity : {quint8(1), quint8(2)}) {
        SCOPED_TRACE(int(intensity));
        auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
        sign->SignDefs()->HelpSign()->SetIndex(9);
        sign->SignDefs()->HelpSign()->SetIntensity(intensity);
        auto* page = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
        ASSERT_NE(page, nullptr);
        // The check box stands for intensity 1 and is clear for 2.
        EXPECT_EQ(page->CHZus->isChecked(), intensity == 1);
        // The pick stores the sign for slot 1 while the extra fill is set. Its intensity must come
        // from the stored value, not from a default.
        Pick(*page, page->RB1, 2);
        EXPECT_EQ(sign->SignDefs()->HelpSign()->Index(), 9);
        EXPECT_EQ(sign->SignDefs()->HelpSign()->Intensity(), intensity);
        page->CHZus->click();
        // The click turns the setting round, so 1 becomes 2 and 2 becomes 1.
        EXPECT_EQ(sign->SignDefs()->HelpSign()->Intensity(), intensity == 1 ? 2 : 1);
        delete page;
    }
}

TEST_F(LegendSignPagesTest, ALibraryThatCannotBeLoadedLeavesTheSignAndTheListAsTheyWere) {
    auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
    sign->SignDefs()->MainSign(1)->SetIndex(3);
    auto* merged = Host->Open<TQFRM_MergedSign>(sign->SignDefs());
    ASSERT_NE(merged, nullptr);
    // The unreadable library has to be on offer, or the next step would not test a failed load.
    ASSERT_TRUE(Items(merged->CBSignTabs).contains(QStringLiteral("BROKEN")));
    merged->CBSignTabs->setCurrentText(QStringLiteral("BROKEN"));
    ASSERT_EQ(Errors.size(), 1);
    // Only the part of the text before its first placeholder is compared, since the rest is filled
    // in when the message is made.
    EXPECT_TRUE(Errors[0].contains(GetText(1614).section(QLatin1Char('%'), 0, 0))) << Errors[0].toStdString();
    EXPECT_EQ(sign->SignDefs()->SignTab(), Quardef);
    // The box had already moved to BROKEN, so it must be set back to match the library the sign
    // still uses.
    EXPECT_EQ(merged->CBSignTabs->currentText(), Quardef);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_EQ(Host->Posted(), TPageMessages{});
    delete merged;

    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    TQClass_GraphicSign& fill = *symbol->SignOutLine()->Sign();
    // Gives the symbol's fill the settings of the sign above: vector, QUARDEF and main sign 3, the
    // values checked again below.
    fill.AssignClass(sign.get());
    auto* simple = Host->Open<TQFRM_SimpleVectorSign>(&fill);
    ASSERT_NE(simple, nullptr);
    simple->CBSignTabs->setCurrentText(QStringLiteral("BROKEN"));
    // The first failure is still in the list, so this page adds the second.
    EXPECT_EQ(Errors.size(), 2);
    EXPECT_EQ(fill.SignDefs()->SignTab(), Quardef);
    EXPECT_EQ(simple->CBSignTabs->currentText(), Quardef);
    EXPECT_EQ(fill.SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_EQ(Host->Posted(), TPageMessages{});
    delete simple;
}

TEST_F(LegendSignPagesTest, StandardFillColourOverwritesBothColoursAndTheLineWidthIsStoredMinusOne) {
    struct TCase {
        TQLBT_FillType Kind;
        TColor Back;
    };
    // The standard background depends on the kind: a vector sign takes the library colour of its
    // first main sign, a brush takes white.
    const TCase cases[] = {{TQLBT_FillType::FTQL_Vector, GetColorByIndex(Quardef, IndexOf(3))},
                           {TQLBT_FillType::FTQL_Brush, 0xFFFFFF}};
    // If sign 3 were white, the two cases would expect the same and a mix-up would pass unnoticed.
    ASSERT_NE(cases[0].Back, TColor(0xFFFFFF));
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        // Starts with user colours, so that the click on the standard button is a real change.
        auto sign = FillSign(c.Kind, true);
        sign->SignDefs()->MainSign(1)->SetIndex(3);
        sign->Colors()->SetBackColor(0x102030);
        sign->Colors()->SetSignColor(0x405060);
        auto* page = Host->Open<TQFRM_SignColors>(sign->Colors());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->BackColBox->isEnabled());
        EXPECT_EQ(page->EdWidth->isEnabled(), c.Kind == TQLBT_FillType::FTQL_Vector);
        page->RBDefault->click();
        EXPECT_FALSE(sign->Colors()->UserDefined());
        EXPECT_EQ(TColor(sign->Colors()->BackColor()), c.Back);
        EXPECT_EQ(sign->Colors()->SignColor(), 0u);
        // The page must show the new colour too, not just store it.
        EXPECT_EQ(page->BackColBox->GDIColor(), c.Back);
        EXPECT_FALSE(page->BackColBox->isEnabled());
        EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(201)});
        // "User-defined" changes only the flag and posts nothing
        page->RBUser->click();
        EXPECT_TRUE(sign->Colors()->UserDefined());
        // Going back to user colours does not restore 0x102030: the standard colour stays as the
        // starting point for the user.
        EXPECT_EQ(TColor(sign->Colors()->BackColor()), c.Back);
        EXPECT_TRUE(page->SignColBox->isEnabled());
        EXPECT_EQ(Host->Posted(), TPageMessages{});
        delete page;
    }

    auto sign = FillSign(TQLBT_FillType::FTQL_Vector);
    auto* page = Host->Open<TQFRM_SignColors>(sign->Colors());
    ASSERT_NE(page, nullptr);
    // The width is limited to 1 to 50 and then stored minus one: 70 becomes 50 and is stored as
    // 49, and 0 becomes 1 and is stored as 0.
    for (auto [typed, stored] : {std::pair{"50", 49}, std::pair{"70", 49}, std::pair{"1", 0}, std::pair{"0", 0}}) {
        page->EdWidth->setText(QLatin1String(typed));
        EXPECT_EQ(sign->Colors()->PenWidth(), stored) << typed;
    }
    // Each entry posts, also 70 and 0, which store the value that is there already. The line width
    // has a code of its own, 293 instead of 201.
    EXPECT_EQ(Host->Posted(), TPageMessages(4, TPageHost::Change(293)));
    delete page;
}

TEST_F(LegendSignPagesTest, TheVectorSignPageRecoloursANewSignAndANewLibraryStartsAtSignZero) {
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    TQClass_GraphicSign& sign = *symbol->SignOutLine()->Sign();
    // The sign is prepared in full before the page opens, because the page reads the library, the
    // sign and the colour setting from it.
    sign.SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign.SignDefs()->SetSignTab(Quardef);
    sign.SignDefs()->MainSign(1)->SetIndex(3);
    sign.Colors()->SetUserDefined(false);
    auto* page = Host->Open<TQFRM_SimpleVectorSign>(&sign);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TheSignBox->SgnIndex(), IndexOf(3));
    EXPECT_FALSE(page->BackColBox->isEnabled());
    page->TheSignBox->SetSgnIndex(IndexOf(6));
    emit page->TheSignBox->SgnChange();
    EXPECT_EQ(sign.SignDefs()->MainSign(1)->Index(), 6);
    // Only the background comes from the library here; the strokes are black whatever the sign.
    EXPECT_EQ(TColor(sign.Colors()->BackColor()), GetColorByIndex(Quardef, IndexOf(6)));
    EXPECT_EQ(sign.Colors()->SignColor(), 0u);
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(201)});

    // the preview holds the background and the foreground colour of the sign
    page->resize(320, page->height());
    // Shown so that the preview gets its final size before it is grabbed.
    page->show();
    QCoreApplication::processEvents();
    const QImage preview = page->MonBox->grab().toImage();
    // Gathers each colour of the picture once, with the alpha byte masked off so that just red,
    // green and blue are compared.
    std::set<QRgb> colours;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) colours.insert(preview.pixel(x, y) & 0xFFFFFF);
    // The stored colour is converted to Qt's form first and masked in the same way as the pixels.
    EXPECT_TRUE(colours.contains(TColorToQColor(TColor(sign.Colors()->BackColor())).rgb() & 0xFFFFFF));
    EXPECT_TRUE(colours.contains(0u)) << "black strokes";
    page->hide();

    // SECOND is a copy of QUARDEF, so sign 6 exists there too. The return to sign 0 therefore
    // comes from the change of library, not from a sign that could not be found.
    page->CBSignTabs->setCurrentText(QStringLiteral("SECOND"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sign.SignDefs()->SignTab(), QStringLiteral("SECOND"));
    EXPECT_EQ(sign.SignDefs()->MainSign(1)->Index(), 0);
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

TEST_F(LegendSignPagesTest, ARangeWithTwoEqualBoundsIsRefused) {
    auto range = CreateRoot<TQClass_RangeLegendItem>();
    // The bounds start at 10 and 12, which is a valid range, and the two states show that each
    // group of buttons reads its own bound.
    range->SetMinState(TRangeLegendItemComp::trltc_Equal);
    range->SetMinValue(10);
    range->SetMaxState(TRangeLegendItemComp::trltc_notEqual);
    range->SetMaxValue(12);
    auto* page = Host->Open<TQFRM_RangeLegendItem>(range.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBMinE->isChecked());
    EXPECT_TRUE(page->RBMaxNe->isChecked());
    // Works out the positions without showing the page.
    page->layout()->activate();
    EXPECT_EQ(page->SubFrameSign->y(), page->PNMax->y() + page->PNMax->height() + 2);
    EXPECT_EQ(page->SubFrameSign->GetPropertyClassObject(), range->Sign());
    EXPECT_TRUE(page->FrameIsValid(true));
    // Both bounds are now 10. The value is stored at once all the same; the refusal comes only
    // when the page is asked whether it is valid.
    page->EDMaxValue->setText(QStringLiteral("10"));
    EXPECT_EQ(range->MaxValue(), 10);
    QString shown;
    Host->AnswerNextDialog([&](QDialog& D) {
        // Title and text are joined with the title first, so one string serves the check of the
        // message and of the caption.
        shown = D.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(D);
        return 1;
    });
    EXPECT_FALSE(page->FrameIsValid(true));
    EXPECT_TRUE(shown.contains(GetText(2281))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(GetText(2787))) << shown.toStdString();
    // no upper bound: the value is disabled and the range valid again
    page->RBMaxNo->click();
    EXPECT_EQ(range->MaxState(), TRangeLegendItemComp::trltc_no);
    EXPECT_FALSE(page->EDMaxValue->isEnabled());
    // No answer is queued for this call, because a valid range must not open a dialog. The stored
    // 10 no longer counts once the upper bound is switched off.
    EXPECT_TRUE(page->FrameIsValid(true));
    EXPECT_EQ(Host->Posted(), TPageMessages{}) << "the range posts nothing";
    delete page;
}

TEST_F(LegendSignPagesTest, TheSymbolsAngleFollowsItsLibraryAndANewLibraryStartsAtSymbolOne) {
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    TQClass_SingleSymbol& single = *symbol->SymbolDefs();
    // Library and symbol are set before opening, since the page decides from the library whether
    // the angle can be edited.
    single.SetSymbTab(Quardef);
    single.SetIndex(4);
    auto* page = Host->Open<TQFRM_SingleSymbol>(&single);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->EdAngle->isEnabled());
    page->TBAngle->setValue(90);
    EXPECT_EQ(single.SymbolAngle(), 900);
    // Slider and field follow each other: here the slider moves the field, below the field moves
    // the slider.
    EXPECT_EQ(page->EdAngle->text(), QStringLiteral("90"));
    page->EdAngle->setText(QStringLiteral("45"));
    EXPECT_EQ(single.SymbolAngle(), 450);
    EXPECT_EQ(page->TBAngle->value(), 45);
    page->EdAngle->setText(QStringLiteral("400"));
    EXPECT_EQ(single.SymbolAngle(), 3600) << "limited to 360";
    // The slider shows the limited 360, which is the stored value, not the typed 400.
    EXPECT_EQ(page->TBAngle->value(), 360);
    // Three changes and three messages: the control that merely follows must not store and post
    // again.
    EXPECT_EQ(Host->Posted(), TPageMessages(3, TPageHost::Change(201)));

    page->CBSymbTabs->setCurrentText(QStringLiteral("$Groundwater"));
    EXPECT_EQ(single.SymbTab(), QStringLiteral("$Groundwater"));
    // The old symbol 4 is dropped, since its number would mean another symbol in the new library.
    EXPECT_EQ(single.Index(), 1);
    EXPECT_FALSE(page->EdAngle->isEnabled());
    EXPECT_FALSE(page->TBAngle->isEnabled());
    // A change of library posts 209 alone, without the 201 used for the angle.
    EXPECT_EQ(Host->Posted(), TPageMessages{TPageHost::Change(209)});
    delete page;
}

// Leaving "$Consistency" gives the graphic symbol its fill and outline node again; the symbol keeps its node selected.
TEST_F(LegendSignPagesTest, ASymbolLeavingTheConsistenciesRebuildsTheNodesAndStaysSelected) {
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    TQClass_SingleSymbol& single = *symbol->SymbolDefs();
    // The library is set before the tree is built, so the tree starts without the node for fill
    // and outline.
    single.SetSymbTab(QStringLiteral("$Consistency"));
    single.SetIndex(2);
    TTreeHost tree(symbol.get());
    EXPECT_EQ(TTreeHost::NodeOf(symbol->SignOutLine()), nullptr);
    auto* page = tree.Select<TQFRM_SingleSymbol>(&single);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->EdAngle->isEnabled());
    page->CBSymbTabs->setCurrentText(Quardef);
    // Lets the events queued by the change run before the nodes are looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(single.SymbTab(), Quardef);
    EXPECT_EQ(single.Index(), 1);
    EXPECT_NE(TTreeHost::NodeOf(symbol->SignOutLine()), nullptr);
    // The selection must survive the new nodes, or the user would lose the page in the middle of
    // an edit.
    EXPECT_EQ(tree.Current(), &single);
    // The page is fetched again instead of using the old pointer, since the nodes were rebuilt in
    // between.
    auto* shown = tree.Select<TQFRM_SingleSymbol>(&single);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->EdAngle->isEnabled());
}

TEST_F(LegendSignPagesTest, TheNodeCaptionOfARangeFollowsEachBound) {
    auto items = CreateRoot<TQClass_RangeLegendItems>();
    auto* item = items->AddClassToCollection<TQClass_RangeLegendItem>();
    ASSERT_NE(item, nullptr);
    TTreeHost tree(items.get());
    auto* page = tree.Select<TQFRM_RangeLegendItem>(item);
    ASSERT_NE(page, nullptr);
    // Looks the node up at each call, so the text compared is the one the tree holds at that
    // moment.
    const auto caption = [item] { return TTreeHost::NodeOf(item)->Texts(0); };
    page->EDMinValue->setText(QStringLiteral("7"));
    EXPECT_TRUE(caption().contains(QLatin1String("7"))) << caption().toStdString();
    // The bound's kind is chosen before its value is typed, and the caption then holds both, as
    // "<= 12".
    page->RBMaxE->click();
    page->EDMaxValue->setText(QStringLiteral("12"));
    EXPECT_TRUE(caption().contains(QLatin1String("<= 12"))) << caption().toStdString();
    page->RBMinNo->click();
    // The 7 can be searched for alone because the upper bound that remains, 12, does not contain
    // that digit.
    EXPECT_FALSE(caption().contains(QLatin1String("7"))) << caption().toStdString();
    EXPECT_EQ(caption(), item->GetUserClassName());
}

TEST_F(LegendSignPagesTest, TheSymbolLogSourceListsAMissingDataSourceAndShowsTheObjectNumberOutsideAFrame) {
    // The fixture is declared before the layout that is built on it, so it is destroyed after it.
    TB1Fixture fixture;
    TSymbolLogLayout layout(fixture);
    TQClass_SymbolLogDataSource& source = *layout.Column->SymbolLogParams()->SymbolLogDataSource();
    // The settings are made before opening: a source that does not exist, a group code without an
    // entry and an object number to display.
    source.SetDataSource(QStringLiteral("NOSUCH"));
    source.SetGroupCode(17);
    source.SetMFrameObjIndex(3);
    auto* page = Host->Open<TQFRM_SymbolLogDataSource>(&source);
    ASSERT_NE(page, nullptr);
    const QStringList sources = Items(page->CBSources);
    ASSERT_GE(sources.size(), 2);
    // The list begins with the automatic entry in round brackets. The missing source is added at
    // the end in square brackets, so the stored name stays visible and is not silently replaced.
    EXPECT_EQ(sources.first(), QLatin1Char('(') + GetText(1038) + QLatin1Char(')'));
    EXPECT_EQ(sources.last(), QStringLiteral("[NOSUCH]"));
    EXPECT_EQ(page->CBSources->currentText(), QStringLiteral("[NOSUCH]"));
    EXPECT_EQ(page->LBSelTab->text(), QStringLiteral("[NOSUCH]"));
    // The list has entries for certain codes only, such as 16 at position 0 and 20 at position 3.
    // For 17 nothing is selected instead of a neighbouring entry.
    EXPECT_EQ(page->CBGroups->currentIndex(), -1) << "17 has no item";
    EXPECT_EQ(page->EDIndex->text(), QStringLiteral("3"));
    // The stored number is displayed but locked, because the column does not stand in a multiple
    // frame.
    EXPECT_FALSE(page->EDIndex->isEnabled());
    EXPECT_FALSE(page->GBMultiFrame->isEnabled());

    // the automatic entry stores no source
    page->CBSources->setCurrentIndex(0);
    // The entry's text is only for display; an empty name is what stands for the automatic choice.
    EXPECT_TRUE(source.DataSource().isEmpty());
    page->CBSub->click();
    EXPECT_TRUE(source.UseComponentData());
    // One message for the source and one for the check box; opening the page with the missing
    // source posted none.
    EXPECT_EQ(Host->Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

} // namespace
} // namespace quarvo::test
