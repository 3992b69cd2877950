// The answers of the measurement editor to the macro parser's four questions: the site object of a measuring
// point, its object type, the stored state of the record being edited and the loaded records of another data type.
// The object and the stored record are cached for the last key and sample id.
#include "editors/measurement/TMES_Editor.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

namespace {

// The first ten characters of a key name the site object (project id and object number).
constexpr int ObjectKeyLength = 10;

// The four handlers of the editor on a parser or on the measurement loader (both have the same four events).
template <class THooked> void BindHooks(TMES_Editor& AEditor, THooked& ATarget) {
    // The handlers keep this plain pointer, so a parser or loader must not raise the events after
    // the editor is gone.
    TMES_Editor* Editor = &AEditor;
    ATarget.OnGetQuarvoObjectDescriptor = [Editor](TObject* S, const QString& K) {
        return Editor->MacroParser_OnGetQuarvoObjectDescriptor(S, K);
    };
    ATarget.OnGetQuarvoObject = [Editor](TObject* S, const QString& K) -> TQ_Quarvo* {
        return Editor->MacroParser_OnGetQuarvoObject(S, K);
    };
    ATarget.OnGetOriginalRecord = [Editor](TObject* S, const TQClass_Record* R) {
        return Editor->MacroParser_OnGetOriginalRecord(S, R);
    };
    ATarget.OnGetDataTypeData = [Editor](TObject* S, const QString& P, const QString& R) -> TQ_Quarvo* {
        return Editor->MacroParser_OnGetDataTypeData(S, P, R);
    };
}

} // namespace

// Makes a parser ready for formulas of one data type. It may be called again for another type,
// since the descriptor and the options are set anew.
void TMES_Editor::PrepareMacroParser(TQClass_MacroParser& AParser, const TQClass_MeasurementDataType& ADataType) {
    AParser.SetDataTypeDescriptor(ADataType.Descriptor());
    // Cleared first, so that a parser used before for a lab-condition type does not carry that
    // option over to this one.
    AParser.FormulaCalculationOptions = {};
    if (ADataType.Option_LabCondition())
        AParser.FormulaCalculationOptions = {TFormulaCalculationOption::trecfcopt_DataTypeLabCondition};
    if (FDatabase) {
        const TQDOConnection* Connection = FDatabase->Connection().NativeFDConnection();
        // Without a native connection the user name is empty rather than left over from an earlier
        // use.
        AParser.DataBaseUserName = Connection ? Connection->UserName() : QString();
        AParser.MeasurementDescription = FDatabase->MeasurementDescription();
        AParser.ObjectTypeDefinitions = FDatabase->ObjectTypeDefinitions();
    }
    BindHooks(*this, AParser);
}

// The handlers sit on the FDBData_Measurements object itself, so a newly created one has to be
// bound again before formulas run on it.
void TMES_Editor::BindMeasurementHooks() {
    if (!FDBData_Measurements) return;
    BindHooks(*this, *FDBData_Measurements);
}

QString TMES_Editor::MacroParser_OnGetQuarvoObjectDescriptor(TObject*, const QString& AKey) {
    return FDatabase && !AKey.isEmpty() ? FDatabase->OBJECT_GetObjectTypeDesc(AKey) : QString();
}

// The object stays owned by the editor. A caller must not keep the pointer, because a question for
// a key of another object replaces the cached one.
TQClass_QuarvoObject* TMES_Editor::MacroParser_OnGetQuarvoObject(TObject*, const QString& AKey) {
    return FormulaObjectNeeded(AKey) ? FQuarvoObject.get() : nullptr;
}

