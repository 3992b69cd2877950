#include "tables/TQClass_CalcFormulas.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/QuarvoCalcRules.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"

namespace quarvo {

namespace {

const TQClass_CalcFormula* FormulaOf(const TObject* Obj) {
    return static_cast<const TQClass_CalcFormula*>(Obj);
}

using enum TFormulaCalculationState;

constexpr quint16 TableStructureClassNumber = 330;

// The option bits of the detection-limit rule.
constexpr int DTLZeroBit = 7;
constexpr int DTLMinBit = 11;
constexpr int DTLValueBit = 13;

// The file filter of the formula class files: text 5379 "Quarvo Calculation Formulas (*.qcf)|*.QCF".
constexpr quint16 FormulaFileFilter = 5379;

} // namespace

QUARVO_CLASS_IMPL_EX(
    TQClass_CalcFormula, {},
    {{"Name", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(FormulaOf(o)->Name()); }},
     {"Formula", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(FormulaOf(o)->Formula()); }},
     {"Condition", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(FormulaOf(o)->Condition()); }},
     {"Options", TTypeKind::tkInteger, "Integer", [](const TObject* o) { return QVariant(FormulaOf(o)->Options()); }},
     {"Destination", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(FormulaOf(o)->Destination()); }},
     {"ProvideText", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(FormulaOf(o)->ProvideText()); }},
     {"ExecOnCondResChange", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(FormulaOf(o)->ExecOnCondResChange()); }},
     {"DestinationDataType", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(FormulaOf(o)->DestinationDataType()); }},
     {"Action", TTypeKind::tkEnumeration, "TCalcFormulaAction",
      [](const TObject* o) { return QVariant(int(FormulaOf(o)->Action())); }},
     {"EventField", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(FormulaOf(o)->EventField()); }},
     {"DetectionLimitValue", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(FormulaOf(o)->DetectionLimitValue()); }},
     {"Comment", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(FormulaOf(o)->Comment()); }}})
QUARVO_CLASS_IMPL(TQClass_CalcFormulas)

// ---------------------------------------------------------------------------------------------------------------
// One formula

void TQClass_CalcFormula::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyInt32>(4)) SetOptions(0);
    InitProperty<TQ_PropertyString>(5);
    if (InitProperty<TQ_PropertyByte>(6)) SetProvideText(false);
    if (InitProperty<TQ_PropertyByte>(7)) SetExecOnCondResChange(false);
    InitProperty<TQ_PropertyString>(8);
    if (InitProperty<TQ_PropertyInt16>(9)) SetAction(TCalcFormulaAction::tcfa_Nothing);
    InitProperty<TQ_PropertyString>(10);
    InitProperty<TQ_PropertyString>(11);
    InitProperty<TQ_PropertyString>(12);
}

void TQClass_CalcFormula::InitRuntime() {
    inherited::InitRuntime();
    FDestinationField = Create<TQClass_FieldDef>();
}

void TQClass_CalcFormula::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_CalcFormula*>(Source);
    if (!source) return;
    FDestinationFieldIndex = source->FDestinationFieldIndex;
    if (FDestinationField && source->FDestinationField) FDestinationField->AssignClass(source->FDestinationField.get());
    FCalculationResult = source->FCalculationResult;
    FCalculationError = source->FCalculationError;
    FCalculationState = source->FCalculationState;
    FConditionState = source->FConditionState;
}

QString TQClass_CalcFormula::GetUserClassName() const {
    return TextOrDefault(Name(), 6948);
}

int TQClass_CalcFormula::GetHelpClassID(TQ_Quarvo*) const {
    return HasAsParent(TableStructureClassNumber) ? 10863 : 8072;
}

void TQClass_CalcFormula::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Clear();
    for (const char* name :
         {"Name", "Formula", "Condition", "Options", "Destination", "ProvideText", "ExecOnCondResChange",
          "DestinationDataType", "Action", "EventField", "DetectionLimitValue", "Comment"})
        AList.Add(QLatin1String(name));
}

bool TQClass_CalcFormula::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    return RuleNameIsValid(this, ValidInfo);
}

bool TQClass_CalcFormula::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                             QString& InfoHint) {
    return RuleBuildParameterTree(this, PropQuarvo, PropID, Tree, InfoHint);
}

bool TQClass_CalcFormula::CollectionCompareItemID(QString& ID) const {
    ID = Name();
    return true;
}

