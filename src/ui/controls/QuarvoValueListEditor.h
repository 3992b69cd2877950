// TQuarvoValueListEditor: a two-column key and value grid with a pick button ("...") beside every row and an
// optional delete picture per row, for frames that map one list of names onto another. The buttons and pictures
// are child widgets laid over the right edge of the grid, one per row that existed when they were created; they do
// not scroll with the grid, and each stands for the row shown at its height: its row number (1 for the first row
// below the title row, kept as its Tag) plus the top visible row - 1.
//
// Rows are numbered as in a grid with a title row: 1 is the first key. Nothing raises: a row outside 1 .. RowCount
// - 1 reads empty and is not written.
//
// The key options say what the user may do with the keys: keyEdit, edit them; keyAdd, add a row (Insert, or the
// down arrow on the last row; a row added and left with neither key nor value is removed again when the user moves
// to another row); keyDelete, delete the current row (Ctrl+Delete; Delete alone clears the value); keyUnique, no
// two rows have the same key, compared without regard to case: a key edited into another row's key is refused with
// text 1644 and the row keeps its key. Without options the keys are fixed and the rows are the ones set.
#pragma once

#include "platform/EnumSet.h"

#include <QTableWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace quarvo {

enum class TKeyOption : quint8 { keyEdit, keyAdd, keyDelete, keyUnique };
QUARVO_ENUM_RANGE(TKeyOption, keyEdit, keyUnique)
using TKeyOptions = EnumSet<TKeyOption>;

class TQuarvoValueListEditor : public QTableWidget {
    Q_OBJECT
public:
    // Default row height 21; ShowButtons on, ShowDeleteImages off, no buttons or pictures yet.
    explicit TQuarvoValueListEditor(QWidget* Parent = nullptr);
    ~TQuarvoValueListEditor() override;

    // The grid line width between rows.
    static constexpr int GridLineWidth = 1;

    // The rows: one line "key=value" (or "key") each, replacing the rows there were.
    void SetStrings(const QStringList& Lines);
    // One line "key=value" per row; a row with neither key nor value gives none.
    QStringList Strings() const;
    // The rows including the title row.
    int RowCount() const { return rowCount() + 1; }
    QString Keys(int Row) const;
    QString Values(int Row) const;
    void SetValues(int Row, const QString& Value);
    // The first row shown below the title row.
    int TopRow() const;
    void SetTopRow(int Value);
    // The current row; 0 for none.
    int Row() const;

    int DefaultRowHeight() const { return FDefaultRowHeight; }
    // Places the buttons again and recreates the delete pictures.
    void SetDefaultRowHeight(int Value);
    bool ShowButtons() const { return FShowButtons; }
    // On: one button per current row (the old ones first removed); off: all buttons removed.
    void SetShowButtons(bool Value);
    bool ShowDeleteImages() const { return FShowDeleteImages; }
    void SetShowDeleteImages(bool Value);
    const std::vector<QPushButton*>& ButtonList() const { return FButtonList; }
    const std::vector<QLabel*>& DeleteImages() const { return FDeleteImages; }

    // Clears the value of every row.
    void ClearValues();

    TKeyOptions KeyOptions() const { return FKeyOptions; }
    // Applies to the rows there are and to the rows set later.
    void SetKeyOptions(TKeyOptions Value);
    // Column sizing: the user may drag the column borders (on by default).
    bool ColSizing() const;
    void SetColSizing(bool Value);
    // Editing: the user may edit the values, and the keys with keyEdit (on by default).
    bool Editing() const { return editTriggers() != QAbstractItemView::NoEditTriggers; }
    void SetEditing(bool Value);
    // The key is another row's key than Row's, without regard to case; an empty key never is.
    bool IsOtherRowsKey(int Row, const QString& Key) const;

signals:
    // OnEditorButtonClick: a mouse button went down on the pick button beside grid row Index.
    void EditorButtonClick(int Index);
    // OnStringsChange: the user (or SetValues, ClearValues or a delete picture) changed a key or a value, or added or
    // deleted a row; not sent by SetStrings.
    void StringsChange();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ApplyRowHeight();
    void CreateButtons();
    void RemoveButtons();
    void CreateDeleteImages();
    void RemoveDeleteImages();
    void PlaceButton(QPushButton* Button) const;
    void PlaceDeleteImage(QLabel* Image) const;
    void ResizeHandling();
    int ShownRow(const QWidget* Control) const;
    QTableWidgetItem* NewKeyItem(const QString& Key) const;
    void AddRow();
    void DeleteCurrentRow();
    void CurrentRowLeft(int Previous, int Current);
    bool IsBlankRow(int GridRow) const;

    std::vector<QPushButton*> FButtonList;
    std::vector<QLabel*> FDeleteImages;
    bool FShowDeleteImages = false;
    bool FShowButtons = true;
    int FDefaultRowHeight = 21;
    TKeyOptions FKeyOptions;
    // The grid row (from 0) the user added last while it is still blank; -1 for none.
    int FAddedRow = -1;
    bool FSettingStrings = false;
};

// The delete picture of s x s pixels: white, a red cross of 2-pixel strokes from (5, 5) to (s - 5, s - 5) and from
// (s - 5, 5) to (5, s - 5), each followed by a 1-pixel maroon line one pixel off.
QPixmap DeleteImagePicture(int Size);

} // namespace quarvo
