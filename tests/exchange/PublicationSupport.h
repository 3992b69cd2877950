// A publication with one element of each kind, shared and element parameters (one with three enumeration values),
// for the tests of the publication file and its run.
#pragma once

#include "core/TQClass_StringList.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <memory>

namespace quarvo::test {

// Builds publications in memory as known starting content for tests that save, list or run them.
// Each function creates a root object, fills in its English texts and the node classes it is
// offered at, then a KIND parameter with its allowed values, then the elements. The tree is handed
// over through the returned pointer, and nothing is written to disk until the caller saves it. The
// raw pointers taken on the way serve to fill parts of that tree and are not deleted here. No
// state is shared, so every call gives an independent publication that a test may change.
inline std::unique_ptr<TQClass_Publication> FullPublication() {
    auto publication = CreateRoot<TQClass_Publication>();
    publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Depth export"));
    publication->MethodHintLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Exports"));
    // Limits the offer to databases with this object type installed; a type that is not installed
    // makes CheckPublicationConditions answer false.
    publication->Config()->SetDatabaseConditions(QStringLiteral("LOCTYPE=QVBORE"));
    publication->Config()->QOMClassIDs()->AddIDs({1112, 1113});
    TQClass_SQLParam* kind =
        publication->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, QStringLiteral("KIND"));
    kind->HintTextLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Kind"));
    // The default is the stored value "B", not its display text "Borehole".
    kind->SetDefaultValue(QStringLiteral("B"));
    kind->EnumerationValues()->AddValue(QStringLiteral("B"), QStringLiteral("Borehole"));
    kind->EnumerationValues()->AddValue(QStringLiteral("W"), QStringLiteral("Well"));
    kind->EnumerationValues()->AddValue(QStringLiteral("S"), QStringLiteral("Sounding"));

    TQClass_PublicationElements* elements = publication->Elements();
    auto* sql = elements->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
    // The placeholder is kept as plain text here. ParseIDs is what replaces $LOCID$, and it needs
    // a node to take the id from.
    sql->SetName(QStringLiteral("Select $LOCID$"));
    sql->SetSelectData(true);
    sql->SQLExecute()->SetDescription(QStringLiteral("layers"));
    sql->SQLExecute()->TableNames()->AddTable(QStringLiteral("QUARVO_LOC"));
    // One statement holds two command texts, one under the unknown provider and one for Firebird.
    // The marker %NUMERICPARAMD joins the type prefix %NUMERICPARAM with the name of parameter D,
    // so renaming D means changing this text too.
    sql->SQLExecute()->SQLCommands()->AddCommand(TQDO_ProviderType::ProviderType_Unknown,
                                                 QStringLiteral("SELECT * FROM QUARVO_LOC WHERE D > %NUMERICPARAMD"));
    sql->SQLExecute()->SQLCommands()->AddCommand(TQDO_ProviderType::ProviderType_Firebird,
                                                 QStringLiteral("SELECT FIRST 1 * FROM QUARVO_LOC"));
    // D belongs to this element's own statement, while KIND above belongs to the whole
    // publication, so both levels hold a parameter.
    sql->SQLExecute()->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_Numeric, QStringLiteral("D"));
    auto* save = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
    save->SetExportFormat(TExportFileFormat::meff_CSV);
    save->ExportFileNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("/tmp/x.csv"));
    auto* ground = elements->AddClassToCollection<TQClass_PublicationElementExportGroundDesc>();
    ground->SetDescriptionTypeMacro(QStringLiteral("SEP"));
    // The one element that is switched off here, so a written file has to carry the active flag as
    // well.
    elements->AddClassToCollection<TQClass_PublicationElementUnzipDataSequences>()->SetActive(false);
    elements->AddClassToCollection<TQClass_PublicationElementCloseDatabase>();
    return publication;
}

// "Well list": offered at project nodes, with one string parameter of three allowed values and two inactive
// elements (an SQL statement and saving the data).
inline std::unique_ptr<TQClass_Publication> WellListPublication() {
    auto publication = CreateRoot<TQClass_Publication>();
    publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Well list"));
    publication->MethodHintLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Lists the wells"));
    publication->Config()->QOMClassIDs()->AddIDs({1109});
    TQClass_SQLParam* kind =
        publication->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_String, QStringLiteral("KIND"));
    kind->HintTextLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Kind of well"));
    // The order of adding is Borehole, Well, Sounding. The window test expects Borehole, Sounding,
    // Well, so this order must stay unsorted for that check to tell sorting from plain insertion.
    kind->EnumerationValues()->AddValue(QStringLiteral("B"), QStringLiteral("Borehole"));
    kind->EnumerationValues()->AddValue(QStringLiteral("W"), QStringLiteral("Well"));
    kind->EnumerationValues()->AddValue(QStringLiteral("S"), QStringLiteral("Sounding"));
    auto* sql = publication->Elements()->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
    // Both elements are inactive, yet a run still counts them: the window test expects three
    // steps, two for the elements and one for the end.
    sql->SetActive(false);
    sql->SQLExecute()->SQLCommands()->AddCommand(TQDO_ProviderType::ProviderType_Unknown,
                                                 QStringLiteral("SELECT * FROM QUARVO_LOC WHERE LOCTYPE = %STRINGPARAMKIND"));
    auto* save = publication->Elements()->AddClassToCollection<TQClass_PublicationElementSaveData>();
    save->SetActive(false);
    save->SetExportFormat(TExportFileFormat::meff_Excel);
    save->ExportFileNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("/tmp/wells.xlsx"));
    return publication;
}

} // namespace quarvo::test
