// The groundwater levels of B1 for the groundwater-column tests: B1 of the object type "GTBORLOG", whose water
// levels stand in the table "GTWATLEV" (fields GW, GWF and GWR), and the layout of B1 with a groundwater column
// right of the log, its top at the log's, its ticks green and its signs blue.
#pragma once

#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawGWater.h"
#include "primitives/TQClass_Line.h"

#include <array>

namespace quarvo::test {

class TB1GroundwaterFixture : public TB1Fixture {
public:
    TB1GroundwaterFixture() : TB1Fixture("GTBORLOG") {
        TQClass_TableStructure* levels = Definitions().AddCoreTableStructure(QStringLiteral("GTWATLEV"));
        levels->GetDescription()->SetTab_Type(20);
        Definitions().FindObjectType(QStringLiteral("GTBORLOG"), false)->AddCoreTableDescriptor(
            QStringLiteral("GTWATLEV"));
        for (const char* name : {"GW", "GWF", "GWR"})
            DefinitionsBuilder::Field(levels, QLatin1String(name), "N", 10, 2);
    }
};

class TB1GroundwaterLayout {
public:
    static constexpr TColor TickColor = 0x00A000;   // green
    static constexpr TColor SymbolColor = 0xC00000; // blue
    static constexpr int ColumnX = 1620;
    static constexpr int ColumnWide = 250;

    explicit TB1GroundwaterLayout(const TB1Fixture& AFixture, bool AWithObject = true) : Base(AFixture, AWithObject) {
        auto column = CreateRuntime<TQClass_DrawGWater>(Base.Frame->GroupObjects());
        Column = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, TB1Fixture::LogYWide);
        Column->GetBasic()->SetLayer(1);
        TQClass_GWaterGraphicOptions* graphic = Column->GWaterParams()->GraphicOptions();
        graphic->Ticks()->SetColor(TickColor);
        graphic->Symbols()->SetColor(SymbolColor);
        graphic->SetLanguage(1);
    }
    // The water levels of B1: (GW, GWF, GWR) per record, 0 for an empty field.
    void AddLevels(std::initializer_list<std::array<double, 3>> ARecords) {
        TQClass_QuarvoObject* object = Column->DATA_GetObject(0)->LoadedObject;
        TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GTWATLEV"));
        for (const auto& record : ARecords) {
            TQClass_Record* r = TB1Fixture::AddRecord(table, {});
            const char* names[] = {"GW", "GWF", "GWR"};
            for (int i = 0; i < 3; ++i)
                if (record[size_t(i)] != 0)
                    r->SetValue(table->FindFieldIndex(QLatin1String(names[i])),
                                QString::number(record[size_t(i)], 'f', 2));
        }
    }
    // The frame's calculation, then (with the given pictures in place of the object's) the column's.
    void Calculate(std::unique_ptr<TSVO_GWaterPics> APictures = nullptr) {
        Base.Calculate();
        if (!APictures) return;
        Column->GWPics = std::move(APictures);
        Column->CalcDraw(nullptr);
    }
    QImage Draw(int APage, TQL_DrawOptions AOptions = TB1Layout<TFixedPictureLog>::DefaultOptions()) {
        Base.SetPage(APage);
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        Column->DrawToDevice(&dc, nullptr, &world, AOptions);
        return image;
    }
    int Right() const { return Column->GetBasic()->XPos() + Column->GetBasic()->XWide(); }
    int X() const { return Column->GetBasic()->XPos(); }
    TQClass_GWaterTextOptions& Text() const { return *Column->GWaterParams()->TextOptions(); }
    TQClass_GWaterGraphicOptions& Graphic() const { return *Column->GWaterParams()->GraphicOptions(); }

    TB1Layout<TFixedPictureLog> Base;
    TQClass_DrawGWater* Column = nullptr;
};

} // namespace quarvo::test
