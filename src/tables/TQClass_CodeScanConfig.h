// The code-scanner settings of a table structure: whether scanning a code creates a new record, which fields
// receive the code and the selection, and the formulas that complete the new record. The object data editor and the
// measurement-data layer act on them.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_CalcFormulas;

// Class 1042: 1 NewRecord, 2 NewRecordCodeField, 3 NewRecordSelectField, 4 NewRecordComplete, 5 Formulas.
class TQClass_CodeScanConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CodeScanConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 4557 "Code-scanner configuration".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 531; }
    // The formulas are shown in the tree only while NewRecord is set.
    bool GetTreeViewUI_NodeHasChildren() const override { return NewRecord(); }
    void TreeViewUI_CreateChildNodes() override;

    bool NewRecord() const { return GetPVBoolean(1); }
    void SetNewRecord(bool Value) { SetPVBoolean(1, Value); }
    QString NewRecordCodeField() const { return GetPVString(2); }
    void SetNewRecordCodeField(const QString& Value) { SetPVString(2, Value); }
    QString NewRecordSelectField() const { return GetPVString(3); }
    void SetNewRecordSelectField(const QString& Value) { SetPVString(3, Value); }
    bool NewRecordComplete() const { return GetPVBoolean(4); }
    void SetNewRecordComplete(bool Value) { SetPVBoolean(4, Value); }
    TQClass_CalcFormulas* GetFormulas() const;
};

} // namespace quarvo
