// The borehole that the transfer and archive jobs carry between databases: "B1" of the default type QVBORE with
// layers, samples, soil index readings of the samples (data type SIX) and a document stored in the database, and
// the text of all of it as the database holds it, to compare whole.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {
class TQClass_Database;
}

namespace quarvo::crash {

inline const QString SiteObjectType = QStringLiteral("QVBORE");
inline const QString SiteObjectName = QStringLiteral("B1");

// The object type and the data type registered in the database, and its document tables made.
void PrepareSiteObjectTypes(TQClass_Database& ADatabase);
// The borehole AName in the project, its data of the content (layers, samples, readings and document differ
// by content in their texts and numbers): its number.
int AddSiteObject(TQClass_Database& ADatabase, const QString& AProjectID, const QString& AName, int AContent);
// The borehole as text lines: its name, layers, samples, the readings of its samples and its documents (name, type
// and content). Its number goes to AObjectID (-1 and no lines when the database has no object of that name, a
// failure when it has more than one).
QStringList SiteObjectLines(TQClass_Database& ADatabase, const QString& AName, QString* AProjectID = nullptr,
                            int* AObjectID = nullptr);
// The lines of the borehole as AddSiteObject writes it with the content.
QStringList ExpectedSiteObjectLines(const QString& AName, int AContent);
// The rows of the database that belong to no object of the register: layers, samples, register rows of
// measurements, readings, documents and their links (text of every such table and count), empty when there are
// none.
QStringList OrphanRows(TQClass_Database& ADatabase);

} // namespace quarvo::crash
