/*
 * Sorts the records of a connected table by angle into sectors and by value into classes of equal
 * width, then turns the counts into thin rotated rectangles stacked outwards from the centre.
 * Calculate does this in one pass of dependent steps: sector tables, smallest and largest value,
 * value classes, percentage scale, bars. The scale members it leaves behind feed the border and
 * ring methods, so those answer for the last run. The input table is borrowed and InitRuntime
 * drops the pointer, so it has to be connected after InitRuntime and before Calculate. The legend
 * class only holds settings and takes no part in the calculation.
 */
#include "charts/kinds/TQClass_QDChartRose.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "logs/TQClass_AngleParam.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Chart_ValueLegend)
QUARVO_CLASS_IMPL(TQClass_QDChartRose)

// ---------------------------------------------------------------------------------------------------------------
// Legend

void TQClass_Chart_ValueLegend::InitProperties() {
    inherited::InitProperties();
    // A default is written only where InitProperty returns true, so other values stay as they are.
    // The numbers are the slots the getters in the header read, so both have to change together.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawLegend(true);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 12);
    if (InitProperty<TQ_PropertyInt16>(3)) SetPVInt16(3, 0);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, 30);
    if (InitProperty<TQ_PropertyInt16>(5)) SetPVInt16(5, 300);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, 1);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVByte(7, 2);
    InitQuarvoClass(TQClass_Font::Class(), 8, 1);
}

QString TQClass_Chart_ValueLegend::GetUserClassName() const {
    return GetText(1335);
}

TQClass_Font* TQClass_Chart_ValueLegend::LegendText() const {
    return GetObjectAs<TQClass_Font>(8);
}

// ---------------------------------------------------------------------------------------------------------------
// Sectors

