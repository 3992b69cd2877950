/*
 * Stores document links as numbered property slots and reads the object number and type out of
 * fixed positions in an inventory id. The list appends links without checking for duplicates, and
 * both searches scan from the front, so the earliest match wins.
 */
#include "database/object/TQClass_DocumentLink.h"

#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DocumentLink)
QUARVO_CLASS_IMPL(TQClass_DocumentLinks)

void TQClass_DocumentLink::InitProperties() {
    inherited::InitProperties();
    // Slot numbers and types must match the accessors in the header.
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
}

int INVIDObjectNumber(const QString& AINVID, int ANone) {
    // Without this check a shorter id would yield a partial number: "P00001001" would give 1 from
    // "001".
    if (AINVID.size() < 10) return ANone;
    bool ok = false;
    const int number = AINVID.mid(6, 4).toInt(&ok);
    return ok ? number : ANone;
}

QString TQClass_DocumentLink::INVType() const {
    const QString id = ADC_INVID();
    // "P000010012BOH001" gives "BOH".
    return id.size() < 13 ? QString() : id.mid(10, 3);
}

TQClass_DocumentLink* TQClass_DocumentLinks::Link(int AIndex) const {
    // Null for an index out of range or an entry of another class, so callers must test it.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_DocumentLink*>(At(AIndex)) : nullptr;
}

TQClass_DocumentLink* TQClass_DocumentLinks::AddLink(int AID, const QString& APrjID, const QString& AINVID) {
    // Name stays for the caller to set.
    TQClass_DocumentLink* link = AddClassToCollection<TQClass_DocumentLink>();
    link->SetADC_ID(AID);
    link->SetADC_PRJID(APrjID);
    link->SetADC_INVID(AINVID);
    return link;
}

TQClass_DocumentLink* TQClass_DocumentLinks::FindLink(const QString& AINVID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DocumentLink* link = Link(i); link && link->ADC_INVID() == AINVID) return link;
    return nullptr;
}

TQClass_DocumentLink* TQClass_DocumentLinks::FindLink(int ADocumentID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DocumentLink* link = Link(i); link && link->ADC_ID() == ADocumentID) return link;
    return nullptr;
}

} // namespace quarvo
