// The layer-description preview beside the layer input of the object data editor: one row per main layer with its
// bottom depth, its drawn fill and its description text. TLayerPreviewCxGrid is a table view over
// TLayerPreviewCxDataSource, a model over the site object's layer table or over the layers of a ground
// description; the fill column is drawn by a small graphic document that draws one layer at a time.
//
// The graphic document lives above this folder: it registers a factory in LayerPreviewGraphicFactory. While the
// hook is empty the fill column stays white and the description macro is empty; depths, rows, focus and events
// work. Nothing here raises for missing data: a missing table or no object leaves the grid empty, a table without
// a depth-to field shows an empty depth column, a record with no main-layer index focuses nothing.
#pragma once

#include "platform/ClassInfo.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QPixmap>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQClass_FieldDef;
class TQClass_QuarvoObject;
class TQClass_QuarvoObjectGraphics;
class TQClass_Record;
class TQClass_Table;
class TQClass_UGL_Layer;
class TQClass_UGL_Layers;
class TLayerPreviewCxGrid;

// The page of the preview document, in tenths of a millimetre, and the row height in pixels that it is drawn for.
inline constexpr int LayerPreviewPageWidth = 200;
inline constexpr int LayerPreviewPageHeight = 202;
inline constexpr int LayerPreviewRowHeight = 70;
// The outline colour of the document's background rectangle, drawn transparent into the cell (TColor).
inline constexpr quint32 LayerPreviewTransparentColor = 0xFFFFFE;
// The background of the selected row (TColor: RGB 216, 220, 237).
inline constexpr quint32 LayerPreviewSelectedColor = 0xEDDCD8;

// The page height for a row of AHeight pixels: 202 up to 70 pixels, else AHeight × 202 / 70 rounded, so the
// picture keeps its scale relative to the row height.
int LayerPreviewPageHeightFor(int AHeight);

// The operations of the preview document that the grid uses.
class TLayerPreviewGraphic {
public:
    virtual ~TLayerPreviewGraphic() = default;
    // A page LayerPreviewPageWidth × LayerPreviewPageHeight, a background rectangle outlined in
    // LayerPreviewTransparentColor and an object frame holding one log element.
    virtual void LayerPreview_Prepare() = 0;
    // The log template of the system library's layout "LAYERPREVIEW" whose draw table is ADrawTableDescriptor; then
    // the site object is connected.
    virtual void LayerPreview_Init(TQClass_QuarvoObject* AObject, const QString& ADrawTableDescriptor,
                                   int ALanguage) = 0;
    // The description macro of the log template; empty without one.
    virtual QString LayerPreview_GetMacro(int ALanguage) = 0;
    // The page height in tenths of a millimetre, and a new page set up.
    virtual void SetPageHeight(int AHeight) = 0;
    // Lays out the layer of the record index of the layer collection, in the unit system.
    virtual void LayerPreview_Change(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                                     const QString& ADrawTableDescriptor, TQ_Quarvo* ALayerCollection,
                                     int ARecordIndex, int ALanguage, const QString& AUnitSystem) = 0;
    // The page rendered to an image at most AMaxSize pixels large (in both directions).
    virtual QImage CreateBitmap(int AMaxSize) = 0;
};

using TLayerPreviewGraphicFactory = std::function<std::unique_ptr<TLayerPreviewGraphic>()>;
// Filled by the registration of the graphic document; empty until then.
inline TLayerPreviewGraphicFactory LayerPreviewGraphicFactory;

// The rows of the preview: in table mode the main-layer records of the table, in table order; in ground-description
// mode the layers of the collection the previewed object belongs to.
class TLayerPreviewCxDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TLayerPreviewCxDataSource(QObject* AParent = nullptr);
    ~TLayerPreviewCxDataSource() override;

    // Stores both (not owned); for a table also its depth-to field. Resets the rows.
    void Initialize(TQClass_QuarvoObject* AQuarvoObject, TQ_Quarvo* AQuarvoClass);
    // Object and previewed object set.
    bool IsInitialized() const { return FQuarvoObject && FQuarvoClass; }
    TQClass_QuarvoObject* QuarvoObject() const { return FQuarvoObject; }
    // The previewed table; none outside table mode.
    TQClass_Table* Table() const;
    // Ground-description mode: inside the samples' ground descriptions the layers of a previewed sample's layer
    // data, else the nearest layer collection (itself or a parent); otherwise the layers of the layer data of the
    // nearest borehole. None in table mode or when there is none.
    TQClass_UGL_Layers* GroundLayers() const;
    void SetMacro(const QString& AMacro);
    const QString& Macro() const { return FMacro; }
    // The record of the row; none for -1 or outside the rows.
    TQClass_Record* RecordOfRow(int ARow) const;
    // The row of the record's main layer; -1 when it has none.
    int RowOfRecord(const TQClass_Record* ARecord) const;
    // The object of the row: the record in table mode, the layer in ground-description mode; none outside the rows.
    TObject* ObjectOfRow(int ARow) const;
    // The row of the layer in the layer collection; -1 when it is not in it.
    int RowOfLayer(const TQClass_UGL_Layer* ALayer) const;
    // The rows and the descriptions again after the table's data changed. The data source keeps the rows and the
    // converted copy until then; a change of the number of records or of the unit system is also seen without it.
    void DataChanged();
    // How many converted copies of the table the descriptions were evaluated on (one per change of the data or
    // of the unit system).
    int ConvertedCopyCount() const { return FConvertedCopyCount; }

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

    // The captions of the columns (texts 1130, 1561, 8590) again.
    void LanguageChanged();