int RoseSectorOf(double AAngle, int ASectors) {
    // With 8 sectors a is 45: sector 0 runs from 338 over north to 22, sector 1 from 22 to 68,
    // sector 7 from 292 to 338. An angle of 22 is therefore in sector 1, because the upper bound
    // is excluded. NaN and infinity are turned away first, as is a sector count that would divide
    // by zero.
    if (ASectors <= 0 || !std::isfinite(AAngle)) return -1;
    const double a = 360.0 / ASectors;
    for (int k = 0; k < ASectors; ++k) {
        // whole degrees, halves to even, modulo 360
        int Lower = int(std::nearbyint(k * a - a / 2)) % 360;
        int Upper = int(std::nearbyint(k * a + a / 2)) % 360;
        // The % operator keeps the sign: the lower bound -22 of sector 0 stays -22 and becomes 338
        // here.
        if (Lower < 0) Lower += 360;
        if (Upper > 359) Upper -= 360;
        // A lower bound above the upper one means the sector crosses 0 degrees, so it is tested as
        // two pieces. The first piece includes 360 itself, which puts 360 in the same sector as 0.
        const bool In = Lower <= Upper ? Lower <= AAngle && AAngle < Upper
                                       : (Lower <= AAngle && AAngle <= 360) || (AAngle >= 0 && AAngle < Upper);
        if (In) return k;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Rose

namespace {

const char* const ResultFields[] = {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"};

// Walks from the parameter over its segment definition to the coloured one; a missing link at
// either step gives null, which callers take as no classes and no colours.
TQClass_ColoredSegmentDef* ColoredOf(const TQClass_ValueParam* AParam) {
    TQClass_SegmentDef* Segments = AParam ? AParam->SegmentDef() : nullptr;
    return Segments ? Segments->ColoredSegmentDef() : nullptr;
}

} // namespace

TQClass_QDChartRose::~TQClass_QDChartRose() = default;

void TQClass_QDChartRose::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartDataSource::Class(), 1, 1);
    InitQuarvoClass(TQClass_AngleParam::Class(), 2, 2);
    InitQuarvoClass(TQClass_ValueParam::Class(), 3, 3);
    InitQuarvoClass(TQClass_Chart_ValueLegend::Class(), 4, 4);
}

// Starts with empty results and no input; a table connected earlier has to be connected again.
void TQClass_QDChartRose::InitRuntime() {
    inherited::InitRuntime();
    FSegmentPoints = CreateRoot<TQClass_WorldPoints3D>();
    FResultTable = CreateRoot<TQClass_Table>();
    FSegmentTables.clear();
    FInputTable = nullptr;
}

// The input table is only forgotten, since it belongs to someone else. The owned tables and points
// are released before the base class shuts down.
void TQClass_QDChartRose::DoneRuntime() {
    FInputTable = nullptr;
    FSegmentTables.clear();
    FResultTable.reset();
    FSegmentPoints.reset();
    inherited::DoneRuntime();
}

QString TQClass_QDChartRose::GetUserClassName() const {
    return GetText(8191);
}

TQClass_QDChartDataSource* TQClass_QDChartRose::DataSource() const {
    return GetObjectAs<TQClass_QDChartDataSource>(1);
}

TQClass_AngleParam* TQClass_QDChartRose::AngleParam() const {
    return GetObjectAs<TQClass_AngleParam>(2);
}

TQClass_ValueParam* TQClass_QDChartRose::ValueParam() const {
    return GetObjectAs<TQClass_ValueParam>(3);
}

TQClass_Chart_ValueLegend* TQClass_QDChartRose::Legend() const {
    return GetObjectAs<TQClass_Chart_ValueLegend>(4);
}

// A missing link in the chain counts as 0 sectors, which makes Calculate stop before it reads a
// record.
int TQClass_QDChartRose::AngleSegmentCount() const {
    const TQClass_AngleParam* Angle = AngleParam();
    const TQClass_SegmentDef* Segments = Angle ? Angle->SegmentDef() : nullptr;
    const TQClass_SimpleSegmentDef* Simple = Segments ? Segments->SimpleSegmentDef() : nullptr;
    return Simple ? Simple->SegmentCount() : 0;
}

int TQClass_QDChartRose::ValueSegmentCount() const {
    const TQClass_ColoredSegmentDef* Colored = ColoredOf(ValueParam());
    return Colored ? Colored->SegmentCount() : 0;
}

const TQClass_Table* TQClass_QDChartRose::SegmentTable(int AIndex) const {
    return AIndex >= 0 && AIndex < int(FSegmentTables.size()) ? FSegmentTables[size_t(AIndex)].get() : nullptr;
}

// Empties the bars only; the sector tables and the scale members keep the values of the last run.
void TQClass_QDChartRose::ClearResults() {
    if (FResultTable) FResultTable->ClearRecords();
}

// Reads the unit system once, so all records of a run are translated in the same one. The lambda
// may capture by reference because the other overload uses it only during the call.
void TQClass_QDChartRose::Calculate(TQClass_QuarvoObject& ATranslator) {
    const QString UnitSystem = GetQuarvoCurrentUnitSystem();
    Calculate([&](const QString& AFormula, TQClass_Record& ARecord, TQClass_TableStructure* AStructure) {
        return ATranslator.TRANSLATE_RecordData(AFormula, GlobalTranslationLanguage, UnitSystem, &ARecord, AStructure,
                                                {});
    });
}

void TQClass_QDChartRose::Calculate(const TTranslate& ATranslate) {
    const int n = AngleSegmentCount();
    const int m = ValueSegmentCount();
    // 1. one table per sector
    FSegmentTables.clear();
    // The old sector tables are gone from here on, so a pointer from SegmentTable must not be kept
    // across a calculation. The field order matters below: field 0 is the value, field 1 its
    // class.
    for (int k = 0; k < n; ++k) {
        auto Table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* Fields = Table->TableStructure()->GetFieldDefs();
        Fields->AddField(QStringLiteral("ROSE_TranslatedMESValue"), QStringLiteral("N"), 8, 10);
        Fields->AddField(QStringLiteral("ROSE_CValueSegment$"), QStringLiteral("N"), 4, 0);
        FSegmentTables.push_back(std::move(Table));
    }
    std::vector<int> Counts(size_t(std::max(n, 0)), 0);
    const TQClass_AngleParam* Angle = AngleParam();
    const TQClass_ValueParam* Value = ValueParam();
    // The sector tables already exist at this point, so without input SegmentTable still gives an
    // empty table for each sector.
    if (!FInputTable || !Angle || !Value || n == 0) return;

    // 2. the records into their sectors
    bool Any = false;
    TQClass_TableStructure* Structure = FInputTable->TableStructure();
    for (int i = 0; i < FInputTable->RecordCount(); ++i) {
        TQClass_Record* Record = FInputTable->GetRecord(i);
        if (!Record) continue;
        const double A = TextToFloatOrNaN(ATranslate(Angle->Formula(), *Record, Structure));
        if (!std::isfinite(A)) continue;
        const int k = RoseSectorOf(A, n);
        const double V = TextToFloatOrNaN(ATranslate(Value->Formula(), *Record, Structure));
        if (!std::isfinite(V) || k < 0) continue;
        // Only the value is stored now. Its class depends on the smallest and largest value of all
        // accepted records, which are known only after this loop.
        FSegmentTables[size_t(k)]->AppendRecord()->SetValueReal(0, V, 10);
        // The first accepted value replaces the limits of the previous run instead of being
        // compared with them. Records without a sector never get here and do not widen the range.
        FMin = Any ? std::min(FMin, V) : V;
        FMax = Any ? std::max(FMax, V) : V;
        Any = true;
    }
    if (!Any) return;

    // 3. the value classes
    TQClass_ColoredSegmentDef* Colored = ColoredOf(Value);
    if (Colored) {
        try {
            Colored->CalculateGradient();
        } catch (const std::exception&) {
            // fewer than two colour stops: the bars go without colour
        }
    }
    // A value on a border belongs to the lower class. With values from 0 to 20 and 4 classes each
    // is 5 wide, so 5 gets class 0 and 5.1 gets class 1. If all values are equal the width is 0
    // and they all land in class 0. Without classes the loop does not run, so nothing is divided
    // by m and the result is -1.
    const auto ClassOf = [&](double V) {
        for (int j = 0; j < m; ++j)
            if (V <= FMin + (FMax - FMin) / m * (j + 1)) return j;
        return -1;
    };
    for (int k = 0; k < n; ++k) {
        TQClass_Table& Sector = *FSegmentTables[size_t(k)];
        for (int r = 0; r < Sector.RecordCount(); ++r) {
            TQClass_Record* Row = Sector.GetRecord(r);
            const int j = ClassOf(Row->GetValueReal(0));
            Row->SetValueReal(1, j, 0);
            // A row of class -1 is left out of the total and also matches no class when the bars
            // are built, so the shares and the bars rest on the same rows.
            if (j >= 0) ++Counts[size_t(k)];
        }
    }

    // 4. the scale
    int Total = 0;
    for (int c : Counts) Total += c;
    FValue_MESCount = Total;
    // With no value classes the total is 0, and the shares below would divide by it.
    if (Total == 0) return;
    double Largest = 0;
    for (int c : Counts) Largest = std::max(Largest, c * 100.0 / Total);
    FEchtMaxPercent = Largest;
    // Rings stand every 5 percent below a largest share of 45 and every 10 from there on.
    // GetCircleRadius and GetCircleRadiusName repeat this limit, so all three have to change
    // together.
    FCircleCount = Largest < 45 ? int(std::trunc(Largest / 5)) : int(std::trunc(Largest / 10));
    // up to the next multiple of 5, a share that is one within rounding noise kept
    const double Fifths = Largest / 5;
    // A largest share of 32 gives 6.4 fifths, a scale end of 35 and 6 rings, 5 to 30 percent. A
    // share of 30 is a multiple, so the scale ends at 30 and the ring that would lie on the outer
    // edge is dropped, leaving 5.
    const bool Multiple = std::abs(Fifths - std::round(Fifths)) <= 1e-9 * std::max(1.0, Fifths);
    FMaxPercent = Multiple ? std::round(Fifths) * 5 : std::ceil(Fifths) * 5;
    if (Multiple) --FCircleCount;

    // 5. the bars, from the centre outwards by value class
    FResultTable = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Fields = FResultTable->TableStructure()->GetFieldDefs();
    for (const char* Name : ResultFields) Fields->AddField(QLatin1String(Name), QStringLiteral("N"), 8, 10);
    Fields->AddField(QStringLiteral("Color"), QStringLiteral("N"), 8, 0);
    const TQClass_ColorPalette* Gradient = Colored ? Colored->GradienColors() : nullptr;
    const bool Positive = Angle->Direction() == TRotationDir::rot_positiv;
    for (int k = 0; k < n; ++k) {
        TQClass_Table& Sector = *FSegmentTables[size_t(k)];
        Sector.SortBySingleField(1, QLatin1Char('N'));
        double d = 0;
        for (int j = 0; j < m; ++j) {
            int c = 0;
            // The class is compared as text, so it has to be stored above without decimals to
            // match, as "3" for class 3.
            const QString ClassText = QString::number(j);
            for (int r = 0; r < Sector.RecordCount(); ++r)
                if (Sector.GetRecord(r)->GetValue(1) == ClassText) ++c;
            if (c == 0) continue;
            // Lengths are fractions of the scale end. With 20 classified values, 4 in this class
            // and a scale end of 40, the piece is 20 / 40 = 0.5 long. It starts at d, where the
            // previous class ended, so a whole sector reaches 1 at most.
            const double f = d + (c * 100.0 / Total) / FMaxPercent;
            // With 8 sectors, a zero position of 90 and the direction not positive, sector 1 is
            // turned by 90 - 45 = 45 degrees.
            const double w = double(Angle->ZeroPosition()) + (Positive ? 1 : -1) * (k * 360.0 / n);
            // The corners go round the rectangle: inner, outer, outer, inner. The bar lies along
            // the x axis with a fixed width of 0.02 until it is turned, and point p fills fields
            // 2p and 2p + 1.
            double Corners[4][2] = {{d, 0.01}, {f, 0.01}, {f, -0.01}, {d, -0.01}};
            TQClass_Record* Bar = FResultTable->AppendRecord();
            for (int p = 0; p < 4; ++p) {
                RotatePoint(Corners[p][0], Corners[p][1], w);
                Bar->SetValueReal(2 * p, Corners[p][0], 10);
                Bar->SetValueReal(2 * p + 1, Corners[p][1], 10);
            }
            // Without a gradient, or with fewer colours than classes, the Color field of the bar
            // is not written.
            if (Gradient && j < Gradient->Count()) Bar->SetValueReal(8, double(Gradient->GetColor(j)), 0);
            d = f;
        }
    }
}

// Rebuilds the points from scratch, so the point at index k belongs to sector k; with 8 sectors
// the turns are 0, 45 and so on up to 315 degrees. The points do not depend on Calculate, only on
// the sector count.
void TQClass_QDChartRose::CalcSegmentPoints(double AX, double AY) {
    if (!FSegmentPoints) FSegmentPoints = CreateRoot<TQClass_WorldPoints3D>();
    FSegmentPoints->FreeAll();
    const int n = AngleSegmentCount();
    for (int k = 0; k < n; ++k) {
        double x = AX, y = AY;
        RotatePoint(x, y, double(k) * 360 / n);
        FSegmentPoints->AddPoint(x, y, 0);
    }
}

// Gives null until CalcSegmentPoints has run, and for an index outside the sectors.
TQClass_WorldPoint3D* TQClass_QDChartRose::GetAngleSemgentPoint(int AIndex) const {
    return FSegmentPoints && AIndex >= 0 && AIndex < FSegmentPoints->PointCount() ? FSegmentPoints->Point(AIndex)
                                                                                  : nullptr;
}

// Uses the same class width as Calculate: from 0 to 20 with 4 classes, index 1 gives 5. The index
// may equal the class count, which gives the upper end of the last class. Without classes the
// smallest value is returned.
double TQClass_QDChartRose::GetBorderValue(int AIndex) const {
    const int m = ValueSegmentCount();
    return m > 0 ? FMin + (FMax - FMin) / m * AIndex : FMin;
}

double TQClass_QDChartRose::GetCircleRadius(int AIndex) const {
    const double s = FEchtMaxPercent < 45 ? 0.05 : 0.1;
    // Before the first successful calculation the largest share is 0; the test avoids dividing by
    // it.
    return FEchtMaxPercent > 0 ? AIndex * s * 100 / FEchtMaxPercent : 0;
}

QString TQClass_QDChartRose::GetCircleRadiusName(int AIndex) const {
    const double s = FEchtMaxPercent < 45 ? 0.05 : 0.1;
    // Rounding removes floating-point noise from the product: ring 3 is "15%" at steps of 5
    // percent and "30%" at steps of 10.
    return QString::number(qRound64(AIndex * s * 100)) + QLatin1Char('%');
}

void TQClass_QDChartRose::GetUsedDatTypes(TStringList& AList) const {
    AList.Clear();
    if (const TQClass_AngleParam* Angle = AngleParam()) ExtractMacroPrefixes(Angle->Formula(), AList);
    if (const TQClass_ValueParam* Value = ValueParam()) ExtractMacroPrefixes(Value->Formula(), AList);
}

} // namespace quarvo
