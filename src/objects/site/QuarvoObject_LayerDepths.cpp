// The check of a layer record's depths while it is edited: against the layers around it, the drilled end depth
// and, for a component, its main layer.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

namespace {

// The depth of the field; NaN (lower than every number) for an empty text or one that is no number.
double DepthOf(const TQClass_Record* ARecord, int AFieldIndex) {
    // A missing record or a field index of -1 gives NaN as well, so a structure without that depth
    // field needs no separate branch in the check.
    if (!ARecord || AFieldIndex < 0) return qQNaN();
    return TextToFloatOrNaN(ARecord->GetValue(AFieldIndex));
}

// Two decimals with the locale's decimal separator.
QString DepthText(double ADepth) {
    return FloatToStrF(ADepth, TFloatFormat::ffFixed, 15, 2);
}

// Fills the flag, the field to mark and a ready message, and leaves ErrorNumber alone.
// LAYERS_CheckSyntax sets that number to 0 afterwards to have this message logged.
void Refuse(TTQ_ValidInfo& AValidInfo, int AFieldIndex, const QString& AMessage) {
    AValidInfo.IsValid = false;
    AValidInfo.InFieldIndex = AFieldIndex;
    AValidInfo.ErrorMessage = AMessage;
}

// The object types whose layers may not reach below the drilled end depth.
bool ChecksEndDepth(const QString& AObjectType) {
    // An object type in this list is measured against the end depth; only the other types reach
    // the comparison of a main layer with its own components.
    for (const char* type : {"ABDBSEP3", "ABDBTARV", "AWEKRLP", "VUKEGEOA"})
        if (SameText(AObjectType, QLatin1String(type))) return true;
    return false;
}

} // namespace

