// The tree node that command windows work on, and the roots of the two object-manager trees. This is the small
// first form that the command-window protocol needs: a node knows its commands and its default command. Building
// the command list, filling children and the tree binding come with the node classes themselves.
#pragma once

#include "platform/ClassInfo.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <QList>
#include <QString>

namespace quarvo {

// A node is the data of its item in an object-manager tree (SetItemData).
class TQOM_Elementar : public TObject {
public:
    TQOM_Elementar() = default;
    ~TQOM_Elementar() override = default;
    TQOM_Elementar(const TQOM_Elementar&) = delete;
    TQOM_Elementar& operator=(const TQOM_Elementar&) = delete;

    // The commands the node offers, in the order of the command list; empty until the node has built them.
    QList<TMethodIdent> FMethodList;
    // The command that a double-click starts; CWT_Unknown when the node has none.
    TMethodIdent DefaultMethod = TMethodIdent::CWT_Unknown;

    // The node's caption in its tree.
    virtual QString NodeCaption() const { return QString(); }
};

// The root of the database tree: caption text 2424 "Databases", image 146. Its groups and databases come with the
// database tree.
class TQOMDB_Databases : public TQOM_Elementar {
public:
    static constexpr int ImageIndex = 146;
    QString NodeCaption() const override;
};

// The root of the system tree: caption text 2425, image 95. Its nodes come with the system tree.
class TQOMSY_System : public TQOM_Elementar {
public:
    static constexpr int ImageIndex = 95;
    QString NodeCaption() const override;
};

} // namespace quarvo
