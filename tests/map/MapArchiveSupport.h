// The document archive of the map tests: documents of one borehole of project ABC123.
#pragma once

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/DateTime.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quarvo::test {

inline const QString ArchiveProject = QStringLiteral("ABC123");
inline const QString ArchiveObject = QStringLiteral("ABC1230001BOH000");

// A document of that type and name holding the content, added to the borehole's documents; its id.
inline int AddArchiveDocument(TQClass_Database& ADatabase, const QString& AType, const QString& AName,
                              const QByteArray& AContent) {
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(AName);
    item->SetADC_TYPE(AType);
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    item->SetADCLink_PRJID(ArchiveProject);
    item->SetADCLink_INVID(ArchiveObject);
    item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
    item->SetADC_SIZE(int(AContent.size()));
    ADatabase.DOCUMENTS_AddDocument(*item, true);
    return item->ADC_ID();
}

} // namespace quarvo::test
