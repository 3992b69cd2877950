// The registry of the sign libraries (hatch signs of the layer fills), one global instance while the program runs.
// Until the sign libraries are read no registry is created, and without a registry no sign library is loaded: every
// sign number then has the type 0.
#pragma once

#include <QString>

namespace quarvo {

class TSGN_SgnReg {
public:
    virtual ~TSGN_SgnReg() = default;
    // The type of the sign of that number in the loaded sign library of the sign table; 0 when the library is not
    // loaded or has no such sign.
    virtual int GetSignTypeByNumber(const QString& ASignTable, int ANumber) const {
        (void)ASignTable;
        (void)ANumber;
        return 0;
    }
};

// The program's sign registry (owned); none until the sign libraries are started.
inline TSGN_SgnReg* QuarvoSignRegistry = nullptr;

// The sign type of the number in the program's registry; 0 without one.
inline int SignTypeByNumber(const QString& ASignTable, int ANumber) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignTypeByNumber(ASignTable, ANumber) : 0;
}

} // namespace quarvo
