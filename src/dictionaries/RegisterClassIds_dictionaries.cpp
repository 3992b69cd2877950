/*
 * Enters the dictionary classes into the program's class registry, pairing each persistent class
 * with its number. One function does it all in a single pass, without conditions or a result. The
 * numbers come from two places: the older style of entry writes them out in the list, the other
 * reads the ClassNumber constant of the class. One frame class goes through a separate call that
 * takes no number.
 */
#include "dictionaries/RegisterClassIds_dictionaries.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_DictSimpleEntry.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/TQClass_DictionaryExport.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"

namespace quarvo {

// A new dictionary class needs its header included above and its own entry here; nothing in this
// function finds classes by itself.
void RegisterClassIds_dictionaries() {
    // Down to 926 the numbers stand only in these calls as far as this function goes, in rising
    // order but with gaps: 588 is followed by 736. Take care to keep each number beside its own
    // class when moving entries.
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
    // From here on the number is read from the class, so changing its ClassNumber changes the
    // registration without an edit in this list.
    RegisterQuarvoClass(TQClass_DictionaryExport::Class(), TQClass_DictionaryExport::ClassNumber);
    // the code transformers of table and layer-description conversions
    RegisterQuarvoClass(TQClass_DictCodeTransformItem::Class(), TQClass_DictCodeTransformItem::ClassNumber);
    RegisterQuarvoClass(TQClass_DictCodeTransformItems::Class(), TQClass_DictCodeTransformItems::ClassNumber);
    RegisterQuarvoClass(TQClass_DictCodeTransformDictionary::Class(), TQClass_DictCodeTransformDictionary::ClassNumber);
    RegisterQuarvoClass(TQClass_DictCodeTransformDictionaries::Class(),
                        TQClass_DictCodeTransformDictionaries::ClassNumber);
    RegisterQuarvoClass(TQClass_DictCodeTransformer::Class(), TQClass_DictCodeTransformer::ClassNumber);
    RegisterQuarvoClass(TQClass_DictCodeTransformers::Class(), TQClass_DictCodeTransformers::ClassNumber);
    // Registered by class alone through the frame-key call, so it takes no class number and must
    // not be turned into an entry like its neighbours.
    RegisterFrameKeyClass(TQFrame_DictCodeTransformerTabs::Class());
    RegisterQuarvoClass(TQClass_DictSimpleEntry::Class(), TQClass_DictSimpleEntry::ClassNumber);
    RegisterQuarvoClass(TQClass_DictSimpleEntrys::Class(), TQClass_DictSimpleEntrys::ClassNumber);
    // These follow the same order as the Dict transformer classes above, from the single item up
    // to the transformer. Items, dictionaries and their collections are separate classes, so each
    // has a number of its own.
    RegisterQuarvoClass(TQClass_SvzCodeTransformItem::Class(), TQClass_SvzCodeTransformItem::ClassNumber);
    RegisterQuarvoClass(TQClass_SvzCodeTransformItems::Class(), TQClass_SvzCodeTransformItems::ClassNumber);
    RegisterQuarvoClass(TQClass_SvzCodeTransformDictionary::Class(), TQClass_SvzCodeTransformDictionary::ClassNumber);
    RegisterQuarvoClass(TQClass_SvzCodeTransformDictionaries::Class(),
                        TQClass_SvzCodeTransformDictionaries::ClassNumber);
    RegisterQuarvoClass(TQClass_SvzCodeTransformer::Class(), TQClass_SvzCodeTransformer::ClassNumber);
}

} // namespace quarvo
