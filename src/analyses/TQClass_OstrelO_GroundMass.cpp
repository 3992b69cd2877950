#include "analyses/TQClass_OstrelO_GroundMass.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/OstrelNormReferences.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <map>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OstrelO_GroundUnit)
QUARVO_CLASS_IMPL(TQClass_OstrelO_GroundUnits)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Coordinates)
QUARVO_CLASS_IMPL(TQClass_OstrelO_GroundMass)

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The message "<text>:", an empty line, then the detail.
QString NamedMessage(quint16 AName, const QString& ADetail) {
    return GetText(AName) + u':' + LineBreak + LineBreak + ADetail;
}

// The names of the ground behaviours of every norm of every model of the analysis' configuration analysis, each
// name once with the first behaviour that has it.
std::map<QString, const TQClass_Ostrel_Analyse_GM_GBehaviour*> BehavioursOf(const TQClass_OstrelO_Analyse* AAnalyse) {
    std::map<QString, const TQClass_Ostrel_Analyse_GM_GBehaviour*> Result;
    const TQClass_Ostrel_Analyse* Config = AAnalyse ? AAnalyse->AnalyseConfig() : nullptr;
    const TQClass_Ostrel_Analyse_Models* Models = Config ? Config->GetModels() : nullptr;
    for (int m = 0; Models && m < Models->Count(); ++m) {
        const TQClass_Ostrel_Analyse_Model* Model = Models->Model(m);
        const TQClass_Ostrel_Analyse_Norms* Norms = Model ? Model->Ostrel_Norms() : nullptr;
        for (int n = 0; Norms && n < Norms->Count(); ++n) {
            const TQClass_Ostrel_Analyse_Norm* Norm = Norms->Norm(n);
            const TQClass_Ostrel_Analyse_GM* Ground = Norm ? Norm->GroundModel() : nullptr;
            const TQ_Quarvo* Behaviours = Ground ? Ground->GroundBehaviours() : nullptr;
            for (int b = 0; Behaviours && b < Behaviours->Count(); ++b)
                if (const auto* Behaviour = dynamic_cast<const TQClass_Ostrel_Analyse_GM_GBehaviour*>(Behaviours->At(b)))
                    Result.emplace(Behaviour->GetUserClassName(), Behaviour);
        }
    }
    return Result;
}

} // namespace

// ---- ground unit

void TQClass_OstrelO_GroundUnit::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetPVReal(1, 0);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 4);
    if (InitQuarvoClass(TQClass_InputPropertyValue::Class(), 5))
        BottomVariant()->SetInputValue(QString::number(Bottom(), 'f', 1));
}

void TQClass_OstrelO_GroundUnit::AfterInitProperties() {
    inherited::AfterInitProperties();
    const QString Behaviour = GroundBehaviour();
    auto Is = [&Behaviour](const char* AText) { return Behaviour.compare(QLatin1String(AText), Qt::CaseInsensitive) == 0; };
    if (Is("Drained") || Is("Frictional"))
        SetGroundBehaviour(QStringLiteral("f"));
    else if (Is("Undrained") || Is("Cohesive"))
        SetGroundBehaviour(QStringLiteral("c"));
    else if (Is("Rock"))
        SetGroundBehaviour(QStringLiteral("r"));

    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    if (const TQClass_Dictionary* Types = Config ? Config->DictionaryGroundType() : nullptr)
        if (QString Long; !GroundType().isEmpty() && Types->SEARCH_DefaultLong(GroundType(), Long, false))
            SetGroundType(Long);

    TQClass_InputPropertiesValues* Values = InputPropertiesValues();
    const TQClass_InputPropertyValue* Old = Values ? Values->GetPropertyValueByGUID(OstrelOldUnitParameterGUID) : nullptr;
    if (!Old) return;
    for (const QString& NewGUID : {OstrelNewUnitParameterGUID1, OstrelNewUnitParameterGUID2}) {
        if (Values->GetPropertyValueByGUID(NewGUID)) continue;
        std::unique_ptr<TQ_Quarvo> Copy = Old->CreateRootClassCopy();
        Copy->SetPVString(1, NewGUID);
        Copy->SortID = Values->Count() + 1;
        Values->Insert(std::move(Copy));
    }
}

