// A document link: one entry of a document-tree level, naming the owner (a project, an object or a measuring point)
// whose documents a child node of the tree shows. The database's DOCUMENTS_ lists fill them.
//
// No query raises: an inventory id too short for a part gives 0 or an empty text.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// The object number of an inventory id (characters 7 to 10, "P000010012BOH001" gives 12); ANone when they are no
// number, as in "PROJECT" and "DATABASE".
int INVIDObjectNumber(const QString& AINVID, int ANone);

// 1 ADC_ID, 2 ADC_PRJID, 3 ADC_INVID (an inventory id, or "PROJECT" / "DATABASE"), 4 ADC_NAME, 5 ADC_READONLY.
class TQClass_DocumentLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentLink, TQ_Quarvo)
public:
    void InitProperties() override;

    int ADC_ID() const { return GetPVInt32(1); }
    void SetADC_ID(int Value) { SetPVInt32(1, Value); }
    QString ADC_PRJID() const { return GetPVString(2); }
    void SetADC_PRJID(const QString& Value) { SetPVString(2, Value); }
    QString ADC_INVID() const { return GetPVString(3); }
    void SetADC_INVID(const QString& Value) { SetPVString(3, Value); }
    QString ADC_NAME() const { return GetPVString(4); }
    void SetADC_NAME(const QString& Value) { SetPVString(4, Value); }
    bool ADC_READONLY() const { return GetPVBoolean(5); }
    void SetADC_READONLY(bool Value) { SetPVBoolean(5, Value); }

    // The object number of the inventory id (characters 7 to 10); 0 when it has none.
    int ObjectID() const { return INVIDObjectNumber(ADC_INVID(), 0); }
    // The three-letter type of the inventory id (characters 11 to 13); empty when it has none.
    QString INVType() const;
};

// An owning list of document links.
class TQClass_DocumentLinks : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentLinks, TQ_Quarvo)
public:
    TQClass_DocumentLink* Link(int AIndex) const;
    // A new link appended to the list.
    TQClass_DocumentLink* AddLink(int AID, const QString& APrjID, const QString& AINVID);
    // The first link of that inventory id (exact); none when there is none.
    TQClass_DocumentLink* FindLink(const QString& AINVID) const;
    // The first link of that document; none when there is none.
    TQClass_DocumentLink* FindLink(int ADocumentID) const;
};

} // namespace quarvo
