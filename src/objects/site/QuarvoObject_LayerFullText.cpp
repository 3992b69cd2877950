// A layer table as plain text (one line per layer, the fields joined by "/", components indented with ">"), the
// text written back into the table, and the syntax check of a whole layer table with its error log.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/QuarvoStandardObjectTypes.h"

#include <cmath>

namespace quarvo {

namespace {

// This table type alone does not lead to a versioned table; LAYERS_UpdateFullTextComponents also
// asks for a version above 0.
constexpr int VersionedLayerType = 19;
constexpr int VersionField = 2;

bool IsNumericField(const TQClass_FieldDef* AField) {
    return AField && SameText(AField->Field_Type(), QLatin1String("N"));
}

// A numeric value with the field's display decimals and the separator; other values as they stand.
QString FullTextValue(const TQClass_FieldDef* AField, const QString& AValue, QChar ADecSep) {
    // An empty number stays empty instead of turning into a zero. With two display decimals and
    // "," as separator, "2.5" becomes "2,50"; the replacement works because the formatted text
    // carries a ".".
    if (AValue.isEmpty() || !IsNumericField(AField)) return AValue;
    bool ok = false;
    const double number = TryTextToFloat(AValue, ok);
    if (!ok) return AValue;
    QString text = FloatToStrFixedPoint(
        number, AField->GetNumericDisplayDecimals(TFieldUnitType::FieldUnitSystemUnit, CurrentUnitSystem));
    if (ADecSep != QLatin1Char('.')) text.replace(QLatin1Char('.'), ADecSep);
    return text;
}

// A text of the editor for a field: the local decimal separator of a number becomes ".".
QString StoredValue(const TQClass_FieldDef* AField, const QString& AText) {
    if (!IsNumericField(AField)) return AText;
    return QString(AText).replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
}

// Numbers compare as numbers, everything else as exact text.
bool SameFieldValue(const TQClass_FieldDef* AField, const QString& AOld, const QString& ANew) {
    // "2.5" and "2.50" count as equal, so the display decimals alone do not mark a record as
    // changed. If either side is empty or no number, the texts decide, and clearing a number
    // therefore counts as a change.
    if (IsNumericField(AField)) {
        bool oldOK = false;
        bool newOK = false;
        const double oldValue = TryTextToFloat(AOld, oldOK);
        const double newValue = TryTextToFloat(ANew, newOK);
        if (oldOK && newOK) return oldValue == newValue;
    }
    return AOld == ANew;
}

// Drops the separators left by empty fields at the end of a line. LAYERS_UpdateFullText relies on
// the counterpart: a part that is missing there is read as empty.
void RemoveTrailing(QString& AText, QChar AChar) {
    while (AText.endsWith(AChar)) AText.chop(1);
}

// The SEP extras of one line: behind field 4 the fields 12 and 8, behind field 7 the fields 9, 10, 13 and 11
// (with "et" on the last main layer). Each is written when not empty, after "," when a value stands before it in
// its group (the field's own value or an extra written); 8 and 13 in quotes, 11 by its code of the dictionary
// "SGZUSA".
class TSEPExtras {
public:
    // Keeps a reference to the record and carries state along the line, so each line needs its own
    // object and the record must outlive it.
    TSEPExtras(const TQClass_Record& ARecord, bool ALastMainLayer) : FRecord(ARecord), FLastMainLayer(ALastMainLayer) {}

