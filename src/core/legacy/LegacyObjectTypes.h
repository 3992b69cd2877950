// Older object-type definitions and the fixed-column import filters (stream "Quarvo20-IXFLTS", file IMEXFLTR.SYS of
// the system library). Read only; the frame (object encoding, versions, text modes, lists) is QL3_SClasses.h.
#pragma once

#include "core/legacy/QL3_SClasses.h"

namespace quarvo {

// One fixed-column field of an import filter. Body: `LineNr`, `FBeg`, `FLen`, `FDec`, `FPos`, a byte each (line,
// first column, length, decimals, position).
class TSVO_SEPEntry : public TSObject {
    QUARVO_CLASS(TSVO_SEPEntry, TSObject)
public:
    void Load(TSReader& R) override;
    quint8 LineNr = 0;
    quint8 FBeg = 0;
    quint8 FLen = 0;
    quint8 FDec = 0;
    quint8 FPos = 0;
};

// The import filter of one header. Body: `HeadDesc` desc9, `Entrys` obj (a TColl of TSVO_SEPEntry; none, or an
// object of another class, leaves it nil).
class TSVO_SEPFltr : public TSObject {
    QUARVO_CLASS(TSVO_SEPFltr, TSObject)
public:
    void Load(TSReader& R) override;
    QString HeadDesc;
    std::unique_ptr<TColl> Entrys;
};

// The import filters, root of "Quarvo20-IXFLTS". Body: identifier (text, dropped), major and minor version bytes
// (the load version of the record), then the TColl body of the filters.
class TSVO_SEPFltrs : public TColl {
    QUARVO_CLASS(TSVO_SEPFltrs, TColl)
public:
    void Load(TSReader& R) override;
    // The first filter whose HeadDesc equals the descriptor ignoring case; nullptr when there is none (entries of
    // another class are passed over).
    TSVO_SEPFltr* GetFltr(const QString& AHeadDesc) const;
};

// Registers the classes of this unit: TSVO_SEPEntry (2004), TSVO_SEPFltr (2005), TSVO_SEPFltrs (2006).
void RegisterClasses_LegacyObjectTypes();

} // namespace quarvo
