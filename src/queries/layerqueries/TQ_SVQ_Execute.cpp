/*
 * Sets up, captions, checks and lists the runnable parts of a layer query. The execute object
 * creates five child lists, and the operation lists share one base class and one item class, so an
 * item learns its kind from the list that holds it. The property numbers used in InitProperties
 * are the same ones the accessors read, so both must change together. Items pass through the id
 * helper in their add hooks, validation reports a text number through SVQ_Invalid, and the lists
 * turn items into display lines through SVQ_ListLine.
 */
#include "queries/layerqueries/TQ_SVQ_Execute.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SVQ_Operation)
QUARVO_CLASS_IMPL(TQClass_SVQ_OperationList)
QUARVO_CLASS_IMPL(TQClass_SVQ_Classifications)
QUARVO_CLASS_IMPL(TQClass_SVQ_Generalisations)
QUARVO_CLASS_IMPL(TQClass_SVQ_ProfileTypes)
QUARVO_CLASS_IMPL(TQClass_SVQ_Calculation)
QUARVO_CLASS_IMPL(TQClass_SVQ_Calculations)
QUARVO_CLASS_IMPL(TQClass_SVQ_Execute)

QString SVQ_ListLine(const QString& AName, int AnID) {
    // Geothermal definitions use this for their caption as well as for their list. "Sand" with id
    // 3 gives "Sand [3]"; an empty name is not replaced here and gives " [3]".
    return AName + QStringLiteral(" [") + QString::number(AnID) + QLatin1Char(']');
}

// ---------------------------------------------------------------------------------------------------------------
// Operations

void TQClass_SVQ_Operation::InitProperties() {
    inherited::InitProperties();
    // The zero is written only when InitProperty returns true; otherwise the id already present
    // stays untouched.
    if (InitProperty<TQ_PropertyWord16>(1)) SetOperationID(0);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
}

QString TQClass_SVQ_Operation::GetUserClassName() const {
    const QString name = OperationName();
    return name.isEmpty() ? GetText(3321) : name;
}

int TQClass_SVQ_Operation::GetImageIndex() const {
    switch (OperationType()) {
    case TSVQ_Operation::qlqo_general:
        return 327;
    case TSVQ_Operation::qlqo_abfolge:
        return 252;
    default:
        return 329;
    }
}

// Branches on the same kinds as GetImageIndex and the last switch of ClassIsValid. A kind added to
// OperationType needs a case in all three, or it is treated as a classification.
int TQClass_SVQ_Operation::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    switch (OperationType()) {
    case TSVQ_Operation::qlqo_general:
        return 6665;
    case TSVQ_Operation::qlqo_abfolge:
        return 6673;
    default:
        return 6573;
    }
}

// The first failing check decides the reported text, so a missing name hides missing ids. A list
// holding just the id 0 has a count of 1 and therefore goes to the query's check, not to the texts
// for missing ids.
bool TQClass_SVQ_Operation::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (OperationName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    if (const TQClass_IDList* ids = IDs(); ids && ids->Count() > 0) return SVQ_QueryIsValid(*this, this, ValidInfo);
    switch (OperationType()) {
    case TSVQ_Operation::qlqo_general:
        return SVQ_Invalid(ValidInfo, 4474);
    case TSVQ_Operation::qlqo_abfolge:
        return SVQ_Invalid(ValidInfo, 4510);
    default:
        return SVQ_Invalid(ValidInfo, 4397);
    }
}

// The base hook runs before the id is settled. The second argument is what distinguishes this path
// from AfterUserAddCollectionItem, which passes true.
void TQClass_SVQ_Operation::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Operation::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

TQClass_IDList* TQClass_SVQ_Operation::IDs() const {
    return GetObjectAs<TQClass_IDList>(3);
}

// The kind is worked out from the parents on each call and is not stored, so moving an item to
// another list changes its image, help and error text. An item for which neither test succeeds
// counts as a classification.
TSVQ_Operation TQClass_SVQ_Operation::OperationType() const {
    if (HasAsParent(TQClass_SVQ_Generalisations::Class())) return TSVQ_Operation::qlqo_general;
    if (HasAsParent(TQClass_SVQ_ProfileTypes::Class())) return TSVQ_Operation::qlqo_abfolge;
    return TSVQ_Operation::qlqo_class;
}

// The ids {0} give true; {4}, {0, 4}, an empty list and a missing list give false.
bool TQClass_SVQ_Operation::OperationID0() const {
    const TQClass_IDList* ids = IDs();
    return ids && ids->Count() == 1 && ids->GetID(0) == 0;
}

void TQClass_SVQ_OperationList::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Operation::Class());
}

void TQClass_SVQ_OperationList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Operation::Class());
}

// The cast gives null for an entry of another type, which is why GetOperationList tests each
// result before using it.
TQClass_SVQ_Operation* TQClass_SVQ_OperationList::Operation(int AIndex) const {
    return dynamic_cast<TQClass_SVQ_Operation*>(CollectionItemClass(AIndex));
}

void TQClass_SVQ_OperationList::GetOperationList(TStringList& List) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SVQ_Operation* operation = Operation(i))
            List.Add(SVQ_ListLine(operation->OperationName(), operation->OperationID()));
}

QString TQClass_SVQ_Classifications::GetUserClassName() const {
    return GetText(4392);
}

QString TQClass_SVQ_Generalisations::GetUserClassName() const {
    return GetText(4522);
}

