// The pieces that the archive commands share: the window's acceptance of its tree node with the list of target
// databases, the protocol head and sections, the run over the objects of an object or object-query node behind the
// progress window, and the key lookup of one object in the archive. Every lookup binds its key value.
#pragma once

#include "platform/StringList.h"
#include "tables/TQClass_TableStructure.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_QQQuery;
class TQClass_QuarvoObject;
class TQOM_Elementar;
class TQE_CustomListViewHandler;
class TQOMDB_Database;

// The node is an object node or an object-query node of a database below the database root, and the open command
// windows allow a change: ASourceDatabase is its database and the handler's list gets every other database node
// with a connection (names compared without case). False otherwise, with nothing filled.
bool ArchiveAcceptNode(TQOM_Elementar* ANode, TQE_CustomListViewHandler* AList, TQClass_Database*& ASourceDatabase);

// The text, the protocol's underline and an empty line.
void ArchiveAddSection(TPTO_Protokoll& AProtocol, const QString& AText);
// The head of a run: the date line, the target database's name, underline and empty line.
void ArchiveProtocolHead(TPTO_Protokoll& AProtocol, const QString& ATargetName);
// The error's lines, newest first, appended to the protocol.
void ArchiveProtocolError(TPTO_Protokoll& AProtocol, const std::exception& AError);

// One object of a run: the site object loaded from the source database, and the visible name it was shown with.
using TArchiveObjectHandler = std::function<void(TQClass_QuarvoObject& ASource, const QString& AVisName)>;

// The run over the objects of the node behind the progress window (caption ACaption, cancellable): each object of
// the query (executed when needed) or the node's one object is loaded from ASource with the table types ATables and
// handed over; the run stops before the next object once cancelled. An error ends the run with its lines in the
// protocol; what was done before stays.
void ArchiveRunObjects(TQOM_Elementar* ANode, TQClass_Database& ASource, TQClass_DBData_Object& ALoader,
                       const TLTO_TabSet& ATables, quint16 ACaption, TPTO_Protokoll& AProtocol,
                       const TArchiveObjectHandler& AHandler);

// The archive objects whose field AKeyField of the logical table ATable ("LOC_" + descriptor) equals the value,
// over all projects of the target: AQuery is set up anew as a simple object query and run. A text value is bound as
// text; a numeric value is bound only when it is a number (nothing is found otherwise). The number of matches; the
// matches are AQuery's result objects.
int ArchiveLookup(TQClass_QQQuery& AQuery, TQClass_Database& ATarget, const QString& ATable, const QString& AKeyField,
                  const QVariant& AValue);

} // namespace quarvo
