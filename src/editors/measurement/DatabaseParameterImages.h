// The pictures of the database parameter dialogs, frames and the add-data-type wizard: entries of the shared
// property image list, chosen so that each state reads differently at a glance.
#pragma once

#include "runtime/Q3_TCIdentifiers.h"

namespace quarvo {

namespace ParameterImage {
inline constexpr int HasValues = int(CPR_PropertiesImages::PR_ErrorSign);
inline constexpr int NoValues = int(CPR_PropertiesImages::PR_OKHacken);
inline constexpr int Differs = int(CPR_PropertiesImages::PR_Warning);
inline constexpr int Identical = int(CPR_PropertiesImages::PR_PlausiReport);
inline constexpr int Neutral = int(CPR_PropertiesImages::PR_Info);
inline constexpr int Add = int(CPR_PropertiesImages::PR_Plus);
inline constexpr int Remove = int(CPR_PropertiesImages::PR_Minus);
// A parameter used in the database: with / without a definition in the system configuration.
inline constexpr int UsedDefined = int(CPR_PropertiesImages::PR_DatabaseLink);
inline constexpr int UsedNotDefined = int(CPR_PropertiesImages::PR_RedFlag);
inline constexpr int DataType = 111;
inline constexpr int Group = int(CPR_PropertiesImages::PR_MeasurementParameterGroup);
inline constexpr int SubGroup = 404;
inline constexpr int Chosen = int(CPR_PropertiesImages::PR_Checked);
inline constexpr int SysToDB = int(CPR_PropertiesImages::PR_ListComparison);
inline constexpr int EditSys = int(CPR_PropertiesImages::PR_LayerProperties);
inline constexpr int Expand = int(CPR_PropertiesImages::PR_TreePlus);
inline constexpr int Collapse = int(CPR_PropertiesImages::PR_TreeMinus);
inline constexpr int Count = int(CPR_PropertiesImages::PR_Tables);
inline constexpr int Order = int(CPR_PropertiesImages::PR_Objects);
} // namespace ParameterImage

} // namespace quarvo
