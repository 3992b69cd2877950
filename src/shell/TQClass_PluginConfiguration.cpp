#include "shell/TQClass_PluginConfiguration.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQ_Property.h"
#include "platform/LeastForm.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PluginNode)
QUARVO_CLASS_IMPL(TQClass_PluginConfiguration)
QUARVO_CLASS_IMPL(TQClass_PluginConfigurations)
QUARVO_CLASS_IMPL(TQClass_PluginContainer)

namespace {

// A new GUID as text without its braces.
QString NewPluginGUID() {
    QString Text = NewGUIDText();
    return Text.mid(1, Text.size() - 2);
}

} // namespace

// ---- TQClass_PluginNode ----

void TQClass_PluginNode::InitProperties() {
    inherited::InitProperties();
    struct Default {
        int Ident;
        quint8 Value;
    };
    static constexpr Default Defaults[] = {
        {1, 1}, {2, quint8(TPluginNodeState::pns_both)},  {3, 1},  {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
        {9, 0}, {10, quint8(TPluginNodeState::pns_both)}, {11, 0},
    };
    for (const Default& D : Defaults)
        if (InitProperty<TQ_PropertyByte>(D.Ident)) SetPVByte(D.Ident, D.Value);
}

QString TQClass_PluginNode::GetUserClassName() const {
    return GetText(3488);
}

void TQClass_PluginNode::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11380);
}

// ---- TQClass_PluginConfiguration ----

void TQClass_PluginConfiguration::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TPluginType::pt_QuarvoMonitored));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QStringLiteral("1.0"));
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QStringLiteral("9.0"));
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, NewPluginGUID());
    InitProperty<TQ_PropertyString>(5);
    if (InitProperty<TQ_PropertyByte>(6)) SetPVBoolean(6, true);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
    InitQuarvoClass(TQClass_PluginNode::Class(), 8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 11);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 12);
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, false);
}

void TQClass_PluginConfiguration::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_LocalizeStrings* Name = DisplayNameLocalizeStrings())
        Name->SetOnSetString_Event([this](TObject*) { TreeViewUI_RefreshNodeName(); });
}

void TQClass_PluginConfiguration::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11295);
}

QString TQClass_PluginConfiguration::GetUserClassName() const {
    const QString Name = DisplayName();
    return Name.isEmpty() ? GetText(1042) : Name;
}

void TQClass_PluginConfiguration::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(DisplayNameLocalizeStrings());
    if (PluginType() == TPluginType::pt_QuarvoMonitored || PluginType() == TPluginType::pt_WPF)
        TreeViewUI_AddChildClass(DescriptionLocalizeStrings());
    TreeViewUI_AddChildClass(PluginNode());
    TreeViewUI_AddChildClass(UserRestrictions());
}

void TQClass_PluginConfiguration::AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) {
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    SetPVString(4, NewPluginGUID());
    SetOfficialQuarvoPlugin(false);
}

TQClass_LocalizeStrings* TQClass_PluginConfiguration::DisplayNameLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

TQClass_PluginNode* TQClass_PluginConfiguration::PluginNode() const {
    return GetObjectAs<TQClass_PluginNode>(8);
}

TQClass_LocalizeStrings* TQClass_PluginConfiguration::DescriptionLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

TQClass_UserRestrictions* TQClass_PluginConfiguration::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(12);
}

QString TQClass_PluginConfiguration::DisplayName() const {
    const TQClass_LocalizeStrings* Name = DisplayNameLocalizeStrings();
    return Name ? Name->GetUIString(TResourceLanguage::gstr_automatic) : QString();
}

bool TQClass_PluginConfiguration::SettingValid() const {
    const QString File = DLLFile();
    if (File.isEmpty() || !QFileInfo(File).isFile()) return false;
    if (PluginType() == TPluginType::pt_QuarvoMonitored || PluginType() == TPluginType::pt_WPF)
        return !ASMID().isEmpty() && !ProgID().isEmpty();
    return true;
}

// ---- the list and the container ----

void TQClass_PluginConfigurations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PluginConfiguration::Class());
}

void TQClass_PluginConfigurations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_onlymovedeletebuttons};
    CollectionOptions.CollectionClass = TQClass_PluginConfiguration::Class();
}

void TQClass_PluginContainer::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PluginConfigurations::Class(), 1, 1);
}

TQClass_PluginConfigurations* TQClass_PluginContainer::PluginConfigurations() const {
    return GetObjectAs<TQClass_PluginConfigurations>(1);
}

void TQClass_PluginContainer::InitFromConfig() {
    if (!QuarvoConfig) return;
    const QString File = QuarvoConfig->GetConfigSystem()->ConfigFolder() + QStringLiteral("plugins.cfg");
    if (!QFileInfo::exists(File)) return;
    QUARVO_LEAST_FORM("the reader of the plug-in configuration file");
    throw EQuarvoError::CreateStr(
        QStringLiteral("Reading the plug-in configuration %1 is not available yet.").arg(File));
}

} // namespace quarvo
