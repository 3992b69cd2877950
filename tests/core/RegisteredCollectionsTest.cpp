// Every collection class of the program's class registry keeps its items through the binary class stream: two items
// stored, two loaded back. A collection whose declaration does not take its stored items over loads empty, however
// many items its stream holds. Two collections load otherwise by their definition, each named with its reason.
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "editors/measurement/TQClass_Invid.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The first registered class (by number) that can be made and is AClass or derives from it; none when there is none.
TQ_QuarvoClass ConcreteClass(TQ_QuarvoClass AClass) {
    if (AClass->NewBare) return AClass;
    std::map<quint16, TQ_QuarvoClass> byNumber;
    const TQ_ClassRegistry& registry = QuarvoClassRegistry();
    for (auto it = registry.RegistryByGUID.cbegin(); it != registry.RegistryByGUID.cend(); ++it)
        byNumber[it.key()] = it.value()->QuarvoClass;
    for (const auto& [number, cls] : byNumber)
        if (cls->NewBare && cls->InheritsFrom(AClass)) return cls;
    return nullptr;
}

// The items of the collection: child objects of the item class, or property items of the property class.
int CollectionItems(const TQ_Quarvo& ACollection, const TCollectionOptions& AOptions) {
    int count = 0;
    for (int i = 0; i < ACollection.Count(); ++i) {
        const TQ_Object* item = ACollection.At(i);
        if (!item) continue;
        if (AOptions.CollectionClass ? item->InheritsFrom(AOptions.CollectionClass) && item->Ident() == 0
                                     : item->ClassType() == AOptions.PropertyClass)
            ++count;
    }
    return count;
}

// The translation-type table appends its built-in rows after every declaration, also after loading (it is never
// stored); the script container's item class is the class of its fixed script list (child 3), which a collection
// of that class would take a second time: it keeps no items of its own.
const QStringList AppendsItsDefaultsWhenLoaded = {QStringLiteral("TQClass_TranslationTypes")};
const QStringList KeepsNoItemsOfItsOwn = {QStringLiteral("TQClass_SurferScriptContainer")};

} // namespace

class RegisteredCollectionsTest : public QuarvoTest {};

TEST_F(RegisteredCollectionsTest, EveryRegisteredCollectionLoadsTheItemsItStored) {
    QStringList problems;
    int checked = 0;
    const TQ_ClassRegistry& registry = QuarvoClassRegistry();
    for (auto it = registry.RegistryByGUID.cbegin(); it != registry.RegistryByGUID.cend(); ++it) {
        const TQ_QuarvoClass cls = it.value()->QuarvoClass;
        if (!cls->NewBare || it.value()->QuarvoClassName != cls->Name) continue;
        const QString what = QStringLiteral("%1 (%2)").arg(cls->Name).arg(it.key());
        try {
            std::unique_ptr<TQ_Quarvo> source = CreateRoot(cls);
            TCollectionOptions options;
            source->GetCollectionClassInfo(options);
            if ((!options.CollectionClass && !options.PropertyClass) || KeepsNoItemsOfItsOwn.contains(cls->Name))
                continue;
            const TQ_QuarvoClass itemClass = options.CollectionClass ? ConcreteClass(options.CollectionClass) : nullptr;
            if (options.CollectionClass && !itemClass) continue;
            const int before = CollectionItems(*source, options);
            for (int n = 0; n < 2; ++n) {
                const bool added = itemClass ? source->AddClassToCollection(itemClass) != nullptr
                                             : source->AddPropertyCollectionItem(options.PropertyClass, -1) != nullptr;
                if (!added) problems << what + QStringLiteral(": no item of its class can be added");
            }
            const int stored = CollectionItems(*source, options);
            if (stored != before + 2) continue;
            TQuarvoStream stream;
            source->SaveQuarvoClassToStream(stream);
            stream.SetPosition(0);
            std::unique_ptr<TQ_Quarvo> loaded = CreateRoot(cls);
            loaded->LoadQuarvoClassFromStream(stream);
            ++checked;
            const int back = CollectionItems(*loaded, options);
            const int expected = AppendsItsDefaultsWhenLoaded.contains(cls->Name) ? stored + before : stored;
            if (back != expected)
                problems << QStringLiteral("%1: %2 items stored, %3 loaded").arg(what).arg(stored).arg(back);
        } catch (const std::exception& E) {
            problems << what + QStringLiteral(": ") + QString::fromUtf8(E.what());
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " collections:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RegisteredCollectionsTest, StoredTransformationsLoadWithTheirUnitsAndFactors) {
    auto source = CreateRoot<TQClass_MesTransformations>();
    auto* feet = source->AddClassToCollection<TQClass_MesTransformation>();
    feet->SetMesUnit(QStringLiteral("ft"));
    feet->SetFactor(3.28084);
    auto* litres = source->AddClassToCollection<TQClass_MesTransformation>();
    litres->SetMesUnit(QStringLiteral("l"));
    litres->SetFactor(1000);
    const std::unique_ptr<TQClass_MesTransformations> loaded = Reloaded(*source);
    ASSERT_EQ(loaded->Count(), 2);
    ASSERT_NE(loaded->Transformation(0), nullptr);
    ASSERT_NE(loaded->Transformation(1), nullptr);
    EXPECT_EQ(loaded->Transformation(0)->MesUnit(), QStringLiteral("ft"));
    EXPECT_EQ(loaded->Transformation(0)->Factor(), 3.28084);
    EXPECT_EQ(loaded->Transformation(1)->MesUnit(), QStringLiteral("l"));
    EXPECT_EQ(loaded->Transformation(1)->Factor(), 1000);
    EXPECT_EQ(loaded->Transformation(1)->ParentQuarvo, loaded.get());
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*source));
}
