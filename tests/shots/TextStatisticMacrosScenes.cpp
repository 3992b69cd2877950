// A layout page with an object frame that shows borehole B 7 and a variable text of the object-manager query whose
// macro gives the mean of the borehole's readings: the frame's measurement-data list holds the borehole's records
// of the data type LOC (1 and 2), as a load from the project database leaves them.
#include "ShotScenes.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_DrawVarText.h"
#include "objects/SiteObjectFixture.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::shots {

QImage TextStatisticMacrosScene(TShotSession&) {
    // The palettes are global and may already exist from an earlier scene, so they are created
    // only when absent.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    test::SiteObjectFixture fixture;
    // Declared before the layout and so destroyed after it, because the frame in the layout is
    // given only a raw pointer to this object.
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B 7"), true);

    auto description = CreateRoot<TQClass_MeasurementDescription>();
    auto* type = description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    // The descriptor LOC and the field name READING below form the LOC:READING part of the macros,
    // so these names must stay in step with the macro texts.
    type->SetDescriptor(QStringLiteral("LOC"));
    type->SetDisplayName(QStringLiteral("Location readings"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    TQClass_FieldDef* reading = group->ParamDefs()->AddField(QStringLiteral("READING"), QStringLiteral("N"), 10, 2);
    // Repeats the descriptor of the group, which ties the field to the group G1 that holds it.
    reading->SetField_Grp(QStringLiteral("G1"));
    reading->SetField_Cnt(1);
    reading->SetParam_ID(1);

    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* frame = test::AddTestChild<TQClass_SObjectFrame>(layout->GraphicObjects());
    frame->SetElementPosition(150, 150, 1800, 1100);
    frame->GetBasic()->SetLayer(1);
    // Connects the frame with the borehole before its measurement list is fetched and before the
    // texts that read from it are calculated.
    frame->DATA_ConnectDSCalcObject(QStringLiteral("DEMO"), object.get());

    // the borehole's loaded records
    auto* list = static_cast<TQClass_MesdataInvidList*>(frame->GetDATA_MesData());
    // Without a list the records are left out and the page is still drawn.
    if (list) {
        // The list gets the same description that owns the data type, so the entry built below and
        // the list agree on LOC.
        list->InitalizeMeasurementDescription(*description, QString());
        const QString invid = object->INVID_GetLocationINVID();
        auto entry = CreateRoot<TQClass_DBData_Measurements>();
        entry->SetMesdataDataINVID(invid);
        // The references loaded and records point into the entry and stay usable until it is
        // handed to the list.
        TQClass_DBData_DataType& loaded = *entry->DBData_DataTypes()->NeedMesdataDataType(*type, true);
        TQClass_Table& records = *loaded.LoadedDataTypeTable();
        // The two readings fix the expected results: the mean is (1 + 2) / 2 = 1.5 and the maximum
        // is 2.
        for (const char* value : {"1", "2"}) {
            TQClass_Record& record = *records.AppendRecord();
            // Column 0 takes the INVID of the borehole, the same value that serves as the key of
            // the entry, while the reading's column is found by its name.
            record.SetValue(0, invid);
            record.SetValue(records.FindFieldIndex(QStringLiteral("READING")), QLatin1String(value));
        }
        // Set by hand, since no load from a database has taken place that could mark the data as
        // present.
        loaded.StateLoaded = true;
        // The list takes over ownership of the entry; an entry already stored under this INVID
        // would be replaced.
        list->Invids.insert_or_assign(invid, std::move(entry));
    }

    // Adds a text to the frame's own group, so that it belongs to the borehole the frame shows.
    // CalcDraw comes last because it works with the macro, query and font size set before it.
    const auto addText = [&](const QString& AMacro, int AY, quint16 ASize) {
        auto* text = test::AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
        text->SetElementPosition(300, AY, 0, 0);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AMacro);
        text->GetGraphicObjectLink()->SetQueryName(TQClass_GraphicObjectLink::ObjectManagerQuery);
        text->GetFont()->SetFontSize(ASize);
        text->CalcDraw();
    };
    // SHORTNAME was set to B 7 above, so this line reads Borehole B 7.
    addText(QStringLiteral("Borehole $SHORTNAME$"), 300, 28);
    addText(QStringLiteral("Mean reading$[: ]LOC:READING@MEAN$"), 600, 20);
    addText(QStringLiteral("Highest reading$[: ]LOC:READING@MAX$"), 800, 20);
    // The page is 2100 by 1485 units. The frame starts at 150, 150 and ends at 1950, 1250, so it
    // lies completely inside.
    return test::DrawHalfScalePage(2100, 1485, {layout->GraphicObjects()});
}

} // namespace quarvo::shots