    // Must be called with the field's own value before Behind for the same field. Behind decides
    // from it whether the first extra needs a comma; a value left from the field before would give
    // a wrong one.
    void Read(const QString& AValue) { FPrevious = AValue; }
    QString Behind(int AFieldIndex) {
        QString text;
        if (AFieldIndex == 4) {
            Add(text, 12);
            Add(text, 8);
        } else if (AFieldIndex == 7) {
            // An "et" already contained in field 7 keeps a second one from being added on the last
            // main layer.
            const bool hasEt = FRecord.GetValue(7).contains(QLatin1String("et"));
            for (int field : {9, 10, 13, 11}) Add(text, field);
            if (FLastMainLayer && !hasEt) {
                if (!FPrevious.isEmpty()) text += QLatin1Char(',');
                text += QLatin1String("et");
            }
        }
        return text;
    }

private:
    void Add(QString& AText, int AField) {
        QString value = FRecord.GetValue(AField);
        if (!value.isEmpty()) {
            if (AField == 11) value = DeliveryCode(value);
            // With "a" in field 7, 9 empty, "b" in 10 and "c" in 13, the text added is ,b,'c'.
            // Were field 7 empty, it would be b,'c' without the leading comma.
            if (!FPrevious.isEmpty()) AText += QLatin1Char(',');
            if (AField == 8 || AField == 13)
                AText += QLatin1Char('\'') + value + QLatin1Char('\'');
            else
                AText += value;
            // Set only for an extra that was written, so an empty one between two others leaves no
            // double comma.
            FPrevious = value;
        }
    }
    static QString DeliveryCode(const QString& AValue) {
        const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
        const IQuarvoDictionary* dictionary =
            registration ? registration->GetDictionaryByDescriptor(QStringLiteral("SGZUSA")) : nullptr;
        const IQuarvoDictionaryCode* code = dictionary ? dictionary->SEARCH_CodeByNormText(AValue) : nullptr;
        // Without a registration, a dictionary or a matching code the stored text itself is
        // exported, so the value is not lost.
        return code ? code->Code() : AValue;
    }