QString TQClass_OstrelO_GroundUnit::GetUserClassName() const {
    const TQClass_InputPropertyValue* Variant = BottomVariant();
    const QString Unit = Variant ? Variant->GetCurrentUnitAbbreviation() : QString();
    QString Mark;
    if (Variant && Variant->VariationType() != TInputPropertyVariationType::ipnt_constant) {
        double Largest = 0;
        Mark = Variant->GetMaxRealValue(Largest) ? QString::asprintf("(%0.1f)", Largest) : QStringLiteral("(?)");
    }
    return QString::asprintf("%4.1f ", Top()) + Unit + QString::asprintf(" to %4.1f", Bottom()) + Mark + u' ' + Unit +
           u' ' + GroundTypeName() + QStringLiteral(" - ") + GroundBehaviourName();
}

void TQClass_OstrelO_GroundUnit::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
    ClipboardInfo.ClassChangeMsg = 296;
    ClipboardInfo.ItemClassName = GetText(5984);
}

TQClass_InputPropertiesValues* TQClass_OstrelO_GroundUnit::InputPropertiesValues() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(4);
}

TQClass_InputPropertyValue* TQClass_OstrelO_GroundUnit::BottomVariant() const {
    return GetObjectAs<TQClass_InputPropertyValue>(5);
}

TQClass_OstrelO_GroundUnit* TQClass_OstrelO_GroundUnit::Neighbour(int AStep) const {
    const auto* Units = dynamic_cast<const TQClass_OstrelO_GroundUnits*>(ParentQuarvo);
    if (!Units) return nullptr;
    const int Index = Units->IndexOf(this);
    return Index < 0 ? nullptr : Units->Unit(Index + AStep);
}

double TQClass_OstrelO_GroundUnit::Top() const {
    const TQClass_OstrelO_GroundUnit* Previous = Neighbour(-1);
    return Previous ? Previous->Bottom() : 0;
}

void TQClass_OstrelO_GroundUnit::SetBottom(double Value) {
    const double Difference = Value - Bottom();
    SetPVReal(1, Value);
    if (BottomVariant()) BottomVariant()->SetRealValue(Value);
    if (!FDoRecalc) return;
    if (TQClass_OstrelO_GroundUnit* Next = Neighbour(1)) {
        Next->SetBottom(Next->Bottom() + Difference);
        Next->TreeViewUI_RefreshNodeName();
    }
}

QString TQClass_OstrelO_GroundUnit::GroundBehaviourName() const {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Dictionary* Dictionary = Config ? Config->DictionaryGroundBehaviour() : nullptr;
    const QString Long = Dictionary ? Dictionary->SEARCH_DefaultLong(GroundBehaviour(), false) : QString();
    return Long.isEmpty() ? QStringLiteral("?") : Long;
}

TQClass_OstrelO_GroundMass* TQClass_OstrelO_GroundUnit::GroundMass() const {
    return dynamic_cast<TQClass_OstrelO_GroundMass*>(GetParentClass(TQClass_OstrelO_GroundMass::Class()));
}

bool TQClass_OstrelO_GroundUnit::IsGenerator() const {
    const TQClass_OstrelO_GroundMass* Mass = GroundMass();
    return Mass && Mass->IsGenerator();
}

