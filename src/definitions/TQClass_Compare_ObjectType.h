// An object type with its tables in the form that a comparison view shows item by item: the object type's
// descriptor, names, variables, input categories, version sets, links and masks, and per table its description,
// fields, rules, formulas, dependencies, code scan and masks.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_TableDescription;

// Class 1533: 1 TableDescription, 2 FieldDefs (sort id 1), 3 Plausibilities (2), 4 CalcFormulas (3),
// 5 FieldDependencyDefs (4), 6 CodeScanConfig (5), 7 InputMaskRegistrationItems (6).
class TQClass_Compare_TableStructure : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Compare_TableStructure, TQ_Quarvo)
public:
    void InitProperties() override;
    // DisplayNameCLDefault of the table description.
    QString GetUserClassName() const override;
    // By the table type: 1, 16, 18: 34; 2, 19: 23; 3 to 7, 15, 26 to 30, 32: 83; 8, 31: 41; 9: 77; 10: 8; 11: 9;
    // 12 to 14: 112; 22: 43; 23: 44; 33: 157; 34: 150; 36: 111; any other by the descriptor (without regard to
    // case): LOCREG, FILREG, PRBREG 34; QLQLAYER, QLQEXEC, QLQDESC 23; ADCALIAS, ADCDATA, ADCDESC, ADCLINK, ADCSTRUC
    // 157; otherwise 132.
    int GetImageIndex() const override;
    // Tab_Desc of the description; always true.
    bool CollectionCompareItemID(QString& ID) const override;
    TQClass_TableDescription* TableDescription() const;
};

// Class 1534: the comparison tables; their order does not matter.
class TQClass_Compare_TableStructures : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Compare_TableStructures, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1946 "Tables".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 461; }
    // Frame option 1, item class TQClass_Compare_TableStructure, no minimum, order not important.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_Compare_TableStructure* TableStructure(int AIndex) const;
};

// Class 1532: 1 Descriptor, 2 DisplayName (sort id 1), 3 Compare_TableStructures (2), 4 ObjectTypeVars (3),
// 5 ObjectTypeInputCategories (4), 6 ObjectTypeVersionOptionSets (5), 7 LinkedObjectTypes (6),
// 8 InputMaskRegistrationItems (7), 10 LinkInfo_LocalizeStrings. Number 9 is not used.
class TQClass_Compare_ObjectType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Compare_ObjectType, TQ_Quarvo)
public:
    void InitProperties() override;
    // The descriptor.
    QString GetUserClassName() const override { return Descriptor(); }
    int GetImageIndex() const override { return 171; }
    // The descriptor; always true.
    bool CollectionCompareItemID(QString& ID) const override;
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    TQClass_Compare_TableStructures* Compare_TableStructures() const;
};

} // namespace quarvo
