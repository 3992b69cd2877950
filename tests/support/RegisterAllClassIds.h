// The class registrations of every folder of the library, in their order: what the test main, the fuzz targets,
// the crash-test saver and the benchmarks call once at start, as the program's start-up does.
#pragma once

#include "config/RegisterClassIds_config.h"
#include "core/RegisterClassIds_core.h"
#include "core/legacy/RegisterOlderGenerationClasses.h"
#include "database/object/RegisterClassIds_database.h"
#include "definitions/RegisterClassIds_definitions.h"
#include "dictionaries/RegisterClassIds_dictionaries.h"
#include "dictionaries/grounddescription/RegisterClassIds_grounddescription.h"
#include "dictionaries/ui/RegisterClassIds_dictionariesui.h"
#include "queries/ui/RegisterClassIds_queriesui.h"
#include "exchange/RegisterClassIds_exchange.h"
#include "pages/RegisterClassIds_pages.h"
#include "document/RegisterClassIds_document.h"
#include "elements/RegisterClassIds_elements.h"
#include "logs/RegisterClassIds_logs.h"
#include "charts/RegisterClassIds_charts.h"
#include "reports/RegisterClassIds_reports.h"
#include "primitives/RegisterClassIds_primitives.h"
#include "editors/RegisterClassIds_editors.h"
#include "objects/RegisterClassIds_objects.h"
#include "queries/RegisterClassIds_queries.h"
#include "runtime/RegisterClassIds_runtime.h"
#include "shell/RegisterClassIds_shell.h"
#include "tables/RegisterClassIds_tables.h"
#include "ui/RegisterClassIds_ui.h"
#include "window/RegisterClassIds_window.h"
#include "sections/RegisterClassIds_sections.h"
#include "map/RegisterClassIds_map.h"
#include "map/ui/RegisterClassIds_mapui.h"
#include "admin/RegisterClassIds_admin.h"
#include "analyses/RegisterClassIds_analyses.h"
#include "archive/RegisterClassIds_archive.h"
#include "document/legacy/RegisterClassIds_documentlegacy.h"
#include "help/RegisterClassIds_help.h"
#include "plugins/RegisterClassIds_plugins.h"

namespace quarvo::test {

// The order of the calls counts here, not that of the includes, which differs: database stands
// near the top there but follows queries here. A new folder needs its include and a call at a
// fitting place before the older-generation classes. Nothing guards against a second call, which
// would run every registration again, and an exception from one of them leaves the later folders
// unregistered. A target that calls this must also link the definitions of all these functions,
// those of the user interface included.
inline void RegisterAllClassIds() {
    RegisterClassIds_core();
    RegisterClassIds_runtime();
    RegisterClassIds_config();
    RegisterClassIds_tables();
    RegisterClassIds_dictionaries();
    RegisterClassIds_definitions();
    RegisterClassIds_queries();
    RegisterClassIds_database();
    // Called apart from dictionaries, although its header lies below that folder: definitions,
    // queries and database come in between.
    RegisterClassIds_grounddescription();
    RegisterClassIds_objects();
    RegisterClassIds_ui();
    RegisterClassIds_shell();
    RegisterClassIds_editors();
    RegisterClassIds_primitives();
    RegisterClassIds_document();
    RegisterClassIds_elements();
    RegisterClassIds_logs();
    RegisterClassIds_charts();
    RegisterClassIds_reports();
    // The ui parts of dictionaries and queries come long after their plain folders, and also after
    // ui, shell and editors.
    RegisterClassIds_dictionariesui();
    RegisterClassIds_queriesui();
    RegisterClassIds_exchange();
    RegisterClassIds_window();
    RegisterClassIds_sections();
    RegisterClassIds_pages();
    RegisterClassIds_map();
    // As with the other ui parts, the plain folder goes first.
    RegisterClassIds_mapui();
    RegisterClassIds_admin();
    RegisterClassIds_analyses();
    RegisterClassIds_archive();
    // Follows document, whose subfolder it is, by a wide gap; keep it behind that call when moving
    // lines.
    RegisterClassIds_documentlegacy();
    RegisterClassIds_help();
    RegisterClassIds_plugins();
    // The older-generation stream classes come after every class registration.
    RegisterOlderGenerationClasses();
}

} // namespace quarvo::test
