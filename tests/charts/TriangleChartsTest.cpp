// The ternary, XY and Durov 2020 chart definitions: when they are defined, which data types and data sequences
// they load, the point of a record in each Durov triangle against the barycentric point of its corners, the
// failing formula, the record without shares, and their stored form read by the independent reader.
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "platform/StringList.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <random>

namespace quarvo::test {
namespace {

// The formula belongs to the axis's chart parameter, so both the XY chart tests and the XY parts
// of the Durov chart set it through this one path.
void SetAxisFormula(TQClass_QDChartAxis* AAxis, const QString& AFormula) {
    AAxis->ChartParameter()->SetFormula(AFormula);
}

class TriangleChartsTest : public QuarvoTest {};

// The right corner first holds only a blank and a tab, which counts as empty although the string
// has a length. A single blank corner is enough to leave the triangle undefined.
TEST_F(TriangleChartsTest, ATriangleIsDefinedWhenEveryCornerHoldsMoreThanBlanks) {
    auto triangle = CreateRoot<TQClass_QDChartTriangle>();
    triangle->LeftEdge()->SetFormula(QStringLiteral("$WAS:CA$"));
    triangle->UpperEdge()->SetFormula(QStringLiteral("$CHM:MG$"));
    triangle->RightEdge()->SetFormula(QStringLiteral("  \t"));
    EXPECT_FALSE(triangle->EdgesDefined());
    triangle->RightEdge()->SetFormula(QStringLiteral("$GEO:NA$"));
    EXPECT_TRUE(triangle->EdgesDefined());
    TStringList types;
    // A leftover entry is put in first, so a call that appended to the list instead of replacing
    // it would fail the comparison below.
    types.Add(QStringLiteral("OLD"));
    triangle->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"WAS", "GEO", "CHM"})); // cleared; left, right, upper
}

// The Y formula is needed in every case, while the X formula may be blank once the records build
// the categories. The last step clears Y with that flag still on, which shows that the flag
// excuses X alone.
TEST_F(TriangleChartsTest, AnXYChartNeedsBothFormulasUnlessItsRecordsBuildTheCategories) {
    auto xy = CreateRoot<TQClass_QDChartXY>();
    SetAxisFormula(xy->YAxis(), QStringLiteral("$WAS:CL$"));
    SetAxisFormula(xy->XAxis(), QStringLiteral(" "));
    EXPECT_FALSE(xy->AxisDefined());
    xy->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
    EXPECT_TRUE(xy->AxisDefined());
    SetAxisFormula(xy->YAxis(), QString());
    EXPECT_FALSE(xy->AxisDefined());

    struct TCase {
        const char* X;
        const char* Y;
        bool DataSequences;
        bool Dynamic;
    };
    // A chart uses a special source only when both axes refer to it: X on $>DS:T$ with Y on
    // $WAS:CL$ gives false, and X on $>DS:T$ with Y on 2*$>DS:P$ gives true. The factor 2 shows
    // that the reference may sit inside a longer expression. The $>DYM: rows repeat the rule for
    // dynamic measurements.
    const TCase cases[] = {
        {"$>DS:T$", "$WAS:CL$", false, false},
        {"$>DS:T$", "2*$>DS:P$", true, false},
        {"$>DYM:Level$", "$WAS:CL$", false, false},
        {"$>DYM:Level$", "$>DYM:Flow$", false, true},
    };
    for (const TCase& c : cases) {
        SetAxisFormula(xy->XAxis(), QLatin1String(c.X));
        SetAxisFormula(xy->YAxis(), QLatin1String(c.Y));
        EXPECT_EQ(xy->UseDataSequenceData(), c.DataSequences) << c.X << " " << c.Y;
        EXPECT_EQ(xy->UseDynamicMeasurementData(), c.Dynamic) << c.X << " " << c.Y;
    }
    SetAxisFormula(xy->XAxis(), QStringLiteral("$>DS:T$"));
    // T occurs on both axes but is listed once, and it comes before P because the X formula is
    // read first.
    SetAxisFormula(xy->YAxis(), QStringLiteral("$>DS:P$+$>DS:T$"));
    TStringList names;
    xy->GetDataSequenceNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"T", "P"}));
}

