// The data-sequence column of B1 for its tests and pictures: B1 gets a data-sequence register and values table and
// the sequences "Cone" (a cone resistance every 5 cm to 10 m) and "Friction"; the layout of B1 holds a narrower log
// and the column beside it with one curve series of "Cone" and one bar series of "Friction".
#pragma once

#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxis.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <cmath>

namespace quarvo::test {

// The register and values structures of data sequences in the object type of B1.
inline void AddDataSequenceStructures(TQClass_ObjectTypeDefinitions& ADefinitions) {
    TQClass_ObjectType* type = ADefinitions.FindObjectType(QLatin1String(TB1Fixture::ObjectType), false);
    const std::pair<const char*, int> tables[] = {{"SNDREG", 10}, {"SNDVALS", 11}};
    const char* systems[] = {"SNDREG", "SNDDATA"};
    for (int i = 0; i < 2; ++i) {
        const QString descriptor = QLatin1String(tables[i].first);
        if (ADefinitions.FindDefinitionsCoreStructure(descriptor)) continue;
        TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(descriptor);
        structure->GetDescription()->SetTab_Type(quint16(tables[i].second));
        structure->GetDescription()->SetTab_Opt(i == 0 ? 1u : 0u);
        if (type) type->AddCoreTableDescriptor(descriptor);
        if (const TQClass_TableStructure* system = GetSystemStructure(QLatin1String(systems[i])))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
    }
}

// A data sequence of the object with (depth, value) records.
inline TQClass_Table* AddDataSequence(TQClass_QuarvoObject& AObject, const QString& AName,
                                      const std::vector<std::pair<double, QString>>& AValues) {
    TQClass_Table* table = AObject.DATASEQ_CreateNew(AName);
    if (!table) return nullptr;
    for (const auto& [depth, value] : AValues) {
        TQClass_Record* record = table->TableData()->AppendRecord(0, true);
        record->SetValue(QStringLiteral("DEPTH"), QString::number(depth, 'f', 4));
        record->SetValue(QStringLiteral("SNDVALUE"), value);
    }
    return table;
}

// The cone resistance of B1: 5 + 4 sin(depth) MPa every 5 cm from 0.05 m to 10 m.
inline std::vector<std::pair<double, QString>> ConeValues(int ACount = 200) {
    std::vector<std::pair<double, QString>> values;
    for (int i = 1; i <= ACount; ++i) {
        const double depth = i * 10.0 / ACount;
        values.emplace_back(depth, QString::number(5 + 4 * std::sin(depth), 'f', 3));
    }
    return values;
}

// The layout of B1 with a narrower log and the data-sequence column beside it.
class TB1DataSeqLayout {
public:
    static constexpr int ColumnX = 920;
    static constexpr int ColumnWide = 900;

    explicit TB1DataSeqLayout(const TB1Fixture& AFixture) : Base(AFixture) {
        Base.Log->SetElementPosition(TB1Fixture::LogXPos, TB1Fixture::LogYPos, 700, TB1Fixture::LogYWide);
        auto column = CreateRuntime<TQClass_DrawDataSequence>(Base.Frame->GroupObjects());
        Column = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, TB1Fixture::LogYWide);
        Column->GetBasic()->SetLayer(1);
        First().ParamDef()->SetParamName(QStringLiteral("Cone"));
        First().Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_Curve);
        First().Graphic()->Curve()->SignOutLine()->OutLine()->SetColor(CurveColor);
        First().Graphic()->Curve()->SignOutLine()->OutLine()->SetWidth(6);
    }

    TQClass_QuarvoObject& Object() const { return *Column->DATA_GetObject(0)->LoadedObject; }
    TQClass_DataSeqSeries& Series() const { return *Column->Series(); }
    TQClass_DataSeqSerie& First() const { return *Series().Serie(0); }
    TQClass_DataSeq& Settings() const { return *Column->SOParams(); }

    // A bar series of the named sequence.
    TQClass_DataSeqSerie& AddBars(const QString& AName) {
        auto* serie = Series().AddClassToCollection<TQClass_DataSeqSerie>();
        serie->ParamDef()->SetParamName(AName);
        serie->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_bar);
        return *serie;
    }

    static constexpr TColor CurveColor = 0x0000FF;
    TB1Layout<TFixedPictureLog> Base;
    TQClass_DrawDataSequence* Column = nullptr;
};

} // namespace quarvo::test
