// Plausibility rules: a condition in the macro language that each record of an in-memory table is checked against,
// with a message for the user. A failed check is an error, a message, or makes the record read-only. The rules are
// owned by measurement data types, table structures and report definitions; the macro language evaluates them
// record by record (resolving their macros, then calculating the condition) and sets the run-time state kept here.
//
// The plausibility text file ("[PLAUSIBILITIES]" first, then per rule "[" + Name + "]" and, for a rule with a
// condition, Formula + "|" + MessageMacro) is text in the system's ANSI code page.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"

#include <QString>

namespace quarvo {

class TQClass_QuarvoTree;
class TTQ_ValidInfo;

// TPlausiType(s) (what a failed check means), TPlausiMode (the condition describes a plausible record, or an
// implausible one) and TPlausiState: base/Q3_TC.h.

// Which checks a presentation shows: all, the plausible ones, the implausible ones.
enum class TPlausiPresentation : quint8 { pp_ShowAll, pp_ShowPlausible, pp_ShowImplausible };

// The frame class of a rule below a report definition: the frame registry maps it to the report rule's frame.
class TQFrame_PlausibilityReport : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_PlausibilityReport, TQ_Quarvo)
};

// What the frame of a report's rule asks of the report that owns it: whether it has a selected data source. The
// report implements it; a rule without such an ancestor counts as having one.
class IQuarvoReportDataSource {
public:
    QUARVO_INTERFACE(IQuarvoReportDataSource, "{E1B7C4A2-6D93-4F5E-8A20-3C9D7B1F5E68}")
    virtual bool HasSelectedDataSource() const = 0;

protected:
    ~IQuarvoReportDataSource() = default;
};

// One rule (class 662): 1 Name (text 1042 "untitled"), 2 Formula, 3 MessageMacro, 5 PlausiType (byte, pt_Error),
// 6 PlausiMode (byte, pm_UnPlausible), 9 PlausiEnabled (byte, true). A field name in square brackets inside the
// name names the field that the message belongs to.
class TQClass_Plausibility : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Plausibility, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Name; text 7895 "Plausibility" when empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 284; }
    // "Name", "Formula", "MessageMacro", "PlausiType", "PlausiMode", "PlausiEnabled".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Empty name 7042, a name a sibling carries too 1644, empty formula 6065.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // TQFrame_PlausibilityReport below a report definition, else the class itself.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // See RuleBuildParameterTree.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The nearest enclosing graphic element, else the rule itself.
    TObject* GetFrameInfoHandler() override;
    // The name; always true.
    bool CollectionCompareItemID(QString& ID) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Formula() const { return GetPVString(2); }
    void SetFormula(const QString& Value) { SetPVString(2, Value); }
    QString MessageMacro() const { return GetPVString(3); }
    void SetMessageMacro(const QString& Value) { SetPVString(3, Value); }
    TPlausiType PlausiType() const { return static_cast<TPlausiType>(GetPVByte(5)); }
    void SetPlausiType(TPlausiType Value) { SetPVByte(5, quint8(Value)); }
    TPlausiMode PlausiMode() const { return static_cast<TPlausiMode>(GetPVByte(6)); }
    void SetPlausiMode(TPlausiMode Value) { SetPVByte(6, quint8(Value)); }
    bool PlausiEnabled() const { return GetPVBoolean(9); }
    void SetPlausiEnabled(bool Value) { SetPVBoolean(9, Value); }

    // Run-time state, set by the evaluator per record.
    int DestFieldIndex() const { return FDestFieldIndex; }
    void SetDestFieldIndex(int Value) { FDestFieldIndex = Value; }
    bool IsPlausible() const { return FIsPlausible; }
    void SetIsPlausible(bool Value) { FIsPlausible = Value; }
    TPlausiState PlausiState() const { return FPlausiState; }
    void SetPlausiState(TPlausiState Value) { FPlausiState = Value; }

    // Each read refills the sorted list (repetitions ignored) with the macro names of Formula, then of MessageMacro.
    const TStringList& GetMacroVariables() const;
    const TStringList& MacroVariables() const { return GetMacroVariables(); }
    // The record is plausible for a condition result: pm_Plausible with a true condition, pm_UnPlausible with a
    // false one.
    bool IsPlausibleCondition(bool ConditionTrue) const;
    // The record fails the check: calculated and not plausible.
    bool RecordConditionTrue() const;
    // An ancestor is a report definition (class 249) / a measurement data type (class 578).
    bool IsReportPlausibility() const;
    bool IsDataType() const;
    // Appends, unless the list holds it, the data-type code (the first three characters) of every macro name of
    // Formula and of MessageMacro whose first ":" is its fourth character.
    void GetUsedDatTypes(TStringList& AList) const;
    // See RuleFrameCanEdit.
    bool FRAME_CanEdit() const;

private:
    mutable TStringList FMacroVariables = [] {
        TStringList list;
        list.SetDuplicates(TDuplicates::dupIgnore);
        list.SetSorted(true);
        return list;
    }();
    int FDestFieldIndex = -1;
    bool FIsPlausible = true;
    TPlausiState FPlausiState = TPlausiState::pstate_notCalculated;
};

// The rules of one owner (class 663).
class TQClass_Plausibilities : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Plausibilities, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Item class TQClass_Plausibility; frame option 8 while SystemEdit is on, else 4; property page 203; no minimum
    // count; order not significant.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 5766, " / ", text 2147.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 285; }

    TQClass_Plausibility* Plausibility(int Index) const;

    // Clears the list and appends the MacroVariables of every rule.
    void CalcAllMacroVariables(TStringList& AList) const;
    // Appends the data-type codes of every rule's Formula (not of its message) that the list lacks.
    void GetUsedDataTypes(TStringList& AList) const;
    // Clears the list, then GetUsedDatTypes of every rule.
    void GetUsedDatTypes(TStringList& AList) const;
    // The number of rules whose Name begins with the text (case-sensitive).
    int CountPlausibility(const QString& AName) const;
    // Frees the target's items and fills it with copies of the rules whose type is in the set; an empty set copies
    // all.
    void GetPlausibilities(TQClass_Plausibilities* ATarget, TPlausiTypes ATypes) const;
    bool HasPlausibilitiesTypes(TPlausiType AType) const;
    // A rule is enabled.
    bool HasActivePlausi() const;
    // An enabled rule of type pt_RecordReadOnly / pt_Error.
    bool HasReadOnlyConditions() const;
    bool HasValidationConditions() const;

    // Reads the plausibility text file. A first line other than "[PLAUSIBILITIES]" ends the import without a change
    // and without a message. Each "[...]" line appends a rule with its defaults, named after the line's last bracket
    // group with " (n+1)" added when n rules already have names beginning with it; each other line sets Formula (the
    // text before the first "|" outside parentheses and strings, so that function arguments stay in the formula)
    // and MessageMacro (the text after it up to the next "|") of the last rule appended, and
    // before any rule raises 7537. Every failure, the file's own included, is raised again with 1044 and the file
    // name; the rules appended before it stay.
    void ImportPlausis(const QString& AFileName);
    // Writes the plausibility text file; the file is replaced only when all was written.
    void ExportPlausis(const QString& AFileName) const;

private:
    bool AnyPlausibility(const std::function<bool(const TQClass_Plausibility*)>& Test) const;
    void ReadPlausis(const TStringList& ALines);
};

} // namespace quarvo
