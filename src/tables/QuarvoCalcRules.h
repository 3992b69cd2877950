// What calculated-field formulas and plausibility rules share as items of table structures, measurement data types
// and report definitions: the editing right of their frames, the macro tree their editors offer, the name checks and
// the collection switch that depends on the system-edit setting.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quarvo {

class TQ_Quarvo;
class TQClass_QuarvoTree;
class TTQ_ValidInfo;

// SystemEdit of the global configuration; false while there is no configuration.
bool SystemEditAllowed();

// SystemEdit is on and, when the rule lies below a measurement data type (IQuarvoMeasurementDataType on the parent
// chain), that data type lets its frame edit.
bool RuleFrameCanEdit(const TQ_Quarvo* ARule);

// The macro tree of a rule's editor is built by the nearest ancestor of class 582 (the measurement description),
// else of class 330 (the table structure), with its answer; without either nothing is built and the answer is true.
bool RuleBuildParameterTree(const TQ_Quarvo* ARule, TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                            QString& InfoHint);

// Marks the record invalid with the text of that number; always false.
bool RuleInvalid(TTQ_ValidInfo& ValidInfo, quint16 Ident);

// The name (property 1) of a rule: an empty one fails with text 7042, one that a sibling carries too (compared
// exactly) with text 1644.
bool RuleNameIsValid(const TQ_Quarvo* ARule, TTQ_ValidInfo& ValidInfo);

} // namespace quarvo
