// The parse tree of a SEP3 code string (a layer description whose structure a dictionary gives), as the dialogs
// of the program reach it: check a string, explain the error, list the codes allowed at the error, translate the
// string into clear text and tell the clear text of one node. The parser itself comes with the SEP3 grammar of the
// dictionaries, which fills QuarvoTreeSEP3Factory; until then no parse tree is available (the factory is empty).
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TStringList;
class TTQ_ValidInfo;

// One node of a parse tree: its text and its children in order.
class TQuarvoTreeSEP3Node {
public:
    QString Text;
    std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>> Nodes;
};

// What a parse tree tells about one node.
struct TSEP3_NodeCodeInfo {
    QString Klar;  // the clear text
};

class TQuarvoTreeSEP3 {
public:
    virtual ~TQuarvoTreeSEP3() = default;

    // The top-level nodes of the last check or translation.
    const std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>>& Nodes() const { return FNodes; }

    // Parses AText against the dictionary of ADescriptor (AIsKA: a key dictionary), fills the error fields of
    // AValidInfo and returns the node at which the check stopped; none when the check did not stop at a node.
    virtual TQuarvoTreeSEP3Node* CheckSyntax(const QString& ADescriptor, bool AIsKA, const QString& AText,
                                             TTQ_ValidInfo& AValidInfo) = 0;
    // Replaces the special characters of the node texts for display.
    virtual void ReplaceNodeChars(bool AIsKA) = 0;
    // The explanation of the error of AValidInfo (GetErrorMsgKAB: for key dictionaries).
    virtual QString GetErrorMsg(const TTQ_ValidInfo& AValidInfo) const = 0;
    virtual QString GetErrorMsgKAB(const TTQ_ValidInfo& AValidInfo) const = 0;
    // Fills AList with the codes allowed at the error; true when there are any.
    virtual bool FillErrorShowList(const TTQ_ValidInfo& AValidInfo, TStringList& AList) const = 0;
    // Parses AText and answers its clear-text translation.
    virtual QString Translate(const QString& ADescriptor, bool AIsKA, const QString& AText, int ATranslateSetting,
                              int AClearTextKind) = 0;
    // The clear text of a node's code number AIndex; false when the node has none.
    virtual bool GetNodeCodeInfo(const TQuarvoTreeSEP3Node* ANode, int AIndex, int AClearTextKind,
                                 TSEP3_NodeCodeInfo& AInfo) const = 0;

protected:
    std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>> FNodes;
};

// Makes a new parse tree; empty while no parser is registered.
inline std::function<std::unique_ptr<TQuarvoTreeSEP3>()> QuarvoTreeSEP3Factory;

} // namespace quarvo
