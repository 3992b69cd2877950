// The nodes of the system tree: the system library (system databases, object types, data types, dictionaries, fill
// patterns, symbols, system queries, layer queries, publications, configurations) with the commands that edit it.
//
// Container nodes fill themselves on their first expansion from the system library's global lists; a list the
// loader has not created gives its container no children, and missing folders and files give no nodes. The other
// nodes stand for one entry of such a list and refer to it by descriptor, file name or object reference (not
// owned, except the dictionary node's copy of its registration item). Most leaves start a command when
// double-clicked (DefaultMethod). Each node's command list depends on the configuration's SystemEdit switch
// ("system editing"); without a configuration system editing counts as off.
#pragma once

#include "definitions/TQClass_DictionaryRegistration.h"
#include "shell/TQOM_Elementar.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Database;

// The publication list belongs to a subsystem above the shell, which registers it here (QuarvoSystemPublications).
class ISystemTreePublications {
public:
    virtual ~ISystemTreePublications() = default;
    virtual int Count() const = 0;
    // The publication at that index; null outside the list.
    virtual TQ_Quarvo* Publication(int AIndex) const = 0;
    // The file the publication is stored in.
    virtual QString PublicationFileName(const TQ_Quarvo& APublication) const = 0;
    // The list emptied and read again from the configuration.
    virtual void ReadFromConfig() = 0;
};

// The program's publication list; null while no publication subsystem registered one (the publications node then
// has no children).
inline ISystemTreePublications* QuarvoSystemPublications = nullptr;

// The root of the system tree: caption text 2425 "System configuration", image 95.
class TQOMSY_System : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_System, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 95; }
    // The containers in their fixed order; the layer-query node only when the system's object types include
    // layer-query object types.
    void TreeViewUI_AddChildsOnExpand() override;
    // Change password (with SystemPasswordOK), Preferences, then Remove edit security without system editing or
    // the system commands with it, last View Ostrel configuration when Configure Ostrel was not offered and the
    // Ostrel configuration file exists.
    void GetMethodList() override;
    // The root itself when it is of that class, else its first direct child of that class; null when none.
    TQOM_Elementar* GetSystemClass(TQ_QuarvoClass ANodeClass);
};

// The system databases: one child per name of the configuration's system-database list that the application's
// database list holds, in list order.
class TQOMSY_DatabaseConfigs : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_DatabaseConfigs, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 564; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TQOMSY_DatabaseConfig : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_DatabaseConfig, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The database's name; empty without a database.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 563; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    TQClass_Database* FDatabaseRef = nullptr;
};

// The object types of the system library, sorted by display name.
class TQOMSY_ObjectTypes : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_ObjectTypes, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 170; }
    void TreeViewUI_AddChildsOnExpand() override;
};

class TQOMSY_ObjectType : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_ObjectType, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The object type's display name, or the descriptor when the system has no such object type.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 171; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    QString ObjectTypeDesc;
};

// The measurement data types of the system library (its root data types), sorted by display name.
class TQOMSY_DataTypes : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_DataTypes, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 122; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TQOMSY_DataType : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_DataType, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The data type's display name, or the descriptor when the system has no such data type.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 111; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    QString DataTypeDesc;
};

// The registered dictionaries, sorted by display name (repetitions kept). A name whose descriptor has no
// registration item stops the filling with "Internal Error: 515A/091109".
class TQOMSY_Dictionaries : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Dictionaries, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 168; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TQOMSY_Dictionary : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Dictionary, TQOM_Elementar)
public:
    ~TQOMSY_Dictionary() override;
    void InitRuntime() override;
    // The registration item's display name; empty without one.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 169; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    // The edit command (CWT_ExtDicProp for a database dictionary, else CWT_EditDic) also becomes DefaultMethod.
    void GetMethodList() override;

    // The node's own copy of the dictionary's registration item.
    std::unique_ptr<TQClass_DictionaryRegistrationItem> RegistrationItem;
};