bool TQClass_SVQ_Generalisations::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    return SVQ_QueryCanDelete(*this, Item, MessageText);
}

QString TQClass_SVQ_ProfileTypes::GetUserClassName() const {
    return GetText(4550);
}

// ---------------------------------------------------------------------------------------------------------------
// Calculations

void TQClass_SVQ_Calculation::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetCalculationID(0);
    InitProperty<TQ_PropertyString>(2);
    // With the layer basis and BasisID 0, a calculation that still holds these defaults fails
    // ClassIsValid until a basis is chosen.
    if (InitProperty<TQ_PropertyByte>(3)) SetCalculationBasis(TSVQ_CalcBasis::qlc_layer);
    if (InitProperty<TQ_PropertyWord16>(4)) SetBasisID(0);
    if (InitProperty<TQ_PropertyWord16>(5)) SetGeneralID(0);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_IDList::Class(), 7);
}

QString TQClass_SVQ_Calculation::GetUserClassName() const {
    const QString name = CalculationName();
    return name.isEmpty() ? GetText(3469) : name;
}

bool TQClass_SVQ_Calculation::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    using enum TSVQ_CalcBasis;
    const TSVQ_CalcBasis basis = CalculationBasis();
    if (CalculationName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    // A packet calculation needs two ids, and this one is tested first. GeneralID 0 gives 4565
    // whatever BasisID holds; GeneralID 2 with BasisID 0 passes here and ends at 4540.
    if (basis == qlc_paket && GeneralID() == 0) return SVQ_Invalid(ValidInfo, 4565);
    // This basis is settled entirely by its id list: BasisID and Expression are not looked at, so
    // leftovers from another basis do no harm to the result.
    if (basis == qlc_MultiClassification) {
        const TQClass_IDList* ids = MultiClassification();
        return ids && ids->Count() > 0 ? true : SVQ_Invalid(ValidInfo, 8383);
    }
    // The formula is asked for once a basis is set. A layer calculation with BasisID 5 and no
    // expression gives 4541; with BasisID 0 it gives 4564 even if the expression is missing too.
    if (BasisID() != 0) return Expression().isEmpty() ? SVQ_Invalid(ValidInfo, 4541) : true;
    return SVQ_Invalid(ValidInfo, basis == qlc_layer ? 4564 : 4540);
}

void TQClass_SVQ_Calculation::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Calculation::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

TQClass_IDList* TQClass_SVQ_Calculation::MultiClassification() const {
    return GetObjectAs<TQClass_IDList>(7);
}

void TQClass_SVQ_Calculations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Calculation::Class());
}

void TQClass_SVQ_Calculations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Calculation::Class());
}

QString TQClass_SVQ_Calculations::GetUserClassName() const {
    return GetText(4523);
}

TQClass_SVQ_Calculation* TQClass_SVQ_Calculations::Calculation(int AIndex) const {
    return dynamic_cast<TQClass_SVQ_Calculation*>(CollectionItemClass(AIndex));
}

void TQClass_SVQ_Calculations::GetOperationList(TStringList& List, TSVQ_CalculationBasis CalculationBasis) const {
    for (int i = 0; i < Count(); ++i) {
        const TQClass_SVQ_Calculation* calculation = Calculation(i);
        if (!calculation) continue;
        // The basis is cast from a stored byte, so it can hold a value outside these four. Both
        // flags are then false, and the calculation appears under qlcb_all but under neither of
        // the narrower filters.
        const bool multi = calculation->CalculationBasis() == TSVQ_CalcBasis::qlc_MultiClassification;
        const bool normal = calculation->CalculationBasis() == TSVQ_CalcBasis::qlc_layer ||
                            calculation->CalculationBasis() == TSVQ_CalcBasis::qlc_paket ||
                            calculation->CalculationBasis() == TSVQ_CalcBasis::qlc_geothermic;
        // qlcb_all matches neither comparison, so it skips nothing. Lines are added without
        // clearing List, so entries the caller already had remain in front.
        if (CalculationBasis == TSVQ_CalculationBasis::qlcb_normal && !normal) continue;
        if (CalculationBasis == TSVQ_CalculationBasis::qlcb_MultiClassifications && !multi) continue;
        List.Add(SVQ_ListLine(calculation->CalculationName(), calculation->CalculationID()));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Execution options

void TQClass_SVQ_Execute::InitProperties() {
    inherited::InitProperties();
    // The accessors fetch each child by this number and cast it to the class named here. Swapping
    // two entries would make an accessor ask for a class that is not held under its number.
    InitQuarvoClass(TQClass_SVQ_Classifications::Class(), 1, 1);
    InitQuarvoClass(TQClass_SVQ_Generalisations::Class(), 2, 2);
    InitQuarvoClass(TQClass_SVQ_ProfileTypes::Class(), 3, 3);
    InitQuarvoClass(TQClass_SVQ_Calculations::Class(), 4, 4);
    InitQuarvoClass(TQClass_SVQ_Geothermics::Class(), 5, 5);
}

QString TQClass_SVQ_Execute::GetUserClassName() const {
    return GetText(4468);
}

// Defined here because the header only forward-declares the geothermal list, while the cast needs
// its full type.
TQClass_SVQ_Geothermics* TQClass_SVQ_Execute::Geothermics() const {
    return GetObjectAs<TQClass_SVQ_Geothermics>(5);
}

} // namespace quarvo
