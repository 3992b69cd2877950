// Style-sheet transformations: the input as a style sheet over a small layer document, and as a document under a
// sheet that copies and reads all of it. Either may fail with the program's error; nothing may crash, and no
// transformation may create a file: the current folder, where a relative name would land, keeps its entries.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "runtime/io/QuarvoXslt.h"

#include <QDir>
#include <cstdlib>

using namespace quarvo;

namespace {

const QByteArray Document = R"x(<?xml version="1.0" encoding="UTF-8"?>
<MAINLAYER From="0.00" To="1.20" Unit="m"><INTERBEDDING Code="no" Value="none"><GROUNDTYPE ID="7" Code="S" Name="Sand"/></INTERBEDDING><SUBLAYER At="0.50" Unit="m"><INTERBEDDING Code="no" Value="none"/></SUBLAYER></MAINLAYER>
)x";

const QByteArray StyleSheet = R"x(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="xml" indent="yes"/>
<xsl:template match="/"><all><xsl:value-of select="."/><xsl:copy-of select="node()"/><n><xsl:value-of select="count(//node()|//@*)"/></n></all></xsl:template>
</xsl:stylesheet>
)x";

void Transform(const QByteArray& ADocument, const QByteArray& AStyleSheet) {
    try {
        (void)QuarvoXsltTransform(ADocument, AStyleSheet);
    } catch (const EQuarvoError&) {
    }
}

QStringList CurrentEntries() {
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static const QStringList Entries = CurrentEntries();
    const QByteArray input = fuzz::Bytes(Data, Size);
    Transform(Document, input);
    Transform(input, StyleSheet);
    if (CurrentEntries() != Entries) std::abort();
    return 0;
}