// The sign libraries: the "*.SGA" files of the configuration's source folder whose name has 1 to 8 characters.
class TQOMSY_Signs : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Signs, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 30; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TQOMSY_Sign : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Sign, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override { return SgnDesc; }
    int GetImageIndex() const override { return 172; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    QString SgnDesc;
    QString PhysFileName;
};

// The symbol libraries: the "*.SYA" files of the configuration's source folder with a non-empty name.
class TQOMSY_Symbols : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Symbols, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 32; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};

class TQOMSY_Symbol : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Symbol, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override { return SymDesc; }
    int GetImageIndex() const override { return 173; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    QString SymDesc;
    QString PhysFileName;
};

// The system queries: a folder node for every folder below the query-definition folder, then, after the program's
// system-query list was loaded again, a node for every executable or template system query below the node of its
// file's folder. Queries of other kinds, and queries whose folder has no node, get none.
class TQOMSY_SystemQueries : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_SystemQueries, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 192; }
    // The configuration's query-definition folder, with a trailing delimiter; empty without a configuration.
    QString GetFolderName() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // The first direct child system-query node of that file (without regard to case); queries inside folder nodes
    // are not found. Null when there is none.
    TQOM_Elementar* FindQueryByFileName(const QString& AFileName) const;
};

// A folder of the query-definition folder: caption its last folder name, image 129; its children are added by the
// system-queries node.
class TQOMSY_Folder : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Folder, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 129; }
    QString GetFolderName() const override { return FolderName; }
    // Its children come with its parent's filling: an empty folder has nothing to expand.
    bool GetTreeViewUI_NodeHasChildren() const override { return Count() > 0; }

    // The folder's full path with a trailing delimiter.
    QString FolderName;
};

class TQOMSY_SystemQuery : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_SystemQuery, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The file name without folder and extension.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 90; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    QString FileName;
};

// The layer-query files of the program's layer-query registry, in its order; a refresh searches the files again.
class TQOMSY_LayerQueries : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_LayerQueries, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 22; }
    void TreeViewUI_AddChildsOnExpand() override;
    void BeforeRefresh() override;
    void GetMethodList() override;
    // The first child of that file (without regard to case); null when there is none.
    TQOM_Elementar* GetSVQueryByFileName(const QString& AFileName) const;
};

class TQOMSY_LayerQuery : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_LayerQuery, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The file name without folder and extension.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 22; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
    // True with system editing; otherwise true when the file does not lie in the layer queries' system folder (the
    // query-definition folder, compared without regard to case).
    bool AllowEdit() const;

    QString PhysFileName;
};

// The publications of the registered publication list, in its order; a refresh reads the list again.
class TQOMSY_Publications : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Publications, TQOM_Elementar)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 492; }
    void TreeViewUI_AddChildsOnExpand() override;
    void BeforeRefresh() override;
    void GetMethodList() override;
    // A new child for the publication with its tree node.
    TQOM_Elementar* AddPublication(TQ_Quarvo* APublication);
};

class TQOMSY_Publication : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_Publication, TQOM_Elementar)
public:
    void InitRuntime() override;
    // The publication's file name without folder and extension; empty without a publication list.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 492; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;

    TQ_Quarvo* PPublication = nullptr;
};

// The single configuration nodes: caption and command each.
class TQOMSY_XMLConfiguration : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_XMLConfiguration, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 263; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
};

class TQOMSY_GrainConfiguration : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_GrainConfiguration, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 323; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
};

class TQOMSY_PaperSizes : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_PaperSizes, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 443; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
};

class TQOMSY_PluginConfig : public TQOM_Elementar {
    QUARVO_CLASS(TQOMSY_PluginConfig, TQOM_Elementar)
public:
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 341; }
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void GetMethodList() override;
};

// A combined root: its own database-tree root when the system library was loaded, then its own system-tree root.
class TQOM_Quarvo : public TQOM_Elementar {
    QUARVO_CLASS(TQOM_Quarvo, TQOM_Elementar)
public:
    QString GetUserClassName() const override { return QStringLiteral("Quarvo"); }
    int GetImageIndex() const override { return 95; }
    void TreeViewUI_AddChildsOnExpand() override;
};

} // namespace quarvo