void TQClass_OstrelO_GroundUnit::PrepareGroundUnitProperties() {
    TQClass_OstrelO_GroundMass* Mass = GroundMass();
    if (!Mass) return;
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_InputProperties* ConfigProperties = Config ? Config->InputProperties() : nullptr;
    const TQClass_InputProperty* BottomDefinition =
        ConfigProperties ? ConfigProperties->FindProperty(OstrelBottomDepthGUID) : nullptr;
    if (!BottomDefinition) throw EQuarvoError::CreateStr(QStringLiteral("Property GMM_ZBOT not found!"));
    if (BottomVariant()) BottomVariant()->AssignInputPropertyDefinitions(BottomDefinition, Mass->UnitSystemGUID());
    PrepareInputBottomDepth();
    if (!Mass->IsGenerator()) {
        if (InputPropertiesValues()) InputPropertiesValues()->PrepareOstrelResultValues(ConfigProperties);
        return;
    }
    const QString Behaviour = GroundBehaviour();
    const std::unique_ptr<TQ_Quarvo> Norms = CurrentNormsOf(Mass->OstrelO_Analyses());
    PrepareValuesFromNorms(
        InputPropertiesValues(), *Norms,
        [&Behaviour](const TQClass_Ostrel_Analyse_Norm& Norm, std::vector<const TQClass_InputPropertyRefs*>& Refs) {
            const TQClass_Ostrel_Analyse_GM* Ground = Norm.GroundModel();
            const TQ_Quarvo* Behaviours = Ground ? Ground->GroundBehaviours() : nullptr;
            for (int b = 0; Behaviours && b < Behaviours->Count(); ++b)
                if (const auto* Item = dynamic_cast<const TQClass_Ostrel_Analyse_GM_GBehaviour*>(Behaviours->At(b));
                    Item && Item->GBehaviourCode() == Behaviour)
                    Refs.push_back(Item->InputPropertyRefs());
        },
        this, Mass->UnitSystemGUID());
}

void TQClass_OstrelO_GroundUnit::PrepareInputBottomDepth() {
    TQClass_InputPropertyValue* Variant = BottomVariant();
    if (!Variant) return;
    Variant->OnPropertyValueChange = [this](TQ_Quarvo*, TQ_Quarvo*) { BottomValueChange(); };
    Variant->UseMinMaxAutoCorrect = true;
    TQClass_InputProperty* Definition = Variant->PropertyDefinitions();
    TQClass_InputPropertyNumeric* Numeric = Definition ? Definition->OstrelNumericDef(Variant->OstrelUnitGUID()) : nullptr;
    if (!Numeric) return;
    Numeric->SetPVReal(3, Top() + OstrelBottomGap);
    auto Varied = [](const TQClass_OstrelO_GroundUnit* AUnit) {
        const TQClass_InputPropertyValue* V = AUnit ? AUnit->BottomVariant() : nullptr;
        return V && V->VariationType() != TInputPropertyVariationType::ipnt_constant ? V : nullptr;
    };
    double Bound = 0;
    if (const TQClass_InputPropertyValue* Previous = Varied(Neighbour(-1)); Previous && Previous->GetMaxRealValue(Bound))
        Numeric->SetPVReal(3, Bound + OstrelBottomGap);
    if (const TQClass_InputPropertyValue* Next = Varied(Neighbour(1)); Next && Next->GetMinRealValue(Bound))
        Numeric->SetPVReal(4, Bound - OstrelBottomGap);
}

void TQClass_OstrelO_GroundUnit::BottomValueChange() {
    double Smallest = 0;
    if (BottomVariant() && BottomVariant()->GetMinRealValue(Smallest)) SetBottom(Smallest);
}

void TQClass_OstrelO_GroundUnit::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    {
        ScopedValue<bool> NoShift(FDoRecalc, false);
        SetBottom(Top() + 1);
    }
    if (TQClass_OstrelO_GroundUnit* Next = Neighbour(1)) Next->SetBottom(Next->Bottom() + 1);
    PrepareGroundUnitProperties();
}

