// Loading the records of a page: the measuring points of the node (or of the start parameters), the question
// before a large load, the sub data types of a complex data type, and the in-memory dictionary "%IMDIID" that
// names the measuring points in the grid and the status bar.
#include "editors/measurement/TMES_Editor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "tables/TQClass_TableDescription.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <algorithm>

namespace quarvo {

namespace {

// The object variable that presets a measurement program.
constexpr int ObjectVarMesProgram = 23;

// In a dictionary line the tab separates the columns and a line break would end the line, so a
// name containing them would shift or split its entry. They become spaces one for one: "Well",
// tab, "North" turns into "Well North". The parameter is a copy; the caller's name stays as it is.
QString OneLineName(QString AName) {
    for (QChar& C : AName)
        if (C == QLatin1Char('\t') || C == QLatin1Char('\r') || C == QLatin1Char('\n')) C = QLatin1Char(' ');
    return AName;
}

// Loads the object of project and number with the table types; the caller owns it.
std::unique_ptr<TQClass_QuarvoObject> LoadObject(TQClass_Database& ADatabase, const QString& AProject, int ANumber,
                                                 const TLTO_TabSet& ATabs) {
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *Object, AProject, ANumber, ATabs, {});
    return Object;
}

} // namespace

// Two independent rules. With a threshold of 50, 49 keys load without a question and 50 ask; a
// threshold of 0 switches this rule off. The network setting asks from 6 keys on, whatever the
// threshold is.
bool MesLoadNeedsConfirmation(int AKeyCount, int AQueryMesEditCount, bool ANetworkKolven) {
    return (AQueryMesEditCount > 0 && AKeyCount >= AQueryMesEditCount) || (ANetworkKolven && AKeyCount >= 6);
}

// Builds one dictionary line of key, short text and long text, with the same name in both texts:
// key P1 and name Well A give P1, tab, Well A, tab, Well A.
QString MeasuringPointLine(const QString& AKey, const QString& AName) {
    const QString Name = OneLineName(AName);
    return AKey + QLatin1Char('\t') + Name + QLatin1Char('\t') + Name;
}