// Writes to AValidInfo only when a rule is broken, so the caller must hand it over already marked
// valid. The rules run in order and the first broken one ends the check, so one call reports one
// finding at most.
void TQClass_QuarvoObject::Edit_ValidateLayerDepths(const TQClass_TableStructure* ATableStructure,
                                                    const TQClass_Record* ARecord, const TQClass_IDList* AChangedFields,
                                                    TTQ_ValidInfo& AValidInfo) {
    if (!ATableStructure || !ARecord || !AChangedFields) return;
    const int fromField = ATableStructure->GetDepthFromFldNr();
    const int toField = ATableStructure->GetDepthToFldNr();
    if (!(fromField >= 0 && AChangedFields->HasID(quint32(fromField))) &&
        !(toField >= 0 && AChangedFields->HasID(quint32(toField))))
        return;
    // an editing copy stands for the stored record its tag points to
    const TQClass_Record* stored = ARecord;
    // Only the table and the row position come from the stored record; the values under test are
    // still read from ARecord. A tag that points to another class gives null in the cast, and the
    // check then ends without a finding.
    if (!ARecord->ParentTable() && ARecord->QuarvoTag)
        stored = dynamic_cast<const TQClass_Record*>(static_cast<TObject*>(ARecord->QuarvoTag));
    const TQClass_Table* table = stored ? stored->ParentTable() : nullptr;
    if (!table) return;

    const TQClass_TableDescription* description = ATableStructure->GetDescription();
    const bool withComponents = description->IsLayerDataTableWithComponents();
    const int idField = ATableStructure->GetDepthLayerIDFld();
    const int counterField = ATableStructure->GetDepthLayerCntFld();
    const int layerID = idField >= 0 ? TextToIntOrZero(ARecord->GetValue(idField)) : -1;
    // A counter of 0 or an empty one marks the main layer, any other number a component of the
    // layer with the same ID.
    const bool isComponent =
        withComponents && counterField >= 0 && TextToIntOrZero(ARecord->GetValue(counterField)) != 0;

    if (!isComponent) {
        const double depth = DepthOf(ARecord, toField);
        const TQClass_Record* previous = nullptr;
        const TQClass_Record* next = nullptr;
        if (withComponents) {
            int mainIndex = -1;
            // Rows directly above and below may be components here, so the neighbours are looked
            // up by main layer index. If the main record is not found, both stay null and the two
            // neighbour rules drop out.
            if (table->FindMainRecord(layerID, idField, counterField, mainIndex)) {
                previous = table->FindRecord(mainIndex - 1, -1, idField, counterField);
                next = table->FindRecord(mainIndex + 1, -1, idField, counterField);
            }
        } else {
            // The position must come from the stored record, because an editing copy belongs to no
            // table.
            const int index = stored->RecordIndex();
            previous = index > 0 ? table->GetRecord(index - 1) : nullptr;
            next = index + 1 < table->RecordCount() ? table->GetRecord(index + 1) : nullptr;
        }
        const bool allowNegative = description->AllowNegativeLayerDepth();
        // An empty depth is NaN and sorts below 0, so it is refused here too unless the
        // description allows negative depths.
        if (!allowNegative && CompareFloatNaN(depth, 0, 0) < 0) {
            Refuse(AValidInfo, toField, GetText(1865));
            return;
        }
        if (!allowNegative && !description->NullBasedLayers() && CompareFloatNaN(depth, 0, 0) == 0) {
            Refuse(AValidInfo, toField, GetText(1845));
            return;
        }
        // Each layer is held by its lower edge, which must lie strictly between those of its
        // neighbours. With neighbours at 2.00 and 5.00, 3.50 passes, 2.00 is refused here and 5.00
        // by the next rule.
        if (previous && CompareFloatNaN(depth, DepthOf(previous, toField), 0) <= 0) {
            Refuse(AValidInfo, toField, GetText(1845));
            return;
        }
        if (next && CompareFloatNaN(depth, DepthOf(next, toField), 0) >= 0) {
            Refuse(AValidInfo, toField, GetText(1863));
            return;
        }
        if (ChecksEndDepth(ObjectDescriptor())) {
            // an end depth not yet entered gives nothing to compare with
            const double endDepth = GENDATA_GetEndDepth();
            // Equality is accepted, so the last layer may end exactly at the end depth.
            if (!qIsNaN(endDepth) && CompareFloatNaN(depth, endDepth, 0) > 0) {
                Refuse(AValidInfo, toField, Format(GetText(2597), {DepthText(endDepth)}));
                return;
            }
        } else if (withComponents) {
            double minimum = 0;
            double maximum = 0;
            // A main layer may not end above its deepest component. With components from 1.20 to
            // 2.80, a depth of 2.50 is refused and 2.80 passes; the message takes the deeper value
            // for both its places.
            if (LAYERS_GetSubMinMax(table, layerID, minimum, maximum) &&
                (CompareFloatNaN(minimum, depth, 0) > 0 || CompareFloatNaN(maximum, depth, 0) > 0)) {
                const QString deepest = DepthText(std::max(minimum, maximum));
                Refuse(AValidInfo, toField, Format(GetText(2605), {deepest, deepest}));
            }
        }
        return; // the main layer rule concerns components only
    }

    double mainFrom = 0;
    double mainTo = 0;
    LAYERS_GetMainFromTo(table, layerID, QString(), mainFrom, mainTo);
    const auto outside = [&](double ADepth) {
        // Both edges of the main layer belong to it: within 2.00 to 5.00 a component may end at
        // 5.00 but not at 5.10. An empty component depth is let through.
        return !qIsNaN(ADepth) && (CompareFloatNaN(ADepth, mainFrom, 0) < 0 || CompareFloatNaN(ADepth, mainTo, 0) > 0);
    };
    // When both depths lie outside, only the depth-to is reported.
    if (outside(DepthOf(ARecord, toField)))
        Refuse(AValidInfo, toField, GetText(1876));
    else if (outside(DepthOf(ARecord, fromField)))
        Refuse(AValidInfo, fromField, GetText(1876));
}

} // namespace quarvo