void TQClass_OstrelO_GroundUnit::GetPossibleBehaviours(TStringList& AList) const {
    const TQClass_OstrelO_GroundMass* Mass = GroundMass();
    const TQClass_OstrelO_Analyses* Analyses = Mass ? Mass->OstrelO_Analyses() : nullptr;
    if (!Analyses || Analyses->Count() == 0) return;
    auto Allowed = BehavioursOf(Analyses->Analyse(0));
    for (int a = 1; a < Analyses->Count(); ++a) {
        const auto Further = BehavioursOf(Analyses->Analyse(a));
        std::erase_if(Allowed, [&Further](const auto& Entry) { return !Further.contains(Entry.first); });
    }
    TStringList Ordered;
    Ordered.SetDuplicates(TDuplicates::dupAccept);
    Ordered.SetSorted(true);
    std::vector<QString> Names;
    for (const auto& [Name, Behaviour] : Allowed) {
        Names.push_back(Name);
        Ordered.AddObjectInt(QString::number(Behaviour->GetPVInt16(3)), int(Names.size()) - 1);
    }
    for (int i = 0; i < Ordered.Count(); ++i) AList.Add(Names[size_t(Ordered.ObjectInt(i))]);
}

bool TQClass_OstrelO_GroundUnit::HasPossibleBehaviour() const {
    TStringList Possible;
    GetPossibleBehaviours(Possible);
    const QString Name = GroundBehaviourName();
    for (int i = 0; i < Possible.Count(); ++i)
        if (Possible[i].compare(Name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool TQClass_OstrelO_GroundUnit::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!IsGenerator()) return true;
    PrepareInputBottomDepth();
    auto Fail = [&ValidInfo](const QString& AMessage) {
        ValidInfo.ErrorMessage = AMessage;
        return false;
    };
    if (Bottom() == 0) return Fail(GetText(5983));
    if (Bottom() <= Top()) return Fail(GetText(1845));
    if (const TQClass_InputPropertyValue* Variant = BottomVariant();
        Variant && Variant->UnitNumeric() &&
        (Bottom() < Variant->UnitDependedMinValue() || Bottom() > Variant->UnitDependedMaxValue())) {
        const int Decimals = Variant->UnitDependedDecimals();
        return Fail(GetTextFmt(4227, {Variant->GetDisplayName(),
                                      FloatToStrFixedLocal(Variant->UnitDependedMinValue(), Decimals),
                                      FloatToStrFixedLocal(Variant->UnitDependedMaxValue(), Decimals)}));
    }
    if (GroundBehaviour().isEmpty()) return Fail(NamedMessage(4985, GetText(5908)));
    if (!HasPossibleBehaviour())
        return Fail(NamedMessage(4985, GetTextFmt(4595, {GroundBehaviourName()}) + u' ' + GetText(4596)));
    if (GroundType().isEmpty()) return Fail(NamedMessage(4713, GetText(5908)));
    return true;
}

int TQClass_OstrelO_GroundUnit::VariationCount() const {
    const int Values = InputPropertiesValues() ? InputPropertiesValues()->VariationCount() : 1;
    return Values * (BottomVariant() ? BottomVariant()->VariationCount() : 1);
}

void TQClass_OstrelO_GroundUnit::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    if (InputPropertiesValues()) InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
    TQClass_InputPropertyValue* Variant = BottomVariant();
    if (!Variant) return;
    Variant->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
    ScopedValue<bool> NoShift(FDoRecalc, false);
    SetBottom(Variant->RealValue());
}

