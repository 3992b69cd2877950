// A small OpenDocument text template for the report tests and scenes: content.xml with the depth asked for twice
// (in two spellings), a date, a text, a date macro, a macro the program does not know and an image of a format it
// does not make; an empty styles.xml; the media type first and stored.
#pragma once

#include "runtime/io/QuarvoZip.h"

#include <QString>

namespace quarvo::test {

inline const QString ODTContentHead = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "office:version=\"1.2\">\n");

inline const QString ODTTemplateBody = QStringLiteral(
    "<office:body><office:text>\n"
    "<text:p>Depth NumParam?Depth| m</text:p>\n"
    "<text:p>Again numparam?depth| m</text:p>\n"
    "<text:p>On DateParam?Day|</text:p>\n"
    "<text:p>By TextParam?Author|</text:p>\n"
    "<text:p>Printed #Quarvo:getmakro?$%DATUM$#</text:p>\n"
    "<text:p>Unknown #Quarvo:getmakro?$NOSUCHMACRO$#</text:p>\n"
    "<text:p><draw:frame draw:name=\"#Quarvo:getimage?LAYOUT=Plan#\"><draw:image xlink:href=\"Pictures/plan.gif\" "
    "xlink:type=\"simple\"/></draw:frame></text:p>\n"
    "</office:text></office:body></office:document-content>\n");

// With AWithStyles an automatic style stands before the body.
inline QString ODTTemplateContent(bool AWithStyles) {
    return ODTContentHead +
           (AWithStyles ? QStringLiteral("<office:automatic-styles><style:style style:name=\"P1\" "
                                         "style:family=\"paragraph\"/></office:automatic-styles>\n")
                        : QString()) +
           ODTTemplateBody;
}

// The template file, written by the program's ZIP layer.
inline void WriteODTTemplate(const QString& AFile, const QString& AContent) {
    TZipEntryWriter writer(AFile);
    writer.AddEntry(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true);
    writer.AddEntry(QStringLiteral("content.xml"), AContent.toUtf8());
    writer.AddEntry(QStringLiteral("styles.xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles "
                    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>\n");
    writer.Close();
}

} // namespace quarvo::test