bool TQClass_CalcFormula::ExportQuarvoClass() {
    FForExport = true;
    return true;
}

TCalcFormulaDTL TQClass_CalcFormula::DTLType() const {
    if (GetItemOption(4, DTLZeroBit)) return TCalcFormulaDTL::tcfdtl_zero;
    if (GetItemOption(4, DTLMinBit)) return TCalcFormulaDTL::tcfdtl_min;
    if (GetItemOption(4, DTLValueBit)) return TCalcFormulaDTL::tcfdtl_value;
    return TCalcFormulaDTL::tcfdtl_max;
}

void TQClass_CalcFormula::SetDTLType(TCalcFormulaDTL Value) {
    SetItemOption(4, DTLMinBit, false);
    SetItemOption(4, DTLZeroBit, false);
    SetItemOption(4, DTLValueBit, false);
    switch (Value) {
    case TCalcFormulaDTL::tcfdtl_min:
        SetItemOption(4, DTLMinBit, true);
        break;
    case TCalcFormulaDTL::tcfdtl_zero:
        SetItemOption(4, DTLZeroBit, true);
        break;
    case TCalcFormulaDTL::tcfdtl_value:
        SetItemOption(4, DTLValueBit, true);
        break;
    default:
        break;
    }
}

QString TQClass_CalcFormula::MacroForParser() const {
    return ProvideText() ? QStringLiteral("§T>") + Formula() : Formula();
}

bool TQClass_CalcFormula::IsSumFormula() const {
    const QString formula = Formula();
    if (!formula.contains(QLatin1Char('+'))) return false;
    for (QLatin1Char c : {QLatin1Char('-'), QLatin1Char('*'), QLatin1Char('/')})
        if (formula.contains(c)) return false;
    return true;
}

QString TQClass_CalcFormula::ActionIdent() const {
    const qint16 action = GetPVInt16(9);
    if (action == 0) return QString();
    return QString::number(action) + QLatin1Char('|') + DestinationDataType();
}

QString TQClass_CalcFormula::UICalculationResult() const {
    const TQClass_FieldDef* field = DestinationField();
    if (FCalculationResult.isEmpty() || !field || !field->IsDouble()) return FCalculationResult;
    const QString unitSystem = GetQuarvoCurrentUnitSystem();
    const QString value =
        field->UnitConvertFromBasic(FCalculationResult, TFieldUnitType::FieldUnitSystemUnit, unitSystem, true);
    const QString unit = field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, unitSystem);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

bool TQClass_CalcFormula::IsVYRAFormula() const {
    return SameText(Formula().left(5), QStringLiteral("$VYRA"));
}

bool TQClass_CalcFormula::NeedsMapLayerFile() const {
    if (!IsVYRAFormula()) return false;
    TStringList arguments;
    SplitTextByChar(LastBracketContent(Formula(), QLatin1Char('('), QLatin1Char(')')), QLatin1Char(' '), arguments,
                    true, true);
    return arguments.IndexOfName(QStringLiteral("Source")) < 0;
}

QString TQClass_CalcFormula::GetRequiredFileName() const {
    return NeedsMapLayerFile() ? QuarvoSyslibFolder() + GetRequiredFileNameInstall() : QString();
}

QString TQClass_CalcFormula::GetRequiredFileNameInstall() const {
    return NeedsMapLayerFile() ? Destination() + QStringLiteral(".geojson") : QString();
}

QString TQClass_CalcFormula::GetCalculationStateHint() const {
    switch (FCalculationState) {
    case tfcalcs_NotCalculatedOnlyComplete:
        return GetText(5297);
    case tfcalcs_NotCalculatedNoRecordValues:
        return GetText(5298);
    case tfcalcs_NotCalculatedConditionFalse:
        return GetText(5299);
    case tfcalcs_NotCalculatedConditionNotChanged:
        return GetText(5300);
    case tfcalcs_CalculatedError:
        return FCalculationError;
    case tfcalcs_CalculatedNoOverwrite:
        return GetText(8801);
    case tfcalcs_CalculatedNotLastValid:
        return GetText(8802);
    default:
        return QString();
    }
}

