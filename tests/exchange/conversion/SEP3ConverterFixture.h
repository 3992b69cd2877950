// A SEP3 tree converter over the conversion test dictionaries, loaded from their files through the program's
// registration, with a code transformer of rules that each test fills.
#pragma once

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter.h"
#include "support/SystemLibraryFixture.h"

namespace quarvo::test {

inline QStringList Lines(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

// The tree as bracket text: R root, E enumeration, T transition, A attribute node, children in "[" "]".
inline QString BracketText(const TQClass_QuarvoTreeNode* ANode) {
    QString Text = ANode->Text();
    Text.replace(sep3::RootChar, QLatin1Char('R')).replace(sep3::EnumChar, QLatin1Char('E'));
    Text.replace(sep3::AttribChar, QLatin1Char('A'));
    if (Text == QLatin1String("-")) Text = QStringLiteral("T");
    if (ANode->HasChildren()) {
        QStringList Parts;
        for (const TQClass_QuarvoTreeNode* Child = ANode->GetFirstChild(); Child; Child = Child->GetNextSibling())
            Parts << BracketText(Child);
        Text += QLatin1Char('[') + Parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return Text;
}

class SEP3ConverterTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder, Dictionaries());
        ASSERT_NE(sep3::LoadedDictionary(QStringLiteral("S3SART")), nullptr);
        Tree = CreateRuntime<TQuarvoTreeSEP3>();
        Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
        Options = CreateRoot<TQClass_ObjectConvertOptions>();
        Converter =
            std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options.get(), Transformer.get(), false);
    }

    // The dictionaries the converter works with.
    virtual std::vector<std::unique_ptr<TQClass_Dictionary>> Dictionaries() const {
        return MakeSEP3ConversionDictionaries();
    }

    // A transform dictionary of the transformer with its rules (source, target, alternative).
    void AddRules(const char* AIn, const char* AOut, const char* ATable,
                  std::initializer_list<std::tuple<const char*, const char*, const char*>> ARules) {
        auto* Dict =
            Transformer->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
        Dict->SetInputFieldName(QLatin1String(AIn));
        Dict->SetOutputFieldName(QLatin1String(AOut));
        Dict->SetDictionaryName(QLatin1String(ATable));
        for (const auto& [Source, Target, Alternative] : ARules) {
            auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
            Rule->SetInputCode(QString::fromUtf8(Source));
            Rule->SetOutputCode(QString::fromUtf8(Target));
            Rule->SetAlternativTranslation(QString::fromUtf8(Alternative));
        }
    }

    // The tree of the text in the field's dictionary (depths 0 to 10 m), the converter set to that field.
    void Build(const char* AField, const QString& AText) {
        Tree->CreateTreeSEP3(QLatin1String(AField), AText, 0, 10, false);
        Converter->SetDictionary(sep3::LoadedDictionary(QLatin1String(AField)));
    }
    void Build(const char* AField, const char* AText) { Build(AField, QString::fromUtf8(AText)); }

    // The first node of that text in tree order.
    TQClass_QuarvoTreeNode* Find(const QString& AText) const {
        for (TQClass_QuarvoTreeNode* Node = Tree->Items()->GetFirstNode(); Node; Node = Node->GetNext())
            if (Node->Text() == AText) return Node;
        return nullptr;
    }
    TQClass_QuarvoTreeNode* Find(const char* AText) const { return Find(QString::fromUtf8(AText)); }

    QString Text() const { return Converter->CurrentTreeText(); }
    QString Shape() const { return Tree->RootNode() ? BracketText(Tree->RootNode()) : QString(); }
    QStringList Actions() const { return Lines(Converter->ActList()); }

    std::unique_ptr<TQuarvoTreeSEP3> Tree;
    std::unique_ptr<TQClass_SvzCodeTransformer> Transformer;
    std::unique_ptr<TQClass_ObjectConvertOptions> Options;
    TLayerStatistic Statistic;
    std::unique_ptr<TSEP3TreeConverter> Converter;
};

} // namespace quarvo::test