void TQClass_OstrelO_GroundUnit::OstrelXML(TXmlNode* ParentNode, bool WriteAnalysisResult) const {
    if (!ParentNode) return;
    TXmlNode* Node = ParentNode->AddChild(WriteAnalysisResult ? QStringLiteral("GroundUnit")
                                                              : QStringLiteral("GroundUnitGenerator"));
    auto Enum = [Node](const QString& AName, const QString& AValue) {
        TXmlNode* Parameter = Node->AddChild(QStringLiteral("parameter"));
        Parameter->SetAttribute(QStringLiteral("name"), AName);
        Parameter->SetAttribute(QStringLiteral("type"), QStringLiteral("enum"));
        Parameter->SetAttribute(QStringLiteral("value"), AValue);
    };
    Enum(QStringLiteral("groundType"), GroundTypeName());
    Enum(QStringLiteral("groundBehaviour"), GroundBehaviourName());
    if (BottomVariant()) BottomVariant()->OstrelXML(Node);
    if (InputPropertiesValues()) InputPropertiesValues()->OstrelXML(Node);
}

// ---- ground units

void TQClass_OstrelO_GroundUnits::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_GroundUnit::Class());
}

QString TQClass_OstrelO_GroundUnits::GetUserClassName() const {
    return GetText(4986);
}

void TQClass_OstrelO_GroundUnits::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                   TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    ClipboardInfo.ClipboardInfo = TClipInsertOptions::FromUInt64(16);
}

void TQClass_OstrelO_GroundUnits::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_OstrelO_GroundUnit::Class();
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.MaxItemCount = 99;
    CollectionOptions.NeedFullRefresh = true;
    const auto* Mass = dynamic_cast<const TQClass_OstrelO_GroundMass*>(GetParentClass(TQClass_OstrelO_GroundMass::Class()));
    if (!Mass || Mass->IsGenerator()) {
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet,
                                                   TCollectionFrameOption::tcfb_DisableMultiSelect};
        CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add,
                                                    TCollectionFrameButton::tcfbtn_Insert,
                                                    TCollectionFrameButton::tcfbtn_Duplicate,
                                                    TCollectionFrameButton::tcfbtn_Delete};
    } else {
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons,
                                                   TCollectionFrameOption::tcfb_DisableMultiSelect};
    }
}

void TQClass_OstrelO_GroundUnits::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    auto* Unit = dynamic_cast<TQClass_OstrelO_GroundUnit*>(Item);
    const int Index = Unit ? IndexOf(Unit) : -1;
    if (Index < 0) return;
    if (TQClass_OstrelO_GroundUnit* Next = this->Unit(Index + 1))
        Next->SetBottom(Next->Bottom() - (Unit->Bottom() - Unit->Top()));
}

TQClass_OstrelO_GroundUnit* TQClass_OstrelO_GroundUnits::Unit(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_GroundUnit*>(At(AIndex)) : nullptr;
}

int TQClass_OstrelO_GroundUnits::VariationCount() const {
    int Result = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_OstrelO_GroundUnit* Item = Unit(i)) Result *= Item->VariationCount();
    return Result;
}

void TQClass_OstrelO_GroundUnits::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_OstrelO_GroundUnit* Item = Unit(i)) Item->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
}

// ---- coordinates

QString TQClass_OstrelO_Coordinates::GetUserClassName() const {
    return GetText(2753);
}

void TQClass_OstrelO_Coordinates::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

// ---- ground mass

TQClass_OstrelO_GroundMass::~TQClass_OstrelO_GroundMass() = default;

void TQClass_OstrelO_GroundMass::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QStringLiteral("GM#"));
    InitGUIDProperty(*this, 2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_OstrelO_Analyses::Class(), 4, 1);
    InitQuarvoClass(TQClass_OstrelO_GroundUnits::Class(), 5, 2);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 7);
    if (InitProperty<TQ_PropertyString>(8)) SetPVString(8, OstrelDefaultUnitSystemGUID);
    for (int Ident : {9, 10, 11}) InitProperty<TQ_PropertyString>(Ident);
}

void TQClass_OstrelO_GroundMass::InitRuntime() {
    inherited::InitRuntime();
    HasCoordinates = false;
    FQ1GROOPTTable = CreateRoot<TQClass_Table>();
    FCoordinates = CreateRuntime<TQClass_OstrelO_Coordinates>(this);
}

