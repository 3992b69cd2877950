// The registries of the sign libraries (hatch signs of the layer fills) and of the symbol libraries, one global
// instance each while the program runs. Until the libraries are read no registry is created, and without a registry
// no library is loaded: every sign number then has the type 0.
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
    // Loads the sign library of that name (the file name + ".SGN") unless the registry holds it already; a missing
    // library is not reported. The registry of the sign libraries does the reading; this base reads nothing.
    virtual void LoadSignLib(const QString& ASignTable) { (void)ASignTable; }
    // Reads the list of the sign libraries of the system library again (after object types were installed); the
    // registry of the sign libraries does the reading; this base reads nothing.
    virtual void ReadSignList() {}
};

// The registry of the symbol libraries (the symbols of the layer logs), one global instance while the program runs.
class TSGN_SymReg {
public:
    virtual ~TSGN_SymReg() = default;
    // Loads the symbol library of that name (the file name + ".SYM") unless the registry holds it already; a missing
    // library is not reported. The registry of the symbol libraries does the reading; this base reads nothing.
    virtual void LoadSymbolLib(const QString& ASymbolTable) { (void)ASymbolTable; }
    // Reads the list of the symbol libraries of the system library again; this base reads nothing.
    virtual void ReadSymbList() {}
};

// The program's sign registry (owned); none until the sign libraries are started.
inline TSGN_SgnReg* QuarvoSignRegistry = nullptr;
// The program's symbol registry (owned); none until the symbol libraries are started.
inline TSGN_SymReg* QuarvoSymbolRegistry = nullptr;

// The sign type of the number in the program's registry; 0 without one.
inline int SignTypeByNumber(const QString& ASignTable, int ANumber) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignTypeByNumber(ASignTable, ANumber) : 0;
}

} // namespace quarvo
