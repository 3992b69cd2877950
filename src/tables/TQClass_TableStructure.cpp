/*
 * Gives a table structure its behaviour and keeps the list in which structures are found by
 * descriptor. A structure holds six parts in fixed slots: description, field definitions,
 * plausibilities, formulas, dependencies and code scan settings. Questions such as which column
 * holds a depth or which mask fits are answered from the table type in the description, often with
 * a look-up by field name; -1, null or an empty text stands for something absent. The list answers
 * descriptor look-ups from a hash index, which is rebuilt on demand once the counters it was built
 * with have moved.
 */
#include "tables/TQClass_TableStructure.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "tables/IQuarvoDictionaries.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "tables/TQDO_CommandSetRecords.h"
#include "tables/QuarvoStandardObjectTypes.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace quarvo {

namespace {

// Class numbers of the holders a structure or a structure list looks for on its parent chain.
constexpr quint16 ObjectTypeClassNumber = 818;
constexpr quint16 ObjectTypeDefinitionsClassNumber = 951;
constexpr quint16 DefinitionsHolderClassNumber = 1256;
constexpr quint16 ObjectTypeCompareClassNumber = 1532;

// The root node of the parameter trees: text 1119 "Data fields".
constexpr quint16 DataFieldsText = 1119;
constexpr int DataFieldsImage = 275;
constexpr int FieldNodeImage = 274;

// Bits of Tab_Opt and of the translation options read here.
constexpr int EditNotAllowedBit = 4;
constexpr quint32 KeepUnformatted = 8;
constexpr quint32 QuoteTexts = 32;
constexpr quint32 DatesAsNumbers = 64;
constexpr quint32 TranslateSpaces = 0x800;
constexpr quint32 TranslatePlainTexts = 0x1000;

// The lower bound of CalcBreakProz, which is also its result when no dictionary asks for more.
constexpr int BreakProzentStart = 60;

bool IsTypeOf(int AType, std::initializer_list<int> ATypes) {
    return std::find(ATypes.begin(), ATypes.end(), AType) != ATypes.end();
}

// The depth fields of the interval tables, by table type: depth-from, depth-to, width (empty: none).
struct TDepthFields {
    // The three pointers refer to string literals, so nothing has to be freed. A missing width is
    // an empty text and not null, because GetWidthFld reads its first character.
    const char* From;
    const char* To;
    const char* Width;
};

// False means that the type has no from-to columns in this table, and AFields is left untouched.
// The layer types are not listed here, because their depth columns also depend on
// LayersHaveComponents.
bool DepthFieldsOfType(int AType, TDepthFields& AFields) {
    switch (AType) {
    case 4:
    case 27:
        AFields = {"BLBEG", "BLEND", "BLWIDE"};
        return true;
    case 5:
    case 28:
        AFields = {"VFBEG", "VFEND", ""};
        return true;
    case 6:
    case 7:
    case 29:
    case 30:
        AFields = {"ELBEG", "ELEND", "ELWIDE"};
        return true;
    case 8:
    case 9:
    case 31:
        AFields = {"INVZBEG", "INVZEND", ""};
        return true;
    case 15:
    case 32:
        AFields = {"SPBEG", "SPEND", ""};
        return true;
    default:
        return false;
    }
}

bool IsLayerType(int AType) {
    return AType == 2 || AType == 19 || AType == 40;
}

} // namespace

QUARVO_CLASS_IMPL(TQFrame_TableStructureUnits)
QUARVO_CLASS_IMPL(TQFrame_TableStructuresCollection)
QUARVO_CLASS_IMPL(TQClass_InputMasksRef)
QUARVO_CLASS_IMPL_EX(
    TQClass_TableStructure, {},
    {{"StructureDescriptor", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_TableStructure*>(o)->StructureDescriptor()); }},
     {"Description", TTypeKind::tkClass, "TQClass_TableDescription", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_TableStructure*>(o)->GetDescription(); }},
     {"FieldDefs", TTypeKind::tkClass, "TQClass_FieldDefs", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_TableStructure*>(o)->GetFieldDefs(); }},
     {"Plausibilities", TTypeKind::tkClass, "TQClass_Plausibilities", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_TableStructure*>(o)->GetPlausibilities(); }},
     {"CalcFormulas", TTypeKind::tkClass, "TQClass_CalcFormulas", nullptr,
      [](const TObject* o) -> TObject* { return static_cast<const TQClass_TableStructure*>(o)->GetCalcFormulas(); }}})
QUARVO_CLASS_IMPL(TQClass_TableStructures)

QString TQClass_InputMasksRef::GetUserClassName() const {
    return GetText(4130);
}

// ---------------------------------------------------------------------------------------------------------------
// The structure: parts, identity, hooks

TQClass_TableStructure::~TQClass_TableStructure() = default;

// The slot numbers are a contract with the getters below, which fetch their part by the same
// number: GetDescription reads 1, GetCodeScanConfig reads 6. A renumbered slot has to be changed
// in both places.
void TQClass_TableStructure::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableDescription::Class(), 1);
    InitQuarvoClass(TQClass_FieldDefs::Class(), 2);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 3);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 4);
    InitQuarvoClass(TQClass_FieldDependencyDefs::Class(), 5);
    InitQuarvoClass(TQClass_CodeScanConfig::Class(), 6);
}

void TQClass_TableStructure::InitRuntime() {
    inherited::InitRuntime();
    // Belongs to the running object and has no slot among the six parts. It serves as a node in
    // the structure's tree.
    FInputMasksRef = CreateRuntimeClass<TQClass_InputMasksRef>();
}

// Takes over the runtime state, which lies outside the six slots. A source that is not a table
// structure contributes just what the inherited method copies.
void TQClass_TableStructure::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_TableStructure*>(Source);
    if (!source) return;
    StructurePhysicalChecked = source->StructurePhysicalChecked;
    PhysicalIndexFieldPRJ_ID = source->PhysicalIndexFieldPRJ_ID;
    // These four objects can be absent, since they are kept as optional pointers; the helper gets
    // the source pointer and the owner to fill.
    CheckAssignRuntimeClass(source->DefaultTableFieldDefs.get(), DefaultTableFieldDefs);
    CheckAssignRuntimeClass(source->HistoryTableFieldDefs.get(), HistoryTableFieldDefs);
    CheckAssignRuntimeClass(source->ClassTableFieldDefs.get(), ClassTableFieldDefs);
    CheckAssignRuntimeClass(source->LocVarFormulas.get(), LocVarFormulas);
}

