// The map window of the database tree (command 10, "Maps Modul"): the stored map of the selected map document, read
// from the document archive of the node's database and built into the window's viewer, shown at the extent of all
// its layers; the wheel zooms about the mouse. The window opens on a map document's node (its "Maps Modul", the maps
// manager's "Open map", the document manager); a later map node selected in the tree shows that map in its place,
// and any other node leaves the map shown. Command 134 (the map window's rebuild, queued while the window is open)
// hands the selected node to the open window and brings it to the front.
//
// A document that cannot be read, or whose content is no map, raises the program's exception; the window keeps the
// map it showed.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_VYRA_Map;
class TQuarvo_GisViewerWnd;

class TMethVYRA : public TQuarvoMethodForm {
public:
    explicit TMethVYRA(QWidget* AOwner = nullptr);
    ~TMethVYRA() override;

    // A node of a stored map in a database: its map is shown (read anew only when it is another document); false for
    // any other node, which leaves the map as it is.
    bool PrepareNode() override;
    // The document (a TQClass_DocumentItem of the window's database) shown.
    bool ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) override;
    // Whether the window shows that document of that database.
    bool ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) override;

    // The map shown; none before the first.
    TQClass_VYRA_Map* Map() const { return FMap.get(); }
    int DocumentID() const { return FDocumentID; }

    // The map and its layers gone from the viewer.
    void DoneMethodForm() override;

    TQuarvo_GisViewerWnd* FGISView = nullptr;

private:
    void ShowMap(TQClass_Database& ADatabase, int ADocumentID);

    std::unique_ptr<TQClass_VYRA_Map> FMap;
    QString FDatabaseName;
    int FDocumentID = -1;
};

void RegisterMapWindowClasses();

} // namespace quarvo
