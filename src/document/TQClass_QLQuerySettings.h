// What a portal link tells the destination layout: the object identifiers to show, the queries to run with their
// positional parameters, and the quick settings (a quick-view configuration class number with positional parameter
// values). Every text is a text macro that the link expands when it is built.
//
// All classes report change message 203 and name the nearest enclosing graphic element as their frame-info handler
// (none outside an element). The lists own their items in order and open in the list frame with frame option 1,
// message 203 and hint 3256; an empty list is allowed.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// Shared base of the settings classes: change message 203 and the enclosing graphic element as frame-info handler.
class TQClass_QLSettingsItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLSettingsItem, TQ_Quarvo)
public:
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;
};

// Shared base of the lists: the collection frame of its item class.
class TQClass_QLSettingsList : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLSettingsList, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

protected:
    virtual TQ_QuarvoClass ItemClass() const { return nullptr; }
};

// Class 610: 1 ObjectID. Text 5899 "Object ID", image 250.
class TQClass_QLObjectID : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLObjectID, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 250; }
    QString ObjectID() const { return GetPVString(1); }
    void SetObjectID(const QString& Value) { SetPVString(1, Value); }
};

// Class 611. Text 5886 "Object ID's", image 158.
class TQClass_QLObjectIDs : public TQClass_QLSettingsList {
    QUARVO_CLASS(TQClass_QLObjectIDs, TQClass_QLSettingsList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 158; }
    TQClass_QLObjectID* ObjectIDAt(int Index) const;
    TQClass_QLObjectID* AddObjectID(const QString& AObjectID);

protected:
    TQ_QuarvoClass ItemClass() const override { return TQClass_QLObjectID::Class(); }
};

// Class 494: 1 Param. Named with its Param, text 3469 "not defined" when empty; image 110.
class TQClass_QLQueryParam : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLQueryParam, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    QString Param() const { return GetPVString(1); }
    void SetParam(const QString& Value) { SetPVString(1, Value); }
    // Param is not empty.
    bool IsDefined() const { return !Param().isEmpty(); }
};

// Class 495. Text 5911 "Query parameter", image 132.
class TQClass_QLQueryParams : public TQClass_QLSettingsList {
    QUARVO_CLASS(TQClass_QLQueryParams, TQClass_QLSettingsList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    TQClass_QLQueryParam* ParamAt(int Index) const;
    TQClass_QLQueryParam* AddParam(const QString& AParam);

protected:
    TQ_QuarvoClass ItemClass() const override { return TQClass_QLQueryParam::Class(); }
};

// Class 496: 1 QueryName, 2 QueryParams (sort 1), 3 ExtendedParams. Named with its QueryName, text 2384 "Query"
// when empty; image 90.
class TQClass_QLQuery : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLQuery, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 90; }
    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QLQueryParams* QueryParams() const { return GetObjectAs<TQClass_QLQueryParams>(2); }
    QString ExtendedParams() const { return GetPVString(3); }
    void SetExtendedParams(const QString& Value) { SetPVString(3, Value); }
};

// Class 612. Text 2991 "Queries", image 260.
class TQClass_QLQueries : public TQClass_QLSettingsList {
    QUARVO_CLASS(TQClass_QLQueries, TQClass_QLSettingsList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 260; }
    TQClass_QLQuery* QueryAt(int Index) const;
    TQClass_QLQuery* AddQuery(const QString& AQueryName);

protected:
    TQ_QuarvoClass ItemClass() const override { return TQClass_QLQuery::Class(); }
};

// Class 522: 1 Param. Named with the description of its position in its setting (QVParamDescription), text 5942
// "Not used" outside a setting; image 110.
class TQClass_QLQLSettingParam : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLQLSettingParam, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    QString Param() const { return GetPVString(1); }
    void SetParam(const QString& Value) { SetPVString(1, Value); }
};

// Class 523. Text 5924 "Parameter preferences", image 132.
class TQClass_QLQLSettingParams : public TQClass_QLSettingsList {
    QUARVO_CLASS(TQClass_QLQLSettingParams, TQClass_QLSettingsList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    TQClass_QLQLSettingParam* ParamAt(int Index) const;
    TQClass_QLQLSettingParam* AddParam(const QString& AParam);

protected:
    TQ_QuarvoClass ItemClass() const override { return TQClass_QLQLSettingParam::Class(); }
};

// Class 524: 1 QVClassID (16 bits), 2 QVCParams (sort 1).
class TQClass_QLQLSetting : public TQClass_QLSettingsItem {
    QUARVO_CLASS(TQClass_QLQLSetting, TQClass_QLSettingsItem)
public:
    void InitProperties() override;
    // Text 3469 "not defined" for a number the class registry does not know; for a quick-view configuration class
    // its user name, a blank and "(n Parameters required)" (text 5941) with its portal parameter count; for another
    // registered class its user name.
    QString GetUserClassName() const override;
    // The image of the named class; -1 when no class is registered under the number.
    int GetImageIndex() const override;
    quint16 QVClassID() const { return GetPVWord16(1); }
    void SetQVClassID(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_QLQLSettingParams* QVCParams() const { return GetObjectAs<TQClass_QLQLSettingParams>(2); }
    // The description of portal parameter Index (from 0) of the class QVClassID; text 5942 "Not used" below 0 or
    // past the last one.
    QString QVParamDescription(int Index) const;
};

// Class 525. Text 3512 "Layout interfaces", image 189.
class TQClass_QLQLSettings : public TQClass_QLSettingsList {
    QUARVO_CLASS(TQClass_QLQLSettings, TQClass_QLSettingsList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
    TQClass_QLQLSetting* SettingAt(int Index) const;
    TQClass_QLQLSetting* AddSetting(quint16 AQVClassID);

protected:
    TQ_QuarvoClass ItemClass() const override { return TQClass_QLQLSetting::Class(); }
};

} // namespace quarvo
