/*
 * Turns the ordinary layer tables of an object into its calculated summary tables. For each value
 * field of a summary table, RebuildSummaryTables builds one list of depth intervals from a source
 * table, MergeIntervals cuts these lists into common intervals, and the result is written back
 * with thickness and percentage. The position of a list stands for its field throughout, so empty
 * lists are kept. Depths travel as texts with two decimals and are turned into numbers for each
 * comparison.
 */
#include "queries/methods/TQClass_QueryMethod_CalcLayerSumTables.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/methods/QueryMethodRun.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

namespace {

constexpr double MergeBound = 1000000.0;

// Empty or non-numeric text gives 0, so a record without a readable depth counts as depth 0.
double Number(const QString& AText) { return AText.trimmed().toDouble(); }

QString TwoDecimals(double AValue) { return FloatToStrFixedPoint(AValue, 2); }

// The list whose head gives the smallest value below the bound; -1 when none. An earlier list wins a tie.
template <typename F>
int SmallestHead(const QList<QList<TQClass_QueryMethod_CalcLayerSumTables::TInterval>>& ALists, F AValue) {
    // Starting at the bound with a strict comparison shuts out values of 1,000,000 and more, and
    // lets the earlier list win a tie.
    double Smallest = MergeBound;
    int Found = -1;
    for (int i = 0; i < ALists.size(); ++i) {
        if (ALists[i].isEmpty()) continue;
        const double Value = AValue(ALists[i].front());
        if (Value < Smallest) {
            Smallest = Value;
            Found = i;
        }
    }
    return Found;
}

// The structure's field names, in order.
QStringList FieldNames(const TQClass_TableStructure& AStructure) {
    QStringList Names;
    const TQClass_FieldDefs* Fields = AStructure.FieldDefs();
    for (int f = 0; Fields && f < Fields->Count(); ++f) Names << Fields->FieldDef(f)->Field_Name();
    return Names;
}

} // namespace

// Each pass takes the head with the smallest bottom, makes a row of it and cuts the other heads
// there. With A = 0-2 a, 2-5 b and B = 0-3 x, the rows are 0-2 (a, x), 2-3 (b, x) and 3-5 (b,
// empty). A pass removes at least one interval and adds none, so the loop ends.
QList<TQClass_QueryMethod_CalcLayerSumTables::TMergedRow>
TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals(QList<QList<TInterval>> ALists) {
    QList<TMergedRow> Rows;
    const int Start = SmallestHead(ALists, [](const TInterval& I) { return Number(I.Top); });
    if (Start < 0) return Rows;
    // Lists that start lower get a leading interval with an empty value, so that all non-empty
    // lists begin at the same top. With tops 1.00 and 3.00 the second list receives 1.00-3.00.
    const QString StartTop = ALists[Start].front().Top;
    const double Top = Number(StartTop);
    for (QList<TInterval>& List : ALists)
        if (!List.isEmpty() && Number(List.front().Top) > Top) List.prepend({StartTop, List.front().Top, QString()});
    for (;;) {
        const int k = SmallestHead(ALists, [](const TInterval& I) { return Number(I.Bottom); });
        if (k < 0) break;
        // A copy, because the interval is removed from its list further down while the row is
        // being finished.
        const TInterval Head = ALists[k].front();
        TMergedRow Row{Head.Top, Head.Bottom, QStringList()};
        for (int v = 0; v < ALists.size(); ++v) Row.Values << QString();
        Row.Values[k] = Head.Value;
        const double KTop = Number(Head.Top), KBottom = Number(Head.Bottom);
        for (int j = 0; j < ALists.size(); ++j) {
            if (j == k || ALists[j].isEmpty()) continue;
            TInterval& Other = ALists[j].front();
            double Low, High;
            if (!IntersectRanges(KTop, KBottom, Number(Other.Top), Number(Other.Bottom), Low, High)) continue;
            Row.Values[j] = Other.Value;
            // A head that reaches deeper keeps its remainder from KBottom on for the next pass;
            // one that ends at the same depth is used up together with the chosen head.
            if (CompareFloatNaN(Number(Other.Bottom), KBottom, 0) != 0) Other.Top = TwoDecimals(KBottom);
            else ALists[j].removeFirst();
        }
        ALists[k].removeFirst();
        Rows << Row;
        // The earlier of two equal rows is dropped and the later one keeps its own Top.
        // RebuildSummaryTables therefore works out thickness from successive bottoms and does not
        // read Top.
        if (Rows.size() >= 2 && Rows[Rows.size() - 2].Values == Row.Values) Rows.removeAt(Rows.size() - 2);
    }
    std::stable_sort(Rows.begin(), Rows.end(),
                     [](const TMergedRow& L, const TMergedRow& R) { return Number(L.Bottom) < Number(R.Bottom); });
    return Rows;
}