QString TQClass_TableStructure::GetUserClassName() const {
    const TQClass_TableDescription* description = GetDescription();
    const QString name = description ? description->DisplayNameCLDefault() : QString();
    // Below a definitions holder the descriptor is added, so that structures with the same display
    // name can be told apart, as in "Name[DESC]".
    if (HasAsParent(DefinitionsHolderClassNumber))
        return name + QLatin1Char('[') + GetStructureDescriptor() + QLatin1Char(']');
    return name;
}

// The table type decides first. The descriptor is consulted only for types without a case of their
// own, so a structure of type 2 gets 23 whatever its descriptor says. 132 is the image for the
// rest.
int TQClass_TableStructure::GetImageIndex() const {
    switch (TableType()) {
    case 1:
    case 16:
    case 18:
        return 34;
    case 2:
    case 19:
        return 23;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 15:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 32:
        return 83;
    case 8:
    case 31:
        return 41;
    case 9:
        return 77;
    case 10:
        return 8;
    case 11:
        return 9;
    case 12:
    case 13:
    case 14:
        return 112;
    case 22:
        return 43;
    case 23:
        return 44;
    case 33:
        return 157;
    case 34:
        return 150;
    case 36:
        return 111;
    default:
        break;
    }
    const QString descriptor = GetStructureDescriptor();
    if (IsOneOfText(descriptor, {"LOCREG", "FILREG", "PRBREG"})) return 34;
    if (IsOneOfText(descriptor, {"QLQLAYER", "QLQEXEC", "QLQDESC"})) return 23;
    if (IsOneOfText(descriptor, {"ADCALIAS", "ADCDATA", "ADCDESC", "ADCLINK", "ADCSTRUC"})) return 157;
    return 132;
}

int TQClass_TableStructure::GetLanguageID() const {
    const TQClass_TableDescription* description = GetDescription();
    return description ? int(description->Tab_Language()) : 0;
}

QVariant TQClass_TableStructure::GetSortValue() const {
    // The sort follows the displayed name, and so includes the bracketed descriptor where
    // GetUserClassName adds it.
    return QVariant(GetUserClassName());
}

bool TQClass_TableStructure::CollectionCompareItemID(QString& ID) const {
    // Two structures count as the same item in a comparison when their descriptors agree, whatever
    // their position in the list.
    ID = GetStructureDescriptor();
    return true;
}

void TQClass_TableStructure::GetJSONExportPropertyNames(TStringList& AList) const {
    // Replaces the list handed in. The names repeat those registered with QUARVO_CLASS_IMPL_EX
    // above, so a renamed property has to be changed in both places.
    AList.Clear();
    for (const char* name : {"StructureDescriptor", "Description", "FieldDefs", "Plausibilities", "CalcFormulas"})
        AList.Add(QLatin1String(name));
}

void TQClass_TableStructure::TreeViewUI_CreateChildNodes() {
    // The hand-picked order of nodes applies only below a definitions holder or an object type.
    // Elsewhere the inherited tree is built.
    if (!HasAsParent(DefinitionsHolderClassNumber) && !HasAsParent(ObjectTypeClassNumber)) {
        inherited::TreeViewUI_CreateChildNodes();
        return;
    }
    TQClass_TableDescription* description = GetDescription();
    if (description) TreeViewUI_AddChildClass(description->DisplayName_LocalizeStrings());
    TreeViewUI_AddChildClass(GetFieldDefs());
    TreeViewUI_AddChildClass(InputMasksRef());
    TreeViewUI_AddChildClass(GetPlausibilities());
    TreeViewUI_AddChildClass(GetCalcFormulas());
    TreeViewUI_AddChildClass(GetFieldDependencyDefs());
    TreeViewUI_AddChildClass(GetCodeScanConfig());
    // The options of the main table make sense for a structure of type 1 that is marked as the
    // main tab, so the node appears only there.
    if (description && description->Tab_Type() == 1 && description->IsMainTab())
        TreeViewUI_AddChildClass(description->GetTableExtOption_MainTab());
}

TQ_QuarvoClass TQClass_TableStructure::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The parent is a list that has no parent itself. Such a free-standing list is shown as a tree
    // of units, see TQClass_TableStructures::TreeViewUI_CreateChildNodes, and its structures get
    // the matching frame.
    if (ParentQuarvo && !ParentQuarvo->ParentQuarvo) return TQFrame_TableStructureUnits::Class();
    return inherited::GetFrameClass(ReferenzType);
}

bool TQClass_TableStructure::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree, QString& InfoHint) {
    InfoHint.clear();
    AddFieldDefsParams(Tree, TLTO_BuildFieldListOptions{});
    return true;
}

TQClass_TableDescription* TQClass_TableStructure::GetDescription() const {
    return ItemOfClass<TQClass_TableDescription>(GetObject(1));
}

TQClass_FieldDefs* TQClass_TableStructure::GetFieldDefs() const {
    return ItemOfClass<TQClass_FieldDefs>(GetObject(2));
}

TQClass_Plausibilities* TQClass_TableStructure::GetPlausibilities() const {
    return GetObjectAs<TQClass_Plausibilities>(3);
}

TQClass_CalcFormulas* TQClass_TableStructure::GetCalcFormulas() const {
    return GetObjectAs<TQClass_CalcFormulas>(4);
}

TQClass_FieldDependencyDefs* TQClass_TableStructure::GetFieldDependencyDefs() const {
    return GetObjectAs<TQClass_FieldDependencyDefs>(5);
}

TQClass_CodeScanConfig* TQClass_TableStructure::GetCodeScanConfig() const {
    return GetObjectAs<TQClass_CodeScanConfig>(6);
}

QString TQClass_TableStructure::GetStructureDescriptor() const {
    const TQClass_TableDescription* description = GetDescription();
    // Without a description the descriptor is empty, so the comparisons with fixed names in this
    // class simply fail to match.
    return description ? description->Tab_Desc() : QString();
}

// Returns -1 for an unknown name and also for a structure without field definitions, so callers
// need to test just for >= 0.
int TQClass_TableStructure::FieldIndex(const QString& AFieldName) const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    return fields ? fields->FindFieldIndex(AFieldName) : -1;
}

// 0 stands for "no description". The type switches in this class have no case for 0 and fall
// through to their defaults.
int TQClass_TableStructure::TableType() const {
    const TQClass_TableDescription* description = GetDescription();
    return description ? int(description->Tab_Type()) : 0;
}

bool TQClass_TableStructure::LayersHaveComponents() const {
    const TQClass_TableDescription* description = GetDescription();
    return description && description->LayerHasComponents();
}

// ---------------------------------------------------------------------------------------------------------------
// Depth and interval fields

