// Publications: export jobs that an administrator configures once, each stored as one "*.QPC" file of the
// configuration folder, with its name, icon and hint, where and for which databases it is offered, its parameters
// and its ordered elements. At start-up every file is loaded into the one global list; a file that cannot be loaded
// stays in the list with its error text and is never offered.
//
// Failure behaviour: ReadFromConfig raises nothing (a file's error is kept in its LoadException; a folder that
// cannot be listed gives an empty list). An icon that is no readable PNG image shows the default method icon.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

class QImage;

namespace quarvo {

class TQClass_Database;
class TQClass_IDList;
class TQClass_LocalizeStrings;
class TQClass_PublicationElements;
class TQClass_SQLParamsDef;

// The web style of an SQL element (class 1705): 1 StyleDescription. Text 11131 "Web style", image 508. Loaded and
// stored with its element; nothing here reads it.
class TQClass_PublicationWebConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationWebConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 508; }
    QString StyleDescription() const { return GetPVString(1); }
    void SetStyleDescription(const QString& Value) { SetPVString(1, Value); }
};

// Where a publication is offered (class 1183): 1 DatabaseConditions (condition lines "key=value"), 2 QOMClassIDs
// (the class numbers of the tree nodes). Text 3477 "Requirements", image 25, help 10613.
class TQClass_PublicationConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    void InitHelp() override { SetHelpClassID(10613); }
    QString DatabaseConditions() const { return GetPVString(1); }
    void SetDatabaseConditions(const QString& Value) { SetPVString(1, Value); }
    TQClass_IDList* QOMClassIDs() const;
};

// One publication (class 1184): 1 QOMNameLocalizeStrings, 2 MethodIconData (PNG bytes; empty: the default icon),
// 3 MethodHintLocalizeStrings, 4 Config, 5 Elements, 6 SQLParamsDef (the parameters all elements share). Image 492,
// help 10612. Stream "Quarvo-Publication" 1.1, no older class number.
class TQClass_Publication : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_Publication, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10612); }
    // The name in the interface language; text 1042 "untitled" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 492; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Config, the parameter list of SQLParamsDef, Elements.
    void TreeViewUI_CreateChildNodes() override;
    // The parameter names of the publication and of its active SQL elements are unique without regard to case;
    // else text 8331 with the (last) repeated name.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_LocalizeStrings* QOMNameLocalizeStrings() const;
    TQClass_LocalizeStrings* MethodHintLocalizeStrings() const;
    TQClass_PublicationConfig* Config() const;
    TQClass_PublicationElements* Elements() const;
    TQClass_SQLParamsDef* SQLParamsDef() const;
    // The hint in the interface language.
    QString MethodHint() const;

    // The icon stream exists (an empty one is made) and stands at position 0.
    TQuarvoStream* MethodIconDataNeeded();
    // The icon as a 48 by 48 picture: the stored PNG, or method icon 150 when there is none or it cannot be read.
    void GetMethodIconImage(QImage& Image);
    void MethodIconImageClear();

    // Whether the publication is offered at the tree node of the database: it loaded, the node's class number is
    // listed, a database node's connection is open and the database meets the condition lines. An offered object
    // query or measuring-point query node is expanded.
    bool CheckPublicationConditions(TQClass_Database* ADatabase, TQ_Quarvo* AQOMClass);
    // The element list holds a close-database element, active or not.
    bool CloseDatabaseAfterExecute() const;

    // Run-time: the file the publication is stored in, and the message lines of a failed load (empty when it
    // loaded).
    QString FileName;
    QString LoadException;
};

// The publications (class 1185), an owning list of TQClass_Publication.
class TQClass_Publications : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Publications, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_Publication* Publication(int AIndex) const;
    // Appends one publication per "*.QPC" file of the configuration folder (not of its sub-folders), in the order
    // of the paths sorted without regard to case. The caller empties the list first when it reloads.
    void ReadFromConfig();
    // The same from the folder.
    void ReadFromFolder(const QString& AFolder);
};

// The program's publication list: made when the system library is loaded, freed at shut-down; none before.
inline TQClass_Publications* QuarvoPublications = nullptr;

// Binds the publication list to the system library's load and free steps and to the system tree. Called by
// RegisterClassIds_exchange.
void BindPublicationHooks();

} // namespace quarvo
