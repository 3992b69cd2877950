// The cells of a report and their designs: the first design whose condition holds styles the cell, result
// conditions read the cell text by its format, confidence designs stay out of the walk, failing conditions count
// as false; the document link of a cell, the rotations of a bar code and the legend text of a series.

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/QuarvoTest.h"
#include "support/FakeGraphicDocument.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

// Checks how a report column styles and links its cells, using one record whose NAME is text and
// whose DEPTH is a number. The design tests add designs to the shared column, run the calculation
// on a new cell and read the font name to see which design won. The link tests hang a column of
// their own under a fake document, because the portal setting that decides about links comes from
// there. The remaining tests cover cell flags, bar code rotation and legend texts.
class ReportCellsTest : public QuarvoTest {
protected:
    // The order of the AddField calls fixes the indexes that SetValue uses below and in the tests:
    // 0 is NAME, 1 is DEPTH. The record starts as B1 and 4.5, and the tests' conditions are chosen
    // around these values.
    void SetUp() override {
        QuarvoTest::SetUp();
        TQClass_FieldDefs& defs = *Table->TableStructure()->GetFieldDefs();
        defs.AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        defs.AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2);
        Record = Table->AppendRecord();
        Record->SetValue(0, QStringLiteral("B1"));
        Record->SetValue(1, QStringLiteral("4.5"));
    }

    // A design of the column whose font carries the name, so that the applied one can be told.
    TQClass_QReportCellDesign* AddDesign(Tcdtype AType, const QString& ACondition, const QString& AFontName) {
        // Designs are tried in the order in which they were added, so the order of the AddDesign
        // calls in a test is part of what it checks.
        auto* design = Column->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>();
        design->SetCellConditionType(AType);
        design->SetCondition(ACondition);
        design->Font()->SetFontName(AFontName);
        return design;
    }

    // The font name of the design applied to a cell of that text; empty when none was.
    QString StyledBy(const QString& ACellText) {
        auto cell = CreateRoot<TQClass_QReportCell>();
        cell->SetCellText(ACellText);
        // Set to true beforehand so that the check after the calculation proves the flag is reset,
        // not merely left at its initial value.
        cell->HasTrueLink = true;
        Column->CalculateCellDesignAndURL(*cell, nullptr, Record, Table->TableStructure(), false);
        EXPECT_FALSE(cell->HasTrueLink);
        return cell->CellDesign() ? cell->CellDesign()->Font()->FontName() : QString();
    }

    std::unique_ptr<TQClass_Table> Table = CreateRoot<TQClass_Table>();
    // Points to the record that SetUp appends to Table; tests change its values between
    // calculations to make other conditions hold.
    TQClass_Record* Record = nullptr;
    std::unique_ptr<TQClass_ReportCol> Column = CreateRoot<TQClass_ReportCol>();
};

TEST_F(ReportCellsTest, TheFirstMatchingDesignWins) {
    EXPECT_EQ(StyledBy(QStringLiteral("x")), "");
    // With B1 and 4.5 the walk passes four designs before it stops: an empty condition does not
    // count as a match, the confidence design is skipped although 4.5 > 1, the incomplete
    // condition is false, and 4.5 > 10 is false. "Second" would hold too, but "First" comes before
    // it.
    AddDesign(Tcdtype::tcd_recordcondition, QString(), QStringLiteral("Empty"));
    AddDesign(Tcdtype::tcd_ConfidenceCondition, QStringLiteral("$DEPTH$ > 1"), QStringLiteral("Confidence"));
    AddDesign(Tcdtype::tcd_recordcondition, QStringLiteral("$DEPTH$ >"), QStringLiteral("Broken"));
    AddDesign(Tcdtype::tcd_recordcondition, QStringLiteral("$DEPTH$ > 10"), QStringLiteral("Deep"));
    AddDesign(Tcdtype::tcd_recordcondition, QStringLiteral("$NAME$ = 'B1'"), QStringLiteral("First"));
    AddDesign(Tcdtype::tcd_recordcondition, QStringLiteral("$DEPTH$ > 1"), QStringLiteral("Second"));
    EXPECT_EQ(StyledBy(QStringLiteral("x")), "First");
    // Now "First" fails, and the walk goes on to "Second", since 4.5 > 1 still holds.
    Record->SetValue(0, QStringLiteral("B2"));
    EXPECT_EQ(StyledBy(QStringLiteral("x")), "Second");
    Record->SetValue(1, QStringLiteral("0.5"));
    EXPECT_EQ(StyledBy(QStringLiteral("x")), "");

    // the confidence design is applied only on request, whatever its condition
    auto cell = CreateRoot<TQClass_QReportCell>();
    // DEPTH is 0.5 by now, so the condition $DEPTH$ > 1 would be false if it were evaluated here.
    Column->CalculateCellConfidence(*cell);
    ASSERT_NE(cell->CellDesign(), nullptr);
    EXPECT_EQ(cell->CellDesign()->Font()->FontName(), "Confidence");
}