int TQClass_TableStructure::GetDepthFromFldNr() const {
    const int type = TableType();
    // A layer table without components stores one depth per layer, so it has no from column. For
    // an interval table the name comes from the type: type 4 looks for BLBEG.
    if (IsLayerType(type)) return LayersHaveComponents() ? FieldIndex(QStringLiteral("DEPTHFROM")) : -1;
    TDepthFields fields{};
    return DepthFieldsOfType(type, fields) ? FieldIndex(QLatin1String(fields.From)) : -1;
}

int TQClass_TableStructure::GetDepthToFldNr() const {
    const int type = TableType();
    // The single depth of a layer table without components counts as the lower edge. That is why
    // this method finds DEPTH where GetDepthFromFldNr returns -1.
    if (IsLayerType(type))
        return FieldIndex(LayersHaveComponents() ? QStringLiteral("DEPTHTO") : QStringLiteral("DEPTH"));
    if (type == 11) return FieldIndex(QStringLiteral("DEPTH"));
    if (type == 16) return FieldIndex(QStringLiteral("GWTIEFEA"));
    TDepthFields fields{};
    return DepthFieldsOfType(type, fields) ? FieldIndex(QLatin1String(fields.To)) : -1;
}

TQClass_FieldDef* TQClass_TableStructure::GetDepthToFld() const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    return fields ? fields->FieldDef(GetDepthToFldNr()) : nullptr;
}

TQClass_FieldDef* TQClass_TableStructure::GetWidthFld() const {
    TDepthFields depth{};
    const TQClass_FieldDefs* fields = GetFieldDefs();
    // Types with a from-to pair but no width column, such as 5 with VFBEG and VFEND, carry an
    // empty width name and end here.
    if (!fields || !DepthFieldsOfType(TableType(), depth) || !*depth.Width) return nullptr;
    return fields->FindFieldDef(QLatin1String(depth.Width));
}

QString TQClass_TableStructure::GetDatabaseReadSortFieldName() const {
    const int type = TableType();
    const bool components = LayersHaveComponents();
    // The result is a comma-separated list of column names, in order of precedence. Type 9 needs
    // its own case because it sorts by the end of the interval, while the fallback below the
    // switch would give INVZBEG.
    switch (type) {
    case 2:
        return components ? QStringLiteral("DEPTHTO,LAYERID,LAYERCNTR") : QStringLiteral("DEPTH");
    case 19:
        return components ? QStringLiteral("INTV,DEPTHTO,LAYERID,LAYERCNTR") : QStringLiteral("DEPTH");
    case 9:
        return QStringLiteral("INVZEND");
    case 11:
        return QStringLiteral("DEPTH");
    case 18:
    case 26:
        return QStringLiteral("INTV");
    case 22:
        return QStringLiteral("SUBID");
    case 23: {
        // Sorts by whatever the fifth field is called. The count is checked first, and a shorter
        // structure falls back to SUBID.
        const TQClass_FieldDefs* fields = GetFieldDefs();
        return fields && fields->Count() >= 5 ? fields->GetFieldName(4) : QStringLiteral("SUBID");
    }
    default:
        break;
    }
    TDepthFields fields{};
    return DepthFieldsOfType(type, fields) ? QString::fromLatin1(fields.From) : QString();
}

int TQClass_TableStructure::GetDepthLayerIDFld() const {
    return LayersHaveComponents() ? FieldIndex(QStringLiteral("LAYERID")) : -1;
}

int TQClass_TableStructure::GetDepthLayerCntFld() const {
    return LayersHaveComponents() ? FieldIndex(QStringLiteral("LAYERCNTR")) : -1;
}

int TQClass_TableStructure::GetPlotLayerFld() const {
    // The descriptor is tested before the field, so a PLOTLAYER column in another kind of table is
    // not reported.
    if (!IsClassificationLayerTable(GetStructureDescriptor())) return -1;
    return FieldIndex(QStringLiteral("PLOTLAYER"));
}

int TQClass_TableStructure::GenerateDescriptionGetInfo(QString& AFieldName) const {
    AFieldName.clear();
    // GEOLDESC has precedence over DESCRIPT. If neither exists, AFieldName still holds DESCRIPT
    // while the index is -1, so callers must go by the index. For other table types the name is
    // empty.
    if (!IsTypeOf(TableType(), {2, 17, 19})) return -1;
    AFieldName = QStringLiteral("GEOLDESC");
    int index = FieldIndex(AFieldName);
    if (index < 0) {
        AFieldName = QStringLiteral("DESCRIPT");
        index = FieldIndex(AFieldName);
    }
    return index;
}

