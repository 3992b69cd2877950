#include "definitions/RegisterClassIds_definitions.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_CompListCollection.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "definitions/TQClass_Strings.h"
#include "definitions/TQClass_UnitSystems.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "tables/TQClass_QUnitSystem.h"

namespace quarvo {

namespace {

// The tables ask the program's dictionary registration through this (tables/IQuarvoDictionaries.h).
IQuarvoDictionaryRegistration* ReadDictionaryRegistration() {
    return QuarvoDictionaryRegistration;
}

// The tables ask the current unit system through this (tables/TQClass_QUnitSystem.h).
QString ReadCurrentUnitSystem() {
    return CurrentUnitSystem;
}

} // namespace

void RegisterClassIds_definitions() {
    QuarvoDictionaryRegistrationReader = &ReadDictionaryRegistration;
    QuarvoCurrentUnitSystemReader = &ReadCurrentUnitSystem;
    RegisterQuarvoClass(TQClass_Font::Class(), 107);
    for (TQ_QuarvoClass key : {TQFrame_Font::Class(), TQFrame_FontBasicOpaque::Class(),
                               TQFrame_FontBasicAngleHorAlign::Class(), TQFrame_FontBasicSpecialAlign::Class(),
                               TQFrame_FontRTFOptions::Class()})
        RegisterFrameKeyClass(key);
    RegisterQuarvoClass(TQClass_SingleSign::Class(), 100);
    RegisterQuarvoClass(TQClass_MergedSign::Class(), 101);
    RegisterQuarvoClass(TQClass_SignColors::Class(), 102);
    RegisterQuarvoClass(TQClass_GraphicSign::Class(), 103);
    RegisterQuarvoClass(TQClass_MaskItem_EditValidDictionary::Class(), 570);
    RegisterQuarvoClass(TQClass_MeasurementParameterGroup::Class(), 576);
    RegisterQuarvoClass(TQClass_UnitSystem::Class(), 1265);
    RegisterQuarvoClass(TQClass_DataSequenceNameObj::Class(), 1281);
    RegisterQuarvoClass(TQClass_DataSequenceNameObjs::Class(), 1282);
    RegisterQuarvoClass(TQClass_DataSequenceType::Class(), 1283);
    RegisterQuarvoClass(TQClass_DataSequenceTypes::Class(), 1284);
    RegisterQuarvoClass(TQClass_DataSequenceTypesHolder::Class(), 1285);
    RegisterQuarvoClass(TQClass_DataSeqImportFilter::Class(), 939);
    RegisterQuarvoClass(TQClass_DataSeqImportSerie::Class(), 941);
    RegisterQuarvoClass(TQClass_DataSeqImportSeries::Class(), 942);
    RegisterQuarvoClass(TQClass_DataSeqImportFilters::Class(), 940);
    RegisterQuarvoClass(TQClass_DataSeqImportFiltersDefs::Class(), 943);
    RegisterQuarvoClass(TQClass_UnitSystems::Class(), 1278);
    RegisterQuarvoClass(TQClass_UnitSystemsHolder::Class(), 1279);
    RegisterQuarvoClass(TQClass_MeasurementParameterGroups::Class(), 577);
    RegisterQuarvoClass(TQClass_MeasurementDataType::Class(), 578);
    RegisterQuarvoClass(TQClass_MeasurementDataTypes::Class(), 579);
    RegisterQuarvoClass(TQClass_MeasurementInvType::Class(), 580);
    RegisterQuarvoClass(TQClass_MeasurementInvTypes::Class(), 581);
    RegisterQuarvoClass(TQClass_MeasurementDescription::Class(), 582);
    RegisterQuarvoClass(TQClass_MesValueExtensions::Class(), 598);
    RegisterQuarvoClass(TQClass_MesValueMethod::Class(), 599);
    RegisterQuarvoClass(TQClass_MesValueMethods::Class(), 600);
    RegisterQuarvoClass(TQClass_MesValueMatrix::Class(), 601);
    RegisterQuarvoClass(TQClass_MesValueMatrixes::Class(), 602);
    RegisterQuarvoClass(TQClass_MesValueLaboratory::Class(), 603);
    RegisterQuarvoClass(TQClass_MesValueLaboratories::Class(), 604);
    RegisterQuarvoClass(TQClass_MaskItem_Bevel::Class(), 633);
    RegisterQuarvoClass(TQClass_MaskItem_Label::Class(), 634);
    RegisterQuarvoClass(TQClass_MaskItem_Radio::Class(), 635);
    RegisterQuarvoClass(TQClass_MaskItem_Button::Class(), 636);
    RegisterQuarvoClass(TQClass_MaskItem_Edit::Class(), 637);
    RegisterQuarvoClass(TQClass_MaskItem_EditValidRange::Class(), 638);
    RegisterQuarvoClass(TQClass_MaskItem_EditValidFloat::Class(), 639);
    RegisterQuarvoClass(TQClass_MaskItem_EditValidFormat::Class(), 640);
    RegisterQuarvoClass(TQClass_MaskItem_EditValidLookup::Class(), 641);
    RegisterQuarvoClass(TQClass_MaskItems::Class(), 642);
    RegisterQuarvoClass(TQClass_MaskPage::Class(), 643);
    RegisterQuarvoClass(TQClass_MaskPages::Class(), 644);
    RegisterQuarvoClass(TQClass_Mask::Class(), 645);
    RegisterQuarvoClass(TQClass_QQAnd::Class(), 409);
    RegisterQuarvoClass(TQClass_QQAnds::Class(), 410);
    RegisterQuarvoClass(TQClass_QQOr::Class(), 411);
    RegisterQuarvoClass(TQClass_QQWhere::Class(), 412);
    RegisterQuarvoClass(TQClass_ObjectTypeVar::Class(), 816);
    RegisterQuarvoClass(TQClass_ObjectTypeVars::Class(), 817);
    RegisterQuarvoClass(TQClass_ObjectType::Class(), 818);
    RegisterQuarvoClass(TQClass_ObjectTypes::Class(), 819);
    RegisterQuarvoClass(TQClass_InputMaskRegistrationItem::Class(), 934);
    RegisterQuarvoClass(TQClass_InputMaskRegistrationItems::Class(), 935);
    RegisterQuarvoClass(TQClass_InputMaskRegistration::Class(), 936);
    RegisterQuarvoClass(TQClass_InputMaskList::Class(), 937);
    RegisterQuarvoClass(TQClass_InputMaskLists::Class(), 938);
    RegisterQuarvoClass(TQClass_CompListGroups::Class(), 838);
    RegisterQuarvoClass(TQClass_CompListDatTyp::Class(), 839);
    RegisterQuarvoClass(TQClass_CompListCollection::Class(), 840);
    RegisterQuarvoClass(TQClass_MesProgram::Class(), 843);
    RegisterQuarvoClass(TQClass_MesPrograms::Class(), 844);
    RegisterQuarvoClass(TQClass_ShortCut::Class(), 845);
    RegisterQuarvoClass(TQClass_DictionaryRegistrationItem::Class(), 928);
    RegisterQuarvoClass(TQClass_DictionaryRegistrationItems::Class(), 929);
    RegisterQuarvoClass(TQClass_DictionaryRegistration::Class(), 930);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 951);
    RegisterQuarvoClass(TQClass_MeasurementDataTypeDiff::Class(), 1007);
    RegisterQuarvoClass(TQClass_MeasurementDataTypeDiffs::Class(), 1008);
    RegisterQuarvoClass(TQClass_MeasurementDataTypeGroup::Class(), 1047);
    RegisterQuarvoClass(TQClass_MeasurementDataTypeGroups::Class(), 1048);
    RegisterQuarvoClass(TQClass_MESEditInvType::Class(), 1088);
    RegisterQuarvoClass(TQClass_MESEditInvTypes::Class(), 1089);
    RegisterQuarvoClass(TQClass_DataEditNodeInfo::Class(), 1090);
    RegisterQuarvoClass(TQClass_MaskItem_Basic::Class(), 1170);
    RegisterQuarvoClass(TQClass_MaskItem_Position::Class(), 1173);
    RegisterQuarvoClass(TQClass_ObjectTypeInputCategory::Class(), 1316);
    RegisterQuarvoClass(TQClass_ObjectTypeInputCategories::Class(), 1317);
    RegisterQuarvoClass(TQClass_MeasurementDataTypeLoadOptions::Class(), 1319);
    RegisterQuarvoClass(TQClass_ObjectTypeVersionOptionSet::Class(), 1392);
    RegisterQuarvoClass(TQClass_ObjectTypeVersionOptionSets::Class(), 1393);
    RegisterQuarvoClass(TQClass_DRI_DBOption::Class(), 1429);
    RegisterQuarvoClass(TQClass_DictionaryRegistrationItemLocal::Class(), 1430);
    RegisterQuarvoClass(TQClass_DictionaryRegistrationItemLocals::Class(),
                        TQClass_DictionaryRegistrationItemLocals::ClassNumber);
    RegisterQuarvoClass(TQClass_DRIL_LinkInfo::Class(), 1431);
    RegisterQuarvoClass(TQClass_Strings::Class(), 1531);
    RegisterQuarvoClass(TQClass_ObjectTypeDefinitionsHolder::Class(), 1256);
    RegisterQuarvoClass(TQClass_OnlineObjectTypeVersion::Class(), 1396);
    RegisterQuarvoClass(TQClass_OnlineObjectTypeVersions::Class(), 1397);
    RegisterQuarvoClass(TQClass_OnlineObjectTypeVersionsHolder::Class(), 1398);
    RegisterQuarvoClass(TQClass_Compare_ObjectType::Class(), 1532);
    RegisterQuarvoClass(TQClass_Compare_TableStructure::Class(), 1533);
    RegisterQuarvoClass(TQClass_Compare_TableStructures::Class(), 1534);
    // The frame keys of the folder's classes.
    RegisterFrameKeyClass(TQFrame_ObjectTypeSystem::Class());
    RegisterFrameKeyClass(TQFrame_SimpleVectorSign::Class());
    RegisterFrameKeyClass(TQFrame_ObjectTypeVarsCompare::Class());
    BindSystemLibraryHooks_definitions();
}

} // namespace quarvo
