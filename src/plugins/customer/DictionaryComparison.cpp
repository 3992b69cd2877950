#include "plugins/customer/DictionaryComparison.h"

#include "base/EQuarvoError.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Table.h"

#include <QFileInfo>

namespace quarvo {

namespace {

QString DictionaryFile(const QString& ADescriptor) {
    const QString File = TQClass_DictionaryRegistration::DictionaryFileName(SystemLibraryFolder(), ADescriptor);
    if (File.isEmpty()) throw EQuarvoError::CreateStr(QStringLiteral("IERR:DICFILENAME ") + ADescriptor);
    return File;
}

const TQClass_DictionaryRegistrationItem* ItemOf(const QString& ADescriptor) {
    return QuarvoDictionaryRegistration ? QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(ADescriptor)
                                        : nullptr;
}

// The first SEP3 type of the view "Typen".
constexpr quint32 FirstViewTypeID = 1000;

// The fixed type parameters that follow those of the view "Typen".
struct TFixedTypeParam {
    quint32 TypeID;
    const char* TypeName;
    quint32 TypeOption;
    quint32 TypesList;       // 0: none
    quint32 TransitionsList; // 0: none
};
constexpr TFixedTypeParam FixedTypeParams[] = {
    {29, "hauptbestandteil", 2, 0, 0},
    {52, "nebenbestandteil", 7, 0, 0},
    {24, "grad", 4, 82, 82},
    {72, "tiefe", 4, 82, 82},
    {82, "zahl", 4, 82, 82},
    {63, "prozentzahl", 5, 63, 63},
    {6, "color", 6, 6, 12},
    {86, "sart", 1, 0, 0},
    {89, "ergaenz", 1, 0, 0},
};

// The parameters of dictionaries with external and internal codes, each with its default content.
constexpr const char* NumberWordParams[][2] = {
    {"$TRCODE1F", "vereinzelte"}, {"$TRCODE2F", "mehrere"},    {"$TRCODE3F", "etliche"},
    {"$TRCODE4F", "viele"},       {"$TRCODE5F", "sehr viele"},
};

// Empties the list and fills it with the ids of the type names of the comma-separated text; a name without a type
// raises the message naming the code and the kind.
void ReplaceTypeList(const TQClass_Dictionary& ADictionary, TQClass_IDList& AList, const QString& AText,
                     const QString& ACode, const QString& AKind) {
    AList.FreeAll();
    for (const QString& Part : AText.split(QLatin1Char(','))) {
        const QString Entry = Part.trimmed();
        if (Entry.isEmpty()) continue;
        const TQClass_DictionaryTypeParam* Type = ADictionary.TypeParams()->FindParamByTypeName(Entry);
        if (!Type)
            throw EQuarvoError::CreateStr(QStringLiteral("Kürzel ") + ACode + QStringLiteral(" -> ") + AKind +
                                          QStringLiteral("der Eintrag \"") + Entry +
                                          QStringLiteral("\" ist ungültig!"));
        AList.AddID(Type->TypeID());
    }
}

} // namespace

std::unique_ptr<TQClass_Dictionary> LoadComparedDictionary(const QString& ADescriptor) {
    auto Dictionary = CreateRuntime<TQClass_Dictionary>();
    try {
        const QString Path = ResolveFileCase(DictionaryFile(ADescriptor));
        const TQClass_DictionaryRegistrationItem* Item = ItemOf(ADescriptor);
        if (Item && Item->ClassXMLFormat())
            Dictionary->LoadFromClassXMLFile(Path);
        else
            Dictionary->LoadQuarvoClassFromFile(Path, true);
        if (Item) Dictionary->Description()->SetDelimiters(Item->Delimiters());
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1745, {ADescriptor}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    return Dictionary;
}

void SaveComparedDictionary(TQClass_Dictionary& ADictionary) {
    const QString Descriptor = ADictionary.Description()->Descriptor();
    try {
        const QString File = DictionaryFile(Descriptor);
        const QString Path = QFileInfo::exists(ResolveFileCase(File)) ? ResolveFileCase(File) : File;
        ADictionary.LocalizeToStream();
        const TQClass_DictionaryRegistrationItem* Item = ItemOf(Descriptor);
        if ((Item && Item->ClassXMLFormat()) || ADictionary.Description()->ClassXMLFormat())
            ADictionary.SaveToClassXMLFile(Path);
        else
            ADictionary.SaveQuarvoClassToFile(Path);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1868, {ADictionary.Description()->DisplayName()}, TQuarvoErrorCategorie::EC_Unknown,
                              -1);
    }
    if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
}

QString TableField(const TQClass_Table& ATable, int ARecord, int AField) {
    return AField >= 0 && AField < ATable.GetFieldDefsCount_Intf() ? ATable.GetRecordFieldData(ARecord, AField)
                                                                   : QString();
}

bool IsPositiveNumberCode(const QString& ACode) {
    QString Text = ACode.trimmed();
    Text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double Value = Text.toDouble(&Ok);
    return Ok && Value > 0;
}

void SEP3_BuildTypeParams(const TQClass_Table& ATypes, TQClass_Dictionary& ADictionary) {
    TQClass_DictionaryTypeParams& Types = *ADictionary.TypeParams();
    Types.FreeAll();
    for (int r = 0; r < ATypes.RecordCount(); ++r) {
        auto* Type = Types.AddClassToCollection<TQClass_DictionaryTypeParam>();
        Type->SetTypeID(FirstViewTypeID + quint32(r));
        Type->SetTypeName(TrimRight(TableField(ATypes, r, 1)));
        Type->SetTypeOption(0);
    }
    for (const TFixedTypeParam& Fixed : FixedTypeParams) {
        auto* Type = Types.AddClassToCollection<TQClass_DictionaryTypeParam>();
        Type->SetTypeID(Fixed.TypeID);
        Type->SetTypeName(QLatin1String(Fixed.TypeName));
        Type->SetTypeOption(Fixed.TypeOption);
        if (Fixed.TypesList) Type->TypeTypes()->Types()->AddID(Fixed.TypesList);
        if (Fixed.TransitionsList) Type->TypeTypes()->Transitions()->AddID(Fixed.TransitionsList);
    }
}

void SEP3_ApplyCodeTypes(const TQClass_Table& AView, TQClass_Dictionary& ADictionary) {
    for (int r = 0; r < AView.RecordCount(); ++r) {
        const QString Code = TrimRight(TableField(AView, r, SEP3ColCode));
        if (Code.isEmpty() || IsPositiveNumberCode(Code) || Code.contains(QLatin1Char('.'))) continue;
        TQClass_DictionaryCode* Entry = ADictionary.Codes()->FindCode(Code, false);
        if (!Entry) continue;
        QString TypesText = TableField(AView, r, SEP3ColTypes);
        const QString MoreTypes = TableField(AView, r, SEP3ColMoreTypes);
        if (!MoreTypes.isEmpty()) TypesText += QLatin1Char(',') + MoreTypes;
        const QString Attributes = TableField(AView, r, SEP3ColAttributes);
        TQClass_DictionaryCodeTypes& Lists = *Entry->CodeTypes();
        ReplaceTypeList(ADictionary, *Lists.Types(), TypesText, Code, QStringLiteral("Typen: "));
        ReplaceTypeList(ADictionary, *Lists.Transitions(), TableField(AView, r, SEP3ColTransitions), Code,
                        QStringLiteral("Übergänge: "));
        ReplaceTypeList(ADictionary, *Lists.Attributes(), Attributes, Code, QStringLiteral("Attribute: "));
        if (Attributes.contains(QLatin1String("Quant_M")))
            Entry->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Menge1);
        else if (Attributes.contains(QLatin1String("Quant_S")))
            Entry->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Anteil1);
        else if (Attributes.contains(QLatin1String("Quant_Q")))
            Entry->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Qualitaet);
        else if (Attributes.contains(QLatin1String("Quant_A")))
            Entry->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Menge3);
    }
}

