// One layout published by a web application: its URL name, the layout file, the start-layout flag, a GUID and the
// users allowed to see it. The entry loads its layout file to edit the layout's website properties and exchanges
// them as JSON with the web application.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQClass_PortalConfig.h"

#include <memory>

namespace quarvo {

class TQClass_Graphic;
class TQClass_UserRestrictions;

// The JSON form of a web layout entry; the website properties' JSON form belongs to the loaded layout.
struct TJSON_QuarvoConfigWebLayout {
    QString FGUID;
    QString FName;
    bool FIsStartLayout = false;
    TJSON_QLGraphicWebConfig* FJSON_QLGraphicWebConfig = nullptr;
    QJsonObject ToJSON() const;
};

// 1 URLName, 2 FileName (stored with the program path macro folded in), 3 IsStartLayout (exclusive among its
// siblings), 5 GUID (a new GUID text), 6 UserRestrictions. Registered under no class number.
class TQClass_QuarvoConfigWebLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoConfigWebLayout, TQ_Quarvo)
public:
    ~TQClass_QuarvoConfigWebLayout() override;
    void InitProperties() override;
    // URLName, else text 1042 "untitled".
    QString GetUserClassName() const override;
    // 464 for the start layout, else 287.
    int GetImageIndex() const override;
    QString GetGUID() const override { return GUID(); }
    // Loads the layout before the settings frame is connected.
    void BeforeConnectFrame() override;
    // The loaded layout's website properties, then the user restrictions.
    void TreeViewUI_CreateChildNodes() override;
    // "URLName" and "IsStartLayout".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Takes the name, the start-layout flag and (with a loaded layout that has them) the website and cache
    // properties from a JSON text of the entry's JSON form, then saves a changed layout. The text is read and
    // checked whole first: invalid JSON, a value of the wrong kind or a missing nested object changes nothing.
    void AssignPropertiesFromJSON(const QString& AJSONSource) override;

    QString URLName() const { return GetPVString(1); }
    void SetURLName(const QString& Value) { SetPVString(1, Value); }
    // The layout file, the program path macro expanded.
    QString FileName() const { return GetPVPathString(2); }
    void SetFileName(const QString& Value) { SetPVPathString(2, Value); }
    // The stored text, the macro not expanded.
    QString FileNameHint() const { return GetPVString(2); }
    bool IsStartLayout() const { return GetPVBoolean(3); }
    void SetIsStartLayout(bool Value) { SetPVBoolean_ExclusiveInCollection(3, Value); }
    QString GUID() const { return GetPVString(5); }
    void SetGUID(const QString& Value) { SetPVString(5, Value); }
    TQClass_UserRestrictions* UserRestrictions() const;

    // Loads the layout once, when none is loaded and the file exists; any error drops it silently.
    void LoadLayout();
    // The loaded layout (none when the file was missing or unreadable).
    TQClass_Graphic* LayoutInstance() const;
    // The first website properties anywhere in the loaded layout; none without.
    TQClass_QLGraphicWebConfig* LayoutWebConfig() const;
    // A loaded layout that differs from its saved copy is written to FileName (the old file stays when writing
    // fails) and becomes the saved copy.
    void CheckNeedSave();
    // Built on the first request (loading the layout) and kept.
    TJSON_QuarvoConfigWebLayout* JSON_QuarvoConfigWebLayout();

private:
    std::unique_ptr<TQ_Quarvo> FLayoutInstance_Work;
    std::unique_ptr<TQ_Quarvo> FLayoutInstance_Save;
    std::unique_ptr<TJSON_QuarvoConfigWebLayout> FJSON_QuarvoConfigWebLayout;
};

} // namespace quarvo
