// The configuration of a query (child 5 of TQClass_QQQuery): the conditions a database must meet for a system query
// to be offered, where in the object-manager tree an executable system query is placed, and how the query's nodes
// behave there.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_IDList;
class TQClass_StringList;

// Class 430: 1 ParentNodeType (byte, qqqn_Database), 2 NodeConditions ("key=value" lines), 3 OnlyIfResultsExists
// (byte Boolean, false), 4 OrderID (32-bit, 0). Text 3488 "Display conditions", image 127, change code 305.
class TQClass_QQConfigSysExecute : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQConfigSysExecute, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 127; }
    quint16 GetClassChangeMsg() const override { return 305; }
    // The key that orders executable system queries where they are placed: OrderID zero-padded to ten digits,
    // then the query name (compared without regard to case).
    static QString PlacementKey(int AOrderID, const QString& AQueryName);

    TQQ_QueryParentNodeType ParentNodeType() const { return static_cast<TQQ_QueryParentNodeType>(GetPVByte(1)); }
    void SetParentNodeType(TQQ_QueryParentNodeType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_StringList* NodeConditions() const;
    bool OnlyIfResultsExists() const { return GetPVBoolean(3); }
    void SetOnlyIfResultsExists(bool Value) { SetPVBoolean(3, Value); }
    int OrderID() const { return GetPVInt32(4); }
    void SetOrderID(int Value) { SetPVInt32(4, Value); }
};

// Class 571, the behaviour of the query's nodes in the object manager: 1 AllowOpenChildNodes (byte Boolean, true):
// the result nodes may be expanded; 2 DetailsForChildsNodes (byte Boolean, true): the result nodes show their
// documents and measurement details; 3 MethodListQuery, 4 MethodListResultObjects: the command ids allowed on the
// query node and on its result nodes (empty: every command). Text 5814 "Display options", image 96, change code 305.
class TQClass_QQConfigQOM : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQConfigQOM, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 96; }
    quint16 GetClassChangeMsg() const override { return 305; }

    bool AllowOpenChildNodes() const { return GetPVBoolean(1); }
    void SetAllowOpenChildNodes(bool Value) { SetPVBoolean(1, Value); }
    bool DetailsForChildsNodes() const { return GetPVBoolean(2); }
    void SetDetailsForChildsNodes(bool Value) { SetPVBoolean(2, Value); }
    TQClass_IDList* MethodListQuery() const;
    TQClass_IDList* MethodListResultObjects() const;
    // MethodListQuery names at least one command and not this one.
    bool IsHiddenQueryMethod(quint32 AMethodVUID) const;
    // The same with MethodListResultObjects.
    bool IsHiddenResultObjectsMethod(quint32 AMethodVUID) const;
};

// Class 423: 1 QueryConditions ("key=value" lines), 2 ConfigSysExecute, 3 ConfigQOM. Text 3477 "Requirements",
// image 25, change code 305.
class TQClass_QQConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QQConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 305; }
    // In a comparison of two objects: the configuration's own frame when the database conditions compare as the
    // same class with other properties; none else.
    const ClassInfo* GetDisplayCompareFrame() const override;
    // Below a query: the placement part (only for an executable system query, qqqqt_SysExecute), then the
    // object-manager part. Elsewhere the base's nodes.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_StringList* QueryConditions() const;
    TQClass_QQConfigSysExecute* ConfigSysExecute() const;
    TQClass_QQConfigQOM* ConfigQOM() const;
};

class TQClass_PreSelection;

// The value selections of a measuring-point query (class 425), an owning list of TQClass_PreSelection: named
// selections of measurement data. Text 3322 "Selectors"; change code 203.
class TQClass_PreSelections : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PreSelections, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_PreSelection* PreSelection(int AIndex) const;
};

} // namespace quarvo
