// Prepared layer documents and a description style sheet, and the transformation of all of them: the reference that
// benchmarks of generated layer descriptions measure themselves against in the same run.
#pragma once

#include "runtime/io/QuarvoXslt.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quarvo::bench {

// Count main-layer documents as the ground-description model writes them (without indentation): depths growing by
// 0.5 m, two ground types with names, one sub-layer each.
inline std::vector<QByteArray> XsltLayerDocuments(int Count) {
    std::vector<QByteArray> documents;
    documents.reserve(size_t(Count));
    for (int i = 0; i < Count; ++i) {
        const QByteArray from = QByteArray::number(i * 0.5, 'f', 2);
        const QByteArray to = QByteArray::number(i * 0.5 + 0.5, 'f', 2);
        const QByteArray at = QByteArray::number(i * 0.5 + 0.25, 'f', 2);
        documents.push_back(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MAINLAYER From=\"" + from + "\" To=\"" + to +
            "\" Unit=\"m\"><INTERBEDDING Code=\"no\" Value=\"none\"><GROUNDTYPE ID=\"7\" Code=\"S\" Name=\"Sand\"/>"
            "<GROUNDTYPE ID=\"12\" Code=\"U\" Name=\"Schluff, tonig\"/></INTERBEDDING><SUBLAYER At=\"" + at +
            "\" Unit=\"m\"><INTERBEDDING Code=\"lw\" Value=\"Lagen\"/></SUBLAYER></MAINLAYER>\n");
    }
    return documents;
}

// A main-layer sheet of the usual kind: depths, the ground types by name, the sub-layers.
inline QByteArray XsltDescriptionStyleSheet() {
    return R"x(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="UTF-8"/>
<xsl:template match="/MAINLAYER">
  <xsl:value-of select="concat(@From, ' - ', @To, @Unit, ': ')"/>
  <xsl:for-each select="INTERBEDDING/GROUNDTYPE">
    <xsl:sort select="@Name"/>
    <xsl:if test="position() &gt; 1">, </xsl:if>
    <xsl:value-of select="@Name"/>
  </xsl:for-each>
  <xsl:apply-templates select="SUBLAYER"/>
  <xsl:text>.</xsl:text>
</xsl:template>
<xsl:template match="SUBLAYER">; <xsl:value-of select="INTERBEDDING/@Value"/> at <xsl:value-of select="@At"/></xsl:template>
</xsl:stylesheet>
)x";
}

// Each document transformed by the sheet, the sheet read anew for each as a generator of texts reads it from its
// style-sheet set; the total length of the texts.
inline qsizetype XsltTransformAll(const std::vector<QByteArray>& Documents, const QByteArray& StyleSheet) {
    qsizetype length = 0;
    for (const QByteArray& document : Documents) length += QuarvoXsltTransform(document, StyleSheet).size();
    return length;
}

} // namespace quarvo::bench
