// A small object with a rich text and a parameter tree for the tests of the rich-text frame and the macro editor.
#pragma once

#include "core/TQClass_QuarvoTree.h"
#include "platform/StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_TreeNodeDatas.h"

namespace quarvo::test {

// Item 1: the rich text. Its parameter tree for property 7 is two groups, "Soil" with the leaves "Sand"/SAND
// (image 110) and "Clay"/CLAY, and "Water" with "Level"/"-> LEVEL" and "Nitrate"/NO3 (CAS 14797-55-8); CAS
// numbers when WithCAS is set.
class RichTextThing : public TQ_Quarvo {
    QUARVO_CLASS(RichTextThing, TQ_Quarvo)
public:
    bool WithCAS = false;
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
    }
    QString GetRTFText() const override { return GetPVString(1); }
    void SetRTFText(const QString& Value) override { SetPVString(1, Value); }
    bool ParameterTreeWithCAS() const override { return WithCAS; }
    bool BuildParameterTree(TQ_Quarvo*, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override {
        if (PropID != 7) return false;
        InfoHint = QStringLiteral("fields of the thing");
        const auto add = [&](TQClass_QuarvoTreeNode* Parent, const char* Name, const char* Desc, const char* CAS,
                             int Image) {
            auto data = CreateRoot<TQClass_TreeNodeData>();
            data->SetName(QLatin1String(Name));
            data->SetDescriptor(QLatin1String(Desc));
            data->SetSymbolCAS(QLatin1String(CAS));
            data->SetImageIndex(Image);
            data->AddToTree(Tree, Parent);
        };
        TQClass_QuarvoTreeNode* soil = Tree->AddNameNode(nullptr, QStringLiteral("Soil"), 1, nullptr);
        add(soil, "Sand", "SAND", "", 110);
        add(soil, "Clay", "CLAY", "", 5);
        TQClass_QuarvoTreeNode* water = Tree->AddNameNode(nullptr, QStringLiteral("Water"), 1, nullptr);
        add(water, "Level", "-> LEVEL", "", 5);
        add(water, "Nitrate", "NO3", "14797-55-8", 5);
        return true;
    }
};

inline QUARVO_CLASS_IMPL(RichTextThing)

inline void RegisterRichTextTestClasses() {
    static const bool Done = [] {
        RegisterQuarvoClass(RichTextThing::Class(), 60731);
        return true;
    }();
    (void)Done;
}

} // namespace quarvo::test
