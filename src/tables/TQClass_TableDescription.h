// The description of a table structure: its descriptor, display name in several languages, table type, option bits,
// language and the investigation type of its records. Object types, the database layer and the editors ask it what
// kind of table a structure is.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;

// The extension options of a table description (class 1528); its geometry and main-table options are added with
// their own classes.
class TQClass_TableExtOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableExtOptions, TQ_Quarvo)
};

// Class 329: 1 Tab_Desc, 2 the plain display name of older data, 3 Tab_Opt (32 bits), 4 Tab_Type (16 bits),
// 5 Tab_Language (16 bits), 6 Tab_InvestigationType, 7 DisplayName_LocalizeStrings, 8 Tab_ExtOptions. No property
// has a default.
class TQClass_TableDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableDescription, TQ_Quarvo)
public:
    void InitProperties() override;

    QString Tab_Desc() const { return GetPVString(1); }
    void SetTab_Desc(const QString& Value) { SetPVString(1, Value); }
    quint32 Tab_Opt() const { return GetPVWord32(3); }
    void SetTab_Opt(quint32 Value) { SetPVWord32(3, Value); }
    quint16 Tab_Type() const { return GetPVWord16(4); }
    void SetTab_Type(quint16 Value) { SetPVWord16(4, Value); }
    quint16 Tab_Language() const { return GetPVWord16(5); }
    void SetTab_Language(quint16 Value) { SetPVWord16(5, Value); }
    QString Tab_InvestigationType() const { return GetPVString(6); }
    void SetTab_InvestigationType(const QString& Value) { SetPVString(6, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TQClass_TableExtOptions* Tab_ExtOptions() const;

    // Option bit 0: the object type's main table.
    bool IsMainTab() const { return GetItemOption(3, 0); }
    // Option bit 5: the table is hidden.
    bool UnVisible() const { return GetItemOption(3, 5); }

    // The localised display name in the interface language when there is any, else the plain display name.
    QString DisplayNameCLDefault() const;
    // The localised display name in the data-input language, DisplayNameCLDefault when there is none.
    QString DisplayNameIPLocalized() const;
};

} // namespace quarvo
