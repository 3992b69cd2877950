// A small XML element tree: the document node, elements with their name, their attributes in document order, their
// child elements and their text. Read with QXmlStreamReader, written with QXmlStreamWriter.
//
// Reading keeps elements, attributes (namespace declarations among them, as written) and character data; comments,
// processing instructions and the document type are dropped, and so is character data made of white space only.
// Names are taken as written, prefixes included. QXmlStreamReader fetches no external entity, and references to
// entities it does not know are skipped. A malformed document raises Exception with the reader's message and its
// position; so does a document nested deeper than MaxXmlDepth elements.
//
// Writing gives an indented document unless asked for one without any white space between the elements. Text that XML cannot carry (control characters) raises instead of being
// dropped.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace quarvo {

struct TXmlAttribute {
    QString Name;
    QString Value;
};

class TXmlNode {
public:
    explicit TXmlNode(const QString& AName = QString()) : Name(AName) {}
    TXmlNode(const TXmlNode&) = delete;
    TXmlNode& operator=(const TXmlNode&) = delete;

    QString Name;
    // The element's character data, concatenated.
    QString Text;

    TXmlNode* Parent() const { return FParent; }

    const std::vector<TXmlAttribute>& Attributes() const { return FAttributes; }
    // The attribute's value; a null text when the element has no such attribute (names compared exactly).
    QString Attribute(const QString& AName) const;
    bool HasAttribute(const QString& AName) const;
    // Replaces the value of an existing attribute in its place, else appends the attribute.
    void SetAttribute(const QString& AName, const QString& AValue);

    int ChildCount() const { return int(FChildren.size()); }
    TXmlNode* Child(int Index) const { return FChildren[size_t(Index)].get(); }
    const std::vector<std::unique_ptr<TXmlNode>>& Children() const { return FChildren; }
    // Appends a new element and returns it.
    TXmlNode* AddChild(const QString& AName);
    // Drops the text, the attributes and the children; the name stays.
    void Clear();

    // Depth first in document order, this node first: the first node whose name equals AName, the letters A to Z
    // compared without regard to case. None when no node matches.
    const TXmlNode* FindNode(const QString& AName) const;

private:
    TXmlNode* FParent = nullptr;
    std::vector<TXmlAttribute> FAttributes;
    std::vector<std::unique_ptr<TXmlNode>> FChildren;
};

class TXmlDocument {
public:
    // Elements nest at most this deep when a document is read.
    static constexpr int MaxXmlDepth = 1000;

    // The nameless document node; its children are the top-level elements.
    TXmlNode& DocumentNode() { return FDocument; }
    const TXmlNode& DocumentNode() const { return FDocument; }
    // The first top-level element; none for an empty document.
    TXmlNode* DocumentElement() const { return FDocument.ChildCount() > 0 ? FDocument.Child(0) : nullptr; }

    // Each read replaces the content; a failed read leaves the document empty. From bytes the encoding is taken
    // from the document (byte order mark or declaration, else UTF-8); a text is read as it stands, whatever its
    // declaration names.
    void LoadFromDevice(QIODevice& S);
    void LoadFromBytes(const QByteArray& Bytes);
    void LoadFromString(const QString& Text);

    // UTF-8 with the declaration <?xml version="1.0" encoding="UTF-8"?>; AIndented false writes no white space
    // between the elements (documents handed to a transformation, where white space would be text).
    void SaveToDevice(QIODevice& S, bool AIndented = true) const;
    QByteArray SaveToBytes(bool AIndented = true) const;
    // As text, with the declaration <?xml version="1.0"?>.
    QString SaveToString() const;

private:
    TXmlNode FDocument;
};

} // namespace quarvo
