#include "exchange/publications/TQClass_SQLExecute.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "database/TQDODatabase.h"
#include "exchange/TQClass_SQLParam.h"
#include "queries/objectqueries/TQClass_QQTables.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SQLCommand)
QUARVO_CLASS_IMPL(TQClass_SQLCommands)
QUARVO_CLASS_IMPL(TQClass_SQLParams)
QUARVO_CLASS_IMPL(TQClass_SQLParamsDef)
QUARVO_CLASS_IMPL(TQClass_SQLExecute)

namespace {

// The user-configured publication method, which checks a run's parameter values.
constexpr quint16 UserConfigMethod = 1189;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Statements

void TQClass_SQLCommand::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TQDO_ProviderType::ProviderType_Unknown));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
}

QString TQClass_SQLCommand::GetUserClassName() const {
    if (ProviderType() == TQDO_ProviderType::ProviderType_Unknown) return GetText(2381);
    return QDO_ProviderTypeName(ProviderType());
}

bool TQClass_SQLCommand::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const auto* list = dynamic_cast<const TQClass_SQLCommands*>(ParentQuarvo);
    if (!list) return true;
    for (int i = 0; i < list->Count(); ++i)
        if (const TQClass_SQLCommand* other = list->Command(i);
            other && other != this && other->ProviderType() == ProviderType()) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = GetText(2654);
            return false;
        }
    return true;
}

void TQClass_SQLCommands::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SQLCommand::Class());
}

void TQClass_SQLCommands::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_SQLCommand::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.HintRes = 3256;
}

QString TQClass_SQLCommands::GetUserClassName() const {
    return GetText(2312);
}

TQClass_SQLCommand* TQClass_SQLCommands::Command(int AIndex) const {
    return dynamic_cast<TQClass_SQLCommand*>(CollectionItemClass(AIndex));
}

TQClass_SQLCommand* TQClass_SQLCommands::AddCommand(TQDO_ProviderType AProviderType, const QString& ASQL) {
    auto* command = AddClassToCollection<TQClass_SQLCommand>();
    command->SetProviderType(AProviderType);
    command->SetSQL(ASQL);
    return command;
}

TQClass_SQLCommand* TQClass_SQLCommands::FindCommand(TQDO_ProviderType AProviderType) const {
    TQClass_SQLCommand* allDatabases = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQClass_SQLCommand* command = Command(i);
        if (!command) continue;
        if (command->ProviderType() == AProviderType) return command;
        if (!allDatabases && command->ProviderType() == TQDO_ProviderType::ProviderType_Unknown) allDatabases = command;
    }
    return allDatabases;
}

// ---------------------------------------------------------------------------------------------------------------
// Parameters

void TQClass_SQLParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SQLParam::Class());
}

void TQClass_SQLParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_SQLParam::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_SQLParams::GetUserClassName() const {
    return GetText(5911);
}

TQClass_SQLParam* TQClass_SQLParams::Param(int AIndex) const {
    return dynamic_cast<TQClass_SQLParam*>(CollectionItemClass(AIndex));
}

TQClass_SQLParam* TQClass_SQLParams::AddParam(TSQLParamType AType, const QString& AParamExt) {
    auto* param = AddClassToCollection<TQClass_SQLParam>();
    param->SetParamType(int(AType));
    param->SetParamExt(AParamExt);
    return param;
}

void TQClass_SQLParamsDef::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SQLParams::Class(), 1);
}

TQClass_SQLParams* TQClass_SQLParamsDef::SQLParams() const {
    return GetObjectAs<TQClass_SQLParams>(1);
}

std::vector<TQClass_SQLParam*> TQClass_SQLParamsDef::NamedParams() const {
    std::vector<TQClass_SQLParam*> named;
    if (const TQClass_SQLParams* params = SQLParams())
        for (int i = 0; i < params->Count(); ++i)
            if (TQClass_SQLParam* param = params->Param(i); param && !param->ParamExt().isEmpty())
                named.push_back(param);
    return named;
}

bool TQClass_SQLParamsDef::ValidateSQLParams(TTQ_ValidInfo& ValidInfo) const {
    for (const TQClass_SQLParam* param : NamedParams())
        if (!param->ValidInputValue(ValidInfo)) return false;
    return true;
}

bool TQClass_SQLParamsDef::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    TQ_Quarvo* method = GetParentClass(UserConfigMethod);
    return !method || method->ClassIsValid(this, ValidInfo);
}

// ---------------------------------------------------------------------------------------------------------------
// The SQL of an element

void TQClass_SQLExecute::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    InitQuarvoClass(TQClass_QQTables::Class(), 2);
    // the table list is the one of a query elsewhere: here it takes the element's help
    TableNames()->SetHelpClassID(10614);
    InitQuarvoClass(TQClass_SQLCommands::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    InitQuarvoClass(TQClass_SQLParamsDef::Class(), 5);
}

TQClass_QQTables* TQClass_SQLExecute::TableNames() const {
    return GetObjectAs<TQClass_QQTables>(2);
}

TQClass_SQLCommands* TQClass_SQLExecute::SQLCommands() const {
    return GetObjectAs<TQClass_SQLCommands>(3);
}

TQClass_SQLParamsDef* TQClass_SQLExecute::SQLParamsDef() const {
    return GetObjectAs<TQClass_SQLParamsDef>(5);
}

} // namespace quarvo
