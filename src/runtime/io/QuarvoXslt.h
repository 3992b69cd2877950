// XSLT 1.0 transformations of XML documents by style sheets (libxslt with the EXSLT extensions, on libxml2).
//
// Style sheets come with configuration files that packages and the update server bring, so no transformation may
// reach anything outside the two texts it is given. Every transformation runs with security settings that refuse
// reading and writing files, creating folders and network access: document() of a file or URL, exsl:document and
// xsl:document, xsl:include and xsl:import of a file fail with the library's message and read or create nothing.
// Documents and sheets are parsed without network access, without substituting entities and without loading a DTD:
// an external entity or DTD is never read, so its text and its default attributes do not reach the output.
//
// Both texts are UTF-8; an encoding that the XML declaration names is ignored. The output is what the sheet's
// xsl:output writes (method, indentation, declaration): the same bytes as libxslt's own command-line processor gives
// for the same files.
//
// Errors: a document or sheet that is not well-formed, a sheet that does not compile, a transformation that fails
// (a refused access, a missing extension, xsl:message with terminate="yes", a runaway recursion) raise EQuarvoError
// whose message is the library's message lines (each with its line number when the library gives one), joined by
// CR LF. Nothing is written anywhere on failure. Messages of xsl:message without terminate are not reported.
//
// The functions may be called from any thread; the libraries are set up once, on the first call.
#pragma once

#include <QByteArray>
#include <QString>

namespace quarvo {

// The output of the transformation as the bytes the sheet's output method and encoding write (UTF-8 unless its
// xsl:output names another encoding); empty for an empty output.
QByteArray QuarvoXsltTransformToBytes(const QByteArray& ADocument, const QByteArray& AStyleSheet);
// The same output as text, decoded from the sheet's output encoding.
QString QuarvoXsltTransform(const QByteArray& ADocument, const QByteArray& AStyleSheet);

} // namespace quarvo
