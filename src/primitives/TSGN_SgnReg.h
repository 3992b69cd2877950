// The program's sign registry: lists the sign libraries (".SGN") of the system library folder, loads a library on
// first need and keeps it for the life of the program, and answers every lookup by library descriptor (matched
// without regard to case) and sign number, index or name, with a colour table per library.
//
// The first library is the built-in empty one "$TSISYTB": one sign 0 named "Empty" (text 1617), type SgnNull, back
// colour white. The default library "QUARDEF" must load when the registry is created.
//
// Lookups on a library that is not loaded never raise; they answer: no library, 0 signs, an empty name, the index
// -1 for a name and 0 for a number, the number -1 for an index, no sign, the type SgnNull, and the global colour
// palette (never none) for the colour tables. A sign handed out belongs to its library: keep it no longer than the
// call that asked, since UnLoadSignLib and RefreshSignLib free the library.
//
// Descriptors name files of the system library folder only: one holding "/", "\" or ":", or equal to "." or "..",
// loads nothing and is reported as a missing file (3692).
#pragma once

#include "base/Q3_TC.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/StringList.h"

#include <memory>

class QImage;
class QPainter;
class QRect;
class QRegion;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoDC;
class TWO_System;
class TQClass_Line;
class TQClass_BasicSign;
class TQClass_ColorPalette;
class TQClass_GraphicSign;
class TQClass_GraphicSymbol;
class TQClass_Line;
class TQClass_SignLib;
class TQClass_SignOutLine;
class TQClass_BasicSymbol;
class TQuarvoDC;
class TSVO_SamplePic;
class TWO_System;

// The working shapes of a library symbol's drawing, made at the first of many places of one graphic symbol (the
// points of a chart serie) and kept for the next ones: the drawing of each place then copies nothing. They hold for
// one graphic symbol and library symbol and are made again for another.
struct TSymbolShapes {
    TSymbolShapes();
    ~TSymbolShapes();
    const TQClass_SignOutLine* Source = nullptr;
    const TQClass_BasicSymbol* Symbol = nullptr;
    bool WhiteBox = false;
    // the white box behind the symbol, the fill commands' shape and the outline commands' shape
    std::unique_ptr<TQClass_SignOutLine> Box;
    std::unique_ptr<TQClass_SignOutLine> Filled;
    std::unique_ptr<TQClass_SignOutLine> Empty;
};

class TSGN_SgnReg : public IQuarvoSignRegistry {
public:
    TSGN_SgnReg();
    ~TSGN_SgnReg() override;
    TSGN_SgnReg(const TSGN_SgnReg&) = delete;
    TSGN_SgnReg& operator=(const TSGN_SgnReg&) = delete;

    // ---- the libraries ----
    // The descriptors of the library files of the system library folder ("*.SGN", no sub-folders, names of at most
    // 8 characters), sorted without regard to case.
    const TStringList& SignLibList() const { return FSGN_List; }
    void ReadSignList() override;
    void SGN_List(TStringList& AList) const override;
    // The default library from the registry value "DefaultSignLIB" (section "UserPalOpt" of "ChildWindows\GRFMAIN"),
    // else the sign table of the interface language; a name that is not listed or does not load gives "QUARDEF".
    // The result is DefaultSignTable and is written back to the value.
    void InitializeDefaultSignTable();
    // Nothing for an empty descriptor or a library already loaded. Otherwise the file is read with the header check
    // (3692 a missing file) and the library appended under the descriptor asked for. Unless IgnoreException a
    // failure raises its cause with the further line 1614; nothing half-read is kept either way.
    void LoadSignLib(const QString& ADescriptor, bool IgnoreException) override;
    void UnLoadSignLib(const QString& ADescriptor);
    // Writes the loaded library as a class file; nothing when it is not loaded.
    void StoreSignLib(const QString& ADescriptor, const QString& AFileName);
    // Replaces the library of the descriptor by ASignLib (its Descriptor set), which the registry owns from now on.
    void RefreshSignLib(const QString& ADescriptor, std::unique_ptr<TQClass_SignLib> ASignLib);
    // The sign table (TQClass_SignLib::CreateFromASCII, Off 0) as the library of the descriptor in place of the
    // loaded one, stored to AStoreFileName when one is given; the number of its signs. A fault of the table raises
    // with AErrorLine at its line and leaves the loaded library as it was.
    int CreateSignLibFromSource(const TStringList& ALines, const QString& ADescriptor, const QString& AStoreFileName,
                                int& AErrorLine) override;
    // The loaded library; none when it is not loaded.
    TQClass_SignLib* FindSignLibrary(const QString& ADescriptor) const;
    // The loaded libraries, the built-in one first.
    int LoadedSignLibCount() const;
    TQClass_SignLib* LoadedSignLib(int AIndex) const;

