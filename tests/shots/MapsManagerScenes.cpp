// The maps manager on the demo database: the list of its stored maps with their pictures, one drawn and one without
// a picture of its own; and the demo map opened from that list in the map window.
#include "ShotScenes.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/TMethMapsManager.h"
#include "map/ui/TMethVYRA.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"
#include "platform/DateTime.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTreeWidget>

namespace quarvo::shots {

namespace {

// A stored map of the database level whose picture is a blue field with a red point.
void AddDrawnMap(TQClass_Database& ADatabase, const QString& AName) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    QImage thumb(128, 128, QImage::Format_RGB32);
    thumb.fill(QColor(180, 210, 240));
    {
        // The inner block ends the painter's life before the image is saved, so the drawing is
        // complete and nothing still paints on thumb when save reads it.
        QPainter painter(&thumb);
        painter.setBrush(QColor(200, 20, 40));
        painter.drawEllipse(QPoint(64, 64), 12, 12);
    }
    QByteArray png;
    // The buffer writes straight into png, so png holds the encoded picture as soon as save
    // returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    thumb.save(&buffer, "PNG");
    // The picture has to be in the settings before the map is written to content below, as the
    // document's data is taken from those bytes alone.
    map->MapSettings()->MapThumb()->SetThumbImage(std::make_unique<TQuarvoStream>(png));
    TQuarvoStream content;
    map->SaveQuarvoClassToStream(content);
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(AName);
    item->SetADC_TYPE(QStringLiteral("QGM"));
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    item->SetADCLink_PRJID(QStringLiteral("DBDEF"));
    item->SetADCLink_INVID(QStringLiteral("DATABASE"));
    // Data and size both come from the finished content stream, so the stored size matches the
    // stored bytes.
    item->ADC_DATA = std::make_unique<TQuarvoStream>(content.Bytes());
    item->SetADC_SIZE(int(content.Size()));
    ADatabase.DOCUMENTS_AddDocument(*item, true);
}

} // namespace

// Stores two maps and pictures the list: "Geology" gets its drawn picture through AddDrawnMap,
// "Wells" is made by the new-map action and is given none here. A missing manager form yields a
// null image instead of an exception.
QImage MapsManagerScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Database& Site = *DemoProject(Window).GetDataBaseKnoten();
    TQClass_Database& Db = *Site.GetDatabase();
    // The document tables must exist before AddDrawnMap adds its row.
    Db.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    AddDrawnMap(Db, QStringLiteral("Geology"));
    auto action = CreateRoot<TQClass_VYRA_MapAction_NewMap>();
    action->SetQOMClass(&Site);
    action->NewMap(QStringLiteral("Wells"), false, 31467);
    // Site is not an argument of the start call, so its node is selected beforehand.
    Site.TreeViewUI_SelectNode();
    Window.QOM_StartMethod(TMethodIdent::CWT_MapsManager, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    // The cast gives null both for no form and for a form of another class, so one check covers
    // both.
    auto* manager = dynamic_cast<TMethMapsManager*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MapsManager));
    if (!manager) return {};
    manager->resize(600, 520);
    // Action 0 is the list of maps: DemoMapWindowScene makes the same call and then finds the list
    // frame as the current one.
    manager->StartActionClicked(0);
    QCoreApplication::processEvents();
    return manager->grab().toImage();
}

// Stores no map itself but opens whichever one stands first in the list, so an empty list ends in
// a null image.
QImage DemoMapWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Database& Site = *DemoProject(Window).GetDataBaseKnoten();
    Site.TreeViewUI_SelectNode();
    Window.QOM_StartMethod(TMethodIdent::CWT_MapsManager, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    auto* manager = dynamic_cast<TMethMapsManager*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MapsManager));
    if (!manager) return {};
    manager->StartActionClicked(0);
    QCoreApplication::processEvents();
    auto* maps = dynamic_cast<TQFRM_VYRA_MapAction_ListMaps*>(manager->CurrentFrame());
    if (!maps || maps->ListView1->topLevelItemCount() == 0) return {};
    // The double-click handler is called without an item, so the current item is set first.
    maps->ListView1->setCurrentItem(maps->ListView1->topLevelItem(0));
    maps->ListView1DblClick();
    QElapsedTimer timer;
    timer.start();
    // The map window may appear only after further events, so they are processed in slices of up
    // to 20 ms until it is found or 10 seconds have passed. After a timeout the lookup below gives
    // null and the scene returns a null image.
    while (!QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto* map = dynamic_cast<TMethVYRA*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA));
    if (!map) return {};
    map->resize(600, 480);
    QCoreApplication::processEvents();
    return map->grab().toImage();
}

} // namespace quarvo::shots