// Makes sure that FQuarvoObject is the site object of the key and answers whether it is.
// SaveFormulaObject later writes this same cached object.
bool TMES_Editor::FormulaObjectNeeded(const QString& AKey) {
    if (AKey.isEmpty()) return false;
    // Only the object part of the keys is compared, so measuring points of one object share a
    // single load: PROJ000007A and PROJ000007B, say, agree in their first ten characters and the
    // second one finds the object in the cache.
    if (FQuarvoObject && AKey.left(ObjectKeyLength) == FQuarvoObject->INVID_GetLocationINVID().left(ObjectKeyLength))
        return true;
    // Dropped before the key is split, so a key that cannot be split does not leave the previous
    // object behind as a wrong answer.
    FQuarvoObject.reset();
    QString Project;
    int Number = 0;
    if (!FDatabase || !SplitLocID(AKey, Project, Number)) return false;
    // a failed load leaves the cache empty and passes on
    auto Object = TQClass_QuarvoObject::Database_Create(FDatabase);
    // A handler, when set, replaces the standard load completely and has to fill the object
    // itself.
    if (OnLoadFormulaObject) {
        OnLoadFormulaObject(*FDatabase, *Object, Project, Number);
    } else {
        // The standard load is limited to the table types listed here, with type 11 named as one
        // to skip. A formula that needs data of another type needs its number added to this list.
        TLTO_TabSet Tabs;
        for (quint8 Type : {1, 8, 9, 10, 31}) Tabs.Include(Type);
        TLTO_TabSet Skip;
        Skip.Include(11);
        FDBData_Object->OBJECT_LoadData(*FDatabase, *Object, Project, Number, Tabs, Skip);
    }
    FQuarvoObject = std::move(Object);
    return true;
}

// Writes the cached site object back to the database; with no object cached there is nothing to
// do.
void TMES_Editor::SaveFormulaObject() {
    if (!FQuarvoObject || !FDatabase) return;
    QString Token;
    // The lock hands out a token, and the same token has to release it. That happens on the error
    // path as well, otherwise the progress display would stay locked.
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Object->OBJECT_SaveData(*FDatabase, *FQuarvoObject,
                                        {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
}

// Answers with the record as the database has it, for comparison with the one being edited. The
// result belongs to the editor and is valid until another sample id is asked for; a record without
// a sample id has no stored state.
TQClass_Record* TMES_Editor::MacroParser_OnGetOriginalRecord(TObject*, const TQClass_Record* ACurrentRecord) {
    const QString SampleId = ACurrentRecord ? ACurrentRecord->GetValue(MeasurementRecordLayout::RecSMPID) : QString();
    if (SampleId.isEmpty()) return nullptr;
    if (FOriginalRecord && FOriginalRecord->GetValue(MeasurementRecordLayout::RecSMPID) == SampleId)
        return FOriginalRecord.get();
    FOriginalRecord.reset();
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!Type || !FDatabase) return nullptr;
    // A loader of its own reads the stored values, so the records being edited in
    // FDBData_Measurements are not overwritten.
    auto Loader = CreateRoot<TQClass_DBData_DataType>();
    Loader->InitializeDataType(*Type, true);
    TStringList Ids;
    Ids.Add(SampleId);
    // mlopt_LoadSMPIds makes the load read the list as sample ids; without it the id would be
    // taken for a measuring point key.
    Loader->LoadDataType(*FDatabase, *Type, Ids, {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_LoadSMPIds});
    if (const TQClass_Table* Table = Loader->LoadedDataTypeTable(); Table && Table->RecordCount() > 0) {
        // The table goes away with the loader at the end of this method, so the values are taken
        // over into a record of the editor's own.
        FOriginalRecord = CreateRoot<TQClass_Record>();
        FOriginalRecord->AssignValues(Table->GetRecord(0));
    }
    // Null when the database has no such sample, as for a record that was inserted and not yet
    // saved.
    return FOriginalRecord.get();
}

// Gives a formula of one data type access to the records of another. They are loaded on first
// demand into the shared measurement data, so later questions find them there.
TQClass_DBData_DataType* TMES_Editor::MacroParser_OnGetDataTypeData(TObject*, const QString& AParserDataType,
                                                                    const QString& ARelatedDataType) {
    if (!FDatabase || !FDatabase->MeasurementDescription() || !FDBData_Measurements) return nullptr;
    const TQClass_MeasurementDataType* Related =
        FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ARelatedDataType);
    if (!Related) return nullptr;
    TQClass_DBData_DataTypes& Entries = *FDBData_Measurements->DBData_DataTypes();
    TQClass_DBData_DataType* Data = Entries.NeedMesdataDataType(*Related, true);
    if (Data->StateLoaded) return Data;
    // The related type is loaded for the measuring points of the parser's own type: if that one
    // holds records of points A and B, A and B are loaded here too. If the parser's type is not
    // loaded, the entry is returned without records, not null.
    if (const TQClass_DBData_DataType* Parser = Entries.FindLoadedMesdataDataType(AParserDataType)) {
        TStringList Keys;
        Parser->GetLoadedInvidList(Keys);
        Data->LoadDataType(*FDatabase, *Related, Keys, {TMESLoadOption::mlopt_LoadExtMesVal});
    }
    return Data;
}

} // namespace quarvo
