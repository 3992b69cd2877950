/*
 * Keeps the user's list of web map servers (WMS, TMS, WMTS) and moves it between the user
 * registry, an update server and single .srv files. PrepareFromConfig loads the stored list and,
 * when that is empty, offers to fetch one from the update server; SaveToDefaults writes the list
 * back, which fetching alone does not do. A single server travels as lines of key and value,
 * written by its export and read by the list's import.
 */
#include "map/model/TQClass_VYRA_WebServerConfig.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QBuffer>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_WebServerConfig)
QUARVO_CLASS_IMPL(TQClass_VYRA_WebServerConfigs)
QUARVO_CLASS_IMPL(TQClass_VYRA_WebServerSettings)

namespace {

const QString ServerFileFilter = QStringLiteral("Server Config (*.srv)|*.srv");
const QString ServerListPath = QStringLiteral("/quarvo/wms.lst");

// Only TMS and WMTS have a text of their own; every other layer type is written as WMS.
QString TypeText(TVYRALayerType AType) {
    switch (AType) {
    case TVYRALayerType::lt_TMS:
        return QStringLiteral("TMS");
    case TVYRALayerType::lt_WMTS:
        return QStringLiteral("WMTS");
    default:
        return QStringLiteral("WMS");
    }
}

} // namespace

// ---- one server ----

void TQClass_VYRA_WebServerConfig::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetServerType(TVYRALayerType::lt_WMS);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyString>(4);
}

QString TQClass_VYRA_WebServerConfig::GetUserClassName() const {
    // The text 1042 stands in for a missing name, in the display and also in the file name that
    // ExportQuarvoClass proposes.
    return DisplayName().isEmpty() ? GetText(1042) : DisplayName();
}

// Name and URL must both be filled. ValidInfo is written only on failure, so its state from
// earlier checks survives a valid server.
bool TQClass_VYRA_WebServerConfig::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!DisplayName().isEmpty() && !URL().isEmpty()) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 10811;
    ValidInfo.ErrorMessage = GetText(10811);
    return false;
}

// AssignFromKeyValueList reads these same three keys; a key renamed on one side alone would be
// lost on import.
void TQClass_VYRA_WebServerConfig::WriteKeyValueList(TStringList& AList) const {
    AList.Add(QStringLiteral("DisplayName=") + DisplayName());
    AList.Add(QStringLiteral("URL=") + URL());
    AList.Add(QStringLiteral("Type=") + TypeText(ServerType()));
}

void TQClass_VYRA_WebServerConfig::AssignFromKeyValueList(const TStringList& AList) {
    SetDisplayName(AList.Values(QStringLiteral("DisplayName")));
    SetURL(AList.Values(QStringLiteral("URL")));
    // The comparison ignores case, so "tms" is TMS. Any other text, and also a file without a Type
    // line, ends in the last branch as WMTS.
    const QString type = AList.Values(QStringLiteral("Type"));
    if (type.compare(QStringLiteral("WMS"), Qt::CaseInsensitive) == 0)
        SetServerType(TVYRALayerType::lt_WMS);
    else if (type.compare(QStringLiteral("TMS"), Qt::CaseInsensitive) == 0)
        SetServerType(TVYRALayerType::lt_TMS);
    else
        SetServerType(TVYRALayerType::lt_WMTS);
}

bool TQClass_VYRA_WebServerConfig::ExportQuarvoClass() {
    TEIO_SaveName dialog;
    dialog.Filters.Add(ServerFileFilter);
    dialog.UpdateDefaultExt();
    // Only a proposal: the lines are saved under the name the dialog holds after it was confirmed.
    dialog.FileName = GetUserClassName() + QStringLiteral(".srv");
    if (!dialog.Execute(nullptr)) return false;
    TStringList lines;
    WriteKeyValueList(lines);
    lines.SaveToFile(dialog.FileName);
    return true;
}

// ---- the list ----

void TQClass_VYRA_WebServerConfigs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_WebServerConfig::Class());
}

QString TQClass_VYRA_WebServerConfigs::GetUserClassName() const {
    return GetText(3219);
}

