// The favoured layouts of a query: the layouts offered for the query as a whole and for one of its result objects.
// A favoured layout names a layout list file (which may start with the path macro "$%QUARVOROOT$") and a layout or
// report of that list.
//
// No operation raises for missing data: an empty list gives none, an empty file an empty name.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_QuarvoTree;

// The class numbers of the layout list and of its layout and report collections, which the graphic documents
// register.
inline constexpr quint16 LayoutListClassID = 202;
inline constexpr quint16 LayoutCollectionClassID = 201;
inline constexpr quint16 LayoutReportsClassID = 211;

// Class 630: 1 FavLayoutFile, 2 FavLayoutName, 3 IsStartLayout (byte Boolean, false).
class TQClass_FavouredLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_FavouredLayout, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 3469 "not defined" without a file; else the file name without folder and extension, and " / " + the
    // layout name when there is one.
    QString GetUserClassName() const override;
    // 266 when the user class name holds "REPORT:", else 145.
    int GetImageIndex() const override;
    // "Layout", "IsStartLayout".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString FavLayoutFile() const { return GetPVString(1); }
    void SetFavLayoutFile(const QString& Value) { SetPVString(1, Value); }
    QString FavLayoutName() const { return GetPVString(2); }
    void SetFavLayoutName(const QString& Value) { SetPVString(2, Value); }
    bool IsStartLayout() const { return GetPVBoolean(3); }
    void SetIsStartLayout(bool Value) { SetPVBoolean(3, Value); }

    // FavLayoutFile with every "$%QUARVOROOT$" (any letter case) replaced by the program-data folder without its
    // trailing delimiter.
    QString FavLayoutFileName() const;
    // FavLayoutFile without folder and extension.
    QString Layout() const;
    // FavLayoutName + "|" + FavLayoutFileName, or FavLayoutFileName alone without a layout name.
    QString GetCOMParameter() const;
    // The choice of a layout or report of the favoured file: reads the layout list (class 202) from
    // FavLayoutFileName and fills the tree as AddLayoutListChoiceNodes does; the hint is cleared; true. Raises 3208
    // while no layout list class is registered, and the file errors of LoadQuarvoClassFromFile.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
};

// Below a new root node text 1552 "Layout list" (descriptor AFileName, image 144): a node text 3511 "Available
// layouts" (image 145) with a node per layout of ALayouts (name = the layout's property 3, descriptor "LAYOUT:" +
// name), and a node text 5944 "Available reports" (image 266) with a node per report of AReports (name = property 1
// of the report's first child, descriptor "REPORT:" + name); each branch sorted by name. A missing collection
// leaves its branch empty.
void AddLayoutListChoiceNodes(TQClass_QuarvoTree& ATree, const QString& AFileName, const TQ_Quarvo* ALayouts,
                              const TQ_Quarvo* AReports);

// Class 631: an owning list of TQClass_FavouredLayout.
class TQClass_FavouredLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_FavouredLayouts, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Inside the favoured layouts of a query: text 1062 "For query" for list 1, text 1091 "For results of the
    // query" for the other; inside a map query layer (class 686) texts 3115 and 11024; else text 1058.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 144; }

    TQClass_FavouredLayout* FavouredLayout(int AIndex) const;
    // The upper-cased file and name of every item, concatenated.
    QString GetFullIdent() const;
    // The first start layout; else the first item; none for an empty list.
    TQClass_FavouredLayout* FindStartLayout() const;
    // The first item whose GetCOMParameter equals the text without regard to case.
    TQClass_FavouredLayout* HasLayout(const QString& AParameter) const;
};

// Class 632: 1 QueryLayouts (sort number 1), 2 ResultLayouts (sort number 2). Text 1058, image 291, help 11479.
class TQClass_FavouredQueryLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_FavouredQueryLayouts, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 291; }

    TQClass_FavouredLayouts* QueryLayouts() const;
    TQClass_FavouredLayouts* ResultLayouts() const;
};

} // namespace quarvo
