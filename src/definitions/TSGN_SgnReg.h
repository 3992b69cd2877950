// The interfaces of the registries of the sign libraries (hatch signs of the layer fills) and of the symbol
// libraries, one global instance each while the program runs. The registries themselves need the libraries and
// drawing of the graphic primitives and live there (TSGN_SgnReg); the loading of the system library creates them.
//
// The defaults of the interfaces, and the free functions below without a registry, answer "no sign library": no
// library is found, a library counts 0 signs, a sign number has the index -1, an index the number 0, colours are
// black and no colour has an index, no sign has default colours; the previews of a code's or a layer's fill paint
// its back colour only. Only the file check of LoadSignLib reports an error: a sign table whose file is missing
// raises text 1614 unless errors are ignored. The registry of the sign libraries answers a library it has not loaded
// as its own table says (an index 0 for a number, the number -1 for an index, the global colour palette).
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Types.h"
#include "runtime/QuarvoLayerSigns.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace quarvo {

class TStringList;

class IQuarvoSignRegistry {
public:
    QUARVO_INTERFACE(IQuarvoSignRegistry, "{9B3E51C8-0F2A-4D6B-8E47-A1C65D2F7B90}")
    // The program owns its registry through the global below and frees it through the interface.
    virtual ~IQuarvoSignRegistry() = default;
    // The type of the sign of that number in the loaded sign library of the sign table; 0 when the library is not
    // loaded or has no such sign.
    virtual int GetSignTypeByNumber(const QString& ASignTable, int ANumber) const {
        (void)ASignTable;
        (void)ANumber;
        return 0;
    }
    // Loads the sign library of that name (the file name + ".SGN") unless the registry holds it already. Unless
    // IgnoreException, a library that cannot be loaded raises (the registry: the cause and text 1614; this default
    // only checks that the file exists, 1614). With IgnoreException nothing is reported.
    virtual void LoadSignLib(const QString& ASignTable, bool IgnoreException);
    // Reads the list of the sign libraries of the system library again (after object types were installed); the
    // registry of the sign libraries does the reading; this base reads nothing.
    virtual void ReadSignList() {}
    // Appends the descriptors of the sign libraries of the system library folder to AList; this default lists none.
    virtual void SGN_List(TStringList& AList) const { (void)AList; }
    // Whether the registry holds the library; this base holds none.
    virtual bool FindSignLib(const QString& ASignTable) const {
        (void)ASignTable;
        return false;
    }
    // The number of signs of the loaded library; 0 when it is not loaded.
    virtual int GetSignCount(const QString& ASignTable) const {
        (void)ASignTable;
        return 0;
    }
    // The index of the sign of that number in the library; -1 when it is not loaded or has no such sign.
    virtual int GetSignIndexByNumber(const QString& ASignTable, int ANumber) const {
        (void)ASignTable;
        (void)ANumber;
        return -1;
    }
    // The number of the sign at the index; 0 outside.
    virtual int GetSignNumberByIndex(const QString& ASignTable, int AIndex) const {
        (void)ASignTable;
        (void)AIndex;
        return 0;
    }
    // The colour at the index of the library's colour table (an empty table name: the general table); black outside.
    virtual TColor GetColorByIndex(const QString& ASignTable, int AIndex) const {
        (void)ASignTable;
        (void)AIndex;
        return 0;
    }
    // The index of the colour in that colour table; -1 when the table does not hold it.
    virtual int GetColorIndexByColor(const QString& ASignTable, TColor AColor) const {
        (void)ASignTable;
        (void)AColor;
        return -1;
    }
    // The default back and sign colours of the sign of that number; false when the library does not hold it.
    virtual bool GetSignDefaultColors(const QString& ASignTable, int ANumber, TColor& ABackColor, TColor& ASignColor) const {
        (void)ASignTable;
        (void)ANumber;
        (void)ABackColor;
        (void)ASignColor;
        return false;
    }
    // Draws the fill of a code into the rectangle at the size parameter (percent of the library's pattern size):
    // this base fills the rectangle with the back colour and draws no sign.
    virtual void ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int ASize) const;
    // Draws the vector sign of the table with SignNr1 and SignNr2 as main signs in the pen and back colours (a
    // graphic sign's SetVectorSign) as the hatch preview of the whole rectangle, AVectorWide sign units wide: the
    // rectangle filled with the back colour, then the hatch. This base only fills the rectangle.
    virtual void ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                                       int AVectorWide) const;
    // Draws a layer's fill sign of the sign table as a log column draws the layer (all its main signs, with the
    // minor component's help sign and the additional signs), over a world of AWorld sign units whose top left is at
    // the rectangle's top left, mapped onto the whole rectangle; the sign's colours are drawn. This base fills the
    // rectangle with the back colour of the layer's first main sign (white without main signs) and draws no sign.
    virtual void ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable,
                                      const TLayerSign& ASign, const QSize& AWorld) const;
    // Builds a sign library from the lines of a sign source, registers it under ADescriptor in place of any library
    // of that descriptor and, with a file name, stores it there; the result is its number of signs. A source error
    // raises with AErrorLine set to the 1-based source line it was found on (0 when none); nothing is registered or
    // stored then. This base cannot build libraries and raises that the building is not available.
    virtual int CreateSignLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                        const QString& AStoreFileName, int& AErrorLine);
};

