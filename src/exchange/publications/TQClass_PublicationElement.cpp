#include "exchange/publications/TQClass_PublicationElement.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoLanguages.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/DateTime.h"
#include "platform/Paths.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "platform/LeastForm.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/TQOM_Elementar.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_PublicationElementSaveData_Options)
QUARVO_CLASS_IMPL(TQFrame_PublicationElementSQLExecute_Options)
QUARVO_CLASS_IMPL(TQClass_PublicationElement)
QUARVO_CLASS_IMPL(TQClass_PublicationElements)
QUARVO_CLASS_IMPL(TQClass_PublicationElementSQLExecute)
QUARVO_CLASS_IMPL(TQClass_PublicationElementSaveData)
QUARVO_CLASS_IMPL(TQClass_PublicationElementExportGroundDesc)
QUARVO_CLASS_IMPL(TQClass_PublicationElementUnzipDataSequences)
QUARVO_CLASS_IMPL(TQClass_PublicationElementCloseDatabase)

namespace {

// The user-configured publication method, which runs a copy of a publication.
constexpr quint16 UserConfigMethod = 1189;

// The run of an element kind that is not part of the program yet: refused with the element's name.
[[noreturn]] void RunNotAvailable(const TQClass_PublicationElement& AElement) {
    throw EQuarvoError::CreateStr(
        QStringLiteral("Running the publication element \"%1\" is not available yet.").arg(AElement.GetUserClassName()));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The element base

void TQClass_PublicationElement::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, true);
}

QString TQClass_PublicationElement::GetUserClassName() const {
    const QString name = Name();
    return name.isEmpty() ? DefaultName() : name;
}

bool TQClass_PublicationElement::InExecuteMode() const {
    return HasAsParent(UserConfigMethod);
}

QString TQClass_PublicationElement::ParseIDs(TQ_Quarvo* AQOMClass, const QString& S) {
    const auto* node = dynamic_cast<const TQOM_Elementar*>(AQOMClass);
    if (!node) return S;
    QString result = S;
    const QString projectTag = QStringLiteral("$PRJID$");
    if (result.contains(projectTag, Qt::CaseInsensitive)) {
        const QString projectID = node->PRJ_ID();
        if (!projectID.isEmpty() && !IsProjectID(projectID)) throw EQuarvoError::CreateRes(2005);
        result.replace(projectTag, projectID, Qt::CaseInsensitive);
    }
    result.replace(QStringLiteral("$LOCID$"), QString::number(node->LOC_ID()), Qt::CaseInsensitive);
    const QString objectTag = QStringLiteral("$INVID$");
    if (result.contains(objectTag, Qt::CaseInsensitive)) {
        const QString objectID = node->INV_ID();
        if (!objectID.isEmpty() && !IsObjectID(objectID)) throw EQuarvoError::CreateResFmt(5931, {objectID});
        result.replace(objectTag, objectID, Qt::CaseInsensitive);
    }
    return result;
}

QString TQClass_PublicationElement::ParsedName(TQ_Quarvo* AQOMClass) const {
    return ParseIDs(AQOMClass, GetUserClassName());
}

// ---------------------------------------------------------------------------------------------------------------
// The element list

void TQClass_PublicationElements::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

void TQClass_PublicationElements::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // the items are of the five kinds, chosen through ListViewUI_SelectNewClass
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                               TCollectionFrameOption::tcfb_SpecialButtonSet,
                                               TCollectionFrameOption::tcfb_SearchPanel};
    CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Duplicate,
                                               TCollectionFrameButton::tcfbtn_Delete, TCollectionFrameButton::tcfbtn_Up,
                                               TCollectionFrameButton::tcfbtn_Down};
    CollectionOptions.HintRes = 3256;
}

QString TQClass_PublicationElements::GetUserClassName() const {
    return GetText(2211);
}

QString TQClass_PublicationElements::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    if (NewClasses) {
        NewClasses->AddClassToCollection<TQClass_PublicationElementSQLExecute>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementSaveData>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementExportGroundDesc>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementUnzipDataSequences>();
        NewClasses->AddClassToCollection<TQClass_PublicationElementCloseDatabase>();
    }
    return GetText(1084);
}

TQClass_PublicationElement* TQClass_PublicationElements::Element(int AIndex) const {
    return dynamic_cast<TQClass_PublicationElement*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// SQL execute

void TQClass_PublicationElementSQLExecute::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SQLExecute::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 9);
    InitQuarvoClass(TQClass_PublicationWebConfig::Class(), 10);
}

QString TQClass_PublicationElementSQLExecute::DefaultName() const {
    return GetText(2287);
}

void TQClass_PublicationElementSQLExecute::TreeViewUI_CreateChildNodes() {
    const TQClass_SQLExecute* sql = SQLExecute();
    if (!sql) return;
    TreeViewUI_AddChildClass(sql->TableNames());
    TreeViewUI_AddChildClass(sql->SQLCommands());
    if (const TQClass_SQLParamsDef* params = sql->SQLParamsDef()) TreeViewUI_AddChildClass(params->SQLParams());
}

TQ_QuarvoClass TQClass_PublicationElementSQLExecute::GetExecuteOptionsClass() const {
    const TQClass_SQLExecute* sql = SQLExecute();
    const TQClass_SQLParams* params = sql && sql->SQLParamsDef() ? sql->SQLParamsDef()->SQLParams() : nullptr;
    return params && params->Count() > 0 ? TQFrame_PublicationElementSQLExecute_Options::Class() : nullptr;
}