    const TQClass_Record& FRecord;
    bool FLastMainLayer;
    QString FPrevious;
};

// The depth-to of a record for the error log: two decimals, the local separator.
QString LogDepth(const TQClass_Record& ARecord, int ADepthToField) {
    // Stays false when the table has no depth-to field, and the log column is then empty rather
    // than "0.00".
    bool ok = false;
    const double depth = ADepthToField >= 0 ? TryTextToFloat(ARecord.GetValue(ADepthToField), ok) : 0.0;
    return ok ? FloatToStrFixedLocal(depth, 2) : QString();
}

} // namespace

// Builds one line per main layer, each followed by its components, and attaches the record to the
// line as its object. LAYERS_UpdateFullTextComponents depends on these objects to find the record
// a line came from.
void TQClass_QuarvoObject::LAYERS_CreateFullText(const QString& ATableDescriptor, TStringList& AText, int MaxFields,
                                                 bool ForSEPExport, QChar DecSep, bool& HasComponents,
                                                 TQClass_TableStructure* AMainDef, TQClass_TableStructure* ACompDef) {
    HasComponents = false;
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    if (!structure) return;
    HasComponents = structure->GetDescription()->LayerHasComponents();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    // MaxFields counts from the depth-to field onwards: with depth-to at 3 and a limit of 6,
    // fields 3 to 8 are written. -1 means up to the last field.
    int lastField = MaxFields == -1 ? fields->Count() - 1 : std::min(fields->Count() - 1, depthTo + MaxFields - 1);
    const bool sep3 = IsSEP3LayerTable(structure->GetStructureDescriptor());
    // For these tables the field before INTGRUPPE is the last one, whatever MaxFields says.
    if (sep3) {
        const int group = fields->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        if (group >= 0) lastField = group - 1;
    }
    // SART is left out of main layer lines but kept in component lines. -1 matches no field index,
    // so other tables skip nothing.
    const int sart = sep3 ? fields->FindFieldIndex(QStringLiteral("SART")) : -1;
    const QChar separator = ForSEPExport ? QLatin1Char('.') : DecSep;

    // Both definitions must list the fields in the order of the line parts, because the text is
    // later read back by position. They start at depth-to for components too, since from and to
    // share the first part of the line. This happens before the table is looked up, so they are
    // filled even when there is no table yet.
    if (AMainDef && ACompDef) {
        for (TQClass_TableStructure* definition : {AMainDef, ACompDef}) {
            definition->GetDescription()->AssignClass(structure->GetDescription());
            definition->GetFieldDefs()->FreeAll();
            for (int i = depthTo; i <= lastField; ++i)
                if (definition == ACompDef || i != sart)
                    definition->GetFieldDefs()->AddClassCopyToCollection(fields->FieldDef(i));
        }
    }

    const TQClass_Table* table = TABLES_FindTable(ATableDescriptor);
    if (!table) return;
    QList<TQClass_Record*> mains;
    // Without components every record counts as a main layer; with them the component rows are
    // picked up later, below their main layer.
    for (int i = 0; i < table->RecordCount(); ++i)
        if (!HasComponents || table->GetRecord(i)->IsMainLayer(structure->GetDepthLayerCntFld()))
            mains.append(table->GetRecord(i));

    const auto addLine = [&](TQClass_Record* ARecord, bool AComponent, bool ALastMain) {
        const int first = AComponent ? structure->GetDepthFromFldNr() : depthTo;
        TSEPExtras extras(*ARecord, ALastMain);
        QString line = AComponent ? QStringLiteral("  >") : QString();
        for (int i = first; i <= lastField; ++i) {
            // The separator is skipped together with the field, which keeps the parts in step with
            // AMainDef.
            if (!AComponent && i == sart) continue;
            // A component line opens with its range, such as "  >1.00-2.00/". The "-" goes before
            // the second field written, so depth-from must stand directly before depth-to in the
            // structure.
            if (i != first) line += AComponent && i == first + 1 ? QLatin1Char('-') : QLatin1Char('/');
            const QString value = ARecord->GetValue(i);
            line += FullTextValue(fields->FieldDef(i), value, separator);
            if (ForSEPExport) {
                // The extras get the stored value, not the formatted one, and Read has to come
                // before Behind.
                extras.Read(value);
                line += extras.Behind(i);
            }
        }
        // Must run before "$" is added, or the separators would no longer be at the end of the
        // line.
        RemoveTrailing(line, QLatin1Char('/'));
        if (ForSEPExport) line += QLatin1Char('$');
        AText.AddObject(line, ARecord);
    };
    for (int m = 0; m < mains.size(); ++m) {
        // The last main layer is known only by its place in this list, which is why the mains are
        // collected before any line is written.
        addLine(mains[m], false, m == mains.size() - 1);
        if (!HasComponents) continue;
        QList<TQClass_Record*> components;
        LAYERS_GetLayerComponents(table, structure->GetDepthLayerIDFld(),
                                  TextToIntOrZero(mains[m]->GetValue(structure->GetDepthLayerIDFld())),
                                  structure->GetDepthLayerCntFld(), components);
        for (TQClass_Record* component : components) addLine(component, true, false);
    }
}

void TQClass_QuarvoObject::LAYERS_CreateFullTextEditor(const QString& ATableDescriptor, TStringList& AText,
                                                       QChar DecSep, bool& HasComponents,
                                                       TQClass_TableStructure* AMainDef,
                                                       TQClass_TableStructure* ACompDef) {
    LAYERS_CreateFullText(ATableDescriptor, AText, -1, false, DecSep, HasComponents, AMainDef, ACompDef);
}

void TQClass_QuarvoObject::LAYERS_CreateFullTextSEPExport(const QString& ATableDescriptor, TStringList& AText) {
    bool hasComponents = false;
    LAYERS_CreateFullText(ATableDescriptor, AText, 6, true, QLatin1Char('.'), hasComponents, nullptr, nullptr);
}

// Matches lines and records purely by position and ignores the objects attached to the lines. A
// line inserted at the top therefore shifts the values down through all following records, while
// the fields before depth-to stay with their row. Surplus rows are deleted from the end.
void TQClass_QuarvoObject::LAYERS_UpdateFullText(const QString& ATableDescriptor, const TStringList& AText) {
    TQClass_Table* table = TABLES_TableNeeded(ATableDescriptor);
    if (!table) return;
    const TQClass_TableStructure* structure = table->TableStructure();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0) return;
    for (int i = 0; i < AText.Count(); ++i) {
        TQClass_Record* record = i < table->RecordCount() ? table->GetRecord(i) : table->AppendObjectRecord();
        const QStringList parts = AText.Strings(i).split(QLatin1Char('/'));
        for (int field = depthTo; field < fields->Count(); ++field) {
            const int part = field - depthTo;
            const TQClass_FieldDef* definition = fields->FieldDef(field);
            // A line shorter than the field list clears the remaining fields of its record.
            const QString value = StoredValue(definition, part < parts.size() ? Trim(parts[part]) : QString());
            // Skipping equal values leaves the state of an unchanged record as it was.
            if (SameFieldValue(definition, record->GetValue(field), value)) continue;
            record->SetValue(field, value);
            record->SetRecordState(TRecordState::trst_update);
        }
    }
    while (table->RecordCount() > AText.Count()) table->DeleteRecord(table->RecordCount() - 1);
}