// Loads the records of a page together with its sub data types and rebuilds the measuring point
// dictionary on the way. ALoaded is the page's entry in the shared data even when the user
// declines or nothing is loaded, so callers go by the result; it is null only without a database
// or measurement data.
TMesPageLoadResult TMES_Editor::LoadPageData(TMES_EditorPage& APage, TQClass_DBData_DataType*& ALoaded) {
    ALoaded = nullptr;
    if (!FDatabase || !FDBData_Measurements) return TMesPageLoadResult::mplr_NotLoaded;
    TQClass_MeasurementDataType& DataType = *APage.DataType;
    TMesPageLoadResult Result = TMesPageLoadResult::mplr_NoMeasuringPoints;
    TQClass_DBData_DataType* Entry = FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(DataType, true);
    ALoaded = Entry;
    // the remembered range of the ruler
    TDateTime RangeMin = -1.0;
    TDateTime RangeMax = -1.0;
    bool RangeMaxSet = false;
    const bool WithRuler = DataType.INFO_SupportsTimeLineRuler() && APage.CurrentUserUseRuler;
    if (WithRuler) {
        // The range shared by the data types goes before the data type's own. The own range is
        // looked at only when sharing is off or no shared range has been noted yet.
        if (FMesEdit_Options->SaveRulerRangeBetweenDataType() && QuarvoMeasurementDescription &&
            QuarvoMeasurementDescription->LastUserRulerMinDate != -1.0 &&
            QuarvoMeasurementDescription->LastUserRulerMaxDate != -1.0) {
            RangeMin = QuarvoMeasurementDescription->LastUserRulerMinDate;
            RangeMax = QuarvoMeasurementDescription->LastUserRulerMaxDate;
            RangeMaxSet = QuarvoMeasurementDescription->LastUserRulerMaxDateSet;
            // Records loaded for another interval are dropped here, because the check for loaded
            // data below would otherwise return them with the wrong range.
            if (FDBData_Measurements->COMPLEX_DataTypeLoaded(DataType) && Entry->DataTypeInfoLoader() &&
                !Entry->DataTypeInfoLoader()->DataTypeInfo()->SameLoadInterval(RangeMin, RangeMax))
                FDBData_Measurements->COMPLEX_UnloadComplexDataType(DataType, false);
        } else if (APage.SaveRulerRangeBetweenMesPoints) {
            RangeMin = DataType.LastUserRulerMinDate;
            RangeMax = DataType.LastUserRulerMaxDate;
            RangeMaxSet = DataType.LastUserRulerMaxDateSet;
        }
    }
    // Data that is still loaded is used as it is, without a question, a new dictionary or a new
    // key list. This has to come after the interval check above.
    if (FDBData_Measurements->COMPLEX_DataTypeLoaded(DataType)) return TMesPageLoadResult::mplr_Loaded;

    TStringList Keys;
    TStringList Names;
    TQClass_Selectors* Selectors = nullptr;
    const int TypeCount = DataType.INFO_COMPLEX_DataTypeCount();
    bool Progress = false;
    // Stops only a progress display that was started here. The flag is cleared, so each way out of
    // the method can call it without counting.
    const auto StopProgress = [&] {
        if (Progress && QAction) QAction->Stop();
        Progress = false;
    };
    try {
        // A progress display is worth showing only when there is more than one data type to load.
        // The extra step follows from the count passed: a TypeCount of 3 starts 4 steps.
        if (TypeCount >= 2 && QAction) {
            QAction->Start(6573, TypeCount + 1);
            Progress = true;
            QAction->SetActionTxtInc(DataType.DisplayNameIPLocalized());
        }
        bool Declined = false;
        if (MesEditMode == TMES_EditMode::tmemNoQOMSmpid) {
            // The start parameters name measuring points; the persistence reads ids under mlopt_LoadSMPIds as
            // sample ids, so they load as keys.
            Entry->LoadDataType(*FDatabase, DataType, StartParams.ObjIDs,
                                {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_SortByDepth});
            // The keys are read back from the loaded records, not taken from the start parameters.
            // If no records came, the list stays empty and the page reports that it has no
            // measuring points.
            if (Entry->LoadedDataTypeTable()) Entry->GetLoadedInvidList(Keys);
            BuildMeasuringPointDictionary(Keys, Names);
            if (TQClass_Table* Table = Entry->LoadedDataTypeTable()) {
                // In this mode existing records can be edited, but the grid must neither add nor
                // remove any.
                Table->TableStructure()->Description()->SetAllowInsertRecord(false);
                Table->TableStructure()->Description()->SetAllowDeleteRecord(false);
            }
        } else if (FCurrentKnoten && SelectedInvType()) {
            GetMeasuringPoints(Keys, Names, Selectors);
            if (Keys.Count() > 0) {
                // Without a configuration the threshold is 0, which means no question because of
                // the number of keys.
                const int Threshold = QuarvoConfig ? QuarvoConfig->GetConfigDatabase()->QueryMesEditCount : 0;
                const bool Kolven = QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven;
                if (MesLoadNeedsConfirmation(Keys.Count(), Threshold, Kolven) &&
                    MsgDlgButtons(Format(GetText(7220), {Keys.Count()}) + QStringLiteral("\n\n") + GetText(1003),
                                  GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                  TMsgDlgType::mtConfirmation) != mrYes)
                    Declined = true;
                if (!Declined) {
                    const TMESLoadOptions Options = {TMESLoadOption::mlopt_LoadExtMesVal,
                                                     TMESLoadOption::mlopt_SortByDepth};
                    if (WithRuler) {
                        // The statistics add up over the loader's life: a loader kept from an earlier load (a
                        // reload of the page) is replaced, so the totals count these keys once.
                        if (Entry->DataTypeInfoLoader()) Entry->UnLoadMesdataDataType(true);
                        // The loader is created for these keys before the records are read,
                        // because LoadDataType gets its Info and takes the time range from there.
                        Entry->InitDataTypeInfoLoader(DataType, *FDatabase, Keys);
                        TQClass_MesdataDataTypeInfoLoader& Loader = *Entry->DataTypeInfoLoader();
                        TQClass_MesdataDataTypeInfo& Info = *Loader.DataTypeInfo();
                        Loader.Initalize();
                        // The remembered range is an offer: the loader says whether it could be
                        // applied. If not, the flag for a chosen upper limit is not taken over
                        // either, as it would belong to a range that is not in use.
                        const bool Applied = Loader.CheckAssignLastUserRulerInterval(RangeMin, RangeMax, RangeMaxSet);
                        Info.RulerRangeMaxDateSet = Applied && RangeMaxSet;
                        Entry->LoadDataType(*FDatabase, DataType, Keys, Options, &Info, Selectors);
                        if (Entry->StateLoaded && Entry->LoadedDataTypeTable()) {
                            // Without an applied range the statistics come from the records just
                            // loaded. With one, those records cover only a part, so just the
                            // range's own figures are taken from them. When frequencies are built,
                            // ReadInfos fetches the information in either case.
                            if (!Applied)
                                Info.AssignLoadedDataInfo(*Entry->LoadedDataTypeTable());
                            else if (!Info.BuildMesFrequency)
                                Info.AssignRulerRangeLoadedDataInfo(*Entry->LoadedDataTypeTable());
                            if (Info.BuildMesFrequency) Loader.ReadInfos();
                        }
                        if (TQuarvoToolButton* Refresh = ToolButton(1076))
                            Refresh->setToolTip(GetText(6200) + QLatin1Char('\n') + GetText(4411));
                    } else {
                        Entry->LoadDataType(*FDatabase, DataType, Keys, Options, nullptr, Selectors);
                        if (TQuarvoToolButton* Refresh = ToolButton(1076)) Refresh->setToolTip(GetText(6200));
                    }
                    BuildMeasuringPointDictionary(Keys, Names);
                    // The first key stands for the whole page: its object decides which
                    // measurement program is preset.
                    PresetMesProgramFromObject(DataType, Keys.Strings(0));
                }
            }
        }
        // Leaves before the name length and the sub data types are handled, since there are no
        // records for them. The progress display has to be stopped by hand on this early return.
        if (Declined) {
            StopProgress();
            return TMesPageLoadResult::mplr_NotLoaded;
        }
        // The longest text of column 3 among the loaded records, counted in characters: "A1" and
        // "A-102" give 5, and a page without a table gives 0. The reset keeps a longer name of the
        // previous page from staying in force.
        FLongestSmpName = 0;
        if (const TQClass_Table* Table = Entry->LoadedDataTypeTable())
            for (int r = 0; r < Table->RecordCount(); ++r)
                FLongestSmpName = std::max(FLongestSmpName, int(Table->GetRecord(r)->GetValue(3).size()));
        // When loading the sub data types answers true, the whole complex type is unloaded again.
        // The check below then reports mplr_NotLoaded, and the page does not show master records
        // without their details.
        if (Entry->StateLoaded && Keys.Count() > 0 &&
            FDBData_Measurements->COMPLEX_LoadSubDataTypes(
                *FDatabase, DataType, Keys, {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_SortByDepth}))
            FDBData_Measurements->COMPLEX_UnloadComplexDataType(DataType, true);
        // Asked first, because without keys nothing gets loaded and the second test would report a
        // missing load where there are simply no measuring points.
        if (Keys.Count() == 0)
            Result = TMesPageLoadResult::mplr_NoMeasuringPoints;
        else if (!FDBData_Measurements->COMPLEX_DataTypeLoaded(DataType))
            Result = TMesPageLoadResult::mplr_NotLoaded;
        else
            Result = TMesPageLoadResult::mplr_Loaded;
    } catch (...) {
        // The display is stopped before the exception goes on, or it would stay open over the
        // error message.
        StopProgress();
        throw;
    }
    StopProgress();
    return Result;
}

