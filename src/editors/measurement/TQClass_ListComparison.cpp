/*
 * Holds the settings of a list comparison in three parts (base, hand-made parameters, automatic
 * settings) and picks the parameter list that applies from the base's source type. For the
 * automatic source, CheckAutoParams builds the parameters afresh from field names supplied by the
 * enclosing graphic element and copies the shared settings into them. Params only returns a list
 * and builds nothing, so CheckAutoParams has to run first after a change of data type or
 * programme. The limit that ExceedsListValue tests lives in runtime fields of the parameter, which
 * are lost when the parameters are rebuilt.
 */
#include "editors/measurement/TQClass_ListComparison.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "tables/TQClass_CompLists.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ListComparisonBase)
QUARVO_CLASS_IMPL(TQClass_ListComparisonParam)
QUARVO_CLASS_IMPL(TQClass_ListComparisonManualParams)
QUARVO_CLASS_IMPL(TQClass_ListComparisonAutoParams)
QUARVO_CLASS_IMPL(TQClass_ListComparison)

// ---- base

void TQClass_ListComparisonBase::InitProperties() {
    inherited::InitProperties();
    // InitProperty returns true when it had to create the item, so a false result for item 1 marks
    // a loaded object. This must be noted before item 4 is set up, whose default depends on it; a
    // stored source type is left as it is.
    const bool Stored = !InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4))
        SetParameterSourceType(Stored ? TParameterSourceType::pms_Manuell : TParameterSourceType::pms_Auto);
    InitProperty<TQ_PropertyString>(5);
}

QString TQClass_ListComparisonBase::GetUserClassName() const {
    return GetText(3701);
}

// Tests only that the three names are filled in, not that such a list exists; GetCompListEntry can
// still find nothing.
bool TQClass_ListComparisonBase::BaseDefined() const {
    return !DataType().isEmpty() && !ListGroup().isEmpty() && !Listname().isEmpty();
}

// Both outputs are filled even when the result is false, so the result has to be checked before
// the programme name is used for automatic parameters.
bool TQClass_ListComparisonBase::GetMesProgram(QString& ADataType, QString& AProgramName) const {
    ADataType = DataType();
    AProgramName = ParameterSource();
    return ParameterSourceType() == TParameterSourceType::pms_Auto;
}

// ---- one parameter

void TQClass_ListComparisonParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSensitivity(100);
    if (InitProperty<TQ_PropertyByte>(3)) SetViewOptListParam(TLCmP_ViewOptListParam::lcmpAll);
    if (InitProperty<TQ_PropertyByte>(4)) SetViewOptNILParam(TLCmp_ViewOptNILParam::lcmpDisplayNILParam);
}

void TQClass_ListComparisonParam::InitRuntime() {
    inherited::InitRuntime();
    // -1 marks "no list value". ExceedsListValue compares with exactly this number, so both places
    // must change together.
    ListValue = -1.0;
    ListValueUnit.clear();
    ListDecimals = 0;
}

QString TQClass_ListComparisonParam::GetUserClassName() const {
    return ParameterName().isEmpty() ? GetText(6157) : GetUIMesParamName();
}

QString TQClass_ListComparisonParam::GetUIMesParamName() const {
    IQuarvoGraphicParamNames* Element = nullptr;
    if (ParentSupports(Element)) return Element->GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

TQClass_CompListField* TQClass_ListComparisonParam::GetCompListEntry(const QString& ADataType,
                                                                     const QString& AListGroup, const QString& AList,
                                                                     const QString& AName) {
    // The search goes from group to list to field and stops with nullptr at the first one not
    // found, or at once without a measurement description. Callers have to check the result.
    if (!QuarvoMeasurementDescription) return nullptr;
    const TQClass_CompListGroup* Group = QuarvoMeasurementDescription->COMPLIST_FindGroup(ADataType, AListGroup);
    const TQClass_CompList* List = Group ? Group->COMPLIST_Get(AList) : nullptr;
    return List ? List->FIELD_Get(AName) : nullptr;
}

// ---- the parameters

void TQClass_ListComparisonManualParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ListComparisonParam::Class());
}

void TQClass_ListComparisonManualParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_ListComparisonParam::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.PropsMsg = ListComparisonChangeMsg;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_ListComparisonManualParams::GetUserClassName() const {
    return GetText(3700);
}

// An index outside 0 to Count() - 1 and an item of another class both give nullptr, which is why
// the loops over the parameters test each result.
TQClass_ListComparisonParam* TQClass_ListComparisonManualParams::Param(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_ListComparisonParam*>(At(AIndex)) : nullptr;
}

// ---- the settings of the built parameters

