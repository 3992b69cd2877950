#include "queries/macros/TQClass_Macro.h"

#include "runtime/text/QuarvoMacros.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Macro)
QUARVO_CLASS_IMPL(TQClass_Macros)

// ---- TQClass_Macro

void TQClass_Macro::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_MacroParameters::Class(), 4);
    InitQuarvoClass(TQClass_Record::Class(), 5);
    InitQuarvoClass(TQClass_FieldDefs::Class(), 6);
}

TQClass_MacroParameters* TQClass_Macro::MacroParameters() const {
    return GetObjectAs<TQClass_MacroParameters>(4);
}

TQClass_Record* TQClass_Macro::SelectionRecord() const {
    return GetObjectAs<TQClass_Record>(5);
}

TQClass_FieldDefs* TQClass_Macro::SelectionFieldDefs() const {
    return GetObjectAs<TQClass_FieldDefs>(6);
}

QString TQClass_Macro::CalculationMacro() const {
    if (MacroType() == TMacroType::mpmact_Text) return FinalMacro().mid(3);
    QString text = FinalMacro();
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

void TQClass_Macro::PrepareMacroParameters() {
    QString work = Macro();
    TQClass_MacroParameters* parameters = MacroParameters();
    for (;;) {
        const int first = int(work.indexOf(QLatin1Char('$')));
        if (first < 0) return;
        const int second = int(work.indexOf(QLatin1Char('$'), first + 1));
        if (second < 0) return;
        const QString relation = work.mid(first, second - first + 1);
        bool known = false;
        for (int i = 0; i < parameters->Count() && !known; ++i)
            known = parameters->Parameter(i)->ParameterRelation() == relation;
        if (!known) {
            TQClass_MacroParameter* p = parameters->AddParameter();
            p->SetParameterRelation(relation);
            QString name, before, after, format, condition;
            bool percent = false;
            SplitMacro(relation, name, before, after, format, condition, percent);
            p->SetParameter(percent ? QLatin1Char('%') + name : name);
            p->SetTextBefore(before);
            p->SetTextAfter(after);
            p->SetFormat(format);
            p->SetRecordCondition(condition);
            p->ParseFormatSettings();
        }
        work.remove(first, second - first + 1);
    }
}

void TQClass_Macro::SetParsingInfo(const TQClass_MacroParameter* ParsedParameter) {
    TQClass_MacroParameters* parameters = MacroParameters();
    for (int i = 0; i < parameters->Count(); ++i)
        if (TQClass_MacroParameter* p = parameters->Parameter(i); p->IsSameMacroParameter(ParsedParameter))
            p->SetParsingInfo(ParsedParameter);
}

void TQClass_Macro::SetValueInfo(const TQClass_MacroParameter* ParsedParameter) {
    TQClass_MacroParameters* parameters = MacroParameters();
    for (int i = 0; i < parameters->Count(); ++i)
        if (TQClass_MacroParameter* p = parameters->Parameter(i); p->IsSameMacroParameter(ParsedParameter))
            p->SetValueInfo(ParsedParameter);
}

void TQClass_Macro::ResetValueInfo() {
    TQClass_MacroParameters* parameters = MacroParameters();
    for (int i = 0; i < parameters->Count(); ++i) parameters->Parameter(i)->ResetValueInfo();
}

void TQClass_Macro::BuildFinalMacro() {
    const TQClass_MacroParameters* parameters = MacroParameters();
    QString text = Macro();
    if (MacroType() != TMacroType::mpmact_Condition) {
        for (int i = 0; i < parameters->Count(); ++i)
            text.replace(parameters->Parameter(i)->ParameterRelation(), parameters->Parameter(i)->FinalValue());
        SetFinalMacro(text);
        return;
    }
    TQClass_Record* record = SelectionRecord();
    TQClass_FieldDefs* defs = SelectionFieldDefs();
    record->Clear();
    defs->FreeAll();
    for (int i = 0; i < parameters->Count(); ++i) {
        const TQClass_MacroParameter* p = parameters->Parameter(i);
        const QString relation = p->ParameterRelation();
        const QString fieldName = QStringLiteral("FLD") + QString::number(i) + QLatin1Char('#') +
                                  relation.mid(1, relation.size() - 2);
        auto* def = static_cast<TQClass_FieldDef*>(defs->AddClassCopyToCollection(p->ParameterDef()));
        def->SetField_Name(fieldName);
        if (def->Field_Type().isEmpty()) def->SetFieldTypeType(TQuarvoFieldType::quarft_Text);
        if (p->StatisticType() == TMacroStatisticType::mpstat_Count) def->SetFieldTypeType(TQuarvoFieldType::quarft_Int);
        record->SetValue(i, p->FinalValue());
        text.replace(relation, QLatin1Char('$') + fieldName + QLatin1Char('$'));
    }
    SetFinalMacro(text);
}

// ---- TQClass_Macros

void TQClass_Macros::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Macro::Class());
}