void TQClass_VYRA_WebServerConfigs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(447);
    CollectionOptions.CollectionClass = TQClass_VYRA_WebServerConfig::Class();
    CollectionOptions.HintRes = 3256;
    // The list may be emptied completely; PrepareFromConfig then treats it like one that was never
    // filled and offers the download again.
    CollectionOptions.MinItemCount = 0;
}

// The new server belongs to the caller and is not yet in the list. Null means that the dialog was
// cancelled.
std::unique_ptr<TQ_Quarvo> TQClass_VYRA_WebServerConfigs::ImportQuarvoClass() {
    TEIO_OpenName dialog;
    dialog.Filters.Add(ServerFileFilter);
    if (!dialog.Execute(nullptr)) return nullptr;
    TStringList lines;
    lines.LoadFromFile(dialog.FileName);
    auto config = CreateRoot<TQClass_VYRA_WebServerConfig>();
    config->AssignFromKeyValueList(lines);
    return config;
}

// Null when the item is not a server configuration.
TQClass_VYRA_WebServerConfig* TQClass_VYRA_WebServerConfigs::Config(int AIndex) const {
    return dynamic_cast<TQClass_VYRA_WebServerConfig*>(CollectionItemClass(AIndex));
}

// ---- the settings ----

void TQClass_VYRA_WebServerSettings::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_VYRA_WebServerConfigs::Class(), 1, 0);
}

QString TQClass_VYRA_WebServerSettings::GetUserClassName() const {
    return GetText(1545);
}

TSTMIdf TQClass_VYRA_WebServerSettings::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_WMSConfiguration, OldStreamClassID);
}

void TQClass_VYRA_WebServerSettings::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(VYRA_WebServerConfigs());
}

TQClass_VYRA_WebServerConfigs* TQClass_VYRA_WebServerSettings::VYRA_WebServerConfigs() const {
    return GetObjectAs<TQClass_VYRA_WebServerConfigs>(1);
}

// Returns true on every path, also after a refused question or a failed download, so the result
// does not tell whether the list has entries.
bool TQClass_VYRA_WebServerSettings::PrepareFromConfig() {
    // Has to come first: the count below decides by the stored list whether a download is offered
    // at all.
    LoadFromUserRegistry(QLatin1String(WebServerSettingsSection), QLatin1String(WebServerSettingsIdent));
    if (VYRA_WebServerConfigs()->Count() > 0) return true;
    // nothing to offer without an update server
    const QString server =
        QuarvoConfig ? TQClass_QuarvoConfigSystem::CheckedUpdateServer(QuarvoConfig->GetConfigSystem()->UpdateServer)
                     : QString();
    if (server.isEmpty() || !QuarvoHTTP) return true;
    if (MsgDlgButtonsRes(11013, 3189, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return true;
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadWrite);
    if (!QuarvoHTTP->Get(5562, server + ServerListPath, stream)) return true;
    // The download leaves the buffer's position behind the written bytes; without going back,
    // LoadServerList would read nothing, since it reads from the current position.
    stream.seek(0);
    LoadServerList(stream);
    return true;
}

void TQClass_VYRA_WebServerSettings::SaveToDefaults() {
    SaveToUserRegistry(QLatin1String(WebServerSettingsSection), QLatin1String(WebServerSettingsIdent));
}

void TQClass_VYRA_WebServerSettings::LoadServerList(QIODevice& AStream) {
    // read into a copy first, so that a damaged list changes nothing
    auto loaded = CreateRoot<TQClass_VYRA_WebServerSettings>();
    // The bytes are copied because the class loader works on a TQuarvoStream, while the caller may
    // pass any QIODevice.
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    stream.write(AStream.readAll());
    stream.seek(0);
    loaded->LoadQuarvoClassFromStream(stream);
    // Reached only once loading has returned. The existing list object takes over the loaded
    // contents and stays in place, while the temporary copy is destroyed at the end of the method.
    VYRA_WebServerConfigs()->AssignClass(loaded->VYRA_WebServerConfigs());
}

} // namespace quarvo