// Both triangles read the same input record and write to the same result record, so a test can
// check that their points do not disturb each other. Record is a plain pointer to the row appended
// to Input, and the fixture never deletes it. Result starts out without values and keeps what
// earlier calls to Add wrote.
class DurovChartTest : public QuarvoTest {
protected:
    DurovChartTest() {
        TQClass_FieldDefs* defs = Input->TableStructure()->GetFieldDefs();
        // The order of the names fixes the field indices 0, 1 and 2 that SetShares writes to, and
        // the names are those the formulas below refer to. Changing the order here would give the
        // shares to the wrong corners.
        for (const char* name : {"R", "B", "T"}) defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name));
        for (TQClass_QDChartTriangleDurov* triangle : {Left(), Top()}) {
            triangle->QDChartParameterRight()->SetFormula(QStringLiteral("$R$"));
            triangle->QDChartParameterBottom()->SetFormula(QStringLiteral("$B$"));
            triangle->QDChartParameterTop()->SetFormula(QStringLiteral("$T$"));
        }
        Record = Input->AppendRecord();
    }
    TQClass_QDChartTriangleDurov* Left() const { return Chart->QDChartTriangleDurovLeft(); }
    TQClass_QDChartTriangleDurov* Top() const { return Chart->QDChartTriangleDurovTop(); }
    const TQClass_FieldDefs* Defs() const { return Input->TableStructure()->GetFieldDefs(); }
    void SetShares(double AR, double AB, double AT) {
        Record->SetValueReal(0, AR);
        Record->SetValueReal(1, AB);
        Record->SetValueReal(2, AT);
    }
    // Returns the error text, which is empty on success and also when there is no point to draw.
    // The last argument tells the call which triangle it serves, and it is true only for the top
    // one.
    QString Add(TQClass_QDChartTriangleDurov* ATriangle) {
        return ATriangle->AddToResultRecord(*Record, *Result, Defs(), ATriangle == Top());
    }

    std::unique_ptr<TQClass_QDChartDurovN> Chart = CreateRoot<TQClass_QDChartDurovN>();
    std::unique_ptr<TQClass_Table> Input = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_Record> Result = CreateRoot<TQClass_Record>();
    TQClass_Record* Record = nullptr;
};

struct TPoint2 {
    double X, Y;
};

