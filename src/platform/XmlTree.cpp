#include "platform/XmlTree.h"

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// Nodes

QString TXmlNode::Attribute(const QString& AName) const {
    for (const TXmlAttribute& a : FAttributes)
        if (a.Name == AName) return a.Value.isNull() ? QStringLiteral("") : a.Value;
    return QString();
}

bool TXmlNode::HasAttribute(const QString& AName) const {
    for (const TXmlAttribute& a : FAttributes)
        if (a.Name == AName) return true;
    return false;
}

void TXmlNode::SetAttribute(const QString& AName, const QString& AValue) {
    for (TXmlAttribute& a : FAttributes)
        if (a.Name == AName) {
            a.Value = AValue;
            return;
        }
    FAttributes.push_back({AName, AValue});
}

TXmlNode* TXmlNode::AddChild(const QString& AName) {
    auto child = std::make_unique<TXmlNode>(AName);
    child->FParent = this;
    FChildren.push_back(std::move(child));
    return FChildren.back().get();
}

void TXmlNode::Clear() {
    Text.clear();
    FAttributes.clear();
    FChildren.clear();
}

const TXmlNode* TXmlNode::FindNode(const QString& AName) const {
    if (SameText(Name, AName)) return this;
    for (const auto& child : FChildren)
        if (const TXmlNode* found = child->FindNode(AName)) return found;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

namespace {

// Builds the tree below Document from the reader; raises on the reader's error.
void ReadTree(QXmlStreamReader& R, TXmlNode& Document) {
    // Prefixes are kept as written, so a document that uses an undeclared prefix is still read.
    R.setNamespaceProcessing(false);
    TXmlNode* current = &Document;
    int depth = 0;
    while (!R.atEnd()) {
        switch (R.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > TXmlDocument::MaxXmlDepth) {
                R.raiseError(QStringLiteral("Elements nest too deep."));
                break;
            }
            current = current->AddChild(R.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : R.attributes())
                current->SetAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            current = current->Parent();
            break;
        case QXmlStreamReader::Characters:
            if (!R.isWhitespace() && current != &Document) current->Text += R.text();
            break;
        default:
            // the declaration, the document type, comments, processing instructions, unknown entity references
            break;
        }
    }
    if (R.hasError())
        throw Exception(
            QStringLiteral("%1 (line %2, column %3)").arg(R.errorString()).arg(R.lineNumber()).arg(R.columnNumber()));
}

// Reads into the document node; a failed read leaves it empty.
void LoadTree(QXmlStreamReader& R, TXmlNode& Document) {
    Document.Clear();
    auto clear = qScopeGuard([&Document] { Document.Clear(); });
    ReadTree(R, Document);
    clear.dismiss();
}

} // namespace

void TXmlDocument::LoadFromDevice(QIODevice& S) {
    QXmlStreamReader reader(&S);
    LoadTree(reader, FDocument);
}

void TXmlDocument::LoadFromBytes(const QByteArray& Bytes) {
    QXmlStreamReader reader(Bytes);
    LoadTree(reader, FDocument);
}

void TXmlDocument::LoadFromString(const QString& Text) {
    QXmlStreamReader reader(Text);
    LoadTree(reader, FDocument);
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

namespace {

void WriteElement(QXmlStreamWriter& W, const TXmlNode& Node) {
    W.writeStartElement(Node.Name);
    for (const TXmlAttribute& a : Node.Attributes()) W.writeAttribute(a.Name, a.Value);
    if (!Node.Text.isEmpty()) W.writeCharacters(Node.Text);
    for (const auto& child : Node.Children()) WriteElement(W, *child);
    W.writeEndElement();
}

void WriteTree(QXmlStreamWriter& W, const TXmlNode& Document, bool AIndented = true) {
    W.setAutoFormatting(AIndented);
    if (AIndented) W.setAutoFormattingIndent(2);
    W.writeStartDocument();
    for (const auto& child : Document.Children()) WriteElement(W, *child);
    W.writeEndDocument();
    // the writer drops what XML cannot carry and what the device refuses, and reports it only here
    if (W.hasError())
        throw EWriteError(QStringLiteral("The XML document could not be written: a text holds characters that XML "
                                         "cannot carry, or the target refused the data."));
}

} // namespace

void TXmlDocument::SaveToDevice(QIODevice& S, bool AIndented) const {
    QXmlStreamWriter writer(&S);
    WriteTree(writer, FDocument, AIndented);
}

QByteArray TXmlDocument::SaveToBytes(bool AIndented) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToDevice(buffer, AIndented);
    return bytes;
}

QString TXmlDocument::SaveToString() const {
    QString text;
    QXmlStreamWriter writer(&text);
    WriteTree(writer, FDocument);
    return text;
}

} // namespace quarvo