    // ---- signs ----
    bool FindSignLib(const QString& ASignTable) const override { return FindSignLibrary(ASignTable) != nullptr; }
    int GetSignCount(const QString& ASignTable) const override;
    QString GetSignName(const QString& ASignTable, int AIndex) const;
    int GetSignIndexByName(const QString& ASignTable, const QString& AName) const;
    int GetSignIndexByNumber(const QString& ASignTable, int ANumber) const override;
    TQClass_BasicSign* GetSignByNumber(const QString& ASignTable, int ANumber) const;
    int GetSignNumberByIndex(const QString& ASignTable, int AIndex) const override;
    TSgnDrawType GetSignType(const QString& ASignTable, int AIndex) const;
    int GetSignTypeByNumber(const QString& ASignTable, int ANumber) const override;
    // The back colour of the sign's entry in the colour table, the sign colour 0; false when the library is not
    // loaded or has no sign of that number.
    bool GetSignDefaultColors(const QString& ASignTable, int ANumber, TColor& ABackColor,
                              TColor& ASignColor) const override;
    // The standard colours of a fill sign: for a vector sign the back colour that its table gives to main sign 1
    // (the colour at index 0 when the table lacks that sign or is not loaded), for a brush sign white; the sign
    // colour always 0.
    void GetDefaultSignColors(const TQClass_GraphicSign& AGraphicSign, TColor& AOutBackColor,
                              TColor& AOutSignColor) const;

    // ---- hatch filling (QuarvoHatchFill.h); none of these raises ----
    // TQClass_SignLib::FillWithHatch on the loaded library of the descriptor; nothing when it is not loaded.
    void FillWithHatch(TQuarvoDC* DrawDC, const TWO_System& World, const QRegion& FiRgn, const QString& Descriptor,
                       const TDrawSign& TheDrawSign, bool WhiteToHollow, bool AutoScaleSign, int PenWidth,
                       int SHFactor, int MaxXWide, TQ_Quarvo* ParentIO) const;
    // One tile of the pattern as a picture of WMRastH x WMRastV pixels (the tile size in the world's size
    // conversion, at least 1), painted in BackColor and, when the library is loaded and the tile is wider than 2
    // pixels, hatched with PenWidth 0 and SHFactor 1. A null image on any error (WMRastH and WMRastV then 0).
    // With a DrawDC the tile is made once for that drawing and kept in it (TQuarvoDC::KeepPicture).
    QImage CreateSignBitmap(TQuarvoDC* DrawDC, const TWO_System& World, const QString& Descriptor,
                            const TDrawSign& TheS, bool WhiteToHollow, bool AutoScaleSign, int MaxXWide, int& WMRastH,
                            int& WMRastV) const;
    // Fills one layer rectangle OP (world units) of a log with the layer's signs, divided by the layer sign type
    // trc_graf1 (values above dlogst_mainprozent fill nothing), with the hatch pen 1 wide whatever SignLineWide
    // holds, and draws the frame lines: a visible RandLine the left and right edges, a visible GrenzeLine the top and
    // bottom edges of each part. With an export group parent everything goes into a new group of it (the rectangle,
    // LayerNumb, BlockName). BMPFill tiles a sign bitmap over each part on the device instead of drawing vectors.
    // Without DrawWithCol the back colour is white and the sign colour black.
    void DINFillRect(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb,
                     const QString& BlockName, bool BMPFill, const TRect& OP, const QString& Descriptor,
                     const TLayerSign& AnSign, quint8 SignLineWide, const TQClass_Line* RandLine,
                     const TQClass_Line* GrenzeLine, bool DrawWithCol, bool Transparent, bool AutoScaleSign,
                     TLayerSignType trc_graf1, int BreakProz) const;