int TQClass_TableStructure::ShouldCreateINVID() const {
    // Not a yes or no but a field index: type 1 gives 0 without a look-up, types 6, 8 and 9 give
    // the place of INVID, and -1 means no.
    const int type = TableType();
    if (type == 1) return 0;
    if (IsTypeOf(type, {6, 8, 9})) return FieldIndex(QStringLiteral("INVID"));
    return -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Table options and kinds

bool TQClass_TableStructure::HasTableOption(int ABit) const {
    // This one table refuses editing whatever its description says, so the test comes before the
    // description is read.
    if (ABit == EditNotAllowedBit && SameText(GetStructureDescriptor(), QStringLiteral("Q1GRWAER"))) return true;
    const TQClass_TableDescription* description = GetDescription();
    return description && description->GetItemOption(3, ABit);
}

bool TQClass_TableStructure::IsMainGeneralDataTable() const {
    // Type 1 alone is not enough; the LONGNAME column tells the general data table from others of
    // that type.
    return TableType() == 1 && FieldIndex(QStringLiteral("LONGNAME")) >= 0;
}

bool TQClass_TableStructure::HasDEFTable() const {
    const TQClass_TableDescription* description = GetDescription();
    return TableType() == 1 && description && !description->IsClassData();
}

bool TQClass_TableStructure::IsGeometryPanelViable() const {
    // Needs both coordinates and the EPSG column that names their reference system; with one of
    // the three missing the panel is not offered.
    return TableType() == 1 && FieldIndex(QStringLiteral("XCOORD")) >= 0 &&
           FieldIndex(QStringLiteral("YCOORD")) >= 0 && FieldIndex(QStringLiteral("EPSG")) >= 0;
}

bool TQClass_TableStructure::CanUseMask(TQuarvoMaskType AMaskType) const {
    using enum TQuarvoMaskType;
    // Each mask is tied to table types. The two layer masks share the types 2 and 19, and the one
    // for sublayers also requires components.
    const int type = TableType();
    switch (AMaskType) {
    case qmaskt_GeneralDataWellDesign:
        return IsTypeOf(type, {3, 26});
    case qmaskt_GeneralDataLayerData:
        return type == 18;
    case qmaskt_GeneralDataDataSequence:
        return type == 10;
    case qmaskt_GeneralDataPumpTest:
        return type == 22;
    case qmaskt_LayerData:
        return IsTypeOf(type, {2, 19});
    case qmaskt_SubLayerData:
        return IsTypeOf(type, {2, 19}) && LayersHaveComponents();
    case qmaskt_FilterData:
        return IsTypeOf(type, {8, 31});
    case qmaskt_GridData:
        return IsTypeOf(type, {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 23});
    case qmaskt_GraphicAttributes:
        return type == 25;
    case qmaskt_Documents:
        return type == 33;
    default:
        return false;
    }
}

bool TQClass_TableStructure::HasCodeScanSupport() const {
    const TQClass_CodeScanConfig* config = GetCodeScanConfig();
    // The configuration has to allow new records and also name a field that exists in this
    // structure. An outdated field name therefore switches the support off.
    return config && config->NewRecord() && FieldIndex(config->NewRecordCodeField()) >= 0;
}

bool TQClass_TableStructure::DescriptorDuplicate() const {
    // Only a structure inside a list can have a duplicate. The structure itself is left out by its
    // address, since its own descriptor would match.
    const auto* list = dynamic_cast<const TQClass_TableStructures*>(ParentQuarvo);
    if (!list) return false;
    const QString descriptor = GetStructureDescriptor();
    for (int i = 0; i < list->Count(); ++i)
        if (const TQClass_TableStructure* other = list->Structure(i);
            other && other != this && other->GetStructureDescriptor() == descriptor)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// SEP layer descriptions

bool TQClass_TableStructure::IsSEPDIN4022Report() const {
    // Recognises the report by its columns alone: the six names must all be present. The type and
    // the descriptor are not looked at, so this also works before SetSEPDIN4022Report has changed
    // them.
    for (const char* name : {"QUARVO_LOC_SSGPROBE:PUNT", "QUARVO_LOC_SSGPROBE:PCOMM", "ROWNUMBERS",
                             "QUARVO_LOC_SSGSVGEO:PETRO", "QUARVO_LOC_SSGSVGEO:BEMERK", "DEPTHFROM"})
        if (FieldIndex(QLatin1String(name)) < 0) return false;
    return true;
}

void TQClass_TableStructure::SetSEPDIN4022Report() {
    TQClass_TableDescription* description = GetDescription();
    // Turns a recognised report into a layer table. After that, type 2 together with the SEP1 mark
    // makes IsSEPCompatible answer true for this structure whatever field is asked for.
    if (!description || !IsSEPDIN4022Report()) return;
    description->SetTab_Desc(QStringLiteral("SSGSVGEO"));
    description->SetIsSEP1Compatible(true);
    description->SetTab_Type(2);
}

bool TQClass_TableStructure::IsSEPCompatible(int AFieldIndex) const {
    const TQClass_TableDescription* description = GetDescription();
    if (!description) return false;
    const int type = TableType();
    const bool sep1 = description->IsSEP1Compatible();
    // The index -1 asks about the table as a whole. For a recognised report the field position
    // does not matter either, since its columns do not follow the fixed layout that the ranges
    // below assume.
    if (AFieldIndex == -1 || IsSEPDIN4022Report()) return (type == 2 || type == 19) && sep1;
    if (type == 2) return AFieldIndex <= 12 && sep1;
    if (type == 19) return AFieldIndex >= 8 && AFieldIndex <= 17 && sep1;
    return false;
}

int TQClass_TableStructure::GetSEPDefWB(int AFieldIndex) const {
    // Translates a field position into a dictionary number from 1 to 9. In type 2 the fields 3 to
    // 7 give 1 to 5 and the fields 9 to 12 give 6 to 9; the field between the two ranges and those
    // outside fall back to 2. Type 19 has the same two ranges, shifted according to whether it has
    // components.
    int index = AFieldIndex;
    // The columns of a report start 16 places later: field 19 becomes 3 and so gives 1 in a
    // structure of type 2.
    if (IsSEPDIN4022Report()) index -= 16;
    const int type = TableType();
    if (type == 2) {
        if (index >= 3 && index <= 7) return index - 2;
        if (index >= 9 && index <= 12) return index - 3;
    } else if (type == 19 && LayersHaveComponents()) {
        if (index >= 8 && index <= 12) return index - 7;
        if (index >= 14 && index <= 17) return index - 8;
    } else if (type == 19) {
        if (index >= 4 && index <= 8) return index - 3;
        if (index >= 10 && index <= 13) return index - 4;
    }
    return 2;
}

bool TQClass_TableStructure::HasDictionarySEP3() const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    if (!fields || !registration) return false;
    for (int i = 0; i < fields->Count(); ++i) {
        // One field with a SEP3 dictionary is enough. Fields without a dictionary are skipped
        // before the registration is asked.
        const QString dictionary = fields->GetFieldDictionaryDesc(i);
        if (!dictionary.isEmpty() && registration->IsSEP3Dictionary(dictionary)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Dictionaries and formulas

IQuarvoDictionary* TQClass_TableStructure::GetFieldDictionary(int AFieldIndex) const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    // The registration can be absent, in which case no field has a dictionary. Callers have to
    // expect null for that reason as well as for a field without a dictionary.
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    if (!fields || !registration) return nullptr;
    const QString dictionary = fields->GetFieldDictionaryDesc(AFieldIndex);
    return dictionary.isEmpty() ? nullptr : registration->GetDictionaryByDescriptor(dictionary);
}

IQuarvoDictionary* TQClass_TableStructure::GetFieldDictionary(const QString& AFieldName) const {
    return GetFieldDictionary(FieldIndex(AFieldName));
}

void TQClass_TableStructure::LocVarFormulasNeeded() {
    // Created on first need and then kept, so repeated calls do not lose formulas already entered.
    // FieldDef_HasFormula reads the same object and copes with its absence.
    if (!LocVarFormulas) LocVarFormulas = CreateRuntimeClass<TQClass_CalcFormulas>();
}

bool TQClass_TableStructure::FieldDef_HasFormula(const QString& AFieldName) const {
    const TQClass_CalcFormulas* formulas = GetCalcFormulas();
    // The formulas of the structure are asked first, then the local ones. A field counts as
    // calculated as soon as one of the two sets writes to it.
    if (formulas && formulas->HasFieldDestination(AFieldName)) return true;
    return LocVarFormulas && LocVarFormulas->HasFieldDestination(AFieldName);
}

// ---------------------------------------------------------------------------------------------------------------
// Units

void TQClass_TableStructure::UnitSystemChanged() {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    for (int i = 0; fields && i < fields->Count(); ++i)
        if (TQClass_FieldDef* field = fields->FieldDef(i)) field->UnitSystemChanged();
}

void TQClass_TableStructure::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem) {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    for (int i = 0; fields && i < fields->Count(); ++i)
        if (TQClass_FieldDef* field = fields->FieldDef(i)) field->UnitConvertPrepareGraphic(AUnitSystem);
}

void TQClass_TableStructure::SNDDATA_SetUnit(const QString& AUnitSymbol) {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (TQClass_FieldDef* value = fields ? fields->FindFieldDef(QStringLiteral("SNDVALUE")) : nullptr)
        value->SetField_Unit(AUnitSymbol);
}

// ---------------------------------------------------------------------------------------------------------------
// Database support

void TQClass_TableStructure::SaveFieldPrjIDIndex() {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    // First half of a pair with RestoreFieldPrjIDIndex, which writes the remembered number back.
    // Save before restoring; without a PRJ_ID field both do nothing, and the remembered value
    // stays as it was.
    if (const TQClass_FieldDef* field = fields ? fields->FindFieldDef(QStringLiteral("PRJ_ID")) : nullptr)
        PhysicalIndexFieldPRJ_ID = field->PhysicalIndex();
}

void TQClass_TableStructure::RestoreFieldPrjIDIndex() {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (TQClass_FieldDef* field = fields ? fields->FindFieldDef(QStringLiteral("PRJ_ID")) : nullptr)
        field->SetPhysicalIndex(PhysicalIndexFieldPRJ_ID);
}

int TQClass_TableStructure::FieldRECIDPhysicalIndex() const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    const TQClass_FieldDef* field = fields ? fields->FindFieldDef(QStringLiteral("RECID")) : nullptr;
    // -1 covers a missing RECID field as well as missing field definitions.
    return field ? field->PhysicalIndex() : -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Output formatting

QString TQClass_TableStructure::FormatFieldData(const QString& AFieldName, const QString& AFieldData,
                                                const QString& AFormat, quint16 ATranslationLanguage,
                                                double ARefElevation, quint32 ATranslateOptions) const {
    // Empty data goes back untouched, even when QuoteTexts is set, so no pair of quotes appears
    // around nothing. An unknown field name also returns the data as it came.
    if (AFieldData.isEmpty()) return AFieldData;
    const TQClass_FieldDefs* fields = GetFieldDefs();
    int index = -1;
    const TQClass_FieldDef* field = fields ? fields->FindFieldDef(AFieldName, index) : nullptr;
    if (!field) return AFieldData;

    const bool keepUnformatted = (ATranslateOptions & KeepUnformatted) != 0;
    const bool datesAsNumbers = (ATranslateOptions & DatesAsNumbers) != 0;
    QString result = AFieldData;
    switch (field->Field_TypeC().unicode()) {
    case 'C':
    case 'M':
        if (!field->Field_Dic().isEmpty()) {
            const QChar mode = AFormat.isEmpty() ? QChar() : AFormat.at(0).toUpper();
            // The first letter of the format picks the treatment of a dictionary field. C skips
            // the translation and only spaces the punctuation, K adds an option to the
            // translation, and R changes its type to 0. Without a registration the text stays as
            // stored.
            if (mode == QLatin1Char('C')) {
                result = SpaceAfterPunctuation(AFieldData);
            } else if (const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration()) {
                int translateType = 2;
                quint32 options = ATranslateOptions | TranslateSpaces;
                if (mode == QLatin1Char('K'))
                    options |= TranslatePlainTexts;
                else if (mode == QLatin1Char('R'))
                    translateType = 0;
                result = registration->TRANSLATE_Content(AFieldData, field->Field_Dic(), ATranslationLanguage,
                                                         translateType, options, IsSEPCompatible(index),
                                                         GetSEPDefWB(index));
            }
            // The same format text is used a second time here, now for the separators to be taken
            // out of the finished text.
            if (!AFormat.isEmpty()) result = RemoveListedSeparators(result, AFormat);
        } else if (!keepUnformatted) {
            result = FormatNumberTextIfOptions(AFieldData, AFormat, ARefElevation);
        }
        // Quoting comes last so that the quotes enclose the translated or formatted text. It
        // applies to the types C and M only.
        if (ATranslateOptions & QuoteTexts) result = QLatin1Char('\'') + result + QLatin1Char('\'');
        return result;
    case 'D':
        if (keepUnformatted) return result;
        // The two date types differ in how the text becomes a number: S goes through the
        // conversion that falls back to zero, D does not.
        if (datesAsNumbers) return FloatToStrPoint(DMYTextToDate(AFieldData));
        return FormatDateTextIfFormat(AFieldData, AFormat);
    case 'S':
        if (keepUnformatted) return result;
        if (datesAsNumbers) return FloatToStrPoint(DMYTextToDateOrZero(AFieldData));
        return AFormat.isEmpty() ? result : FormatDMYTextByFormat(AFieldData, AFormat);
    case 'N': {
        if (keepUnformatted) return result;
        TFormatNumberOptions flags;
        // The field supplies the decimals and flags first, and a format then overrides what it
        // names. The order matters, because ParseFormatNumberOptionText changes the values it is
        // given.
        int decimals = field->GetDatabaseUnitDisplayDecimals(flags);
        double factor = 1;
        QChar decimalChar;
        quint8 precision = 0;
        QString value = AFieldData;
        if (!AFormat.isEmpty()) {
            ParseFormatNumberOptionText(AFormat, decimals, flags, factor, decimalChar, precision);
            if (field->EditExponent()) value = ExpandExponent(value);
        }
        const bool belowLimit = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('<'));
        // The format B(x) replaces a value marked with a leading "-" or "<" by a fraction of it:
        // "<0.5" with B(0.5) gives 0.5 * 0.5 = 0.25. Fields in which negative values are genuine
        // are left out, since the minus sign is no mark there.
        if (AFormat.startsWith(QStringLiteral("B("), Qt::CaseInsensitive) && !field->MesParamNegativeAllowed() &&
            belowLimit) {
            bool valueRead = false;
            bool factorRead = false;
            const double limit = TryTextToFloat(value.mid(1), valueRead);
            const double fraction =
                TryTextToFloat(LastBracketContent(AFormat, QLatin1Char('('), QLatin1Char(')')), factorRead);
            // If the number or the fraction cannot be read, the stored text is shown rather than a
            // made-up result.
            if (!valueRead || !factorRead) return result;
            return FloatToStrFixedLocal(limit * fraction, decimals);
        }
        return FormatNumberText(value, decimals, flags, ARefElevation, factor, decimalChar, precision);
    }
    default:
        return result;
    }
}

int TQClass_TableStructure::CalcBreakProz(int ASignKind) const {
    // Result is the largest percentage asked for by the dictionaries in use, but at least 60:
    // dictionaries with 50 and 75 give 75, one with 50 alone leaves 60.
    int result = BreakProzentStart;
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return result;
    const auto usedForSign = [ASignKind](const TQClass_FieldDef& AField) {
        // Kind 0 stands for "whichever": a field counts when it is used for one of the kinds 1 to
        // 3.
        if (ASignKind != 0) return AField.UseForSign(ASignKind);
        return AField.UseForSign(1) || AField.UseForSign(2) || AField.UseForSign(3);
    };
    // Only the fields after the lower depth are looked at. Without a depth column the index is -1,
    // so the loop starts at 0 and covers the whole structure.
    for (int i = GetDepthToFldNr() + 1; i < fields->Count(); ++i) {
        const TQClass_FieldDef* field = fields->FieldDef(i);
        if (!field || field->Field_Dic().isEmpty() || !usedForSign(*field)) continue;
        if (const IQuarvoDictionary* dictionary = GetFieldDictionary(i))
            result = std::max(result, dictionary->PARAMS_GetBreakProzent());
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Validation

void TQClass_TableStructure::PrepareValidationInfo(int AFieldIndex, TTQ_ValidInfo& AValidInfo) const {
    // The index is recorded even when no such field exists. The other members then keep their
    // earlier content, so a reused AValidInfo may still describe the previous field.
    AValidInfo.InFieldIndex = AFieldIndex;
    const TQClass_FieldDefs* fields = GetFieldDefs();
    const TQClass_FieldDef* field = fields ? fields->FieldDef(AFieldIndex) : nullptr;
    if (!field) return;
    AValidInfo.InFieldLongName = field->Field_Long();
    AValidInfo.InFieldMaxLen = field->Field_Len();
    AValidInfo.InFieldDictionary = field->Field_Dic();
    AValidInfo.InFieldLayerSEP1 = IsSEPCompatible(AFieldIndex);
    AValidInfo.InFieldLayerSEP1Dict = GetSEPDefWB(AFieldIndex);
}

void TQClass_TableStructure::PrepareValidationOptions() {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i)
        if (TQClass_FieldDef* field = fields->FieldDef(i)) PrepareFieldValidationOptions(field);
}

void TQClass_TableStructure::PrepareFieldValidationOptions(TQClass_FieldDef* AFieldDef) {
    if (!AFieldDef) return;
    // The field's general options are prepared first, then ValidateOptions is fetched and the
    // rules of this table are laid on top. Below, flags are only switched on, and the options
    // object may be null.
    AFieldDef->PrepareValidationOptions();
    TQClass_FieldValidate* validate = AFieldDef->ValidateOptions();
    const auto immediateChange = [validate] {
        if (validate) validate->SetValidateImmediateChangeEvent(true);
    };
    const TQClass_TableDescription* description = GetDescription();
    // A description that forbids editing makes every field passed in read-only, whatever the rules
    // further down add.
    if (validate && description && !description->AllowEdit()) validate->SetValidateFieldIsReadOnly(true);

    const QString name = AFieldDef->Field_Name();
    const int type = TableType();
    if ((type == 5 && SameText(name, QStringLiteral("VFCODE"))) ||
        ((type == 6 || type == 7) && SameText(name, QStringLiteral("ELCODE"))))
        immediateChange();
    if ((type == 12 || type == 14) && IsOneOfText(name, {"INVIDT", "LNKINVIDT"})) {
        // The field is marked as required even without an options object; the link type and the
        // write protection need one.
        AFieldDef->SetIsRequired(true);
        if (validate) {
            validate->SetValidateType(TVAL_VType::VLinkV);
            validate->SetValidateFieldIsReadOnly(true);
        }
    }

    const QString descriptor = GetStructureDescriptor();
    if (IsVukeObjectType(descriptor) && IsOneOfText(name, {"HBS1", "ABFOLGE"}))
        immediateChange();
    if (SameText(descriptor, QStringLiteral("ABDBSEP3")) &&
        IsOneOfText(name, {"GEMEINDESL", "PROJEKTSL", "AUFGEBSL", "BFIRMASL"}))
        immediateChange();
    if (SameText(descriptor, QStringLiteral("Q1BORLOG")) &&
        (SameText(name, QStringLiteral("WDMETHOD")) || name.startsWith(QStringLiteral("WLM")) ||
         name.startsWith(QStringLiteral("WLR"))))
        immediateChange();
}

// ---------------------------------------------------------------------------------------------------------------
// Measurement values

void TQClass_TableStructure::PrepareMesValueExtensionItems(TMesValueExtensionItems& AItems) const {
    // Emptied before anything else, so a reused list holds no items of an earlier structure, even
    // when this one has no field definitions.
    AItems.FreeAll();
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (!fields) return;
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        // The first type whose name fits the field wins, and the break keeps a field from being
        // entered twice. The item remembers the field index, so it has to be prepared again when
        // the fields are rearranged.
        for (const TMesValueExtensionType& fact : MesValueExtensionTypes())
            if (SameText(name, fact.MVExt_Type)) {
                AItems.Add(std::make_unique<TMesValueExtensionItem>(fact.MVExt_Value, fact.MVExt_Read, i));
                break;
            }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter trees

void TQClass_TableStructure::AddFieldDefsParams(TQClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AOptions) const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (!ATree || !fields) return;
    TQClass_QuarvoTreeNode* root = ATree->AddNameNode(nullptr, GetText(DataFieldsText), DataFieldsImage, nullptr);
    auto entries = CreateRoot<TQClass_TreeNodeDatas>();
    fields->GetFieldNamesExt(*entries, AOptions, QString(), -1, -1, DataFieldsImage);
    // The entries are collected apart from the tree so that they can be sorted before they are
    // hung below the root node.
    entries->SortUp(true);
    entries->AddToTree(ATree, root);
}

void TQClass_TableStructure::AddFieldDefsParams(TQClass_QuarvoTree* ATree, bool AMacroInDollar) const {
    const TQClass_FieldDefs* fields = GetFieldDefs();
    if (!ATree || !fields) return;
    TQClass_QuarvoTreeNode* root = ATree->AddNameNode(nullptr, GetText(DataFieldsText), DataFieldsImage, nullptr);
    auto entries = CreateRoot<TQClass_TreeNodeDatas>();
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        // With AMacroInDollar the descriptor becomes a macro: the field DEPTH is entered as
        // $DEPTH$, while the visible name stays DEPTH. Unlike the overload above, this one keeps
        // the order of the fields.
        const QString descriptor = AMacroInDollar ? QLatin1Char('$') + name + QLatin1Char('$') : name;
        entries->AddFieldItem(name, descriptor, QString(), FieldNodeImage, fields->FieldDef(i));
    }
    entries->AddToTree(ATree, root);
}

// ---------------------------------------------------------------------------------------------------------------
// The list of structures

void TQClass_TableStructures::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_TableStructure::Class());
}