// ---- the time-line ruler

void TMES_Editor::TimeLineRuler_OnRangeChangeAllowed(QObject* Sender, bool& Allow) {
    Q_UNUSED(Sender);
    // A new range replaces the loaded records, so the ruler may move only when the pending edits
    // could be posted.
    Allow = CheckAndPostEdits(true, true);
}

void TMES_Editor::TimeLineRuler_OnRangeChanged(QObject* Sender) {
    Q_UNUSED(Sender);
    if (TMES_EditorPage* ThePage = ActivePage()) ReloadRulerRange(*ThePage);
}

// Reads the page's records again for the range now set on the ruler, for the same measuring points
// as before, and remembers that range. It needs an entry with an info loader and a table, so a
// page loaded without the ruler is left alone.
void TMES_Editor::ReloadRulerRange(TMES_EditorPage& APage) {
    if (!FDatabase || !FDBData_Measurements) return;
    TQClass_MeasurementDataType& DataType = *APage.DataType;
    // Looks for the entry without creating one: a range change makes sense only for data that is
    // already there.
    TQClass_DBData_DataType* Loaded = FDBData_Measurements->DBData_DataTypes()->FindMesdataDataType(DataType.Descriptor());
    if (!Loaded || !Loaded->DataTypeInfoLoader() || !Loaded->LoadedDataTypeTable()) return;
    TQClass_MesdataDataTypeInfo& Info = *Loaded->DataTypeInfoLoader()->DataTypeInfo();
    TQClass_Table& Table = *Loaded->LoadedDataTypeTable();
    // The old records go first and the grid is told at once, so it does not hold on to rows whose
    // records are gone while the new ones are read.
    Table.TableData()->ClearRecords();
    if (FEditGrid) FEditGrid->DataChanged();
    Info.AdjustLoadMode();
    TStringList Keys;
    // The load gets Info as well as the keys, so it works on a copy of the id list and not on the
    // list inside Info.
    Keys.Assign(*Info.IDs());
    Loaded->LoadDataType(*FDatabase, DataType, Keys,
                         {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_SortByDepth,
                          TMESLoadOption::mlopt_IntervalChanged},
                         &Info);
    // The records are cut down to the ruler's limits after the load, so that none outside the
    // chosen range stays in the table.
    if (Loaded->LoadedDataTypeTable()) Loaded->ReduceToRange(Info.RulerRangeMinDate, Info.RulerRangeMaxDate);
    // The data type keeps its range only when the page wants that. The shared range below is noted
    // without a condition, and LoadPageData decides by the user's options whether to use it.
    if (APage.SaveRulerRangeBetweenMesPoints) {
        DataType.LastUserRulerMinDate = Info.RulerRangeMinDate;
        DataType.LastUserRulerMaxDate = Info.RulerRangeMaxDate;
        DataType.LastUserRulerMaxDateSet = Info.RulerRangeMaxDateSet;
    }
    if (QuarvoMeasurementDescription) {
        QuarvoMeasurementDescription->LastUserRulerMinDate = Info.RulerRangeMinDate;
        QuarvoMeasurementDescription->LastUserRulerMaxDate = Info.RulerRangeMaxDate;
        QuarvoMeasurementDescription->LastUserRulerMaxDateSet = Info.RulerRangeMaxDateSet;
    }
    if (FEditGrid) FEditGrid->DataChanged();
    // Fetched again, because the load may have put another table in place of the one cleared
    // above. The record count and the statistics have to come from the new one.
    const TQClass_Table* Reloaded = Loaded->LoadedDataTypeTable();
    APage.TimeLineRuler->SetLoadedRecordCount(Reloaded ? Reloaded->RecordCount() : 0);
    if (Reloaded && !Info.BuildMesFrequency) Info.AssignRulerRangeLoadedDataInfo(*Reloaded);
}

