/*
 * Fills the registry of method windows, pairing each class name with a small factory that builds
 * the window. The calls are independent of each other, so their order carries no meaning here.
 */
#include "editors/management/RegisterManagementMethods.h"

#include "editors/management/Meth_DBSampleMixer.h"
#include "editors/management/Meth_DatabaseConnection.h"
#include "editors/management/Meth_DataTypeExport.h"
#include "editors/management/Meth_DatabaseProperties.h"
#include "editors/management/Meth_LocationCreate.h"
#include "editors/management/Meth_LocationDelete.h"
#include "editors/management/Meth_LocationDeleteAll.h"
#include "editors/management/Meth_LocationDuplicate.h"
#include "editors/management/Meth_LoctypeDelete.h"
#include "editors/management/Meth_LoctypeExport.h"
#include "editors/management/Meth_ObjectGroup.h"
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/Meth_ProjectCopy.h"
#include "editors/management/Meth_ProjectCreate.h"
#include "editors/management/Meth_ProjectDelete.h"
#include "shell/TQuarvoMethodHandler.h"

namespace quarvo {

namespace {

// T must derive from TQuarvoMethodForm and have a constructor that takes the owner widget.
// QLatin1String refers to the characters without copying them, which suits the string literals
// passed below, as they live as long as the program.
template <class T> void Register(const char* AName) {
    // The factory captures nothing; T is fixed when the template is instantiated, and a window is
    // built only when the factory is called.
    RegisterMethodWindowClass(QLatin1String(AName),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new T(AOwner); });
}

} // namespace

// Each string repeats the class name exactly. The compiler does not compare the two, so after
// renaming a class or adding a line check both: a wrong string still builds but registers the
// window under another name.
void RegisterManagementMethodClasses() {
    Register<TMethLocationCreate>("TMethLocationCreate");
    Register<TMethLocationDelete>("TMethLocationDelete");
    Register<TMethLocationDeleteAll>("TMethLocationDeleteAll");
    Register<TMethLocationDuplicate>("TMethLocationDuplicate");
    Register<TMethProjectCreate>("TMethProjectCreate");
    Register<TMethProjectDelete>("TMethProjectDelete");
    Register<TMethProjectCopy>("TMethProjectCopy");
    Register<TMethProjectCopyAll>("TMethProjectCopyAll");
    Register<TMethProjectAddObjects>("TMethProjectAddObjects");
    Register<TMethBuildObjectGroup>("TMethBuildObjectGroup");
    Register<TMethDeleteObjectGroup>("TMethDeleteObjectGroup");
    Register<TMethDeleteObjectQuery>("TMethDeleteObjectQuery");
    Register<TMethDuplicateObjectQuery>("TMethDuplicateObjectQuery");
    Register<TMethDatabaseCreateConnection>("TMethDatabaseCreateConnection");
    Register<TMethDatabaseDeleteConnection>("TMethDatabaseDeleteConnection");
    Register<TMethDatabaseProperties>("TMethDatabaseProperties");
    Register<TLTDelete>("TLTDelete");
    Register<TLTExport>("TLTExport");
    Register<TDTExport>("TDTExport");
    Register<TDTImport>("TDTImport");
    Register<TSampleMixer>("TSampleMixer");
}

} // namespace quarvo