void SEP3_BuildDictionaryTree(const TQClass_Table& AView, TQClass_Dictionary& ADictionary) {
    ADictionary.TREE_Reset();
    TQClass_DictionaryTreeNode* Root = ADictionary.DictionaryTree()->RootNode();
    Root->SetNodeType(TDictTreeNodeType::dicttn_class);
    Root->SetNodeName(ADictionary.Description()->DisplayName());
    const int Categories = AView.FindFieldIndex(QStringLiteral("Bundesland"));
    for (int r = 0; r < AView.RecordCount(); ++r) {
        const QString Key = TrimRight(TableField(AView, r, SEP3ColGroupKey));
        if (Key.isEmpty()) continue;
        TQClass_DictionaryTreeNode* Parent = Root;
        const int Dot = Key.lastIndexOf(QLatin1Char('.'));
        if (Dot >= 0) {
            const QString ParentKey = Key.left(Dot);
            Parent = ADictionary.TREE_GetTreeNodeByNodeData(ParentKey);
            if (!Parent)
                throw EQuarvoError::CreateStr(QStringLiteral("ParentNode mit der ID: ") + ParentKey +
                                              QStringLiteral(" für ID: ") + Key + QStringLiteral(" nicht gefunden!"));
        }
        const QString Code = TrimRight(TableField(AView, r, SEP3ColCode));
        TQClass_DictionaryTreeNode* Node =
            ADictionary.SEARCH_CODEExists(Code)
                ? Parent->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, Code)
                : Parent->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, TableField(AView, r, SEP3ColLongText));
        QString NodeCategories = Categories < 0 ? QString() : AView.GetRecordFieldData(r, Categories);
        NodeCategories.remove(QLatin1Char(' '));
        Node->SetNodeCategories(NodeCategories);
        Node->SetNodeData(Key);
    }
    ADictionary.TREE_ClearNodeData();
}

void SEP3_AddNumberWordParams(TQClass_Dictionary& ADictionary) {
    for (const auto& Param : NumberWordParams) {
        if (ADictionary.Params()->FindParam(QLatin1String(Param[0]))) continue;
        auto* Added = ADictionary.Params()->AddClassToCollection<TQClass_DictionaryParam>();
        Added->SetParamName(QLatin1String(Param[0]));
        Added->SetDefaultContent(QString::fromUtf8(Param[1]));
    }
}

void AGENCY_BuildDictionaryTree(const TQClass_Table& ARows, TQClass_Dictionary& ADictionary) {
    ADictionary.TREE_Reset();
    TQClass_DictionaryTreeNode* Root = ADictionary.DictionaryTree()->RootNode();
    Root->SetNodeType(TDictTreeNodeType::dicttn_class);
    Root->SetNodeName(ADictionary.Description()->DisplayName());
    for (int r = 0; r < ARows.RecordCount(); ++r) {
        const QString Code = TrimRight(TableField(ARows, r, AgencyColBID));
        const QString Parent = TrimRight(TableField(ARows, r, AgencyColVATER));
        TQClass_DictionaryTreeNode* Node = Parent.isEmpty() ? Root : ADictionary.TREE_GetTreeNodeByCode(Parent);
        if (!Node)
            throw EQuarvoError::CreateStr(QStringLiteral("ParentNode mit der ID: ") + Parent +
                                          QStringLiteral(" für ID: ") + Code + QStringLiteral(" nicht gefunden!"));
        Node->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, Code);
    }
}

} // namespace quarvo
