#include "core/legacy/LegacyObjectTypes.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TSVO_SEPEntry)
QUARVO_CLASS_IMPL(TSVO_SEPFltr)
QUARVO_CLASS_IMPL(TSVO_SEPFltrs)

void TSVO_SEPEntry::Load(TSReader& R) {
    LineNr = R.ReadByte();
    FBeg = R.ReadByte();
    FLen = R.ReadByte();
    FDec = R.ReadByte();
    FPos = R.ReadByte();
}

void TSVO_SEPFltr::Load(TSReader& R) {
    HeadDesc = R.ReadDescriptor();
    Entrys = GetAs<TColl>(R);
}

void TSVO_SEPFltrs::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_IXFLTS, TOlderIdentifierForm::Text);
    inherited::Load(R);
}

TSVO_SEPFltr* TSVO_SEPFltrs::GetFltr(const QString& AHeadDesc) const {
    for (TSObject* item : FItems)
        if (auto* filter = dynamic_cast<TSVO_SEPFltr*>(item);
            filter && filter->HeadDesc.compare(AHeadDesc, Qt::CaseInsensitive) == 0)
            return filter;
    return nullptr;
}

void RegisterClasses_LegacyObjectTypes() {
    RegisterOlderClass(TSVO_SEPEntry::Class());
    RegisterOlderClass(TSVO_SEPFltr::Class());
    RegisterOlderClass(TSVO_SEPFltrs::Class());
}

} // namespace quarvo
