// The window classes of the data-management commands (objects, projects, database connections), registered by
// name for the command table.
#pragma once

namespace quarvo {
void RegisterManagementMethodClasses();
}
