#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/TFunc_EditPluginConfig.h"
#include "plugins/TMeth_ExecuteExePlugin.h"
#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "plugins/TMeth_ExecuteWPFPlugin.h"
#include "plugins/customer/Meth_BORV_UpdateArchive.h"
#include "plugins/customer/Meth_DBImportQueries.h"
#include "plugins/customer/Meth_KQ_ImportToArchive.h"
#include "plugins/customer/Meth_KUBSA_ImportExtData.h"
#include "plugins/customer/Meth_KolvenImportWst.h"
#include "plugins/customer/Meth_PUSN_ImportExt.h"
#include "plugins/customer/Meth_SEP3_Dictionary.h"
#include "plugins/customer/Meth_TARV_Dictionary.h"
#include "plugins/customer/Meth_TARV_ImportExtData.h"
#include "plugins/customer/Meth_TARV_MoveToArchive.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.
    // the plug-in configuration command and the catalogue page of the plug-in container
    RegisterPluginConfigCommand();
    // the program plug-ins
    RegisterExePluginMethod();
    // the .NET and WPF plug-ins
    RegisterNETPluginWindowClass();
    RegisterWPFPluginWindowClass();

    // The customer commands (plugins/customer/).
    // the dictionary comparisons from master databases (120, 71), made only while their switches are on
    RegisterSEP3DictionaryComparisonClass();
    RegisterTARVDictionaryComparisonClass();
    // the map-sheet import of external boreholes (command 9; the registry offers it only with NetworkWESKB)
    RegisterPUSNImportCommand();
    // the archive update of layer-description versions (161; offered only while NetworkPEKO is on)
    RegisterMethodWindowClass(QStringLiteral("TMeth_BORV_UpdateArchive"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_BORV_UpdateArchive(AOwner);
    });
    // the SEP1-to-SEP3 conversion of a database
    RegisterImportQueriesClass();
    // the water-level import (142; the database node offers it only with NetworkKolven)
    RegisterKolvenImportWstClass();
    // the archive import of the KQ network (133; offered only while NetworkKQ is on)
    RegisterKQImportToArchiveClass();
    // the archive update and the move into the archive of the TARV network (34, 35; the switches decide the offer)
    RegisterTARVImportExtDataClass();
    RegisterTARVMoveToArchiveClass();
    // the archive update by agency mode (132; offered only while NetworkDOLK, NetworkMIRT or NetworkWESKB is on)
    RegisterKUBSAImportExtDataClass();
}

} // namespace quarvo
