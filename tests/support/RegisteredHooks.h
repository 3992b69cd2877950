// The hooks that the registration functions of the library bind at start-up into tables that every test empties
// again (the user-interface handler's dialogs, the help's factory, the system tree's publications, the report run's
// protocol dialog): kept once, for tests that look at what the running program binds.
#pragma once

namespace quarvo::test {

// Puts the hooks back as the registrations bound them.
void RestoreRegisteredHooks();

} // namespace quarvo::test