void TQClass_ListComparisonAutoParams::InitProperties() {
    inherited::InitProperties();
    // The built parameters use the same class as the hand-made ones, so that
    // TQClass_ListComparison::Params can return either list through one type.
    InitQuarvoClass(TQClass_ListComparisonManualParams::Class(), 1, 0);
    if (InitProperty<TQ_PropertyByte>(2)) SetSensitivity(100);
    // The two display defaults are written straight to their items, because the setters would also
    // overwrite the options of the parameters already held in item 1.
    if (InitProperty<TQ_PropertyByte>(3)) SetPVByte(3, quint8(TLCmP_ViewOptListParam::lcmpAll));
    if (InitProperty<TQ_PropertyByte>(4)) SetPVByte(4, quint8(TLCmp_ViewOptNILParam::lcmpDisplayNILParam));
}

QString TQClass_ListComparisonAutoParams::GetUserClassName() const {
    return GetText(3858);
}

TQClass_ListComparisonManualParams* TQClass_ListComparisonAutoParams::Params() const {
    return GetObjectAs<TQClass_ListComparisonManualParams>(1);
}

// Passes the option on at once, so parameters already built follow without a rebuild. Sensitivity
// has no such step: a new value reaches the built parameters only at the next CheckAutoParams.
void TQClass_ListComparisonAutoParams::SetViewOptListParam(TLCmP_ViewOptListParam Value) {
    SetPVByte(3, quint8(Value));
    if (TQClass_ListComparisonManualParams* Built = Params())
        for (int i = 0; i < Built->Count(); ++i)
            if (TQClass_ListComparisonParam* Param = Built->Param(i)) Param->SetViewOptListParam(Value);
}

void TQClass_ListComparisonAutoParams::SetViewOptNILParam(TLCmp_ViewOptNILParam Value) {
    SetPVByte(4, quint8(Value));
    if (TQClass_ListComparisonManualParams* Built = Params())
        for (int i = 0; i < Built->Count(); ++i)
            if (TQClass_ListComparisonParam* Param = Built->Param(i)) Param->SetViewOptNILParam(Value);
}

// ---- the comparison

void TQClass_ListComparison::InitProperties() {
    inherited::InitProperties();
    // All three parts are set up whatever the source type is, so switching between automatic and
    // hand-made parameters does not discard the settings of the other kind.
    InitQuarvoClass(TQClass_ListComparisonBase::Class(), 1, 0);
    InitQuarvoClass(TQClass_ListComparisonManualParams::Class(), 2, 0);
    InitQuarvoClass(TQClass_ListComparisonAutoParams::Class(), 3, 0);
}

QString TQClass_ListComparison::GetUserClassName() const {
    return GetText(6186);
}

void TQClass_ListComparison::TreeViewUI_CreateChildNodes() {
    const TQClass_ListComparisonBase* Base = GetBase();
    // Same choice as in Params, a missing base counting as automatic; the two must agree, or the
    // tree would show other parameters than the ones in use.
    if (Base && Base->ParameterSourceType() == TParameterSourceType::pms_Manuell)
        TreeViewUI_AddChildClass(ManualParams());
    else
        TreeViewUI_AddChildClass(AutoParams());
}

TQClass_ListComparisonBase* TQClass_ListComparison::GetBase() const {
    return GetObjectAs<TQClass_ListComparisonBase>(1);
}

TQClass_ListComparisonManualParams* TQClass_ListComparison::ManualParams() const {
    return GetObjectAs<TQClass_ListComparisonManualParams>(2);
}

TQClass_ListComparisonAutoParams* TQClass_ListComparison::AutoParams() const {
    return GetObjectAs<TQClass_ListComparisonAutoParams>(3);
}

// Returns nullptr when the chosen part is missing. For the automatic source the list is the result
// of the last CheckAutoParams and may be empty.
TQClass_ListComparisonManualParams* TQClass_ListComparison::Params() const {
    const TQClass_ListComparisonBase* Base = GetBase();
    if (Base && Base->ParameterSourceType() == TParameterSourceType::pms_Manuell) return ManualParams();
    return AutoParams() ? AutoParams()->Params() : nullptr;
}

