// One macro text taken apart into its placeholders, and the macros of one evaluation.
//
// BuildFinalMacro replaces every placeholder by its formatted value; a condition macro instead refers each
// placeholder to a field of its own selection record ("FLD" + index + "#" + the placeholder's inner text), so that
// every value keeps the type of the field it came from when the condition is evaluated. Nothing here raises.
#pragma once

#include "queries/macros/TQClass_MacroParameter.h"

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;

// Class 1097: 1 Macro, 2 MacroType (byte, mpmact_Numeric), 3 FinalMacro, 4 MacroParameters, 5 SelectionRecord,
// 6 SelectionFieldDefs.
class TQClass_Macro : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Macro, TQ_Quarvo)
public:
    void InitProperties() override;

    QString Macro() const { return GetPVString(1); }
    void SetMacro(const QString& Value) { SetPVString(1, Value); }
    TMacroType MacroType() const { return static_cast<TMacroType>(GetPVByte(2)); }
    void SetMacroType(TMacroType Value) { SetPVByte(2, quint8(Value)); }
    QString FinalMacro() const { return GetPVString(3); }
    void SetFinalMacro(const QString& Value) { SetPVString(3, Value); }
    TQClass_MacroParameters* MacroParameters() const;
    TQClass_Record* SelectionRecord() const;
    TQClass_FieldDefs* SelectionFieldDefs() const;
    // A text macro's FinalMacro without its first three characters (the text marker); else FinalMacro with every
    // "," turned into ".".
    QString CalculationMacro() const;

    // One parameter per distinct placeholder (dollar pairs from the left; a lone "$" stays text).
    void PrepareMacroParameters();
    void SetParsingInfo(const TQClass_MacroParameter* ParsedParameter);
    void SetValueInfo(const TQClass_MacroParameter* ParsedParameter);
    void ResetValueInfo();
    void BuildFinalMacro();
};

// Class 1098: the macros of one evaluation.
class TQClass_Macros : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Macros, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Macro* MacroAt(int Index) const;
    // The first macro whose text equals the given one case-sensitively; none.
    TQClass_Macro* FindMacro(const QString& AMacro) const;
    // None for an empty text; else the macro with that text (type unchanged) or a new one.
    TQClass_Macro* CheckAddMacro(const QString& AMacro, TMacroType AMacroType);
    void SetParsingInfo(const TQClass_MacroParameter* ParsedParameter);
    void SetValueInfo(const TQClass_MacroParameter* ParsedParameter);
    void ResetValueInfo();
    void FormatValues();
    void BuildFinalMacros();
    // Frees every macro with a parameter in that state (with AIgnoreTextParameter a macro with a text parameter
    // stays) / of that type.
    void RemoveMacrosByState(TMacroParameterState AParameterState, bool AIgnoreTextParameter);
    void RemoveMacrosByType(TMacroParameterType AParameterType);
    bool HasMacroParameter(const QString& AParameter) const;
    // Frees from the list every parameter whose name no macro holds any more.
    void RemoveUselessParameterReferences(TQClass_MacroParameters& ParameterReferences) const;
    bool HasMacroParametersFormat(TMacroParameterFormat AParameterFormat) const;
};

} // namespace quarvo
