#include "dictionaries/RegisterClassIds_dictionaries.h"

#include "core/TQ_ClassRegistry.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"

namespace quarvo {

void RegisterClassIds_dictionaries() {
    RegisterQuarvoClass(TQClass_DictionaryTreeNode::Class(), 586);
    RegisterQuarvoClass(TQClass_DictionaryTreeNodes::Class(), 587);
    RegisterQuarvoClass(TQClass_DictionaryTree::Class(), 588);
    RegisterQuarvoClass(TQClass_DictionaryCode::Class(), 736);
    RegisterQuarvoClass(TQClass_DictionaryCodes::Class(), 737);
    RegisterQuarvoClass(TQClass_DictionaryCodeDef::Class(), 738);
    RegisterQuarvoClass(TQClass_DictionaryCodeDefs::Class(), 739);
    RegisterQuarvoClass(TQClass_Dictionary::Class(), 878);
    RegisterQuarvoClass(TQClass_DictionaryDescription::Class(), 879);
    RegisterQuarvoClass(TQClass_DictionaryCodeSign::Class(), 888);
    RegisterQuarvoClass(TQClass_DictionaryCodeGrammar::Class(), 918);
    RegisterQuarvoClass(TQClass_DictionaryCodeGraphic::Class(), 919);
    RegisterQuarvoClass(TQClass_DictionaryParamDef::Class(), 920);
    RegisterQuarvoClass(TQClass_DictionaryParamDefs::Class(), 921);
    RegisterQuarvoClass(TQClass_DictionaryParam::Class(), 922);
    RegisterQuarvoClass(TQClass_DictionaryParams::Class(), 923);
    RegisterQuarvoClass(TQClass_DictionaryCodeTypes::Class(), 924);
    RegisterQuarvoClass(TQClass_DictionaryTypeParam::Class(), 925);
    RegisterQuarvoClass(TQClass_DictionaryTypeParams::Class(), 926);
}

} // namespace quarvo