void TQClass_TableStructures::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_TableStructure::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SearchPanel};
}

QString TQClass_TableStructures::GetUserClassName() const {
    return GetText(1946);
}

void TQClass_TableStructures::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Hands back a default-constructed info and does not call the inherited method, so whatever
    // the caller had filled in is discarded.
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_TableStructures::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    // The object type definitions further up the parent chain hear of the deletion first, while
    // the item still exists. The inherited handling follows with the same ItemRemoved.
    if (TQ_Quarvo* definitions = GetParentClass(ObjectTypeDefinitionsClassNumber))
        definitions->BeforeDeleteCollectionItem(Item, ItemRemoved);
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
}

void TQClass_TableStructures::TreeViewUI_CreateChildNodes() {
    // A list without a parent serves the view of units: it shows only structures with convertible
    // fields, and below them just the fields that have a unit.
    if (!ParentQuarvo) {
        for (int i = 0; i < Count(); ++i) {
            TQClass_TableStructure* structure = Structure(i);
            const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
            if (!fields || !fields->HasFieldUnitConvert()) continue;
            TreeViewUI_AddChildNode(structure, nullptr);
            for (int f = 0; f < fields->Count(); ++f)
                if (TQClass_FieldDef* field = fields->FieldDef(f); field && field->HasUnit())
                    TreeViewUI_AddChildNode(field, structure);
        }
        return;
    }
    // In a comparison the tree shows every field, since a difference can sit in one without a
    // unit. Structures without field definitions are left out.
    if (Compare_HasCompareInfo()) {
        for (int i = 0; i < Count(); ++i) {
            TQClass_TableStructure* structure = Structure(i);
            const TQClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
            if (!fields) continue;
            TreeViewUI_AddChildNode(structure, nullptr);
            for (int f = 0; f < fields->Count(); ++f) TreeViewUI_AddChildNode(fields->FieldDef(f), structure);
        }
        return;
    }
    // Elsewhere the tree stays empty; a list gets child nodes only inside one of these three
    // holders.
    if (HasAsParent(DefinitionsHolderClassNumber) || HasAsParent(ObjectTypeClassNumber) ||
        HasAsParent(ObjectTypeCompareClassNumber))
        inherited::TreeViewUI_CreateChildNodes();
}

