#include "tables/RegisterClassIds_tables.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_StructureDefinition.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

void RegisterClassIds_tables() {
    RegisterQuarvoClass(TQClass_FieldDef::Class(), 327);
    RegisterQuarvoClass(TQClass_FieldDefs::Class(), 328);
    RegisterQuarvoClass(TQClass_TableDescription::Class(), 329);
    RegisterQuarvoClass(TQClass_TableStructure::Class(), 330);
    RegisterQuarvoClass(TQClass_RecordValue::Class(), 331);
    RegisterQuarvoClass(TQClass_RecordValues::Class(), 332);
    RegisterQuarvoClass(TQClass_Record::Class(), 333);
    RegisterQuarvoClass(TQClass_TableData::Class(), 334);
    RegisterQuarvoClass(TQClass_Table::Class(), 335);
    RegisterQuarvoClass(TQClass_Selector::Class(), 339);
    RegisterQuarvoClass(TQClass_Selectors::Class(), 340);
    RegisterQuarvoClass(TQClass_PreSelection::Class(), 341);
    RegisterQuarvoClass(TQClass_Plausibility::Class(), 662);
    RegisterQuarvoClass(TQClass_Plausibilities::Class(), 663);
    RegisterQuarvoClass(TQClass_TableStructures::Class(), 820);
    RegisterQuarvoClass(TQClass_QMesImportRecordInfo::Class(), 1159);
    RegisterQuarvoClass(TQClass_QMesImportRecordValueInfo::Class(), 1160);
    RegisterQuarvoClass(TQClass_QMesImportRecordValueInfos::Class(), 1161);
    RegisterQuarvoClass(TQClass_QMesImportDataSourceLDM::Class(), 1166);
    RegisterQuarvoClass(TQClass_CalcFormula::Class(), 822);
    RegisterQuarvoClass(TQClass_CalcFormulas::Class(), 823);
    RegisterQuarvoClass(TQClass_CompListField::Class(), 833);
    RegisterQuarvoClass(TQClass_CompListFields::Class(), 834);
    RegisterQuarvoClass(TQClass_CompList::Class(), 835);
    RegisterQuarvoClass(TQClass_CompLists::Class(), 836);
    RegisterQuarvoClass(TQClass_CompListGroup::Class(), 837);
    RegisterQuarvoClass(TQClass_MesValueExtension::Class(), 846);
    RegisterQuarvoClass(TQClass_StructureDefinition::Class(), 952);
    RegisterQuarvoClass(TQClass_SystemStructures::Class(), 953);
    RegisterQuarvoClass(TQClass_CodeScanConfig::Class(), 1042);
    RegisterQuarvoClass(TQClass_FieldValidate::Class(), 1074);
    RegisterQuarvoClass(TQClass_QUnitSystem::Class(), 1141);
    RegisterQuarvoClass(TQClass_QUnitSystem_Unit::Class(), 1144);
    RegisterQuarvoClass(TQClass_QUnitSystem_Units::Class(), 1145);
    RegisterQuarvoClass(TQClass_QUnitSystem_UnitsGroup::Class(), 1146);
    RegisterQuarvoClass(TQClass_QUnitSystem_UnitsGroups::Class(), 1147);
    RegisterQuarvoClass(TQClass_InputMasksRef::Class(), 1261);
    RegisterQuarvoClass(TQClass_ParameterView::Class(), 1276);
    RegisterQuarvoClass(TQClass_ParameterViews::Class(), 1277);
    RegisterQuarvoClass(TQClass_FieldDependency::Class(), 1324);
    RegisterQuarvoClass(TQClass_FieldDependencies::Class(), 1325);
    RegisterQuarvoClass(TQClass_FieldDependencyDef::Class(), 1326);
    RegisterQuarvoClass(TQClass_FieldDependencyDefs::Class(), 1327);
    RegisterQuarvoClass(TQClass_CopyGUIDsDiff::Class(), 1394);
    RegisterQuarvoClass(TQClass_CopyGUIDsDiffs::Class(), 1395);
    RegisterQuarvoClass(TQClass_TableExtOption_Geometry::Class(), 1527);
    RegisterQuarvoClass(TQClass_TableExtOptions::Class(), 1528);
    RegisterQuarvoClass(TQClass_TableExtOption_MainTab::Class(), 1680);
    // The frame keys of the folder's classes.
    RegisterFrameKeyClass(TQFrame_FieldDefUnits::Class());
    RegisterFrameKeyClass(TQFrame_PlausibilityReport::Class());
    RegisterFrameKeyClass(TQFrame_SingleRecordView::Class());
    RegisterFrameKeyClass(TQFrame_TableCompareView::Class());
    RegisterFrameKeyClass(TQFrame_TableStructureUnits::Class());
    RegisterFrameKeyClass(TQFrame_TableStructuresCollection::Class());
    RegisterFrameKeyClass(TQFrame_NamedPreSelection::Class());
    RegisterFrameKeyClass(TQFrame_GraphicSelector::Class());
}

} // namespace quarvo
