/*
 * Announces the editor classes to the program's registries in a single call. Data classes go in
 * with a number, frames by class alone, and method windows under a name with a function that
 * creates them. Command and management classes are added by helper functions from other headers,
 * and the object data dialogs are bound at the end. The function runs straight through without a
 * condition and keeps no state of its own, so a class left out here is simply not announced by it.
 */
#include "editors/RegisterClassIds_editors.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/management/RegisterManagementMethods.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "editors/measurement/RegisterMeasurementCommands.h"
#include "editors/measurement/TMES_Editor.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/measurement/TQClass_Invid.h"
#include "editors/measurement/TQFRM_CalcFormula.h"
#include "editors/measurement/TQFRM_CompList.h"
#include "editors/measurement/TQFRM_InputProperty.h"
#include "editors/measurement/TQClass_ListCompareOptions.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TQFRM_MeasurementDataType.h"
#include "editors/measurement/TQFRM_MeasurementFieldDef.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroups.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "editors/measurement/TFunc_DBDataTypeManager.h"
#include "editors/measurement/TQFRM_MeasurementDatatypeDB.h"
#include "editors/measurement/TQFRM_MeasurementDatatypesDB.h"
#include "editors/measurement/TQFRM_MesProgram.h"
#include "editors/measurement/TQFRM_ParameterViews.h"
#include "editors/measurement/TQFRM_MeasurementInvType.h"
#include "editors/measurement/TQFRM_Plausibility.h"
#include "editors/objectdata/ObjectDataBridgeDialogs.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TFunc_BaseEditQuery.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "editors/measurement/TQFRM_ListComparison.h"
#include "shell/TQuarvoMethodHandler.h"
#include "editors/measurement/TQFRM_MesvalLists.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterClassIds_editors() {
    // The numbers are written by hand and do not follow the position, so lines can be moved
    // without changing a class's number. Each number occurs once in this list; a new class needs
    // one that is not taken, since two classes with the same number could not be told apart by it.
    RegisterQuarvoClass(TQClass_ListCompareOptions::Class(), 842);
    RegisterQuarvoClass(TQClass_QuarvoObjectTransfer::Class(), 1339);
    RegisterQuarvoClass(TQClass_Invid::Class(), 849);
    // The single item and its list are separate classes with separate entries, here 320 and 319. A
    // new pair needs both lines.
    RegisterQuarvoClass(TQClass_MesTransformation::Class(), 320);
    RegisterQuarvoClass(TQClass_MesTransformations::Class(), 319);
    RegisterQuarvoClass(TQClass_MesEdit_DatTypOptions::Class(), 848);
    RegisterQuarvoClass(TQClass_MesEdit_Options::Class(), 1334);
    RegisterQuarvoClass(TQClass_ListComparison::Class(), 353);
    RegisterQuarvoClass(TQClass_ListComparisonParam::Class(), 354);
    RegisterQuarvoClass(TQClass_ListComparisonBase::Class(), 355);
    RegisterQuarvoClass(TQClass_ListComparisonManualParams::Class(), 356);
    // Breaks the run 353 to 356 of the comparison classes above, so a free number cannot be
    // guessed from the neighbours.
    RegisterQuarvoClass(TQClass_ListComparisonAutoParams::Class(), 463);
    RegisterQuarvoClass(TQClass_InputProperties::Class(), 865);
    RegisterQuarvoClass(TQClass_InputProperty::Class(), 864);
    RegisterQuarvoClass(TQClass_InputPropertyNumeric::Class(), 868);
    RegisterQuarvoClass(TQClass_InputPropertyNumerics::Class(), 996);
    RegisterQuarvoClass(TQClass_InputPropertyString::Class(), 805);
    RegisterQuarvoClass(TQClass_InputPropertyFileName::Class(), 791);
    RegisterQuarvoClass(TQClass_InputPropertyDependence::Class(), 1005);
    RegisterQuarvoClass(TQClass_InputPropertyDependencies::Class(), 1006);
    // The unit classes fill 991 to 995 without a gap. The run cannot grow upward, because 996
    // already belongs to TQClass_InputPropertyNumerics.
    RegisterQuarvoClass(TQClass_Ostrel_Unit::Class(), 991);
    RegisterQuarvoClass(TQClass_Ostrel_Units::Class(), 992);
    RegisterQuarvoClass(TQClass_Ostrel_UnitConfig::Class(), 993);
    RegisterQuarvoClass(TQClass_Ostrel_UnitSystem::Class(), 994);
    RegisterQuarvoClass(TQClass_Ostrel_UnitSystems::Class(), 995);
    RegisterQuarvoClass(TQClass_InputPropertyRef::Class(), 786);
    RegisterQuarvoClass(TQClass_InputPropertyRefs::Class(), 787);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_GM::Class(), 623);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_GM_GBehaviours::Class(), 795);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_GM_GBehaviour::Class(), 794);
    // Together with 864, 865 and 868 further up, 866 and 867 close that block, and the collection
    // that follows has 812 instead.
    RegisterQuarvoClass(TQClass_InputPropertyValue::Class(), 866);
    RegisterQuarvoClass(TQClass_InputPropertiesValues::Class(), 867);
    RegisterQuarvoClass(TQClass_InputPropertiesValuesCollection::Class(), 812);
    // Frame classes are registered without a number from here on, so there is none to choose when
    // adding one.
    RegisterPropertyFrameClass(TQFRM_MeasurementDataType::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementDataTypeLoadOptions::Class());
    RegisterPropertyFrameClass(TQFRM_ParameterViews::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDef_FieldUnit::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementFieldDef::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementParameterGroupsSYS::Class());
    // Goes to the frame key registry, while the next line goes to the property frame registry. The
    // two class names differ in the prefix alone, TQFrame and TQFRM, but they are two classes and
    // neither line is a duplicate.
    RegisterFrameKeyClass(TQFrame_MeasurementParameterGroupsDB::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementParameterGroupsDB::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementParameterGroup::Class());
    RegisterPropertyFrameClass(TQFRM_CalcFormula::Class());
    RegisterPropertyFrameClass(TQFRM_CodeScanConfig::Class());
    RegisterPropertyFrameClass(TQFRM_CompList::Class());
    RegisterPropertyFrameClass(TQFRM_ListComparison::Class());
    RegisterPropertyFrameClass(TQFRM_ListComparisonAutoParams::Class());
    RegisterPropertyFrameClass(TQFRM_ListComparisonParam::Class());
    RegisterPropertyFrameClass(TQFRM_InputProperty::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyNumeric::Class());
    // The prefix is spelled TQfrm here, unlike its neighbours. C++ names are case-sensitive, so
    // the spelling has to stay as declared.
    RegisterPropertyFrameClass(TQfrm_CompListField::Class());
    RegisterPropertyFrameClass(TQFRM_MesvalLabor::Class());
    RegisterPropertyFrameClass(TQFRM_MesvalMatrix::Class());
    RegisterPropertyFrameClass(TQFRM_MesvalMethod::Class());
    RegisterPropertyFrameClass(TQFRM_MesProgram::Class());
    RegisterPropertyFrameClass(TQFRM_MesPrograms::Class());
    // Singular and plural are again separate classes, and the property frames below write Datatype
    // with a small t. Copying a name from one group to the other would not give the matching
    // class.
    RegisterFrameKeyClass(TQFrame_MeasurementDataTypeDB::Class());
    RegisterFrameKeyClass(TQFrame_MeasurementDataTypesDB::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementDatatypeDB::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementDatatypesDB::Class());
    RegisterPropertyFrameClass(TQFRM_Plausibility::Class());
    RegisterPropertyFrameClass(TQFRM_PlausibilityReport::Class());
    RegisterPropertyFrameClass(TQFRM_Plausibilities::Class());
    RegisterPropertyFrameClass(TQFRM_PlausiCalculator::Class());
    RegisterPropertyFrameClass(TQFRM_MeasurementInvType::Class());
    // This and the next three calls leave the choice of classes to the functions called, so a new
    // command class of those groups is added there and not here.
    RegisterManagementMethodClasses();
    RegisterDataTypeCommandClasses();
    RegisterSelectionCommandClasses();
    RegisterMoveMesPointClass();
    // No window is created here. The function passed along builds one when it is called, with the
    // owner it is given. It captures nothing, so it stays usable after this function has returned.
    RegisterMethodWindowClass(QStringLiteral("TBAS_EDITOR"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TBAS_EDITOR(AOwner); });
    // The name is plain text that the compiler does not compare with the class, so a renamed class
    // needs a decision about both.
    RegisterMethodWindowClass(QStringLiteral("TFunc_BaseEditQuery"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_BaseEditQuery(AOwner); });
    // The written return type gives the four creating functions one signature; without it each
    // would return a pointer to its own window class.
    RegisterMethodWindowClass(QStringLiteral("TMES_Editor"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMES_Editor(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_DBDataTypeManager"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_DBDataTypeManager(AOwner); });
    // Binds the object data dialogs as a group; which dialogs these are is decided inside the
    // called function.
    BindObjectDataBridgeDialogs();
}

} // namespace quarvo