// Returns true once at least one summary table was refilled, which is what Execute saves on.
// Summary tables without a structure in the object or without a depth field are left as they are.
bool TQClass_QueryMethod_CalcLayerSumTables::RebuildSummaryTables(TQClass_QuarvoObject& AObject) {
    const TQClass_ObjectTypeDefinitions* Definitions = AObject.QuarvoObjectDefinitions();
    if (!Definitions) return false;
    // the structures are listed first: the definitions' walk is one shared view
    QList<TQClass_TableStructure*> Summaries, Sources;
    for (TQClass_TableStructure* Structure : Definitions->ObjectTypeDataStructures(AObject.ObjectDescriptor(), 2)) {
        if (!Structure || !Structure->Description()) continue;
        (Structure->Description()->IsCalculated() ? Summaries : Sources) << Structure;
    }
    bool Rebuilt = false;
    for (const TQClass_TableStructure* Listed : Summaries) {
        const QString Descriptor = Listed->StructureDescriptor();
        const TQClass_TableStructure* Structure = AObject.TABLES_FindDataStructure(Descriptor);
        if (!Structure) continue;
        const QStringList Names = FieldNames(*Structure);
        const int DepthTo = Structure->GetDepthToFldNr();
        if (DepthTo < 0) continue;
        const int Thickness = int(Names.indexOf(QStringLiteral("THICKNESS")));
        const int Percent = int(Names.indexOf(QStringLiteral("THPERCENT")));
        // The value fields begin after the last of the leading fields present: with depth at 1,
        // THICKNESS at 2 and THPERCENT at 3 they begin at 4, without the last two at 2.
        int FirstValue = DepthTo + 1;
        if (Thickness >= 0) FirstValue = Thickness + 1;
        if (Percent >= 0) FirstValue = Percent + 1;
        QList<QList<TInterval>> Lists;
        for (int f = FirstValue; f < Names.size(); ++f) {
            QList<TInterval> List;
            for (const TQClass_TableStructure* Source : Sources) {
                if (!Source->FieldDefs() || !Source->FieldDefs()->HasField(Names[f])) continue;
                const TQClass_Table* Table = AObject.TABLES_FindTable(Source->StructureDescriptor());
                const int SourceDepth = Source->GetDepthToFldNr();
                // Source records hold only their lower depth, so each top is the bottom of the
                // record before: bottoms 2 and 5 give 0.00-2.00 and 2.00-5.00.
                double Previous = 0;
                for (int r = 0; Table && SourceDepth >= 0 && r < Table->RecordCount(); ++r) {
                    const TQClass_Record& Record = *Table->GetRecord(r);
                    const double Bottom = Number(Record.GetValue(SourceDepth));
                    List << TInterval{TwoDecimals(Previous), TwoDecimals(Bottom), Record.GetValue(Names[f])};
                    Previous = Bottom;
                }
                // The first source structure that has the field supplies the values, even when its
                // table is absent or empty; later ones are not asked.
                break;
            }
            // Appended even when empty, so that list v keeps belonging to field FirstValue + v.
            Lists << List;
        }
        const QList<TMergedRow> Rows = MergeIntervals(Lists);
        TQClass_Table* Table = AObject.TABLES_TableNeeded(Descriptor);
        if (!Table) continue;
        Table->ClearRecords();
        // The rows are sorted by bottom, so the last one gives the total depth. A total of 0
        // writes no rows, which also keeps the percentage from dividing by zero.
        const double Total = Rows.isEmpty() ? 0 : Number(Rows.back().Bottom);
        double Previous = 0;
        for (int r = 0; Total > 0 && r < Rows.size(); ++r) {
            TQClass_Record& Record = *Table->AppendObjectRecord();
            const double Bottom = Number(Rows[r].Bottom);
            const double Thick = Bottom - Previous;
            Previous = Bottom;
            Record.SetValue(DepthTo, Rows[r].Bottom);
            if (Thickness >= 0) Record.SetValue(Thickness, FloatToStrFixedPoint(Thick, 2));
            // Bottoms 2, 3 and 5 give thicknesses 2, 1 and 2, and so 40, 20 and 40 percent,
            // written with four decimals.
            if (Percent >= 0) Record.SetValue(Percent, FloatToStrFixedPoint(Thick / Total * 100, 4));
            for (int v = 0; v < Rows[r].Values.size(); ++v) Record.SetValue(FirstValue + v, Rows[r].Values[v]);
        }
        // Set also when no rows were written, because clearing the old records is a change too.
        Table->TableData()->WasUpdateC = true;
        Rebuilt = true;
    }
    return Rebuilt;
}

void TQClass_QueryMethod_CalcLayerSumTables::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery) {
    // The write check comes before the rebuild, so a protected object is not altered even in
    // memory.
    RunQueryMethod(ADatabase, AQuery, 5904, QueryMethodTabSet({2, 18, 19}),
                   [&](const TQClass_QQResultObject&, TQClass_QuarvoObject& Object, TQClass_DBData_Object& Loader) {
                       if (!QueryMethodObjectWritable(ADatabase, Object)) return;
                       if (RebuildSummaryTables(Object)) Loader.OBJECT_SaveData(ADatabase, Object, {});
                   });
}

} // namespace quarvo