    // ---- previews of fill signs (device rectangles; nothing raises) ----
    // The rectangle painted with the sign's back colour in the device's pen, then the square of VectorWide sign
    // units, mapped onto the whole rectangle, hatched with the sign's composite sign (compressed, pen 0).
    void DrawVectorSignPreview(const TQClass_GraphicSign& AGraphicSign, TQuarvoDC& DrawDC, const TRect& DestRect,
                               int VectorWide) const;
    // The preview of a dictionary code's fill in the rectangle shrunk by 8 on every side, ASize sign units wide:
    // an additional sign (SgnAddA, SgnAddB) alone at its points, else main sign 1, with main sign 2 both of
    // quantity 3, in the code's pen and back colours.
    void ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                          int ASize) const override;
    // DrawVectorSignPreview of a temporary graphic sign set to the code's signs and colours (SetVectorSign).
    void ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                               int AVectorWide) const override;
    // DINFillRect of the world rectangle (0, 0)-AWorld, mapped onto ARect (y downwards), as a layer of type
    // dlogst_auto: in the sign's colours, not transparent, vector drawing, without compression or frame lines.
    void ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable,
                              const TLayerSign& ASign, const QSize& AWorld) const override;

    // ---- colours ----
    TQClass_ColorPalette& GetColorTable(const QString& ASignTable) const;
    int GetColorCount(const QString& ASignTable) const;
    QString GetColorName(const QString& ASignTable, int AIndex) const;
    int GetColorIndexByName(const QString& ASignTable, const QString& AName) const;
    int GetColorIndexByColor(const QString& ASignTable, TColor AColor) const override;
    TColor GetColorByIndex(const QString& ASignTable, int AIndex) const override;
    TQClass_ColorPalette& GetUniqueColorTable(const QString& ASignTable) const;
    int GetUniqueColorCount(const QString& ASignTable) const;
    int GetUniqueColorIndexByColor(const QString& ASignTable, TColor AColor) const;
    TColor GetUniqueColorByIndex(const QString& ASignTable, int AIndex) const;

    // ---- symbols, samples and consistencies (world coordinates; with an export group ParentClass everything is
    // recorded there and nothing drawn; none of these raises) ----
    // The symbol of the graphic symbol in the box (X, Y)-(X + XWide, Y + YWide): a library symbol with its draw
    // commands (0 to 100 mapped onto the box, rotated by SymbolAngle and, with ScaleRotatedSymbol, reduced to stay
    // inside the box), a pseudo-library symbol by DrawKons, DrawSample or the groundwater sign. A library that is not
    // loaded or empty draws nothing; a number it lacks draws its first symbol; any error ends the drawing silently.
    // AShapes, for many places of one graphic symbol, keeps the library symbol's working shapes between the calls.
    void DrawSymbolToWorld(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TQClass_GraphicSymbol& AGraphicSymbol,
                           const TWO_System& World, quint8 Layer, int X, int Y, int XWide, int YWide,
                           TSymbolShapes* AShapes = nullptr) const;
    // The sample kind (0 to 21) of the picture in the rectangle (top above bottom), in the symbol line; other kinds
    // draw nothing.
    void DrawSample(TQuarvoDC& DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb, bool BMPFill,
                    const TSVO_SamplePic& Sample, const TQClass_Line& SymbolLine, const TRect& DestinationRectangle,
                    const QString& SgnTabDesc, const QString& SymTabDesc, bool UseColors) const;
    // The consistency marks of the two references over the column centred at X1 from Y1 to Y2 of width Breite, the
    // second special line Abstand to the right; codes outside the tables draw nothing. Of a column's bars, blocks
    // and pattern periods only those about the world are made (TQClass_Line::SpecialShownRepeats).
    void DrawKons(TQuarvoDC& DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb,
                  const QString& BlockName, bool BMPFill, int X1, int Y1, int Y2, int Breite, int Abstand,
                  const TConsistencyRefs& TheKons, const QString& TheSymTable, const QString& TheSgnTable,
                  const TQClass_Line& LineType) const;

private:
    TQClass_ColorPalette& GlobalColors() const;

    TStringList FSGN_List;
    // owning list of the loaded TQClass_SignLib
    std::unique_ptr<TQ_Quarvo> FLoadedSignLibs;
    // stands in for the global colour palette while none exists
    std::unique_ptr<TQClass_ColorPalette> FNoPalette;
};

// The descriptor of the built-in empty library.
inline constexpr QLatin1String BuiltInSignLibDescriptor{"$TSISYTB"};
// The program's default sign library.
inline constexpr QLatin1String DefaultSignLibDescriptor{"QUARDEF"};

// The reduction f = 1 / (sqrt 2 * sin(t + pi/4)) of a symbol rotated by ASymbolAngle tenths of a degree, t the angle
// reduced into [0, pi/2), so that its rotated box fits the upright one; 1 for 0.
double SymbolRotationFactor(int ASymbolAngle);
// The number of points (n + 1) of the polygon that stands for an ellipse of a rotated symbol in a box of that size:
// n = round(max(XWide, YWide) / 5) limited to 20 to 500.
int RotatedEllipsePointCount(int XWide, int YWide);
// The preview of a symbol in a device rectangle (0 to 100 mapped onto it, Y downwards), drawn in black through the
// program's sign registry; nothing without one.
void DrawSymbolCell(TQuarvoDC& DC, const TRect& ABox, const QString& ASymbTab, int ANumber);

// Whether the descriptor names a file of the system library folder itself: false when it holds "/", "\" or ":", or
// equals "." or "..".
bool IsPlainLibraryDescriptor(const QString& ADescriptor);

// The program's registry as the sign registry; none when no registry or another kind is installed.
TSGN_SgnReg* SignRegistry();
// Creates the global registry (freeing one that exists): the built-in library, the list of the folder, the default
// library "QUARDEF" (its failure passes on, and no registry is left), then the default sign table.
void CreateSignRegistry();
void FreeSignRegistry();

} // namespace quarvo