TQ_QuarvoClass TQClass_TableStructures::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (ParentQuarvo) return TQFrame_TableStructuresCollection::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TQClass_TableStructure* TQClass_TableStructures::Structure(int AIndex) const {
    return dynamic_cast<TQClass_TableStructure*>(CollectionItemClass(AIndex));
}

TQClass_TableStructure* TQClass_TableStructures::ScanTableStructure(const QString& ADescriptor) const {
    // Walks the list and returns the first match, ignoring case. It needs no index and therefore
    // serves as the fallback of TableStructureByDescriptor.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TableStructure* s = Structure(i); s && SameText(s->GetStructureDescriptor(), ADescriptor)) return s;
    return nullptr;
}

bool TQClass_TableStructures::TDescriptorKey::Same(const QString& A, const QString& B) {
    return SameText(A, B);
}

size_t TQClass_TableStructures::TDescriptorKey::Hash(const QString& AText, size_t ASeed) {
    // FNV-1a over the code units, the letters a to z taken as A to Z
    size_t h = size_t(14695981039346656037ull) ^ ASeed;
    for (const QChar c : AText) {
        const char16_t u = c.unicode();
        // Keys that Same calls equal must also hash equal, or the index would miss them. Folding
        // the letters gives "layer" and "LAYER" the same hash, in line with the comparison through
        // SameText.
        h = (h ^ ((u >= u'a' && u <= u'z') ? u - 32 : u)) * size_t(1099511628211ull);
    }
    return h;
}

