// The pickers for graphic styles: TSignBox, a panel with a caption, an optional sorted list of entry names and a
// grid of previews (TSgnDrawGrid) from which the user picks one sign, symbol, colour, hatch or line style, and
// TQuarvoGDIComboBox, a drop-down of colours, line or fill styles, signs, symbols, fonts or character sets drawn as
// previews. Both hold only indices and table names; what an index means is the entry source's.
//
// The entries (the sign and symbol registries, the brush and pen style palettes, the colour tables and the current
// user palette) live in the graphics subsystems, which register one TSignEntrySource and the cell drawing
// (SignCellDrawHook) at start-up. Until then every style counts 0 entries ("not available") and cells draw nothing.
#pragma once

#include "base/Q3_TC.h"
#include "platform/Types.h"
#include "runtime/ui/QuarvoControls.h"

#include <QComboBox>

#include <functional>

class QPainter;

namespace quarvo {

// The tables a style's entries come from: the sign library, the symbol library and the colour table by name.
struct TSignTables {
    QString SignTab;
    QString SymbTab;
    QString ColrTab;
};

// The entries of the styles sbsBitMap (brush styles), sbsVector (signs), sbsSymbol (symbols), sbsColor (colours of
// the colour table), sbsUniqueColor (its distinct colours), sbsLine (pen styles) and the user-palette styles.
class TSignEntrySource {
public:
    virtual ~TSignEntrySource() = default;
    // False when the style's source is not loaded (no sign library, colour table or user palette of that name).
    virtual bool Available(TSignStyle Style, const TSignTables& Tables) const = 0;
    virtual int Count(TSignStyle Style, const TSignTables& Tables) const = 0;
    virtual QString EntryName(TSignStyle Style, const TSignTables& Tables, int Index) const = 0;
    // -1 for a name the source does not hold.
    virtual int IndexOfName(TSignStyle Style, const TSignTables& Tables, const QString& Name) const = 0;
    // The colour of entry Index of sbsColor or sbsUniqueColor.
    virtual TColor ColorOfEntry(TSignStyle Style, const TSignTables& Tables, int Index) const = 0;
    // -1 for a colour that is not in the list.
    virtual int IndexOfColor(TSignStyle Style, const TSignTables& Tables, TColor Color) const = 0;
    // The colour dialog starting at Color with the remembered custom colours: true and the chosen colour when the
    // user confirms, false when cancelled.
    virtual bool ExecuteColorDialog(QWidget* Window, TColor& Color, const QString& ColorTable) = 0;
};

// Set by the graphics subsystems at start-up; none until then.
inline TSignEntrySource* SignEntrySource = nullptr;

// Draws the preview of entry SgnIdx of the style into the rectangle.
using TSignCellDrawHook = void (*)(QPainter* Cnvs, TSignStyle SgnStyle, const TSignTables& Tables, int SgnIdx,
                                   bool UseDefaultVectorColor, const QRect& ARect);
inline TSignCellDrawHook SignCellDrawHook = nullptr;

// The number of entries of the style: 0 without source or when the source is not available.
int SignStyleCount(TSignStyle Style, const TSignTables& Tables);
bool SignStyleAvailable(TSignStyle Style, const TSignTables& Tables);

// A grid of previews: cell (col, row) shows entry col + row x column count.
class TSgnDrawGrid : public TQuarvoDrawGrid {
    Q_OBJECT
public:
    explicit TSgnDrawGrid(QWidget* Parent = nullptr);
    ~TSgnDrawGrid() override;

    TSignStyle ActSgnStyle = TSignStyle::sbsNone;
    bool ActSgnColor = false;
    QString ActSignTab;
    QString ActSymbTab;
    QString ActColrTab;
    int ActUsrFTab = 0;
    int ActUsrLTab = 0;
    int ActUsrTTab = 0;
    int ActUsrSTab = 0;
    TSignTables Tables() const { return {ActSignTab, ActSymbTab, ActColrTab}; }

    int ColCount() const;
    void SetColCount(int Value);
    int RowCount() const;
    void SetRowCount(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int TopRow() const;
    void SetTopRow(int Value);
    // The selected cell (-1, -1 for none).
    QPoint Selection() const;
    // Selects the one cell without asking OnSelectCell.
    void SetSelection(int Col, int Row);
    // Asked before a click selects a cell; false keeps the selection.
    std::function<bool(int Col, int Row)> OnSelectCell;
    void DrawCell(QPainter* Painter, int Col, int Row, const QRect& Rect) const;

signals:
    // A click selected the cell.
    void CellSelected(int Col, int Row);
    // A double-click on the cell, which it selected first where its press had not.
    void CellDoubleClicked(int Col, int Row);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // The keys move the selection as a click does: asked through OnSelectCell, reported by CellSelected.
    void keyPressEvent(QKeyEvent* Event) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;

private:
    class Model;
    Model* FModel;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    // A key is moving the selection.
    bool FKeyMove = false;
};

// A group-box panel: the caption label, the sorted name list (while ShowNames) and the grid below them.
class TSignBox : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TSignBox(QWidget* Parent = nullptr);
    ~TSignBox() override;

