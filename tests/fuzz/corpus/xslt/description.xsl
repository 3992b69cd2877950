<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/MAINLAYER"><xsl:value-of select="concat(@From, ' - ', @To, @Unit, ': ')"/><xsl:for-each select="INTERBEDDING/GROUNDTYPE"><xsl:sort select="@Name"/><xsl:if test="position() &gt; 1">, </xsl:if><xsl:value-of select="@Name"/></xsl:for-each><xsl:apply-templates select="SUBLAYER"/>.</xsl:template>
<xsl:template match="SUBLAYER">; <xsl:value-of select="INTERBEDDING/@Value"/> at <xsl:value-of select="format-number(@At, '0.000')"/></xsl:template>
</xsl:stylesheet>