bool TQClass_TableStructures::DescriptorIndexCurrent() const {
    // The counters of the list are compared before the stored structure pointers are touched.
    // Those pointers are followed only while the list still reports the state in which they were
    // collected.
    if (!FDescriptorIndex.Built || FDescriptorIndex.ItemsVersion != ItemsVersion() ||
        FDescriptorIndex.ChildrenVersion != ChildrenVersion())
        return false;
    // A change inside one structure, such as an exchanged description, does not have to show in
    // the counters of the list, so the counter of each structure is compared as well.
    for (const auto& [structure, version] : FDescriptorIndex.StructureVersions)
        if (structure->ChildrenVersion() != version) return false;
    return true;
}

void TQClass_TableStructures::BuildDescriptorIndex() const {
    FDescriptorIndex.Structures.clear();
    FDescriptorIndex.Structures.reserve(Count());
    FDescriptorIndex.StructureVersions.clear();
    FDescriptorIndex.StructureVersions.reserve(size_t(Count()));
    for (int i = Count() - 1; i >= 0; --i)   // backwards: the first of equal descriptors is put in last
        if (TQClass_TableStructure* s = Structure(i)) {
            // The insert replaces an entry with an equal key. Together with the backward walk this
            // makes the index return the same structure as ScanTableStructure when descriptors
            // occur twice.
            FDescriptorIndex.Structures.insert(TDescriptorKey{s->GetStructureDescriptor()}, s);
            FDescriptorIndex.StructureVersions.emplace_back(s, s->ChildrenVersion());
        }
    FDescriptorIndex.ItemsVersion = ItemsVersion();
    FDescriptorIndex.ChildrenVersion = ChildrenVersion();
    // The counter is shared by all lists, so two builds do not get the same number, even in
    // different lists. A caller that remembers a generation can tell from it whether its stored
    // look-up results still apply.
    static std::atomic<quint64> generations{0};
    FDescriptorIndex.Generation = ++generations;
    FDescriptorIndex.Built = true;
}

quint64 TQClass_TableStructures::DescriptorIndexGeneration() const {
    // Brings the index up to date first, so the number returned belongs to the present state of
    // the list and not to an outdated index.
    if (!DescriptorIndexCurrent()) BuildDescriptorIndex();
    return FDescriptorIndex.Generation;
}

