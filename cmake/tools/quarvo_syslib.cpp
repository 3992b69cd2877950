// Build helper: writes the program's own system library (LTPDEF.SYS, INVDEF.SYS, IMEXFLTR.SYS, MSKREG.SYS with the
// input masks, DICREG.SYS with the dictionary files, the sign libraries such as QUARDEF.SGN) from its readable sources
// in resources/syslib/.
//
//   quarvo_syslib <source folder> <destination folder>
//
// The destination folder is created when missing; the files written are the same bytes from run to run.
#include "admin/RegisterClassIds_admin.h"
#include "analyses/RegisterClassIds_analyses.h"
#include "archive/RegisterClassIds_archive.h"
#include "help/RegisterClassIds_help.h"
#include "plugins/RegisterClassIds_plugins.h"
#include "charts/RegisterClassIds_charts.h"
#include "reports/RegisterClassIds_reports.h"
#include "config/RegisterClassIds_config.h"
#include "core/RegisterClassIds_core.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/RegisterClassIds_definitions.h"
#include "dictionaries/RegisterClassIds_dictionaries.h"
#include "dictionaries/grounddescription/RegisterClassIds_grounddescription.h"
#include "document/RegisterClassIds_document.h"
#include "logs/RegisterClassIds_logs.h"
#include "map/RegisterClassIds_map.h"
#include "map/ui/RegisterClassIds_mapui.h"
#include "primitives/RegisterClassIds_primitives.h"
#include "runtime/RegisterClassIds_runtime.h"
#include "tables/RegisterClassIds_tables.h"
#include "sections/RegisterClassIds_sections.h"
#include "window/RegisterClassIds_window.h"

#include <QCoreApplication>

#include <cstdio>

using namespace quarvo;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarvo_syslib <source folder> <destination folder>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    RegisterClassIds_core();
    RegisterClassIds_runtime();
    RegisterClassIds_config();
    RegisterClassIds_tables();
    RegisterClassIds_dictionaries();
    RegisterClassIds_definitions();
    RegisterClassIds_grounddescription();
    RegisterClassIds_primitives();
    RegisterClassIds_document();
    RegisterClassIds_logs();
    RegisterClassIds_window();
    RegisterClassIds_sections();
    RegisterClassIds_map();
    RegisterClassIds_mapui();
    RegisterClassIds_charts();
    RegisterClassIds_reports();
    RegisterClassIds_admin();
    RegisterClassIds_analyses();
    RegisterClassIds_archive();
    RegisterClassIds_help();
    RegisterClassIds_plugins();
    try {
        GenerateSystemLibrary(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarvo_syslib: %s\n", e.what());
        return 1;
    }
    return 0;
}