TEST_F(DurovChartTest, ARecordLandsOnTheBarycentricPointOfEachTriangle) {
    // The height of an equilateral triangle with side 1, about 0.866.
    const double h = std::sqrt(3.0) / 2;
    // the corners of R, B and T in each triangle, without and with the reversal
    struct TCorners {
        bool TopTriangle;
        bool Revert;
        TPoint2 R, B, T;
    };
    // The top triangle stands on the line y = 1 and the left one lies against x = 0, and they
    // share the corner (0, 1). The reversal keeps the three corner points and moves the shares
    // round them: in the top triangle R takes the corner T had, while in the left one R takes the
    // corner B had.
    const TCorners corners[] = {
        {true, false, {1, 1}, {0.5, 1 + h}, {0, 1}},
        {true, true, {0, 1}, {1, 1}, {0.5, 1 + h}},
        {false, false, {0, 1}, {0, 0}, {-h, 0.5}},
        {false, true, {0, 0}, {-h, 0.5}, {0, 1}},
    };
    std::mt19937 random(187);
    // The lower bound above zero keeps the sum s positive, so the division below is defined.
    std::uniform_real_distribution<double> value(0.01, 50.0);
    for (const TCorners& c : corners) {
        TQClass_QDChartTriangleDurov* triangle = c.TopTriangle ? Top() : Left();
        triangle->SetRevertAxis(c.Revert);
        for (int n = 0; n < 20; ++n) {
            // C++ does not fix the order in which the three arguments are drawn, so the expected
            // point is worked out from the values read back and not from the order of the draws.
            SetShares(value(random), value(random), value(random));
            // the values as the record holds them
            const double r = Record->GetValueReal(0), b = Record->GetValueReal(1), t = Record->GetValueReal(2);
            const double s = r + b + t;
            ASSERT_EQ(Add(triangle), QString());
            // The point is the mean of the corners weighted by the shares. With R = 1, B = 2, T =
            // 1 in the top triangle without reversal, x = (1 + 2 * 0.5 + 0) / 4 = 0.5 and y = (1 +
            // 2 * 1.866 + 1) / 4 = 1.433.
            const double x = (r * c.R.X + b * c.B.X + t * c.T.X) / s;
            const double y = (r * c.R.Y + b * c.B.Y + t * c.T.Y) / s;
            SCOPED_TRACE(testing::Message() << "top " << c.TopTriangle << " revert " << c.Revert << " n " << n);
            // The top triangle repeats its x in fields 0, 3 and 7 and has y in field 4. The left
            // one repeats its y in fields 1, 6 and 10 and has x in field 5. The two sets do not
            // overlap, so one result record can hold both points.
            if (c.TopTriangle) {
                for (int field : {0, 3, 7}) EXPECT_NEAR(Result->GetValueReal(field), x, 1e-12) << field;
                EXPECT_NEAR(Result->GetValueReal(4), y, 1e-12);
            } else {
                EXPECT_NEAR(Result->GetValueReal(5), x, 1e-12);
                for (int field : {1, 6, 10}) EXPECT_NEAR(Result->GetValueReal(field), y, 1e-12) << field;
            }
        }
    }
}

TEST_F(DurovChartTest, EqualValuesLieInTheMiddleOfBothTriangles) {
    SetShares(2, 2, 2);
    ASSERT_EQ(Add(Left()), QString());
    ASSERT_EQ(Add(Top()), QString());
    // The centroid lies a third of the height from the base, and a third of sqrt(3) / 2 is sqrt(3)
    // / 6, about 0.289. The top point is therefore that far above y = 1 and the left one that far
    // to the left of x = 0.
    const double sixth = std::sqrt(3.0) / 6;
    for (int field : {0, 3, 7, 1, 6, 10}) EXPECT_NEAR(Result->GetValueReal(field), 0.5, 1e-14) << field;
    EXPECT_NEAR(Result->GetValueReal(4), sixth + 1, 1e-14);
    EXPECT_NEAR(Result->GetValueReal(5), -sixth, 1e-14);
    EXPECT_EQ(Result->GetValue(2), QString()); // the caller's fields stay untouched
    EXPECT_EQ(Result->GetValue(8), QString());
}

