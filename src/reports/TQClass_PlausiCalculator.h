// The plausibility report's calculator: its own list of plausibility rules, what the report shows (all records,
// the plausible ones or the implausible ones) and the evaluation of the rules over an in-memory table. Before it
// evaluates, the calculator appends to the table one field per neighbour reference of the rules ("FIELD(-1)" the
// previous record, "FIELD(1)" the next, "FIELD(-~)" the first, "FIELD(~)" or "FIELD(+~)" the last) filled from that
// record, and one result field per rule ("%P" + position + "_" + name, 254 characters) that holds the rule's
// message where the record fails it.
//
// No rule raises to the caller: an evaluation error counts as passing, and a neighbour reference outside the table
// or to a field the table lacks leaves its field empty.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Plausibilities.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_QuarvoObject;
class TQClass_QuarvoTree;
class TQClass_Record;
class TQClass_Table;
class TStringList;

// Class 664: 1 Plausibilities (sort id 1), 2 PlausiPresentation (pp_ShowImplausible).
class TQClass_PlausiCalculator : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PlausiCalculator, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 664;
    ~TQClass_PlausiCalculator() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Text 5767 "Plausibility report".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 286; }

    TQClass_Plausibilities* GetPlausibilities() const;
    TPlausiPresentation GetPlausiPresentation() const { return TPlausiPresentation(GetPVByte(2)); }
    void SetPlausiPresentation(TPlausiPresentation Value) { SetPVByte(2, quint8(Value)); }
    // The macro variables of all rules, sorted, without repetitions (after a calculation).
    const TStringList& AllMacroVariables() const { return *FAllMacroVariables; }

    // The name of the result field of the rule at that position.
    static QString ResultFieldName(int APosition, const TQClass_Plausibility& ARule);

    // Prepares the table, evaluates every rule on every record and removes the records the presentation does not
    // show.
    void CalculatePlausis(TQClass_QuarvoObject* AObject, TQClass_Table& ATable);
    // Prepares the table and evaluates every rule on the one record: each rule's IsPlausible is set, and the list
    // (cleared first) gets the record's message, with the rule as object, for every rule the record fails.
    void CalculatePlausisOnSingleDS(TQClass_QuarvoObject* AObject, TQClass_Table& ATable, TQClass_Record& ARecord,
                                    TStringList& AList);
    // A node "Plausibilities" (CALCPARS, image 285) with one node per rule (its result field, image 284).
    void BuildPlausiCalculatorParameters(TQClass_QuarvoTree* ATree) const;

private:
    void PrepareTable(TQClass_Table& ATable);
    QString RuleCondition(TQClass_QuarvoObject* AObject, const TQClass_Plausibility& ARule) const;
    // Evaluates the condition on the record and writes the message into the rule's result field on failure; true
    // when the record fails.
    bool EvaluateRule(TQClass_QuarvoObject* AObject, TQClass_Table& ATable, TQClass_Record& ARecord,
                      const TQClass_Plausibility& ARule, const QString& ACondition) const;

    std::unique_ptr<TStringList> FAllMacroVariables;
};

} // namespace quarvo