void TQClass_OstrelO_GroundMass::DoneRuntime() {
    FCoordinates.reset();
    FQ1GROOPTTable.reset();
    inherited::DoneRuntime();
}

void TQClass_OstrelO_GroundMass::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* Other = dynamic_cast<const TQClass_OstrelO_GroundMass*>(Source);
    if (!Other) return;
    HasCoordinates = Other->HasCoordinates;
    if (Other->FQ1GROOPTTable)
        FQ1GROOPTTable = Other->FQ1GROOPTTable->CreateRootClassCopy<TQClass_Table>();
}

QString TQClass_OstrelO_GroundMass::GetUserClassName() const {
    if (!IsGenerator() && !TreeName().isEmpty()) return TreeName();
    return Name();
}

void TQClass_OstrelO_GroundMass::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_OstrelO_Analyses* TQClass_OstrelO_GroundMass::OstrelO_Analyses() const {
    return GetObjectAs<TQClass_OstrelO_Analyses>(4);
}

TQClass_OstrelO_GroundUnits* TQClass_OstrelO_GroundMass::OstrelO_GroundUnits() const {
    return GetObjectAs<TQClass_OstrelO_GroundUnits>(5);
}

TQClass_InputPropertiesValues* TQClass_OstrelO_GroundMass::GroundModelPropertiesValues() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(7);
}

bool TQClass_OstrelO_GroundMass::IsGenerator() const {
    auto* Owner = GetParentClass<TQClass_QuarvoObject>();
    return Owner && Owner->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

bool TQClass_OstrelO_GroundMass::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!IsGenerator() || (OstrelO_Analyses() && OstrelO_Analyses()->Count() > 0)) return true;
    ValidInfo.ErrorMessage = GetText(4232);
    return false;
}

void TQClass_OstrelO_GroundMass::TreeViewUI_CreateChildNodes() {
    if (IsGenerator()) {
        if (HasCoordinates && FCoordinates) TreeViewUI_AddChildClass(FCoordinates.get());
        if (OstrelO_Analyses()) TreeViewUI_AddChildClass(OstrelO_Analyses());
    }
    if (OstrelO_GroundUnits()) TreeViewUI_AddChildClass(OstrelO_GroundUnits());
}

void TQClass_OstrelO_GroundMass::AfterInitEditor() {
    TreeViewUI_ExpandNode(false);
    if (IsGenerator() && OstrelO_Analyses() && OstrelO_Analyses()->Count() == 0) OstrelO_Analyses()->TreeViewUI_SelectNode();
}

void TQClass_OstrelO_GroundMass::PrepareProperties() {
    PrepareGroundModelProperties();
    PrepareGroundUnitProperties();
}

void TQClass_OstrelO_GroundMass::PrepareGroundModelProperties() {
    TQClass_InputPropertiesValues* Values = GroundModelPropertiesValues();
    if (!Values) return;
    if (!IsGenerator()) {
        const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
        Values->PrepareOstrelResultValues(Config ? Config->InputProperties() : nullptr);
        return;
    }
    const std::unique_ptr<TQ_Quarvo> Norms = CurrentNormsOf(OstrelO_Analyses());
    PrepareValuesFromNorms(
        Values, *Norms,
        [](const TQClass_Ostrel_Analyse_Norm& Norm, std::vector<const TQClass_InputPropertyRefs*>& Refs) {
            if (const TQClass_Ostrel_Analyse_GM* Ground = Norm.GroundModel()) Refs.push_back(Ground->GMInputPropertyRefs());
        },
        this, UnitSystemGUID());
}

void TQClass_OstrelO_GroundMass::PrepareGroundUnitProperties() {
    const TQClass_OstrelO_GroundUnits* Units = OstrelO_GroundUnits();
    for (int i = 0; Units && i < Units->Count(); ++i)
        if (TQClass_OstrelO_GroundUnit* Unit = Units->Unit(i)) Unit->PrepareGroundUnitProperties();
}