// Attaches the page's ruler to the loaded data. If the data has no info loader, the user works
// without the ruler or there is no grid, the ruler is detached and hidden instead, so one left
// from an earlier load does not stay visible.
void TMES_Editor::ConnectTimeLineRuler(TMES_EditorPage& APage, TQClass_DBData_DataType& ALoaded) {
    TQuarvoMesdataTimeLineRuler& Ruler = *APage.TimeLineRuler;
    if (!ALoaded.DataTypeInfoLoader() || !APage.CurrentUserUseRuler || !FEditGrid) {
        DisconnectTimeLineRuler(APage);
        return;
    }
    Ruler.SetRulerRangeEditType(FMesEdit_Options->RulerRangeEditType());
    // Both handlers capture this editor. DisconnectTimeLineRuler clears them, which keeps a
    // detached ruler from calling back.
    Ruler.OnRangeChangeAllowed = [this](QObject* Sender, bool& Allow) {
        TimeLineRuler_OnRangeChangeAllowed(Sender, Allow);
    };
    Ruler.OnRangeChanged = [this](QObject* Sender) { TimeLineRuler_OnRangeChanged(Sender); };
    Ruler.show();
    Ruler.Connect(ALoaded.DataTypeInfoLoader()->DataTypeInfo());
    // the ruler chooses the time range: the relative date filters of the grid would contradict it
    if (TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView()) View->SetRemoveSpecialDateFilters(true);
    Ruler.SetLoadedRecordCount(ALoaded.LoadedDataTypeTable() ? ALoaded.LoadedDataTypeTable()->RecordCount() : 0);
}