TQClass_TableStructure* TQClass_TableStructures::TableStructureByDescriptor(const QString& ADescriptor) const {
    // Although const, the method may rebuild the index here. As long as the counters stand still,
    // a look-up costs the counter check and one hash access.
    if (!DescriptorIndexCurrent()) BuildDescriptorIndex();
    const auto it = FDescriptorIndex.Structures.constFind(TDescriptorKey{ADescriptor});
    if (it == FDescriptorIndex.Structures.cend()) return nullptr;
    // A descriptor written straight into a description's property item moves no counter: a hit that does not hold
    // the descriptor any more sends the look-up back to the list itself.
    if (SameText((*it)->GetStructureDescriptor(), ADescriptor)) return *it;
    // Marks the index as outdated, so the next look-up rebuilds it with the descriptors as they
    // are then. The present call is answered by the scan.
    FDescriptorIndex.Built = false;
    return ScanTableStructure(ADescriptor);
}

TQClass_TableStructure* TQClass_TableStructures::TableStructureByName(const QString& AName) const {
    // Display names are not in the index, so this walks the list. If several structures share a
    // name, the first one is returned.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TableStructure* s = Structure(i);
            s && s->GetDescription() && SameText(s->GetDescription()->DisplayNameCLDefault(), AName))
            return s;
    return nullptr;
}

void TQClass_TableStructures::AddDatabaseStructure(const TQClass_TableStructure* AStructure,
                                                   const TQDO_DF_TabDef& ATabDef, bool ARemovePrjID) {
    // A table already in the list is left as it is, so adding it twice has no effect.
    if (!AStructure || HasTable(AStructure->GetStructureDescriptor())) return;
    auto* copy = static_cast<TQClass_TableStructure*>(AddClassCopyToCollection(AStructure));
    TQClass_FieldDefs* fields = copy ? copy->GetFieldDefs() : nullptr;
    if (!fields) return;
    // The order matters: first the fields already known get their physical data types, then the
    // remaining columns of the database table are appended. The project field is removed last,
    // from the completed field list.
    fields->GetPhysDataTypesFromDFTabDef(ATabDef);
    fields->AppendFieldsFromDFTabDef(ATabDef);
    if (ARemovePrjID) fields->RemoveFieldPrjID();
}

bool TQClass_TableStructures::StructureChecked(const QString& ADescriptor) const {
    const TQClass_TableStructure* structure = TableStructureByDescriptor(ADescriptor);
    // False has two meanings: the structure is not in the list, or it has not been checked yet.
    // SetStructureFlag tells the two apart, as it returns false only for an unknown descriptor.
    return structure && structure->StructurePhysicalChecked;
}

bool TQClass_TableStructures::SetStructureFlag(const QString& ADescriptor) {
    TQClass_TableStructure* structure = TableStructureByDescriptor(ADescriptor);
    if (!structure) return false;
    structure->StructurePhysicalChecked = true;
    return true;
}

void TQClass_TableStructures::DeleteTableStructure(const QString& ADescriptor) {
    // Goes backwards because each removal moves the later items up. It does not stop at the first
    // match, so duplicates of the descriptor disappear as well.
    for (int i = Count() - 1; i >= 0; --i)
        if (TQClass_TableStructure* s = Structure(i); s && SameText(s->GetStructureDescriptor(), ADescriptor))
            FreeCollectionItem(s);
}

void TQClass_TableStructures::InsertStructures(const TQClass_TableStructures& AStructures) {
    // No structure and no field is added here. The method overwrites the definitions of those
    // fields that exist, under the same structure descriptor and field name, on both sides;
    // everything else in this list stays as it is.
    for (int i = 0; i < AStructures.Count(); ++i) {
        const TQClass_TableStructure* source = AStructures.Structure(i);
        TQClass_TableStructure* destination = source ? TableStructureByDescriptor(source->GetStructureDescriptor())
                                                     : nullptr;
        if (!destination || !source->GetFieldDefs() || !destination->GetFieldDefs()) continue;
        const TQClass_FieldDefs& sourceFields = *source->GetFieldDefs();
        for (int f = 0; f < sourceFields.Count(); ++f) {
            const TQClass_FieldDef* field = sourceFields.FieldDef(f);
            if (TQClass_FieldDef* target = field ? destination->GetFieldDefs()->FindFieldDef(field->Field_Name())
                                                 : nullptr)
                target->AssignClass(field);
        }
    }
}

void TQClass_TableStructures::ConvertDynamicUnitToUCSSystem() {
    for (int i = 0; i < Count(); ++i) {
        TQClass_TableStructure* structure = Structure(i);
        if (!structure) continue;
        // The fields and the formulas are handled independently, so a structure without field
        // definitions still has its formulas worked on.
        if (TQClass_FieldDefs* fields = structure->GetFieldDefs()) fields->ConvertDynamicUnitToUCSSystem();
        if (TQClass_CalcFormulas* formulas = structure->GetCalcFormulas()) formulas->RemoveFPSFormulas();
    }
}

void TQClass_TableStructures::Internal_AddDisplayUnitsToMeter() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TableStructure* structure = Structure(i); structure && structure->GetFieldDefs())
            structure->GetFieldDefs()->Internal_AddDisplayUnitsToMeter();
}

void TQClass_TableStructures::DetectUnknownUnitSymbols(TStringList& AProtokoll) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_TableStructure* structure = Structure(i);
        if (!structure || !structure->GetFieldDefs()) continue;
        // Remembers where the messages of this structure will begin, because the heading can be
        // written only after it is known that there are any.
        const int first = AProtokoll.Count();
        if (structure->GetFieldDefs()->DetectUnknownUnitSymbols(AProtokoll) <= 0) continue;
        const QString crlf = QStringLiteral("\r\n");
        // Puts the heading above the messages just added. With 5 lines before and 2 new ones at 5
        // and 6, the heading takes place 5 and the messages move to 6 and 7. Structures without
        // findings leave no trace in the protocol.
        AProtokoll.Insert(first, crlf + QString(80, QLatin1Char('_')) + crlf + GetText(1173) + QLatin1Char(':') +
                                     crlf + structure->GetStructureDescriptor() + crlf);
    }
}

void TQClass_TableStructures::PrepareForDBCompare() {
    for (int i = 0; i < Count(); ++i) {
        TQClass_TableStructure* structure = Structure(i);
        if (!structure) continue;
        // Plausibilities, formulas and dependencies are emptied and the scan settings reset, which
        // leaves the description and the prepared field definitions for the comparison. The list
        // itself is changed, so it should be a copy made for this purpose.
        if (TQ_Quarvo* part = structure->GetPlausibilities()) part->FreeAll();
        if (TQ_Quarvo* part = structure->GetCalcFormulas()) part->FreeAll();
        if (TQ_Quarvo* part = structure->GetFieldDependencyDefs()) part->FreeAll();
        if (TQClass_CodeScanConfig* config = structure->GetCodeScanConfig()) config->ResetProperties();
        if (TQClass_FieldDefs* fields = structure->GetFieldDefs()) fields->PrepareForDBCompare();
    }
}

} // namespace quarvo
