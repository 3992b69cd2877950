// The kernel configuration of the geotechnical analyses as the measurement editors see it. The configuration class
// itself lives in analyses/ (class number 793); below it, it is known by its number and its children: 1 the input
// properties (TQClass_InputProperties), 6 the unit configuration (TQClass_Ostrel_UnitConfig), 8 the dictionary of
// ground behaviours (TQClass_Dictionary).
//
// OstrelConfigRoot() is the program's one kernel configuration: none until its owner sets it (SetOstrelConfigRoot,
// at start-up from the system-library loader); the owner frees it and clears the link again.
//
// No function raises: without a configuration, or outside one, the look-ups give none.
#pragma once

namespace quarvo {

class TQ_Quarvo;
class TQClass_Dictionary;
class TQClass_InputProperties;
class TQClass_Ostrel_UnitConfig;
struct TTG_ClipboardInfo;

inline constexpr int OstrelConfigClassNumber = 793;

TQ_Quarvo* OstrelConfigRoot();
void SetOstrelConfigRoot(TQ_Quarvo* AConfig);

// The kernel configuration among the object's parents (not the object itself); none outside one.
TQ_Quarvo* EnclosingOstrelConfig(const TQ_Quarvo* AObject);
// The children of a kernel configuration; none for none.
TQClass_InputProperties* OstrelInputProperties(const TQ_Quarvo* AConfig);
TQClass_Ostrel_UnitConfig* OstrelUnitConfig(const TQ_Quarvo* AConfig);
TQClass_Dictionary* OstrelGroundBehaviourDictionary(const TQ_Quarvo* AConfig);

// The clipboard information of a class that offers no clipboard operation.
void NoClipboardOperations(TTG_ClipboardInfo& ClipboardInfo);

} // namespace quarvo
