// Registration by name of the command windows around measurement data types, selections and measuring points.
#pragma once

namespace quarvo {

// The data-type commands of the system tree (DataTypeCommands.h).
void RegisterDataTypeCommandClasses();
// The selection commands of the database tree (SelectionCommands.h).
void RegisterSelectionCommandClasses();
// The move of a measuring point (TFrmMoveMP.h).
void RegisterMoveMesPointClass();

} // namespace quarvo
