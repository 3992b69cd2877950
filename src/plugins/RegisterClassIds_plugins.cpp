#include "plugins/RegisterClassIds_plugins.h"

#include "plugins/customer/Meth_SEP3_Dictionary.h"
#include "plugins/customer/Meth_TARV_Dictionary.h"

namespace quarvo {

void RegisterClassIds_plugins() {
    // The plug-in commands.

    // The customer commands (plugins/customer/).
    // the dictionary comparisons from master databases (120, 71), made only while their switches are on
    RegisterSEP3DictionaryComparisonClass();
    RegisterTARVDictionaryComparisonClass();
}

} // namespace quarvo
