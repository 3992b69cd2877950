/*
 * Brings boreholes of a chosen archive database up to date from their working copies, one borehole
 * at a time. A click in the database list stores the target in DestDB, and ButtonOKClick hands the
 * work to RunIntoTarget. Inside that run ArchiveRunObjects passes the source objects to
 * UpdateArchiveObjectByDVIDNR, which finds the archived twin and overwrites parts of it. The
 * update works through FTarget, FQuery, FDBData_Object and FProtocol, so it needs a run in
 * progress.
 */
#include "plugins/customer/Meth_TARV_ImportExtData.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int MethodImage = 95;
const QString KeyField = QStringLiteral("DVIDNR");

// Without a configuration the answer is false, which selects the NIFA tables below.
bool NetworkTARVOn() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV;
}

} // namespace

TMeth_TARV_ImportExtData::TMeth_TARV_ImportExtData(QWidget* AOwner)
    : TArchiveMethodForm(AOwner, QStringLiteral("Meth_TARV_ImportExtData"), QSize(491, 189)) {
    // Both virtual methods are called from this constructor because a call from the base class
    // constructor would not reach the overrides of this class.
    CreateHintsAndTags();
    InitMethodForm();
}

void TMeth_TARV_ImportExtData::CreateHintsAndTags() {
    setWindowTitle(GetText(CaptionText));
    SetFrameTexts(GetText(9115), 1659);
}

void TMeth_TARV_ImportExtData::InitMethodForm() {
    InitFrame(MethodImage);
    DestDB = nullptr;
}

bool TMeth_TARV_ImportExtData::PrepareNode() {
    return AcceptArchiveNode(SourceDatabase);
}

void TMeth_TARV_ImportExtData::DBListViewClick() {
    DestDB = ChosenTarget();
}

void TMeth_TARV_ImportExtData::ButtonOKClick() {
    RunIntoTarget(DestDB, SourceDatabase, CaptionText, [this](TPTO_Protokoll& Protocol) {
        Protocol.Add(QStringLiteral("Aktualisierung von Stamm- und Schichtdaten am ") + DateTimeToText(Now()));
        ArchiveAddSection(Protocol, QStringLiteral("Ausgewählte Archivdatenbank: ") + FTarget->DatabaseName());
        TLTO_TabSet Tables;
        for (const quint8 Type : {1, 2, 16, 18, 19}) Tables.Include(Type);
        ArchiveRunObjects(
            DBKnoten, *SourceDatabase, *FDBData_Object, Tables, CaptionText, Protocol,
            [this](TQClass_QuarvoObject& ASource, const QString&) { UpdateArchiveObjectByDVIDNR(ASource); });
    });
}

void TMeth_TARV_ImportExtData::UpdateArchiveObjectByDVIDNR(TQClass_QuarvoObject& ASource) {
    TPTO_Protokoll& Protocol = *FProtocol;
    // Trimmed first, so that a field of blanks counts as empty and ends in the message below
    // instead of a lookup.
    const QString Number = ASource.GENDATA_GetFieldContent(KeyField).trimmed();
    Protocol.Add(QStringLiteral("DVIDNR: ") + Number + QStringLiteral("  (") + ASource.GENDATA_GetLongName() +
                 QLatin1Char(')'));
    if (Number.isEmpty()) {
        ArchiveAddSection(Protocol, QStringLiteral("Die DVIDNR ist leer!"));
        return;
    }
    // Read once per borehole, so that the lookup table and the tables copied later belong to the
    // same family.
    const bool TARV = NetworkTARVOn();
    // compared as a number: a key that is none finds nothing
    bool IsNumber = false;
    // "0815" is looked up as 815; a key such as "12a" leaves IsNumber false, so Matches is 0
    // without a query and the borehole is reported as not found.
    const double Value = Number.toDouble(&IsNumber);
    const int Matches = IsNumber ? ArchiveLookup(*FQuery, *FTarget,
                                                 TARV ? QStringLiteral("LOC_TARVSTM") : QStringLiteral("LOC_NIFASTM"),
                                                 KeyField, QVariant(Value))
                                 : 0;
    if (Matches == 0) {
        ArchiveAddSection(Protocol,
                          QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"));
        return;
    }
    // With two or more archived boreholes of one number the right twin cannot be told, so none of
    // them is changed.
    if (Matches > 1) {
        Protocol.Add(QStringLiteral("Es wurden ") + QString::number(Matches) +
                     QStringLiteral(" Bohrungen mit der angegebenen ") + KeyField + QStringLiteral(" gefunden!"));
        ArchiveAddSection(Protocol, QStringLiteral("Die Aktualisierung wird daher nicht durchgeführt!"));
        return;
    }
    // Exactly one match is left at this point, so index 0 exists.
    const TQClass_QQResultObject* Twin = FQuery->QueryResult()->Objects()->ResultObject(0);
    auto Archived = TQClass_QuarvoObject::Database_Create(FTarget);
    // The twin is loaded under the project and object id it has in the archive, not those of the
    // working copy. Loading comes before the assignments because they replace only parts of the
    // object.
    FDBData_Object->OBJECT_LoadData(*FTarget, *Archived, Twin->PRJID(), Twin->LocationID());
    Archived->TABLES_AssignGENDATA(ASource);
    // the list held by name: a list made inside the condition would end before the loop reads it
    const QStringList Tables =
        TARV ? QStringList{QStringLiteral("TARVST"), QStringLiteral("TARVSD"), QStringLiteral("TARVVHW")}
             : QStringList{QStringLiteral("NIFAST"), QStringLiteral("NIFASD"), QStringLiteral("NIFAVHW")};
    // Source and destination table carry the same name, and the columns are matched by field name.
    for (const QString& Table : Tables) Archived->TABLES_AssignDataByFieldName(ASource, Table, Table, nullptr);
    FDBData_Object->OBJECT_SaveData(*FTarget, *Archived, {});
    // The general data just copied may carry another name, so the target's tree node is told after
    // the save.
    DestDB->ObjectNameChanged(Archived.get());
    ArchiveAddSection(Protocol, QStringLiteral("Übernahme erfolgreich."));
}

void RegisterTARVImportExtDataClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_TARV_ImportExtData"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_TARV_ImportExtData(AOwner);
    });
}

} // namespace quarvo