// Counterpart of ConnectTimeLineRuler. The ruler lets go of the info first, because that object
// belongs to the loaded data and can be unloaded afterwards.
void TMES_Editor::DisconnectTimeLineRuler(TMES_EditorPage& APage) {
    TQuarvoMesdataTimeLineRuler& Ruler = *APage.TimeLineRuler;
    Ruler.DisConnect();
    Ruler.OnRangeChangeAllowed = nullptr;
    Ruler.OnRangeChanged = nullptr;
    Ruler.hide();
}

// Gives the keys readable names in one of two ways: from a variable of the site object, or from
// the lines the tree node delivered. In the first case ANames is output and receives the finished
// lines; in the second it is input and stays unchanged.
void TMES_Editor::BuildMeasuringPointDictionary(const TStringList& AKeys, TStringList& ANames) {
    // With no keys the dictionary built before stays as it is.
    if (AKeys.Count() == 0 || !QuarvoDictionaryRegistration) return;
    const TQClass_ObjectTypeDefinitions* Types = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
    const TMesPointRegType RegType = SelectedInvTypeRegType();
    // Start parameters bring keys but no names, so the names have to come from the objects. With a
    // tree node the variable is used only if the node's object type defines one for this kind of
    // measuring point.
    bool ByVariable = MesEditMode == TMES_EditMode::tmemNoQOMSmpid;
    if (!ByVariable && Types)
        if (const auto* Node = dynamic_cast<const TQOMDB_Object*>(FCurrentKnoten))
            ByVariable = Types->FindMesEditObjectNameVar(Node->ObjectTypeDecriptor(), RegType) != nullptr;
    TStringList Lines;
    if (ByVariable && FDatabase && Types) {
        // Sorting puts the measuring points of one object next to each other and drops repeated
        // keys. The loop below relies on this to load an object once and not again for each point.
        TStringList Sorted;
        Sorted.SetSorted(true);
        Sorted.SetDuplicates(TDuplicates::dupIgnore);
        for (int i = 0; i < AKeys.Count(); ++i) Sorted.Add(AKeys.Strings(i));
        std::unique_ptr<TQClass_QuarvoObject> Object;
        const TQClass_ObjectTypeVar* Variable = nullptr;
        QString LastProject;
        // An empty project and -1 are start values meant to differ from the first key, so that its
        // object is looked up.
        int LastNumber = -1;
        for (int i = 0; i < Sorted.Count(); ++i) {
            const QString Key = Sorted.Strings(i);
            // The key serves as its own name until something better is found. It stays so for a
            // key that cannot be split and for an object type without a name variable, which means
            // that no key is missing from the dictionary.
            QString Line = MeasuringPointLine(Key, Key);
            QString Project;
            int Number = 0;
            if (SplitLocID(Key, Project, Number)) {
                // Three points of one object cause a single load here; the object and its variable
                // are kept until the project or the number changes.
                if (Project != LastProject || Number != LastNumber) {
                    LastProject = Project;
                    LastNumber = Number;
                    Object.reset();
                    const QString TypeDesc = FDatabase->OBJECT_GetObjectTypeDesc(Project, Number);
                    Variable = Types->FindMesEditObjectNameVar(TypeDesc, RegType);
                    if (Variable) {
                        TLTO_TabSet Tabs = Types->GetTabSetForObjectTypeVar(TypeDesc, Variable->ObjectTypeVarValue());
                        // Table type 1 is loaded in addition to what the variable itself asks for.
                        Tabs.Include(1);
                        Object = LoadObject(*FDatabase, Project, Number, Tabs);
                    }
                }
                // translated for this key: items of the measuring point name this point, not the object
                int Kind = 0;
                if (Object && Variable)
                    Line = MeasuringPointLine(Key, Object->TRANSLATE_GeneralData(Variable->ObjectTypeVarValue(),
                                                                                 int(CurrentUILanguage),
                                                                                 CurrentUnitSystem, nullptr, Kind,
                                                                                 Key, {}));
            }
            Lines.Add(Line);
        }
        ANames.Assign(Lines);
    } else {
        // the node's lines: key TAB name
        for (int i = 0; i < ANames.Count(); ++i) {
            const QString Line = ANames.Strings(i);
            // The first tab separates key and name; later ones belong to the name and are turned
            // into spaces. K1, tab, Well, tab, North gives the key K1 and the name Well North. A
            // line without a tab is both key and name.
            const qsizetype Tab = Line.indexOf(QLatin1Char('\t'));
            Lines.Add(Tab < 0 ? MeasuringPointLine(Line, Line) : MeasuringPointLine(Line.left(Tab), Line.mid(Tab + 1)));
        }
    }
    QuarvoDictionaryRegistration->CreateInMemDic(MeasuringPointDictionary, QString(), 0, Lines);
    // MeasuringPointText looks for the dictionary only after this flag is set.
    FMeasuringPointDictionary = true;
}