// Works in two passes: the lines are first turned into a separate table with newly numbered layers
// and components, then that table is copied row by row over the real one. The records attached to
// the lines must still exist when this is called. The definitions must be those filled along with
// the text, since they tell which field each part belongs to.
void TQClass_QuarvoObject::LAYERS_UpdateFullTextComponents(const QString& ATableDescriptor,
                                                           const TQClass_TableStructure* AMainDef,
                                                           const TQClass_TableStructure* ACompDef,
                                                           const TStringList& AText, TStringList* AMemoLines) {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    if (!structure || !AMainDef || !ACompDef) return;
    TQClass_Table* table = nullptr;
    // Written to INTGRUPPE of every record when the table has that field; a versioned table takes
    // the value of its master record instead, if that has one.
    QString group = QStringLiteral("ERST");
    const int version = CATTABS_GetTableVersion(ATableDescriptor);
    const bool versioned = structure->GetDescription()->Tab_Type() == VersionedLayerType && version > 0;
    if (versioned) {
        int masterIndex = -1;
        table = CATTABS_VersionNeeded(TCategorieTableType::CatT_LayerDescription, version, masterIndex);
        const TQClass_Record* master =
            CATTABS_GetMasterRecordByVersion(TCategorieTableType::CatT_LayerDescription, version);
        if (master && master->HasField(QStringLiteral("INTGRUPPE")))
            group = master->GetValue(QStringLiteral("INTGRUPPE"));
    } else {
        table = TABLES_TableNeeded(ATableDescriptor);
    }
    if (!table) return;
    const int depthFrom = structure->GetDepthFromFldNr();
    const int depthTo = structure->GetDepthToFldNr();
    const int idField = structure->GetDepthLayerIDFld();
    const int counterField = structure->GetDepthLayerCntFld();
    const int groupField = table->FindFieldIndex(QStringLiteral("INTGRUPPE"));

    // The lines may refer to records of the very table being rewritten. If a new line is put
    // first, row 0 would be overwritten before the second line could take its values from it, so
    // everything is collected here first.
    auto built = CreateRoot<TQClass_Table>();
    built->TableStructure()->AssignClass(table->TableStructure());
    // The first main line raises this to 0. Main, component, component, main gives the ID and
    // counter pairs 0/0, 0/1, 0/2 and 1/0.
    int layer = -1;
    int component = 0;
    for (int i = 0; i < AText.Count(); ++i) {
        QString text = AText.Strings(i);
        const bool isComponent = Trim(text).startsWith(QLatin1Char('>'));
        const auto* source = dynamic_cast<const TQClass_Record*>(AText.Objects(i));
        // A line with a record starts from that record's values, which keeps fields the text does
        // not show, such as SART on a main layer. A new line has no object and starts empty.
        TQClass_Record* record = source ? built->AddRecord(source) : built->AppendRecord();
        const TQClass_TableStructure* definition = isComponent ? ACompDef : AMainDef;
        if (isComponent) {
            text = text.mid(text.indexOf(QLatin1Char('>')) + 1);
            ++component;
        } else {
            ++layer;
            component = 0;
        }
        // A component line before any main layer still has layer -1 and is assigned to layer 0.
        record->SetValueInt(idField, std::max(layer, 0));
        record->SetValueInt(counterField, component);
        if (groupField >= 0) record->SetValue(groupField, group);
        const QStringList parts = text.split(QLatin1Char('/'));
        if (isComponent) {
            double from = 0;
            double to = 0;
            bool hasFrom = false;
            bool hasTo = false;
            // The first part holds both depths; a bound that is not found in it is cleared in the
            // record.
            ParseDepthRange(Trim(parts[0]), from, to, hasFrom, hasTo);
            record->SetValue(depthFrom, hasFrom ? FloatToStrPoint(from) : QString());
            record->SetValue(depthTo, hasTo ? FloatToStrPoint(to) : QString());
        } else {
            // A main layer keeps only its lower edge, so any depth-from taken over from the source
            // is removed, for example when a component line has been turned into a main layer.
            record->SetValue(depthFrom, QString());
            record->SetValue(depthTo, StoredValue(structure->GetFieldDefs()->FieldDef(depthTo), Trim(parts[0])));
        }
        const TQClass_FieldDefs* lineFields = definition->GetFieldDefs();
        // Part 0 was handled above as the depth. Parts beyond the definition are ignored.
        for (int k = 1; k < parts.size() && k < lineFields->Count(); ++k) {
            // The field is found by name, because leaving out SART shifts the positions of a main
            // line and a versioned table need not have the layout of the structure.
            const int field = table->FindFieldIndex(lineFields->GetFieldName(k));
            if (field < 0) continue;
            record->SetValue(field,
                             StoredValue(table->TableStructure()->GetFieldDefs()->FieldDef(field), Trim(parts[k])));
        }
    }

    for (int i = 0; i < built->RecordCount(); ++i) {
        const TQClass_Record* source = built->GetRecord(i);
        TQClass_Record* target = i < table->RecordCount() ? table->GetRecord(i) : table->AppendObjectRecord();
        // the keys (fields 0 and 1) stay those of the record at this place
        QList<int> oldFields;
        // The indexes are collected before anything is cleared, so that the values are not changed
        // while they are being enumerated. Clearing comes before copying so that a field missing
        // in the new row does not keep its old value.
        for (TRecordValueEnumerator values(target); values.MoveNext();)
            if (values.Current().FieldIndex >= 2) oldFields.append(values.Current().FieldIndex);
        for (int field : oldFields) target->SetValue(field, QString());
        for (TRecordValueEnumerator values(source); values.MoveNext();)
            if (values.Current().FieldIndex >= 2) target->SetValue(values.Current().FieldIndex, values.Current().Value);
        // Has to follow the copy: the version field is among the fields just cleared and
        // overwritten, and a new line brings no version.
        if (versioned) target->SetValueInt(VersionField, version);
        // Every row is marked, changed or not, unlike in LAYERS_UpdateFullText.
        target->SetRecordState(TRecordState::trst_update);
        // Line i now lives in row i, so the editor's line gets that record in place of the one it
        // was read from.
        if (AMemoLines && i < AMemoLines->Count()) AMemoLines->SetObjects(i, target);
    }
    while (table->RecordCount() > built->RecordCount()) table->DeleteRecord(table->RecordCount() - 1);
    // Lines beyond the last row lose their object, which could otherwise point to a record deleted
    // just above.
    for (int i = built->RecordCount(); AMemoLines && i < AMemoLines->Count(); ++i) AMemoLines->SetObjects(i, nullptr);
}