bool TQClass_PublicationElementSQLExecute::Execute(TQClass_Database*, TQ_Quarvo*) {
    QUARVO_LEAST_FORM("the run of the publication elements");
    RunNotAvailable(*this);
}

TQClass_SQLExecute* TQClass_PublicationElementSQLExecute::SQLExecute() const {
    return GetObjectAs<TQClass_SQLExecute>(6);
}

TQClass_UserRestrictions* TQClass_PublicationElementSQLExecute::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(9);
}

// ---------------------------------------------------------------------------------------------------------------
// Save data

void TQClass_PublicationElementSaveData::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(6)) SetPVByte(6, quint8(TExportFileFormat::meff_UserDefined));
    if (InitProperty<TQ_PropertyByte>(7)) SetPVByte(7, quint8(TExportHeaderType::meh_UserDefined));
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 8);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVByte(9, quint8(TExportFileNameEnhancement::mefne_Without));
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 10);
    if (InitProperty<TQ_PropertyInt32>(11)) SetPVInt32(11, 0);
    if (InitProperty<TQ_PropertyByte>(12)) SetPVBoolean(12, false);
}

QString TQClass_PublicationElementSaveData::DefaultName() const {
    return GetText(2438);
}

TQ_QuarvoClass TQClass_PublicationElementSaveData::GetExecuteOptionsClass() const {
    return TQFrame_PublicationElementSaveData_Options::Class();
}

bool TQClass_PublicationElementSaveData::Execute(TQClass_Database*, TQ_Quarvo*) {
    QUARVO_LEAST_FORM("the run of the publication elements");
    RunNotAvailable(*this);
}

TQClass_LocalizeStrings* TQClass_PublicationElementSaveData::ExportFileNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(8);
}

TQClass_LocalizeStrings* TQClass_PublicationElementSaveData::ExportWorksheetNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(10);
}

TExportFileFormat TQClass_PublicationElementSaveData::FinalFormat() const {
    return ExportFormat() == TExportFileFormat::meff_UserDefined ? FUserFormat : ExportFormat();
}

TExportHeaderType TQClass_PublicationElementSaveData::FinalHeaderType() const {
    return ExportHeaderType() == TExportHeaderType::meh_UserDefined ? FUserHeaderType : ExportHeaderType();
}

QString TQClass_PublicationElementSaveData::ExportFileName() const {
    const TQClass_LocalizeStrings* names = ExportFileNameLocalizeStrings();
    return names ? names->GetString(CurrentUILanguage) : QString();
}

QString TQClass_PublicationElementSaveData::ExportWorksheetName() const {
    const TQClass_LocalizeStrings* names = ExportWorksheetNameLocalizeStrings();
    return names ? names->GetString(CurrentUILanguage) : QString();
}

bool TQClass_PublicationElementSaveData::ShowExportFileName() const {
    if (!ExcelAppend() || !ExportFileName().isEmpty()) return true;
    for (const TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        if (const auto* method = dynamic_cast<const TQClass_PublicationMethodUserConfig*>(parent))
            return method->IsFirstExport(this);
    return true;
}

void TQClass_PublicationElementSaveData::BeforeCreateUserUI() {
    const QString configured = ExportFileName();
    if (configured.isEmpty()) {
        FUserFileName.clear();
        return;
    }
    const QString extension = ExtractFileExt(configured);
    QString target = configured.left(configured.size() - extension.size());
    switch (ExportFileNameEnhancement()) {
    case TExportFileNameEnhancement::mefne_Date:
        target += QLatin1Char('_') + FormatDateValue(Now(), QStringLiteral("YYYYMMDD"));
        break;
    case TExportFileNameEnhancement::mefne_DateTime:
        target += QLatin1Char('_') + ToQDateTime(Now()).toString(QStringLiteral("yyyyMMddHHmmss"));
        break;
    default:
        break;
    }
    switch (FinalFormat()) {
    case TExportFileFormat::meff_Access:
        target += QStringLiteral(".mdb");
        break;
    case TExportFileFormat::meff_CSV:
        target += QStringLiteral(".csv");
        break;
    default:
        target += QStringLiteral(".xlsx");
        break;
    }
    FUserFileName = target;
}

void TQClass_PublicationElementSaveData::AfterDestroyUserUI() {
    if (!ExportFileName().isEmpty()) FUserFileName.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// Ground descriptions, data sequences, closing the database

void TQClass_PublicationElementExportGroundDesc::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
}

QString TQClass_PublicationElementExportGroundDesc::DefaultName() const {
    return GetText(4294);
}

bool TQClass_PublicationElementExportGroundDesc::Execute(TQClass_Database*, TQ_Quarvo*) {
    QUARVO_LEAST_FORM("the run of the publication elements");
    RunNotAvailable(*this);
}

QString TQClass_PublicationElementUnzipDataSequences::DefaultName() const {
    return GetText(2796);
}

bool TQClass_PublicationElementUnzipDataSequences::Execute(TQClass_Database*, TQ_Quarvo*) {
    QUARVO_LEAST_FORM("the run of the publication elements");
    RunNotAvailable(*this);
}

QString TQClass_PublicationElementCloseDatabase::GetUserClassName() const {
    return DefaultName();
}

QString TQClass_PublicationElementCloseDatabase::DefaultName() const {
    return GetText(2326);
}

bool TQClass_PublicationElementCloseDatabase::Execute(TQClass_Database*, TQ_Quarvo*) {
    QUARVO_LEAST_FORM("the run of the publication elements");
    RunNotAvailable(*this);
}

} // namespace quarvo
