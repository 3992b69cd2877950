// Aliases of the document archive and the record with which the graphics window hands a graphic to the archive.
//
// Documents kept as links to files store their paths with aliases ("$" + name + "$", or the built-in "$%DBROOT$"
// for the folder of a file database), so that a document folder can move without rewriting every link. The
// database fills its TADCAliasNames from its alias table; GetPhysicalFileName turns an aliased path back into the
// file name.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/DateTime.h"

#include <QString>
#include <memory>

namespace quarvo {

class TADCAliasName : public TObject {
public:
    QString Alias;          // the text that stored paths contain
    QString Param;          // the folder the alias stands for
    QString RemoveFolders;  // the folder-removal option ("0" for "$%DBROOT$")
    QString RemoveFoldersD; // ... per level: database,
    QString RemoveFoldersP; // project,
    QString RemoveFoldersO; // object,
    QString RemoveFoldersM; // measuring point
};

// An owning list of TADCAliasName, in the order the database reads them.
class TADCAliasNames : public TQuarvoObjectCollection {
public:
    TADCAliasName* Item(int Index) const { return static_cast<TADCAliasName*>(At(Index)); }
    // The first entry whose Alias equals AnAlias (letters A to Z without regard to case); none when there is none.
    TADCAliasName* GetAlias(const QString& AnAlias) const;
    bool HasAlias(const QString& AnAlias) const { return GetAlias(AnAlias) != nullptr; }
    // AAliasedName with, entry by entry in list order, every occurrence of the entry's Alias (without regard to
    // case) replaced by its Param: a Param that holds an alias is replaced again only by a later entry.
    QString GetPhysicalFileName(const QString& AAliasedName) const;
};

// What the graphics window hands over to the document archive.
enum class TGRFADCAddType : quint8 {
    grfad_unknown,
    grfad_layout,
    grfad_grafik,
    grfad_layoutlist,
    grfad_dblayout,
    grfad_dbgrafik,
    grfad_dblayoutlist,
    grfad_AssistentRunning,
};

class TADCAddGraphic : public TObject {
public:
    TGRFADCAddType AddType = TGRFADCAddType::grfad_unknown;
    // The copy of the graphic to archive; freed with the record.
    std::unique_ptr<TObject> GraphicData;
    // The date given to the archived document: the time of creation unless the graphics window sets another.
    TDateTime ADCStoreDate = Now();
    // The graphic must be saved as a file when the archive keeps it as a link.
    bool MustSaveIfLink = false;
    // The graphic had not been saved before.
    bool WasNewGraphic = false;
};

} // namespace quarvo