    TQuarvoPanel* SgnGridBorder() const { return FSgnGridBorder; }
    TSgnDrawGrid* SgnGrid() const { return FSgnGrid; }
    // None while ShowNames is off.
    QComboBox* SgnCBN() const { return FSgnCBN; }
    TQuarvoLabel* SgnLab() const { return FSgnLab; }

    void SetSignTable(const QString& Value);
    void SetSymbTable(const QString& Value);
    void SetColrTable(const QString& Value);
    QString GetSignTable() const;
    QString GetSymbTable() const;
    void SetUsrFTab(int Value);
    void SetUsrLTab(int Value);
    void SetUsrTTab(int Value);
    void SetUsrSTab(int Value);

    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool Value);
    int RowCnt() const { return FRowCnt; }
    void SetRowCnt(int Value);
    int ColCnt() const { return FColCnt; }
    void SetColCnt(int Value);
    // Sets the grid's columns, rows and their sizes.
    void SetColRowCnt(int NewColCnt, int NewRowCnt);
    TSignStyle SgnStyle() const { return FSgnStyle; }
    void SetSgnStyle(TSignStyle Value);
    int SgnIndex() const { return FSgnIndex; }
    // An index outside the style's entries (or of a style without indexed entries) becomes 0. No SgnChange.
    void SetSgnIndex(int Value);
    bool SgnColor() const { return FSgnColor; }
    void SetSgnColor(bool Value);
    QString LabCaption() const;
    void SetLabCaption(const QString& Value);

signals:
    // OnSgnChange: the user picked an entry in the grid or the name list.
    void SgnChange();
    // OnSgnDblClick.
    void SgnDblClick();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    int EntryCount() const;
    bool IndexInSource(int Index) const;
    void Rebuild();
    void SetRowCount();
    void AdjustColWidth();
    void AdjustRowHeight();
    void FillNames();
    void Refresh();
    void GridSelection();
    void NameSelection();
    bool CanSelectCell(int Col, int Row) const;
    void CellPicked(int Col, int Row);
    void NamePicked();
    void CreateNameList();

    TQuarvoPanel* FSgnGridBorder;
    TSgnDrawGrid* FSgnGrid;
    QComboBox* FSgnCBN = nullptr;
    TQuarvoLabel* FSgnLab;
    bool FShowNames = true;
    int FRowCnt = 0;
    int FColCnt = 0;
    TSignStyle FSgnStyle = TSignStyle::sbsNone;
    int FSgnIndex = 0;
    bool FSgnColor = false;
};

// A drop-down of previews. With sbsColor or sbsUniqueColor and CustomColorStyle, item 0 is a free colour picked in
// the colour dialog and item i + 1 is colour entry i.
class TQuarvoGDIComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoGDIComboBox(QWidget* Parent = nullptr);
    ~TQuarvoGDIComboBox() override;

    bool ActSgnColor = false;
    QString ActSignTable;
    QString ActSymbTable;
    int ActUsrFTab = 0;
    int ActUsrLTab = 0;
    int ActUsrTTab = 0;
    int ActUsrSTab = 0;

    TSignStyle GDIStyle() const { return FGDIStyle; }
    void SetGDIStyle(TSignStyle Value);
    bool CustomColorStyle() const { return FCustomColorStyle; }
    void SetCustomColorStyle(bool Value);
    QString ColTab() const { return FColTab; }
    void SetColTab(const QString& Value);
    QString CharSetFontName() const { return FCharSetFontName; }
    void SetCharSetFontName(const QString& Value);
    TColor CustomColor() const { return FCustomColor; }
    // The custom entry is shown.
    bool HasCustomEntry() const;

    // -1 for the free colour, else the entry index.
    int GDIIndex() const;
    void SetGDIIndex(int Value);
    // 0 for styles other than sbsColor and sbsUniqueColor.
    TColor GDIColor() const;
    void SetGDIColor(TColor Value);
    QString GDIFontName() const;
    void SetGDIFontName(const QString& Value);
    // 1 (the default character set) when nothing is selected.
    quint8 CharSet() const;
    void SetCharSet(quint8 Value);

    // The entry count of the style, without the custom entry.
    int StyleCount() const;
    void DrawItem(QPainter* Painter, int Index, const QRect& Rect) const;

signals:
    // OnChange: the user chose an item (not reported when the colour dialog of the free colour was cancelled).
    void Change();

public:
    // The list closes: a choice reported next was made in it (FListSelected).
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // The closed box shows its current entry as the list draws it (a colour, a style, a sign), not its number.
    void paintEvent(QPaintEvent* Event) override;

private:
    TSignTables Tables() const { return {ActSignTable, ActSymbTable, FColTab}; }
    void Populate();
    void Activated(int Index);
    bool ChooseCustomColor();

    TSignStyle FGDIStyle = TSignStyle::sbsNone;
    bool FCustomColorStyle = true;
    TColor FCustomColor = 0;
    // The list was just closed; a key pressed on the box clears it.
    bool FListSelected = false;
    QString FColTab;
    QString FCharSetFontName = QStringLiteral("Arial");
};

// The Windows character-set numbers (as stored) of the writing systems a font offers; 77 is never listed.
int CharSetOfWritingSystem(int WritingSystem);

} // namespace quarvo