// The registry of the symbol libraries (the symbols of the layer logs), one global instance while the program runs.
class IQuarvoSymbolRegistry {
public:
    QUARVO_INTERFACE(IQuarvoSymbolRegistry, "{4D8A2F61-7C3B-4E95-B0D2-58E1A9C4F36B}")
    virtual ~IQuarvoSymbolRegistry() = default;
    // Loads the symbol library of that name (the file name + ".SYM") unless the registry holds it already; a missing
    // library is not reported. The registry of the symbol libraries does the reading; this base reads nothing.
    virtual void LoadSymbolLib(const QString& ASymbolTable) { (void)ASymbolTable; }
    // The same, reporting unless IgnoreException a library that cannot be loaded (the registry: the cause and text
    // 1614; this base only checks that the file exists, 1614, and then loads as above).
    virtual void LoadSymbolLib(const QString& ASymbolTable, bool IgnoreException);
    // Reads the list of the symbol libraries of the system library again; this base reads nothing.
    virtual void ReadSymbList() {}
    // The number of the symbol at the index of the loaded library; this base holds no library and answers 0.
    virtual int GetSymbolNumberByIndex(const QString& ADescriptor, int AIndex) const {
        (void)ADescriptor;
        (void)AIndex;
        return 0;
    }
    // Writes every symbol of the loaded library as a clear-text CGM file into the folder. This base cannot write CGM
    // and raises that the export is not available.
    virtual void ExportSymbolsToCGM(const QString& ADescriptor, const QString& AFolder);
    // The same as the sign registry's CreateSignLibFromSource for a symbol source; the result is the number of
    // symbols. This base raises that the building is not available.
    virtual int CreateSymbolLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                          const QString& AStoreFileName, int& AErrorLine);
};

// The message of the registries that cannot build libraries from sources.
QString LibrarySourceBuildNotAvailable();

// The program's sign registry (owned); none until the sign libraries are started.
inline IQuarvoSignRegistry* QuarvoSignRegistry = nullptr;
// The program's symbol registry (owned); none until the symbol libraries are started.
inline IQuarvoSymbolRegistry* QuarvoSymbolRegistry = nullptr;

// The sign type of the number in the program's registry; 0 without one.
inline int SignTypeByNumber(const QString& ASignTable, int ANumber) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignTypeByNumber(ASignTable, ANumber) : 0;
}

// The sign library of the descriptor into the program's registry (its LoadSignLib). Without a registry, unless
// AIgnoreErrors, a descriptor whose file (system library folder + descriptor + ".SGN", any letter case) does not
// exist raises EQuarvoError 1614 with the descriptor; an empty descriptor names no file.
void LoadSignLib(const QString& ADescriptor, bool AIgnoreErrors);
// The same for the symbol library (".SYM"); a missing symbol library raises 1614 unless errors are ignored.
void LoadSymbolLib(const QString& ADescriptor, bool AIgnoreErrors);
bool FindSignLib(const QString& ASignTable);
int GetSignCount(const QString& ASignTable);
int GetSignIndexByNumber(const QString& ASignTable, int ANumber);
int GetSignNumberByIndex(const QString& ASignTable, int AIndex);
TColor GetColorByIndex(const QString& ASignTable, int AIndex);
int GetColorIndexByColor(const QString& ASignTable, TColor AColor);
bool GetSignDefaultColors(const QString& ASignTable, int ANumber, TColor& ABackColor, TColor& ASignColor);
// The registry's preview of the fill; without a registry the back colour fills the rectangle.
void ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int ASize);
// The registry's vector-sign preview; without a registry the back colour fills the rectangle.
void ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int AVectorWide);
// The registry's preview of a layer's fill sign; without a registry the back colour fills the rectangle.
void ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable, const TLayerSign& ASign,
                          const QSize& AWorld);

} // namespace quarvo