TEST_F(DurovChartTest, AFailingFormulaIsNamedAndAZeroSumGivesNoPoint) {
    SetShares(1, 2, 3);
    // Two formulas are broken at once to show that the call stops at the first one and names only
    // that. No field may be written in that case.
    Left()->QDChartParameterBottom()->SetFormula(QStringLiteral("$B$*("));
    Left()->QDChartParameterTop()->SetFormula(QStringLiteral("($T$"));
    EXPECT_EQ(Add(Left()), "The formula \r\n$B$*( \r\ncould not be processed!"); // bottom before top
    for (int field = 0; field <= 10; ++field) EXPECT_EQ(Result->GetValue(field), QString()) << field;

    // the formula changed since the last record: it is prepared again
    Left()->QDChartParameterBottom()->SetFormula(QStringLiteral("$B$"));
    EXPECT_EQ(Add(Left()), "The formula \r\n($T$ \r\ncould not be processed!");
    Left()->QDChartParameterTop()->SetFormula(QStringLiteral("$T$"));
    EXPECT_EQ(Add(Left()), QString());
    // In the left triangle y is 1 at R, 0 at B and 0.5 at T. Shares of 1, 2 and 3 give (1 + 1.5) /
    // 6 = 0.4167, the same as the expression here.
    EXPECT_NEAR(Result->GetValueReal(1), (3.0 + 2 * 1.0) / 6 * 0.5, 1e-12);
    Left()->QDChartParameterTop()->SetFormula(QStringLiteral("$T$*3"));
    EXPECT_EQ(Add(Left()), QString());
    // The top share is now 3 * 3 = 9 and the sum 12, so y moves to (1 + 4.5) / 12 = 0.4583. A
    // prepared formula kept from the previous call would still give 0.4167.
    EXPECT_NEAR(Result->GetValueReal(1), (9.0 + 2 * 1.0) / 12 * 0.5, 1e-12);

    auto zero = CreateRoot<TQClass_Record>();
    // The old result already holds the points from above, so an unused record takes its place.
    // Only then does a value count of 0 prove that neither triangle wrote anything.
    Result.swap(zero);
    Left()->QDChartParameterTop()->SetFormula(QStringLiteral("$T$"));
    // The shares add up to 1 - 3 + 2 = 0, although none of them is zero. This is not reported as
    // an error.
    SetShares(1, -3, 2);
    EXPECT_EQ(Add(Left()), QString());
    EXPECT_EQ(Add(Top()), QString());
    EXPECT_EQ(Result->ValueCount(), 0);
}

TEST_F(DurovChartTest, TheXYPartsCountOnlyWhileTheyAreInUse) {
    TQClass_QDChartDurovExt* ext = Chart->QDChartDurovExt();
    // The right XY part gets its formula while the parts are switched off, so GEO must be absent
    // from the first list and appear in the second.
    SetAxisFormula(ext->QDChartDurovXYRight()->QDChartAxis(), QStringLiteral("$GEO:Z$"));
    Top()->QDChartParameterTop()->SetFormula(QStringLiteral("$CHM:T$"));
    // The blank after the reference does not hide the type WAS. The formulas left from the
    // fixture, such as $B$, have no type prefix and add nothing to the list.
    Left()->QDChartParameterRight()->SetFormula(QStringLiteral("$WAS:R$ "));
    TStringList types;
    Chart->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"WAS", "CHM"}));
    EXPECT_TRUE(Chart->CheckParameters()); // the empty bottom part is ignored

    ext->SetUseExt(true);
    // Switching the parts on makes the empty bottom formula count, and that alone turns the check
    // to false.
    EXPECT_FALSE(Chart->CheckParameters());
    SetAxisFormula(ext->QDChartDurovXYBottom()->QDChartAxis(), QStringLiteral("$LAB:B$"));
    EXPECT_TRUE(Chart->CheckParameters());
    Chart->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), QStringList({"WAS", "CHM", "LAB", "GEO"})); // bottom part before the right one

    // This differs from the ternary chart, where a corner with only blanks counts as undefined.
    // Here just the empty string fails.
    Left()->QDChartParameterBottom()->SetFormula(QStringLiteral(" ")); // blanks are not trimmed here
    EXPECT_TRUE(Chart->CheckParameters());
    Left()->QDChartParameterBottom()->SetFormula(QString());
    EXPECT_FALSE(Chart->CheckParameters());
}

