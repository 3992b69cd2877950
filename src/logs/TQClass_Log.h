// The settings tree of a log column: where the layers come from (data source), how they are drawn (a column of
// intervals with sub-layers and special elements, or a table of layer texts), the texts, and the picture log of the
// object's documents. Every child object exists from construction on and keeps its values when a switch hides it.
//
// Nothing here raises: LoadSgnSymTabs swallows a library that cannot be read (a failed sign library skips the
// symbol library of that call), and a data source that names nothing is the element's to report.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_Line;
class TQClass_SignOutLine;
class TQClass_LogLayerQuery;
class TQClass_LogLayers;
class TQClass_LogText;
class TQClass_LogBoreholeDocuments;

enum class TSignSourceType : quint8 { dlogsst_data, dlogsst_query };
QUARVO_ENUM_RANGE(TSignSourceType, dlogsst_data, dlogsst_query)
enum class TLogDrawType : quint8 { dlogdt_Borhole, dlogdt_table };
QUARVO_ENUM_RANGE(TLogDrawType, dlogdt_Borhole, dlogdt_table)
enum class TLogTableType : quint8 { dlogtt_table, dlogtt_rectangle, dlogtt_roundrectangle, dlogtt_circle };
QUARVO_ENUM_RANGE(TLogTableType, dlogtt_table, dlogtt_circle)

// Class 173. 1 DataSource (text), 2 SignSourceType (dlogsst_data), 3 LayerQuery (child), 4 MFrameObjIndex (16-bit,
// 1), 5 DocumentSource (text). Node text 3141 "Data source", change 203.
class TQClass_LogDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogDataSource, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The layer query only while the signs come from it.
    void TreeViewUI_CreateChildNodes() override;
    // The log element, which the data-source page asks for the object's tables.
    TObject* GetFrameInfoHandler() override;

    QString DataSource() const { return GetPVString(1); }
    void SetDataSource(const QString& Value) { SetPVString(1, Value); }
    TSignSourceType SignSourceType() const { return static_cast<TSignSourceType>(GetPVByte(2)); }
    void SetSignSourceType(TSignSourceType Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    TQClass_LogLayerQuery* LayerQuery() const;
    quint16 MFrameObjIndex() const { return GetPVWord16(4); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(4, Value); }
    QString DocumentSource() const { return GetPVString(5); }
    void SetDocumentSource(const QString& Value) { SetPVString(5, Value); }

    // DataSource begins with ">DOC", compared with case: the log shows the object's documents.
    bool BuildFromDocuments() const;
};

// Class 174: 1 LogLayers (child, sort id 1). Node text 3128 "graphically", change 203.
class TQClass_LogBorhole : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogBorhole, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_LogLayers* LogLayers() const;
};

// Class 195. 1 DrawPlasticity (true), 2 LineType (line), 3 ShowInLegend (true). Node text 3155 "Consistency".
class TQClass_LogPlasticity : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogPlasticity, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    bool DrawPlasticity() const { return GetPVBoolean(1); }
    void SetDrawPlasticity(bool Value) { SetPVBoolean(1, Value); }
    TQClass_Line* LineType() const;
    bool ShowInLegend() const { return GetPVBoolean(3); }
    void SetShowInLegend(bool Value) { SetPVBoolean(3, Value); }
};

// Class 194. 1 DrawLines (false), 2 CenterLine, 3 BottomLine (lines). Node text 3153 "Show as line".
class TQClass_LogLines : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLines, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    bool DrawLines() const { return GetPVBoolean(1); }
    void SetDrawLines(bool Value) { SetPVBoolean(1, Value); }
    TQClass_Line* CenterLine() const;
    TQClass_Line* BottomLine() const;
};

// Class 197. 1 DrawFilters (false). Node text 1288 "Show filters".
class TQClass_LogFilters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogFilters, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    bool DrawFilters() const { return GetPVBoolean(1); }
    void SetDrawFilters(bool Value) { SetPVBoolean(1, Value); }
};

// Class 196. 1 LogPlasticity (sort id 1), 2 LogLines (2), 3 LogFilters (3). Node text 3156 "Special elements".
class TQClass_LogSpecialElements : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogSpecialElements, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 201; }
    TQClass_LogPlasticity* LogPlasticity() const;
    TQClass_LogLines* LogLines() const;
    TQClass_LogFilters* LogFilters() const;
};

// Class 175. 1 TableType (dlogtt_table), 2 Boundaries, 3 Sides, 4 Ticks (lines), 5 SignOutLine. Node text 3129
// "tabular", change 202.
class TQClass_LogTable : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogTable, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 202; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The fill and outline for the shape frames; the three pens for the line frame.
    void TreeViewUI_CreateChildNodes() override;

    TLogTableType TableType() const { return static_cast<TLogTableType>(GetPVByte(1)); }
    void SetTableType(TLogTableType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TQClass_Line* Boundaries() const;
    TQClass_Line* Sides() const;
    TQClass_Line* Ticks() const;
    TQClass_SignOutLine* SignOutLine() const;
};

// Class 176. 1 DrawType (dlogdt_Borhole), 2 LogBorhole, 3 LogSpecialElements, 4 LogTable. Node text 1152
// "Drawing type", change 211.
class TQClass_LogGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogGraphic, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 211; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The table for dlogdt_table; else the column's layers and the special elements.
    void TreeViewUI_CreateChildNodes() override;

    TLogDrawType DrawType() const { return static_cast<TLogDrawType>(GetPVByte(1)); }
    void SetDrawType(TLogDrawType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TQClass_LogBorhole* LogBorhole() const;
    TQClass_LogSpecialElements* LogSpecialElements() const;
    TQClass_LogTable* LogTable() const;
};

// Class 177, the root (no property 1). 2 LogDataSource, 3 LogGraphic, 4 LogText, 5 LogBoreholeDocuments. Node text
// 2494 "Properties", change 203.
class TQClass_Log : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Log, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Inside a graphic document first the frame's scale (help class 3035), then the data source, then the picture
    // log settings for a log of documents, else the drawing type and the texts.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_LogDataSource* LogDataSource() const;
    TQClass_LogGraphic* LogGraphic() const;
    TQClass_LogText* LogText() const;
    TQClass_LogBoreholeDocuments* LogBoreholeDocuments() const;

    // The sign library and then the symbol library of the log's layer-description standard (LogTRC): the sign table
    // of the standard (none outside the table) and its symbol table ("QUARDEF" outside the table); an empty name
    // loads nothing. Errors are swallowed.
    void LoadSgnSymTabs();
};

} // namespace quarvo