// Returns -1 when nothing is found or there are no records. Without a log the search stops at the
// first finding and returns its row; with a log it goes on, and the result is the row of the
// finding made last.
int TQClass_QuarvoObject::LAYERS_CheckSyntax(const TQClass_Table* ALayerTable, TStringList* AErrorLog) {
    int result = -1;
    if (!ALayerTable || ALayerTable->RecordCount() == 0) return result;
    TQClass_TableStructure* structure = ALayerTable->TableStructure();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const int depthTo = structure->GetDepthToFldNr();
    const bool components = structure->GetDescription()->LayerHasComponents();
    // Passed as the changed fields, so that Edit_ValidateLayerDepths does not return at once as it
    // does when no depth was edited.
    auto depthFields = CreateRuntime<TQClass_IDList>();
    if (depthTo >= 0) depthFields->AddID(quint32(depthTo));
    if (components && structure->GetDepthFromFldNr() >= 0) depthFields->AddID(quint32(structure->GetDepthFromFldNr()));
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    const QString tableDesc = ALayerTable->TableDescriptor();
    const QString objectText = IntToStrZeroPad(int(ObjectID()), 4);

    const auto logLine = [&](const TQClass_Record& ARecord, const TTQ_ValidInfo& AInfo, const QString& AValue) {
        // a depth finding has no text of its own number: its message is the one the depth check wrote
        const QString message = AInfo.ErrorNumber == 0 ? AInfo.ErrorMessage : AInfo.ValidMessageByErrorNumber();
        // One finding is one line of nine tab-separated columns; the eighth is the faulty piece
        // cut out of the value. Error 7 is written as "0007". The log is used without a null test
        // here, so the call must stay behind the one in the loop.
        AErrorLog->Add(QStringList{ProjectID(), objectText, tableDesc, LogDepth(ARecord, depthTo),
                                   AInfo.InFieldLongName, IntToStrZeroPad(AInfo.ErrorNumber, 4), AValue,
                                   AValue.mid(AInfo.ErrorStart, AInfo.ErrorLength), message}
                           .join(QLatin1Char('\t')));
    };
    for (int r = 0; r < ALayerTable->RecordCount(); ++r) {
        const TQClass_Record* record = ALayerTable->GetRecord(r);
        for (int f = 2; f < fields->Count(); ++f) {
            const QString value = record->GetValue(f);
            if (value.isEmpty()) continue;
            // A new info for each field is needed, because the depth check writes only on refusal
            // and an earlier finding would otherwise remain in it.
            TTQ_ValidInfo info;
            structure->PrepareValidationInfo(f, info);
            if (depthFields->IndexOfID(quint32(f)) >= 0) {
                Edit_ValidateLayerDepths(structure, record, depthFields.get(), info);
                if (info.IsValid) continue;
                info.ErrorNumber = 0;
            } else {
                const QString dictionary = fields->GetFieldDictionaryDesc(f);
                // A field without a dictionary, or with one that is not registered, is passed over
                // without a finding.
                if (dictionary.isEmpty() || !registration || !registration->GetDictionaryByDescriptor(dictionary))
                    continue;
                // These dictionaries also receive the layer's top and bottom and whether the table
                // numbers its layers.
                if (registration->IsSEP3Dictionary(dictionary)) {
                    info.InLayerValidType = TTG_ValidLayerType::rt_sep3;
                    ALayerTable->GetLayerTopBottom(record, info.InLayerTop, info.InLayerBottom);
                    info.InLayerSubLayer = structure->GetDepthLayerIDFld() >= 0;
                }
                if (registration->ValidateDictionary(int(TVAL_InpFldType::TVQC_Multi), value, info)) continue;
            }
            // A finding with error number -1 still sets the result, though it is not logged.
            result = r;
            if (!AErrorLog) return result;
            if (info.ErrorNumber != -1) logLine(*record, info, value);
        }
    }
    const QString structureDesc = structure->GetStructureDescriptor();
    // The second pass checks whole layers instead of single fields and runs only if a syntax
    // operation exists for this object type and structure.
    if (QuarvoLayerQueries && QuarvoLayerQueries->GetSyntaxOperationID(ObjectDescriptor(), structureDesc) != -1) {
        const int counterField = structure->GetDepthLayerCntFld();
        for (int r = 0; r < ALayerTable->RecordCount(); ++r) {
            TQClass_Record* record = ALayerTable->GetRecord(r);
            // Components are not checked on their own; the query gets the whole table along with
            // the main record.
            if (counterField >= 0 && record->GetValueInt(counterField) != 0) continue;
            const QString message = QuarvoLayerQueries->SVQMain_CheckSchichtSyntaxQLS(SVQ_GetLayerQueryInfo(tableDesc),
                                                                                      *ALayerTable, *record);
            if (message.isEmpty()) continue;
            // Overwrites a row found by the first pass, so with a log the result can be a smaller
            // row number than before.
            result = r;
            if (!AErrorLog) return result;
            // The message goes into the log as it is, without the tab-separated columns of the
            // field findings.
            AErrorLog->Add(message);
        }
    }
    return result;
}

} // namespace quarvo
