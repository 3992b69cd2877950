// What a layer query can run: classifications, generalisations and profile types (operations naming layer
// classifications, packets or sequences by id; the single id 0 stands for all of them), calculations (a formula
// over classified layers, packets, geothermal values or several classifications) and geothermal definitions. Each
// list gives its entries as "name [id]" lines for the windows. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/legacy/LegacyQueries.h"

#include <QString>

namespace quarvo {

class TQClass_IDList;
class TQClass_SVQ_Geothermics;
class TStringList;

// What a layer-query run computes.
enum class TSVQ_Operation : quint8 { qlqo_class, qlqo_general, qlqo_abfolge, qlqo_calculation, qlqo_geothermic };
// The filter of calculation lists.
enum class TSVQ_CalculationBasis : quint8 { qlcb_all, qlcb_normal, qlcb_MultiClassifications };

// The line of an item in the operation lists: its name, a blank and its id in square brackets.
QString SVQ_ListLine(const QString& AName, int AnID);

// One classification, generalisation or profile type (class 853): 1 OperationID, 2 OperationName, 3 IDs. Which of
// the three it is follows from its list. Caption OperationName or text 3321; image and help by its kind.
class TQClass_SVQ_Operation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Operation, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // 329, 327, 252 by the kind.
    int GetImageIndex() const override;
    // 6573, 6665, 6673 by the kind.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // 1643; with ids the enclosing layer query decides; without: 4397, 4474 or 4510 by the kind.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;

    quint16 OperationID() const { return GetPVWord16(1); }
    void SetOperationID(quint16 Value) { SetPVWord16(1, Value); }
    QString OperationName() const { return GetPVString(2); }
    void SetOperationName(const QString& Value) { SetPVString(2, Value); }
    TQClass_IDList* IDs() const;
    // qlqo_general inside the generalisations (858), qlqo_abfolge inside the profile types (859), else qlqo_class.
    TSVQ_Operation OperationType() const;
    // The ids are exactly the single id 0: the operation covers every item of its kind.
    bool OperationID0() const;
};

// The lists of operations: classifications (854, text 4392, image 329), generalisations (858, text 4522, image 327),
// profile types (859, text 4550, image 252).
class TQClass_SVQ_OperationList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_OperationList, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_SVQ_Operation* Operation(int AIndex) const;
    // "name [id]" per operation, appended in list order.
    void GetOperationList(TStringList& List) const;
};

class TQClass_SVQ_Classifications : public TQClass_SVQ_OperationList {
    QUARVO_CLASS(TQClass_SVQ_Classifications, TQClass_SVQ_OperationList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 329; }
};

class TQClass_SVQ_Generalisations : public TQClass_SVQ_OperationList {
    QUARVO_CLASS(TQClass_SVQ_Generalisations, TQClass_SVQ_OperationList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 327; }
    // The enclosing layer query decides; allowed without one.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
};

class TQClass_SVQ_ProfileTypes : public TQClass_SVQ_OperationList {
    QUARVO_CLASS(TQClass_SVQ_ProfileTypes, TQClass_SVQ_OperationList)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 252; }
};

// One calculation (class 851): 1 CalculationID, 2 CalculationName, 3 CalculationBasis, 4 BasisID, 5 GeneralID,
// 6 Expression, 7 MultiClassification. Caption CalculationName or text 3469, image 46.
class TQClass_SVQ_Calculation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Calculation, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }
    // 1643, 4565, 8383, 4541, 4564, 4540.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;

    quint16 CalculationID() const { return GetPVWord16(1); }
    void SetCalculationID(quint16 Value) { SetPVWord16(1, Value); }
    QString CalculationName() const { return GetPVString(2); }
    void SetCalculationName(const QString& Value) { SetPVString(2, Value); }
    TSVQ_CalcBasis CalculationBasis() const { return static_cast<TSVQ_CalcBasis>(GetPVByte(3)); }
    void SetCalculationBasis(TSVQ_CalcBasis Value) { SetPVByte(3, quint8(Value)); }
    quint16 BasisID() const { return GetPVWord16(4); }
    void SetBasisID(quint16 Value) { SetPVWord16(4, Value); }
    quint16 GeneralID() const { return GetPVWord16(5); }
    void SetGeneralID(quint16 Value) { SetPVWord16(5, Value); }
    QString Expression() const { return GetPVString(6); }
    void SetExpression(const QString& Value) { SetPVString(6, Value); }
    TQClass_IDList* MultiClassification() const;
};

// The calculations (class 852). Text 4523, image 46.
class TQClass_SVQ_Calculations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Calculations, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }
    TQClass_SVQ_Calculation* Calculation(int AIndex) const;
    // "name [id]" per calculation of the filter, appended in list order: qlcb_normal the bases layer, packet and
    // geothermal; qlcb_MultiClassifications those over several classifications; any other value every one.
    void GetOperationList(TStringList& List, TSVQ_CalculationBasis CalculationBasis) const;
};

// The execution options (class 856): 1 Classifications, 2 Generalisations, 3 ProfileTypes, 4 Calculations,
// 5 Geothermics (sort numbers 1 to 5). Text 4468, image 189.
class TQClass_SVQ_Execute : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Execute, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
    TQClass_SVQ_Classifications* Classifications() const { return GetObjectAs<TQClass_SVQ_Classifications>(1); }
    TQClass_SVQ_Generalisations* Generalisations() const { return GetObjectAs<TQClass_SVQ_Generalisations>(2); }
    TQClass_SVQ_ProfileTypes* ProfileTypes() const { return GetObjectAs<TQClass_SVQ_ProfileTypes>(3); }
    TQClass_SVQ_Calculations* Calculations() const { return GetObjectAs<TQClass_SVQ_Calculations>(4); }
    TQClass_SVQ_Geothermics* Geothermics() const;
};

} // namespace quarvo