TEST_F(ReportCellsTest, ResultConditionsReadTheCellTextByItsFormat) {
    auto* design = AddDesign(Tcdtype::tcd_resultcondition, QStringLiteral("$%CELLTEXT$ > 3.4"), QStringLiteral("Big"));
    // The format is what a new design starts with; the comparisons below rest on it being read as
    // a number, hence the ASSERT.
    ASSERT_EQ(design->CellTextFormat(), 2);
    EXPECT_EQ(design->CellFieldType(), TQuarvoFieldType::quarft_Double);
    // The decimal comma is normalized before comparing: "3,5" becomes 3.5, which is above 3.4,
    // while "3,3" becomes 3.3 and fails. The record's DEPTH of 4.5 would pass both times, so the
    // second case also shows that the cell text is what counts.
    EXPECT_EQ(StyledBy(QStringLiteral("3,5")), "Big");
    EXPECT_EQ(StyledBy(QStringLiteral("3,3")), "");

    struct Case {
        QString Text;
        TQuarvoFieldType Type;
        QString Normalized;
    };
    // Days and months are padded to two digits. Text that is no date comes back unchanged instead
    // of empty, and a text field keeps its comma.
    for (const Case& c : {Case{"3,5", TQuarvoFieldType::quarft_Double, "3.5"},
                          Case{"1.2.2020", TQuarvoFieldType::quarft_Date, "01.02.2020"},
                          Case{"1.2.2020 10:30", TQuarvoFieldType::quarft_TimeStamp, "01.02.2020 10:30"},
                          Case{"soon", TQuarvoFieldType::quarft_Date, "soon"},
                          Case{"3,5", TQuarvoFieldType::quarft_Text, "3,5"}})
        EXPECT_EQ(NormalizeValueByFieldType(c.Text, c.Type), c.Normalized) << c.Text;
    // The format is cast to int in the message because a quint8 would be printed as a character.
    for (const auto& [format, type] : {std::pair{quint8(2), TQuarvoFieldType::quarft_Double},
                                       std::pair{quint8(4), TQuarvoFieldType::quarft_Date},
                                       std::pair{quint8(8), TQuarvoFieldType::quarft_TimeStamp},
                                       std::pair{quint8(0), TQuarvoFieldType::quarft_Text}})
        EXPECT_EQ(CellFormatFieldType(format), type) << int(format);
}

TEST_F(ReportCellsTest, DesignsNamesOutlineAndFieldNames) {
    auto* named = AddDesign(Tcdtype::tcd_recordcondition, QStringLiteral("$NAME$ = 'B1' AND $DEPTH$ > 1"), "A");
    auto* result = AddDesign(Tcdtype::tcd_resultcondition, QStringLiteral("$%CELLTEXT$ > 2"), "B");
    // The names below begin with the sort number, so the numbers must be assigned first.
    Column->CellDesigns()->SetSortIDsByOrder();
    // Without a name of its own a design is called by its condition, cut after 15 characters; once
    // a name is set, it replaces the condition.
    EXPECT_EQ(named->GetUserClassName(), "1.) $NAME$ = 'B1' A...");
    result->SetCellDesignName(QStringLiteral("High"));
    EXPECT_EQ(result->GetUserClassName(), "2.) High");
    EXPECT_EQ(named->BackGround()->OutLine()->Style(), 0) << "a new design draws no outline";
    TStringList fields;
    Column->CellDesigns()->AddQueryFieldNames(fields);
    // The placeholder %CELLTEXT of the result condition is filled from the cell, so it must not
    // turn up among the fields to query.
    EXPECT_EQ(fields.CommaText(), "NAME,DEPTH");
    TStringList tree;
    named->BuildCellTextParameters(tree);
    EXPECT_EQ(tree.Strings(0), "CALCPARS=" + GetText(3308));
    // The leading tab makes the entry a child of the CALCPARS line in the tree.
    EXPECT_EQ(tree.Strings(1), "\t%CELLTEXT=" + GetText(3439));
}

