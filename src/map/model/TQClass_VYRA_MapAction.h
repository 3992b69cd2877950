// The map actions behind the pages of the maps manager of a database node: listing the database's stored maps with
// their preview pictures and opening one at its document node (1355), creating a new stored map (1377) and showing
// the database's map cache (1525). Each action works on the object-manager node it was given (SetQOMClass) and is
// offered under its ActionName; a page that shows it sets OnBackClicked and OnActionFinished.
//
// Maps are "QGM" documents of the document archive at database level (project id "DBDEF", object id "DATABASE") in
// the folder "Maps", or of an object. Errors of the database and the archive while listing or creating pass on to
// the page. A node or document that cannot be found opens nothing and raises no event.
#pragma once

#include "core/TQ_Quarvo.h"
#include "map/layers/TMapCacheDatabase.h"
#include "tables/TQClass_Table.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

namespace quarvo {

class TQOM_Elementar;

class TQClass_VYRA_MapAction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapAction, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1353;

    virtual void SetQOMClass(TQOM_Elementar* ANode) { FQOMClass = ANode; }
    TQOM_Elementar* QOMClass() const { return FQOMClass; }
    QString ActionName() const { return FActionName; }
    void SetActionName(const QString& AValue) { FActionName = AValue; }

    // The page's back button, with the page as sender; the finished action, with the action as sender.
    std::function<void(QObject* ASender)> OnBackClicked;
    std::function<void(TObject* ASender)> OnActionFinished;

protected:
    void RaiseActionFinished();

private:
    TQOM_Elementar* FQOMClass = nullptr;
    QString FActionName;
};

// An owning collection of map actions.
class TQClass_VYRA_MapActions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapActions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1354;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

class TQClass_VYRA_MapAction_ListMaps : public TQClass_VYRA_MapAction {
    QUARVO_CLASS(TQClass_VYRA_MapAction_ListMaps, TQClass_VYRA_MapAction)
public:
    static constexpr quint16 ClassNumber = 1355;
    ~TQClass_VYRA_MapAction_ListMaps() override;

    // The stored maps, read on first use and then kept: columns 0 ADC_ID, 1 ADC_NAME, 2 PRJ_ID, 3 INVID, ordered by
    // name. Empty without a node or database. A read that fails raises and is tried again on the next call.
    TQClass_Table* InfoTable();
    // One 128 x 128 picture per row of the info table (index k for row k); empty until FillPreviewThumbs.
    const QList<QImage>& ImageList() const { return FImageList; }
    // Rebuilds the pictures: each map's stored thumbnail (the stock icon 55 without one) from its top-left corner,
    // black made transparent. Errors of reading a map pass on; the pictures made so far stay.
    void FillPreviewThumbs();
    // Opens the map of that document id at its document node (for "Available maps"; "Analyze / Optimize" queues
    // the optimising instead) and raises OnActionFinished; nothing without such a row or node.
    void NavigateToADC(qint32 adc_id);

private:
    std::unique_ptr<TQClass_Table> FInfoTable;
    QList<QImage> FImageList;
};

class TQClass_VYRA_MapAction_NewMap : public TQClass_VYRA_MapAction {
    QUARVO_CLASS(TQClass_VYRA_MapAction_NewMap, TQClass_VYRA_MapAction)
public:
    static constexpr quint16 ClassNumber = 1377;
    // A stored map of exactly that name exists; false without a node or database.
    bool CheckNameExisting(const QString& AName);
    // Stores a new map (its EPSG code, with UseOSM an OpenStreetMap background) as a document of the database level
    // in the folder "Maps", in one unit with the folder tree; then refreshes the documents node, opens the map and
    // raises OnActionFinished. The name is not checked here. Nothing without a database node.
    void NewMap(const QString& AName, bool UseOSM, qint32 AEPSGCode);
};

class TQClass_VYRA_MapAction_HandleCache : public TQClass_VYRA_MapAction {
    QUARVO_CLASS(TQClass_VYRA_MapAction_HandleCache, TQClass_VYRA_MapAction)
public:
    static constexpr quint16 ClassNumber = 1525;
    ~TQClass_VYRA_MapAction_HandleCache() override;
    // Stores the node and makes the cache database of the node's database connection (of an empty connection
    // string without a database).
    void SetQOMClass(TQOM_Elementar* ANode) override;
    // None until a node is set.
    TMapCacheDatabase* CacheDatabase() const { return FCacheDatabase.get(); }

private:
    std::unique_ptr<TMapCacheDatabase> FCacheDatabase;
};

// The document node of that id at or below the node, depth first (the node itself first); none when there is none.
TQOM_Elementar* FindMapDocumentNode(TQOM_Elementar* AStart, qint32 ADocumentID);
// Selects the map's node and queues the map window for it (its rebuild while a map window is open), or with
// AOptimize the map optimising.
void OpenMapNode(TQOM_Elementar& ANode, bool AOptimize);

} // namespace quarvo
