<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:include href="part.xsl"/>
<xsl:template match="/"><xsl:value-of select="document('secret.xml')"/><xsl:value-of select="document('http://127.0.0.1:9/x')"/><xsl:message terminate="yes">stop</xsl:message></xsl:template>
</xsl:stylesheet>