TEST_F(ReportCellsTest, CellsGetTheirDesignAndLinkOnlyOnDemand) {
    auto cell = CreateRoot<TQClass_QReportCell>();
    cell->SetCellText(QStringLiteral("x"));
    auto back = Reloaded(*cell);
    EXPECT_EQ(back->CellDesign(), nullptr);
    EXPECT_EQ(back->QLLinkParams(), nullptr);
    // The first call creates the design, and the next one must return the same object rather than
    // a second one.
    ASSERT_NE(back->CellDesignNeeded(), nullptr);
    EXPECT_EQ(back->CellDesignNeeded(), back->CellDesign());
    EXPECT_EQ(back->CellDesign()->CellWide(), 0);
    // The cell has no link parameters at this point, so this covers removal with nothing to
    // remove.
    back->RemoveQLLinkParams();

    back->LaborCellFlag = 6;
    EXPECT_TRUE(back->IsDynCaption());
    EXPECT_FALSE(back->IsRepeatDynCaption());
    back->RepeatDynCaption = true;
    EXPECT_TRUE(back->IsRepeatDynCaption());
    // RepeatDynCaption is still true here, which shows that it does not make a cell a dynamic
    // caption by itself.
    back->LaborCellFlag = 4;
    EXPECT_FALSE(back->IsDynCaption());

    struct Case {
        QString Text;
        QString Project;
    };
    // The project is the part before the slash, or the whole text if there is none. The word
    // "database" stands for DBDEF in either spelling, and the object keeps the full text as
    // written.
    for (const Case& c : {Case{"database", "DBDEF"}, Case{"DataBase", "DBDEF"}, Case{"PRJ001/OBJ7", "PRJ001"},
                          Case{"AB", "AB"}}) {
        back->SetCellText(c.Text);
        QString project, object;
        back->GetDocumentLink(project, object);
        EXPECT_EQ(project, c.Project) << c.Text;
        EXPECT_EQ(object, c.Text);
    }
}

// Under a document with the portal enabled, the first condition link that holds gives the cell its link in the
// link's colour; a link that builds nothing leaves the cell without link parameters; without the portal no link
// is asked at all. The links' fields join the query only with the portal.
TEST_F(ReportCellsTest, TheFirstHoldingConditionLinkGivesTheCellItsLink) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    // The column has to sit under the document to reach its portal setting; the fixture's own
    // column has no document above it.
    auto* column = AddTestChild<TQClass_ReportCol>(document.get());
    TQClass_QLConditionLinks& links = *column->ConditionLinks();
    TQClass_QLConditionLink* other = links.AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$NAME$ = 'B2'"));
    other->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToURL);
    other->QLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/b2"));
    TQClass_QLConditionLink* named = links.AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$NAME$ = 'B1'"));
    named->SetFontColor(0x0000FF);
    named->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToURL);
    named->QLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/$NAME$"));
    // This link has no condition and so holds for every record; it must come last, or it would
    // hide the links after it.
    TQClass_QLConditionLink* always = links.AddConditionLink(Tcltype::tcl_withoutcondition, QString());
    always->SetFontColor(0x00FF00);
    always->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage); // no layout name: builds nothing

    // Holds copies of the values, because the cell is gone when the lambda returns.
    struct Result {
        bool HasLink;
        TColor Color;
        QString URL; // "none" without link parameters
    };
    const auto calculate = [&] {
        auto cell = CreateRoot<TQClass_QReportCell>();
        cell->SetCellText(QStringLiteral("4.5"));
        // Flag and colour start with leftover values, so a result of false and 0 means that the
        // calculation cleared them.
        cell->HasTrueLink = true;
        cell->TrueLinkColor = 0x123456;
        column->CalculateCellDesignAndURL(*cell, nullptr, Record, Table->TableStructure(), false);
        const auto* params = dynamic_cast<const TQClass_QLLinkParams*>(cell->QLLinkParams());
        return Result{cell->HasTrueLink, cell->TrueLinkColor, params ? params->URLParams() : QStringLiteral("none")};
    };

    Result r = calculate();
    EXPECT_FALSE(r.HasLink) << "no portal";
    EXPECT_EQ(r.Color, 0);
    EXPECT_EQ(r.URL, "none");
    EXPECT_EQ(document->Calls.count(QStringLiteral("GetPortalEnabled")), 1);

    document->PortalEnabled = true;
    r = calculate();
    EXPECT_TRUE(r.HasLink);
    EXPECT_EQ(r.Color, 0x0000FF);
    EXPECT_EQ(r.URL, "https://example.org/B1") << "expanded with the record";

    // the first link that holds builds nothing: no link, and the link parameters are gone again
    Record->SetValue(0, QStringLiteral("B3"));
    // B3 fits neither NAME condition, so the walk reaches the unconditional link. As that builds
    // nothing, its colour 0x00FF00 is not taken over either.
    r = calculate();
    EXPECT_FALSE(r.HasLink);
    EXPECT_EQ(r.Color, 0);
    EXPECT_EQ(r.URL, "none");
}