int TQClass_CalcFormula::GetCalculationStateImage() const {
    switch (FCalculationState) {
    case tfcalcs_NotCalculatedOnlyComplete:
    case tfcalcs_NotCalculatedNoRecordValues:
        return 264;
    case tfcalcs_NotCalculatedConditionFalse:
    case tfcalcs_NotCalculatedConditionNotChanged:
    case tfcalcs_CalculatedNotLastValid:
        return 432;
    case tfcalcs_Calculated:
        return 46;
    case tfcalcs_CalculatedError:
        return 93;
    case tfcalcs_CalculatedNoOverwrite:
        return 38;
    default:
        return 382;
    }
}

bool TQClass_CalcFormula::FRAME_CanEdit() const {
    return RuleFrameCanEdit(this);
}

// ---------------------------------------------------------------------------------------------------------------
// The formulas of one owner

void TQClass_CalcFormulas::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CalcFormula::Class());
}

void TQClass_CalcFormulas::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8991);
}

void TQClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_CalcFormula::Class();
    if (SystemEditAllowed()) {
        CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
        CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(1599);
    } else {
        CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(4);
    }
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
}

QString TQClass_CalcFormulas::GetUserClassName() const {
    return GetText(5686);
}

TSTMIdf TQClass_CalcFormulas::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_CalcFormulas, OldStreamClassID);
}

void TQClass_CalcFormulas::AfterExportQuarvoClass() {
    inherited::AfterExportQuarvoClass();
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetSaveFileName) return;
    QString fileName;
    if (bridge.UIOnGetSaveFileName(GetText(FormulaFileFilter), fileName, QString(), false) && !fileName.isEmpty())
        SaveQuarvoClassToFile(fileName);
}

bool TQClass_CalcFormulas::ImportCollectionClass() {
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetOpenFileName || !bridge.UIOnCompareClasses) return false;
    QString fileName;
    if (!bridge.UIOnGetOpenFileName(GetText(FormulaFileFilter), fileName, QString()) || fileName.isEmpty())
        return false;
    auto imported = CreateRoot<TQClass_CalcFormulas>();
    imported->LoadQuarvoClassFromFile(fileName, true);
    imported->SetIdent(Ident());
    imported->ParentQuarvo = ParentQuarvo;
    const bool accepted =
        bridge.UIOnCompareClasses(this, imported.get(), GetText(1398), GetText(1399),
                                  GetText(1404) + QLatin1Char(' ') + GetText(1411), GetText(1413), GetText(1414), 9029);
    if (accepted) TreeViewUI_RefreshChildNodes(false);
    return accepted;
}

TQClass_CalcFormula* TQClass_CalcFormulas::CalcFormula(int Index) const {
    return dynamic_cast<TQClass_CalcFormula*>(CollectionItemClass(Index));
}

bool TQClass_CalcFormulas::AnyFormula(const std::function<bool(const TQClass_CalcFormula*)>& Test) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_CalcFormula* formula = CalcFormula(i); formula && Test(formula)) return true;
    return false;
}

bool TQClass_CalcFormulas::HasDestinationActive(const QString& AFieldName) const {
    return AnyFormula(
        [&](const TQClass_CalcFormula* f) { return f->Active() && SameText(f->Destination(), AFieldName); });
}

bool TQClass_CalcFormulas::HasFieldDestination(const QString& AFieldName) const {
    return AnyFormula([&](const TQClass_CalcFormula* f) { return SameText(f->Destination(), AFieldName); });
}

bool TQClass_CalcFormulas::HasActiveFormulas() const {
    return AnyFormula([](const TQClass_CalcFormula* f) { return f->Active(); });
}

bool TQClass_CalcFormulas::HasVYRAFormulas(bool OnlyActive) const {
    return AnyFormula([&](const TQClass_CalcFormula* f) { return f->IsVYRAFormula() && (!OnlyActive || f->Active()); });
}

void TQClass_CalcFormulas::DeaktivateAll() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_CalcFormula* formula = CalcFormula(i)) formula->SetActive(false);
}

void TQClass_CalcFormulas::RemoveFPSFormulas() {
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_CalcFormula* formula = CalcFormula(i); formula && formula->FPSUnits()) AtFree(i);
    SetSortIDsByOrder();
}

void TQClass_CalcFormulas::GetRequiredFileNames(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_CalcFormula* formula = CalcFormula(i); formula && formula->HasRequiredFileName())
            AList.Add(formula->GetRequiredFileName());
}

void TQClass_CalcFormulas::GetRequiredFileNamesInstall(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_CalcFormula* formula = CalcFormula(i); formula && formula->HasRequiredFileName())
            AList.Add(formula->GetRequiredFileNameInstall());
}

} // namespace quarvo