void TQClass_Macros::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Macro::Class();
}

TQClass_Macro* TQClass_Macros::MacroAt(int Index) const {
    return dynamic_cast<TQClass_Macro*>(At(Index));
}

TQClass_Macro* TQClass_Macros::FindMacro(const QString& AMacro) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Macro* m = MacroAt(i); m->Macro() == AMacro) return m;
    return nullptr;
}

TQClass_Macro* TQClass_Macros::CheckAddMacro(const QString& AMacro, TMacroType AMacroType) {
    if (AMacro.isEmpty()) return nullptr;
    if (TQClass_Macro* existing = FindMacro(AMacro)) return existing;
    auto* macro = AddClassToCollection<TQClass_Macro>();
    macro->SetMacro(AMacro);
    macro->SetMacroType(AMacroType);
    return macro;
}

void TQClass_Macros::SetParsingInfo(const TQClass_MacroParameter* ParsedParameter) {
    for (int i = 0; i < Count(); ++i) MacroAt(i)->SetParsingInfo(ParsedParameter);
}

void TQClass_Macros::SetValueInfo(const TQClass_MacroParameter* ParsedParameter) {
    for (int i = 0; i < Count(); ++i) MacroAt(i)->SetValueInfo(ParsedParameter);
}

void TQClass_Macros::ResetValueInfo() {
    for (int i = 0; i < Count(); ++i) MacroAt(i)->ResetValueInfo();
}

void TQClass_Macros::FormatValues() {
    for (int i = 0; i < Count(); ++i) MacroAt(i)->MacroParameters()->FormatValues();
}

void TQClass_Macros::BuildFinalMacros() {
    for (int i = 0; i < Count(); ++i) MacroAt(i)->BuildFinalMacro();
}

void TQClass_Macros::RemoveMacrosByState(TMacroParameterState AParameterState, bool AIgnoreTextParameter) {
    for (int i = Count() - 1; i >= 0; --i) {
        const TQClass_MacroParameters* parameters = MacroAt(i)->MacroParameters();
        if (parameters->HasParametersState(AParameterState) && !(AIgnoreTextParameter && parameters->HasTextParameter()))
            AtFree(i);
    }
}

void TQClass_Macros::RemoveMacrosByType(TMacroParameterType AParameterType) {
    for (int i = Count() - 1; i >= 0; --i)
        if (MacroAt(i)->MacroParameters()->HasParametersType(AParameterType)) AtFree(i);
}

bool TQClass_Macros::HasMacroParameter(const QString& AParameter) const {
    for (int i = 0; i < Count(); ++i)
        if (MacroAt(i)->MacroParameters()->FindMacroParameter(AParameter)) return true;
    return false;
}

void TQClass_Macros::RemoveUselessParameterReferences(TQClass_MacroParameters& ParameterReferences) const {
    for (int i = ParameterReferences.Count() - 1; i >= 0; --i)
        if (!HasMacroParameter(ParameterReferences.Parameter(i)->Parameter())) ParameterReferences.AtFree(i);
}

bool TQClass_Macros::HasMacroParametersFormat(TMacroParameterFormat AParameterFormat) const {
    for (int i = 0; i < Count(); ++i)
        if (MacroAt(i)->MacroParameters()->HasParametersFormat(AParameterFormat)) return true;
    return false;
}

} // namespace quarvo
