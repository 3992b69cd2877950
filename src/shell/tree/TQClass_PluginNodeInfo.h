// The description of a tree node that a plug-in started at that node receives as JSON text
// (TQOM_Elementar::CollectPluginNodeInfo): where the node is on the screen, its class, its measuring-point key, and the
// database, project and query it lies in. The four classes have no class number: they are made, filled, written out
// with SaveToJSONExportString and freed at once, never stored or read back.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// The database part: 1 Name, 2 Connection (the connection string with its password masked), 3 Schema.
class TQClass_PluginNodeInfo_DB : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginNodeInfo_DB, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Name", "Connection", "Schema".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Connection() const { return GetPVString(2); }
    void SetConnection(const QString& Value) { SetPVString(2, Value); }
    QString Schema() const { return GetPVString(3); }
    void SetSchema(const QString& Value) { SetPVString(3, Value); }
};

// The project part: 1 Name, 2 ProjectID.
class TQClass_PluginNodeInfo_Project : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginNodeInfo_Project, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Name", "ProjectID".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString ProjectID() const { return GetPVString(2); }
    void SetProjectID(const QString& Value) { SetPVString(2, Value); }
};

// The query part: 1 Name.
class TQClass_PluginNodeInfo_Query : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginNodeInfo_Query, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Name".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
};

// The root: 1 ScreenX, 2 ScreenY (unsigned 32-bit), 3 NodeType, 4 INVID, 5 to 7 the three parts, made with the root.
// Strings start empty and numbers at 0; parts that are not filled are written with these values.
//
// The text a plug-in receives is SaveToOrderedJSONExportString: the JSON export with its members in the order of
// GetJSONExportPropertyNames, where the shared export (SaveToJSONExportString) orders them by name.
class TQClass_PluginNodeInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PluginNodeInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    // "ScreenX", "ScreenY", "NodeType", "INVID", "PluginNodeInfo_DB", "PluginNodeInfo_Project",
    // "PluginNodeInfo_Query".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint32 ScreenX() const { return GetPVWord32(1); }
    void SetScreenX(quint32 Value) { SetPVWord32(1, Value); }
    quint32 ScreenY() const { return GetPVWord32(2); }
    void SetScreenY(quint32 Value) { SetPVWord32(2, Value); }
    QString NodeType() const { return GetPVString(3); }
    void SetNodeType(const QString& Value) { SetPVString(3, Value); }
    QString INVID() const { return GetPVString(4); }
    void SetINVID(const QString& Value) { SetPVString(4, Value); }
    TQClass_PluginNodeInfo_DB* PluginNodeInfo_DB() const { return GetObjectAs<TQClass_PluginNodeInfo_DB>(5); }
    TQClass_PluginNodeInfo_Project* PluginNodeInfo_Project() const {
        return GetObjectAs<TQClass_PluginNodeInfo_Project>(6);
    }
    TQClass_PluginNodeInfo_Query* PluginNodeInfo_Query() const { return GetObjectAs<TQClass_PluginNodeInfo_Query>(7); }

    // {"TQClass_PluginNodeInfo": {...}} with 4 spaces of indentation and a final line break, as the shared export
    // lays it out and with its escapes and number forms; the members of the root and of each part in the order
    // GetJSONExportPropertyNames names them.
    QString SaveToOrderedJSONExportString() const;
};

} // namespace quarvo
