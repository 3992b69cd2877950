/*
 * Turns the result of an executed object query into SEP 1 text, one object at a time. Each object
 * is loaded afresh from the database, appends its own lines to a string list and reports the
 * values it had to cut, while this code decides which objects count, what they are called and when
 * the list is saved. In single-file mode the list is saved after every object, in catalogue mode
 * once after the loop.
 */
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/TQOM_Elementar.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportSEP)

void TQClass_PublicationMethodExportSEP::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, quint8(TExportSEPType::texpst_SingleFiles));
}

QString TQClass_PublicationMethodExportSEP::GetUserClassName() const {
    return GetText(2374);
}

QString TQClass_PublicationMethodExportSEP::PositionFileName(int APosition) {
    // Five digits is a minimum width: position 7 gives "00007.HY", position 123456 gives
    // "123456.HY".
    return QStringLiteral("%1.HY").arg(APosition, 5, 10, QLatin1Char('0'));
}

void TQClass_PublicationMethodExportSEP::Execute() {
    TQClass_QQQuery* query = QOMClass ? QOMClass->ExecutedObjectQueryNeeded() : nullptr;
    // Leaving here comes before the progress begin, so no progress end is owed.
    if (!query || !query->IsExecuted() || !Database) return;
    const TQClass_QQResultObjects* objects = query->QueryResult()->Objects();
    const int count = objects->Count();
    const bool catalog = GetExportType() == TExportSEPType::texpst_Catalog;
    FCutValues.Clear();
    if (FExportProgressBegin) FExportProgressBegin(count);
    try {
        TStringList lines;
        TStringList names;
        TLTO_TabSet skip;
        skip.Include(10);
        skip.Include(11);
        // The cancel flag is read between objects, so an object already begun is still finished.
        for (int i = 0; i < count && !FCancel; ++i) {
            const TQClass_QQResultObject* resultObject = objects->ResultObject(i);
            if (FExportProgressEvent) FExportProgressEvent(i + 1, count, resultObject->VisName());
            auto object = TQClass_QuarvoObject::Database_Create(Database);
            DBData_Object()->OBJECT_LoadData(*Database, *object, resultObject->PRJID(), resultObject->LocationID(), {},
                                             skip);
            const QString descriptor = object->ObjectDescriptor();
            if (SameText(descriptor, QStringLiteral("ABDBSEP3"))) continue;
            if (!QuarvoImportExportFilters || !QuarvoImportExportFilters->GetFltr(descriptor)) continue;
            // Numbered by result position, not by files written: if the second of three objects is
            // skipped, the names are 00001.HY and 00003.HY.
            const QString name = PositionFileName(i + 1);
            TStringList cut;
            // The catalogue's lines accumulate over all objects, and names are added in the same
            // order as their blocks.
            if (catalog) {
                object->EXPORT_WriteSEPToStrings(lines, &cut);
                names.Add(name);
            } else {
                lines.Clear();
                object->EXPORT_WriteSEPToStrings(lines, &cut);
                SaveLinesAnsi(lines, FOutputDestination + name);
            }
            for (int c = 0; c < cut.Count(); ++c)
                FCutValues.Add(resultObject->VisName() + QStringLiteral(" - ") + cut.Strings(c));
        }
        if (catalog) {
            SaveLinesAnsi(lines, FOutputDestination);
            SaveLinesAnsi(names, ChangeFileExt(FOutputDestination, QStringLiteral(".NHY")));
        }
    } catch (...) {
        // Ends the progress on the error path too; the normal end lies outside the try, so it
        // cannot run twice.
        if (FExportProgressEnd) FExportProgressEnd(this);
        throw;
    }
    if (FExportProgressEnd) FExportProgressEnd(this);
}

} // namespace quarvo