void TQClass_OstrelO_GroundMass::SetupUnitSystem() {
    if (GroundModelPropertiesValues()) GroundModelPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    const TQClass_OstrelO_GroundUnits* Units = OstrelO_GroundUnits();
    for (int i = 0; Units && i < Units->Count(); ++i) {
        TQClass_OstrelO_GroundUnit* Unit = Units->Unit(i);
        if (!Unit) continue;
        if (Unit->InputPropertiesValues()) Unit->InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
        if (Unit->BottomVariant()) Unit->BottomVariant()->SetupUnitSystem(UnitSystemGUID());
    }
}

void TQClass_OstrelO_GroundMass::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    if (OstrelO_GroundUnits()) OstrelO_GroundUnits()->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
    if (GroundModelPropertiesValues()) GroundModelPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
}

int TQClass_OstrelO_GroundMass::VariationCount() const {
    const int Values = GroundModelPropertiesValues() ? GroundModelPropertiesValues()->VariationCount() : 1;
    return Values * (OstrelO_GroundUnits() ? OstrelO_GroundUnits()->VariationCount() : 1);
}

void TQClass_OstrelO_GroundMass::OstrelXML(TXmlNode* ParentNode, bool UseGroundMassInAnalysisName,
                                           bool WriteAnalysisResult) const {
    if (!ParentNode) return;
    TXmlNode* Node = AddOstrelObjectElement(ParentNode, QStringLiteral("GroundmassModel"), WriteAnalysisResult,
                                            UseGroundMassInAnalysisName,
                                            {VariationName(), TreeName(), FullName(), Name(), GUID()});
    if (GroundModelPropertiesValues()) GroundModelPropertiesValues()->OstrelXML(Node);
    const TQClass_OstrelO_GroundUnits* Units = OstrelO_GroundUnits();
    for (int i = 0; Units && i < Units->Count(); ++i)
        if (const TQClass_OstrelO_GroundUnit* Unit = Units->Unit(i)) Unit->OstrelXML(Node, WriteAnalysisResult);
}

void TQClass_OstrelO_GroundMass::RefreshFieldContentOnSVObject() {
    auto* Owner = GetParentClass<TQClass_QuarvoObject>();
    if (!Owner) return;
    Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), true);
    Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), true);
    Owner->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true);
    if (HasCoordinates) Owner->OSTREL_SetCoords(FQ1GROOPTTable.get());
}

void TQClass_OstrelO_GroundMass::QObjectClassData_AfterLoad() {
    if (auto* Owner = GetParentClass<TQClass_QuarvoObject>()) {
        Owner->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), true);
        Owner->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), true);
        TQClass_Table* Options = nullptr;
        Owner->GENDATA_FindRecord(QStringLiteral("Q1GROOPT"), Options);
        if (Options)
            FQ1GROOPTTable = Options->CreateRootClassCopy<TQClass_Table>();
        HasCoordinates = Options && Options->RecordCount() > 0 && Owner->GENDATA_HasField(QStringLiteral("LATITUDE"));
    }
    PrepareProperties();
}

void TQClass_OstrelO_GroundMass::QObjectClassData_AfterCreate(bool CreateCopy) {
    SetPVString(2, NewGUIDText());
    if (auto* Owner = GetParentClass<TQClass_QuarvoObject>()) {
        Owner->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), true);
        Owner->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
    if (CreateCopy) return;
    if (const TQClass_Ostrel_Config* Config = OstrelConfigOf(this); Config && !Config->DefaultUnitSystemGUID.isEmpty())
        SetUnitSystemGUID(Config->DefaultUnitSystemGUID);
    PrepareProperties();
}

void TQClass_OstrelO_GroundMass::QObjectClassData_SetVersion() {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    SetPVString(11, Config ? Config->ConfigFileVersion() : QString());
}

} // namespace quarvo