void TQClass_ListComparison::CheckAutoParams() {
    const TQClass_ListComparisonBase* Base = GetBase();
    TQClass_ListComparisonAutoParams* Settings = AutoParams();
    if (!Base || !Settings || Base->ParameterSourceType() != TParameterSourceType::pms_Auto) return;
    TQClass_ListComparisonManualParams* Built = Settings->Params();
    if (!Built) return;
    // Freed before the data type and the element are checked, so that an early return leaves an
    // empty list and not the parameters of an earlier data type. Pointers to the old parameters
    // are invalid from here on, and changes made to single built parameters are gone.
    Built->FreeAll();
    if (Base->DataType().isEmpty()) return;
    IQuarvoGraphicParamNames* Element = nullptr;
    if (!ParentSupports(Element)) return;
    TStringList Names;
    Element->GetDataTypeFieldNames(Base->DataType(), Base->ParameterSource(), Names);
    for (const QString& Name : Names) {
        auto* Param = dynamic_cast<TQClass_ListComparisonParam*>(
            Built->AddClassToCollection(TQClass_ListComparisonParam::Class()));
        if (!Param) continue;
        // The prefix makes the name complete for GetUIGraphicParamName, which expects
        // "datatype:field": data type "AB" and field "X" give "AB:X".
        Param->SetParameterName(Base->DataType() + QLatin1Char(':') + Name);
        Param->SetSensitivity(Settings->Sensitivity());
        Param->SetViewOptListParam(Settings->ViewOptListParam());
        Param->SetViewOptNILParam(Settings->ViewOptNILParam());
    }
}

std::span<const TLVCalcField> ListComparisonCalcFields() {
    // The array is static, so the returned span stays valid after the call. The order of the rows
    // is part of the contract, since the index serves as field offset; inserting or moving a row
    // shifts the fields behind it.
    static const TLVCalcField Fields[] = {
        {{QStringLiteral("%MESPARAMLONG"), QLatin1Char('C'), 80, 0, 3712}, QString()},
        {{QStringLiteral("%MESPARAMSHORT"), QLatin1Char('C'), 80, 0, 3713}, QString()},
        {{QStringLiteral("%LISTPARAMUNIT"), QLatin1Char('C'), 80, 0, 3601}, QString()},
        {{QStringLiteral("%LISTVALUE"), QLatin1Char('N'), 20, 4, 3707}, QStringLiteral("D")},
        {{QStringLiteral("%MESVALUE"), QLatin1Char('N'), 20, 4, 3708}, QStringLiteral("D")},
        {{QStringLiteral("%MESPERCENT"), QLatin1Char('N'), 20, 2, 6159}, QStringLiteral("8.2")},
        {{QStringLiteral("%MESFACTOR"), QLatin1Char('N'), 20, 2, 6142}, QStringLiteral("6.2")},
        {{QStringLiteral("%LISTVALUESENS"), QLatin1Char('N'), 20, 2, 3711}, QString()},
        {{QStringLiteral("%SENSITIVITY"), QLatin1Char('N'), 20, 2, 3710}, QString()},
        {{QStringLiteral("%MESPARAMVALUE"), QLatin1Char('N'), 20, 2, 4834}, QStringLiteral("D")},
        {{QStringLiteral("%MESPARAMUNIT"), QLatin1Char('C'), 80, 0, 4835}, QString()},
    };
    return Fields;
}

// The limit itself does not count as exceeded. With ListValue 50 and Sensitivity 80 the limit is
// 50 x 80 / 100 = 40: a measured 40 gives false, 40.1 gives true. Without a list value the result
// is false for every measurement.
bool TQClass_ListComparisonParam::ExceedsListValue(double AMeasured) const {
    return ListValue != -1.0 && AMeasured > ListValue * Sensitivity() / 100.0;
}

void TQClass_ListComparison::BuildListComparisonParameters(TQClass_QuarvoTree* Tree) const {
    if (!Tree) return;
    // Without a base the data type is empty and the three sample entries begin with the colon; the
    // result fields do not depend on it.
    const QString DataType = GetBase() ? GetBase()->DataType() : QString();
    TQClass_QuarvoTreeNode* Node =
        Tree->AddNameDescriptorNode(nullptr, quint16(3709), QStringLiteral("CALCPARS"), 125, nullptr);
    for (const auto& [Field, Text] : {std::pair{"SMPNAME", 6153}, std::pair{"SMPDATE", 6161}, std::pair{"SMPTIME", 6167}})
        Tree->AddNameDescriptorNode(Node, quint16(Text), DataType + QLatin1Char(':') + QLatin1String(Field), 110,
                                    nullptr);
    // Sorted by display name; the row index travels in square brackets behind it.
    const std::span<const TLVCalcField> Fields = ListComparisonCalcFields();
    TStringList Sorted;
    for (size_t i = 0; i < Fields.size(); ++i)
        Sorted.Add(GetText(Fields[i].LongnameRes) + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
    Sorted.Sort();
    for (const QString& Entry : Sorted) {
        // The last bracket is searched because a display name may contain one itself. For
        // "Abc[10]" Open is 3 and the length 7, so two characters from position 4 are taken: "10",
        // the row in Fields.
        const qsizetype Open = Entry.lastIndexOf(QLatin1Char('['));
        const TLVCalcField& Field = Fields[size_t(Entry.mid(Open + 1, Entry.size() - Open - 2).toInt())];
        Tree->AddNameDescriptorNode(Node, Field.LongnameRes, Field.MacroVarName, 110, nullptr);
    }
}

} // namespace quarvo