// Renews the names of the measuring points without touching the loaded records; the grid only has
// to be painted again to show them.
void TMES_Editor::RefreshMeasuringPointItems() {
    if (!FCurrentKnoten || !SelectedInvType()) return;
    TStringList Keys;
    TStringList Names;
    TQClass_Selectors* Selectors = nullptr;
    GetMeasuringPoints(Keys, Names, Selectors);
    BuildMeasuringPointDictionary(Keys, Names);
    if (FEditGrid) FEditGrid->update();
}

// Returns the long text of a key. The result is empty when no dictionary was built, when it is not
// loaded or when it does not know the key, so callers need no check of their own.
QString TMES_Editor::MeasuringPointText(const QString& AKey) const {
    if (!FMeasuringPointDictionary || !QuarvoDictionaryRegistration) return QString();
    const TQClass_Dictionary* Dictionary = FindLoadedDictionary(MeasuringPointDictionary);
    if (!Dictionary) return QString();
    const TQClass_DictionaryCode* Code = Dictionary->Codes()->FindCode(AKey, false);
    return Code ? Code->DefaultLong() : QString();
}

// Compares the object's data with the program variables of its type and stores the first match as
// the user's measurement program for this data type. Without a match the value stored earlier
// stays in force.
void TMES_Editor::PresetMesProgramFromObject(const TQClass_MeasurementDataType& ADataType, const QString& AKey) {
    if (!FDatabase || !FDatabase->ObjectTypeDefinitions()) return;
    const TQClass_ObjectTypeDefinitions& Types = *FDatabase->ObjectTypeDefinitions();
    const QString TypeDesc = FDatabase->OBJECT_GetObjectTypeDesc(AKey);
    // Checked before the object is loaded, so object types without a program variable cost no
    // database read of the object.
    if (!Types.FindObjectTypeVarByType(TypeDesc, ObjectVarMesProgram)) return;
    QString Project;
    int Number = 0;
    if (!SplitLocID(AKey, Project, Number)) return;
    TLTO_TabSet Tabs;
    Tabs.Include(1);
    const std::unique_ptr<TQClass_QuarvoObject> Object = LoadObject(*FDatabase, Project, Number, Tabs);
    const TQClass_ObjectTypeVars* Vars = Types.FindObjectTypeVars(TypeDesc);
    for (int i = 0; Vars && i < Vars->Count(); ++i) {
        const TQClass_ObjectTypeVar* Var = Vars->Var(i);
        if (Var->VarType() != ObjectVarMesProgram) continue;
        // The variable names the field to look at and the content that selects it. SameText
        // ignores case, so a field holding "standard" matches the value "Standard". Further
        // matches are not looked at, so the order of the variables decides.
        if (SameText(Object->GENDATA_GetFieldContent(Var->DisplayNameCLDefault()), Var->ObjectTypeVarValue())) {
            UserRegWriteString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, ADataType.Descriptor(),
                               QStringLiteral("MesProg"), Var->Descriptor());
            return;
        }
    }
}

} // namespace quarvo
