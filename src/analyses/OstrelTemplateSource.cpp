/*
 * Builds the tree of foundations from which a template can be picked, and stores the picked one in
 * the configuration. FoundationClasses returns an owned copy of the configured classes, extended
 * with foundations read from the database. Children and IsFoundation let a caller walk that copy
 * level by level, and SetFoundationTemplate keeps a copy of the chosen node, so the tree can be
 * released afterwards. The one source object has no data of its own and is reached through the
 * pointer that BindOstrelTemplateSource sets.
 */
#include "analyses/OstrelTemplateSource.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "database/object/TQClass_Database.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "objects/persistence/TQClass_DBData_Object.h"

namespace quarvo {

namespace {

class TOstrelTemplateSource : public IOstrelTemplateSource {
public:
    std::unique_ptr<TQ_Quarvo> FoundationClasses(TQ_Quarvo* ADatabase, const QString& AProjectID) override {
        const TQClass_Ostrel_Config* Config = OstrelConfigOf(nullptr);
        if (!Config || !Config->Ostrel_FoundationClasses()) return nullptr;
        // The project's foundations are added to a copy, so the configuration itself does not
        // collect them and a second call starts from the configured list again.
        std::unique_ptr<TQ_Quarvo> Copy = Config->Ostrel_FoundationClasses()->CreateRootClassCopy();
        auto* Classes = static_cast<TQClass_Ostrel_FoundationClasses*>(Copy.get());
        // With a null pointer or an object of another class the cast fails, and the copy holds
        // just the configured foundations.
        if (auto* Database = dynamic_cast<TQClass_Database*>(ADatabase)) {
            std::vector<std::unique_ptr<TQ_Quarvo>> Objects;
            auto Reader = CreateRoot<TQClass_DBData_Object>();
            Reader->OSTREL_ReadObjects(*Database, AProjectID, OstrelActionObjectType, Objects, 0, QString(), false);
            for (const std::unique_ptr<TQ_Quarvo>& Object : Objects) {
                const auto* Foundation = dynamic_cast<const TQClass_OstrelO_Foundation*>(Object.get());
                TQClass_Ostrel_FoundationType* Type =
                    Foundation ? Classes->FoundFoundationType(Foundation->FoundationTypeGUID()) : nullptr;
                // A foundation whose type GUID is not found among the classes has no place in the
                // tree and is left out.
                if (!Type || !Type->PreDefinedFoundations()) continue;
                auto* Template = Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
                Template->AssignClass(Foundation);
                Template->IsProjectTemplate = true;
            }
        }
        return Copy;
    }

    std::vector<TQ_Quarvo*> Children(const TQ_Quarvo* ANode) const override {
        std::vector<TQ_Quarvo*> Result;
        const TQ_Quarvo* Items = nullptr;
        if (auto* Classes = dynamic_cast<const TQClass_Ostrel_FoundationClasses*>(ANode)) {
            // The activity check applies to this level; the types and foundations further down are
            // listed without one.
            for (int i = 0; i < Classes->Count(); ++i)
                if (auto* Class = dynamic_cast<TQClass_Ostrel_FoundationClass*>(Classes->At(i)); Class && Class->IsActive())
                    Result.push_back(Class);
            return Result;
        }
        if (auto* Class = dynamic_cast<const TQClass_Ostrel_FoundationClass*>(ANode)) Items = Class->FoundationTypes();
        if (auto* Type = dynamic_cast<const TQClass_Ostrel_FoundationType*>(ANode)) Items = Type->PreDefinedFoundations();
        // Items stays null for a foundation or an unknown node, so the result is empty and the
        // descent ends there.
        for (int i = 0; Items && i < Items->Count(); ++i)
            if (auto* Item = dynamic_cast<TQ_Quarvo*>(Items->At(i))) Result.push_back(Item);
        return Result;
    }

    bool IsFoundation(const TQ_Quarvo* ANode) const override {
        return dynamic_cast<const TQClass_OstrelO_Foundation*>(ANode) != nullptr;
    }

    void SetFoundationTemplate(const TQ_Quarvo& AFoundation) override {
        if (TQClass_Ostrel_Config* Config = OstrelConfigOf(nullptr))
            Config->FoundationTemplate = AFoundation.CreateRootClassCopy();
    }
};

} // namespace

void BindOstrelTemplateSource() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // stored pointer stays valid after the return.
    static TOstrelTemplateSource Source;
    OstrelTemplateSource = &Source;
}

} // namespace quarvo