TEST_F(ReportCellsTest, TheConditionLinksNameTheirFieldsOnlyWithThePortal) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    auto* cols = AddTestChild<TQClass_ReportCols>(document.get());
    TQClass_ReportCol* column = cols->Column(0); // "$DEPTH$"
    TQClass_QLConditionLink* link =
        column->ConditionLinks()->AddConditionLink(Tcltype::tcl_recordcondition, QStringLiteral("$NAME$ = 'B1'"));
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GoToURL);
    // The colon form $WAS:PH$ appears in the query list as WAS.PH.
    link->QLLink()->LinkGoToURL()->SetURLMacro(QStringLiteral("https://example.org/$WAS:PH$"));
    TStringList fields;
    cols->AddQueryFieldNames(fields);
    EXPECT_EQ(fields.CommaText(), "DEPTH");
    document->PortalEnabled = true;
    fields.Clear();
    cols->AddQueryFieldNames(fields);
    // The column's own field comes first, then the field of the link's condition, then the one in
    // its URL.
    EXPECT_EQ(fields.CommaText(), "DEPTH,NAME,WAS.PH");
}

TEST_F(ReportCellsTest, BarCodeRotationsAndDrawing) {
    auto options = CreateRoot<TQClass_PictureBarCodeOptions>();
    struct Case {
        qint16 Angle;
        TBarCodeRotation Rotation;
    };
    using enum TBarCodeRotation;
    // Angles are in tenths of a degree and are rounded down to the quarter turn: 899 is still ra0,
    // 900 is raPlus90. A full turn of 3600 does not wrap to ra0 but stays raMinus90.
    for (const Case& c : {Case{0, ra0}, Case{899, ra0}, Case{900, raPlus90}, Case{1799, raPlus90}, Case{1800, ra180},
                          Case{2699, ra180}, Case{2700, raMinus90}, Case{3600, raMinus90}}) {
        options->SetRotationAngle(c.Angle);
        EXPECT_EQ(options->CXRotationAngle(), c.Rotation) << c.Angle;
    }
    for (const auto& [rotation, stored] : {std::pair{raMinus90, 2700}, std::pair{raPlus90, 900},
                                           std::pair{ra180, 1800}, std::pair{ra0, 0}}) {
        // Setting a rotation stores the lowest angle of its range, so raMinus90 is kept as 2700
        // and not as a negative value.
        options->SetCXRotationAngle(rotation);
        EXPECT_EQ(options->RotationAngle(), stored);
    }

    // an upright code has vertical bars: a row through the middle changes colour often, a column does not
    const auto draw = [&](TBarCodeRotation ARotation) {
        options->SetCXRotationAngle(ARotation);
        QImage image(300, 300, QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the fill, leftover memory could be counted as
        // colour changes.
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_EQ(options->Draw(&painter, TRect{0, 0, 300, 300}, QStringLiteral("5901234123457")), 0);
        return image;
    };
    const auto changes = [](const QImage& AImage, bool ARow) {
        int count = 0;
        // Starts at 1 because each pixel is compared with the one before it, along row 100 or down
        // column 150.
        for (int i = 1; i < 300; ++i) {
            const QPoint a = ARow ? QPoint(i - 1, 100) : QPoint(100 + 50, i - 1);
            const QPoint b = ARow ? QPoint(i, 100) : QPoint(100 + 50, i);
            if (AImage.pixel(a) != AImage.pixel(b)) ++count;
        }
        return count;
    };
    const QImage upright = draw(ra0);
    const QImage turned = draw(raPlus90);
    EXPECT_GT(changes(upright, true), 20);
    EXPECT_GT(changes(turned, false), 20);
    EXPECT_LT(changes(turned, true), changes(upright, true));
}

TEST_F(ReportCellsTest, LegendMacroTranslationsAndName) {
    auto macro = CreateRoot<TQClass_LegendMacro>();
    macro->SetMacro(QStringLiteral("$NAME$ at $DEPTH$ m below"));
    macro->SortID = 2;
    // The name is the sort number and the first 15 characters of the macro.
    EXPECT_EQ(macro->GetUserClassName(), "2: $NAME$ at $DEPT...");
    CurrentUILanguage = TResourceLanguage::gstr_german;
    // No German text has been set yet, so the text entered first is returned.
    EXPECT_EQ(macro->Macro(), "$NAME$ at $DEPTH$ m below");
    // Changes only the German text; the English one must still be there after switching back.
    macro->SetMacro(QStringLiteral("$NAME$ in $DEPTH$ m"));
    EXPECT_EQ(macro->Macro(), "$NAME$ in $DEPTH$ m");
    CurrentUILanguage = TResourceLanguage::gstr_english;
    EXPECT_EQ(macro->Macro(), "$NAME$ at $DEPTH$ m below");
    for (quint16 number : {371, 396, 402, 352, 487, 1043})
        EXPECT_NE(GetQuarvoClass(number), nullptr) << number;
}

} // namespace
} // namespace quarvo::test
