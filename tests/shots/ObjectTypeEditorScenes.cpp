// The scenes of the object-type editing frames: in the properties dialog over the object-type definitions of the
// session's system library, the editor of the first object type, its variables, one of its input categories, a core
// table structure and its core-table list; and the variables of one side of an object-type comparison.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_TableStructure.h"

#include <functional>

namespace quarvo::shots {

namespace {

// The definitions of the session's system library, loaded apart from the program's own.
std::unique_ptr<TQClass_ObjectTypeDefinitionsHolder> LoadDefinitions(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    Holder->LoadStructures(QuarvoConfig->GetConfigSystem()->SyslibFolder);
    if (!Holder->ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0))
        throw EQuarvoError::CreateStr(QStringLiteral("the system library has no object types"));
    return Holder;
}

TQClass_ObjectType& FirstObjectType(const TQClass_ObjectTypeDefinitionsHolder& AHolder) {
    return *AHolder.ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0);
}

// The properties dialog over the root with the node of the object selected.
QImage SelectedNodePicture(TQ_Quarvo* ARoot, TQ_Quarvo* AObject) {
    return FrameDialogPicture(ARoot, AObject, QSize(1100, 700), 300);
}

QImage DefinitionsScene(TShotSession& Session,
                        const std::function<TQ_Quarvo*(TQClass_ObjectTypeDefinitionsHolder&)>& APick) {
    auto Holder = LoadDefinitions(Session);
    TQ_Quarvo* Picked = APick(*Holder);
    if (!Picked) throw EQuarvoError::CreateStr(QStringLiteral("nothing to show in the definitions"));
    return SelectedNodePicture(Holder.get(), Picked);
}

} // namespace

QImage ObjectTypeFrameScene(TShotSession& Session) {
    return DefinitionsScene(Session, [](TQClass_ObjectTypeDefinitionsHolder& H) { return &FirstObjectType(H); });
}

QImage ObjectTypeVariablesScene(TShotSession& Session) {
    return DefinitionsScene(Session,
                            [](TQClass_ObjectTypeDefinitionsHolder& H) { return FirstObjectType(H).ObjectTypeVars(); });
}

QImage InputCategoryFrameScene(TShotSession& Session) {
    return DefinitionsScene(Session, [](TQClass_ObjectTypeDefinitionsHolder& H) -> TQ_Quarvo* {
        TQClass_ObjectTypeInputCategories* Categories = FirstObjectType(H).InputCategories();
        if (Categories->Count() == 0) {
            auto* Category = Categories->AddClassToCollection<TQClass_ObjectTypeInputCategory>();
            Category->SetCategoryCode(QStringLiteral("FIELD"));
            Category->SetCategoryName(QStringLiteral("Field survey"));
        }
        return Categories->Category(0);
    });
}

QImage TableDescriptionFrameScene(TShotSession& Session) {
    return DefinitionsScene(Session, [](TQClass_ObjectTypeDefinitionsHolder& H) -> TQ_Quarvo* {
        const TQClass_ObjectType& Type = FirstObjectType(H);
        return H.ObjectTypeDefinitions()->FindDefinitionsCoreStructure(Type.CoreTableNames()->GetString(0));
    });
}

QImage TableStructuresRefScene(TShotSession& Session) {
    return DefinitionsScene(Session,
                            [](TQClass_ObjectTypeDefinitionsHolder& H) { return FirstObjectType(H).CoreTableNames(); });
}

QImage ObjectTypeVariablesCompareScene(TShotSession& Session) {
    auto Holder = LoadDefinitions(Session);
    const TQClass_ObjectType& Type = FirstObjectType(*Holder);
    auto Compared = CreateRoot<TQClass_Compare_ObjectType>();
    Compared->SetDescriptor(Type.Descriptor());
    auto* Vars = Compared->GetObjectAs<TQClass_ObjectTypeVars>(4);
    if (!Vars) throw EQuarvoError::CreateStr(QStringLiteral("the comparison has no variables"));
    Vars->AssignClass(Type.ObjectTypeVars());
    return SelectedNodePicture(Compared.get(), Vars);
}

} // namespace quarvo::shots