private:
    // The table positions of the rows' records.
    const std::vector<int>& Rows() const;
    QString DepthText(const TQClass_Record& ARecord) const;
    // The description of the record at that position of the table, evaluated on the converted copy.
    QString DescriptionText(int ARecordIndex) const;
    // The table with its values converted into the unit system, made again after a change.
    TQClass_Table* ConvertedTable(const QString& AUnitSystem) const;

    TQClass_QuarvoObject* FQuarvoObject = nullptr;
    TQ_Quarvo* FQuarvoClass = nullptr;
    int FDepthToField = -1;
    TQClass_FieldDef* FDepthToFieldDef = nullptr;
    QString FMacro;
    std::unique_ptr<TQClass_QuarvoObjectGraphics> FGraphics;
    mutable std::unique_ptr<TQClass_Table> FConverted;
    mutable QString FConvertedUnitSystem;
    mutable int FConvertedCopyCount = 0;
    mutable std::vector<int> FRows;
    mutable bool FRowsValid = false;
    mutable int FRowsRecordCount = 0;
};

class TLayerPreviewCxGrid : public QTableView {
    Q_OBJECT
public:
    explicit TLayerPreviewCxGrid(QWidget* AOwner = nullptr);
    ~TLayerPreviewCxGrid() override;

    // The document takes its log template for the draw table.
    void InitializeGraphic(TQClass_QuarvoObject* AObject, const QString& ADrawTableDescriptor);
    // The object's table of the descriptor with the record focused; the empty grid when the object has no such
    // table.
    void ShowTableData(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                       TQClass_Record* AFocusedRecord);
    // The layers of the ground description that AEditedObject lies in, with the layer that it is or lies in focused;
    // the empty grid without an edited object.
    void ShowGroundDescription(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                               const QString& ADrawTableDescriptor, TQ_Quarvo* AEditedObject);
    // The empty grid.
    void DeInitialize();
    // A negative delta one line down, any other one line up.
    void ScrollView(int AWheelDelta);
    void LanguageChanged();

    TQClass_Record* FocusedRecord() const;
    // Focuses the row of the record's main layer; nothing when not initialised, without record or for -1.
    void SetFocusedRecord(TQClass_Record* ARecord);
    // The layer of the focused row; none in table mode.
    TQClass_UGL_Layer* FocusedUGL_Layer() const;
    // Focuses the row of the layer; nothing when not initialised or when it is not in the layer collection.
    void SetFocusedUGL_Layer(TQClass_UGL_Layer* ALayer);

    TLayerPreviewCxDataSource* LayerDataSource() const { return FLayerDataSource.get(); }
    TLayerPreviewGraphic* QuarvoGraphic() const { return FQuarvoGraphic.get(); }
    const QString& DataTableDescriptor() const { return FDataTableDescriptor; }
    const QString& DrawTableDescriptor() const { return FDrawTableDescriptor; }

    // Reported with the row's object after the focus moved, only when the object changed.
    std::function<void(TLayerPreviewCxGrid* Sender, TObject* AObject)> OnFocusedClassChanged;
    // Asked with the object of the focused row before the focus moves to another row; false refuses.
    std::function<void(TLayerPreviewCxGrid* Sender, TObject* AObject, bool& AAllow)> OnCanFocusClass;

    // The fill cell of the row drawn onto the painter (used by the cell drawing). The row's picture is kept and drawn
    // again while the row's layer values, the unit system, the preview's translation and the row height stay the
    // same; the log template and the object (InitializeGraphic), another table or object, the empty grid and the
    // language draw it anew.
    void DrawLayerPicture(QPainter& APainter, const QRect& ACellRect, int ARow);
    // The page height the last drawn picture used; 0 before any.
    int LastPageHeight() const { return FLastPageHeight; }
    // The focus may move from the focused row to ARow.
    bool CanFocusRow(int ARow);

protected:
    void wheelEvent(QWheelEvent* AEvent) override;
    void currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) override;

private:
    // What the picture of the row is drawn from: the unit system, the preview's translation, the height and the
    // values of the layer's records; empty when the picture is not kept (ground-description layers, values with
    // extensions).
    QString PictureKey(int ARow, int AHeight) const;
    void ForgetPictures() { FRowPictures.clear(); }

    struct TRowPicture {
        QString Key;
        QPixmap Picture;
    };

    std::unique_ptr<TLayerPreviewCxDataSource> FLayerDataSource;
    std::vector<TRowPicture> FRowPictures; // by row
    std::unique_ptr<TLayerPreviewGraphic> FQuarvoGraphic;
    QString FDataTableDescriptor;
    QString FDrawTableDescriptor;
    TObject* FLastFocusedClass = nullptr;
    int FLastPageHeight = 0;
};

} // namespace quarvo