// Settings are changed on both definitions first, then each goes through the binary file, the
// class XML and a reload. Comparing the stored bytes covers everything that is stored, without
// naming each property.
TEST_F(TriangleChartsTest, TheDefinitionsStoreTheSameBytesTwiceAndReadBackEqual) {
    auto xy = CreateRoot<TQClass_QDChartXY>();
    SetAxisFormula(xy->XAxis(), QStringLiteral("$WAS:CL$"));
    xy->YAxis()->ChartParameter()->SetTitle(QStringLiteral("Sulfate"));
    xy->SetFixedGrid(true);
    auto durov = CreateRoot<TQClass_QDChartDurovN>();
    durov->QDChartTriangleDurovTop()->SetRevertAxis(true);
    durov->QDChartDurovExt()->SetUseExt(true);
    durov->QDChartTriangleDurovLeft()->QDChartParameterRight()->SetFormula(QStringLiteral("$WAS:NA$"));

    // The directory is removed when this object is destroyed, and the XML files written in the
    // loop are read again after it, so it must live outside the loop.
    QTemporaryDir dir;
    struct TCase {
        TQ_Quarvo* Definition;
        const char* File;
        std::vector<const char*> Classes;
    };
    const TCase cases[] = {
        {xy.get(), "xy.qcl", {"class=348", "class=349", "class=316", "class=1428", "class=123"}},
        {durov.get(), "durov.qcl", {"class=1422", "class=1421", "class=1420", "class=1423", "class=1424"}},
    };
    for (const TCase& c : cases) {
        const QByteArray first = StoredBytes(*c.Definition);
        // Storing a second time must give the same bytes, so saving may neither change the
        // definition nor depend on anything that varies between calls.
        EXPECT_EQ(StoredBytes(*c.Definition), first) << c.File;
        const QString path = dir.filePath(QLatin1String(c.File));
        c.Definition->SaveQuarvoClassToFile(path);
        QString error;
        const QString dump = ClassStreamDump(path, error, QStringLiteral("--no-header")).join(QLatin1Char('\n'));
        ASSERT_TRUE(error.isEmpty()) << error;
        for (const char* cls : c.Classes) EXPECT_TRUE(dump.contains(QLatin1String(cls))) << c.File << " " << cls;
        // the class XML reads with a reader of its own
        const QString xmlPath = path + QStringLiteral(".xml");
        c.Definition->SaveToClassXMLFile(xmlPath);
        QProcess python;
        // The script prints the number of XML elements. Malformed XML raises an exception in the
        // parser, which ends Python with a non-zero exit code, and the count above 10 rules out a
        // nearly empty document.
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, xml.etree.ElementTree as E; print(len(list(E.parse(sys.argv[1]).iter())))"),
             xmlPath});
        ASSERT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        EXPECT_GT(python.readAllStandardOutput().trimmed().toInt(), 10) << c.File;
    }
    // read back from the class XML too
    auto xyFromXml = CreateRoot<TQClass_QDChartXY>();
    xyFromXml->LoadFromClassXMLFile(dir.filePath(QStringLiteral("xy.qcl.xml")));
    EXPECT_EQ(StoredBytes(*xyFromXml), StoredBytes(*xy));
    auto durovFromXml = CreateRoot<TQClass_QDChartDurovN>();
    durovFromXml->LoadFromClassXMLFile(dir.filePath(QStringLiteral("durov.qcl.xml")));
    EXPECT_EQ(StoredBytes(*durovFromXml), StoredBytes(*durov));
    auto xyBack = Reloaded(*xy);
    EXPECT_EQ(StoredBytes(*xyBack), StoredBytes(*xy));
    // Equal bytes would not reveal a setting that is missing from both streams, so some of the
    // changed values are also read by name.
    EXPECT_TRUE(xyBack->FixedGrid());
    EXPECT_EQ(xyBack->YAxis()->ChartParameter()->Title(), "Sulfate");
    auto durovBack = Reloaded(*durov);
    EXPECT_EQ(StoredBytes(*durovBack), StoredBytes(*durov));
    EXPECT_TRUE(durovBack->QDChartTriangleDurovTop()->RevertAxis());
    // Only the top triangle was reversed, so this shows that the flag is stored for each triangle
    // separately.
    EXPECT_FALSE(durovBack->QDChartTriangleDurovLeft()->RevertAxis());
    EXPECT_EQ(durovBack->QDChartTriangleDurovLeft()->QDChartParameterRight()->Formula(), "$WAS:NA$");
}

} // namespace
} // namespace quarvo::test
