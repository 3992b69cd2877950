#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_LegendItems.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_PDF_Settings.h"
#include "queries/QuarvoQueryHooks.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

void RegisterClassIds_elements() {
    RegisterQuarvoClass(TQClass_DrawRectangle::Class(), TQClass_DrawRectangle::ClassNumber);
    // stored only as class XML: known by its name, for its property frame
    RegisterFrameKeyClass(TQClass_PDF_Settings::Class());

    // legend entries, their symbols and the legend settings
    RegisterQuarvoClass(TQClass_DataSeqSymbol::Class(), 231);
    RegisterQuarvoClass(TQClass_LegendItemStructure::Class(), 470);
    RegisterQuarvoClass(TQClass_LegendOptions::Class(), 471);
    RegisterQuarvoClass(TQClass_GraphicLegend::Class(), 472);
    RegisterQuarvoClass(TQClass_LegendSymbols::Class(), 473);
    RegisterQuarvoClass(TQClass_LegendItem::Class(), 474);
    RegisterQuarvoClass(TQClass_LegendItems::Class(), 475);
    RegisterQuarvoClass(TQClass_SymbolText::Class(), 1266);

    // hydrochemistry: the diagram parameters and the ion-balance check of a record (measurement editor, %IONB)
    RegisterQuarvoClass(TQClass_DiagParam::Class(), 360);
    RegisterQuarvoClass(TQClass_DiagParams::Class(), 361);
    RegisterIonBalanceHooks();
}

void RegisterIonBalanceHooks() {
    MesEditIonBalanceCheck() = [](const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord,
                                  TStringList& AProtocol) {
        CreateRoot<TQClass_DiagParams>()->PVR_CheckIonenBilanz(AFieldDefs, ARecord, &AProtocol);
    };
    QuarvoQueryHooks().IonBalance = [](const TQClass_Table& ATable, const TQClass_Record& ARecord, double& AValue) {
        const TQClass_FieldDefs* fieldDefs = ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
        if (!fieldDefs) return false;
        double value = -999;
        CreateRoot<TQClass_DiagParams>()->PVR_GetIonenBilanz(*fieldDefs, ARecord, nullptr, value, 1);
        if (value == -999) return false;
        AValue = value;
        return true;
    };
}

} // namespace quarvo
